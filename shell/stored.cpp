#include "shell/stored.h"

#include <cmath>

namespace shell {

std::optional<double> Stored::number(const char* key, double lo, double hi) const {
  auto v = store.number(key);
  if (!v || !std::isfinite(*v) || *v < lo || *v > hi) return std::nullopt;
  return v;
}

std::optional<int> Stored::whole(const char* key, double lo, double hi) const {
  auto v = number(key, lo, hi);
  if (!v) return std::nullopt;
  return static_cast<int>(std::trunc(*v));
}

}  // namespace shell
