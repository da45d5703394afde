#include "shell/particles.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace shell {

void ParticleBursts::play(platform::Control holder, int count, double seconds) {
  std::string seeds;
  for (int n = 0; n < count; ++n) {
    double turn = random_.next() * 360;
    double alpha = 0.8 + random_.next() * 0.3;
    int frame = static_cast<int>(std::floor(random_.next() * 5)) + 1;
    seeds += std::to_string(turn) + "," + std::to_string(alpha) + "," + std::to_string(frame) + ";";
  }
  holder.set("seeds", seeds);
  holder.set("progress", 0.0);
  const std::string name = holder.name();
  scheduler_.cancel(running_[name]);
  const double step = 1.0 / (seconds * 60);
  running_[name] = scheduler_.eachFrame([this, holder, name, step] {
    double next = std::min(1.0, holder.number("progress") + step);
    holder.set("progress", next);
    if (next >= 1 || !holder.alive()) {
      scheduler_.cancel(running_[name]);
      running_.erase(name);
    }
  });
}

}  // namespace shell
