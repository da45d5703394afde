#include "shell/status_bar.h"

#include <cmath>
#include <cstdio>

namespace shell {

namespace {
std::string whole(double v) {
  if (!std::isfinite(v)) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", std::trunc(v));
  return buf;
}
}  // namespace

std::string fraction(double a, double b) { return whole(a) + " / " + whole(b); }

StatusBar::StatusBar(platform::Stage& stage)
    : stage_(stage), muv_panel(stage.create("panels/StatusBar")) {}

void StatusBar::showAtBottom() {
  muv_panel.setPos(240, 696);
  muv_panel.setFlag("compact", false);
  stage_.add(muv_panel);
}

void StatusBar::showAtTop() {
  muv_panel.setPos(240, 109);
  muv_panel.setFlag("compact", true);
  stage_.add(muv_panel);
}

void StatusBar::remove() { stage_.remove(muv_panel); }

void StatusBar::setLevel(const Player& p) {
  muv_panel["txt_Uroven_User"].setText(std::to_string(p.User_Level));
}
void StatusBar::setMoney(const Player& p) {
  muv_panel["txt_Money"].setText(std::to_string(p.Money));
}
void StatusBar::setLives(const Player& p) {
  muv_panel["txt_Zhizni"].setText(std::to_string(p.Zhizni));
}
void StatusBar::setCountdown(const std::string& text) { muv_panel["txt_time_test"].setText(text); }
void StatusBar::setExperienceText(const Player& p) {
  muv_panel["txtloading"].setText(fraction(p.i, p.Ur_percent_total));
}
void StatusBar::setExperienceFill(double share) {
  muv_panel["_xp"].set("fill", std::isfinite(share) ? share : 0.0);
}
void StatusBar::setCounter(const std::string& text) { muv_panel["ostatok_voprosov"].setText(text); }
void StatusBar::setLabels(const std::string& level, const std::string& experience) {
  muv_panel["txt_Level"].setText(level);
  muv_panel["txt_Experience"].setText(experience);
}

void StatusBar::prepareLabels(const std::string& level, const std::string& experience,
                              std::string_view languageTag) {
  muv_panel["txt_Level"].prepareText(level, languageTag);
  muv_panel["txt_Experience"].prepareText(experience, languageTag);
}

void StatusBar::refresh(const Player& p, double share) {
  setLevel(p);
  setMoney(p);
  setLives(p);
  setExperienceText(p);
  setExperienceFill(share);
}

}  // namespace shell
