#include <gtest/gtest.h>

#include "shell/daily_reward_rules.h"

using shell::rewardDay;

TEST(DailyReward, ByDateWhenOneIsStored) {
  platform::LocalDay today{2026, 12, 30, 3};
  std::int64_t t = shell::dayNumber(today);
  EXPECT_EQ(t, 20817);
  struct Case {
    std::optional<int> day;
    std::int64_t daysAgo;
    std::optional<int> granted;
  } cases[] = {{std::nullopt, 0, 1},
               {3, 1, 4},
               {7, 1, 1},
               {3, 0, std::nullopt},
               {3, 7, 1},
               {3, 8, 1},
               {3, -2, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(rewardDay({c.day, 3, t - c.daysAgo}, today), c.granted)
        << c.daysAgo << " days after day " << c.day.value_or(0);
}

TEST(DailyReward, ByWeekdayForOlderStores) {
  platform::LocalDay sunday{2027, 1, 3, 0};
  EXPECT_EQ(rewardDay({2, 6, std::nullopt}, sunday), 3);  // Saturday to Sunday goes on
  EXPECT_EQ(rewardDay({2, 0, std::nullopt}, sunday), std::nullopt);
  EXPECT_EQ(rewardDay({2, 4, std::nullopt}, sunday), 1);
  EXPECT_EQ(rewardDay({2, std::nullopt, std::nullopt}, sunday), 1);  // weekday unusable
  EXPECT_EQ(shell::rewardExperience(7), 315);
  EXPECT_EQ(shell::rewardCoins(4), 100);
}
