#pragma once
#include <vector>

#include "platform/scheduler.h"
#include "platform/tween.h"

namespace platform::qt {

// Tweens stepped by the game's clock, with Qt's easing curves.
class QtTweens : public Tweens {
 public:
  explicit QtTweens(Scheduler& scheduler) : scheduler_(scheduler) {}
  void to(Control control, TweenTo to, double seconds, Ease ease, std::function<void()> done,
          double delay) override;
  void stop(Control control) override;

 private:
  struct Running {
    TimerId id;
    Control control;
  };
  Scheduler& scheduler_;
  std::vector<Running> running_;
};

}  // namespace platform::qt
