#pragma once
// Screen 3: level 31's choice of parts of the world and of one question kind.
#include <functional>
#include <vector>

#include "campaign/round.h"
#include "shell/countries.h"
#include "shell/player.h"
#include "shell/services.h"
#include "shell/sounds.h"
#include "shell/status_bar.h"
#include "shell/texts.h"

namespace campaign {

class FreePlaySetup {
 public:
  FreePlaySetup(shell::Services& s, shell::Player& p, Round& round, shell::StatusBar& bar,
                shell::Sounds& sounds, const shell::Texts& texts,
                const shell::CountryTables& countries, std::vector<shell::CombinedRow>& pool,
                int& N);

  std::function<void(int)> show;  // switches screens

  void ScreenFreePlaySetup(platform::Control screen);
  // The back key: the created buttons and the status bar go, the main menu shows.
  void leaveToMainMenu();

 private:
  void toggle(int continent);
  void choose(int kind);
  void fl_btn_PlayFlag_3();
  void fl_btn_Nazad_3();
  void takeDownButtons();

  shell::Services& s_;
  shell::Player& p_;
  Round& r_;
  shell::StatusBar& bar_;
  shell::Sounds& sounds_;
  const shell::Texts& texts_;
  const shell::CountryTables& countries_;
  std::vector<shell::CombinedRow>& pool_;
  int& N_;
  platform::Control screen_;
};

}  // namespace campaign
