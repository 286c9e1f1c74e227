#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Enums.h"

namespace engine {
class World;
}

namespace Game {

class GameView;
struct FairnessSettings;

// One check of a game's own rule beyond the draw (the horse's ties), with its verdict.
struct RuleCheck {
  std::string name;
  std::string detail;  // the figures, for the run's output
  bool passed = false;
};

// A scripted player of one game: what it does during a play, and how it reads the result off
// the screen (never from the variable the draw wrote).
class FairnessPlayer {
 public:
  virtual ~FairnessPlayer() = default;
  // Once before the first play: the run's settings (the count a lottery player types).
  virtual void Begin(const FairnessSettings& settings) { (void)settings; }
  // Once a frame while a play runs, after the frame: act as a person would.
  virtual void Act(GameView& page, float frameTime) = 0;
  // The options the player sees as the result once it is announced, by index; -1 for
  // something that is no option.
  virtual std::vector<int> Landed(GameView& page) = 0;
  // The options the announcement names, read off the screen: by default the options whose
  // text the shown overlay says.
  virtual std::vector<int> Announced(GameView& page);
  // Once after the plays: checks of the game's own rules through its real code.
  virtual std::vector<RuleCheck> CheckRules(GameView& page, const FairnessSettings& settings) {
    (void)page;
    (void)settings;
    return {};
  }
};

// The tie rule check: races of options horses, all level at the finish, then each pair of
// the first and last level; winner gives the horse a tie goes to. Passes when every horse
// wins such ties about equally (p > 0.001 each).
RuleCheck CheckTieRule(int options, int races,
                       const std::function<int(const std::vector<int>& level)>& winner);

// What a game brings to the fairness run; each game adds its own from its folder.
struct FairnessEntry {
  EGame game = EGame::DART;
  std::function<std::unique_ptr<FairnessPlayer>()> makePlayer;
  // Draws --count options a play without repetition (the lottery).
  bool drawsWithoutRepetition = false;
  // Share of each option for a run of k options (and count) when the rules are not uniform;
  // unset means uniform. The note says why.
  std::function<std::vector<double>(int options, int count)> expectedShare;
  std::string note;
};

class FairnessCatalog {
 public:
  static FairnessCatalog& Instance();
  // Adds the game's entry, or replaces an earlier one.
  void Add(FairnessEntry entry);
  const FairnessEntry* Find(EGame game) const;
  // A short name --fairness also takes for the game, in any case ("lamp").
  void AddName(const std::string& name, EGame game);
  // The game of a short name; false when no game has it.
  bool FindByName(const std::string& name, EGame& game) const;

 private:
  std::vector<FairnessEntry> entries_;
  std::vector<std::pair<std::string, EGame>> names_;
};

struct FairnessSettings {
  EGame game = EGame::DART;
  int plays = 1000;
  int options = 4;
  // The options' texts, the first `options` of them played; empty: "選項1", "選項2", ...
  // (numbers padded to one width, so no name holds another).
  std::vector<std::string> texts;
  // Options drawn a play by games without repetition; 0: 3, or one fewer than the options.
  int count = 0;
  // How many times each option counts (one per option, 1..10); empty: once each.
  std::vector<int> weights;
  // Plays rounds without repeats: an option drawn sits out until every option was drawn.
  bool noRepeat = false;
  uint64_t seed = 1;
  float frameTime = 1.0f / 30;
  // Frame time one play may take before it counts as stuck.
  float playTimeout = 120;
};

struct FairnessReport {
  std::vector<long> counts;
  std::vector<double> expected;
  double chi2 = 0;
  double p = 0;
  int plays = 0;
  int mismatches = 0;    // plays that showed another option than the game drew
  int unfinished = 0;    // plays that never announced a result
  int repeats = 0;       // plays of a game without repetition that drew an option twice
  int misannounced = 0;  // plays whose announcement named other options than were drawn
  // Consecutive plays: each play's (first) draw against the one before, for independence.
  long pairs = 0;
  double pairsChi2 = 0;
  int pairsDof = 0;
  double pairsP = 1;
  bool pairsUsed = true;  // not in rounds without repeats, whose plays depend by design
  // Rounds without repeats: whole rounds played, those that did not draw every option once,
  // the options' places in their rounds (uniform draws) and each round's first draw (by
  // weight), and the plays that were a round's last option, drawn without a game.
  int rounds = 0;
  int roundFaults = 0;
  double positionsChi2 = 0;
  int positionsDof = 0;
  double positionsP = 1;
  bool positionsUsed = false;
  std::vector<long> firsts;
  double firstsChi2 = 0;
  double firstsP = 1;
  bool firstsUsed = false;
  int withoutGame = 0;
  std::vector<RuleCheck> rules;
  std::string error;  // the run could not start
  std::string note;
  bool Passed() const {
    for (const RuleCheck& rule : rules)
      if (!rule.passed) return false;
    return error.empty() && p > 0.001 && mismatches == 0 && unfinished == 0 && repeats == 0 &&
           misannounced == 0 && pairsP > 0.001 && roundFaults == 0 && positionsP > 0.001 &&
           firstsP > 0.001 && plays > 0;
  }
  std::string Text(const FairnessSettings& s) const;
};

// The app the run plays in: content registered and the registry bound to world; frame runs
// one frame of settings.frameTime, without drawing.
struct FairnessHost {
  engine::World& world;
  std::function<void()> frame;
};

// Plays the game's real page settings.plays times through its scripted player.
FairnessReport RunFairness(FairnessHost& host, const FairnessSettings& settings);

// The p-value of a chi-squared statistic with the given degrees of freedom.
double ChiSquaredPValue(double chi2, int degreesOfFreedom);

// Pearson's test of independence of a table of counts (rows against columns): the statistic
// and its degrees of freedom, empty rows and columns left out.
double IndependenceChiSquared(const std::vector<std::vector<long>>& table, int& degreesOfFreedom);

// The run's name of option i of k: numbers padded to one width, so no name holds another.
std::string FairnessOptionName(int i, int k);

// "--fairness GAME [--plays N] [--options K] [--count C] [--weights W,W,..] [--no-repeat]
// [--seed S]": true when argv asks
// for a fairness run; error is set when its arguments are wrong. GAME is a game's name
// (DART), its scene (Game01) or the short name of its fairness entry (lamp).
bool ParseFairnessArguments(int argc, char** argv, FairnessSettings& out, std::string& error);

}  // namespace Game
