#include "campaign/level_map.h"

#include <algorithm>
#include <string>

#include "campaign/achievement_rows.h"
#include "shell/screens.h"

namespace campaign {

using platform::Control;

namespace {
constexpr int kPages = 7;
constexpr double kStripY = 315, kUnlit = 0.22;
}  // namespace

LevelMap::LevelMap(shell::Services& s, shell::Player& p, Round& round, shell::StatusBar& bar,
                   shell::Sounds& sounds, const shell::Texts& texts,
                   const shell::CountryTables& countries, std::vector<shell::CombinedRow>& pool,
                   int& N)
    : s_(s),
      p_(p),
      r_(round),
      bar_(bar),
      sounds_(sounds),
      texts_(texts),
      countries_(countries),
      pool_(pool),
      N_(N),
      _panel_Zadanie(s.stage.create("panels/LevelTask")) {
  _panel_Zadanie.setPos(-253, 33);
}

Control LevelMap::tile(int level) const { return screen_["Uroven_" + std::to_string(level)]; }

Control LevelMap::mark(int level, int k) const {
  return screen_["zvezda_" + std::to_string(level) + std::to_string(k)];
}

void LevelMap::ScreenLevelMap(Control screen) {
  screen_ = screen;
  s_.ads.hideBanner();
  screen_["gallery_items"].setPos(1176, kStripY);
  s_.stage.add(_panel_Zadanie);
  r_.fon_indikator_Vibor_Uroven = NoFreeKind;
  if (N_ == shell::RoundLeftWithoutLives) {
    N_ = 5;
    roundCameBack();
    if (Uborka_musora) Uborka_musora();
    return;
  }
  if (N_ == 4 || N_ == 6 || N_ == 7) roundCameBack();
  if (N_ != 7) bar_.remove();
  N_ = 5;
  screen_["btn_Nazad"].onTap([this] {
    if (fl_btn_Nazad) fl_btn_Nazad();
  });
  screen_["btn_Start_ChastSveta"].onTap([this] { fl_btn_Start_ChastSveta(); });
  lightMarks();
  unlockView();
  if (auto v = shell::Stored{s_.terranom}.whole("Vibor_Urovnya", 1, kLevels)) moveTo(*v);
  s_.stage.onSwipe([this](platform::Swipe w) { f2_SwipeToGoToNextPreviousFrame(w); });
}

void LevelMap::roundCameBack() {
  sounds_.stopMusic();
  sounds_.menuMusic();
  r_.Verno_Otvet = 0;
  r_.Ne_Verno_Otvet = 0;
  p_.sec = shell::Stored{s_.time}.number("sec", 1, 1e6).value_or(20);
}

void LevelMap::lightMarks() {
  // Marks that the stored score no longer earns go dim again.
  for (int level = 1; level <= kAchievements; ++level) {
    auto stored = shell::Stored{s_.terranom}.whole(("Ur_" + std::to_string(level)).c_str(),
                                                   shell::kIntMin, shell::kIntMax);
    int lit = mapMarks(level, stored);
    for (int k = 1; k <= 3; ++k) mark(level, k).setOpacity(k <= lit ? 1 : kUnlit);
  }
}

void LevelMap::unlockView() {
  int u = std::clamp(p_.Uroven_User, 1, kLevels);
  for (int level = 1; level <= kLevels; ++level) {
    tile(level).setFlag("open", level <= u);
    if (level <= u) tile(level).onTap([this, level] { select(level); });
  }
  moveTo(u);
}

void LevelMap::moveTo(int level) {
  select(level);
  currentGalleryItem = campaign::level(level).page;
  screen_["gallery_items"].setPos(campaign::level(level).stripX, kStripY);
}

void LevelMap::select(int level) {
  for (int n = 1; n <= kLevels; ++n) tile(n).setFlag("chosen", n == level);
  p_.Vibor_Urovnya = level;
  _panel_Zadanie["txt_Name_Uroven"].setText(texts_[kindSlot(level)]);
  _panel_Zadanie["txt_ChastSveta_Likbez"].setText(texts_[continentSlot(level)]);
  for (int k = 1; k <= 3; ++k)
    _panel_Zadanie["zvezda_" + std::to_string(k) + "_"].setOpacity(
        level <= kAchievements ? mark(level, k).opacity() : kUnlit);
  anim_Likbez();
}

void LevelMap::anim_Likbez() {
  s_.tweens.stop(_panel_Zadanie);
  _panel_Zadanie.setPos(-253, 33);
  s_.tweens.to(_panel_Zadanie, {240, 33, {}, {}}, 1.0, platform::Ease::OutBack);
}

void LevelMap::f2_SwipeToGoToNextPreviousFrame(platform::Swipe swipe) {
  double x;
  if (swipe == platform::Swipe::Right && currentGalleryItem > 1) {
    --currentGalleryItem;
    x = -243 + 250 * (kPages - currentGalleryItem);
  } else if (swipe == platform::Swipe::Left && currentGalleryItem < kPages) {
    ++currentGalleryItem;
    x = 1176 - 250 * (currentGalleryItem - 1);
  } else {
    return;
  }
  Control strip = screen_["gallery_items"];
  s_.tweens.stop(strip);
  s_.tweens.to(strip, {x, {}, {}, {}}, 0.8, platform::Ease::Out);
}

void LevelMap::fl_btn_Start_ChastSveta() {
  int level = static_cast<int>(p_.Vibor_Urovnya.value_or(1));
  s_.ads.analytics("Этап игры", std::to_string(level));
  leave();
  sounds_.stopMusic();
  s_.terranom.set("Vibor_Urovnya", static_cast<double>(level));
  sounds_.click();
  for (int n = 1; n <= kLevels; ++n) tile(n).clearTap();
  pool_.clear();
  sounds_.levelMusic(s_.random);
  if (level != kFreePlay) pool_ = countries_.combine({campaign::level(level).continent});
  r_.initialCount = static_cast<int>(pool_.size());
  if (show) show(startScreen(level));
}

void LevelMap::leave() {
  s_.stage.onSwipe(nullptr);
  s_.tweens.stop(_panel_Zadanie);
  s_.stage.remove(_panel_Zadanie);
  screen_["btn_Start_ChastSveta"].clearTap();
  screen_["btn_Nazad"].clearTap();
}

}  // namespace campaign
