#pragma once
// Exactly one numbered screen is shown at a time. A switch asked for while a
// screen's entry code runs shows the new screen at once and runs its entry
// code after the running one has returned.
#include <array>
#include <functional>
#include <string>

#include "platform/stage.h"

namespace shell {

enum ScreenId : int {
  ScreenStartup = 1,
  ScreenMainMenu = 2,
  ScreenFreePlaySetup = 3,
  ScreenFlagQuiz = 4,
  ScreenLevelMap = 5,
  ScreenAnswerQuiz = 6,
  ScreenResults = 7,
  ScreenEncyclopedia = 8,
  ScreenAchievements = 9,
  ScreenRating = 10,
  ScreenSocial = 11,
  RoundLeftWithoutLives = 100,
};

// The two quiz screens: a question is open on them.
inline bool inRound(int screen) { return screen == ScreenFlagQuiz || screen == ScreenAnswerQuiz; }

class Screens {
 public:
  explicit Screens(platform::Stage& stage) : stage_(stage) {}
  using Entry = std::function<void(platform::Control)>;
  void define(int id, std::string artwork, Entry entry);
  bool defined(int id) const { return id >= 1 && id <= 11 && !screens_[id].artwork.empty(); }
  void show(int id);

 private:
  struct Screen {
    std::string artwork;
    Entry entry;
  };
  platform::Stage& stage_;
  std::array<Screen, 12> screens_;
  bool entering_ = false;
  int pending_ = 0;
  platform::Control pendingControls_;
};

}  // namespace shell
