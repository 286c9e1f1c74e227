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
};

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
  std::vector<std::string> texts;
  int count = 3;  // options drawn a play by games without repetition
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
  int mismatches = 0;  // plays that showed another option than the game drew
  int unfinished = 0;  // plays that never announced a result
  int repeats = 0;     // plays of a game without repetition that drew an option twice
  std::string error;   // the run could not start
  std::string note;
  bool Passed() const {
    return error.empty() && p > 0.001 && mismatches == 0 && unfinished == 0 && repeats == 0 &&
           plays > 0;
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

// "--fairness GAME [--plays N] [--options K] [--count C] [--seed S]": true when argv asks
// for a fairness run; error is set when its arguments are wrong. GAME is a game's name
// (DART), its scene (Game01) or the short name of its fairness entry (lamp).
bool ParseFairnessArguments(int argc, char** argv, FairnessSettings& out, std::string& error);

}  // namespace Game
