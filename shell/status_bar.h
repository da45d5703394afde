#pragma once
// The progress display of the main menu, the free-play setup and the quizzes.
#include <string>
#include <string_view>

#include "platform/stage.h"
#include "shell/player.h"

namespace shell {

class StatusBar {
 public:
  explicit StatusBar(platform::Stage& stage);

  void showAtBottom();  // main menu, free-play setup
  void showAtTop();     // quiz screens
  void remove();

  void setLevel(const Player& p);
  void setMoney(const Player& p);
  void setLives(const Player& p);
  void setCountdown(const std::string& text);
  void setExperienceText(const Player& p);
  void setExperienceFill(double share);
  void setCounter(const std::string& text);
  void setLabels(const std::string& level, const std::string& experience);
  void prepareLabels(const std::string& level, const std::string& experience,
                     std::string_view languageTag);
  // Everything a screen entry writes.
  void refresh(const Player& p, double share);

 private:
  platform::Stage& stage_;
  platform::Control muv_panel;  // the status bar
};

// "55 / 100"
std::string fraction(double a, double b);

}  // namespace shell
