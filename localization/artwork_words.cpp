#include "localization/artwork_words.h"

#include <cstdio>

#include "platform/json.h"

namespace localization {

ArtworkWords::ArtworkWords(const platform::Assets& assets) {
  auto text = assets.read("localization/artwork_words.json");
  auto doc = text ? platform::parseJson(*text) : std::nullopt;
  if (!doc || !doc->object()) {
    // The panels still work on their icons alone.
    std::fprintf(stderr, "ruravadid: localization/artwork_words.json cannot be used\n");
    return;
  }
  for (const auto& [word, byTag] : *doc->object()) {
    if (!byTag.object()) continue;
    for (const auto& [tag, value] : *byTag.object())
      if (value.string()) words_[word][tag] = *value.string();
  }
}

std::string ArtworkWords::get(std::string_view word, std::string_view tag) const {
  auto w = words_.find(word);
  if (w == words_.end()) return {};
  for (std::string_view t : {tag, std::string_view("en")}) {
    auto it = w->second.find(t);
    if (it != w->second.end() && !it->second.empty()) return it->second;
  }
  return {};
}

}  // namespace localization
