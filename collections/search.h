#pragma once
// The encyclopedia's search: the first country whose name or capital holds
// the typed text, both in lower case, blanks and all.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "shell/countries.h"

namespace collections {

// A country's name and capital, lower-cased once per visit.
struct SearchRow {
  std::u16string name, capital;
};

std::vector<SearchRow> searchRows(const std::vector<shell::CombinedRow>& rows,
                                  const platform::TextTools& text);

// Texts shorter than this (in UTF-16 units) are not searched.
inline constexpr std::size_t kSearchFrom = 2;

// The index of the first row that contains `lowered`, a plain substring test;
// none for a text too short or found nowhere.
std::optional<std::size_t> firstMatch(std::u16string_view lowered,
                                      const std::vector<SearchRow>& rows);

}  // namespace collections
