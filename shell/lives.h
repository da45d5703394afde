#pragma once
// Lives come back: on a one-second tick while the game runs, for a rewarded
// video, and one at a time for coins, offered by the lives panel.
#include <functional>

#include "shell/player.h"
#include "shell/services.h"
#include "shell/sounds.h"
#include "shell/status_bar.h"
#include "shell/texts.h"

namespace shell {

class LivesPanel;

class LifeTimer {
 public:
  LifeTimer(Services& s, Player& p, StatusBar& bar, const int& N);
  // Start-up: credits the time the game was closed, then starts the tick.
  void creditOfflineAndStart();
  // A wrong answer restarts regeneration; at most one tick a second.
  void attach() { attached_ = true; }
  bool attached() const { return attached_; }
  void setPanel(LivesPanel* panel) { panel_ = panel; }
  void on_timer_Live();

 private:
  Services& s_;
  Player& p_;
  StatusBar& bar_;
  const int& N_;
  LivesPanel* panel_ = nullptr;
  bool attached_ = false;  // whether on_timer_Live runs on the tick
  platform::TimerId _timer_Live = 0;
};

class LivesPanel {
 public:
  LivesPanel(Services& s, Player& p, StatusBar& bar, Sounds& sounds, const Texts& texts,
             const int& N);

  // Calls that go upward: GameRoot wires them.
  std::function<void()> leaveRound;       // Uborka_musora
  std::function<void()> openServerError;  // no video ready
  std::function<void()> restartQuestion;  // video granted on a quiz screen

  void showLivesPanel();
  bool open() const { return Panel_Popoln_Zhizni.shown(); }
  // The life tick's period end offers the video again.
  void offerVideo();
  void showCountdown(const std::string& text);
  platform::Control control() const { return Panel_Popoln_Zhizni; }

 private:
  void fl_video_Zhizn();
  void fl_btn_VosstanovitZhizni_money();
  void fl_CloseWindow();
  void onRewardGranted();
  void pokupka_v_priloshenii_zhizni();
  void unwire();

  Services& s_;
  Player& p_;
  StatusBar& bar_;
  Sounds& sounds_;
  const Texts& texts_;
  const int& N_;
  platform::Control Panel_Popoln_Zhizni;       // the lives panel
  platform::Control animation_pokupka_zhizni;  // "+10" growing and fading
  int i_pokupka_zhizni = 0;                    // lives the animation shows
};

}  // namespace shell
