#pragma once
// Screen 5: the 31 levels on a strip of the world map, their stars, the
// choice of a level and its start.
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

class LevelMap {
 public:
  LevelMap(shell::Services& s, shell::Player& p, Round& round, shell::StatusBar& bar,
           shell::Sounds& sounds, const shell::Texts& texts, const shell::CountryTables& countries,
           std::vector<shell::CombinedRow>& pool, int& N);

  std::function<void(int)> show;        // switches screens
  std::function<void()> Uborka_musora;  // leaving, for a round left without lives
  std::function<void()> fl_btn_Nazad;   // Back

  void ScreenLevelMap(platform::Control screen);
  // Takes the map down for leaving to the main menu.
  void leave();
  int page() const { return currentGalleryItem; }

 private:
  void roundCameBack();
  void lightMarks();
  void unlockView();
  void select(int level);
  void moveTo(int level);
  void anim_Likbez();
  void f2_SwipeToGoToNextPreviousFrame(platform::Swipe swipe);
  void fl_btn_Start_ChastSveta();
  platform::Control tile(int level) const;
  platform::Control mark(int level, int k) const;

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
  platform::Control _panel_Zadanie;  // the chosen level's task
  int currentGalleryItem = 1;        // strip page, 1-7
};

}  // namespace campaign
