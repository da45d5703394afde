#pragma once
#include <string>

#include "localization/language_pack.h"

namespace shell {

// The active language: its interface texts and its country columns.
class Texts {
 public:
  const std::string& operator[](int slot) const { return massiv_Language()[slot]; }
  const std::array<std::string, localization::kUiSlots>& massiv_Language() const {
    return pack_.ui;
  }
  int Datchik_Vibor_Language() const { return pack_.index; }  // language index
  const localization::LanguagePack& pack() const { return pack_; }
  void apply(const localization::LanguagePack& pack) { pack_ = pack; }

 private:
  localization::LanguagePack pack_;
};

}  // namespace shell
