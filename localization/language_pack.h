#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/world.h"

namespace localization {

inline constexpr int kUiSlots = 68;

// One language's texts: the interface table and the five translated columns
// of every part of the world, each in the fixed country order.
struct LanguagePack {
  int index = 0;
  std::array<std::string, kUiSlots> ui;
  using Columns = std::array<std::vector<std::string>, 6>;
  Columns names, capitals, governments, religions, currencies;
};

// Builds a pack from its file. Fails with a message naming the first fault,
// so a broken pack can never be half applied.
struct PackResult {
  std::optional<LanguagePack> pack;
  std::string error;
};
PackResult parsePack(std::string_view json, const std::vector<CountryKey>& countries);

}  // namespace localization
