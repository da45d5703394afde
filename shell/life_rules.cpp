#include "shell/life_rules.h"

#include <cmath>

namespace shell {

std::int64_t elapsed32(std::uint32_t then, std::uint32_t now) {
  constexpr std::int64_t kWrap = std::int64_t{1} << 32;
  constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;
  std::int64_t d = (static_cast<std::int64_t>(now) - then + kWrap) % kWrap;
  return d > kWrap - kDay ? d - kWrap : d;
}

OfflineCredit creditOffline(const OfflineInput& in) {
  OfflineCredit out{std::nullopt, in.period, false};
  double W = 0, F = 0;
  if (in.lastTick) {
    double t = static_cast<double>(elapsed32(*in.lastTick, in.now)) / (60000.0 * in.period);
    W = std::floor(t);
    F = t - W;
    out.videoOffered = W >= 1;
  }
  if (!in.lives || *in.lives >= kRegenerationCap) return out;
  double lives = *in.lives + W;
  double m = in.period;
  if (in.lastTick) {
    m = in.countdown.value_or(in.period) - std::floor(F * in.period);
    if (m < 0) {
      lives += 1;
      m = in.period + m;
    }
  }
  if (lives >= kRegenerationCap || lives < 0) {
    lives = kRegenerationCap;
    m = in.period;
  }
  out.lives = static_cast<int>(lives);
  out.countdown = m;
  return out;
}

std::string countdownText(double minutes, double seconds) {
  if (!(minutes >= 0) || !(seconds >= 0)) return "0:00";
  long long m = static_cast<long long>(minutes);
  long long s = static_cast<long long>(seconds);
  return std::to_string(m) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

}  // namespace shell
