#pragma once
// Where the quiz screens put their four options.

namespace campaign::places {

struct Place {
  double x, y;
};
// Option places, and where a lost life's heart starts, per screen.
inline constexpr Place kFlagSlots[4] = {{140, 555}, {327, 555}, {140, 660}, {327, 660}};
inline constexpr Place kCardSlots[4] = {{125, 555}, {355, 555}, {125, 660}, {355, 660}};
inline constexpr Place kCardHearts[4] = {{140, 570}, {328, 570}, {140, 680}, {328, 680}};
inline constexpr int kHintPrice = 50;
inline constexpr double kSpentHint = 0.4;  // the hint button's opacity once used

inline int partner(int k) { return 3 - k; }  // diagonal: 1 with 4, 2 with 3

}  // namespace campaign::places
