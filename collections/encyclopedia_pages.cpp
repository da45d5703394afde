// The card's three pages: slides of 10 frames of 48 units, the pictures
// switched when a slide ends, and the finger that hints at swiping.
#include "collections/encyclopedia.h"

namespace collections {

namespace {
constexpr int kSteps = 10;
constexpr double kStep = 48;
constexpr double kFingerFrom = 240, kFingerTo = 270;
}  // namespace

void Encyclopedia::fl_SwipeToGoToNextPreviousFrame(platform::Swipe swipe) {
  if (sliding()) return;  // one slide at a time
  if (swipe == platform::Swipe::Right && currentGalleryItem > 1) {
    --currentGalleryItem;
    slide(-1);
  } else if (swipe == platform::Swipe::Left && currentGalleryItem < totalGalleryItems) {
    ++currentGalleryItem;
    if (ddd == 0) {
      stopFinger();
      ddd = 1;
    }
    slide(+1);
  }
}

void Encyclopedia::fl_btn_Left_Items1() {
  screen_["btn_Righth_Items"].clearTap();
  screen_["btn_Left_Items"].clearTap();
  if (sliding() || currentGalleryItem >= totalGalleryItems) return;
  ++currentGalleryItem;
  slide(+1);
}

void Encyclopedia::fl_btn_Righth_Items1() {
  screen_["btn_Righth_Items"].clearTap();
  screen_["btn_Left_Items"].clearTap();
  if (sliding() || currentGalleryItem <= 1) return;
  --currentGalleryItem;
  slide(-1);
}

void Encyclopedia::slide(int direction) {
  direction_ = direction;
  slide_ = s_.scheduler.eachFrame([this] { moveGallery(); });
  screen_["btn_Firwork_Next"].clearTap();
  arrowsOfPage();  // the looks of the destination; an arrow shown here is not wired here
}

void Encyclopedia::moveGallery() {
  panel_Encicl_Dannie.setPos(panel_Encicl_Dannie.x() - direction_ * kStep, panel_Encicl_Dannie.y());
  if (++slideCounter == kSteps) endSlide();
}

void Encyclopedia::endSlide() {
  if (slide_) s_.scheduler.cancel(*slide_);
  slide_.reset();
  atRest();
  screen_["btn_Firwork_Next"].onTap([this] { fl_btn_Firwork_Next1(); });
  slideCounter = 0;
}

void Encyclopedia::atRest() {
  // Where the panel rests on the page, also when a slide is cut short.
  panel_Encicl_Dannie.setPos(kPanelX - kPageWidth * (currentGalleryItem - 1),
                             panel_Encicl_Dannie.y());
  platform::Control landmark = screen_["container3"], banknote = screen_["container4"];
  if (currentGalleryItem == 2) {
    s_.stage.remove(banknote);
    s_.stage.add(landmark);
  } else if (currentGalleryItem == 3) {
    s_.stage.remove(landmark);
    s_.stage.add(banknote);
  } else {
    s_.stage.remove(landmark);
    s_.stage.remove(banknote);
  }
  wireArrows();
  arrowsOfPage();
}

void Encyclopedia::wireArrows() {
  screen_["btn_Righth_Items"].onTap([this] { fl_btn_Left_Items1(); });
  screen_["btn_Left_Items"].onTap([this] { fl_btn_Righth_Items1(); });
}

void Encyclopedia::arrowsOfPage() {
  screen_["page_dots"].set("page", currentGalleryItem);
  platform::Control back = screen_["btn_Left_Items"], next = screen_["btn_Righth_Items"];
  back.setOpacity(currentGalleryItem == 1 ? 0 : 1);
  if (currentGalleryItem == 1) back.clearTap();
  next.setOpacity(currentGalleryItem == totalGalleryItems ? 0 : 1);
  if (currentGalleryItem == totalGalleryItems) next.clearTap();
}

void Encyclopedia::moveUkazat_palec() {
  platform::Control finger = screen_["Ukazat_palec"];
  double x = finger.x() + 1;
  finger.setPos(x >= kFingerTo ? kFingerFrom : x, finger.y());
}

void Encyclopedia::stopFinger() {
  if (finger_) s_.scheduler.cancel(*finger_);
  finger_.reset();
  s_.stage.remove(screen_["Ukazat_palec"]);
}

}  // namespace collections
