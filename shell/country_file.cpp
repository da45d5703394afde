#include "shell/country_file.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

namespace shell {

namespace {

std::vector<std::vector<std::string>> parseCsv(std::string_view text, std::string& error) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false, fieldStarted = false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    char c = text[k];
    if (quoted) {
      if (c == '"') {
        if (k + 1 < text.size() && text[k + 1] == '"') {
          field += '"';
          ++k;
        } else {
          quoted = false;
        }
      } else {
        field += c;
      }
      continue;
    }
    if (c == '"' && !fieldStarted) {
      quoted = fieldStarted = true;
    } else if (c == ',') {
      row.push_back(std::move(field));
      field.clear();
      fieldStarted = false;
    } else if (c == '\n') {
      row.push_back(std::move(field));
      field.clear();
      fieldStarted = false;
      rows.push_back(std::move(row));
      row.clear();
    } else if (c != '\r') {
      field += c;
      fieldStarted = true;
    }
  }
  if (quoted) error = "unterminated quoted field";
  if (fieldStarted || !row.empty()) {
    row.push_back(std::move(field));
    rows.push_back(std::move(row));
  }
  return rows;
}

bool toNumber(const std::string& s, double& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

std::string fixed(double v, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

const std::set<std::string> kGovernments{"presidential", "parliamentary", "constitutional_monarchy",
                                         "absolute_monarchy", "socialist"};
const std::set<std::string> kReligions{"christianity", "islam",   "buddhism",
                                       "hinduism",     "judaism", "atheism"};
const char* kColumns[] = {"continent",      "index",           "code",          "population",
                          "gdp_per_capita", "life_expectancy", "median_age",    "religion_percent",
                          "government",     "religion",        "currency_code", "currency_numeric",
                          "currency_sign",  "currency_key"};

}  // namespace

std::string groupDigits(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (k && (digits.size() - k) % 3 == 0) out += ' ';
    out += digits[k];
  }
  return value < 0 ? "-" + out : out;
}

CountryFile parseCountries(std::string_view csv) {
  CountryFile file;
  auto rows = parseCsv(csv, file.error);
  if (!file.error.empty()) return file;
  if (rows.empty() || rows[0].size() != std::size(kColumns)) {
    file.error = "header must name the 14 columns";
    return file;
  }
  for (std::size_t k = 0; k < std::size(kColumns); ++k)
    if (rows[0][k] != kColumns[k]) {
      file.error = "header column " + std::to_string(k + 1) + " must be " + kColumns[k];
      return file;
    }
  std::array<int, 6> seen{};
  std::set<std::string> codes;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const auto& f = rows[r];
    auto fail = [&](const std::string& why) {
      file.error = "row " + std::to_string(r + 1) +
                   (f.size() > 2 ? " (" + f[2] + ")" : std::string()) + ": " + why;
      file.countries.clear();
      return file;
    };
    if (f.size() != std::size(kColumns)) return fail("needs 14 fields");
    Country c;
    int ci = -1;
    for (const auto& info : localization::kContinents)
      if (info.suffix == f[0]) ci = static_cast<int>(info.id);
    if (ci < 0) return fail("unknown continent " + f[0]);
    if (ci > 0 && seen[ci] == 0 && seen[ci - 1] != localization::kContinents[ci - 1].count)
      return fail("continents out of order");
    c.continent = static_cast<Continent>(ci);
    double index, population, gdp, life, age, share, numeric;
    if (!toNumber(f[1], index) || index != seen[ci]) return fail("index out of order");
    c.index = seen[ci]++;
    if (f[2].size() != 2 || !std::isupper(static_cast<unsigned char>(f[2][0])) ||
        !std::isupper(static_cast<unsigned char>(f[2][1])) || !codes.insert(f[2]).second)
      return fail("code must be two capital letters, once");
    c.code = f[2];
    if (!toNumber(f[3], population) || population < 1 || population != std::floor(population))
      return fail("population must be a whole number");
    if (!toNumber(f[4], gdp) || gdp < 1 || gdp != std::floor(gdp))
      return fail("GDP per capita must be a whole number");
    if (!toNumber(f[5], life) || life < 30 || life > 100) return fail("bad life expectancy");
    if (!toNumber(f[6], age) || age < 10 || age > 70) return fail("bad median age");
    if (!toNumber(f[7], share) || share <= 0 || share > 100) return fail("bad religion share");
    if (!kGovernments.count(f[8])) return fail("unknown government " + f[8]);
    if (!kReligions.count(f[9])) return fail("unknown religion " + f[9]);
    if (f[10].size() != 3) return fail("currency code must be three letters");
    if (!toNumber(f[11], numeric) || numeric < 1 || numeric > 999 || f[11][0] == '0')
      return fail("currency number must have one to three digits");
    if (f[13].empty()) return fail("no currency key");
    c.Naseleniye = groupDigits(static_cast<long long>(population));
    c.VVP = "$" + groupDigits(static_cast<long long>(gdp));
    c.SPJ = fixed(life, 1);
    c.Year = fixed(age, 1);
    c.Religion_Percent = fixed(share, 2) + " %";
    c.MoneyKodBukva = f[10];
    c.MoneyKodCifra = f[11];
    c.MoneyOboznach = f[12];
    c.government = f[8];
    c.religion = f[9];
    c.currencyKey = f[13];
    file.countries.push_back(std::move(c));
  }
  for (const auto& info : localization::kContinents)
    if (seen[static_cast<int>(info.id)] != info.count) {
      file.error = std::string(info.suffix) + " needs " + std::to_string(info.count) +
                   " countries, has " + std::to_string(seen[static_cast<int>(info.id)]);
      file.countries.clear();
      return file;
    }
  return file;
}

}  // namespace shell
