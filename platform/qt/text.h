#pragma once
#include "platform/text.h"

namespace platform::qt {

class QtText : public TextTools {
 public:
  std::u16string toLowerSimple(std::u16string_view text) const override;
  std::u16string utf16(std::string_view utf8) const override;
  std::string utf8(std::u16string_view utf16) const override;
};

}  // namespace platform::qt
