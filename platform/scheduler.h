#pragma once
// One clock for the whole game: timers, tweens and per-frame steps all run
// from here, so tests can replace real time with time they advance by hand.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

using TimerId = std::uint64_t;

class Scheduler {
 public:
  static constexpr std::int64_t kFrameMs = 1000 / 60;  // steps are 1/60 s apart

  // Milliseconds of game time since the scheduler was made.
  std::int64_t now() const { return now_; }

  TimerId every(std::int64_t periodMs, std::function<void()> fn);
  TimerId after(std::int64_t delayMs, std::function<void()> fn);
  // A step that runs once per frame until cancelled.
  TimerId eachFrame(std::function<void()> fn);
  void cancel(TimerId id);
  bool active(TimerId id) const;

  // Runs everything that falls due up to `time`, in order of due time.
  void advanceTo(std::int64_t time);
  // When the next timer or frame step falls due; -1 when nothing waits.
  std::int64_t nextDue() const;
  bool animating() const { return !frames_.empty(); }

 private:
  struct Timer {
    std::int64_t due;
    std::int64_t period;  // 0: runs once
    // Shared, so a handler that keeps state between calls keeps it while
    // the map it lives in changes under the call.
    std::shared_ptr<std::function<void()>> fn;
  };
  std::int64_t now_ = 0;
  std::int64_t nextFrame_ = 0;
  TimerId nextId_ = 1;
  std::map<TimerId, Timer> timers_;
  std::map<TimerId, std::shared_ptr<std::function<void()>>> frames_;
};

}  // namespace platform
