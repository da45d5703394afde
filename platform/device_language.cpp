#include "platform/device_language.h"

#include <cctype>

namespace platform {

std::string deviceLanguageCode(std::string_view locale) {
  // Drop the encoding and modifier: "sr_RS.UTF-8@latin" -> "sr_RS".
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return "xu";
  std::string_view language = locale.substr(0, locale.find_first_of("_-"));
  std::string_view region;
  if (language.size() < locale.size()) region = locale.substr(language.size() + 1);
  std::string code;
  for (char c : language) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Only Chinese keeps its region, which tells the two scripts apart.
  if (code == "zh") {
    if (region == "TW" || region == "HK" || region == "MO") return "zh-TW";
    return "zh-CN";
  }
  return code;
}

}  // namespace platform
