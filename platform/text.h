#pragma once
// Text as the player types it: UTF-16 for lengths and case, UTF-8 everywhere else.
#include <string>
#include <string_view>

namespace platform {

class TextTools {
 public:
  virtual ~TextTools() = default;
  // Unicode's simple lower-case mapping, code point by code point, so that
  // one letter stays one letter ("İ" becomes "i").
  virtual std::u16string toLowerSimple(std::u16string_view text) const = 0;
  // Broken sequences become U+FFFD, so any typed or pasted text is safe.
  virtual std::u16string utf16(std::string_view utf8) const = 0;
  virtual std::string utf8(std::u16string_view utf16) const = 0;
};

}  // namespace platform
