/*
 * Plays a game many times through its real page and tests whether the options drawn follow their
 * expected shares. RunFairness checks the settings, seeds the random numbers, stores a visit for
 * the page and loads the scene; then it steps frames until a result is counted, compares the draw
 * with the board and the announcement, tallies it and taps the again button. The tallies become
 * chi-squared statistics and p-values, which FairnessReport::Text turns into lines with verdicts.
 * A game needs an entry in FairnessCatalog before it can be run, and ParseFairnessArguments fills
 * the settings from the command line.
 */
#include "game/framework/Fairness.h"

#include <algorithm>
#include <boost/math/special_functions/gamma.hpp>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/DataManager.h"
#include "core/GameCatalog.h"
#include "core/SingletonManager.h"
#include "core/ViewManager.h"
#include "core/Visit.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/framework/GameView.h"
#include "game/framework/NotificationView.h"
#include "game/framework/ToolbarView.h"
#include "model/DrawRound.h"
#include "model/QuestionBank.h"

namespace Game {

FairnessCatalog& FairnessCatalog::Instance() {
  // Built on the first call, so entries can be added during static initialisation whatever the
  // order of the source files.
  static FairnessCatalog catalog;
  return catalog;
}

// Keeps one entry per game: adding a game again replaces its entry in place.
void FairnessCatalog::Add(FairnessEntry entry) {
  for (FairnessEntry& e : entries_)
    if (e.game == entry.game) {
      e = std::move(entry);
      return;
    }
  entries_.push_back(std::move(entry));
}

// The pointer leads into the catalog's own storage, so a later Add for the same game changes what
// it shows.
const FairnessEntry* FairnessCatalog::Find(EGame game) const {
  for (const FairnessEntry& e : entries_)
    if (e.game == game) return &e;
  return nullptr;
}

namespace {
std::string Lower(std::string t) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which the bytes of UTF-8 text can be where char is signed.
  for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return t;
}
}  // namespace

// Names are stored in lower case and compared in lower case, so Dart and DART share one entry and
// the last game given for it wins.
void FairnessCatalog::AddName(const std::string& name, EGame game) {
  for (auto& [known, g] : names_)
    if (known == Lower(name)) {
      g = game;
      return;
    }
  names_.emplace_back(Lower(name), game);
}

// Leaves game untouched when the name is unknown.
bool FairnessCatalog::FindByName(const std::string& name, EGame& game) const {
  for (const auto& [known, g] : names_)
    if (known == Lower(name)) {
      game = g;
      return true;
    }
  return false;
}

// The chance that a fair source gives a statistic at least this large: the upper regularised gamma
// function at half the degrees and half the statistic. A statistic of 3.84 with 1 degree gives
// about 0.05. Without degrees of freedom there is nothing to test, and the result is 1, which
// passes.
double ChiSquaredPValue(double chi2, int degreesOfFreedom) {
  if (degreesOfFreedom <= 0) return 1;
  if (chi2 <= 0) return 1;
  return boost::math::gamma_q(degreesOfFreedom / 2.0, chi2 / 2.0);
}

// Compares each cell with row sum x column sum / total, the count expected if row and column had
// nothing to do with each other. For {10, 20} and {20, 10} the total is 60, every cell expects 15,
// and four times 25 / 15 gives 6.67 with 1 degree of freedom. Rows may differ in length; a missing
// cell counts as 0.
double IndependenceChiSquared(const std::vector<std::vector<long>>& table, int& degreesOfFreedom) {
  std::vector<double> rows(table.size(), 0), cols;
  double total = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].size() > cols.size()) cols.resize(table[i].size(), 0);
    for (size_t j = 0; j < table[i].size(); ++j) {
      rows[i] += static_cast<double>(table[i][j]);
      cols[j] += static_cast<double>(table[i][j]);
      total += static_cast<double>(table[i][j]);
    }
  }
  degreesOfFreedom = 0;
  if (total <= 0) return 0;
  double chi2 = 0;
  for (size_t i = 0; i < table.size(); ++i)
    for (size_t j = 0; j < cols.size(); ++j) {
      const double e = rows[i] * cols[j] / total;
      // An empty row or column expects 0, which cannot be divided by. Such rows and columns are
      // left out of the degrees below as well: with 3 of 4 options seen on both sides there are 2
      // x 2 = 4.
      if (e <= 0) continue;
      const double o = j < table[i].size() ? static_cast<double>(table[i][j]) : 0;
      chi2 += (o - e) * (o - e) / e;
    }
  auto used = [](const std::vector<double>& v) {
    return static_cast<int>(std::count_if(v.begin(), v.end(), [](double x) { return x > 0; }));
  };
  degreesOfFreedom = std::max(0, (used(rows) - 1) * (used(cols) - 1));
  return chi2;
}

// Pads the number to the width of k, so option 0 of 12 is numbered 01. Without the zero, the name
// of option 1 would be found inside those of 10, 11 and 12, and Announced, which searches for
// names as substrings, would report them wrongly.
std::string FairnessOptionName(int i, int k) {
  std::string number = std::to_string(i + 1);
  const size_t width = std::to_string(std::max(k, 1)).size();
  if (number.size() < width) number.insert(0, width - number.size(), '0');
  return "選項" + number;
}

// Asks winner to settle the same tie many times, first with every option level and then with only
// the first and last, and tests each set of wins against an even split. The winner it returns is
// an option index, not a position in the list.
RuleCheck CheckTieRule(int options, int races,
                       const std::function<int(const std::vector<int>& level)>& winner) {
  RuleCheck out;
  out.name = "tie rule";
  out.passed = true;
  if (options < 2 || races < 1 || !winner) {
    out.passed = false;
    out.detail = "not run";
    return out;
  }
  std::vector<int> all(static_cast<size_t>(options));
  for (int i = 0; i < options; ++i) all[static_cast<size_t>(i)] = i;
  // With two options this is the same list as the one above, so the same tie is tested twice.
  const std::vector<int> two{0, options - 1};
  char line[200];
  for (const std::vector<int>* level : std::initializer_list<const std::vector<int>*>{&all, &two}) {
    std::vector<long> wins(level->size(), 0);
    for (int r = 0; r < races; ++r) {
      const int w = winner(*level);
      auto at = std::find(level->begin(), level->end(), w);
      // One winner from outside the tie fails the rule and ends the races for this list; the line
      // written below then covers only the wins counted so far.
      if (at == level->end()) {
        out.passed = false;
        out.detail += "a tie went to a horse that was not level; ";
        break;
      }
      ++wins[static_cast<size_t>(at - level->begin())];
    }
    const double e = static_cast<double>(races) / static_cast<double>(level->size());
    double chi2 = 0;
    // In 100 races between two, wins of 60 and 40 against 50 expected give 2 + 2 = 4, a p of about
    // 0.046, which passes.
    for (long w : wins) chi2 += (static_cast<double>(w) - e) * (static_cast<double>(w) - e) / e;
    const double p = ChiSquaredPValue(chi2, static_cast<int>(level->size()) - 1);
    // Written as a negation so that a p that is not a number fails too.
    if (!(p > 0.001)) out.passed = false;
    std::snprintf(line, sizeof line,
                  "%d races with %zu level, first wins %ld, last wins %ld, p %.4f; ", races,
                  level->size(), wins.front(), wins.back(), p);
    out.detail += line;
  }
  // Drops the last separator, a semicolon and a space.
  if (out.detail.size() >= 2) out.detail.resize(out.detail.size() - 2);
  return out;
}

namespace {

View::NotificationView* Overlay() {
  // Null when the registered view manager is of another type, which callers must allow for.
  auto* pages = dynamic_cast<Controller::ViewManager*>(SingletonManager::Instance().IViewManager());
  return pages ? dynamic_cast<View::NotificationView*>(pages->GetNotification()) : nullptr;
}

}  // namespace

// Finds every option whose text occurs in the announcement. The indices are those of the options
// shown in this play, so RunFairness maps them to list indices before comparing. Nothing announced
// gives an empty list, which RunFairness counts as a wrong announcement.
std::vector<int> FairnessPlayer::Announced(GameView& page) {
  View::NotificationView* overlay = Overlay();
  if (!overlay || !overlay->AnnounceShown() || !overlay->m_ResultText) return {};
  const std::string& said = overlay->m_ResultText->GetText();
  std::vector<int> named;
  const auto& options = page.Options();
  for (size_t i = 0; i < options.size(); ++i)
    if (!options[i].empty() && said.find(options[i]) != std::string::npos)
      named.push_back(static_cast<int>(i));
  return named;
}

namespace {

GameView* CurrentGamePage() {
  auto* pages = dynamic_cast<Controller::ViewManager*>(SingletonManager::Instance().IViewManager());
  return pages ? dynamic_cast<GameView*>(pages->CurrentView()) : nullptr;
}

View::ToolbarView* Toolbar() {
  IToolbar* t = SingletonManager::Instance().IViewManager()->GetToolbar();
  return dynamic_cast<View::ToolbarView*>(t);
}

// A list of k options in the bank the game plays from, chosen as the option page would.
void ChooseList(EGame game, int k, const std::vector<std::string>& texts) {
  SingletonManager& reg = SingletonManager::Instance();
  Model::DataManager& data = *reg.DataManager();
  data.SetInfo<EGame>(game);
  data.SetInfo<ECharacter>(ECharacter::LUMO);
  const GameEntry* entry = GameCatalog::Instance().Find(game);
  data.SetInfo<EQuestionBank>(entry ? entry->bank : EQuestionBank::DEFAULT);
  std::vector<std::string> options;
  // Options beyond the given texts get generated names: 4 options with 2 texts take the numbers 3
  // and 4 for the rest.
  for (int i = 0; i < k; ++i)
    options.push_back(static_cast<size_t>(i) < texts.size() ? texts[static_cast<size_t>(i)]
                                                            : FairnessOptionName(i, k));
  Model::QuestionBank& bank = *reg.QuestionBank();
  // In memory only: the run never writes the bank's file, nor a history of its plays.
  bank.AddCustomList("fairness", options);
  reg.SetResultHistory(nullptr);
  // The run's list is taken to be the last custom one: with 3 lists its index is 2.
  data.SetInfo<int>(static_cast<int>(bank.GetCustomAllListNames().size()) - 1);
  // The run stands in for the option page: it hands the game the same visit.
  Visit visit;
  visit.character = ECharacter::LUMO;
  visit.game = game;
  visit.bank = data.GetInfo<EQuestionBank>();
  visit.list = data.GetInfo<int>();
  data.SetInfo<Visit>(visit);
}

// The option page's plan for the run's list: the options left in the round (model's own
// round steps) and their weights.
void PlanDraws(const FairnessSettings& s) {
  // Without weights or rounds the visit stays as ChooseList stored it, with no plan.
  if (s.weights.empty() && !s.noRepeat) return;
  Model::DataManager& data = *SingletonManager::Instance().DataManager();
  Visit visit = data.GetInfo<Visit>();
  // Shared by the two functions below: drawn updates the round and plan reads it for the next
  // play. They live on in the visit after this function returns, so they hold the round by shared
  // pointer and the settings by value.
  auto round = std::make_shared<std::vector<int>>();
  const int k = s.options;
  const std::vector<int> weights = s.weights;
  const bool noRepeat = s.noRepeat;
  visit.plan = [round, k, weights, noRepeat] {
    DrawPlan plan;
    plan.noRepeat = noRepeat;
    if (noRepeat) {
      plan.roundSize = k;
      plan.inPlay = model::OptionsLeft(*round, k);
      // A full round is passed as an empty list, which stands for all options, also in the choice
      // of weights below.
      if (static_cast<int>(plan.inPlay.size()) == k) plan.inPlay.clear();
    }
    if (!weights.empty()) {
      // Weights go by position in inPlay: weights 1, 2, 3, 4 with options 1 and 3 left become 2,
      // 4.
      if (plan.inPlay.empty())
        plan.weights = weights;
      else
        for (int i : plan.inPlay) plan.weights.push_back(weights[static_cast<size_t>(i)]);
    }
    return plan;
  };
  visit.drawn = [round, k, noRepeat](const std::vector<int>& drawn) {
    if (noRepeat) *round = model::AfterDraw(*round, drawn, k);
  };
  data.SetInfo<Visit>(visit);
}

// Pearson's statistic of counts against shares (cells with a share only) and its cells.
double CountsChiSquared(const std::vector<long>& counts, const std::vector<double>& expected,
                        int& cells) {
  // Counts 12 and 8 against 10 and 10 give 0.4 + 0.4 = 0.8 in 2 cells; callers use one degree of
  // freedom less than the cells.
  double chi2 = 0;
  cells = 0;
  for (size_t i = 0; i < counts.size() && i < expected.size(); ++i) {
    if (expected[i] <= 0) continue;
    const double d = static_cast<double>(counts[i]) - expected[i];
    chi2 += d * d / expected[i];
    ++cells;
  }
  return chi2;
}

// Takes copies because it sorts them. The order of the draws does not matter, but duplicates do:
// 1, 1, 2 is not the same as 1, 2.
bool SameOptions(std::vector<int> a, std::vector<int> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

}  // namespace

// Settings that cannot be played return a report with only its error set, before the random
// numbers, the question bank or the scene are touched. Later failures also set the error, and Text
// then prints it with FAIL in place of the statistics.
FairnessReport RunFairness(FairnessHost& host, const FairnessSettings& s) {
  FairnessReport r;
  const FairnessEntry* entry = FairnessCatalog::Instance().Find(s.game);
  const GameEntry* game = GameCatalog::Instance().Find(s.game);
  if (!entry || !entry->makePlayer) {
    r.error = "no fairness player registered for " + EnumName(s.game);
    return r;
  }
  if (!game) {
    r.error = "the game catalog has no " + EnumName(s.game);
    return r;
  }
  const int k = s.options;
  // A maximum of 0 means the game has no upper limit.
  if (k < game->minOptions || (game->maxOptions > 0 && k > game->maxOptions)) {
    r.error = EnumName(s.game) + " cannot play " + std::to_string(k) + " options";
    return r;
  }
  // Unasked, a game without repetition draws 3 a play, fewer from fewer options.
  const int asked = s.count > 0 ? s.count : std::min(3, k - 1);
  // A game that draws one option a play ignores the count asked for. Otherwise the default is 3 of
  // 10 options, but 2 of 3.
  const int c = entry->drawsWithoutRepetition ? asked : 1;
  // Drawing all k options every play would leave nothing to test, and the correction for draws
  // without repetition divides by k - c.
  if (c < 1 || c >= k) {
    r.error = "the count must be at least 1 and less than the options (" + std::to_string(k) + ")";
    return r;
  }
  if (s.plays < 1) {
    r.error = "at least one play";
    return r;
  }
  if (!s.weights.empty()) {
    if (static_cast<int>(s.weights.size()) != k) {
      r.error = "one weight per option: " + std::to_string(s.weights.size()) + " weights for " +
                std::to_string(k) + " options";
      return r;
    }
    for (int w : s.weights)
      if (w < DrawPlan::kLeastWeight || w > DrawPlan::kMostWeight) {
        r.error = "a weight is a whole number from 1 to 10";
        return r;
      }
    if (game->weightsFit && !game->weightsFit(s.weights)) {
      r.error = EnumName(s.game) + " cannot show these weights";
      return r;
    }
  }
  // The order matters: the seed comes before anything can draw, and the list and its plan are in
  // the visit before the scene that plays them loads.
  engine::Random::Seed(s.seed);
  ChooseList(s.game, k, s.texts);
  PlanDraws(s);
  host.world.LoadSceneNow(game->scene);
  host.frame();
  GameView* page = CurrentGamePage();
  if (!page || !page->InVisit()) {
    r.error = "the page of " + EnumName(s.game) + " did not open";
    return r;
  }
  std::unique_ptr<FairnessPlayer> player = entry->makePlayer();
  FairnessSettings played = s;
  // The player gets the count settled above, where the settings may still hold 0 for unasked.
  played.count = c;
  player->Begin(played);
  r.counts.assign(static_cast<size_t>(k), 0);
  // Row is the first option of one play, column the first option of the next.
  std::vector<std::vector<long>> pairs(static_cast<size_t>(k),
                                       std::vector<long>(static_cast<size_t>(k), 0));
  int previous = -1;
  // The timeout is counted in simulated frames, not real time: 2 s at 0.25 s a frame allows 8
  // frames.
  const long maxFrames = static_cast<long>(std::ceil(s.playTimeout / s.frameTime));
  // The sum, over every draw, of each option's chance at that moment; with weights it becomes the
  // expected counts.
  std::vector<double> conditional(static_cast<size_t>(k), 0);
  std::vector<int> round;
  // Row is the option, column its place in the order of a finished round.
  std::vector<std::vector<long>> places(static_cast<size_t>(k),
                                        std::vector<long>(static_cast<size_t>(k), 0));
  r.firsts.assign(static_cast<size_t>(k), 0);
  auto weightOf = [&](int i) {
    return s.weights.empty() ? 1.0 : static_cast<double>(s.weights[static_cast<size_t>(i)]);
  };
  // Counted before the again button: the last option of a round is announced at its tap.
  int before = page->ResultCount();
  for (int play = 0; play < s.plays; ++play) {
    long frames = 0;
    while (page->ResultCount() == before && frames < maxFrames) {
      host.frame();
      ++frames;
      // Looked up again after every frame, since a frame may close or replace the page and leave
      // the old pointer dangling.
      page = CurrentGamePage();
      if (!page) break;
      player->Act(*page, s.frameTime);
    }
    if (!page) {
      r.error = "the page of " + EnumName(s.game) + " was left during the run";
      break;
    }
    // Includes a play that times out, so the number of finished plays is plays minus unfinished.
    ++r.plays;
    if (page->ResultCount() == before) {
      ++r.unfinished;
      break;  // a stuck page stays stuck
    }
    // Everything by list index: a play may show only the options left in its round.
    auto inList = [&](const std::vector<int>& local) {
      std::vector<int> out;
      for (int i : local) out.push_back(page->ListIndex(i));
      return out;
    };
    const std::vector<int> drawn = page->DrawnInList();
    const int shown = static_cast<int>(page->Options().size());
    if (page->PlayedWithoutGame()) {
      ++r.withoutGame;  // no board to read: the announcement alone says it
    } else if (drawn.empty() || !SameOptions(drawn, inList(player->Landed(*page)))) {
      ++r.mismatches;
    }
    // Checked for plays without a game as well, since their announcement is the one thing that can
    // be compared with the draw.
    if (drawn.empty() || !SameOptions(drawn, inList(player->Announced(*page)))) ++r.misannounced;
    const int first = drawn.empty() ? -1 : drawn.front();
    // A play that starts with 2 followed by one that starts with 0 adds to row 2, column 0. A play
    // without a valid first option sets previous to -1, so no pair is formed across it.
    if (previous >= 0 && first >= 0 && first < k) {
      ++pairs[static_cast<size_t>(previous)][static_cast<size_t>(first)];
      ++r.pairs;
    }
    previous = first >= 0 && first < k ? first : -1;
    if (entry->drawsWithoutRepetition && !page->PlayedWithoutGame()) {
      std::vector<int> sorted = drawn;
      std::sort(sorted.begin(), sorted.end());
      // Sorting puts equal draws side by side. The number drawn must be c, or all options shown if
      // fewer are left: with c of 3 and 2 shown, 2 draws are right.
      if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end() ||
          static_cast<int>(drawn.size()) != std::min(c, shown))
        ++r.repeats;
    }
    // What each draw's option was expected to be, given the options still open to it.
    {
      // Weights 1, 2, 3 with draws 2 then 0: the first draw adds 1/6, 2/6, 3/6; option 2 is then
      // closed and the second adds 1/3 and 2/3 to the others. The sums 0.5, 1 and 0.5 add up to
      // the two draws.
      std::vector<int> open = page->InPlay();
      for (int d : drawn) {
        double total = 0;
        for (int i : open) total += weightOf(i);
        for (int i : open)
          if (i >= 0 && i < k && total > 0)
            conditional[static_cast<size_t>(i)] += weightOf(i) / total;
        open.erase(std::remove(open.begin(), open.end(), d), open.end());
      }
    }
    for (int d : drawn)
      if (d >= 0 && d < k) ++r.counts[static_cast<size_t>(d)];
    if (s.noRepeat) {
      round.insert(round.end(), drawn.begin(), drawn.end());
      // A round may span several plays and is judged once it holds k draws; one still open when
      // the run ends is not judged.
      if (static_cast<int>(round.size()) >= k) {
        ++r.rounds;
        std::vector<int> sorted = round;
        std::sort(sorted.begin(), sorted.end());
        // Whole means the sorted draws are exactly 0 to k - 1. With 4 options, 2, 0, 3 and then 1
        // is whole, while 2, 0, 3 and then 3 is a fault.
        bool whole = static_cast<int>(sorted.size()) == k;
        for (int i = 0; whole && i < k; ++i) whole = sorted[static_cast<size_t>(i)] == i;
        if (!whole) ++r.roundFaults;
        if (round.front() >= 0 && round.front() < k) ++r.firsts[static_cast<size_t>(round.front())];
        for (size_t place = 0; place < round.size() && place < static_cast<size_t>(k); ++place)
          if (round[place] >= 0 && round[place] < k)
            ++places[static_cast<size_t>(round[place])][place];
        round.clear();
      }
    }
    // Must stay ahead of the tap: a result announced by the tap itself would otherwise already be
    // in the count, and the next wait would run into its timeout.
    before = page->ResultCount();
    // No tap after the last play, so the page still stands at its last result when the rules are
    // checked.
    if (play + 1 < s.plays) {
      if (View::ToolbarView* toolbar = Toolbar()) toolbar->ClickAgain();
    }
  }
  // The player's own rules are checked only after a run in which every play finished and the page
  // is still open.
  if (r.error.empty() && page && r.unfinished == 0) r.rules = player->CheckRules(*page, s);
  // In rounds without repeats a play depends on the ones before it by design.
  r.pairsUsed = !s.noRepeat;
  if (r.pairsUsed) {
    r.pairsChi2 = IndependenceChiSquared(pairs, r.pairsDof);
    r.pairsP = ChiSquaredPValue(r.pairsChi2, r.pairsDof);
  }
  int cells = 0;
  r.expected.assign(static_cast<size_t>(k), 0);
  if (s.noRepeat) {
    // Each option once a round: the counts even, within the round not finished.
    long drawnAll = 0;
    for (long n : r.counts) drawnAll += n;
    // With 10 draws of 4 options each expects 2.5; counts of 3, 3, 2 and 2 then give a statistic
    // of 0.4.
    for (double& e : r.expected) e = static_cast<double>(drawnAll) / k;
    r.chi2 = CountsChiSquared(r.counts, r.expected, cells);
    r.p = ChiSquaredPValue(r.chi2, cells - 1);
    if (s.weights.empty()) {
      // Each round is an order of the options: every place equally likely for each. A table
      // of orders varies more than one of free counts by k / (k - 1).
      r.positionsUsed = true;
      // For 4 options the factor is 3 / 4.
      r.positionsChi2 = IndependenceChiSquared(places, r.positionsDof) * (k - 1) / k;
      r.positionsP = ChiSquaredPValue(r.positionsChi2, r.positionsDof);
    } else {
      // With weights the places are not equally likely, so only the first draw of each round is
      // tested, when every option is still open.
      r.firstsUsed = true;
      double total = 0;
      for (int w : s.weights) total += w;
      std::vector<double> e(static_cast<size_t>(k));
      // After 60 rounds with weights 1, 2 and 3 the first draws expect 10, 20 and 30.
      for (int i = 0; i < k; ++i) e[static_cast<size_t>(i)] = r.rounds * weightOf(i) / total;
      int firstCells = 0;
      r.firstsChi2 = CountsChiSquared(r.firsts, e, firstCells);
      r.firstsP = ChiSquaredPValue(r.firstsChi2, firstCells - 1);
    }
    return r;
  }
  if (!s.weights.empty()) {
    // Each draw's share is its weight among the options still open to it; for one draw a
    // play that is the weight's share of the whole.
    r.expected = conditional;
    r.chi2 = CountsChiSquared(r.counts, r.expected, cells);
    r.p = ChiSquaredPValue(r.chi2, cells - 1);
    return r;
  }
  // Expected counts: uniform, or the share the game's rules give.
  std::vector<double> share(static_cast<size_t>(k), 1.0 / k);
  if (entry->expectedShare) {
    std::vector<double> given = entry->expectedShare(k, c);
    // Shares of the wrong length are ignored and the even ones stay.
    if (static_cast<int>(given.size()) == k) share = given;
    r.note = entry->note;
  }
  // 100 finished plays of 3 draws make 300, so 10 options with even shares expect 30 each.
  const double draws = static_cast<double>(r.plays - r.unfinished) * c;
  for (int i = 0; i < k; ++i)
    r.expected[static_cast<size_t>(i)] = draws * share[static_cast<size_t>(i)];
  // For 3 draws from 10 options the statistic is then scaled by 9 / 7; for a single draw the
  // factor is 1.
  r.chi2 = CountsChiSquared(r.counts, r.expected, cells);
  // Draws without repetition vary less than independent ones.
  if (entry->drawsWithoutRepetition) r.chi2 *= static_cast<double>(k - 1) / (k - c);
  r.p = ChiSquaredPValue(r.chi2, cells - 1);
  return r;
}

// Each statistical line passes with a p above 0.001, so a fair game still fails a given test about
// once in a thousand runs. The landing, announcement and round lines allow no fault at all.
std::string FairnessReport::Text(const FairnessSettings& s) const {
  std::string out;
  char line[512];
  if (!error.empty()) return "fairness " + EnumName(s.game) + ": " + error + "\nFAIL\n";
  auto verdict = [](bool ok) { return ok ? ": PASS\n" : ": FAIL\n"; };
  std::snprintf(line, sizeof line, "fairness %s: %d plays of %d options, seed %llu\n",
                EnumName(s.game).c_str(), plays, static_cast<int>(counts.size()),
                static_cast<unsigned long long>(s.seed));
  out += line;
  if (!note.empty()) out += "not uniform by its rules: " + note + "\n";
  for (size_t i = 0; i < counts.size(); ++i) {
    std::snprintf(line, sizeof line, "option %zu: count %ld, expected %.1f\n", i + 1, counts[i],
                  expected[i]);
    out += line;
  }
  std::snprintf(line, sizeof line, "counts: chi2 %.3f, p %.4f", chi2, p);
  out += line + std::string(verdict(p > 0.001));
  if (!s.weights.empty()) {
    out += "weights:";
    for (int w : s.weights) out += " " + std::to_string(w);
    out += "\n";
  }
  if (pairsUsed) {
    std::snprintf(line, sizeof line, "consecutive pairs: %ld pairs, chi2 %.3f, %d degrees, p %.4f",
                  pairs, pairsChi2, pairsDof, pairsP);
    out += line + std::string(verdict(pairsP > 0.001));
  } else {
    out += "consecutive pairs: not used, a round's plays depend on each other\n";
  }
  if (s.noRepeat) {
    std::snprintf(line, sizeof line, "rounds: %d of %d whole rounds did not draw every option once",
                  roundFaults, rounds);
    out += line + std::string(verdict(roundFaults == 0));
    if (withoutGame > 0) {
      std::snprintf(line, sizeof line, "last option of a round drawn without a game: %d plays\n",
                    withoutGame);
      out += line;
    }
  }
  if (positionsUsed) {
    std::snprintf(line, sizeof line, "places in a round: chi2 %.3f, %d degrees, p %.4f",
                  positionsChi2, positionsDof, positionsP);
    out += line + std::string(verdict(positionsP > 0.001));
  }
  if (firstsUsed) {
    // Hides the member of the same name within this block; it holds the first draws as text.
    std::string counts;
    for (long n : firsts) counts += " " + std::to_string(n);
    std::snprintf(line, sizeof line, "first draw of a round by weight: chi2 %.3f, p %.4f, counts",
                  firstsChi2, firstsP);
    out += line + counts + verdict(firstsP > 0.001);
  }
  std::snprintf(line, sizeof line, "landing check: %d of %d plays showed another option than drawn",
                mismatches, plays);
  out += line + std::string(verdict(mismatches == 0));
  std::snprintf(line, sizeof line,
                "announcement: %d of %d plays announced another option than drawn", misannounced,
                plays);
  out += line + std::string(verdict(misannounced == 0));
  // This line and the next appear only when something went wrong, so their verdict is fixed.
  if (repeats > 0) {
    std::snprintf(line, sizeof line,
                  "without repetition: %d plays drew an option twice or not the count asked",
                  repeats);
    out += line + std::string(verdict(false));
  }
  if (unfinished > 0) {
    std::snprintf(line, sizeof line, "finished: %d plays never announced a result", unfinished);
    out += line + std::string(verdict(false));
  }
  for (const RuleCheck& rule : rules) out += rule.name + ": " + rule.detail + verdict(rule.passed);
  // The closing verdict comes from Passed(), not from the lines above.
  out += Passed() ? "PASS\n" : "FAIL\n";
  return out;
}

// Returns false only when --fairness is absent, so the program can start as usual. Bad arguments
// also return true, with the error text set, so the caller must look at error before running.
bool ParseFairnessArguments(int argc, char** argv, FairnessSettings& out, std::string& error) {
  bool asked = false;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--fairness") asked = true;
  if (!asked) return false;
  auto number = [&](const std::string& flag, const char* text, long long low, long long& v) {
    char* end = nullptr;
    v = std::strtoll(text, &end, 10);
    // The whole text must be a number: 12x stops at the x and is refused.
    if (!end || *end || v < low) {
      error = flag + " needs a whole number of at least " + std::to_string(low);
      return false;
    }
    return true;
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // The one flag without a value; the others take the argument that follows.
    if (a == "--no-repeat") {
      out.noRepeat = true;
      continue;
    }
    if (i + 1 >= argc) {
      error = a + " needs a value";
      return true;
    }
    const char* v = argv[++i];
    long long n = 0;
    if (a == "--fairness") {
      EGame g;
      std::string upper = v;
      for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      // Game names in any case: dart, DART.
      if (EnumFromName(upper, g)) {
        out.game = g;
        continue;
      }
      bool found = false;
      if (FairnessCatalog::Instance().FindByName(v, g)) {
        out.game = g;
        found = true;
      }
      // Runs even after a name was found, so a matching scene name takes precedence over a catalog
      // name; an enum name has already gone on to the next argument.
      for (const GameEntry& e : GameCatalog::Instance().Entries())
        if (e.scene == v) {
          out.game = e.game;
          found = true;
        }
      if (!found) {
        error = std::string("no game named ") + v;
        return true;
      }
    } else if (a == "--plays") {
      if (!number(a, v, 1, n)) return true;
      out.plays = static_cast<int>(n);
    } else if (a == "--options") {
      if (!number(a, v, 1, n)) return true;
      out.options = static_cast<int>(n);
    } else if (a == "--count") {
      if (!number(a, v, 1, n)) return true;
      out.count = static_cast<int>(n);
    } else if (a == "--weights") {
      // "1,2,3,4": one whole number from 1 to 10 per option.
      out.weights.clear();
      std::string list = v;
      size_t from = 0;
      // Cuts the text at each comma; the last piece has none and ends the loop. A trailing comma
      // leaves an empty piece, which reads as 0 and is refused.
      while (true) {
        const size_t comma = list.find(',', from);
        const std::string one =
            list.substr(from, comma == std::string::npos ? comma : comma - from);
        long long w = 0;
        if (!number(a, one.c_str(), DrawPlan::kLeastWeight, w) || w > DrawPlan::kMostWeight) {
          // Replaces the general message that number may have set with one that shows the list
          // format.
          error = "--weights needs whole numbers from 1 to 10, one per option, as 1,2,3";
          return true;
        }
        out.weights.push_back(static_cast<int>(w));
        if (comma == std::string::npos) break;
        from = comma + 1;
      }
    } else if (a == "--seed") {
      if (!number(a, v, 0, n)) return true;
      out.seed = static_cast<uint64_t>(n);
    } else {
      error = "unknown argument for a fairness run: " + a;
      return true;
    }
  }
  return true;
}

}  // namespace Game
