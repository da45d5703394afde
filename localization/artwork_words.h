#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace localization {

// The few words the artwork shows besides the packs' captions, one table for
// every language: localization/artwork_words.json, {"word": {"tag": "text"}}.
class ArtworkWords {
 public:
  explicit ArtworkWords(const platform::Assets& assets);
  // The word in that language, in English when the language lacks it, and
  // empty when the table has no such word.
  std::string get(std::string_view word, std::string_view tag) const;

 private:
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> words_;
};

}  // namespace localization
