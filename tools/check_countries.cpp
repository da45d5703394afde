// Build step: refuses a country table with a bad or missing row.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "shell/countries.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: check_countries countries.csv\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto file = shell::parseCountries(text.str());
  if (!file.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], file.error.c_str());
    return 1;
  }
  return 0;
}
