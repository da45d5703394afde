#pragma once
// Bursts of randomly turned particles from a holder of the artwork. Each
// particle gets a turn, an opacity from 0.8 up to (not including) 1.1 and a
// first frame of its own five-frame flight; the holder plays them once.
#include <map>

#include "platform/random.h"
#include "platform/scheduler.h"
#include "platform/stage.h"

namespace shell {

class ParticleBursts {
 public:
  ParticleBursts(platform::Scheduler& scheduler, platform::Random& random)
      : scheduler_(scheduler), random_(random) {}
  // Fills `holder` (artwork/controls/Particles.qml) with `count` particles and
  // plays its flight over `seconds`; drawing stops when it has played.
  void play(platform::Control holder, int count, double seconds);

 private:
  platform::Scheduler& scheduler_;
  platform::Random& random_;
  std::map<std::string, platform::TimerId> running_;  // by holder name
};

}  // namespace shell
