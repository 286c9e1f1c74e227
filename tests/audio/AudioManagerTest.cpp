/*
 * Runs the audio manager inside a started app and checks which clip and which player each kind of
 * sound gets. Effects, voices, control sounds and music have separate players, so the tests look
 * at player counts, positions and clips after each request. Clip lookups depend on the current
 * page and the chosen sound set, which the tests therefore change between requests. Time passes
 * only through the fixture's frame and second steps, so two requests in a row happen at the same
 * moment.
 */
#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "audio/CustomButton.h"
#include "content/Kit.h"
#include "core/EnumFactory.h"
#include "engine/EventSystem.h"
#include "engine/Log.h"
#include "support/AppFixture.h"

using Controller::AudioManager;
using testing_support::AppFixture;

namespace {

struct AudioApp : AppFixture {
  AudioApp() {
    // Written before Start, so that startup code already finds it.
    prefs.SetInt("FirstPlayAPPKey", 0);
    Start();
  }
  // The registry hands out an interface; the tests need the concrete class to look at its players.
  // The cast is unchecked and relies on the registered manager being this class.
  AudioManager& Audio() { return *static_cast<AudioManager*>(Reg().IAudioManager()); }
};

TEST(AudioManager, EveryClipNameResolvesToARealClip) {
  AudioApp app;
  engine::Audio* service = app.world.GetService<engine::Audio>();
  EPageFactory pages;
  // The values 0 to 28 each need a name; 29 is the first without one and is checked after the
  // loop.
  for (int i = 0; i <= 28; ++i) {
    auto audio = static_cast<EAudio>(i);
    std::string name = AudioManager::GetResourceName(audio);
    ASSERT_FALSE(name.empty()) << i;
    std::vector<std::string> packs;
    if (AudioManager::IsBGM(audio)) {
      // The welcome music in every page pack, each game's music in its own.
      if (audio == EAudio::BGM_WELCOME)
        for (int p = 0; p < EnumCount<EPage>(); ++p)
          packs.push_back(pages.GetResourcePackName(static_cast<EPage>(p)));
      else
        packs.push_back(name);
    } else {
      // Effects can be played from either set, so both packs must hold a clip of the same name.
      packs = {"Audio_Default", "Audio_Google"};
    }
    for (const auto& pack : packs) {
      engine::Pack* p = app.tw.assets.FindPack(pack);
      ASSERT_NE(p, nullptr) << pack;
      auto clip = service->LoadClip(*p, name);
      ASSERT_TRUE(clip) << pack << "/" << name;
      // A clip that loads but is practically empty would fail here.
      EXPECT_GT(clip->Duration(), 0.04f);
    }
  }
  EXPECT_EQ(AudioManager::GetResourceName(static_cast<EAudio>(29)), "");
  // The names are looked up literally, so their spelling counts, down to the space before the
  // underscore in the one below.
  EXPECT_EQ(AudioManager::GetResourceName(EAudio::CHESTNUT), "Character_栗子 sound effect");
  EXPECT_EQ(AudioManager::GetResourceName(EAudio::EDIT), "Edit _sound effect");
}

TEST(AudioManager, EffectsOverlapAndANewPlayerComesOnlyWhenAllPlay) {
  AudioApp app;
  AudioManager& audio = app.Audio();
  audio.PlayMusic(EAudio::BUTTON);
  EXPECT_EQ(audio.ShotPlayerCount(), 1u);
  audio.PlayMusic(EAudio::RESULT);  // the first still plays: a second player
  EXPECT_EQ(audio.ShotPlayerCount(), 2u);
  app.Seconds(1.6f);  // both done
  audio.PlayMusic(EAudio::CARD);
  // The two requests take the two idle players; the third, with both busy, has to add one.
  audio.PlayMusic(EAudio::CARD);
  EXPECT_EQ(audio.ShotPlayerCount(), 2u);
  audio.PlayMusic(EAudio::CARD);
  EXPECT_EQ(audio.ShotPlayerCount(), 3u);
}

TEST(AudioManager, ASecondVoiceCutsOffTheFirst) {
  AudioApp app;
  AudioManager& audio = app.Audio();
  audio.PlayMusic(EAudio::LUMO);
  engine::AudioSource* voice = audio.CharacterPlayer();
  ASSERT_NE(voice, nullptr);
  app.Frames(3);
  // Three frames move the voice past 0.05 s, so that a position below 0.01 s after the next
  // request can only mean a restart.
  float before = voice->Time();
  EXPECT_GT(before, 0.05f);
  audio.PlayMusic(EAudio::PIG);
  EXPECT_EQ(audio.CharacterPlayer(), voice);
  EXPECT_LT(voice->Time(), 0.01f);  // started over with the new voice
  EXPECT_TRUE(voice->IsPlaying());
  EXPECT_EQ(audio.ShotPlayerCount(), 0u);  // voices are not effects
}

TEST(AudioManager, ASecondControlSoundReplacesTheFirstAndTheFirstStopStopsIt) {
  AudioApp app;
  AudioManager& audio = app.Audio();
  // Both requests share one looping player, so the function returned for the balls stops whatever
  // that player holds, here the horses.
  DFunction stopBalls = audio.ControlPlayMusic(EAudio::BALL);
  engine::AudioSource* control = audio.ControlPlayer();
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(control->Loop());
  DFunction stopHorses = audio.ControlPlayMusic(EAudio::HORSE);
  EXPECT_EQ(audio.ControlPlayer(), control);
  EXPECT_EQ(control->Clip()->Name(), "Horse_sound effect");
  app.Seconds(2);
  EXPECT_TRUE(control->IsPlaying());  // looping past its length
  stopBalls();
  EXPECT_FALSE(control->IsPlaying());
}

TEST(AudioManager, MusicTakesItsClipFromThePageCurrentAtTheFirstRequestAndKeepsIt) {
  AudioApp app;
  AudioManager& audio = app.Audio();
  // The page is set before the request because the music's pack is chosen by the current page.
  app.Reg().DataManager()->SetInfo<EPage>(EPage::GAME_DISC);
  audio.PlayMusic(EAudio::BGM_GAME05);
  auto first = audio.BackgroundPlayer()->Clip();
  ASSERT_TRUE(first);
  app.Reg().DataManager()->SetInfo<EPage>(EPage::CHOOSE_GAME);  // a pack without Game05
  // A new lookup in this page's pack would find nothing, so getting the same clip shows that the
  // first result was kept.
  audio.PlayMusic(EAudio::BGM_GAME05);
  EXPECT_EQ(audio.BackgroundPlayer()->Clip(), first);
  EXPECT_EQ(app.Reg().DataManager()->GetInfo<EAudio>(), EAudio::BGM_GAME05);
  EXPECT_TRUE(audio.BackgroundPlayer()->Loop());
  EXPECT_FLOAT_EQ(audio.BackgroundPlayer()->Volume(), 0.3f);
}

TEST(AudioManager, AMissingClipIsRememberedAndPlaysNothing) {
  AudioApp app;
  AudioManager& audio = app.Audio();
  app.Reg().DataManager()->SetInfo<EPage>(EPage::CHOOSE_GAME);  // no Game02 music here
  engine::LogCapture log;
  // The failed lookup is stored like a successful one: changing to a page that has the clip does
  // not bring it back.
  EXPECT_FALSE(audio.GetAudioClip(EAudio::BGM_GAME02));
  EXPECT_TRUE(log.Contains("資源包: ChooseGame, 查無物件名稱: Game02"));
  app.Reg().DataManager()->SetInfo<EPage>(EPage::GAME_LOTTERY);  // would have it, but it is cached
  EXPECT_FALSE(audio.GetAudioClip(EAudio::BGM_GAME02));
  audio.PlayMusic(EAudio::BGM_GAME02);
  EXPECT_FALSE(audio.BackgroundPlayer()->IsPlaying());
}

TEST(AudioManager, ChangeSetSwitchesPacksAndCaches) {
  AudioApp app;
  AudioManager& audio = app.Audio();
  auto plain = audio.GetAudioClip(EAudio::DART);
  ASSERT_TRUE(plain);
  audio.ChangeSet();
  EXPECT_EQ(app.Reg().DataManager()->GetInfo<AudioManager::ESound>(), AudioManager::ESound::GOOGLE);
  auto google = audio.GetAudioClip(EAudio::DART);
  ASSERT_TRUE(google);
  // The pointers are compared: the same name gives a different clip object once the set has
  // changed.
  EXPECT_NE(google, plain);
  EXPECT_NE(google->Duration(), 0);
  audio.ChangeSet();
  EXPECT_EQ(audio.GetAudioClip(EAudio::DART), plain);  // the default cache again
}

TEST(CustomButton, PlaysItsSoundBeforeTheListenersAndNothingWhenDisabled) {
  AudioApp app;
  AudioManager& audio = app.Audio();
  engine::Node* canvas = content::MakeCanvas(app.world, "ButtonCanvas", 5);
  auto* img =
      content::MakeImage(*canvas, "Button", content::Place::Center({0, 0}, {200, 100}), nullptr);
  auto* button = img->GetNode().AddComponent<CustomButton>();
  button->SetAudio(EAudio::CHOOSE);
  // The value 99 is far from any count reached here, so finding it unchanged later means that the
  // listener did not run.
  size_t playersWhenClicked = 99;
  button->AddListener([&] { playersWhenClicked = audio.ShotPlayerCount(); });
  app.Frames(1);
  // The button sits at the centre of the 720 by 1280 screen, which is (360, 640). Press and
  // release are both queued before the frame that handles them.
  app.tw.input.InjectPointerDown({360, 640});
  app.tw.input.InjectPointerUp({360, 640});
  app.Frames(1);
  EXPECT_EQ(playersWhenClicked, 1u);  // the sound had started when the listener ran
  button->SetInteractable(false);
  playersWhenClicked = 99;
  app.Seconds(1);
  app.tw.input.InjectPointerDown({360, 640});
  app.tw.input.InjectPointerUp({360, 640});
  app.Frames(1);
  EXPECT_EQ(playersWhenClicked, 99u);
  EXPECT_EQ(audio.ShotPlayerCount(), 1u);
  EXPECT_FALSE(audio.GetShotPlayer() == nullptr);
}

}  // namespace
