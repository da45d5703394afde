#pragma once
#include <cstdint>

namespace platform {

struct LocalDay {
  int year = 0, month = 0, day = 0;
  int weekday = 0;  // 0 Sunday .. 6 Saturday
};

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual std::int64_t msSince1970() const = 0;
  virtual LocalDay today() const = 0;
};

}  // namespace platform
