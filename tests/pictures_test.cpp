// Pictures are decoded off the UI thread and the level map is kept between
// showings: what the player looks at must still arrive, and a map shown again
// must look as a fresh one would.
#include <string>
#include <vector>

#include "campaign/levels.h"
#include "shell/screens.h"
#include "tests/campaign_play.h"

using namespace testing_game;

namespace {

// Real time runs (the decoding threads need it) until each shown control of
// these names has that property set.
bool arrive(Game& g, const std::vector<std::string>& names, const char* property) {
  return g.until([&] {
    for (const std::string& n : names)
      if (g.number(n, property) != 1) return false;
    return true;
  });
}

constexpr double kImageReady = 1;  // Image.Ready

}  // namespace

class Pictures : public GameTest {};

TEST_F(Pictures, TheStripArrivesOnceAndOnlyTheTilesInTheViewAreDrawn) {
  settledPlayer(dir());
  Game game(dir());
  Finger f{game};
  f.openMap();
  // Page 1: tiles 0 and 1 lie in the view, 2-6 beyond it.
  EXPECT_TRUE(game.until([&] {
    for (int k = 0; k < 2; ++k)
      if (game.number("strip_" + std::to_string(k), "status") != kImageReady) return false;
    return true;
  }));
  for (int k = 2; k < 7; ++k) EXPECT_FALSE(game.shown("strip_" + std::to_string(k))) << k;
  game.tap("btn_Nazad");
  game.wait(600);
  game.tap("btn_Play");
  // Shown again, the map is drawn at once: nothing is decoded a second time.
  for (int k = 0; k < 2; ++k)
    EXPECT_EQ(game.number("strip_" + std::to_string(k), "status"), kImageReady) << k;
}

TEST_F(Pictures, AMapShownAgainStandsOnItsChosenPage) {
  settledPlayer(dir(), {{"Uroven_User", 3}, {"Vibor_Urovnya", 1}});
  Game game(dir());
  Finger f{game};
  f.openMap();
  game.swipe(platform::Swipe::Left);  // a slide to page 2, left half way
  game.wait(300);
  game.tap("btn_Nazad");
  game.tap("btn_Play");
  game.wait(1200);
  EXPECT_EQ(game.number("gallery_items", "x") + game.number("gallery_items", "width") / 2, 1176);
  EXPECT_EQ(game.number("Uroven_1", "chosen"), 1);
  EXPECT_EQ(game.number("Uroven_3", "open"), 1);
  EXPECT_EQ(game.number("Uroven_4", "open"), 0);
}

TEST_F(Pictures, EveryQuestionsPicturesArrive) {
  int level = 1;
  while (campaign::startScreen(level) != shell::ScreenFlagQuiz) ++level;
  settledPlayer(dir(), {{"Uroven_User", level}, {"Vibor_Urovnya", level}});
  Game game(dir());
  Finger f{game};
  f.openMap();
  f.start();
  ASSERT_EQ(f.N(), shell::ScreenFlagQuiz);
  for (int question = 0; question < 3 && f.inQuiz(); ++question) {
    std::vector<std::string> shown{"Karta"};
    if (f.N() == shell::ScreenFlagQuiz)
      for (int k = 1; k <= 4; ++k) shown.push_back("flag_slot_" + std::to_string(k));
    EXPECT_TRUE(arrive(game, shown, "ready")) << "question " << question;
    f.right();
  }
}

TEST_F(Pictures, AnEncyclopediaCardsPicturesArrive) {
  settledPlayer(dir());
  Game game(dir());
  game.tap("btn_Enciclopedy");
  game.wait(300);
  EXPECT_TRUE(arrive(game, {"container", "container2"}, "ready"));
  game.swipe(platform::Swipe::Left);
  game.wait(300);
  EXPECT_TRUE(arrive(game, {"container", "container3"}, "ready"));
}
