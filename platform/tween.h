#pragma once
#include <functional>
#include <optional>

#include "platform/stage.h"

namespace platform {

enum class Ease { Out, OutBack };

struct TweenTo {
  std::optional<double> x, y, scale, opacity;
};

class Tweens {
 public:
  virtual ~Tweens() = default;
  // Moves the control towards `to` over `seconds`, after `delay` seconds.
  virtual void to(Control control, TweenTo to, double seconds, Ease ease,
                  std::function<void()> done = {}, double delay = 0) = 0;
  // Stops every tween of the control where it stands, without completion.
  virtual void stop(Control control) = 0;
};

}  // namespace platform
