#include "shell/countries.h"

namespace shell {

std::vector<localization::CountryKey> packKeys(const std::vector<Country>& countries) {
  std::vector<localization::CountryKey> keys;
  for (const Country& c : countries)
    keys.push_back({c.continent, c.code, c.government, c.religion, c.currencyKey});
  return keys;
}

CountryTables::CountryTables(std::vector<Country> countries,
                             const localization::LanguagePack& texts)
    : countries_(std::move(countries)), texts_(texts) {
  for (const Country& c : countries_) byContinent_[static_cast<int>(c.continent)].push_back(&c);
}

const Country& CountryTables::facts(Continent c, int index) const {
  return *byContinent_[static_cast<int>(c)][index];
}

const std::vector<const Country*>& CountryTables::of(Continent c) const {
  return byContinent_[static_cast<int>(c)];
}

std::vector<CombinedRow> CountryTables::combine(const std::vector<Continent>& order) const {
  std::vector<CombinedRow> rows;
  for (Continent c : order) {
    int ci = static_cast<int>(c);
    for (std::size_t k = 0; k < byContinent_[ci].size(); ++k) {
      CombinedRow row;
      row.facts = byContinent_[ci][k];
      auto text = [&](const localization::LanguagePack::Columns& col) {
        return k < col[ci].size() ? col[ci][k] : std::string();
      };
      row.NameCountry = text(texts_.names);
      row.Stolica = text(texts_.capitals);
      row.FormaPravl = text(texts_.governments);
      row.Religion = text(texts_.religions);
      row.MoneyName = text(texts_.currencies);
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

}  // namespace shell
