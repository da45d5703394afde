#include "platform/scheduler.h"

#include <gtest/gtest.h>

TEST(Scheduler, TimersRunInOrderAndKeepTheirState) {
  platform::Scheduler s;
  std::vector<int> seen;
  int n = 0;
  auto id = s.every(100, [&, count = 0]() mutable { seen.push_back(++count); });
  s.after(250, [&] { s.cancel(id); });
  s.after(50, [&] { ++n; });
  s.advanceTo(1000);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));  // a handler's own state lives on
  EXPECT_EQ(n, 1);
  EXPECT_EQ(s.nextDue(), -1);
}

TEST(Scheduler, FramesStepSixtyTimesASecondOnlyWhileWanted) {
  platform::Scheduler s;
  int frames = 0;
  platform::TimerId id = s.eachFrame([&] {
    if (++frames == 30) s.cancel(id);
  });
  EXPECT_TRUE(s.animating());
  s.advanceTo(2000);
  EXPECT_EQ(frames, 30);
  EXPECT_FALSE(s.animating());
  EXPECT_EQ(s.now(), 2000);
}
