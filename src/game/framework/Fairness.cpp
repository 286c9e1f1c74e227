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
#include "model/QuestionBank.h"

namespace Game {

FairnessCatalog& FairnessCatalog::Instance() {
  static FairnessCatalog catalog;
  return catalog;
}

void FairnessCatalog::Add(FairnessEntry entry) {
  for (FairnessEntry& e : entries_)
    if (e.game == entry.game) {
      e = std::move(entry);
      return;
    }
  entries_.push_back(std::move(entry));
}

const FairnessEntry* FairnessCatalog::Find(EGame game) const {
  for (const FairnessEntry& e : entries_)
    if (e.game == game) return &e;
  return nullptr;
}

namespace {
std::string Lower(std::string t) {
  for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return t;
}
}  // namespace

void FairnessCatalog::AddName(const std::string& name, EGame game) {
  for (auto& [known, g] : names_)
    if (known == Lower(name)) {
      g = game;
      return;
    }
  names_.emplace_back(Lower(name), game);
}

bool FairnessCatalog::FindByName(const std::string& name, EGame& game) const {
  for (const auto& [known, g] : names_)
    if (known == Lower(name)) {
      game = g;
      return true;
    }
  return false;
}

double ChiSquaredPValue(double chi2, int degreesOfFreedom) {
  if (degreesOfFreedom <= 0) return 1;
  if (chi2 <= 0) return 1;
  return boost::math::gamma_q(degreesOfFreedom / 2.0, chi2 / 2.0);
}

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

std::string FairnessOptionName(int i, int k) {
  std::string number = std::to_string(i + 1);
  const size_t width = std::to_string(std::max(k, 1)).size();
  if (number.size() < width) number.insert(0, width - number.size(), '0');
  return "選項" + number;
}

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
  const std::vector<int> two{0, options - 1};
  char line[200];
  for (const std::vector<int>* level : std::initializer_list<const std::vector<int>*>{&all, &two}) {
    std::vector<long> wins(level->size(), 0);
    for (int r = 0; r < races; ++r) {
      const int w = winner(*level);
      auto at = std::find(level->begin(), level->end(), w);
      if (at == level->end()) {
        out.passed = false;
        out.detail += "a tie went to a horse that was not level; ";
        break;
      }
      ++wins[static_cast<size_t>(at - level->begin())];
    }
    const double e = static_cast<double>(races) / static_cast<double>(level->size());
    double chi2 = 0;
    for (long w : wins) chi2 += (static_cast<double>(w) - e) * (static_cast<double>(w) - e) / e;
    const double p = ChiSquaredPValue(chi2, static_cast<int>(level->size()) - 1);
    if (!(p > 0.001)) out.passed = false;
    std::snprintf(line, sizeof line,
                  "%d races with %zu level, first wins %ld, last wins %ld, p %.4f; ", races,
                  level->size(), wins.front(), wins.back(), p);
    out.detail += line;
  }
  if (out.detail.size() >= 2) out.detail.resize(out.detail.size() - 2);
  return out;
}

namespace {

View::NotificationView* Overlay() {
  auto* pages = dynamic_cast<Controller::ViewManager*>(SingletonManager::Instance().IViewManager());
  return pages ? dynamic_cast<View::NotificationView*>(pages->GetNotification()) : nullptr;
}

}  // namespace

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
  for (int i = 0; i < k; ++i)
    options.push_back(static_cast<size_t>(i) < texts.size() ? texts[static_cast<size_t>(i)]
                                                            : FairnessOptionName(i, k));
  Model::QuestionBank& bank = *reg.QuestionBank();
  // In memory only: the run never writes the bank's file, nor a history of its plays.
  bank.AddCustomList("fairness", options);
  reg.SetResultHistory(nullptr);
  data.SetInfo<int>(static_cast<int>(bank.GetCustomAllListNames().size()) - 1);
  // The run stands in for the option page: it hands the game the same visit.
  Visit visit;
  visit.character = ECharacter::LUMO;
  visit.game = game;
  visit.bank = data.GetInfo<EQuestionBank>();
  visit.list = data.GetInfo<int>();
  data.SetInfo<Visit>(visit);
}

bool SameOptions(std::vector<int> a, std::vector<int> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

}  // namespace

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
  if (k < game->minOptions || (game->maxOptions > 0 && k > game->maxOptions)) {
    r.error = EnumName(s.game) + " cannot play " + std::to_string(k) + " options";
    return r;
  }
  // Unasked, a game without repetition draws 3 a play, fewer from fewer options.
  const int asked = s.count > 0 ? s.count : std::min(3, k - 1);
  const int c = entry->drawsWithoutRepetition ? asked : 1;
  if (c < 1 || c >= k) {
    r.error = "the count must be at least 1 and less than the options (" + std::to_string(k) + ")";
    return r;
  }
  if (s.plays < 1) {
    r.error = "at least one play";
    return r;
  }
  engine::Random::Seed(s.seed);
  ChooseList(s.game, k, s.texts);
  host.world.LoadSceneNow(game->scene);
  host.frame();
  GameView* page = CurrentGamePage();
  if (!page || !page->InVisit()) {
    r.error = "the page of " + EnumName(s.game) + " did not open";
    return r;
  }
  std::unique_ptr<FairnessPlayer> player = entry->makePlayer();
  FairnessSettings played = s;
  played.count = c;
  player->Begin(played);
  r.counts.assign(static_cast<size_t>(k), 0);
  std::vector<std::vector<long>> pairs(static_cast<size_t>(k),
                                       std::vector<long>(static_cast<size_t>(k), 0));
  int previous = -1;
  const long maxFrames = static_cast<long>(std::ceil(s.playTimeout / s.frameTime));
  for (int play = 0; play < s.plays; ++play) {
    const int before = page->ResultCount();
    long frames = 0;
    while (page->ResultCount() == before && frames < maxFrames) {
      host.frame();
      ++frames;
      page = CurrentGamePage();
      if (!page) break;
      player->Act(*page, s.frameTime);
    }
    if (!page) {
      r.error = "the page of " + EnumName(s.game) + " was left during the run";
      break;
    }
    ++r.plays;
    if (page->ResultCount() == before) {
      ++r.unfinished;
      break;  // a stuck page stays stuck
    }
    const std::vector<int> drawn = page->Drawn();
    const std::vector<int> seen = player->Landed(*page);
    if (drawn.empty() || !SameOptions(drawn, seen)) ++r.mismatches;
    if (drawn.empty() || !SameOptions(drawn, player->Announced(*page))) ++r.misannounced;
    const int first = drawn.empty() ? -1 : drawn.front();
    if (previous >= 0 && first >= 0 && first < k) {
      ++pairs[static_cast<size_t>(previous)][static_cast<size_t>(first)];
      ++r.pairs;
    }
    previous = first >= 0 && first < k ? first : -1;
    if (entry->drawsWithoutRepetition) {
      std::vector<int> sorted = drawn;
      std::sort(sorted.begin(), sorted.end());
      if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end() ||
          static_cast<int>(drawn.size()) != c)
        ++r.repeats;
    }
    for (int d : drawn)
      if (d >= 0 && d < k) ++r.counts[static_cast<size_t>(d)];
    if (play + 1 < s.plays) {
      if (View::ToolbarView* toolbar = Toolbar()) toolbar->ClickAgain();
    }
  }
  if (r.error.empty() && page && r.unfinished == 0) r.rules = player->CheckRules(*page, s);
  r.pairsChi2 = IndependenceChiSquared(pairs, r.pairsDof);
  r.pairsP = ChiSquaredPValue(r.pairsChi2, r.pairsDof);
  // Expected counts: uniform, or the share the game's rules give.
  std::vector<double> share(static_cast<size_t>(k), 1.0 / k);
  if (entry->expectedShare) {
    std::vector<double> given = entry->expectedShare(k, c);
    if (static_cast<int>(given.size()) == k) share = given;
    r.note = entry->note;
  }
  const double draws = static_cast<double>(r.plays - r.unfinished) * c;
  r.expected.resize(static_cast<size_t>(k));
  int cells = 0;
  for (int i = 0; i < k; ++i) {
    double e = draws * share[static_cast<size_t>(i)];
    r.expected[static_cast<size_t>(i)] = e;
    if (e <= 0) continue;
    double d = static_cast<double>(r.counts[static_cast<size_t>(i)]) - e;
    r.chi2 += d * d / e;
    ++cells;
  }
  // Draws without repetition vary less than independent ones.
  if (entry->drawsWithoutRepetition) r.chi2 *= static_cast<double>(k - 1) / (k - c);
  r.p = ChiSquaredPValue(r.chi2, cells - 1);
  return r;
}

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
  std::snprintf(line, sizeof line, "consecutive pairs: %ld pairs, chi2 %.3f, %d degrees, p %.4f",
                pairs, pairsChi2, pairsDof, pairsP);
  out += line + std::string(verdict(pairsP > 0.001));
  std::snprintf(line, sizeof line, "landing check: %d of %d plays showed another option than drawn",
                mismatches, plays);
  out += line + std::string(verdict(mismatches == 0));
  std::snprintf(line, sizeof line,
                "announcement: %d of %d plays announced another option than drawn", misannounced,
                plays);
  out += line + std::string(verdict(misannounced == 0));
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
  out += Passed() ? "PASS\n" : "FAIL\n";
  return out;
}

bool ParseFairnessArguments(int argc, char** argv, FairnessSettings& out, std::string& error) {
  bool asked = false;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--fairness") asked = true;
  if (!asked) return false;
  auto number = [&](const std::string& flag, const char* text, long long low, long long& v) {
    char* end = nullptr;
    v = std::strtoll(text, &end, 10);
    if (!end || *end || v < low) {
      error = flag + " needs a whole number of at least " + std::to_string(low);
      return false;
    }
    return true;
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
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
