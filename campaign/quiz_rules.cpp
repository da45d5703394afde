#include "campaign/quiz_rules.h"

#include <cmath>

#include "campaign/levels.h"

namespace campaign {

namespace {

// Free play (level 31) draws over the whole pool whatever parts it takes.
bool asiaLevel(int n) { return n >= 1 && n < kFreePlay && level(n).continent == Continent::Asia; }

int rawPosition(int n, int level, const std::function<double()>& random) {
  double r = random();
  if (!asiaLevel(level)) return static_cast<int>(std::floor(r * n));
  int p = static_cast<int>(std::floor(r * n - 3));
  return p <= 0 ? 1 : p;
}

bool repeated(const std::array<int, 4>& o, int k) {
  for (int j = 0; j < 4; ++j)
    if (j != k && o[j] == o[k]) return true;
  return false;
}

}  // namespace

std::array<int, 4> separate(std::array<int, 4> o) {
  for (int pass = 1; pass <= 3; ++pass) {
    int a = pass == 1 ? 2 : 3, b = 2;
    if (o[0] == o[1] || o[0] == o[2] || o[0] == o[3]) o[0] = o[0] - 1 <= 0 ? a : o[0] - 1;
    if (o[1] == o[2] || o[1] == o[3]) o[1] = o[1] - 1 <= 0 ? b : o[1] - 1;
    if (pass == 1 && o[2] == o[3]) o[2] = o[2] - 1 <= 0 ? 2 : o[2] - 1;
  }
  return o;
}

Draw drawOptions(int n, int level, const std::function<double()>& random) {
  std::array<int, 4> raw;
  for (int& p : raw) p = rawPosition(n, level, random);
  Draw d{separate(raw), 0};
  for (int k = 0; k < 4; ++k)
    for (int tries = 0; tries < 1000 && repeated(d.options, k); ++tries)
      d.options[k] = rawPosition(n, level, random);
  d.asked = static_cast<int>(std::floor(random() * 4));
  return d;
}

int roundTotal(int level, int initialCount) {
  if (level == kFreePlay || mixedRound(level, NoFreeKind)) return 12;
  Continent part = campaign::level(level).continent;
  double share = part == Continent::SoufAmerica ? 0.46 : part == Continent::Asia ? 0.42 : 0.43;
  return static_cast<int>(std::lround(initialCount * share));
}

bool roundGoesOn(int remaining, int initialCount) {
  return static_cast<double>(remaining) / initialCount * 100 > 58;
}

int scoreAfterRight(int score) { return static_cast<int>(std::trunc(score + 1.5)); }

int experienceGain(int level, int streak) {
  if (level < 1 || level > kLevels || streak < 0 || streak > 7) return 0;
  return level + streak;
}

std::string questionCountdown(double seconds) {
  int s = seconds < 0 ? 0 : static_cast<int>(seconds);
  return "0:" + std::string(s < 10 ? "0" : "") + std::to_string(s);
}

}  // namespace campaign
