#include "platform/qt/text.h"

#include <QChar>
#include <QString>

namespace platform::qt {

std::u16string QtText::toLowerSimple(std::u16string_view text) const {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t k = 0; k < text.size();) {
    char32_t c = text[k];
    std::size_t units = 1;
    if (QChar::isHighSurrogate(c) && k + 1 < text.size() && QChar::isLowSurrogate(text[k + 1])) {
      c = QChar::surrogateToUcs4(text[k], text[k + 1]);
      units = 2;
    }
    // QChar's per-character mapping is the simple one, except that it leaves
    // U+0130 alone because its full mapping takes two; its simple one is "i".
    // A lone surrogate passes unchanged.
    char32_t lower = c == 0x130 ? U'i' : QChar::toLower(c);
    if (QChar::requiresSurrogates(lower)) {
      out += static_cast<char16_t>(QChar::highSurrogate(lower));
      out += static_cast<char16_t>(QChar::lowSurrogate(lower));
    } else {
      out += static_cast<char16_t>(lower);
    }
    k += units;
  }
  return out;
}

std::u16string QtText::utf16(std::string_view utf8) const {
  QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  return s.toStdU16String();
}

std::string QtText::utf8(std::u16string_view utf16) const {
  QString s = QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
  return s.toStdString();
}

}  // namespace platform::qt
