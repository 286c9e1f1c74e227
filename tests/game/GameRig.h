#pragma once

#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/GameCatalog.h"
#include "core/Visit.h"
#include "game/framework/NotificationView.h"
#include "game/framework/ToolbarView.h"
#include "model/QuestionBank.h"
#include "support/AppFixture.h"

namespace game_test {

// Thrown instead of dereferencing what a test needs and does not have: the test fails with
// the reason and the binary goes on with the next one.
struct Missing : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <typename T>
T* Need(T* p, const std::string& what) {
  if (!p) throw Missing("missing: " + what);
  return p;
}

// The app with one game's real page: its registration and pack as the app makes them, a
// fresh list handed over as the option page hands it (the visit), and the taps and waits of a
// player. Everything about the game (scene, bank) is read from its record in the catalog.
template <typename PageView>
struct GameRig : testing_support::AppFixture {
  using Register = void (*)();
  using RegisterPack = void (*)(engine::World&, engine::Assets&);

  GameRig(EGame game, Register registerGame, RegisterPack registerPack) : game_(game) {
    if (registerGame) registerGame();
    if (registerPack) registerPack(world, tw.assets);
    prefs.SetInt("FirstPlayAPPKey", 0);
  }

  const GameEntry& Record() const {
    return *Need(GameCatalog::Instance().Find(game_), "the game's record " + EnumName(game_));
  }

  // Opens the game on a new list of these options; a generator of the test's own makes the
  // draws repeatable without touching the app-wide one.
  PageView* Open(const std::vector<std::string>& options, ECharacter who = ECharacter::LUMO,
                 std::shared_ptr<std::mt19937> generator = nullptr) {
    Start();
    const GameEntry& record = Record();
    auto* data = Reg().DataManager();
    data->SetInfo<EGame>(game_);
    data->SetInfo<ECharacter>(who);
    data->SetInfo<EQuestionBank>(record.bank);
    Model::QuestionBank& bank = *Need(Reg().QuestionBank(), "the question bank");
    bank.AddCustomList(EnumName(game_), options);
    const int list = static_cast<int>(bank.GetCustomAllListNames().size()) - 1;
    data->SetInfo<int>(list);
    Visit visit;
    visit.character = who;
    visit.game = game_;
    visit.bank = record.bank;
    visit.list = list;
    visit.generator = std::move(generator);
    visit.plan = plan;
    visit.drawn = drawn;
    data->SetInfo<Visit>(visit);
    world.LoadSceneNow(record.scene);
    Frames(1);
    return FindPage();
  }
  PageView* Open(int n, ECharacter who = ECharacter::LUMO,
                 std::shared_ptr<std::mt19937> generator = nullptr) {
    return Open(Numbered(n), who, std::move(generator));
  }
  static std::vector<std::string> Numbered(int n) {
    std::vector<std::string> options;
    for (int i = 0; i < n; ++i) options.push_back("選項" + std::to_string(i + 1));
    return options;
  }

  // The option page's plan and round for the next Open (none: every option, once each).
  std::function<DrawPlan()> plan;
  std::function<void(const std::vector<int>&)> drawn;

  // The game's page, or none when another page is current.
  PageView* FindPage() { return dynamic_cast<PageView*>(Pages().CurrentView()); }
  // The game's page; a test that reaches for it when it is not open fails there.
  PageView* Page() { return Need(FindPage(), "the " + EnumName(game_) + " page is not open"); }

  // A tap through the real event system at the node's centre.
  void Tap(engine::Node& node) {
    engine::Vec2 at = node.Transform().ScreenPosition();
    tw.input.InjectPointerDown(at);
    Frames(1);
    tw.input.InjectPointerUp(at);
    Frames(1);
  }
  // Frames until done() holds, at most the seconds given; whether it held.
  bool Until(const std::function<bool()>& done, float seconds = 3) {
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  View::ToolbarView* Toolbar() { return dynamic_cast<View::ToolbarView*>(Pages().GetToolbar()); }
  View::NotificationView* Overlay() {
    return dynamic_cast<View::NotificationView*>(Pages().GetNotification());
  }
  Controller::AudioManager* Audio() {
    return dynamic_cast<Controller::AudioManager*>(Reg().IAudioManager());
  }

 private:
  EGame game_;
};

}  // namespace game_test
