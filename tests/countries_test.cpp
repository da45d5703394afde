#include "shell/countries.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {
std::string shipped() {
  std::ifstream in(std::string(SOURCE_DIR) + "/assets/countries.csv");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

TEST(Countries, TheShippedTableHasEveryCountryInItsPlace) {
  auto file = shell::parseCountries(shipped());
  ASSERT_EQ(file.error, "");
  ASSERT_EQ(file.countries.size(), 197u);
  std::vector<shell::Country> c = file.countries;
  shell::CountryTables tables(c, localization::LanguagePack{});
  using localization::Continent;
  EXPECT_EQ(tables.facts(Continent::Europe, 41).code, "SE");
  EXPECT_EQ(tables.facts(Continent::Europe, 42).code, "CH");
  EXPECT_EQ(tables.facts(Continent::Asia, 25).code, "KP");
  EXPECT_EQ(tables.facts(Continent::Asia, 0).code, "XA");
  EXPECT_EQ(tables.facts(Continent::Asia, 48).code, "XO");
  EXPECT_EQ(tables.facts(Continent::Africa, 11).code, "DJ");
  EXPECT_EQ(tables.facts(Continent::Africa, 12).code, "CD");
  auto world = tables.combine(shell::kWorldOrder);
  EXPECT_EQ(world[153].facts->code, "AT");
  EXPECT_EQ(world[53].facts->continent, Continent::Africa);
  EXPECT_EQ(tables.combine(shell::kEncyclopediaOrder)[99].facts->continent, Continent::Africa);
}

TEST(Countries, FactsTakeTheirDisplayForms) {
  auto file = shell::parseCountries(shipped());
  const shell::Country& austria = file.countries[0];
  EXPECT_EQ(austria.Naseleniye, "9 177 982");
  EXPECT_EQ(austria.VVP, "$56 836");
  EXPECT_EQ(austria.SPJ, "82.0");
  EXPECT_EQ(austria.Religion_Percent, "80.40 %");
  EXPECT_EQ(austria.MoneyKodCifra, "978");
  EXPECT_EQ(shell::groupDigits(1450935791), "1 450 935 791");
  EXPECT_EQ(shell::groupDigits(999), "999");
}

TEST(Countries, ABadRowNamesItself) {
  std::string csv = shipped();
  struct Case {
    std::string from, to, message;
  } cases[] = {
      {"Europe,1,AL,2377128", "Europe,1,AL,many", "row 3 (AL): population must be a whole number"},
      {",parliamentary,islam,ALL", ",parliamentary,voodoo,ALL",
       "row 3 (AL): unknown religion voodoo"},
      {"Europe,1,AL", "Europe,7,AL", "row 3 (AL): index out of order"},
  };
  for (const Case& c : cases) {
    std::string broken = csv;
    broken.replace(broken.find(c.from), c.from.size(), c.to);
    EXPECT_EQ(shell::parseCountries(broken).error, c.message);
  }
  std::string missing = csv.substr(0, csv.rfind('\n', csv.size() - 2) + 1);
  EXPECT_EQ(shell::parseCountries(missing).error, "Africa needs 54 countries, has 53");
}
