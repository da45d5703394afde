#pragma once
// The countries by part of the world and the combined working tables that
// screens build from them.
#include <array>
#include <string>
#include <vector>

#include "localization/language_pack.h"
#include "shell/country_file.h"

namespace shell {

// The keys by which the language packs name each country's texts.
std::vector<localization::CountryKey> packKeys(const std::vector<Country>& countries);

// One column of every part of the world, indexed by the country's index.
template <typename T>
using PerContinent = std::array<std::vector<T>, 6>;

// The combined working tables, one list of rows: each column is a view of
// the same row, so no column can fall out of step with another.
struct CombinedRow {
  const Country* facts = nullptr;
  std::string NameCountry, Stolica, FormaPravl, Religion, MoneyName;
};

class CountryTables {
 public:
  // `texts` is the active language, which changes under the tables.
  CountryTables(std::vector<Country> countries, const localization::LanguagePack& texts);

  const Country& facts(Continent c, int index) const;
  const std::vector<const Country*>& of(Continent c) const;
  // The rows of the given parts of the world, in that order.
  std::vector<CombinedRow> combine(const std::vector<Continent>& order) const;
  const std::vector<Country>& all() const { return countries_; }

 private:
  std::vector<Country> countries_;
  PerContinent<const Country*> byContinent_;
  const localization::LanguagePack& texts_;
};

// The orders in which the screens build their combined tables.
inline const std::vector<Continent> kWorldOrder{Continent::Africa,      Continent::Australiya,
                                                Continent::SoufAmerica, Continent::NorthAmerica,
                                                Continent::Asia,        Continent::Europe};
inline const std::vector<Continent> kEncyclopediaOrder{
    Continent::Asia,       Continent::NorthAmerica, Continent::SoufAmerica,
    Continent::Australiya, Continent::Africa,       Continent::Europe};
inline const std::vector<Continent> kFreePlayOrder{Continent::Asia,         Continent::Europe,
                                                   Continent::NorthAmerica, Continent::SoufAmerica,
                                                   Continent::Australiya,   Continent::Africa};

}  // namespace shell
