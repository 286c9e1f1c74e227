/*
 * Drives the mascot chooser through simulated taps and checks the name, sprite, sounds and
 * animation it produces, along with what reaches the data manager. Each test builds its own
 * PagesApp, which opens on ChooseCharacters with Lumo as the stored mascot. The arrows leave the
 * stored value alone; Confirm writes the mascot on show and leads to ChooseGame, which picks its
 * sprite from that value. A tap may ask for a scene change, so the tests run frames before they
 * look at the new scene.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/framework/ToolbarView.h"
#include "pages/PagesFixture.h"
#include "pages/choosecharacter/CharacterManager.h"
#include "pages/choosegame/GameChoose.h"
#include "ui/UIAnimatorManager.h"

using testing_support::PagesApp;

namespace {

constexpr const char* kPrevious = "Canvas_ChooseCharacter/Previous";
constexpr const char* kNext = "Canvas_ChooseCharacter/Next";
constexpr const char* kConfirm = "Canvas_ChooseCharacter/Confirm";

// Gives an empty string when the page or its name label is absent, so a comparison fails with a
// readable message instead of dereferencing null.
std::string NameShown(PagesApp& app) {
  auto* page = app.Find<CharacterManager>();
  return page && page->m_ViewCharacterName ? page->m_ViewCharacterName->GetText() : "";
}

// Collects the flip-books still in force. A tween asked to stop can remain in the driver's list
// for a while, so it is left out; a world without a driver gives an empty result.
std::vector<UIImageAnimation*> FlipBooks(const engine::World& world) {
  std::vector<UIImageAnimation*> out;
  if (auto* driver = UIAnimatorManager::Driver(world))
    for (const auto& t : driver->Tweens())
      if (auto* f = dynamic_cast<UIImageAnimation*>(t.get()); f && !t->StopRequested())
        out.push_back(f);
  return out;
}

TEST(CharacterPage, PreviousAndNextWrapAroundTheFiveMascots) {
  PagesApp app(false);
  ASSERT_EQ(app.Scene(), "ChooseCharacters");
  EXPECT_EQ(NameShown(app), "Lumo");
  struct Step {
    const char* button;
    const char* name;
  };
  // The steps cross the ends both ways: with Lumo first, one step back lands on the last mascot,
  // 小7, and a later step forward from 小7 returns to Lumo.
  const Step steps[] = {{kPrevious, "小7"}, {kPrevious, "撲滿豬"}, {kNext, "小7"},
                        {kNext, "Lumo"},    {kNext, "桔子"},       {kNext, "栗子"}};
  for (const Step& s : steps) {
    app.Tap(s.button);
    EXPECT_EQ(NameShown(app), s.name) << "after " << s.button;
    EXPECT_TRUE(app.Shows(s.name));
  }
  // Browsing stores nothing.
  EXPECT_EQ(app.Reg().DataManager()->GetInfo<ECharacter>(), ECharacter::LUMO);
}

TEST(CharacterPage, ArrowsPlayTheChooseSoundThenTheNewVoiceAndConfirmTheButtonSoundOnly) {
  PagesApp app(false);
  auto& played = app.sounds->played;
  // The page opens with the stored mascot's voice.
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.back(), EAudio::LUMO);
  played.clear();
  app.Tap(kPrevious);
  EXPECT_EQ(played, (std::vector<EAudio>{EAudio::CHOOSE, EAudio::SEVEN}));
  played.clear();
  app.Tap(kNext);
  app.Tap(kNext);
  EXPECT_EQ(played,
            (std::vector<EAudio>{EAudio::CHOOSE, EAudio::LUMO, EAudio::CHOOSE, EAudio::ORANGE}));
  played.clear();
  app.Tap(kConfirm);
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.front(), EAudio::BUTTON);
  // The range test relies on the mascot voices lying together in EAudio from LUMO to SEVEN, with
  // BUTTON outside them.
  for (EAudio a : played) EXPECT_FALSE(a >= EAudio::LUMO && a <= EAudio::SEVEN);
}

TEST(CharacterPage, ConfirmStoresTheShownMascotAndTheGameChoiceShowsIt) {
  PagesApp app(false);
  app.Tap(kNext);
  app.Tap(kNext);
  ASSERT_EQ(NameShown(app), "栗子");
  app.Tap(kConfirm);
  app.Frames(1);
  EXPECT_EQ(app.Reg().DataManager()->GetInfo<ECharacter>(), ECharacter::CHESTNUT);
  ASSERT_EQ(app.Scene(), "ChooseGame");
  auto* games = app.Find<GameChoose>();
  ASSERT_TRUE(games && games->m_Character && games->m_Character->GetSprite());
  EXPECT_EQ(games->m_Character->GetSprite()->Name(), "Character_pic栗子");
}

TEST(CharacterPage, ComingBackShowsTheStoredMascotNotTheLastOneBrowsed) {
  PagesApp app(false);
  app.Tap(kNext);
  app.Tap(kConfirm);
  app.Frames(1);
  ASSERT_EQ(app.Scene(), "ChooseGame");
  // Back from the game choice.
  app.Tap("Toolbar/Back");
  app.Frames(1);
  ASSERT_EQ(app.Scene(), "ChooseCharacters");
  EXPECT_EQ(NameShown(app), "桔子");
  // Browse without confirming, then come back as the loading page would bring you.
  app.Tap(kNext);
  app.Tap(kNext);
  ASSERT_EQ(NameShown(app), "撲滿豬");
  // Loading the scene directly skips Confirm, so 撲滿豬 is never stored and the page must fall back
  // to 桔子.
  app.world.LoadScene("ChooseCharacters");
  app.Frames(2);
  EXPECT_EQ(NameShown(app), "桔子");
  EXPECT_EQ(app.sounds->played.back(), EAudio::ORANGE);
}

TEST(CharacterPage, OneFlipBookAtATimeCyclingTheMascotsFramesInASecondAndAHalf) {
  PagesApp app(false);
  auto* page = app.Find<CharacterManager>();
  ASSERT_TRUE(page && page->characterImage);
  // Taps 0, 3 and 6 go back and the other four go forward, a net single step from Lumo to 桔子. A
  // flip-book left running by an earlier mascot would raise the count above one.
  for (int i = 0; i < 7; ++i) app.Tap(i % 3 ? kNext : kPrevious);
  ASSERT_EQ(FlipBooks(app.world).size(), 1u);
  EXPECT_EQ(FlipBooks(app.world)[0]->m_Image.Get(), page->characterImage);
  // Every frame of the shown mascot appears within one cycle, and the loop goes on.
  const auto& frames =
      page->m_CharacterData[static_cast<size_t>(page->m_iCharacterNumber)].ChooseCharacter();
  ASSERT_EQ(frames.size(), 6u);
  std::set<std::string> seen;
  // 45 frames make one cycle, so 90 frames cover two, and the animation may start anywhere in its
  // cycle.
  for (int f = 0; f < 45 * 2; ++f) {
    app.Frames(1);
    ASSERT_TRUE(page->characterImage->GetSprite());
    seen.insert(page->characterImage->GetSprite()->Name());
  }
  // Comparing sets of names also catches a sprite that belongs to another mascot.
  std::set<std::string> all;
  for (const auto& s : frames) all.insert(s->Name());
  EXPECT_EQ(seen, all);
  EXPECT_EQ(FlipBooks(app.world).size(), 1u);
}

TEST(CharacterPage, TheToolbarShowsNoButtonsHereAndBackOnTheGameChoice) {
  PagesApp app(false);
  auto* toolbar = dynamic_cast<View::ToolbarView*>(app.Pages().GetToolbar());
  ASSERT_TRUE(toolbar);
  EXPECT_FALSE(toolbar->m_Back->GetNode().ActiveSelf());
  EXPECT_FALSE(toolbar->m_Home->GetNode().ActiveInHierarchy());
  app.Tap(kConfirm);
  app.Frames(1);
  EXPECT_TRUE(toolbar->m_Back->GetNode().ActiveSelf());
  EXPECT_FALSE(toolbar->m_Home->GetNode().ActiveInHierarchy());
}

}  // namespace
