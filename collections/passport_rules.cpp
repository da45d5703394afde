#include "collections/passport_rules.h"

namespace collections {

int exactCountry(const std::vector<std::u16string>& names, const std::u16string& text) {
  for (std::size_t k = 0; k < names.size(); ++k)
    if (names[k] == text) return static_cast<int>(k);
  return -1;
}

Suggestions suggestCountries(const std::vector<std::u16string>& lowerNames,
                             const std::u16string& lower) {
  Suggestions out;
  if (lower.size() <= 1) return out;
  for (std::size_t k = 0; k < lowerNames.size(); ++k) {
    if (lowerNames[k].find(lower) == std::u16string::npos) continue;
    ++out.i_passport;
    if (out.shown.size() < 3) out.shown.push_back(static_cast<int>(k));
  }
  return out;
}

}  // namespace collections
