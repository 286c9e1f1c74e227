// Every frame a user can meet, timed: the road's pages and each game played by a script
// through the real event system, headless, drawing every frame, with a full history (twenty
// lists of two hundred results) and a lottery list of 100,000 options. Taps are handled inside
// the timed frames, and the first frames after a page loads count too. A page is built, and
// made ready to draw, once the frame before it is shown: that work is the page's `load` line
// (it has to fit in the time left before the next frame is due, not in a frame's budget).
// One line a scene and state: SCENE STATE P50_MS P99_MS MAX_MS; then worst MAX_MS P99_MS over
// every drawn frame, and worst-load MAX_MS over the builds. `frame_budget [--only NAME]` runs one play (road, dart, lottery, lottery100k,
// lamp, reels, disc, horse); `--scripts` gives the lists options in ten scripts (Latin, Greek,
// Cyrillic, Thai, Arabic, Hebrew, Japanese, Korean, Chinese, symbols), drawn with fallback
// faces.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FrameStats.h"
#include "PageRig.h"
#include "core/DataManager.h"
#include "core/EnumFactory.h"
#include "core/Enums.h"
#include "engine/Script.h"
#include "engine/World.h"
#include "model/ResultHistory.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 30;
constexpr int kLists = 20;

struct Play {
  const char* name;
  const char* firstScene;
  EGame game;
  EQuestionBank bank;
  bool tutorial;  // a first start: the tutorial shows
  std::string script;
};

std::string ListName(int i) {
  return "清單" + std::string(1, static_cast<char>('A' + i)) + "00";
}

// The option texts of the lists: 選項1... or one a script.
std::string OptionText(int i, bool scripts) {
  static const char* const kScripts[] = {"Pizza tonight", "Ελληνικά ή ά", "Пельмени", "ก๋วยเตี๋ยว",
                                         "مرحبا بالعالم", "שלום עולם",    "ラーメン", "비빔밥",
                                         "牛肉麵",        "☺ ✁ ➱"};
  return scripts ? kScripts[i % 10] : "選項" + std::to_string(i + 1);
}

void WriteData(const std::string& folder, bool tutorial, bool scripts) {
  Model::ResultHistory::Lists history;
  {
    std::ofstream bank(folder + "/DefaultQuestion.json");
    bank << R"({"Items":[)";
    for (int l = 0; l < kLists; ++l)
      for (int o = 0; o < 10; ++o)
        bank << (l || o ? "," : "") << R"({"Key":")" << ListName(l) << R"(","Data":")"
             << OptionText(o, scripts) << R"("})";
    bank << "]}";
  }
  {
    std::ofstream bank(folder + "/Unlimited.json");
    bank << R"({"Items":[)";
    for (int o = 0; o < 10; ++o)
      bank << (o ? "," : "") << R"({"Key":"晚餐00","Data":")"
           << (scripts ? OptionText(o, true) : "晚餐" + std::to_string(o + 1)) << R"("})";
    for (int o = 0; o < 100000; ++o) bank << R"(,{"Key":"號碼00","Data":")" << o + 1 << R"("})";
    bank << "]}";
  }
  for (int l = 0; l < kLists; ++l)
    for (int e = 0; e < Model::ResultHistory::kMaxEntries; ++e)
      history[{"DefaultQuestion", ListName(l)}].push_back(
          {1700000000 + e, "DART", {OptionText(e % 10, scripts)}});
  for (const char* list : {"晚餐00", "號碼00"})
    for (int e = 0; e < Model::ResultHistory::kMaxEntries; ++e)
      history[{"Unlimited", list}].push_back({1700000000 + e, "LOTTERY", {"1", "2", "3"}});
  std::ofstream(folder + "/" + Model::ResultHistory::FILE_NAME)
      << Model::ResultHistory::ToJson(history);
  if (!tutorial) std::ofstream(folder + "/preferences.json") << R"({"FirstPlayAPPKey":0})";
}

std::string Swipe(int dx) {
  return "drag 360,640 " + std::to_string(dx) + " 0 0.3\nwait 0.2\n";
}

// From the game choice, the game's option page, then the list in row `row` opens the game.
std::string Open(const char* game, int row, const char* wait = "2.0") {
  return std::string(
             "state game-choice\nwait 0.5\nstate tap-game\ntap Canvas_ChooseGame/Content/") +
         game + "\nstate chooser\nwait 0.6\nstate tap-list\ntap ListRow" + std::to_string(row) +
         "/ListButton\nstate open\nwait " + wait + "\n";
}

const char* kLeave = "state back\nkey back\nwait 0.6\n";

std::vector<Play> Plays() {
  const std::string again = "state again\ntap Toolbar/Again_slot/Again\nwait 0.3\n";
  const std::string dart =
      "state ready\nwait 0.7\nstate shoot\ntap shoot_button\n"
      "state flight\nwait 1.5\nstate result\nwait 1.0\n";
  const std::string lottery =
      "state count\ntap LotteryList/Input\nframes 1\nkey select-all\n"
      "frames 1\nkey backspace\nframes 1\ntype \"3\"\nframes 1\n"
      "state start\ntap LotteryStart\nstate drawing\nwait 0.5\n"
      "state skip\ntap LotterySkip\nstate result\nwait 1.0\n";
  // Again draws anew at once, with the same count.
  const std::string lotteryAgain =
      "state drawing\nwait 0.5\nstate skip\ntap LotterySkip\n"
      "state result\nwait 1.0\n";
  // The page opens behind the loading page; once the cards have turned, one tap confirms.
  const std::string lamp =
      "state cards\nwait 0.2\n"
      "state confirm\ntap OptionButtonView/Confirm\nwait 0.3\n"
      "state rub\ntap Direction\nstate magic\nwait 4.0\nstate result\n"
      "wait 1.0\n";
  const std::string lampAgain =
      "state rub\ntap Direction\nstate magic\nwait 4.0\n"
      "state result\nwait 1.0\n";
  const std::string reels =
      "state grid\nwait 1.2\ntap OptionButtonView/Confirm\nwait 0.7\n"
      "state roll\ntap Button\nstate rolling\nwait 1.5\nstate result\n"
      "wait 2.5\n";
  const std::string disc =
      "state ready\nwait 0.5\nstate hold\nhold Disc 16\n"
      "state result\nwait 1.0\n";
  const std::string horse =
      "state ready\nwait 1.0\nstate start\ntap StartButton\n"
      "state race\nwait 12\nstate result\nwait 1.0\n";
  const std::string road =
      "state loading\nwait 0.5\nstate tutorial\n" + Swipe(-300) + Swipe(-300) + Swipe(-300) +
      Swipe(-300) +
      "state character\nwait 0.5\ntap Canvas_ChooseCharacter/Next\nwait 0.3\n"
      "tap Canvas_ChooseCharacter/Previous\nwait 0.3\nstate confirm\n"
      "tap Canvas_ChooseCharacter/Confirm\nstate game-choice\nwait 0.6\n"
      "state tap-game\ntap Canvas_ChooseGame/Content/DART\nstate chooser\nwait 0.6\n"
      "state scroll\ndrag 360,640 0 600 0.4\nwait 0.6\n"
      "state history\ntap ListRow1/HistoryButton\nwait 0.4\n"
      "tap HistoryPanel/Card/Close\nwait 0.3\n"
      "state editor\ntap ListRow1/EditButton\nwait 0.4\n"
      "state type\ntap ListNameField\nkey select-all\nframes 1\ntype \"午餐\"\nwait 0.2\n"
      "state save\ntap Toolbar/Save\nwait 0.5\n"
      "state back\nkey back\nwait 0.6\nkey back\nwait 0.6\n";
  return {
      {"road", nullptr, EGame::DART, EQuestionBank::DEFAULT, true, road},
      {"dart", "ChooseGame", EGame::DART, EQuestionBank::DEFAULT, false,
       Open("DART", 1) + dart + again + dart + kLeave},
      {"lottery", "ChooseGame", EGame::LOTTERY, EQuestionBank::UNLIMITED, false,
       Open("LOTTERY", 1) + lottery + again + lotteryAgain + kLeave},
      {"lottery100k", "ChooseGame", EGame::LOTTERY, EQuestionBank::UNLIMITED, false,
       Open("LOTTERY", 2) + lottery + again + lotteryAgain + kLeave},
      {"lamp", "ChooseGame", EGame::MAGIC_LAMP, EQuestionBank::DEFAULT, false,
       Open("MAGIC_LAMP", 1, "1.0") + lamp + again + lampAgain + kLeave},
      {"reels", "ChooseGame", EGame::ROLLING, EQuestionBank::DEFAULT, false,
       Open("ROLLING", 1) + reels + kLeave},
      {"disc", "ChooseGame", EGame::DISC, EQuestionBank::DEFAULT, false,
       Open("DISC", 1) + disc + "state again\ntap Again\nwait 0.5\n" + disc + kLeave},
      {"horse", "ChooseGame", EGame::HORSE, EQuestionBank::DEFAULT, false,
       Open("HORSE", 1) + horse + again + horse + kLeave},
  };
}

struct Times {
  std::vector<double> ms;
};

// Key order as first met; times per key.
struct Table {
  std::vector<std::pair<std::string, std::string>> order;
  std::map<std::pair<std::string, std::string>, Times> times;
  void Add(const std::string& scene, const std::string& state, double ms) {
    auto key = std::make_pair(scene, state);
    auto it = times.find(key);
    if (it == times.end()) {
      order.push_back(key);
      it = times.emplace(key, Times{}).first;
    }
    it->second.ms.push_back(ms);
  }
};

int RunPlay(const Play& play, const std::string& exeDir, bool scripts, Table& table) {
  bench::PageRig rig("frame-budget",
                     {[&](const std::string& folder) { WriteData(folder, play.tutorial, scripts); },
                      [&](engine::EngineOptions& options) {
                        options.drawHeadless = true;
                        options.exeDir = exeDir;
                        if (std::getenv("FRAME_BUDGET_LOG"))
                          options.logLevel = engine::LogLevel::Info;
                      }});
  if (!rig.Ok()) return 1;
  engine::World& world = rig.World();
  std::string state = "open";
  engine::ScriptVerbs verbs;
  verbs.Add("state", 1, [&state](const std::vector<std::string>& args, std::string&) {
    state = args[0];
    return true;
  });
  std::vector<engine::ScriptCommand> commands;
  std::string error;
  if (!engine::Script::Parse(play.script, commands, error, &verbs)) {
    std::fprintf(stderr, "frame_budget: %s: %s\n", play.name, error.c_str());
    return 2;
  }
  world.SetService<engine::ScriptVerbs>(&verbs);
  int status = 0;
  {
    // Made first, as the app makes it: its input goes in before the page's own hooks run.
    engine::ScriptRunner runner(world, std::move(commands), play.name);
    // The first page is built at the end of the first frame, as every later one is.
    world.LoadScene(play.firstScene ? play.firstScene : EPageFactory().GetSceneName(EPage::MAIN));
    // A page is built once the frame before it is shown: that frame counts up to there, and
    // the build (with the page made ready to draw) is the page's load.
    Clock::time_point built{};
    const int hook =
        world.AddFrameHook(engine::FramePhase::SceneLoad, [&built] { built = Clock::now(); });
    for (long frame = 0; !runner.Finished() && frame < 100000; ++frame) {
      const std::string before = world.ActiveSceneName();
      auto start = Clock::now();
      built = {};
      rig.Engine().RunFrame(true);
      const auto end = Clock::now();
      const auto shown = built == Clock::time_point{} ? end : built;
      const double ms = std::chrono::duration<double, std::milli>(shown - start).count();
      const std::string after = world.ActiveSceneName();
      if (after != before) {
        if (!before.empty()) table.Add(before, state, ms);
        table.Add(after, "load", std::chrono::duration<double, std::milli>(end - shown).count());
        state = "open";
      } else {
        table.Add(after, state, ms);
      }
    }
    if (runner.ExitCode() != 0) {
      std::fprintf(stderr, "frame_budget: %s: %s\n", play.name, runner.Message().c_str());
      status = 1;
    }
    world.RemoveFrameHook(hook);
  }
  world.SetService<engine::ScriptVerbs>(nullptr);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::string only;
  bool scripts = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--only" && i + 1 < argc) {
      only = argv[++i];
    } else if (a == "--scripts") {
      scripts = true;
    } else {
      std::printf("usage: frame_budget [--only PLAY] [--scripts]\n");
      return a == "-h" || a == "--help" ? 0 : 2;
    }
  }
  const std::string exeDir = std::filesystem::path(argv[0]).parent_path().string();
  Table table;
  int status = 0;
  for (const Play& play : Plays())
    if (only.empty() || only == play.name)
      status = std::max(status, RunPlay(play, exeDir, scripts, table));
  double worstMax = 0, worstP99 = 0, worstLoad = 0;
  for (const auto& key : table.order) {
    const std::vector<double>& ms = table.times[key].ms;
    const double p99 = bench::Percentile(ms, 0.99);
    const double max = *std::max_element(ms.begin(), ms.end());
    if (key.second == "load") {
      worstLoad = std::max(worstLoad, max);
    } else {
      worstMax = std::max(worstMax, max);
      worstP99 = std::max(worstP99, p99);
    }
    std::printf("%s %s %.3f %.3f %.3f\n", key.first.c_str(), key.second.c_str(), bench::Median(ms),
                p99, max);
  }
  std::printf("worst %.3f %.3f\n", worstMax, worstP99);
  std::printf("worst-load %.3f\n", worstLoad);
  return status;
}
