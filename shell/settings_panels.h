#pragma once
// The small panels around the main menu: settings, data consent and the
// rate prompt, and the reminder that the settings switch.
#include <functional>

#include "localization/artwork_words.h"
#include "shell/services.h"
#include "shell/sounds.h"
#include "shell/texts.h"

namespace shell {

class ConsentPanel {
 public:
  ConsentPanel(Services& s, Sounds& sounds, const Texts& texts,
               const localization::ArtworkWords& words);
  void poyavlenie_Panel_GDPR();
  // The start-up's opt-in, which a remembered refusal overrides.
  void optInAtStart();
  void _onOptInRequiredCallback();
  void _onOptInNotRequiredCallback();

 private:
  void answer(bool accepted);
  Services& s_;
  Sounds& sounds_;
  const Texts& texts_;
  const localization::ArtworkWords& words_;
  platform::Control Panel_GDPR;  // data-consent panel
};

class Reminder {
 public:
  Reminder(Services& s, const Texts& texts) : s_(s), texts_(texts) {}
  void schedule(int delay);
  void cancel() { s_.ads.cancelNotification(); }
  // Every main-menu entry asks again; a reminder switched off stays off.
  void onPermissionGranted_LocalNotification();
  void onPermissionRefused_LocalNotification() { cancel(); }

 private:
  Services& s_;
  const Texts& texts_;
};

class SettingsPanel {
 public:
  SettingsPanel(Services& s, Sounds& sounds, const Texts& texts, ConsentPanel& consent,
                Reminder& reminder);
  std::function<void()> fl_btn_Pasport;  // the passport, wired by GameRoot
  void poyavlenie_Panel_Nastroiki();
  platform::Control control() const { return Panel_Nastroiki; }

 private:
  void fl_btn_music_vkl();
  void fl_btn_sound_vkl();
  void fl_btn_notification();
  void fl_btn_Save_Nastroiki();
  void wire(bool on);

  Services& s_;
  Sounds& sounds_;
  const Texts& texts_;
  ConsentPanel& consent_;
  Reminder& reminder_;
  platform::Control Panel_Nastroiki;  // settings panel
};

class RatePanel {
 public:
  RatePanel(Services& s, Sounds& sounds, const Texts& texts);
  void poyavlenie_Panel_Ocenite();
  platform::Control control() const { return Panel_Ocenite; }

 private:
  void zaverchenie_ocenka();
  Services& s_;
  Sounds& sounds_;
  const Texts& texts_;
  platform::Control Panel_Ocenite;  // rate prompt
};

}  // namespace shell
