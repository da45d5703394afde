#include "shell/life_rules.h"

#include <gtest/gtest.h>

using shell::creditOffline;

namespace {
constexpr std::uint32_t kNow = 2000000000u;
constexpr std::uint32_t minutesAgo(double m) {
  return kNow - static_cast<std::uint32_t>(m * 60000);
}
}  // namespace

TEST(LifeRules, OfflineCredit) {
  struct Case {
    const char* what;
    std::optional<int> lives;
    std::optional<std::uint32_t> lastTick;
    double countdown;
    std::optional<int> livesAfter;
    double countdownAfter;
  } cases[] = {
      {"30 minutes at 5 left", 10, minutesAgo(30), 5, 12, 15},
      {"10 minutes at 5 left", 10, minutesAgo(10), 5, 11, 15},
      {"under a minute", 10, minutesAgo(0.5), 7, 10, 7},
      {"five hours from 19", 19, minutesAgo(300), 4, 20, 20},
      {"clock set back 10 minutes", 15, kNow + 600000, 15, 14, 5},
      {"no tick ever", 12, std::nullopt, 3, 12, 20},
      {"negative lives, soon back", -1, minutesAgo(2), 5, 20, 20},
      {"negative lives, 3 periods later", -1, minutesAgo(70), 15, 2, 5},
      {"20 or more: untouched", 25, minutesAgo(300), 4, std::nullopt, 20},
  };
  for (const Case& c : cases) {
    auto out = creditOffline({c.lives, c.lastTick, 20, c.countdown, kNow});
    EXPECT_EQ(out.lives, c.livesAfter) << c.what;
    if (c.livesAfter) {
      EXPECT_EQ(out.countdown, c.countdownAfter) << c.what;
    }
  }
}

TEST(LifeRules, TheThirtyTwoBitClockWrapsWithoutPayingTwentyLives) {
  // The last tick 5 minutes before the wrap, the start an hour after it.
  std::uint32_t before = 4294967295u - 5 * 60000;
  std::uint32_t after = 3600000;
  EXPECT_EQ(shell::elapsed32(before, after), 65 * 60000 + 1);
  auto out = creditOffline({10, before, 20, 20, after});
  EXPECT_EQ(out.lives, 13);
  // Within a day of 2^32 the clock was set back, and counts as negative.
  EXPECT_EQ(shell::elapsed32(after, before), -(65 * 60000 + 1));
}

TEST(LifeRules, CountdownText) {
  EXPECT_EQ(shell::countdownText(19, 5), "19:05");
  EXPECT_EQ(shell::countdownText(0, 0), "0:00");
  EXPECT_EQ(shell::countdownText(-1, 30), "0:00");
}
