/*
 * Starts the app for page tests with the real tutorial, character and game-choice scenes, and
 * drives it by touch. PagesApp extends AppFixture: its constructor registers the three packs, sets
 * the first-play flag and puts a SoundLog around the real audio manager, and only then starts the
 * app. Touches go in as pointer events with frames between them. Tests read the results from the
 * visible texts, from components found in the scene, or from the list of sounds.
 */
#pragma once

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "content/choosecharacter/ChooseCharacterPack.h"
#include "content/choosegame/ChooseGamePack.h"
#include "content/teach/TeachPack.h"
#include "engine/Script.h"
#include "engine/Text.h"
#include "support/AppFixture.h"

namespace testing_support {

// Every sound asked for, in order, passed on to the app's audio manager.
class SoundLog : public IAudioManager {
 public:
  explicit SoundLog(std::shared_ptr<IAudioManager> real) : real_(std::move(real)) {}
  std::vector<EAudio> played;
  // Passed on without an entry in played; PlayMusic alone is logged.
  DFunction ControlPlayMusic(EAudio audio) override { return real_->ControlPlayMusic(audio); }
  void PlayMusic(EAudio audio, std::shared_ptr<engine::AudioClip> clip = nullptr) override {
    played.push_back(audio);
    real_->PlayMusic(audio, std::move(clip));
  }
  void ChangeSet() override { real_->ChangeSet(); }

 private:
  std::shared_ptr<IAudioManager> real_;
};

// The app's road with the real tutorial, character and game-choice scenes; test pages for
// the rest.
struct PagesApp : AppFixture {
  explicit PagesApp(bool firstPlay) {
    // AppFixture's constructor has already registered test pages by now, so the packs put their
    // scenes in place afterwards, and before Start() loads anything.
    content::RegisterTeachPack(world, tw.assets);
    content::RegisterChooseCharacterPack(world, tw.assets);
    content::RegisterChooseGamePack(world, tw.assets);
    prefs.SetInt("FirstPlayAPPKey", firstPlay ? 1 : 0);
    auto real = std::make_shared<Controller::AudioManager>(
        Reg().ResourceManager()->GetResourcePack(ResourceName::AUDIO_PACK),
        *Reg().DontDestoryRoot(), Reg().IUpdate());
    // The registry and the test share this one object, and it is set before Start() so that sounds
    // played during start-up are logged too.
    sounds = std::make_shared<SoundLog>(real);
    Reg().SetAudioManager(sounds);
    Start();
    Seconds(0.3f);
  }

  // A press and a release on the target, as a finger makes them.
  void Tap(const std::string& target) {
    engine::Vec2 at;
    std::string why;
    // A failed lookup ends Tap() before any touch goes in, but the calling test carries on.
    ASSERT_TRUE(engine::ScriptRunner::ResolveTarget(world, target, at, why)) << why;
    tw.input.InjectPointerDown(at);
    Frames(1);
    tw.input.InjectPointerUp(at);
    Frames(1);
  }
  void Swipe(engine::Vec2 from, engine::Vec2 to) {
    tw.input.InjectPointerDown(from);
    Frames(1);
    // A halfway point makes the move arrive in two steps: from (360, 640) to (60, 640) it passes
    // (210, 640).
    tw.input.InjectPointerMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
    Frames(1);
    tw.input.InjectPointerMove(to);
    Frames(1);
    tw.input.InjectPointerUp(to);
    Frames(1);
  }
  bool Shows(const std::string& text) {
    for (const std::string& t : engine::ScriptRunner::VisibleTexts(world))
      if (t.find(text) != std::string::npos) return true;
    return false;
  }
  std::shared_ptr<SoundLog> sounds;
  template <typename T>
  T* Find() {
    for (engine::Node* root : world.RootNodes())
      if (T* t = root->GetComponentInChildren<T>(true)) return t;
    return nullptr;
  }
};

}  // namespace testing_support
