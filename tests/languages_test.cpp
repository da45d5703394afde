#include "localization/languages.h"

#include <gtest/gtest.h>

#include "platform/device_language.h"

TEST(Languages, DeviceLocaleToCode) {
  struct Case {
    const char* locale;
    const char* code;
  } cases[] = {{"ru_RU.UTF-8", "ru"}, {"zh_TW", "zh-TW"},    {"zh_CN.UTF-8", "zh-CN"},
               {"C", "xu"},           {"POSIX", "xu"},       {"", "xu"},
               {"nb_NO", "nb"},       {"sr_RS@latin", "sr"}, {"C.UTF-8", "xu"}};
  for (const Case& c : cases) EXPECT_EQ(platform::deviceLanguageCode(c.locale), c.code) << c.locale;
}

TEST(Languages, ChoiceAtStartUp) {
  using localization::chooseLanguage;
  EXPECT_EQ(chooseLanguage("ru", std::nullopt), 19);
  EXPECT_EQ(chooseLanguage("ru", 0), 0);
  EXPECT_EQ(chooseLanguage("xu", std::nullopt), 33);
  EXPECT_EQ(chooseLanguage("xu", 31), 31);
  EXPECT_EQ(chooseLanguage("no", std::nullopt), 0);
  EXPECT_EQ(chooseLanguage("ro", std::nullopt), 0);
  EXPECT_EQ(chooseLanguage("pt-BR", std::nullopt), 0);
  for (const auto& l : localization::kLanguages)
    EXPECT_EQ(l.index, &l - &localization::kLanguages[0]);
}
