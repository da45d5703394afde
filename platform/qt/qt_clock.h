#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "platform/clock.h"
#include "platform/scheduler.h"

namespace platform::qt {

class SystemClock : public WallClock {
 public:
  std::int64_t msSince1970() const override;
  LocalDay today() const override;
};

// Runs the game's scheduler on real time. It wakes only when a timer falls
// due or while something animates, so an idle game draws nothing.
class RealTimeDriver : public QObject {
 public:
  explicit RealTimeDriver(Scheduler& scheduler);
  // Called after every event: timers may have been added.
  void reschedule();
  void setAfterTick(std::function<void()> fn) { afterTick_ = std::move(fn); }

 private:
  void tick();
  Scheduler& scheduler_;
  QElapsedTimer elapsed_;
  QTimer timer_;
  std::function<void()> afterTick_;
};

}  // namespace platform::qt
