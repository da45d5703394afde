#include "shell/settings_panels.h"

#include "localization/languages.h"
#include "shell/player.h"

namespace shell {

ConsentPanel::ConsentPanel(Services& s, Sounds& sounds, const Texts& texts,
                           const localization::ArtworkWords& words)
    : s_(s),
      sounds_(sounds),
      texts_(texts),
      words_(words),
      Panel_GDPR(s.stage.create("panels/ConsentPanel")) {}

void ConsentPanel::optInAtStart() {
  // A refusal is remembered until the player accepts.
  if (Stored{s_.terranom}.whole("GDPR", 0, 1) == 0)
    s_.ads.optOut();
  else
    s_.ads.optIn(false);
}

void ConsentPanel::poyavlenie_Panel_GDPR() {
  s_.stage.add(Panel_GDPR);
  auto tag = localization::kLanguages[texts_.Datchik_Vibor_Language()].tag;
  Panel_GDPR["txt_consent"].setText(words_.get("consent_question", tag));
  Panel_GDPR["btn_Yes_Relevant_ADS"].onTap([this] { answer(true); });
  Panel_GDPR["btn_No_Relevant_ADS"].onTap([this] { answer(false); });
}

void ConsentPanel::answer(bool accepted) {
  sounds_.click();
  if (accepted)
    s_.ads.optIn(true);
  else
    s_.ads.optOut();
  s_.terranom.set("GDPR", accepted ? 1.0 : 0.0);
  Panel_GDPR["btn_Yes_Relevant_ADS"].clearTap();
  Panel_GDPR["btn_No_Relevant_ADS"].clearTap();
  s_.stage.remove(Panel_GDPR);
}

void ConsentPanel::_onOptInRequiredCallback() {
  s_.ads.showConsentDialogs([this] { poyavlenie_Panel_GDPR(); });
}

void ConsentPanel::_onOptInNotRequiredCallback() {
  if (Stored{s_.terranom}.whole("GDPR", 0, 1) != 0) s_.ads.optIn(false);
}

void Reminder::schedule(int delay) { s_.ads.scheduleNotification(texts_[27], texts_[2], delay); }

void Reminder::onPermissionGranted_LocalNotification() {
  if (Stored{s_.terranom}.whole("notification", 0, 1) == 0) return;
  schedule(3600);
}

SettingsPanel::SettingsPanel(Services& s, Sounds& sounds, const Texts& texts, ConsentPanel& consent,
                             Reminder& reminder)
    : s_(s),
      sounds_(sounds),
      texts_(texts),
      consent_(consent),
      reminder_(reminder),
      Panel_Nastroiki(s.stage.create("panels/SettingsPanel")) {
  for (const char* cross : {"krest_music", "krest_sound", "krest_NOTEFICATION"})
    Panel_Nastroiki[cross].setOpacity(0);
}

void SettingsPanel::poyavlenie_Panel_Nastroiki() {
  s_.stage.add(Panel_Nastroiki);
  Panel_Nastroiki["txt_btn_passp_passport"].setText(texts_[57]);
  Panel_Nastroiki["txt_naastroiki"].setText(texts_[51]);
  Panel_Nastroiki["txt_Music"].setText(texts_[48]);
  Panel_Nastroiki["txt_Sound"].setText(texts_[49]);
  Panel_Nastroiki["txt_notification"].setText(texts_[61]);
  wire(true);
  Stored stored{s_.terranom};
  if (stored.whole("notification", 0, 1) == 0) Panel_Nastroiki["krest_NOTEFICATION"].setOpacity(1);
  if (stored.whole("volumeControl", 0, 1) == 0) Panel_Nastroiki["krest_music"].setOpacity(1);
  if (stored.whole("volumeControl_sound", 0, 1) == 0) Panel_Nastroiki["krest_sound"].setOpacity(1);
}

void SettingsPanel::wire(bool on) {
  struct Button {
    const char* name;
    std::function<void()> fn;
  };
  const Button buttons[] = {
      {"btn_Pasport",
       [this] {
         if (fl_btn_Pasport) fl_btn_Pasport();
       }},
      {"btn_music_vkl", [this] { fl_btn_music_vkl(); }},
      {"btn_sound_vkl", [this] { fl_btn_sound_vkl(); }},
      {"btn_notification", [this] { fl_btn_notification(); }},
      {"btn_Nastroi_GDPR",
       [this] {
         sounds_.click();
         consent_.poyavlenie_Panel_GDPR();
       }},
      {"btn_Privacy_Policy",
       [this] {
         sounds_.click();
         s_.system.openLink(s_.config.privacyLink);
       }},
      {"btn_Save_Nastroiki", [this] { fl_btn_Save_Nastroiki(); }},
  };
  for (const Button& b : buttons) {
    if (on)
      Panel_Nastroiki[b.name].onTap(b.fn);
    else
      Panel_Nastroiki[b.name].clearTap();
  }
}

void SettingsPanel::fl_btn_music_vkl() {
  sounds_.click();
  double v = sounds_.musicVolume() == 1 ? 0 : 1;
  sounds_.setMusicVolume(v);
  s_.terranom.set("volumeControl", v);
  Panel_Nastroiki["krest_music"].setOpacity(v == 0 ? 1 : 0);
}

void SettingsPanel::fl_btn_sound_vkl() {
  sounds_.click();
  double v = sounds_.effectsVolume() == 1 ? 0 : 1;
  sounds_.setEffectsVolume(v);
  s_.terranom.set("volumeControl_sound", v);
  Panel_Nastroiki["krest_sound"].setOpacity(v == 0 ? 1 : 0);
}

void SettingsPanel::fl_btn_notification() {
  sounds_.click();
  auto cross = Panel_Nastroiki["krest_NOTEFICATION"];
  if (cross.opacity() == 0) {
    reminder_.cancel();
    s_.terranom.set("notification", 0.0);
    cross.setOpacity(1);
  } else {
    reminder_.schedule(60);
    s_.terranom.set("notification", 1.0);
    cross.setOpacity(0);
  }
}

void SettingsPanel::fl_btn_Save_Nastroiki() {
  sounds_.click();
  wire(false);
  s_.stage.remove(Panel_Nastroiki);
}

RatePanel::RatePanel(Services& s, Sounds& sounds, const Texts& texts)
    : s_(s), sounds_(sounds), texts_(texts), Panel_Ocenite(s.stage.create("panels/RatePanel")) {}

void RatePanel::poyavlenie_Panel_Ocenite() {
  s_.stage.add(Panel_Ocenite);
  Panel_Ocenite["txt_ocenite_igru"].setText(texts_[22]);
  Panel_Ocenite["btn_potom_panel"].onTap([this] { zaverchenie_ocenka(); });
  Panel_Ocenite["txt_pozshe"].setText(texts_[23]);
  Panel_Ocenite["btn_Ocen_Panel"].onTap([this] {
    sounds_.click();
    s_.terranom.set("ocenka", 1.0);
    s_.system.openLink(s_.config.storeLink);
    zaverchenie_ocenka();
  });
  Panel_Ocenite["txt_ocenit"].setText(texts_[24]);
}

void RatePanel::zaverchenie_ocenka() {
  Panel_Ocenite["btn_potom_panel"].clearTap();
  Panel_Ocenite["btn_Ocen_Panel"].clearTap();
  s_.stage.remove(Panel_Ocenite);
}

}  // namespace shell
