/*
 * Drives the result overlay inside a running app and checks what its widgets show before, during
 * and after an announcement. Each test starts an app of its own, takes the overlay from it, styles
 * the overlay through its setters as a game would, and then opens, prepares or closes it. The
 * checks read the overlay's own widgets, so they compare sprites, offsets and active flags and not
 * drawn pixels. Anything that finishes over time, such as a bubble animation or the removal of a
 * node, needs frames to be run before it can be seen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/TestGames.h"

using namespace game_test;
using testing_support::AppFixture;

namespace {

// The pointer is filled in only after Start, because the overlay is looked up in the started app.
// It belongs to that app, so it must not outlive the fixture.
struct OverlayFixture : AppFixture {
  View::NotificationView* overlay = nullptr;
  OverlayFixture() {
    // Set before Start, so that start-up code which looks at this preference already finds 0.
    prefs.SetInt("FirstPlayAPPKey", 0);
    Start();
    overlay = Overlay(*this);
  }
  // Four separate sprites, f0 to f3, so that a widget left on an animation frame differs from one
  // that got its first sprite back.
  static IGameNotification::Sprites Frames4() {
    IGameNotification::Sprites f;
    for (int i = 0; i < 4; ++i)
      f.push_back(engine::Sprite::CreateBlank("f" + std::to_string(i), 8, 8));
    return f;
  }
};

TEST(Notification, AFullCloseRestoresTheInitialLayoutAndClearsTheSpecialHolder) {
  OverlayFixture app;
  View::NotificationView& o = *app.overlay;
  // Taken before the first setter call. The checks after the close compare against these same
  // sprites.
  auto initialTalk = o.m_Talk->GetSprite();
  auto initialCharacter = o.m_Character->GetSprite();
  // Without this, two null sprites would compare equal later and the restore checks would prove
  // nothing.
  ASSERT_TRUE(initialTalk && initialCharacter);
  // What a game does before its result, the lottery's way: its panel in the holder, bubble
  // and character hidden.
  o.SetTalkSprite(engine::Sprite::CreateBlank("bubble", 8, 8));
  o.SetCharacterAniSprite(OverlayFixture::Frames4());
  o.PlayCharacterAni(true);
  o.SetTextRect(40, 40, 20, 75);
  o.SetTalkRect({0, -90}, EAlignment::CENT);
  o.SetCharacterRect({0, -380}, EAlignment::CENT);
  engine::Node* list = content::MakeNode(*app.Pages().NotificationHolder(), "LotteryList",
                                         content::Place::Stretch());
  // The handle outlives the node it watches. The plain pointer may be used only until the next
  // frame, which removes the panel.
  engine::Ref<engine::Node> listRef = list->Handle();
  o.SetParent(*list);
  o.ShowTalk(false);
  o.ShowCharacter(false);
  o.CallAnnounce("", true);
  ASSERT_TRUE(o.AnnounceShown());
  // SetParent moved the panel out of the page's holder, where it was made, into the overlay's
  // special holder.
  EXPECT_EQ(list->Parent(), o.m_Special);

  o.CloseAnnounce(true);
  EXPECT_FALSE(o.AnnounceShown());
  // The first layout insets the text by 20 on every side: offsetMin is {20, 20} and offsetMax is
  // {-20, -20}. The 40, 40, 20, 75 given above must leave no trace.
  EXPECT_EQ(o.m_ResultText->Transform().offsetMin(), (engine::Vec2{20, 20}));
  EXPECT_EQ(o.m_ResultText->Transform().offsetMax(), (engine::Vec2{-20, -20}));
  EXPECT_EQ(o.m_Talk->Transform().LocalPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(o.m_Character->Transform().LocalPosition(), (engine::Vec3{0, -200, 0}));
  EXPECT_EQ(o.m_Talk->GetSprite(), initialTalk);
  EXPECT_EQ(o.m_Character->GetSprite(), initialCharacter);
  EXPECT_TRUE(o.m_Talk->GetNode().ActiveSelf());
  EXPECT_TRUE(o.m_Character->GetNode().ActiveSelf());
  // Straight after the close the panel is only switched off and can still be read. It is gone
  // after the next frame, which is why the handle is checked after Frames(1).
  EXPECT_FALSE(list->ActiveSelf());
  // The looping character animation started above must be dropped as well, or it could write its
  // frames over the restored sprite.
  EXPECT_EQ(o.m_UIImageAni, nullptr);
  app.Frames(1);
  EXPECT_FALSE(listRef) << "the game's panel left with its page visit";
  EXPECT_EQ(o.m_Special->ChildCount(), 0u);
}

TEST(Notification, CloseWithoutResetKeepsTheLayoutAndTheLastBubble) {
  OverlayFixture app;
  View::NotificationView& o = *app.overlay;
  auto bubble = engine::Sprite::CreateBlank("bubble", 8, 8);
  o.SetTalkSprite(bubble);
  o.SetTextRect(40, 40, 20, 75);
  o.SetTalkRect({0, -90}, EAlignment::CENT);
  o.CallAnnounce("午餐", false);
  // Swaps the picture behind the overlay's back, as a playing animation would. Closing must bring
  // back the sprite last given to SetTalkSprite, not this one.
  o.m_Talk->SetSprite(engine::Sprite::CreateBlank("smoke", 8, 8));
  o.CloseAnnounce(false);
  EXPECT_FALSE(o.AnnounceShown());
  EXPECT_EQ(o.m_Talk->GetSprite(), bubble);
  // SetTextRect's first argument ends up as the x of offsetMin and its fourth as the y, so 40, 40,
  // 20, 75 gives {40, 75}.
  EXPECT_EQ(o.m_ResultText->Transform().offsetMin(), (engine::Vec2{40, 75}));
  EXPECT_EQ(o.m_Talk->Transform().anchoredPosition(), (engine::Vec2{0, -90}));
}

// A game that knows its result early lays it out while the overlay is hidden; what the
// overlay will show goes to the next frame drawn for upload.
TEST(Notification, APreparedResultStaysHiddenWithItsPicturesHandedAheadForUpload) {
  OverlayFixture app;
  View::NotificationView& o = *app.overlay;
  auto bubble = engine::Sprite::CreateBlank("bubble", 8, 8);
  o.SetTalkSprite(bubble);
  engine::World& world = o.m_ResultText->GetWorld();
  // Empties the queue of what start-up and the setter put there, so the second take holds just
  // what PrepareAnnounce queued.
  world.TakeUploads();
  o.PrepareAnnounce("水餃");
  EXPECT_FALSE(o.AnnounceShown());
  EXPECT_EQ(o.m_ResultText->GetText(), "水餃");
  auto uploads = world.TakeUploads();
  // Counts queued sprites by name and skips null entries, so an expected count of 1 also catches a
  // picture queued twice.
  auto queued = [&](const std::string& name) {
    return std::count_if(uploads.begin(), uploads.end(),
                         [&](const auto& s) { return s && s->Name() == name; });
  };
  EXPECT_EQ(queued("bubble"), 1);
  EXPECT_EQ(queued(o.m_Character->GetSprite()->Name()), 1);
  EXPECT_EQ(queued("label"), 1) << "the text drawn once into its own picture";
  EXPECT_GE(queued("glyphs"), 1) << "the glyphs it is drawn from while the bubble pops";
  o.CallAnnounce("水餃", false);
  EXPECT_TRUE(o.AnnounceShown());
  EXPECT_EQ(o.m_ResultText->GetText(), "水餃");
}

TEST(Notification, TheBubblePlaysOnceEvenWhenAskedToLoopThenShowsTheText) {
  for (bool loop : {true, false}) {
    OverlayFixture app;
    View::NotificationView& o = *app.overlay;
    o.SetTalkAniSprite(OverlayFixture::Frames4());
    o.CallAnnounce("午餐", false);
    // Called after CallAnnounce, which has already set the text. Playing the bubble hides that
    // text again until its cycle ends.
    o.PlayTalkAni(loop);
    EXPECT_FALSE(o.m_ResultText->GetNode().ActiveSelf());
    app.Seconds(0.7f);
    EXPECT_TRUE(o.m_ResultText->GetNode().ActiveSelf()) << loop;
    // The animation object still exists after its cycle. It is no longer registered, so it takes
    // no more steps, even when loop was true.
    EXPECT_FALSE(o.m_TalkImageAni->IsRegistered()) << "it stopped after one cycle";
  }
}

// An empty frame list must leave the sprites alone and create no animation object, and the Play
// calls that follow must cope with having none.
TEST(Notification, NoFramesChangeNothing) {
  OverlayFixture app;
  View::NotificationView& o = *app.overlay;
  auto talk = o.m_Talk->GetSprite();
  auto character = o.m_Character->GetSprite();
  o.SetCharacterAniSprite({});
  o.SetTalkAniSprite({});
  o.PlayCharacterAni(true);
  o.PlayTalkAni(false);
  EXPECT_EQ(o.m_Talk->GetSprite(), talk);
  EXPECT_EQ(o.m_Character->GetSprite(), character);
  EXPECT_EQ(o.m_UIImageAni, nullptr);
  EXPECT_EQ(o.m_TalkImageAni, nullptr);
}

TEST(Notification, PlacingByAlignmentKeepsTheWidgetOnScreen) {
  OverlayFixture app;
  View::NotificationView& o = *app.overlay;
  struct Case {
    EAlignment a;
    engine::Vec2 anchor, pivot;
  };
  // Anchor and pivot are the same point in each case, so an x offset of 0 puts the widget's own
  // edge on its parent's edge. With LEFT and a centred pivot, half of the widget would hang
  // outside.
  const Case cases[] = {{EAlignment::LEFT, {0, 1}, {0, 1}},
                        {EAlignment::CENT, {0.5f, 1}, {0.5f, 1}},
                        {EAlignment::RIGHT, {1, 1}, {1, 1}}};
  for (const Case& c : cases) {
    o.SetCharacterRect({0, -100}, c.a);
    const auto& t = o.m_Character->Transform();
    EXPECT_EQ(t.anchorMin(), c.anchor);
    EXPECT_EQ(t.anchorMax(), c.anchor);
    EXPECT_EQ(t.pivot(), c.pivot);
    EXPECT_EQ(t.anchoredPosition(), (engine::Vec2{0, -100}));
    for (const auto& corner : t.WorldCorners()) {
      float x = engine::WorldToScreen(corner).x;
      // The screen is 720 wide. Half a unit of slack on both sides absorbs rounding.
      EXPECT_GE(x, -0.5f);
      EXPECT_LE(x, 720.5f);
    }
  }
  // UP and DOWN keep the anchors the widget had.
  o.SetCharacterRect({0, -50}, EAlignment::UP);
  // RIGHT was the last case of the loop, so its pivot {1, 1} is what UP has to leave in place.
  EXPECT_EQ(o.m_Character->Transform().pivot(), (engine::Vec2{1, 1}));
}

TEST(Notification, ThePromptHandsOverTheTypedTextAndRefusesAnEmptyOne) {
  OverlayFixture app;
  View::NotificationView& o = *app.overlay;
  std::vector<std::string> got;
  // Collects each delivered text, so the test can tell a callback that never ran from one that ran
  // twice.
  o.CallInputUI([&got](const std::string& s) { got.push_back(s); });
  app.Frames(1);
  InputUI& prompt = *o.m_InputUI;
  ASSERT_TRUE(prompt.GetNode().ActiveSelf());
  Click(prompt.m_ConfirmButton);
  // Confirming with nothing typed neither calls the callback nor closes the prompt, so the user
  // can go on typing.
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(prompt.GetNode().ActiveSelf());
  prompt.m_Input->SetText("晚餐");
  Click(prompt.m_ConfirmButton);
  EXPECT_EQ(got, (std::vector<std::string>{"晚餐"}));
  EXPECT_FALSE(prompt.GetNode().ActiveSelf());
  // Opening again clears the text typed last time, and a null callback is accepted here.
  o.CallInputUI(nullptr);
  EXPECT_EQ(prompt.m_Input->GetText(), "");
  o.CloseInputUI();
  EXPECT_FALSE(prompt.GetNode().ActiveSelf());
}

}  // namespace
