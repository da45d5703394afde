#pragma once
// Screen 11: the game's own page: its title, its world, what it holds, and a way back.
#include <functional>

#include "shell/services.h"
#include "shell/sounds.h"
#include "shell/texts.h"

namespace collections {

class SocialScreen {
 public:
  SocialScreen(const shell::Texts& texts, shell::Sounds& sounds, int& N)
      : texts_(texts), sounds_(sounds), N_(N) {}
  std::function<void()> showMainMenu;  // wired by GameRoot
  void ScreenSocial(platform::Control screen);

 private:
  const shell::Texts& texts_;
  shell::Sounds& sounds_;
  int& N_;
};

}  // namespace collections
