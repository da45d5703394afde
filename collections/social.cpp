#include "collections/social.h"

#include "shell/screens.h"

namespace collections {

void SocialScreen::ScreenSocial(platform::Control screen) {
  N_ = shell::ScreenSocial;
  screen["txt_Name_app"].setText(texts_[0]);
  screen["txt_Name_app2"].setText(texts_[27]);  // "Around the world", as on the menu
  screen["txt_social_flags"].setText(texts_[1]);
  screen["txt_social_encyclopedia"].setText(texts_[5]);
  screen["txt_social_rating"].setText(texts_[4]);
  screen["btn_Back"].onTap([this] {
    sounds_.click();
    if (showMainMenu) showMainMenu();
  });
}

}  // namespace collections
