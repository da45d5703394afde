#include "platform/qt/display_order.h"

namespace platform::qt {

QString inDisplayOrder(const QString& text) {
  bool forms = false;
  for (QChar c : text) {
    char16_t u = c.unicode();
    if (u >= 0x0600 && u <= 0x06FF) return text;  // letters in logical order: the usual way
    if (u == 0x202D) return text;                 // wrapped already
    forms = forms || (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF);
  }
  return forms ? QChar(0x202D) + text + QChar(0x202C) : text;
}

}  // namespace platform::qt
