#include "shell/screens.h"

namespace shell {

void Screens::define(int id, std::string artwork, Entry entry) {
  screens_[id] = {std::move(artwork), std::move(entry)};
}

void Screens::show(int id) {
  if (!defined(id)) return;
  platform::Control controls = stage_.showScreen(screens_[id].artwork);
  if (entering_) {
    pending_ = id;
    pendingControls_ = controls;
    return;
  }
  entering_ = true;
  screens_[id].entry(controls);
  while (pending_) {
    int next = pending_;
    pending_ = 0;
    screens_[next].entry(pendingControls_);
  }
  entering_ = false;
}

}  // namespace shell
