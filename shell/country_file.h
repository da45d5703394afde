#pragma once
// The shipped table of the 197 countries: one row of language-independent
// facts per country, read and checked as a whole.
#include <string>
#include <string_view>
#include <vector>

#include "localization/world.h"

namespace shell {

using localization::Continent;

struct Country {
  Continent continent;
  int index = 0;
  std::string code;
  // Display forms, as the screens show them.
  std::string Naseleniye;                         // population, "8 741 753"
  std::string VVP;                                // GDP per capita, "$53 764"
  std::string SPJ;                                // life expectancy, "81.8"
  std::string Year;                               // median age, "32.9"
  std::string Religion_Percent;                   // "80.40 %"
  std::string MoneyKodBukva;                      // "EUR"
  std::string MoneyKodCifra;                      // "978"
  std::string MoneyOboznach;                      // "€", may be empty
  std::string government, religion, currencyKey;  // vocabulary keys for the packs
};

struct CountryFile {
  std::vector<Country> countries;  // in table order: continent by continent
  std::string error;               // names the first bad row
};

// Reads assets/countries.csv and checks every row and the continent counts.
CountryFile parseCountries(std::string_view csv);

// "8741753" -> "8 741 753"
std::string groupDigits(long long value);

}  // namespace shell
