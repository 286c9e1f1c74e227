/*
 * Drives the real lamp page inside a simulated app, from the turned cards to the announced result.
 * A test opens a list of options on its LampApp, then moves the page on with taps, frames and
 * seconds; the phases run Cards, Prompt, Rubbing, Smoke, Character, Result, and Again goes back to
 * Prompt with a new draw. The draw is made before the tap, so the tests note it first and compare
 * the announcement with it afterwards. The overlay outlives the page, which is why leaving early
 * is followed by a check that the overlay is back at rest. Long texts, fairness and a partly used
 * round are tested on the same rig.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "content/game03/Game03Art.h"
#include "content/game03/Game03Pack.h"
#include "engine/Log.h"
#include "game/GameRig.h"
#include "game/TestGames.h"
#include "game/TextFitCheck.h"
#include "game/framework/CardFactory.h"
#include "game/minigames/lamp/Game03View.h"
#include "game/minigames/lamp/LampPlayer.h"
#include "game/minigames/lamp/RegisterLamp.h"
#include "services/Vibrate.h"
#include "ui/UIAnimationMono.h"

using Game::Game03View;
using Phase = Game::Game03View::Phase;

namespace {

// Vibrations asked for, kept outside the back end the service owns.
struct Buzzes {
  // Lengths in milliseconds, in the order of the calls; the size serves as the number of
  // vibrations so far.
  std::vector<std::int64_t> ms;
};
// Writes to a shared record instead of keeping its own, because the object is moved into Vibrate
// and the test holds no pointer to it afterwards.
class RecordingVibrator : public IVibrator {
 public:
  explicit RecordingVibrator(std::shared_ptr<Buzzes> out) : out_(std::move(out)) {}
  void Init() override {}
  void VibrateFor(std::int64_t milliseconds) override { out_->ms.push_back(milliseconds); }
  std::string Name() const override { return "recording"; }

 private:
  std::shared_ptr<Buzzes> out_;
};

// The app with the real lamp page, pack and fairness player.
struct LampApp : game_test::GameRig<Game03View> {
  // Owned jointly with the vibrator, so the record stays readable whichever of the two goes first.
  std::shared_ptr<Buzzes> buzzes = std::make_shared<Buzzes>();

  LampApp() : GameRig(EGame::MAGIC_LAMP, minigames::RegisterLamp, content::RegisterGame03Pack) {
    // Done in the constructor's body, when buzzes already exists; the vibrator needs that record
    // at birth.
    Vibrate::SetBackend(std::make_unique<RecordingVibrator>(buzzes));
  }
  // The back end is set on no particular object and would outlive this app, so it is taken out
  // here. Otherwise a later test that sets none would go on writing into this record.
  ~LampApp() { Vibrate::SetBackend(nullptr); }

  // Declaring Open here hides the base's overloads, so the call has to name GameRig::Open; without
  // the qualifier it would call itself.
  void Open(const std::vector<std::string>& options, ECharacter who = ECharacter::LUMO) {
    GameRig::Open(options, who);
  }
  void Open(int n) { Open(Numbered(n)); }
  using GameRig::Until;
  // Looks the page up again on each check and counts a missing page as not there yet, so it may be
  // used while pages change. The using line above keeps the rig's predicate form visible, which
  // this overload would otherwise hide.
  bool Until(Phase phase, float seconds = 4) {
    return Until([&] { return FindPage() && FindPage()->CurrentPhase() == phase; }, seconds);
  }
  // Confirms the cards once they have turned; the lamp and its prompt are up after it.
  void ToPrompt() {
    // The confirm button takes no tap during the turn; one sent sooner would leave the page in
    // Cards.
    Seconds(0.8f);
    Tap(Page()->OptionButton()->m_BtnConfirm->GetNode());
  }
  std::shared_ptr<engine::Sprite> Art(std::string_view name) {
    // Finds a sprite only once the pack is loaded; without the pack the result is null.
    engine::Pack* pack = tw.assets.FindPack("Game03");
    return pack ? pack->FindSprite(std::string(name)) : nullptr;
  }
};

// Asks about the whole chain of parents, so an active node under a hidden one counts as hidden.
// Null counts as hidden too, which lets a test ask about a part that has not been made yet.
bool Shown(engine::Node* n) {
  return n && n->ActiveInHierarchy();
}

// Where a node's rectangle lies on the screen (reference pixels, y up).
engine::Rect ScreenRect(const engine::Node& n) {
  auto corners = n.Transform().WorldCorners();
  // Both bounds start at the first corner, not at zero, or the screen's origin would be drawn into
  // each rectangle. Corners (10, 20), (110, 20), (110, 70) and (10, 70) give lo = (10, 20) and hi
  // = (110, 70), returned as position and size {10, 20, 100, 50}.
  engine::Vec2 lo = engine::WorldToScreen(corners[0]), hi = lo;
  for (const auto& c : corners) {
    engine::Vec2 p = engine::WorldToScreen(c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
bool Shown(engine::Button* b) {
  return b && Shown(&b->GetNode());
}

engine::Image* Picture(engine::Node* n) {
  return n ? n->GetComponent<engine::Image>() : nullptr;
}

// The overlay as a fresh game page finds it.
void ExpectInitialOverlay(View::NotificationView& o, const std::string& when) {
  // These are the resting values, not the lamp's: the text's offsets are 20 and -20 here, but (60,
  // 75) and (-60, -15) while the lamp's character talks. A page that leaves without putting back
  // what it moved fails on one of these lines.
  EXPECT_FALSE(o.AnnounceShown()) << when;
  EXPECT_EQ(o.m_ResultText->Transform().offsetMin(), (engine::Vec2{20, 20})) << when;
  EXPECT_EQ(o.m_ResultText->Transform().offsetMax(), (engine::Vec2{-20, -20})) << when;
  EXPECT_EQ(o.m_Talk->Transform().LocalPosition(), (engine::Vec3{0, 0, 0})) << when;
  EXPECT_EQ(o.m_Character->Transform().LocalPosition(), (engine::Vec3{0, -200, 0})) << when;
  EXPECT_EQ(o.m_Character->GetSprite(), o.m_FirstUI) << when;
  EXPECT_FALSE(o.m_UIImageAni) << "no frames of the lamp's character left running, " << when;
}

TEST(Lamp, FlowOnTwoFourNineAndTenOptions) {
  // Card places from the top-left of the 720-wide holder, in reading order.
  const std::map<int, std::vector<engine::Vec2>> layout{
      {2, {{282, -230}, {438, -230}}},
      {4, {{282, -150}, {438, -150}, {282, -433}, {438, -433}}},
      {9,
       {{204, -90},
        {360, -90},
        {516, -90},
        {204, -334},
        {360, -334},
        {516, -334},
        {204, -578},
        {360, -578},
        {516, -578}}},
      {10,
       {{126, -90},
        {282, -90},
        {438, -90},
        {594, -90},
        {126, -334},
        {282, -334},
        {438, -334},
        {594, -334},
        {282, -578},
        {438, -578}}},
  };
  // The places follow from columns 156 apart, centred on x = 360, the middle of the holder: two
  // cards lie at 360 - 78 = 282 and 360 + 78 = 438, four at 126 to 594. A short last row is
  // centred the same way, as with the ninth and tenth cards. Rows are 283 apart for four options
  // and 244 for nine or ten.
  for (const auto& [n, places] : layout) {
    LampApp app;
    app.Open(n);
    Game03View* page = app.Page();
    ASSERT_TRUE(page) << n;
    // The cast is to a reference, so a factory of another kind throws and ends the test here.
    auto& cards = dynamic_cast<Game::CardFactory&>(*page->OptionList()->m_OptionFactory);
    // Asserted before the loops, which index the cards and the expected places with the same i.
    ASSERT_EQ(cards.Cards().size(), places.size()) << n;
    for (size_t i = 0; i < places.size(); ++i) {
      // Card and name are separate nodes and each has to be given the place; checking one would
      // not prove the other.
      EXPECT_EQ(cards.Cards()[i].Card->Transform().anchoredPosition(), places[i]) << n << " " << i;
      EXPECT_EQ(cards.Cards()[i].Text->Transform().anchoredPosition(), places[i]) << n << " " << i;
    }
    EXPECT_TRUE(Shown(app.Toolbar()->m_Back));
    // Every card whole on the screen, clear of the back button and the confirm button, with
    // its name inside it.
    const engine::Rect back = ScreenRect(app.Toolbar()->m_Back->GetNode());
    const engine::Rect ok = ScreenRect(page->OptionButton()->m_BtnConfirm->GetNode());
    for (size_t i = 0; i < places.size(); ++i) {
      const engine::Rect card = ScreenRect(*cards.Cards()[i].Card.Get());
      // Only the middle of the name is taken here; the LampFit test measures the text itself.
      const engine::Vec2 label = ScreenRect(*cards.Cards()[i].Text.Get()).center();
      EXPECT_GE(card.min().x, 0) << n << " " << i;
      EXPECT_LE(card.max().x, engine::kReferenceWidth) << n << " " << i;
      // The y axis points up, so being below the button means that the card's top edge is under
      // the button's bottom edge.
      EXPECT_LT(card.max().y, back.min().y) << "below the back button, " << n << " " << i;
      EXPECT_GT(card.min().y, ok.max().y) << "above the confirm button, " << n << " " << i;
      EXPECT_TRUE(card.Contains(label)) << n << " " << i;
    }

    // During the turn the confirm button takes no tap.
    app.Frames(4);
    engine::Node& confirm = page->OptionButton()->m_BtnConfirm->GetNode();
    app.Tap(confirm);
    EXPECT_EQ(page->CurrentPhase(), Phase::Cards) << n;
    // The lamp is made on confirming, not on opening, so a null here shows that the tap did not
    // get through.
    EXPECT_EQ(page->Lamp(), nullptr) << n;
    EXPECT_TRUE(Shown(&page->OptionList()->GetNode())) << n;

    // Together with the four frames above this outlasts the turn, and the same button now works.
    app.Seconds(0.7f);
    app.Tap(confirm);
    ASSERT_EQ(page->CurrentPhase(), Phase::Prompt) << n;
    EXPECT_FALSE(Shown(&page->OptionList()->GetNode())) << n;
    EXPECT_FALSE(Shown(&confirm)) << n;
    EXPECT_TRUE(Shown(page->Lamp())) << n;
    EXPECT_TRUE(Shown(page->Prompt())) << n;
    EXPECT_TRUE(Shown(app.Toolbar()->m_Back)) << "the back button stays until the tap, " << n;

    // Gathers the different results of twelve plays. With even draws, two options would give the
    // same one twelve times in a row in 2 of 4096 runs, so more than one is expected even for the
    // shortest list.
    std::set<std::string> results;
    for (int play = 0; play < 12; ++play) {
      // The result is fixed before the tap; the show only reveals it.
      ASSERT_EQ(page->CurrentPhase(), Phase::Prompt) << n << " play " << play;
      ASSERT_EQ(page->Drawn().size(), 1u);
      const std::string fixed = page->DrawnResult();
      EXPECT_EQ(fixed, page->Options()[static_cast<size_t>(page->Drawn()[0])]);
      app.Seconds(0.3f);
      app.Tap(page->Prompt()->GetNode());
      EXPECT_EQ(page->CurrentPhase(), Phase::Rubbing) << n;
      EXPECT_FALSE(Shown(app.Toolbar()->m_Back)) << "hidden from the tap, " << n;
      // The phases are awaited one after another, so a show that left one out would run into the
      // time limit and fail.
      ASSERT_TRUE(app.Until(Phase::Smoke)) << n;
      ASSERT_TRUE(app.Until(Phase::Character)) << n;
      ASSERT_TRUE(app.Until(Phase::Result)) << n;
      ASSERT_TRUE(app.Overlay()->AnnounceShown()) << n;
      EXPECT_EQ(app.Overlay()->m_ResultText->GetText(), fixed) << n;
      EXPECT_TRUE(Shown(app.Toolbar()->m_Again)) << n;
      EXPECT_FALSE(Shown(app.Toolbar()->m_Back)) << n;
      results.insert(fixed);

      // Again: the lamp and its prompt at once, no cards.
      app.Toolbar()->ClickAgain();
      app.Frames(1);
      EXPECT_FALSE(app.Overlay()->AnnounceShown()) << n;
      EXPECT_FALSE(Shown(&page->OptionList()->GetNode())) << n;
      EXPECT_FALSE(Shown(&confirm)) << n;
      EXPECT_TRUE(Shown(page->Prompt())) << n;
      EXPECT_FALSE(Shown(page->CharacterNode())) << n;
      EXPECT_TRUE(Shown(app.Toolbar()->m_Back)) << n;
    }
    // Opening the page already counts as the first play, and each of the twelve Again clicks adds
    // one: 1 + 12 = 13.
    EXPECT_EQ(page->PlayCount(), 13);
    EXPECT_GT(results.size(), 1u) << "again draws anew, " << n;
  }
}

// Follows one play frame by frame. Each while loop runs as long as its phase lasts and stops on
// the first frame of the next, so the checks after a loop see the new phase at its very start.
TEST(Lamp, TheTapRubsThenTheSmokeBurstsWithAVibrationAndTheCharacterAnnounces) {
  LampApp app;
  app.Open({"拉麵", "水餃", "咖哩飯"}, ECharacter::PIG);
  Game03View* page = app.Page();
  app.ToPrompt();
  // The table is indexed by the character's enum value, so its order has to follow ECharacter.
  const auto& art = content::game03::kCharacterLampArt[static_cast<size_t>(ECharacter::PIG)];
  EXPECT_EQ(Picture(page->Lamp())->GetSprite(), app.Art(art.lamp)) << "the character's own lamp";
  // The prompt pulses.
  const engine::Vec3 before = page->Prompt()->GetNode().Transform().LocalScale();
  // The scale is compared at two moments, so this step must not be a whole period of the pulse, or
  // both would be equal.
  app.Seconds(0.25f);
  EXPECT_NE(page->Prompt()->GetNode().Transform().LocalScale(), before);

  app.Tap(page->Prompt()->GetNode());
  ASSERT_EQ(page->CurrentPhase(), Phase::Rubbing);
  EXPECT_FALSE(Shown(page->Prompt()));
  EXPECT_TRUE(Shown(page->Rubbing()));
  EXPECT_TRUE(Shown(page->Lamp()));
  // Sprites are told apart by pointer. That works because the page and Art get the same object for
  // the same name.
  std::set<engine::Sprite*> rubFrames;
  while (page->CurrentPhase() == Phase::Rubbing) {
    EXPECT_TRUE(app.buzzes->ms.empty()) << "no vibration before the smoke";
    rubFrames.insert(Picture(page->Rubbing())->GetSprite().get());
    // A second tap is impossible: the prompt is hidden and its click does nothing.
    static_cast<engine::Button*>(page->Prompt())->OnClick();
    app.Frames(1);
  }
  EXPECT_EQ(rubFrames.size(), content::game03::kRubFrames.size()) << "every rubbing frame shows";

  ASSERT_EQ(page->CurrentPhase(), Phase::Smoke);
  EXPECT_FALSE(Shown(page->Rubbing()));
  EXPECT_TRUE(Shown(page->Smoke()));
  // Read on the first frame of the phase, so the vibration has to come with the change of phase
  // itself, once and for 1500 ms.
  EXPECT_EQ(app.buzzes->ms, std::vector<std::int64_t>{1500});
  // The smoke starts as clear white and grows out of the spout into the whole cloud.
  app.Frames(1);
  const float alpha0 = Picture(page->Smoke())->GetColor().a;
  EXPECT_LT(alpha0, 0.5f);
  // A list of changes, not a set, so the order counts: a sprite held over several frames is noted
  // once, and A A B B becomes A, B.
  std::vector<engine::Sprite*> shown;
  while (page->CurrentPhase() == Phase::Smoke) {
    engine::Sprite* now = Picture(page->Smoke())->GetSprite().get();
    if (shown.empty() || shown.back() != now) shown.push_back(now);
    app.Frames(1);
  }
  std::vector<engine::Sprite*> burst;
  for (std::string_view name : content::game03::kSmokeGrowFrames)
    burst.push_back(app.Art(name).get());
  // The whole cloud is not among the growing frames but must follow them as the last sprite.
  burst.push_back(app.Art(content::game03::Art::SMOKE).get());
  EXPECT_EQ(shown, burst);

  ASSERT_EQ(page->CurrentPhase(), Phase::Character);
  EXPECT_EQ(Picture(page->Smoke())->GetColor(), engine::Color::White()) << "the fade ended";
  EXPECT_FALSE(Shown(page->Smoke()));
  engine::Image* genie = Picture(page->CharacterNode());
  EXPECT_TRUE(Shown(page->CharacterNode()));
  EXPECT_EQ(genie->GetSprite(), app.Art(art.genie));
  // Holds only near the start of the fade, which is where the loop above stopped.
  EXPECT_LT(genie->GetColor().a, 0.3f) << "fades in from clear white";
  EXPECT_EQ(app.buzzes->ms.size(), 1u);
  // The cloud over it clears while the character fades in.
  engine::Node* cloud = page->CharacterNode()->Find("Puff");
  ASSERT_TRUE(cloud);
  // A set will do here: the check below asks that each clearing frame was seen, not in what order.
  std::set<engine::Sprite*> clearing;
  // Starts from the alpha already reached, so the loop proves that it does not fall from one frame
  // to the next.
  float lastAlpha = genie->GetColor().a;
  while (page->CurrentPhase() == Phase::Character) {
    clearing.insert(Picture(cloud)->GetSprite().get());
    EXPECT_GE(genie->GetColor().a, lastAlpha);
    lastAlpha = genie->GetColor().a;
    app.Frames(1);
  }
  for (std::string_view name : content::game03::kSmokeClearFrames)
    EXPECT_EQ(clearing.count(app.Art(name).get()), 1u) << name;

  ASSERT_EQ(page->CurrentPhase(), Phase::Result);
  EXPECT_FALSE(Shown(page->CharacterNode()));
  View::NotificationView& o = *app.Overlay();
  ASSERT_TRUE(o.AnnounceShown());
  EXPECT_EQ(o.m_ResultText->GetText(), page->DrawnResult());
  EXPECT_EQ(o.m_Talk->GetSprite(), app.Art(content::game03::Art::TALK));
  // The lamp's own layout of the bubble, which has to be undone on leaving; ExpectInitialOverlay
  // holds the values it returns to.
  EXPECT_EQ(o.m_ResultText->Transform().offsetMin(), (engine::Vec2{60, 75}));
  EXPECT_EQ(o.m_ResultText->Transform().offsetMax(), (engine::Vec2{-60, -15}));
  EXPECT_EQ(o.m_Talk->Transform().anchoredPosition(), (engine::Vec2{0, -90}));
  EXPECT_EQ(o.m_Character->Transform().anchoredPosition(), (engine::Vec2{0, -313}));
  // The overlay's character stands where the page's one faded in, and talks in a loop.
  const engine::Vec2 mine = page->CharacterNode()->Transform().ScreenPosition();
  const engine::Vec2 theirs = o.m_Character->Transform().ScreenPosition();
  EXPECT_NEAR(mine.x, theirs.x, 0.5f);
  EXPECT_NEAR(mine.y, theirs.y, 0.5f);
  std::set<engine::Sprite*> talk;
  // Ninety frames have to cover a full loop of the talk, since the set must equal the expected
  // frames, with none missing and none besides.
  for (int i = 0; i < 90; ++i) {
    talk.insert(o.m_Character->GetSprite().get());
    app.Frames(1);
  }
  std::set<engine::Sprite*> expected;
  for (std::string_view name : art.talk) expected.insert(app.Art(name).get());
  EXPECT_EQ(talk, expected);
  // Aligned right, clear of the lamp on the left.
  EXPECT_GT(app.Toolbar()->m_Again->Transform().anchoredPosition().x, 100);
}

// An empty string is an absent option: it keeps its place in the list but must not be drawn. Each
// block has its own app, so the refused list starts without a page left over from the first.
TEST(Lamp, AbsentOptionsAreNeverDrawnAndAListWithoutAPresentOneIsRefused) {
  {
    LampApp app;
    app.Open({"", "水餃", "", "拉麵"});
    Game03View* page = app.Page();
    app.ToPrompt();
    std::map<std::string, int> seen;
    // Again is clicked without a tap on the prompt, so the page stays in Prompt and no show has to
    // run for the 400 draws.
    for (int play = 0; play < 400; ++play) {
      ASSERT_EQ(page->CurrentPhase(), Phase::Prompt);
      ++seen[page->DrawnResult()];
      app.Toolbar()->ClickAgain();  // a new play draws again, before any tap
    }
    // Uses count, because seen[""] would add an entry and spoil the size check that follows.
    EXPECT_EQ(seen.count(""), 0u);
    ASSERT_EQ(seen.size(), 2u);
    // Even between the two present options: 120 is eight standard deviations below 200.
    EXPECT_GT(seen["水餃"], 120);
    EXPECT_GT(seen["拉麵"], 120);
  }
  {
    LampApp app;
    // Has to exist before Open, or the refusal would be logged unheard.
    engine::LogCapture log;
    app.Open({"", ""});
    app.Frames(2);
    EXPECT_EQ(app.Scene(), "ChooseOpition");
    EXPECT_EQ(log.Count("MAGIC_LAMP cannot play a list without a present option"), 1);
    // Leaves time for a show that started in spite of the refusal to reach the overlay or the
    // animation driver.
    app.Seconds(3);
    EXPECT_FALSE(app.Overlay()->AnnounceShown());
    EXPECT_EQ(UIAnimatorManager::Driver(app.world)->Count(), 0u);
  }
}

// Takes each phase before the result in a fresh app, brings the page there, presses the key and
// then looks for traces.
TEST(Lamp, TheBackKeyInAnyStateLeavesNothingOfTheGameRunning) {
  for (Phase moment :
       {Phase::Cards, Phase::Prompt, Phase::Rubbing, Phase::Smoke, Phase::Character}) {
    LampApp app;
    engine::LogCapture log;
    app.Open(5);
    if (moment != Phase::Cards) app.ToPrompt();
    if (moment != Phase::Cards && moment != Phase::Prompt) {
      static_cast<engine::Button*>(app.Page()->Prompt())->OnClick();
      ASSERT_TRUE(app.Until(moment));
      app.Frames(3);  // in the middle of it
    }
    ASSERT_EQ(app.Page()->CurrentPhase(), moment);
    app.tw.input.InjectKey(engine::Key::Back);
    app.Frames(2);
    const int m = static_cast<int>(moment);
    EXPECT_EQ(app.Scene(), "ChooseGame") << m;
    // Steps still pending would fire in this time and show up as a running animation, a log line
    // or a changed overlay.
    app.Seconds(5);
    EXPECT_EQ(UIAnimatorManager::Driver(app.world)->Count(), 0u) << m;
    EXPECT_EQ(log.Count("magic lamp"), 0) << m;
    ExpectInitialOverlay(*app.Overlay(), "after leaving in phase " + std::to_string(m));
    // One vibration is allowed, as in Smoke and Character the burst is already past; a second
    // would mean that the show ran on.
    EXPECT_LE(app.buzzes->ms.size(), 1u) << m;
  }
}

// Both games run in one app on purpose: the overlay is carried over from the page left halfway,
// while a fresh app would have nothing left to find.
TEST(Lamp, BackDuringTheSmokeLeavesAndTheNextGameFindsTheOverlayAsNew) {
  LampApp app;
  app.Open({"拉麵", "水餃"}, ECharacter::SEVEN);
  app.ToPrompt();
  app.Tap(app.Page()->Prompt()->GetNode());
  ASSERT_TRUE(app.Until(Phase::Smoke));
  app.Frames(5);
  // The back button is hidden here; the phone's back key still leaves.
  EXPECT_FALSE(Shown(app.Toolbar()->m_Back));
  app.tw.input.InjectKey(engine::Key::Back);
  app.Frames(2);
  EXPECT_EQ(app.Scene(), "ChooseGame");
  app.Seconds(4);
  EXPECT_FALSE(app.Overlay()->AnnounceShown());

  // The next game, a first play to its result with another character.
  app.Open({"咖哩飯", "牛肉麵", "便當"}, ECharacter::ORANGE);
  ASSERT_TRUE(app.Page());
  ExpectInitialOverlay(*app.Overlay(), "when the next game opens");
  app.ToPrompt();
  app.Tap(app.Page()->Prompt()->GetNode());
  ASSERT_TRUE(app.Until(Phase::Result));
  const auto& art = content::game03::kCharacterLampArt[static_cast<size_t>(ECharacter::ORANGE)];
  EXPECT_EQ(app.Overlay()->m_ResultText->GetText(), app.Page()->DrawnResult());
  std::set<engine::Sprite*> expected;
  for (std::string_view name : art.talk) expected.insert(app.Art(name).get());
  // Asks only for one of the talking frames, since the loop need not be at a particular one when
  // the result comes up.
  EXPECT_EQ(expected.count(app.Overlay()->m_Character->GetSprite().get()), 1u);
}

// First a real run over the page, then the announcement is changed by hand to prove that the
// reader goes by what is on the screen and not by the page's own draw.
TEST(Lamp, TheFairnessRunPassesThroughThePageAndItsReaderCanFail) {
  LampApp app;
  app.Start();
  // The host gets the world and a way to step one frame, so the run goes through the same
  // simulated time as the other tests.
  Game::FairnessHost host{app.world, [&app] { app.Frames(1); }};
  Game::FairnessSettings s;
  s.game = EGame::MAGIC_LAMP;
  s.plays = 300;
  s.options = 7;
  s.seed = 5;
  Game::FairnessReport r = Game::RunFairness(host, s);
  EXPECT_TRUE(r.Passed()) << r.Text(s);
  EXPECT_EQ(r.plays, 300);
  EXPECT_EQ(r.mismatches, 0);
  // 300 plays over 7 options give about 43 each, so a count of zero points to an option that
  // cannot be drawn.
  for (long count : r.counts) EXPECT_GT(count, 0);

  // The player reads the announcement: another text there is another option.
  Game03View* page = app.Page();
  ASSERT_TRUE(page && page->CurrentPhase() == Phase::Result);
  Game::LampPlayer reader;
  const int drawn = page->Drawn()[0];
  ASSERT_EQ(reader.Landed(*page), std::vector<int>{drawn});
  // The next option, wrapping from 6 to 0, so the text is always that of an option other than the
  // drawn one.
  app.Overlay()->m_ResultText->SetText(page->Options()[static_cast<size_t>((drawn + 1) % 7)]);
  EXPECT_NE(reader.Landed(*page), std::vector<int>{drawn});
  app.Overlay()->CloseAnnounce(true);
  // With the announcement closed nothing can be read, and the reader says so with -1 instead of
  // repeating the last result.
  EXPECT_EQ(reader.Landed(*page), std::vector<int>{-1});
}

TEST(Lamp, TheFairnessCommandKnowsTheGameByItsShortNameInAnyCase) {
  LampApp app;
  for (const char* name : {"lamp", "LAMP", "Lamp", "MAGIC_LAMP", "Game03"}) {
    // The first entry stands for the program's name, as in a real argv.
    std::vector<std::string> args{"dilly", "--fairness", name, "--plays", "5"};
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must not grow from here on, or they could
    // be left dangling.
    for (std::string& a : args) argv.push_back(a.data());
    // New for each name, so a game set by the name before cannot make this one pass.
    Game::FairnessSettings s;
    std::string error;
    ASSERT_TRUE(Game::ParseFairnessArguments(static_cast<int>(argv.size()), argv.data(), s, error));
    EXPECT_EQ(error, "") << name;
    EXPECT_EQ(s.game, EGame::MAGIC_LAMP) << name;
  }
}

TEST(LampFit, LongestOptionsKeepToTheirCardsAndAreAnnouncedWhole) {
  for (const fit_check::Script& script : fit_check::kScripts) {
    SCOPED_TRACE(script.name);
    LampApp app;
    app.Open(fit_check::LongOptions(script, 10));
    Game03View* page = app.Page();
    app.Seconds(0.8f);  // the cards have turned face up
    auto& cards = dynamic_cast<Game::CardFactory&>(*page->OptionList()->m_OptionFactory);
    std::vector<engine::Text*> labels;
    for (const Game::CardFactory::CardClass& c : cards.Cards()) {
      auto* label = c.Text->GetComponent<engine::Text>();
      EXPECT_TRUE(fit_check::BoxWithin(*label, fit_check::Area(*c.Card.Get())));
      labels.push_back(label);
    }
    ASSERT_EQ(labels.size(), 10u);
    EXPECT_TRUE(fit_check::GlyphsKeepToTheirPlaces(labels));
    // Taken before confirming, as the tap hides the cards.
    fit_check::Shot(app.world, std::string("lamp-") + script.name);

    app.Tap(page->OptionButton()->m_BtnConfirm->GetNode());
    ASSERT_EQ(page->CurrentPhase(), Phase::Prompt);
    app.Tap(page->Prompt()->GetNode());
    // Twice the usual limit, because this one wait spans the rubbing, the smoke and the character.
    ASSERT_TRUE(app.Until(Phase::Result, 8));
    engine::Text* result = app.Overlay()->m_ResultText;
    EXPECT_EQ(result->GetText(), page->DrawnResult());
    // Equal strings do not prove that the whole text was laid out, so a cut is asked for
    // separately.
    EXPECT_FALSE(result->LaidOutCut());
    EXPECT_TRUE(fit_check::GlyphsKeepToTheirPlaces({result}));
    fit_check::Shot(app.world, std::string("lamp-result-") + script.name);
  }
}

TEST(Lamp, ARoundWithThreeOfTenLeftShowsThoseCardsAndDrawsAmongThem) {
  LampApp app;
  // Indices from zero into the full list: the second, fifth and ninth options.
  const std::vector<int> left{1, 4, 8};
  // Set before Open, so that the plan is in place when the page is made.
  app.plan = [left] {
    DrawPlan plan;
    plan.inPlay = left;
    plan.noRepeat = true;
    plan.roundSize = 10;
    return plan;
  };
  const std::vector<std::string> all = LampApp::Numbered(10);
  app.Open(all);
  Game03View* page = app.Page();
  ASSERT_TRUE(page);
  auto& cards = dynamic_cast<Game::CardFactory&>(*page->OptionList()->m_OptionFactory);
  ASSERT_EQ(cards.Cards().size(), 3u);
  app.Seconds(0.8f);
  // Card i stands for option left[i], so the second card has to show the fifth option, not the
  // second.
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(cards.Cards()[i].Text->GetComponentInChildren<engine::Text>(true)->GetText(),
              all[static_cast<size_t>(left[i])]);
  fit_check::Shot(app.world, "lamp-3-of-10");
  app.Tap(page->OptionButton()->m_BtnConfirm->GetNode());
  // DrawnInList counts in the full list of ten and can be compared with left as it is, unlike
  // Drawn, which indexes the page's own options.
  ASSERT_EQ(page->DrawnInList().size(), 1u);
  EXPECT_NE(std::find(left.begin(), left.end(), page->DrawnInList()[0]), left.end());
}

}  // namespace
