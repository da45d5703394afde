#include "localization/languages.h"

namespace localization {

std::optional<int> indexForDeviceCode(std::string_view code) {
  if (code.empty()) return std::nullopt;
  for (const Language& l : kLanguages)
    if (l.deviceCode == code) return l.index;
  return std::nullopt;
}

int chooseLanguage(std::string_view deviceCode, std::optional<int> storedChoice) {
  if (storedChoice && *storedChoice >= 0 && *storedChoice < kTableSize) return *storedChoice;
  return indexForDeviceCode(deviceCode).value_or(0);
}

}  // namespace localization
