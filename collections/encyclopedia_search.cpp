// The search field: lower case as the player types, the first country whose
// name or capital holds the text, and the card back on page 1.
#include <algorithm>

#include "collections/encyclopedia.h"

namespace collections {

void Encyclopedia::textHandler_txt_Vvod_NameCountry() {
  platform::Control field = screen_["txt_Vvod_NameCountry"];
  std::u16string typed = s_.text.utf16(field.text());
  std::u16string lowered = s_.text.toLowerSimple(typed);
  // Text still being composed by an input method is left alone; so is the caret.
  if (lowered != typed && field.number("inputMethodComposing") == 0) {
    double caret = field.number("cursorPosition");
    field.setText(s_.text.utf8(lowered));
    field.set("cursorPosition", std::min(caret, static_cast<double>(lowered.size())));
  }
  textHandler_txt_Vvod_NameCountry_perehod(lowered);
}

void Encyclopedia::textHandler_txt_Vvod_NameCountry_perehod(const std::u16string& lowered) {
  if (std::optional<std::size_t> found = firstMatch(lowered, search_)) {
    Sluchain_cifra = *found;
    showCountry(*found);
  }
  pageOne();
}

void Encyclopedia::pageOne() {
  if (sliding()) endSlide();  // a slide is finished before the card goes back
  currentGalleryItem = 1;
  slideCounter = 0;
  atRest();
}

}  // namespace collections
