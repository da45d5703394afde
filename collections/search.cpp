#include "collections/search.h"

namespace collections {

std::vector<SearchRow> searchRows(const std::vector<shell::CombinedRow>& rows,
                                  const platform::TextTools& text) {
  std::vector<SearchRow> out;
  out.reserve(rows.size());
  for (const shell::CombinedRow& row : rows)
    out.push_back({text.toLowerSimple(text.utf16(row.NameCountry)),
                   text.toLowerSimple(text.utf16(row.Stolica))});
  return out;
}

std::optional<std::size_t> firstMatch(std::u16string_view lowered,
                                      const std::vector<SearchRow>& rows) {
  if (lowered.size() < kSearchFrom) return std::nullopt;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const SearchRow& r = rows[k];
    if (r.name.find(lowered) != std::u16string::npos ||
        r.capital.find(lowered) != std::u16string::npos)
      return k;
  }
  return std::nullopt;
}

}  // namespace collections
