#include "collections/rating_screen_rules.h"

#include <algorithm>
#include <cmath>

namespace collections {

void sortByLevel(std::vector<platform::PlayerObject>& objects) {
  std::stable_sort(objects.begin(), objects.end(),
                   [](const platform::PlayerObject& a, const platform::PlayerObject& b) {
                     return a.level.value_or(0) > b.level.value_or(0);
                   });
}

int ratingPages(std::size_t rows) {
  if (rows == 0) return 0;
  double lastBottom = kFirstRowY + kRowStep * static_cast<double>(rows - 1) + kRowStep / 2;
  double overflow = lastBottom - kListBottom;
  return 1 + (overflow > 0 ? static_cast<int>(std::ceil(overflow / kPageStep)) : 0);
}

}  // namespace collections
