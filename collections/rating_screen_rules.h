#pragma once
// The rating list's order and paging.
#include <cstddef>
#include <vector>

#include "platform/backend.h"

namespace collections {

inline constexpr double kFirstRowY = 270;   // centre of position 1, below the header
inline constexpr double kRowStep = 30;      // rows are 30 units apart
inline constexpr double kPageStep = 200;    // one page of movement
inline constexpr double kListBottom = 700;  // lowest visible point, above the Back panel

// Highest level first; equal levels in no promised order.
void sortByLevel(std::vector<platform::PlayerObject>& objects);

// Pages enough to bring the last row above the Back panel; 0 with no rows.
int ratingPages(std::size_t rows);

// Where the list stands on a page (1 = the top): pages lie 200 units apart,
// so however fast the swipes come, each page ends at the same place.
inline double pageOffset(int page) { return -(page - 1) * kPageStep; }

}  // namespace collections
