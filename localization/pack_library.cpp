#include "localization/pack_library.h"

#include <cstdio>
#include <cstdlib>

#include "localization/languages.h"

namespace localization {

const LanguagePack& PackLibrary::pack(int index) {
  if (index < 0 || index >= static_cast<int>(kLanguages.size())) index = 0;
  auto it = cache_.find(index);
  if (it != cache_.end()) return it->second;
  std::string path = "localization/packs/" + std::string(kLanguages[index].tag) + ".json";
  auto text = assets_.read(path);
  PackResult result = text ? parsePack(*text, countries_) : PackResult{std::nullopt, "missing"};
  if (!result.pack || result.pack->index != index) {
    std::fprintf(stderr, "ruravadid: %s cannot be used (%s)\n", path.c_str(),
                 result.pack ? "wrong index" : result.error.c_str());
    if (index == 0) std::abort();  // the game cannot speak without English
    return pack(0);
  }
  return cache_.emplace(index, std::move(*result.pack)).first->second;
}

}  // namespace localization
