/*
 * Checks the fairness runner against a test game whose draw can be made uniform, fixed on one
 * option or different from what it shows. A run plays the game many times, counts the drawn
 * options, tests the counts with chi-squared and separately counts plays where the shown option
 * was not the drawn one. Passing needs both checks to hold, so the tests break one at a time. The
 * p-value function and the command line parser are tested alone, without an app.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "game/TestGames.h"

using namespace game_test;

namespace {

// Starts the app and runs the given number of plays of DART. A run that is refused comes back as a
// report with its error text set.
Game::FairnessReport Play(GameFixture& app, int plays, int options, uint64_t seed = 7) {
  app.Start();
  Game::FairnessHost host{app.world, [&app] { app.Frames(1); }};
  Game::FairnessSettings s;
  s.game = EGame::DART;
  s.plays = plays;
  s.options = options;
  s.seed = seed;
  return Game::RunFairness(host, s);
}

TEST(Fairness, AUniformGamePasses) {
  GameSetup setup;
  // An early draw keeps each play short, as hundreds of them run in a test.
  setup.drawAfter = 0.1f;
  GameFixture app(setup);
  Game::FairnessReport r = Play(app, 400, 4);
  EXPECT_TRUE(r.Passed()) << r.Text({});
  EXPECT_EQ(r.plays, 400);
  EXPECT_EQ(r.mismatches, 0);
  EXPECT_EQ(std::accumulate(r.counts.begin(), r.counts.end(), 0L), 400);
  // 400 plays over 4 options make 100 expected for each.
  for (double e : r.expected) EXPECT_DOUBLE_EQ(e, 100);
  // Every play went through the page's again button.
  EXPECT_EQ(TheProbe().started, 400);
}

TEST(Fairness, AGameThatAlwaysDrawsTheFirstOptionFails) {
  GameSetup setup;
  setup.mode = DrawMode::AlwaysFirst;
  setup.drawAfter = 0.1f;
  GameFixture app(setup);
  Game::FairnessReport r = Play(app, 200, 4);
  EXPECT_FALSE(r.Passed());
  // 50 are expected for each option, so the statistic is 150²/50 + 3 × 50²/50 = 600 with 3 degrees
  // of freedom, which puts p far below the limit.
  EXPECT_EQ(r.counts[0], 200);
  EXPECT_LT(r.p, 0.001);
  // The page shows what it drew, so this run fails on the counts alone.
  EXPECT_EQ(r.mismatches, 0);
  EXPECT_NE(r.Text({}).find("FAIL"), std::string::npos);
}

TEST(Fairness, AGameWhoseAnimationShowsAnotherOptionFailsTheLandingCheck) {
  GameSetup setup;
  setup.mode = DrawMode::ShowsAnother;
  setup.drawAfter = 0.1f;
  GameFixture app(setup);
  Game::FairnessReport r = Play(app, 200, 5);
  EXPECT_FALSE(r.Passed());
  EXPECT_GT(r.p, 0.001);  // the draw itself is uniform
  // One mismatch for each play: here the landing check alone fails the run.
  EXPECT_EQ(r.mismatches, 200);
}

TEST(Fairness, DrawsWithoutRepetitionCountEveryOptionDrawnAndScaleTheStatistic) {
  GameSetup setup;
  setup.drawAfter = 0.1f;
  setup.drawCount = 3;
  GameFixture app(setup);
  // Sets up its own run because Play has no parameter for the number of options drawn per play.
  app.Start();
  Game::FairnessHost host{app.world, [&app] { app.Frames(1); }};
  Game::FairnessSettings s;
  s.plays = 300;
  s.options = 5;
  s.count = 3;
  Game::FairnessReport r = Game::RunFairness(host, s);
  EXPECT_TRUE(r.Passed()) << r.Text(s);
  EXPECT_EQ(std::accumulate(r.counts.begin(), r.counts.end(), 0L), 900);
  double plain = 0;
  for (size_t i = 0; i < r.counts.size(); ++i) {
    // 300 plays of 3 draws make 900, and 900 / 5 = 180 for each option.
    EXPECT_DOUBLE_EQ(r.expected[i], 180);
    plain += (r.counts[i] - 180.0) * (r.counts[i] - 180.0) / 180.0;
  }
  // Three of five without repetition vary less than three independent draws: (5-1)/(5-3).
  EXPECT_NEAR(r.chi2, plain * 2, 1e-9);
}

TEST(Fairness, TheSameSeedRepeatsTheRun) {
  std::vector<long> first;
  for (int run = 0; run < 2; ++run) {
    // A new fixture each time, so the two runs share the seed and no state of the app.
    GameSetup setup;
    setup.drawAfter = 0.1f;
    GameFixture app(setup);
    Game::FairnessReport r = Play(app, 60, 3, 42);
    if (run == 0)
      first = r.counts;
    else
      EXPECT_EQ(r.counts, first);
  }
}

TEST(Fairness, RefusesWhatItCannotRun) {
  GameFixture app;
  EXPECT_NE(Play(app, 10, 11).error, "");  // outside the game's range
  // An entry in the catalog is not enough to run: this one names the game but carries no player,
  // and the run must say so in its error.
  Game::FairnessCatalog::Instance().Add({EGame::HORSE, nullptr, false, {}, ""});
  Game::FairnessSettings s;
  s.game = EGame::HORSE;
  Game::FairnessHost host{app.world, [&app] { app.Frames(1); }};
  Game::FairnessReport r = Game::RunFairness(host, s);
  EXPECT_NE(r.error.find("no fairness player"), std::string::npos);
  EXPECT_FALSE(r.Passed());
}

TEST(Fairness, ChiSquaredPValues) {
  struct Case {
    double chi2;
    int dof;
    double p;
  };
  // Familiar critical values, rounded to three decimals, which is why the tolerance is 2e-4. A
  // statistic of 0 means a perfect fit and gives p = 1.
  const Case cases[] = {{3.841, 1, 0.05}, {11.345, 3, 0.01}, {0, 4, 1}, {27.877, 9, 0.001}};
  for (const Case& c : cases) EXPECT_NEAR(Game::ChiSquaredPValue(c.chi2, c.dof), c.p, 2e-4);
}

TEST(Fairness, CommandLine) {
  struct Case {
    std::vector<const char*> args;
    bool asked;
    bool error;
    int plays, options, count;
  };
  // 1000, 4 and 3 are the settings' defaults where a row does not override them. The last four
  // rows are an unknown game, zero plays, a missing value and an unknown flag; asked stays true
  // for them, so a bad request differs from no request.
  const Case cases[] = {
      {{"dilly", "--headless"}, false, false, 1000, 4, 3},
      {{"dilly", "--fairness", "DART", "--plays", "50", "--options", "6", "--count", "2"},
       true,
       false,
       50,
       6,
       2},
      {{"dilly", "--fairness", "dart", "--plays", "20"}, true, false, 20, 4, 3},
      {{"dilly", "--fairness", "NOPE"}, true, true, 1000, 4, 3},
      {{"dilly", "--fairness", "DART", "--plays", "0"}, true, true, 1000, 4, 3},
      {{"dilly", "--fairness", "DART", "--plays"}, true, true, 1000, 4, 3},
      {{"dilly", "--fairness", "DART", "--frames", "3"}, true, true, 1000, 4, 3},
  };
  for (const Case& c : cases) {
    Game::FairnessSettings s;
    std::string error;
    std::vector<char*> argv;
    // The cast only fits the parser's main-style signature; the strings are literals and must not
    // be written to. There is no closing null entry, so the parser has to go by the count.
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    bool asked = Game::ParseFairnessArguments(static_cast<int>(argv.size()), argv.data(), s, error);
    EXPECT_EQ(asked, c.asked) << c.args.size();
    EXPECT_EQ(!error.empty(), c.error) << error;
    // After an error the settings are not checked, so the numbers in those rows have no effect.
    if (c.error) continue;
    EXPECT_EQ(s.plays, c.plays);
    EXPECT_EQ(s.options, c.options);
    EXPECT_EQ(s.count, c.count);
  }
}

}  // namespace
