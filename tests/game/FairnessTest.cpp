/*
 * Tests the fairness check itself by giving it games whose behaviour is known. GameSetup picks how
 * the fixture's game draws, shows and announces, Play or PlayPlanned runs it for a number of
 * plays, and the report must pass the fair game and fail the broken one in the check meant for it,
 * with the other figures often shown to be in order. Further tests work the statistics by hand,
 * try the tie rule and read the command line. Each run is seeded, so a result near a limit does
 * not change from one run to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "game/TestGames.h"

using namespace game_test;

namespace {

// Starts the app and runs the game with a plan. Empty weights mean equal chances, and a count of 0
// leaves the number drawn per play to the default. A run that cannot start comes back as a report
// with its error set.
Game::FairnessReport PlayPlanned(GameFixture& app, int plays, int options, std::vector<int> weights,
                                 bool noRepeat, int count = 0, uint64_t seed = 7) {
  app.Start();
  // The step captures the app by reference, which holds because RunFairness is done with it before
  // this function returns.
  Game::FairnessHost host{app.world, [&app] { app.Frames(1); }};
  Game::FairnessSettings s;
  s.game = EGame::DART;
  s.plays = plays;
  s.options = options;
  s.count = count;
  s.weights = std::move(weights);
  s.noRepeat = noRepeat;
  s.seed = seed;
  return Game::RunFairness(host, s);
}

// The plain run: equal chances, and an option may come again in the next play.
Game::FairnessReport Play(GameFixture& app, int plays, int options, uint64_t seed = 7) {
  return PlayPlanned(app, plays, options, {}, false, 0, seed);
}

TEST(Fairness, AUniformGamePasses) {
  GameSetup setup;
  setup.drawAfter = 0.1f;
  GameFixture app(setup);
  Game::FairnessReport r = Play(app, 400, 4);
  EXPECT_TRUE(r.Passed()) << r.Text({});
  EXPECT_EQ(r.plays, 400);
  EXPECT_EQ(r.mismatches, 0);
  EXPECT_EQ(std::accumulate(r.counts.begin(), r.counts.end(), 0L), 400);
  // 400 plays over 4 options.
  for (double e : r.expected) EXPECT_DOUBLE_EQ(e, 100);
  // Every play went through the page's again button.
  EXPECT_EQ(TheProbe().started, 400);
  EXPECT_EQ(r.misannounced, 0);
  // Each play is paired with the one after it, so 400 plays make 399 pairs.
  EXPECT_EQ(r.pairs, 399);
  EXPECT_GT(r.pairsP, 0.001);
  // One line a check, each with its verdict.
  const std::string text = r.Text({});
  for (const char* check : {"counts: ", "consecutive pairs: 399 pairs", "landing check: 0 of 400",
                            "announcement: 0 of 400"}) {
    const size_t at = text.find(check);
    ASSERT_NE(at, std::string::npos) << check << "\n" << text;
    // The verdict ends its line: the six characters before the line break are exactly ": PASS".
    EXPECT_EQ(text.substr(text.find('\n', at) - 6, 6), ": PASS") << check;
  }
}

TEST(Fairness, AGameWhoseAnnouncementNamesAnotherOptionFailsTheAnnouncementCheck) {
  GameSetup setup;
  setup.mode = DrawMode::AnnouncesAnother;
  setup.drawAfter = 0.1f;
  GameFixture app(setup);
  Game::FairnessReport r = Play(app, 200, 5);
  EXPECT_FALSE(r.Passed());
  // Landing and announcement are judged apart, so a fault in one must leave the other's figure at
  // 0.
  EXPECT_EQ(r.mismatches, 0) << "the board shows what was drawn";
  EXPECT_EQ(r.misannounced, 200);
  EXPECT_NE(
      r.Text({}).find("announcement: 200 of 200 plays announced another option than drawn: FAIL"),
      std::string::npos)
      << r.Text({});
}

TEST(Fairness, AGameCarryingAPlayOverToTheNextFailsTheConsecutivePairs) {
  GameSetup setup;
  setup.mode = DrawMode::CarriesOver;
  setup.drawAfter = 0.1f;
  GameFixture app(setup);
  Game::FairnessReport r = Play(app, 1000, 4);
  EXPECT_FALSE(r.Passed());
  // The totals alone look fair here, which is why the pairs are needed to find that one play
  // depends on the last.
  EXPECT_GT(r.p, 0.001) << "every option as often as the others";
  EXPECT_EQ(r.mismatches, 0);
  EXPECT_EQ(r.pairs, 999);
  EXPECT_LT(r.pairsP, 0.001);
  // A 4 x 4 table of option against next option: (4-1) x (4-1).
  EXPECT_EQ(r.pairsDof, 9);
  EXPECT_NE(r.Text({}).find("consecutive pairs: 999 pairs"), std::string::npos);
}

TEST(Fairness, TheTieRuleCheckFailsARuleThatFavoursALowerIndex) {
  engine::Random::Seed(3);
  // A rule is given the indices that are level and returns one of them. This one gives each the
  // same chance.
  const auto fair = [](const std::vector<int>& level) {
    return level[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(level.size())))];
  };
  const auto lowest = [](const std::vector<int>& level) {
    return *std::min_element(level.begin(), level.end());
  };
  // Only slightly: one tie in ten of two level horses goes to the lower one regardless.
  const auto leaning = [&](const std::vector<int>& level) {
    if (level.size() == 2 && engine::Random::Range(0, 10) == 0) return lowest(level);
    return fair(level);
  };
  // 99 is never among the level indices, so the check must also refuse a winner that did not tie.
  const auto outsider = [](const std::vector<int>&) { return 99; };
  for (int k : {2, 3, 10}) {
    EXPECT_TRUE(Game::CheckTieRule(k, 3000, fair).passed)
        << Game::CheckTieRule(k, 3000, fair).detail;
    EXPECT_FALSE(Game::CheckTieRule(k, 3000, lowest).passed) << k;
    EXPECT_FALSE(Game::CheckTieRule(k, 3000, outsider).passed) << k;
  }
  // The leaning shows in ties of exactly two. With four horses, a check that tried just the tie of
  // all four would see a fair rule and pass it.
  EXPECT_FALSE(Game::CheckTieRule(4, 3000, leaning).passed);
  EXPECT_FALSE(Game::CheckTieRule(1, 3000, fair).passed) << "nothing to tie";
}

TEST(Fairness, IndependenceOfATableOfCounts) {
  int dof = 0;
  // Rows proportional to each other: no dependence at all.
  EXPECT_NEAR(Game::IndependenceChiSquared({{10, 20}, {30, 60}}, dof), 0, 1e-9);
  EXPECT_EQ(dof, 1);
  // A 2 x 2 table worked by hand: expected 25 each, (15^2 * 4) / 25 = 36.
  EXPECT_NEAR(Game::IndependenceChiSquared({{40, 10}, {10, 40}}, dof), 36, 1e-9);
  // An empty column drops out of the degrees of freedom.
  Game::IndependenceChiSquared({{5, 0, 5}, {5, 0, 5}, {5, 0, 5}}, dof);
  // Three rows and the two columns left give (3-1) x (2-1) = 2, where the full table would have 4.
  EXPECT_EQ(dof, 2);
}

TEST(Fairness, OptionNamesNeverHoldOneAnother) {
  // The index counts from 0 and the name from 1, padded to the width of the highest number.
  // Unpadded, the name of option 1 would be found inside that of option 10.
  EXPECT_EQ(Game::FairnessOptionName(0, 10), "選項01");
  EXPECT_EQ(Game::FairnessOptionName(9, 10), "選項10");
  EXPECT_EQ(Game::FairnessOptionName(6, 7), "選項7");
  EXPECT_EQ(Game::FairnessOptionName(41, 1000), "選項0042");
}

TEST(Fairness, AGameThatAlwaysDrawsTheFirstOptionFails) {
  GameSetup setup;
  setup.mode = DrawMode::AlwaysFirst;
  setup.drawAfter = 0.1f;
  GameFixture app(setup);
  Game::FairnessReport r = Play(app, 200, 4);
  EXPECT_FALSE(r.Passed());
  // With 50 expected for each, the statistic is (150² + 3 x 50²) / 50 = 600 on 3 degrees of
  // freedom, far past any limit.
  EXPECT_EQ(r.counts[0], 200);
  EXPECT_LT(r.p, 0.001);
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
  // The counts cannot see this fault, so the landing check has to find it in each of the 200
  // plays.
  EXPECT_EQ(r.mismatches, 200);
}

TEST(Fairness, DrawsWithoutRepetitionCountEveryOptionDrawnAndScaleTheStatistic) {
  GameSetup setup;
  setup.drawAfter = 0.1f;
  setup.drawCount = 3;
  GameFixture app(setup);
  app.Start();
  Game::FairnessHost host{app.world, [&app] { app.Frames(1); }};
  Game::FairnessSettings s;
  s.plays = 300;
  s.options = 5;
  s.count = 3;
  Game::FairnessReport r = Game::RunFairness(host, s);
  EXPECT_TRUE(r.Passed()) << r.Text(s);
  // Three options drawn in each of 300 plays.
  EXPECT_EQ(std::accumulate(r.counts.begin(), r.counts.end(), 0L), 900);
  double plain = 0;
  for (size_t i = 0; i < r.counts.size(); ++i) {
    // 900 draws over 5 options.
    EXPECT_DOUBLE_EQ(r.expected[i], 180);
    plain += (r.counts[i] - 180.0) * (r.counts[i] - 180.0) / 180.0;
  }
  // Three of five without repetition vary less than three independent draws: (5-1)/(5-3).
  EXPECT_NEAR(r.chi2, plain * 2, 1e-9);
}

TEST(Fairness, TheSameSeedRepeatsTheRun) {
  std::vector<long> first;
  for (int run = 0; run < 2; ++run) {
    // The second run gets a new app, so nothing but the seed can make the counts agree.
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
  // A game entered with no player to play it. The entry goes into the shared catalogue, not into
  // this test's fixture.
  Game::FairnessCatalog::Instance().Add({EGame::HORSE, nullptr, false, {}, ""});
  Game::FairnessSettings s;
  s.game = EGame::HORSE;
  Game::FairnessHost host{app.world, [&app] { app.Frames(1); }};
  Game::FairnessReport r = Game::RunFairness(host, s);
  EXPECT_NE(r.error.find("no fairness player"), std::string::npos);
  // A run that never started must not count as passed.
  EXPECT_FALSE(r.Passed());
}

TEST(Fairness, ChiSquaredPValues) {
  struct Case {
    double chi2;
    int dof;
    double p;
  };
  // Known points of the chi-squared table, rounded to three places, hence the tolerance. A
  // statistic of 0 is a perfect match and gives 1.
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
  // The first row asks for no run and so shows the defaults. The last four are errors: an unknown
  // game, no plays, a missing value and an option this mode does not take. Their numbers are never
  // compared.
  const Case cases[] = {
      {{"dilly", "--headless"}, false, false, 1000, 4, 0},
      {{"dilly", "--fairness", "DART", "--plays", "50", "--options", "6", "--count", "2"},
       true,
       false,
       50,
       6,
       2},
      {{"dilly", "--fairness", "dart", "--plays", "20"}, true, false, 20, 4, 0},
      {{"dilly", "--fairness", "NOPE"}, true, true, 1000, 4, 3},
      {{"dilly", "--fairness", "DART", "--plays", "0"}, true, true, 1000, 4, 3},
      {{"dilly", "--fairness", "DART", "--plays"}, true, true, 1000, 4, 3},
      {{"dilly", "--fairness", "DART", "--frames", "3"}, true, true, 1000, 4, 3},
  };
  for (const Case& c : cases) {
    Game::FairnessSettings s;
    std::string error;
    std::vector<char*> argv;
    // The parser takes argv as main gets it, without const, while these are string literals that
    // must not be written to.
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    // Asked stays true when the arguments are wrong, so a caller has to look at the error as well
    // before it starts a run.
    bool asked = Game::ParseFairnessArguments(static_cast<int>(argv.size()), argv.data(), s, error);
    EXPECT_EQ(asked, c.asked) << c.args.size();
    EXPECT_EQ(!error.empty(), c.error) << error;
    if (c.error) continue;
    EXPECT_EQ(s.plays, c.plays);
    EXPECT_EQ(s.options, c.options);
    EXPECT_EQ(s.count, c.count);
  }
}

}  // namespace

TEST(Fairness, WeightsAndRoundsPassForAFairGame) {
  struct Case {
    const char* name;
    std::vector<int> weights;
    bool noRepeat;
    int drawCount;
  };
  // Covers weights and rounds, alone and together, with one and with two options drawn per play.
  const Case cases[] = {
      {"weights", {1, 2, 3, 4}, false, 1}, {"rounds", {}, true, 1},
      {"both", {1, 2, 3, 4}, true, 1},     {"weights, two a play", {1, 2, 3, 4}, false, 2},
      {"rounds, two a play", {}, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSetup setup;
    setup.drawAfter = 0.05f;
    setup.drawCount = c.drawCount;
    GameFixture app(setup);
    Game::FairnessReport r = PlayPlanned(app, 400, 4, c.weights, c.noRepeat, c.drawCount);
    // The text is written from the settings as well as the report, so it is given the plan that
    // was run.
    Game::FairnessSettings shown;
    shown.weights = c.weights;
    shown.noRepeat = c.noRepeat;
    EXPECT_TRUE(r.Passed()) << r.Text(shown);
    EXPECT_EQ(r.plays, 400);
    EXPECT_EQ(r.mismatches, 0);
    // The shares are 40, 80, 120 and 160. With two a play this simple share no longer holds, as
    // the first option drawn cannot be drawn again in that play.
    if (!c.noRepeat && c.drawCount == 1) {
      for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(r.expected[i], 400.0 * c.weights[i] / 10, 1e-9) << "the weight's share";
    }
    if (c.noRepeat) {
      // One play a round for each option (or pair of options): the last option of a round of
      // one-a-play games is drawn without a game, as the game cannot play one.
      const int playsPerRound = c.drawCount == 1 ? 4 : 2;
      EXPECT_EQ(r.rounds, 400 / playsPerRound);
      EXPECT_EQ(r.roundFaults, 0);
      EXPECT_EQ(r.withoutGame, c.drawCount == 1 ? 100 : 0);
      // Without weights each option should take each place in a round equally often. With weights
      // that is no longer expected, so the first draw of a round is tested against the weights.
      EXPECT_EQ(r.positionsUsed, c.weights.empty());
      EXPECT_EQ(r.firstsUsed, !c.weights.empty());
      // Within a round a play depends on the ones before it by design, so the pairs check would
      // fail a fair game.
      EXPECT_FALSE(r.pairsUsed);
      // In full rounds each option comes exactly once, whatever its weight.
      for (long n : r.counts) EXPECT_EQ(n, r.rounds);
    }
  }
}

TEST(Fairness, BrokenGamesFailTheWeightAndRoundChecks) {
  struct Case {
    const char* name;
    DrawMode mode;
    std::vector<int> weights;
    bool noRepeat;
  };
  // Each row breaks one thing. In the last, the heavy option should open 9 of 12 rounds but opens
  // about 3 of 12; the totals hide this, since a round uses up each option anyway.
  const Case cases[] = {
      {"uniform whatever the weights", DrawMode::IgnoresWeights, {1, 2, 3, 4}, false},
      {"always the first option left", DrawMode::AlwaysFirst, {}, true},
      {"options that sat out", DrawMode::IgnoresPlan, {}, true},
      {"a round's first draw uniform", DrawMode::IgnoresWeights, {1, 1, 1, 9}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSetup setup;
    setup.mode = c.mode;
    setup.drawAfter = 0.05f;
    GameFixture app(setup);
    Game::FairnessReport r = PlayPlanned(app, 600, 4, c.weights, c.noRepeat);
    Game::FairnessSettings shown;
    shown.weights = c.weights;
    shown.noRepeat = c.noRepeat;
    const std::string text = r.Text(shown);
    EXPECT_FALSE(r.Passed()) << text;
    // IgnoresWeights appears in two rows and is told apart by noRepeat: with rounds the first
    // draws give it away, without them the counts do.
    switch (c.mode) {
      case DrawMode::IgnoresWeights:
        if (c.noRepeat) {
          EXPECT_LT(r.firstsP, 0.001) << text;
          EXPECT_EQ(r.roundFaults, 0) << "each option once a round all the same";
          EXPECT_NE(text.find("first draw of a round by weight"), std::string::npos);
        } else {
          EXPECT_LT(r.p, 0.001) << text;
        }
        break;
      case DrawMode::AlwaysFirst:
        // The rounds themselves are complete; the fault is that the options come in the same order
        // each time, which shows in their places.
        EXPECT_EQ(r.roundFaults, 0);
        EXPECT_LT(r.positionsP, 0.001) << text;
        EXPECT_NE(text.find("places in a round"), std::string::npos);
        break;
      // The row left is IgnoresPlan, which draws options the round has already used or left out.
      default:
        EXPECT_GT(r.roundFaults, 0) << text;
        EXPECT_NE(text.find("rounds: "), std::string::npos);
        break;
    }
  }
}

TEST(Fairness, WeightsOnTheCommandLine) {
  struct Case {
    std::vector<const char*> args;
    bool error;
    std::vector<int> weights;
    bool noRepeat;
  };
  // Weights run from 1 to 10: 10 is taken, while 0, 11 and an empty place between commas are
  // refused.
  const Case cases[] = {
      {{"dilly", "--fairness", "DART", "--weights", "1,2,3,4"}, false, {1, 2, 3, 4}, false},
      {{"dilly", "--fairness", "DART", "--no-repeat", "--plays", "8"}, false, {}, true},
      {{"dilly", "--fairness", "DART", "--weights", "10,1", "--no-repeat"}, false, {10, 1}, true},
      {{"dilly", "--fairness", "DART", "--weights", "1,11"}, true, {}, false},
      {{"dilly", "--fairness", "DART", "--weights", "1,,2"}, true, {}, false},
      {{"dilly", "--fairness", "DART", "--weights", "0"}, true, {}, false},
  };
  for (const Case& c : cases) {
    Game::FairnessSettings s;
    std::string error;
    std::vector<char*> argv;
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    EXPECT_TRUE(Game::ParseFairnessArguments(static_cast<int>(argv.size()), argv.data(), s, error));
    // Each row has at least five arguments, which the index 4 relies on.
    EXPECT_EQ(!error.empty(), c.error) << c.args[4] << " " << error;
    if (c.error) continue;
    EXPECT_EQ(s.weights, c.weights);
    EXPECT_EQ(s.noRepeat, c.noRepeat);
  }
  // A weight per option, or the run does not start.
  GameFixture app;
  // The parser accepted two weights beside the default four options above, so the number of
  // weights is checked when the run starts.
  EXPECT_NE(PlayPlanned(app, 10, 4, {1, 2, 3}, false).error.find("one weight per option"),
            std::string::npos);
}
