#include <gtest/gtest.h>

#include <map>
#include <string>

#include "campaign/achievement_rows.h"

using namespace campaign;

namespace {

// A store that holds what a test puts in it.
class MemoryStore : public platform::Store {
 public:
  std::optional<double> number(std::string_view key) const override {
    auto it = numbers.find(std::string(key));
    return it == numbers.end() ? std::nullopt : std::optional(it->second);
  }
  std::optional<std::string> text(std::string_view key) const override {
    auto it = texts.find(std::string(key));
    return it == texts.end() ? std::nullopt : std::optional(it->second);
  }
  bool has(std::string_view key) const override {
    return numbers.count(std::string(key)) || texts.count(std::string(key));
  }
  void set(std::string_view key, double value) override { numbers[std::string(key)] = value; }
  void set(std::string_view key, std::string_view value) override {
    texts[std::string(key)] = std::string(value);
  }
  void flush() override {}
  std::map<std::string, double> numbers;
  std::map<std::string, std::string> texts;
};

// Records in which the given levels are earned by a score one above their three-star bound.
AchievementRecords earning(std::initializer_list<int> levels) {
  AchievementRecords r;
  for (int n : levels) r[n - 1].score = starBounds(n).three + 1;
  return r;
}

}  // namespace

TEST(AchievementRows, StarsOnTheMapAndOnTheResults) {
  struct Case {
    int level;
    std::optional<int> score;
    int map, results;
  } cases[] = {
      {1, std::nullopt, 0, 0}, {1, -3, 1, 0},  {1, 0, 1, 0},   {1, 1, 1, 0},  {1, 2, 1, 1},
      {1, 10, 1, 1},           {1, 11, 2, 2},  {1, 20, 2, 2},  {1, 21, 3, 3}, {11, 6, 2, 2},
      {11, 5, 1, 1},           {12, 11, 3, 3}, {15, 11, 2, 2}, {16, 0, 1, 1}, {16, 2, 1, 1},
      {16, 3, 2, 2},           {16, 6, 3, 3},  {21, -5, 1, 1}, {21, 4, 2, 2}, {21, 7, 3, 3},
      {20, 21, 3, 3},          {25, 11, 2, 2}, {31, 21, 0, 3}, {31, 1, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mapMarks(c.level, c.score), c.map) << "level " << c.level;
    if (c.score) {
      EXPECT_EQ(roundStars(c.level, *c.score), c.results) << "level " << c.level;
    }
  }
}

TEST(AchievementRows, BonusSums) {
  struct Case {
    const char* what;
    AchievementRecords records;
    double lives, experience, coins;
    int lifeMinutes, questionSeconds;
  } cases[] = {
      {"none earned", {}, 1, 45, 22, 19, 21},
      {"2 and 5: just below 0.85", earning({2, 5}), 2, 78, 34, 16, 22},
      {"6 alone: exactly 0.85", earning({6}), 1, 68, 22, 17, 21},
      {"15 is in the base", earning({15}), 1, 45, 22, 19, 21},
      {"all thirty", earning({1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                              16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}),
       12, 1394, 516, 1, 35},
  };
  for (const Case& c : cases) {
    BonusSums s = recomputeSums(c.records);
    EXPECT_EQ(s.Life_D, c.lives) << c.what;
    EXPECT_EQ(s.EXP_D, c.experience) << c.what;
    EXPECT_EQ(s.Money_D, c.coins) << c.what;
    EXPECT_EQ(lifePeriodMinutes(s), c.lifeMinutes) << c.what;
    EXPECT_EQ(questionSeconds(s), c.questionSeconds) << c.what;
  }
}

TEST(AchievementRows, EarnedByScoreAboveThresholdOrByPurchase) {
  EXPECT_FALSE(earned(1, {20, false}));
  EXPECT_TRUE(earned(1, {21, false}));
  EXPECT_FALSE(earned(16, {std::nullopt, false}));
  EXPECT_TRUE(earned(16, {std::nullopt, true}));
  EXPECT_TRUE(earned(16, {-4, true}));
  AchievementRecords bought;
  bought[6].bought = true;  // achievement 7, never played
  EXPECT_EQ(recomputeSums(bought).EXP_D, 70);
  EXPECT_EQ(questionSeconds(recomputeSums(bought)), 23);
}

TEST(AchievementRows, RecordsReadFromTheStore) {
  MemoryStore s;
  s.set("Ur_1", 21);
  s.set("Ur_2", -7);
  s.set("Ur_3", "25");  // text is not a score
  s.set("Ur_4_dostij", 1);
  s.set("Ur_5_dostij", 2);
  s.set("Ur_30", 3e12);  // out of range
  AchievementRecords r = readAchievementRecords(s);
  EXPECT_EQ(r[0].score, 21);
  EXPECT_EQ(r[1].score, -7);
  EXPECT_EQ(r[2].score, std::nullopt);
  EXPECT_TRUE(r[3].bought);
  EXPECT_FALSE(r[4].bought);
  EXPECT_EQ(r[29].score, std::nullopt);
  EXPECT_EQ(recomputeSums(r).EXP_D, 45 + 10 + 18);
}

TEST(AchievementRows, APurchaseAddsItsRowToStoredSums) {
  BonusSums s = kBaseSums;
  addRow(s, achievementRow(15));
  EXPECT_EQ(s.Life_D, 2);
  EXPECT_EQ(s.EXP_D, 90);
  EXPECT_EQ(s.Money_D, 44);
  EXPECT_DOUBLE_EQ(s.TimeLive_D, 0.9);
  EXPECT_DOUBLE_EQ(s.TimeRound_D, 1.1);
}
