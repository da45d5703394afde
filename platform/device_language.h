#pragma once
#include <string>
#include <string_view>

namespace platform {

// The language code that the language choice expects, from a POSIX locale
// name: "ru_RU.UTF-8" gives "ru", "zh_TW" "zh-TW", "C" or "POSIX" "xu".
std::string deviceLanguageCode(std::string_view locale);

}  // namespace platform
