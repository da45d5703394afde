#pragma once
// The passport's country field: exact lookup and the suggestion scan.
#include <array>
#include <string>
#include <vector>

namespace collections {

// Index of the first name equal to `text`, letter case and blanks included; -1 if none.
int exactCountry(const std::vector<std::u16string>& names, const std::u16string& text);

// Up to three names, in table order, whose lower-case form contains `lower`
// (already lower-cased); none for a text of one character or less.
struct Suggestions {
  std::vector<int> shown;  // indices of the first three matches
  int i_passport = 0;      // every match, shown or not
};
Suggestions suggestCountries(const std::vector<std::u16string>& lowerNames,
                             const std::u16string& lower);

}  // namespace collections
