#pragma once
// Music, sounds and the reminder switches; passport, consent and privacy.
#include <functional>

#include "shell/consent_panel.h"
#include "shell/reminder.h"
#include "shell/services.h"
#include "shell/sounds.h"
#include "shell/texts.h"

namespace shell {

class SettingsPanel {
 public:
  SettingsPanel(Services& s, Sounds& sounds, const Texts& texts, ConsentPanel& consent,
                Reminder& reminder);
  std::function<void()> fl_btn_Pasport;  // the passport, wired by GameRoot
  void poyavlenie_Panel_Nastroiki();

 private:
  void fl_btn_music_vkl();
  void fl_btn_sound_vkl();
  // A sound switch turned: full volume goes to 0, anything else to full; stored
  // under `key`, with the `cross` shown while off. Returns the new volume.
  double switched(double volume, const char* key, const char* cross);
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

}  // namespace shell
