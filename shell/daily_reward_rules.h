#pragma once
#include <cstdint>
#include <optional>

#include "platform/clock.h"

namespace shell {

struct RewardHistory {
  std::optional<int> day;            // "Time" Day_Nagrada, 1..7
  std::optional<int> weekday;        // "Time" getDay
  std::optional<std::int64_t> date;  // "Time" getDate, days since 1970 in local time
};

// Days since 1970 of a local calendar day.
std::int64_t dayNumber(const platform::LocalDay& d);

// The streak day to grant today, or nothing. With a stored date the decision
// is by calendar days; older stores carry only a weekday.
std::optional<int> rewardDay(const RewardHistory& last, const platform::LocalDay& today);

inline int rewardLives(int day) { return day; }
inline int rewardExperience(int day) { return 45 * day; }
inline int rewardCoins(int day) { return 25 * day; }

}  // namespace shell
