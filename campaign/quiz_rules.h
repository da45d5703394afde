#pragma once
// The arithmetic of a round: option draw, round length, score, experience
// and the countdown's text.
#include <array>
#include <functional>
#include <string>

namespace campaign {

// Four pool positions shown as options 1-4 (top left, top right, bottom
// left, bottom right) and which of them is the asked country (0-3).
struct Draw {
  std::array<int, 4> options;
  int asked;
  int askedPosition() const { return options[asked]; }
};

// The three separating passes over four raw positions.
std::array<int, 4> separate(std::array<int, 4> raw);

// Draws the options of a question over a pool of n >= 4 countries. `random`
// gives numbers in [0, 1). On the Asia levels (6-10) positions run from 1 to
// n - 4. A repeat that the passes leave is drawn again within that range, so
// the four positions always differ.
Draw drawOptions(int n, int level, const std::function<double()>& random);

// Counter total of a round: 12 on the mixed levels and in free play, else
// a share of the initial pool (of its part of the world: South America 46 %,
// Asia 42 %, the others 43 %).
int roundTotal(int level, int initialCount);

// A single-kind campaign round goes on while more than 58 % of its pool is left.
bool roundGoesOn(int remaining, int initialCount);

// Round score after a right answer: +1.5, cut toward zero.
int scoreAfterRight(int score);

// Experience of a right answer on `level` with `streak` right answers before
// it; 0 outside levels 1-31 and streaks 0-7.
int experienceGain(int level, int streak);

// "0:21", "0:09"; a countdown below zero shows 0:00.
std::string questionCountdown(double seconds);

}  // namespace campaign
