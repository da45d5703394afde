#pragma once
// The arithmetic of lives: regeneration while the game was closed and the
// countdown's text.
#include <cstdint>
#include <optional>
#include <string>

namespace shell {

inline constexpr int kRegenerationCap = 20;
inline constexpr int kVideoLives = 10;
inline constexpr int kLifePrice = 200;  // coins for kBoughtLives
inline constexpr int kBoughtLives = 1;

struct OfflineInput {
  std::optional<int> lives;               // stored Zhizni
  std::optional<std::uint32_t> lastTick;  // "Time" millisec_live
  double period = 20;                     // "Time" min_Live, minutes per life
  std::optional<double> countdown;        // "Time" min_Live_ostatok
  std::uint32_t now = 0;                  // the clock, ms modulo 2^32
};

struct OfflineCredit {
  std::optional<int> lives;   // set when the credit changes the stored lives
  double countdown;           // whole minutes; the seconds restart at 0
  bool videoOffered = false;  // a whole period passed
};

// Milliseconds from `then` to `now` on the 32-bit clock; a difference within
// a day of 2^32 is a clock that was set back.
std::int64_t elapsed32(std::uint32_t then, std::uint32_t now);

OfflineCredit creditOffline(const OfflineInput& in);

// "19:05"; a countdown below zero shows 0:00.
std::string countdownText(double minutes, double seconds);

}  // namespace shell
