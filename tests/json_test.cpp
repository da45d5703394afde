#include "platform/json.h"

#include <gtest/gtest.h>

using platform::parseJson;

TEST(Json, ReadsWhatTheGameWrites) {
  auto j = parseJson(R"({"ui":["a","\u00e9\ud83c\udf0d"],"n":-1.5e2,"t":true,"z":null})");
  ASSERT_TRUE(j);
  EXPECT_EQ(*j->get("ui")->array()->at(1).string(), "é🌍");
  EXPECT_EQ(*j->get("n")->number(), -150);
  EXPECT_TRUE(*j->get("t")->boolean());
  EXPECT_TRUE(j->get("z")->isNull());
  EXPECT_EQ(parseJson(j->dump())->dump(), j->dump());
}

TEST(Json, RefusesMalformedInput) {
  const char* bad[] = {"",
                       "{",
                       "[1,]",
                       "{\"a\":1,}",
                       "01",
                       "\"\\x\"",
                       "\"\x01\"",
                       "[1] x",
                       "\"\\ud800\"",
                       "1e999",
                       "\"\xc0\xaf\"",
                       "\"\xed\xa0\x80\"",
                       "nul",
                       "[\"a\" \"b\"]"};
  for (const char* text : bad) EXPECT_FALSE(parseJson(text)) << text;
}

TEST(Json, LimitsDepthAndSize) {
  std::string deep(100, '[');
  deep += std::string(100, ']');
  EXPECT_FALSE(parseJson(deep));
  EXPECT_TRUE(parseJson("[[[]]]"));
  EXPECT_FALSE(parseJson(std::string(100, ' ') + "1", {.maxBytes = 50}));
}
