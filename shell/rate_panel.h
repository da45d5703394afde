#pragma once
// An invitation to rate the game in its store.
#include "shell/services.h"
#include "shell/sounds.h"
#include "shell/texts.h"

namespace shell {

class RatePanel {
 public:
  RatePanel(Services& s, Sounds& sounds, const Texts& texts);
  void poyavlenie_Panel_Ocenite();

 private:
  void zaverchenie_ocenka();
  Services& s_;
  Sounds& sounds_;
  const Texts& texts_;
  platform::Control Panel_Ocenite;  // rate prompt
};

}  // namespace shell
