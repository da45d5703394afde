#pragma once
// The local reminder to come back and play.
#include "shell/services.h"
#include "shell/texts.h"

namespace shell {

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

}  // namespace shell
