#include "shell/main_menu.h"

namespace shell {

MainMenu::MainMenu(Services& s, Player& p, const Texts& texts, StatusBar& bar, Sounds& sounds,
                   Panels panels, int& N, int& NN, std::vector<CombinedRow>& combined)
    : s_(s),
      p_(p),
      texts_(texts),
      bar_(bar),
      sounds_(sounds),
      panels_(panels),
      N_(N),
      NN_(NN),
      combined_(combined) {}

void MainMenu::enter(platform::Control screen, const platform::LocalDay& period_Day) {
  screen_ = screen;
  combined_.clear();
  s_.ads.hideBanner();
  s_.ads.requestNotificationPermission(
      [this] { panels_.reminder.onPermissionGranted_LocalNotification(); },
      [this] { panels_.reminder.onPermissionRefused_LocalNotification(); });
  screen_["btn_exit_app"].onTap([this] { s_.system.quit(); });
  NN_ = 0;
  screen_["txt_Name_User"].setText(s_.terranom.text("_username").value_or("UserName"));
  bar_.showAtBottom();
  if (texts_.Datchik_Vibor_Language() != localization::kFallbackIndex)
    panels_.languages.showButton(texts_.Datchik_Vibor_Language());
  else
    panels_.languages.poyavlenie_Tabl_Language();
  showProgress();
  if (N_ == 1) panels_.reward.decide(period_Day);  // once per launch
  N_ = 2;
  wire();
  showExperience();
  automat_smena_Language();
  screen_["btn_Play"].onTap([this] { fl_btn_Play(); });
}

void MainMenu::showProgress() {
  reloadProgress(p_, s_.terranom);
  bar_.setLevel(p_);
  bar_.setMoney(p_);
  bar_.setLives(p_);
  bar_.setCounter(fraction(p_.Uroven_User, kLevelCount));
}

// After the reward, whose experience the bar then shows.
void MainMenu::showExperience() {
  p_.percent = experienceShare(p_);
  s_.terranom.set("percent", *p_.percent);
  bar_.setExperienceFill(*p_.percent);
  bar_.setExperienceText(p_);
}

void MainMenu::wire() {
  auto leave = [this](std::function<void()>& next) {
    return [this, &next] {
      leaveWithoutLanguageButton();
      if (next) next();
    };
  };
  screen_["btn_FaceBook"].onTap(leave(showSocial));
  screen_["btn_Nastroiki"].onTap([this] {
    sounds_.click();
    panels_.settings.poyavlenie_Panel_Nastroiki();
  });
  screen_["btn_Podelitsya"].onTap([this] {
    sounds_.click();
    s_.system.share(texts_[0], s_.config.storeLink);
  });
  screen_["btn_Ocen"].onTap([this] {
    sounds_.click();
    panels_.rate.poyavlenie_Panel_Ocenite();
  });
  screen_["btn_Reiting"].onTap([this] {
    if (fl_btn_Reiting) fl_btn_Reiting();
  });
  screen_["btn_Dostijeniya"].onTap([this] {
    sounds_.click();
    NN_ = 2;
    leaveWithoutLanguageButton();
    if (showAchievements) showAchievements();
  });
  screen_["btn_Enciclopedy"].onTap([this] {
    sounds_.click();
    s_.ads.hideBanner();
    leaveWithoutLanguageButton();
    if (showEncyclopedia) showEncyclopedia();
  });
}

void MainMenu::leaveWithoutLanguageButton() {
  panels_.languages.hideButton(texts_.Datchik_Vibor_Language());
}

void MainMenu::fl_btn_Play() {
  sounds_.click();
  if (p_.Zhizni > 0) {
    leaveWithoutLanguageButton();
    if (showLevelMap) showLevelMap();
  } else if (showLivesPanel) {
    showLivesPanel();
  }
}

void MainMenu::automat_smena_Language() {
  if (!screen_.alive()) return;
  screen_["txt_Name_app"].setText(texts_[0]);
  screen_["txt_AppName2"].setText(texts_[27]);
  screen_["txt_PlayFlag_1"].setText(texts_[2]);
  screen_["txt_Dostijenia"].setText(texts_[40]);
  screen_["txt_Reiting"].setText(texts_[4]);
  screen_["txt_Enciclopedia"].setText(texts_[5]);
  bar_.setLabels(texts_[6], texts_[7]);
}

}  // namespace shell
