#include "collections/achievements_rules.h"

#include <cmath>

#include "shell/player.h"

namespace collections {

namespace {

std::string percent(const char* sign, double factor) {
  return sign + std::to_string(std::lround(factor * 100)) + "%";
}

std::string whole(double v) { return std::to_string(std::llround(v)); }

}  // namespace

std::array<std::string, 5> rowTexts(const campaign::AchievementRow& row) {
  return {"+" + std::to_string(row.lives), "+" + std::to_string(row.experience),
          "+" + std::to_string(row.coins), percent("-", row.lifeFactor),
          percent("+", row.timeFactor)};
}

std::array<std::string, 5> totalTexts(const campaign::BonusSums& sums) {
  return {"(+" + whole(sums.Life_D) + ")", "(+" + whole(sums.EXP_D) + ")",
          "(+" + whole(sums.Money_D) + ")", campaign::lifePeriodText(sums),
          campaign::questionTimeText(sums)};
}

campaign::BonusSums storedSums(const platform::Store& terranom) {
  shell::Stored s{terranom};
  const campaign::BonusSums& b = campaign::kBaseSums;
  constexpr double lo = -1e9, hi = 1e9;
  return {s.number("Life_D", lo, hi).value_or(b.Life_D),
          s.number("EXP_D", lo, hi).value_or(b.EXP_D),
          s.number("Money_D", lo, hi).value_or(b.Money_D),
          s.number("TimeLive_D", lo, hi).value_or(b.TimeLive_D),
          s.number("TimeRound_D", lo, hi).value_or(b.TimeRound_D)};
}

void storeSums(platform::Store& terranom, const campaign::BonusSums& sums) {
  terranom.set("Life_D", sums.Life_D);
  terranom.set("EXP_D", sums.EXP_D);
  terranom.set("Money_D", sums.Money_D);
  terranom.set("TimeLive_D", sums.TimeLive_D);
  terranom.set("TimeRound_D", sums.TimeRound_D);
}

std::optional<int> levelOfPrice(int price) {
  for (int n = 1; n <= campaign::kAchievements; ++n)
    if (campaign::achievementRow(n).price == price) return n;
  return std::nullopt;
}

std::optional<int> moneyAfterPurchase(int money, int level) {
  int price = campaign::achievementRow(level).price;
  if (money < price) return std::nullopt;
  return money - price;
}

}  // namespace collections
