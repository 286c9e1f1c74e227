#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "content/Kit.h"
#include "core/GameCatalog.h"
#include "core/IQuestionBank.h"
#include "core/PublicFunction.h"
#include "core/SingletonManager.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "game/GameRig.h"
#include "game/framework/Fairness.h"
#include "game/framework/GameView.h"
#include "game/framework/NotificationView.h"
#include "game/framework/OptionButtonView.h"
#include "game/framework/OptionListView.h"
#include "game/framework/ToolbarView.h"
#include "model/QuestionBank.h"
#include "support/AppFixture.h"
#include "ui/UIAnimatorManager.h"

namespace game_test {

// What the test games did, kept outside the pages so it outlives them.
struct Probe {
  int prepared = 0;
  int started = 0;
  int draws = 0;
  int lateSteps = 0;
  int visitSteps = 0;  // a step for the whole visit, set up once
  int tweenEnds = 0;
  int lastDraw = -1;
};

// The test game's controller and model pair.
class TestController : public Controller::GameController {
 public:
  int GameNumber() const override { return 0; }
  void CreateGameModel() override { m_GameModel = std::make_unique<Model::GameModel>(); }
};

// ShowsAnother: the board and the announcement show the option after the drawn one;
// AnnouncesAnother: the board shows the drawn one, the announcement the next; CarriesOver:
// a play repeats the one before a quarter of the time (uniform overall, yet dependent);
// IgnoresWeights: uniform whatever the options count; IgnoresPlan: draws from the whole list,
// options that sit out included.
enum class DrawMode {
  Uniform,
  AlwaysFirst,
  ShowsAnother,
  AnnouncesAnother,
  CarriesOver,
  IgnoresWeights,
  IgnoresPlan
};

struct GameSetup {
  DrawMode mode = DrawMode::Uniform;
  bool withCards = false;
  bool withPopup = false;               // the description dialog after confirm
  float drawAfter = 0.5f;               // seconds from the start of a play to its result
  int drawCount = 1;                    // options drawn a play, without repetition
  float lateStep = 2.0f;                // a step long after the result
  engine::Node* tweenTarget = nullptr;  // a node that outlives the page, moved during a play
};

inline Probe& TheProbe() {
  static Probe probe;
  return probe;
}
inline GameSetup& TheSetup() {
  static GameSetup setup;
  return setup;
}

inline const std::string kSeparator = "、";

// A game on the framework: a play waits, draws, shows the drawn option (or, in one mode,
// another one) and announces it; it also schedules a late step, moves a node that outlives
// the page and plays the looping control sound.
class TestGame : public Game::GameView {
 public:
  const CharacterData* Character() const { return CharacterDataOf(); }
  // What the game's board shows.
  engine::Text* Board() const { return label_; }

 protected:
  void PrepareOption() override {
    ++TheProbe().prepared;
    if (TheSetup().withCards) {
      PreparingCardList();
      PlayerCardListAnimation();
      SetToolButton(true);
      return;
    }
    PrepareGame();
    StartGame();
  }
  void PrepareGame() override {
    After(
        TheSetup().lateStep, [] { ++TheProbe().visitSteps; }, StepScope::Visit);
    label_ = content::MakeText(*MiddlePanel(), "Shown", content::Place::Center({0, 0}, {600, 80}),
                               "", 40);
  }
  void StartGame() override {
    ++TheProbe().started;
    SetToolButton(true);
    shown_.clear();
    After(TheSetup().drawAfter, [this] { Draw(); });
    After(TheSetup().lateStep, [] { ++TheProbe().lateSteps; });
    if (engine::Node* target = TheSetup().tweenTarget) {
      auto move = UIAnimatorManager::LocalMove(*target, {0, 0}, {100, 0}, 1.0f);
      OnEnd(move, [] { ++TheProbe().tweenEnds; });
      UIAnimatorManager::Play(move);
    }
    PlayControlSound(EAudio::HORSE);
  }
  std::string GetResult() override { return shown_; }
  engine::Node* GetCustomPopup() override {
    return TheSetup().withPopup ? GameView::GetCustomPopup() : nullptr;
  }
  void OnDestroyObj() override {}

 private:
  void Draw() {
    ++TheProbe().draws;
    const int k = static_cast<int>(m_sArrOption.size());
    std::vector<int> drawn;
    if (TheSetup().drawCount > 1) {
      drawn = DrawOrder(k, TheSetup().drawCount);
    } else if (TheSetup().mode == DrawMode::IgnoresWeights) {
      drawn.push_back(std::uniform_int_distribution<int>(0, k - 1)(DrawGenerator()));
    } else if (TheSetup().mode == DrawMode::IgnoresPlan) {
      // The whole list, read from the bank as if every option were in play.
      auto* bank = SingletonManager::Instance().IQuestionBank();
      const std::vector<std::string> all = bank->GetListOptions(TheVisit().list, 1000);
      const int d =
          std::uniform_int_distribution<int>(0, static_cast<int>(all.size()) - 1)(DrawGenerator());
      RecordDraw({d});
      shown_ = all[static_cast<size_t>(d)];
      if (label_) label_->SetText(shown_);
      StopControlSound();
      ShowResult();
      return;
    } else {
      int d = TheSetup().mode == DrawMode::AlwaysFirst ? 0 : DrawIndex(k);
      if (TheSetup().mode == DrawMode::CarriesOver && TheProbe().lastDraw >= 0 &&
          TheProbe().lastDraw < k && DrawIndex(4) == 0)
        d = TheProbe().lastDraw;
      TheProbe().lastDraw = d;
      drawn.push_back(d);
    }
    RecordDraw(drawn);
    const DrawMode mode = TheSetup().mode;
    auto say = [&](bool another) {
      std::string out;
      for (int d : drawn) {
        if (!out.empty()) out += kSeparator;
        out += m_sArrOption[static_cast<size_t>(another ? (d + 1) % k : d)];
      }
      return out;
    };
    shown_ = say(mode == DrawMode::ShowsAnother || mode == DrawMode::AnnouncesAnother);
    if (label_) label_->SetText(say(mode == DrawMode::ShowsAnother));
    StopControlSound();
    ShowResult();
  }
  engine::Text* label_ = nullptr;
  std::string shown_;
};

// The test game's player: nothing to do; it reads the result off the game's board.
class OverlayReader : public Game::FairnessPlayer {
 public:
  void Act(Game::GameView&, float) override {}
  std::vector<int> Landed(Game::GameView& page) override;
};

// A click as the event system makes one (the button's own handler, then its listeners).
inline void Click(engine::Button* b) {
  b->OnClick();
}

inline View::NotificationView* Overlay(testing_support::AppFixture& app) {
  return dynamic_cast<View::NotificationView*>(app.Pages().GetNotification());
}
inline View::ToolbarView* TheToolbar(testing_support::AppFixture& app) {
  return dynamic_cast<View::ToolbarView*>(app.Pages().GetToolbar());
}

inline std::vector<int> OverlayReader::Landed(Game::GameView& page) {
  auto* game = dynamic_cast<TestGame*>(&page);
  if (!game || !game->Board()) return {};
  std::string text = game->Board()->GetText();
  std::vector<int> seen;
  const auto& options = page.Options();
  while (true) {
    size_t cut = text.find(kSeparator);
    std::string one = text.substr(0, cut);
    int found = -1;
    for (size_t i = 0; i < options.size(); ++i)
      if (options[i] == one) found = static_cast<int>(i);
    seen.push_back(found);
    if (cut == std::string::npos) break;
    text = text.substr(cut + kSeparator.size());
  }
  return seen;
}

// The app with the test game as the dart's page (scene "TestGame", options 2 to 10).
struct GameFixture : GameRig<Game::GameView> {
  explicit GameFixture(GameSetup setup = {}, int minOptions = 2, int maxOptions = 10)
      : GameRig(EGame::DART, nullptr, nullptr) {
    TheProbe() = {};
    TheSetup() = setup;
    // The catalogs are the process's: the dart's own entries come back afterwards.
    if (const GameEntry* e = GameCatalog::Instance().Find(EGame::DART)) dartGame_ = *e;
    if (const auto* e = Game::FairnessCatalog::Instance().Find(EGame::DART)) dartFairness_ = *e;
    world.RegisterScene("TestGame", [](engine::World& w) {
      engine::Node* canvas = content::MakeCanvas(w, "Canvas_TestGame", 1);
      canvas->AddComponent<TestGame>()->EPageSerializeField = EPage::GAME_DART;
    });
    GameEntry entry;
    entry.game = EGame::DART;
    entry.page = EPage::GAME_DART;
    entry.scene = "TestGame";
    entry.pack = "Game01";
    entry.characterModel = "Game01CharacterData";
    entry.makeController = [] { return std::make_unique<TestController>(); };
    entry.minOptions = minOptions;
    entry.maxOptions = maxOptions;
    GameCatalog::Instance().Add(entry);
    Game::FairnessCatalog::Instance().Add({EGame::DART,
                                           [] { return std::make_unique<OverlayReader>(); },
                                           setup.drawCount > 1,
                                           {},
                                           ""});
    prefs.SetInt("FirstPlayAPPKey", 0);
  }

  ~GameFixture() {
    if (dartGame_) GameCatalog::Instance().Add(*dartGame_);
    if (dartFairness_) Game::FairnessCatalog::Instance().Add(*dartFairness_);
  }

 private:
  std::optional<GameEntry> dartGame_;
  std::optional<Game::FairnessEntry> dartFairness_;
};

}  // namespace game_test
