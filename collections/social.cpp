#include "collections/social.h"

#include "shell/screens.h"

namespace collections {

void SocialScreen::ScreenSocial(platform::Control screen) {
  N_ = shell::ScreenSocial;
  screen["txt_Name_app"].setText(texts_[0]);
  screen["btn_Back"].onTap([this] {
    sounds_.click();
    if (showMainMenu) showMainMenu();
  });
}

}  // namespace collections
