#include "shell/daily_reward_rules.h"

namespace shell {

std::int64_t dayNumber(const platform::LocalDay& d) {
  // Days from civil date, proleptic Gregorian calendar.
  std::int64_t y = d.year - (d.month <= 2 ? 1 : 0);
  std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  std::int64_t yoe = y - era * 400;
  std::int64_t mp = (d.month + 9) % 12;
  std::int64_t doy = (153 * mp + 2) / 5 + d.day - 1;
  std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

std::optional<int> rewardDay(const RewardHistory& last, const platform::LocalDay& today) {
  if (!last.day) return 1;
  auto next = [&] { return *last.day + 1 > 7 ? 1 : *last.day + 1; };
  if (last.date) {
    std::int64_t d = dayNumber(today) - *last.date;
    if (d == 0) return std::nullopt;
    return d == 1 ? next() : 1;
  }
  if (!last.weekday) return 1;  // no weekday to compare: no streak to go on
  int d = today.weekday - *last.weekday;
  if (d == 1 || d == -6) return next();
  if (d != 0) return 1;
  return std::nullopt;
}

}  // namespace shell
