#pragma once
#include <cstdint>
#include <random>

namespace platform {

// The one source of chance in the game.
class Random {
 public:
  virtual ~Random() = default;
  virtual double next() = 0;  // in [0, 1)
};

class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace platform
