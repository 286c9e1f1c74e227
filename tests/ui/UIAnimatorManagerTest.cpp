/*
 * Exercises the static functions of UIAnimatorManager, which create tweens, control them and hand
 * them to the one TweenDriver in the world. A factory reads the element's current state when
 * called and returns a shared tween that does nothing until Play() registers it; the driver then
 * advances it once per frame. SetLoop() and SetCallback() write to the same list of finish
 * callbacks, so the order of those calls matters. The fixture's Frame() is 1/16 s long, and
 * positions are fractions of a 720 x 1280 screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "UITweenFixture.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"

using namespace engine;
using engine::tween::TweenDriver;
using ui_test::UITweenTest;
using ui_test::ZAngle;
using M = UIAnimatorManager;

using ui_test::ExpectNear;

// The driver lives under the persistent root so that it outlasts scenes. The inverted dimension is
// what turns pixels into screen fractions by multiplication.
TEST_F(UITweenTest, InitAnimatorPutsTheDriverUnderThePersistentParent) {
  ASSERT_NE(animatorNode, nullptr);
  EXPECT_EQ(animatorNode->Name(), "UIAnimatorManager");
  EXPECT_EQ(animatorNode->Parent(), persistentRoot);
  EXPECT_EQ(world.FindNode("DontDestoryRoot/UIAnimatorManager"), animatorNode);
  auto* driver = animatorNode->GetComponent<TweenDriver>();
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(M::Driver(world), driver);
  ExpectNear(M::InvertedScreenDimension(), {1.0f / 720, 1.0f / 1280}, 1e-9f);
}

TEST_F(UITweenTest, TheDriverSurvivesASceneLoad) {
  world.RegisterScene("Other",
                      [](World& w) { Node::Create(w, "PageCanvas")->AddComponent<Canvas>(); });
  world.LoadScene("Other");
  Frame();  // the old canvas is gone, the persistent root and the driver are not
  ASSERT_NE(M::Driver(world), nullptr);
  EXPECT_EQ(world.FindNode("DontDestoryRoot/UIAnimatorManager"), animatorNode);
  // The old scene took the fixture's canvas with it, so its pointer must not be used any more; the
  // new element goes under the canvas of the loaded scene.
  canvas = nullptr;
  Node* e = Node::Create(world, "E", world.FindNode("PageCanvas"));
  auto t = M::Scale(*e, {0, 0, 0}, {1, 1, 1}, 0.5f);
  M::Play(t);
  Frame(8);
  EXPECT_EQ(e->Transform().LocalScale(), (Vec3{1, 1, 1}));
}

// An offset of 180 px is 180 / 720 = 0.25 to the right of the middle, and -320 px is 320 / 1280 =
// 0.25 below it, as y grows upwards.
TEST_F(UITweenTest, GetCenterIsTheScreenPositionInFractions) {
  Node* e = Element();
  ExpectNear(M::GetCenter(*e), {0.5f, 0.5f});
  e->Transform().SetAnchoredPosition({180, -320});
  ExpectNear(M::GetCenter(*e), {0.75f, 0.25f});
}

// Play() does not resume: progress held at 0.5 by the pause goes back to 0, and the next frame
// brings it to 1/16.
TEST_F(UITweenTest, PlayOnAPausedTweenStartsOver) {
  Node* e = Element();
  auto t = M::Scale(*e, {0, 0, 0}, {1, 1, 1}, 1.0f);
  M::Play(t);
  Frame(8);
  M::Pause(t, true);  // the flag has no effect
  EXPECT_TRUE(t->Paused());
  Frame(4);
  EXPECT_FLOAT_EQ(t->Progress(), 0.5f);
  M::Play(t);
  EXPECT_FALSE(t->Paused());
  EXPECT_FLOAT_EQ(t->Progress(), 0);
  Frame();
  EXPECT_FLOAT_EQ(e->Transform().LocalScale().x, 0.0625f);
}

// Both calls take the tween off the driver, which is checked one frame later. Remove() also
// empties the callback list, whereas Stop() counts as an ending and runs it once.
TEST_F(UITweenTest, RemoveRunsNoCallbackWhileStopRunsIt) {
  Node* e = Element();
  auto t = M::Scale(*e, {0, 0, 0}, {1, 1, 1}, 1.0f);
  int calls = 0;
  M::SetCallback(t, [&] { ++calls; });
  M::Play(t);
  Frame(2);
  M::Remove(t);
  Frame();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(t->IsRegistered());
  EXPECT_TRUE(t->OnFinish().empty());

  auto u = M::Scale(*e, {0, 0, 0}, {1, 1, 1}, 1.0f);
  M::SetCallback(u, [&] { ++calls; });
  M::Play(u);
  Frame(2);
  M::Stop(u);
  Frame();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(u->IsRegistered());
}

// Removing nothing is a normal case and stays silent, so callers need no null check of their own.
// Play() and SetLoop() log one line apiece, and the getters return 0 and an empty list.
TEST_F(UITweenTest, RemoveWithNoTweenDoesNothingAndTheOtherOperationsLog) {
  std::shared_ptr<engine::tween::Tween> none;
  LogCapture capture;
  EXPECT_EQ(M::Remove(none), nullptr);
  EXPECT_TRUE(capture.Lines().empty());
  M::Play(none);
  M::SetLoop(none, true);
  EXPECT_EQ(capture.Count("no tween"), 2);
  EXPECT_EQ(M::GetDuration(none), 0);
  EXPECT_TRUE(M::GetOnFinish(none).empty());
}

TEST_F(UITweenTest, AStoppedTweenCanBePlayedAgainAfterRemove) {
  Node* e = Element();
  auto t = M::Scale(*e, {0, 0, 0}, {1, 1, 1}, 0.5f);
  M::Play(t);
  Frame(2);
  M::Remove(t);
  // If the pending removal were still carried out, the tween would leave the driver in the next
  // frame and the scale would never reach 1.
  M::Play(t);  // same frame: the removal is cancelled
  Frame(8);
  EXPECT_EQ(e->Transform().LocalScale(), (Vec3{1, 1, 1}));
}

// SetLoop() replaces the finish list with its own single entry, so a callback set before it is
// lost. A caller who wants both must loop first and then add, as the next test does.
TEST_F(UITweenTest, SetLoopAfterSetCallbackDropsTheCallback) {
  Node* e = Element();
  auto t = M::Scale(*e, {0, 0, 0}, {1, 1, 1}, 0.25f);
  int calls = 0;
  M::SetLoop(M::SetCallback(t, [&] { ++calls; }), false);
  M::Play(t);
  Frame(4);
  EXPECT_TRUE(t->IsRegistered());  // looped
  Frame(8);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(M::GetOnFinish(t).size(), 1u);
}

TEST_F(UITweenTest, SetCallbackAddAfterSetLoopKeepsLoopingAndAddsTheCallback) {
  Node* e = Element();
  auto t = M::Scale(*e, {0, 0, 0}, {1, 1, 1}, 0.25f);
  int calls = 0;
  // The inner SetLoop() runs first and fills the list with the loop's entry; the true passed to
  // SetCallback() appends to it instead of replacing it, which makes two entries.
  M::SetCallback(
      M::SetLoop(t, true), [&] { ++calls; }, true);
  EXPECT_EQ(M::GetOnFinish(t).size(), 2u);
  M::Play(t);
  Frame(4);
  // The callback runs at the end of each pass of 4 frames, whichever way it goes: once at scale 1
  // and again back at 0.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(t->IsRegistered());
  EXPECT_EQ(e->Transform().LocalScale(), (Vec3{1, 1, 1}));
  Frame(2);  // ping-pong: on its way back
  EXPECT_FLOAT_EQ(e->Transform().LocalScale().x, 0.5f);
  Frame(2);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(e->Transform().LocalScale(), (Vec3{0, 0, 0}));
}

// Without the add flag the later callback takes the place of the earlier one, and with no loop
// entry in the list the tween leaves the driver when it ends.
TEST_F(UITweenTest, SetCallbackWithoutAddReplacesTheList) {
  Node* e = Element();
  auto t = M::Scale(*e, {0, 0, 0}, {1, 1, 1}, 0.25f);
  int a = 0, b = 0;
  M::SetCallback(
      t, [&] { ++a; }, true);
  M::SetCallback(
      t, [&] { ++b; }, false);
  M::Play(t);
  Frame(4);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_FALSE(t->IsRegistered());
}

// The delay takes 8 frames and the move 16. The centre therefore still rests at 0.25 after frame
// 8, is halfway at 0.5 after frame 16 and arrives at 0.75 after frame 24.
TEST_F(UITweenTest, ADelayShowsTheStartState) {
  Node* e = Element();
  auto t = M::SetDelay(M::Move(*e, {0.25f, 0.25f}, {0.75f, 0.75f}, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(M::GetDelay(t), 0.5f);
  M::Play(t);
  Frame();
  ExpectNear(M::GetCenter(*e), {0.25f, 0.25f});
  Frame(7);
  ExpectNear(M::GetCenter(*e), {0.25f, 0.25f});
  Frame(8);
  ExpectNear(M::GetCenter(*e), {0.5f, 0.5f});
  Frame(8);
  ExpectNear(M::GetCenter(*e), {0.75f, 0.75f});
  // Play restarts at the start of the delay.
  M::Play(t);
  Frame();
  ExpectNear(M::GetCenter(*e), {0.25f, 0.25f});
}

// Zero is raised to a tiny positive duration. The first frame passes it entirely, so the end state
// and the callback come then, and not inside Play().
TEST_F(UITweenTest, AZeroDurationEndsOnTheNextFrame) {
  Node* e = Element();
  auto t = M::Scale(*e, {0, 0, 0}, {3, 3, 3}, 0);
  EXPECT_FLOAT_EQ(M::GetDuration(t), 0.0000001f);
  bool done = false;
  M::SetCallback(t, [&] { done = true; });
  M::Play(t);
  EXPECT_FALSE(done);
  Frame();
  EXPECT_TRUE(done);
  EXPECT_EQ(e->Transform().LocalScale(), (Vec3{3, 3, 3}));
}

TEST_F(UITweenTest, MoveFactoriesStartFromTheCurrentCentre) {
  Node* e = Element();
  e->Transform().SetAnchoredPosition({-180, 0});  // centre (0.25, 0.5)
  auto to = M::MoveTo(*e, {0.5f, 0.75f}, 1);
  EXPECT_EQ(to->Origin(), (Vec2{0.25f, 0.5f}));
  EXPECT_EQ(to->Target(), (Vec2{0.5f, 0.75f}));
  auto h = M::MoveHorizontal(*e, 0.1f, 0.9f, 1);
  EXPECT_EQ(h->Origin(), (Vec2{0.1f, 0.5f}));
  EXPECT_EQ(h->Target(), (Vec2{0.9f, 0.5f}));
  auto ht = M::MoveHorizontalTo(*e, 0.9f, 1);
  EXPECT_EQ(ht->Origin(), (Vec2{0.25f, 0.5f}));
  EXPECT_EQ(ht->Target(), (Vec2{0.9f, 0.5f}));
  auto v = M::MoveVertical(*e, 0.1f, 0.9f, 1);
  EXPECT_EQ(v->Origin(), (Vec2{0.25f, 0.1f}));
  auto vt = M::MoveVerticalTo(*e, 0.9f, 1);
  EXPECT_EQ(vt->Target(), (Vec2{0.25f, 0.9f}));
  auto off = M::MoveOffset(*e, {0.25f, -0.25f}, 1);
  EXPECT_EQ(off->Target(), (Vec2{0.5f, 0.25f}));
  M::Play(off);
  Frame(16);
  Vec2 c = M::GetCenter(*e);
  EXPECT_NEAR(c.x, 0.5f, 1e-4f);
  EXPECT_NEAR(c.y, 0.25f, 1e-4f);
}

TEST_F(UITweenTest, ScaleRotateAndColourFactoriesStartFromTheCurrentState) {
  Node* e = Element();
  e->Transform().SetLocalScale({2, 2, 1});
  e->Transform().SetLocalEulerAngles({0, 0, 30});
  EXPECT_EQ(M::ScaleTo(*e, {1, 1, 1}, 1)->Origin(), (Vec3{2, 2, 1}));
  EXPECT_EQ(M::ScaleOffset(*e, {1, 0, 0}, 1)->Target(), (Vec3{3, 2, 1}));
  auto r = M::RotateOffset(*e, 60.0f, 1);
  EXPECT_NEAR(r->OriginAngle(), 30, 1e-3f);
  EXPECT_NEAR(r->TargetAngle(), 90, 1e-3f);
  EXPECT_NEAR(M::RotateTo(*e, 10.0f, 1)->OriginAngle(), 30, 1e-3f);
  auto q = M::RotateOffset(*e, Quat::Euler(0, 0, 60), 1);
  M::Play(q);
  Frame(16);
  EXPECT_NEAR(ZAngle(*e), 90, 1e-2f);
  // This tween has to be made after the previous one has finished: it starts from the 90 degrees
  // reached there, so halfway to 0 is 45.
  auto q2 = M::RotateTo(*e, Quat::Euler(0, 0, 0), 1);
  M::Play(q2);
  Frame(8);
  EXPECT_NEAR(ZAngle(*e), 45, 1e-2f);

  auto* img = e->AddComponent<Image>();
  img->SetColor({0, 0, 0, 1});
  auto c = M::ChangeColorTo(*img, {1, 1, 1, 1}, 1);
  EXPECT_EQ(c->Origin(), (Color{0, 0, 0, 1}));
  M::Play(M::FadeOut(*img, 0.5f));
  Frame(8);
  EXPECT_EQ(img->GetColor(), (Color{0, 0, 0, 0}));
  // The fade in continues from the alpha of 0 that the fade out left, and 4 of its 8 frames bring
  // it to 0.5.
  M::Play(M::FadeIn(*img, 0.5f));
  Frame(4);
  EXPECT_FLOAT_EQ(img->GetColor().a, 0.5f);
}

TEST_F(UITweenTest, GroupModifierAndGroupEffectReachEveryMember) {
  Node* a = Element("A");
  Node* b = Element("B");
  auto sa = M::Scale(*a, {0, 0, 0}, {1, 1, 1}, 1);
  auto sb = M::Scale(*b, {0, 0, 0}, {1, 1, 1}, 1);
  auto g = M::GroupAnimation({sa, sb});
  M::SetGroupModifier(g, engine::tween::easing::QuadIn);
  EXPECT_FLOAT_EQ(sa->Ease(0.5f), 0.25f);
  EXPECT_FLOAT_EQ(sb->Ease(0.5f), 0.25f);

  Random::Seed(7);
  std::vector<float> amplitudes;
  std::vector<int> bounces;
  // Records what it is given and still returns a real effect, so the members end up with one they
  // can use.
  auto generator = [&](float amplitude, int bounce) {
    amplitudes.push_back(amplitude);
    bounces.push_back(bounce);
    return engine::tween::effects::Spring(amplitude, bounce);
  };
  // The upper limit comes before the lower one for both amplitude and bounce. The generator is
  // called separately for each of the two members, so 20 rounds give 40 draws.
  for (int i = 0; i < 20; ++i) M::SetGroupEffect(g, generator, 0.3f, 0.1f, 4, 2, 10.0f, 20.0f);
  ASSERT_EQ(amplitudes.size(), 40u);
  bool sawMin = false, sawMax = false;
  for (float v : amplitudes) {
    EXPECT_GE(v, 0.1f);
    EXPECT_LE(v, 0.3f);
  }
  for (int v : bounces) {
    EXPECT_GE(v, 2);
    EXPECT_LE(v, 4);
    sawMin |= v == 2;
    sawMax |= v == 4;
  }
  // Whole-number ranges that leave out their upper end are easily used by mistake; seeing both 2
  // and 4 proves that the two limits are included.
  EXPECT_TRUE(sawMin && sawMax);
  float angle = sa->EffectDirection().EulerAngles().z;
  // The small tolerance allows for rounding when the angle is turned into a rotation and back.
  EXPECT_GE(angle, 10 - 1e-3f);
  EXPECT_LE(angle, 20 + 1e-3f);
  EXPECT_TRUE(static_cast<bool>(sb->Effect()));
}

// The driver notices that a tween's node is gone, logs one line for it and lets go of it without
// running its callbacks. A looping tween is dropped in the same way instead of running on forever.
TEST_F(UITweenTest, ATweenWhoseNodeWasDestroyedIsDroppedWithoutItsCallback) {
  Node* page = Element("Page");
  Node* e = Node::Create(world, "Card", page);
  auto t = M::Move(*e, {0, 0}, {1, 1}, 1.0f);
  auto loop = M::SetLoop(M::RotateDuration(*e, 0, 360, 0.25f), true);
  int calls = 0;
  M::SetCallback(t, [&] { ++calls; });
  M::Play(t);
  M::Play(loop);
  Frame(2);
  page->Destroy();  // the page forgets to remove its tweens
  LogCapture capture;
  Frame(2);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(t->IsRegistered());
  EXPECT_FALSE(loop->IsRegistered());
  EXPECT_EQ(M::Driver(world)->Count(), 0u);
  EXPECT_EQ(capture.Count("dropped"), 2);
  // Handles still work: controls do not touch the gone element.
  M::Reverse(t);
  M::Play(t);
  M::Remove(loop);
  // Twenty frames are longer than the tween's one second, so a replay that still ran to its end
  // would have called back by now.
  Frame(20);
  EXPECT_EQ(calls, 0);
}

namespace {
// Stands in for the frame dispatcher: made before the driver, it updates first.
class Dispatcher : public Component {
 public:
  std::function<void()> onUpdate;

 protected:
  // An empty std::function throws when called, so a dispatcher without a handler does nothing.
  void Update() override {
    if (onUpdate) onUpdate();
  }
};
}  // namespace

// Builds its own world because the order in which nodes are made is the point here: the dispatcher
// updates before the driver, so a tween played in its Update() gets its first 1/16 s in the same
// step. Made the other way round, the scale would still be unchanged after this one step.
TEST(UIAnimatorManagerOrder, ATweenPlayedByTheDispatcherAdvancesInTheSameFrame) {
  World world;
  Node* root = Node::Create(world, "DontDestoryRoot");
  Node* updateManager = Node::Create(world, "UpdateManager", root);
  auto* dispatcher = updateManager->AddComponent<Dispatcher>();
  UIAnimatorManager::InitAnimator(*root);
  Node* canvas = Node::Create(world, "Canvas");
  canvas->AddComponent<Canvas>();
  Node* e = Node::Create(world, "E", canvas);
  auto t = UIAnimatorManager::Scale(*e, {0, 0, 0}, {1, 1, 1}, 1.0f);
  dispatcher->onUpdate = [&] {
    // Both conditions together start the tween just once: while it runs it is registered, and
    // after it has ended its progress is no longer 0.
    if (!t->IsRegistered() && t->Progress() == 0) UIAnimatorManager::Play(t);
  };
  world.Step(1, 0.0625f);
  EXPECT_FLOAT_EQ(e->Transform().LocalScale().x, 0.0625f);
}
