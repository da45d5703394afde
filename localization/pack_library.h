#pragma once
#include <map>
#include <vector>

#include "localization/language_pack.h"
#include "platform/services.h"

namespace localization {

// The packs shipped with the game, read when first wanted and kept.
class PackLibrary {
 public:
  PackLibrary(const platform::Assets& assets, std::vector<CountryKey> countries)
      : assets_(assets), countries_(std::move(countries)) {}
  // The pack of a language index 0..33; English when that pack is unusable.
  const LanguagePack& pack(int index);

 private:
  const platform::Assets& assets_;
  std::vector<CountryKey> countries_;
  std::map<int, LanguagePack> cache_;
};

}  // namespace localization
