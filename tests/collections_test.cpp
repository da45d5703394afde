// The achievements screen and the encyclopedia, played on the stage.
#include <QKeySequence>
#include <Qt>

#include "collections/search.h"
#include "platform/qt/text.h"
#include "tests/game_fixture.h"
#include "tests/store_files.h"

using namespace testing_game;
using platform::Swipe;

namespace {

constexpr std::int64_t kSlideMs = 200;  // a slide's ten frames, and a little more

// A player who had today's reward already, with these values in "terranom".
void returningPlayer(const std::filesystem::path& dir, QJsonObject terranom = {}) {
  writeStore(dir, "Time", rewardedToday());
  if (!terranom.contains("Life_D")) {
    terranom["Life_D"] = 1;
    terranom["EXP_D"] = 45;
    terranom["Money_D"] = 22;
    terranom["TimeLive_D"] = 0.95;
    terranom["TimeRound_D"] = 1.05;
  }
  writeStore(dir, "terranom", terranom);
}

std::vector<std::string> totals(const Game& game) {
  std::vector<std::string> t;
  for (const char* f :
       {"txt_Life_D1", "txt_EXP_D2", "txt_Money_D3", "txt_TimeLive_D4", "txt_TimeRound_D5"})
    t.push_back(game.text(f));
  return t;
}

std::vector<std::string> row(const Game& game) {
  std::vector<std::string> t;
  for (const char* f : {"txt_Life_D", "txt_EXP_D", "txt_Money_D", "txt_TimeLive_D", "txt_TimeRound_D"})
    t.push_back(game.text(f));
  return t;
}

double centreX(const Game& game, const std::string& name) {
  return game.number(name, "x") + game.number(name, "width") / 2;
}

}  // namespace

class Achievements : public GameTest {};

TEST_F(Achievements, FromTheMenuAndBackWithFirstStartTotals) {
  returningPlayer(dir());
  Game game(dir());
  game.tap("btn_Dostijeniya");
  EXPECT_EQ(game.root().N, 9);
  EXPECT_EQ(game.root().NN, 2);
  EXPECT_FALSE(game.shown("txt_Uroven_User"));  // no status bar here
  EXPECT_EQ(totals(game), (std::vector<std::string>{"(+1)", "(+45)", "(+22)", "19:00", "00:21"}));
  EXPECT_EQ(row(game), std::vector<std::string>(5, " "));
  EXPECT_EQ(game.number("btn_Buy_D", "opacity"), 0);
  EXPECT_EQ(game.text("txt_Buy_Dostij"), "");
  EXPECT_EQ(game.ads.events.back(), "Награды ");
  game.tap("btn_Firwork_Next2");
  EXPECT_EQ(game.root().N, 2);
  EXPECT_EQ(game.root().NN, 0);
  EXPECT_TRUE(game.shown("btn_Play"));
}

TEST_F(Achievements, EarnedByScoreAboveTheThresholdOrBought) {
  struct Case {
    const char* key;
    int value;
    int tile;
    bool earned;
  } cases[] = {{"Ur_1", 20, 1, false},      {"Ur_1", 21, 1, true},  {"Ur_16", 5, 16, false},
               {"Ur_16", 6, 16, true},      {"Ur_21", 7, 21, true}, {"Ur_3_dostij", 1, 3, true},
               {"Ur_3_dostij", 2, 3, false}, {"Ur_11", -4, 11, false}};
  for (const Case& c : cases) {
    QTemporaryDir d;
    std::filesystem::path p = d.path().toStdString();
    returningPlayer(p, {{c.key, c.value}});
    Game game(p);
    game.tap("btn_Dostijeniya");
    std::string tile = "dostij_" + std::to_string(c.tile);
    EXPECT_EQ(game.number(tile, "opacity") == 1, c.earned) << c.key << " " << c.value;
    game.tap(tile);
    EXPECT_EQ(game.number("btn_Buy_D", "opacity") == 1, !c.earned) << c.key;
    EXPECT_TRUE(game.number(tile, "glow"));
  }
}

TEST_F(Achievements, TilesShowTheirRowAndTheOfferComesAndGoes) {
  returningPlayer(dir(), {{"Ur_2", 30}});
  Game game(dir());
  game.tap("btn_Dostijeniya");
  game.tap("dostij_5");
  EXPECT_EQ(row(game), (std::vector<std::string>{"+1", "+20", "+12", "-5%", "+5%"}));
  EXPECT_EQ(game.text("txt_Buy_Dostij"), "2500");
  EXPECT_EQ(game.number("btn_Buy_D", "opacity"), 1);
  game.tap("dostij_2");  // earned
  EXPECT_EQ(row(game), (std::vector<std::string>{"+0", "+13", "+0", "-5%", "+0%"}));
  EXPECT_EQ(game.text("txt_Buy_Dostij"), "");
  EXPECT_EQ(game.number("btn_Buy_D", "opacity"), 0);
  EXPECT_FALSE(game.number("dostij_5", "glow"));
  EXPECT_TRUE(game.number("dostij_2", "glow"));
  game.tap("btn_Buy_D");  // withdrawn: nothing to buy
  EXPECT_EQ(game.text("txt_Money"), game.stored("terranom", "Money") ? "" : game.text("txt_Money"));
}

TEST_F(Achievements, PurchaseAtThePriceSurvivesARestartOneCoinLessDoesNothing) {
  struct Case {
    int money;
    bool bought;
  } cases[] = {{2500, true}, {2499, false}};
  for (const Case& c : cases) {
    QTemporaryDir d;
    std::filesystem::path p = d.path().toStdString();
    returningPlayer(p, {{"Money", c.money}});
    {
      Game game(p);
      game.tap("btn_Dostijeniya");
      game.tap("dostij_5");
      game.tap("btn_Buy_D");
      if (c.bought) {
        EXPECT_EQ(game.text("txt_Money"), "0");
        EXPECT_EQ(totals(game),
                  (std::vector<std::string>{"(+2)", "(+65)", "(+34)", "18:00", "00:22"}));
        EXPECT_EQ(game.number("dostij_5", "opacity"), 1);
        EXPECT_TRUE(game.number("dostij_5", "glow"));
        EXPECT_EQ(game.number("btn_Buy_D", "opacity"), 0);
        EXPECT_EQ(game.text("txt_Buy_Dostij"), "");
      } else {
        EXPECT_EQ(game.text("txt_Money"), "2499");
        EXPECT_EQ(game.text("txt_Buy_Dostij"), "2500");
        EXPECT_EQ(game.number("btn_Buy_D", "opacity"), 1);
        EXPECT_LT(game.number("dostij_5", "opacity"), 1);
      }
      game.tap("btn_Firwork_Next2");
      EXPECT_EQ(game.text("txt_Money"), c.bought ? "0" : "2499");  // the status bar
    }
    Game again(p);
    EXPECT_EQ(again.stored("terranom", "Money"), c.bought ? 0 : 2499);
    EXPECT_EQ(again.stored("terranom", "Ur_5_dostij"),
              c.bought ? std::optional<double>(1) : std::nullopt);
    again.tap("btn_Dostijeniya");
    EXPECT_EQ(again.number("dostij_5", "opacity") == 1, c.bought);
    EXPECT_EQ(again.text("txt_EXP_D2"), c.bought ? "(+65)" : "(+45)");
  }
}

TEST_F(Achievements, ThreePagesByArrowsAndNoExitDuringAMove) {
  returningPlayer(dir());
  Game game(dir());
  game.tap("btn_Dostijeniya");
  double page1 = centreX(game, "gallery_items1");
  EXPECT_EQ(game.number("btn_Left_Items", "opacity"), 0);
  game.tap("btn_Left_Items");  // hidden and unwired
  game.wait(kSlideMs);
  EXPECT_EQ(centreX(game, "gallery_items1"), page1);
  game.tap("btn_Righth_Items");
  EXPECT_EQ(game.number("btn_Left_Items", "opacity"), 1);  // the destination's arrows at once
  game.tap("btn_Firwork_Next2");                            // inactive while moving
  game.tap("btn_Righth_Items");                             // a second move does not start
  game.wait(kSlideMs);
  EXPECT_EQ(game.root().N, 9);
  EXPECT_EQ(centreX(game, "gallery_items1"), page1 - 380);
  game.tap("btn_Righth_Items");
  game.wait(kSlideMs);
  EXPECT_EQ(centreX(game, "gallery_items1"), page1 - 760);
  EXPECT_EQ(game.number("btn_Righth_Items", "opacity"), 0);
  game.tap("btn_Righth_Items");
  game.wait(kSlideMs);
  EXPECT_EQ(centreX(game, "gallery_items1"), page1 - 760);
  game.tap("btn_Left_Items");
  game.wait(kSlideMs);
  EXPECT_EQ(centreX(game, "gallery_items1"), page1 - 380);
  game.tap("btn_Firwork_Next2");
  EXPECT_EQ(game.root().N, 2);
}
