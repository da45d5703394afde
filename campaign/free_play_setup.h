#pragma once
// Screen 3: level 31's choice of parts of the world and of one question kind.
#include <functional>
#include <vector>

#include "campaign/round_screen.h"
#include "shell/countries.h"
#include "shell/player.h"
#include "shell/services.h"
#include "shell/sounds.h"
#include "shell/status_bar.h"
#include "shell/texts.h"

namespace campaign {

class FreePlaySetup {
 public:
  explicit FreePlaySetup(const RoundScreen& c);

  std::function<void(int)> show;  // switches screens

  void ScreenFreePlaySetup(platform::Control screen);
  // The back key: the created buttons and the status bar go, the main menu shows.
  void leaveToMainMenu();

 private:
  void toggle(int continent);
  void choose(int kind);
  void showReady();
  void fl_btn_PlayFlag_3();
  void fl_btn_Nazad_3();
  void takeDownButtons();

  RoundScreen c_;
  platform::Control screen_;
};

}  // namespace campaign
