// Lower case from the platform layer and the searches over it.
#include <gtest/gtest.h>

#include "collections/passport_rules.h"
#include "collections/search.h"
#include "platform/qt/text.h"

using namespace collections;

TEST(SimpleLowerCase, OneLetterStaysOneLetter) {
  platform::qt::QtText t;
  struct Case {
    std::u16string in, out;
  } cases[] = {
      {u"PaRiS", u"paris"},
      {u"\u0130stanbul", u"istanbul"},   // dotted capital I: one unit, not two
      {u"I", u"i"},                      // the mapping of no language in particular
      {u"ΟΔΟΣ", u"οδοσ"},                // no final sigma: letter by letter
      {u"\U00010400x", u"\U00010428x"},  // beyond the first plane
      {u"\xD800Q", u"\xD800q"},          // a lone surrogate passes
      {u"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(t.toLowerSimple(c.in), c.out);
}

TEST(SimpleLowerCase, BrokenUtf8IsReplacedNotDropped) {
  platform::qt::QtText t;
  EXPECT_EQ(t.utf16("a\xFF"
                    "b"),
            u"a\uFFFDb");
  EXPECT_EQ(t.utf8(t.utf16("Кот 😀")), "Кот 😀");
  EXPECT_EQ(t.utf16("😀").size(), 2u);
}

TEST(Search, FirstRowByNameOrCapitalWithBlanks) {
  std::vector<SearchRow> rows{{u"malawi", u"lilongwe"},
                              {u"iraq ", u"baghdad"},
                              {u"great britain", u"london"},
                              {u"x", u" basseterre"}};
  struct Case {
    std::u16string text;
    std::optional<std::size_t> found;
  } cases[] = {
      {u"lon", 0},           {u"london", 2},        {u"iraq ", 1},        {u"q ", 1},
      {u" ba", 3},           {u"  ", std::nullopt}, {u"l", std::nullopt}, {u"", std::nullopt},
      {u"zz", std::nullopt}, {u"a.", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(firstMatch(c.text, rows), c.found) << std::string(c.text.begin(), c.text.end());
}

TEST(PassportCountry, ExactNameThenUpToThreeSuggestionsInTableOrder) {
  std::vector<std::u16string> names{u"Ghana", u"Iraq ",       u"Angola",
                                    u"Japan", u"Afghanistan", u"Andorra"};
  EXPECT_EQ(exactCountry(names, u"Ghana"), 0);
  EXPECT_EQ(exactCountry(names, u"ghana"), -1);  // letter case counts
  EXPECT_EQ(exactCountry(names, u"Iraq"), -1);   // and so do blanks
  EXPECT_EQ(exactCountry(names, u"Iraq "), 1);
  std::vector<std::u16string> lower{u"ghana", u"iraq ",       u"angola",
                                    u"japan", u"afghanistan", u"andorra"};
  struct Case {
    std::u16string typed;
    std::vector<int> shown;
    int matches;
  } cases[] = {
      {u"a", {}, 0},  // one character suggests nothing
      {u"an", {0, 2, 3}, 5}, {u"q ", {1}, 1}, {u"gha", {0, 4}, 2}, {u"zz", {}, 0},
  };
  for (const Case& c : cases) {
    Suggestions s = suggestCountries(lower, c.typed);
    EXPECT_EQ(s.shown, c.shown) << std::string(c.typed.begin(), c.typed.end());
    EXPECT_EQ(s.i_passport, c.matches) << std::string(c.typed.begin(), c.typed.end());
  }
}
