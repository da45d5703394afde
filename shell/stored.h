#pragma once
// Values read from a store count only when they have the form and range the
// game can use; anything else counts as absent.
#include <optional>

#include "platform/store.h"

namespace shell {

struct Stored {
  const platform::Store& store;
  std::optional<double> number(const char* key, double lo, double hi) const;
  std::optional<int> whole(const char* key, double lo, double hi) const;
};

// The range of the game's whole numbers (lives, coins, scores).
inline constexpr double kIntMin = -2147483648.0, kIntMax = 2147483647.0;

}  // namespace shell
