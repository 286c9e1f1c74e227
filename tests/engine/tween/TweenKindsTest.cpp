/*
 * Checks what the concrete tweens write to their elements (position, scale, angle, rotation,
 * colour, groups) and the easing and effect curves that shape them. The curve tests call the
 * functions directly. The rest use the TweenTest fixture with frames of 1/16 s, so 8 frames reach
 * the middle of a one-second tween and 16 its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/tween/TweenFixture.h"

using namespace engine;
using namespace engine::tween;
using tween_test::TweenTest;
using tween_test::ZAngle;

namespace {
// Dividing by the reference size gives the unit of PositionTween's points, so the two compare
// directly: the centre pixel (360, 640) becomes (0.5, 0.5).
Vec2 ScreenFraction(const Node& n) {
  Vec2 s = n.Transform().ScreenPosition();
  return {s.x / kReferenceWidth, s.y / kReferenceHeight};
}
void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}
}  // namespace

TEST(Easings, AllElevenGoFromZeroToOne) {
  // The enum values are taken to be 0 to 10 without gaps. An easing added after them is not
  // covered until this bound is raised.
  for (int i = 0; i <= 10; ++i) {
    EasingFn f = EasingFunction(static_cast<EasingType>(i));
    EXPECT_NEAR(f(0), 0, 1e-6f) << i;
    EXPECT_NEAR(f(1), 1, 1e-6f) << i;
    float prev = 0;
    for (int k = 1; k <= 20; ++k) {
      float v = f(k / 20.0f);
      EXPECT_GE(v, prev - 1e-6f) << i;  // never goes back
      prev = v;
    }
  }
  EXPECT_FLOAT_EQ(easing::QuadIn(0.5f), 0.25f);
  EXPECT_FLOAT_EQ(easing::QuadOut(0.5f), 0.75f);
  EXPECT_FLOAT_EQ(easing::CubicIn(0.5f), 0.125f);
  EXPECT_NEAR(easing::Sine(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(easing::Tangent(0.5f), 0.5f, 1e-6f);
  EXPECT_LT(easing::CircIn(0.5f), 0.5f);
  EXPECT_GT(easing::CircOut(0.5f), 0.5f);
  // A value outside the enum falls back to linear: 0.3 in, 0.3 out.
  EXPECT_FLOAT_EQ(MakeEasing(static_cast<EasingType>(99))(0.3f), 0.3f);
}

TEST(Effects, AreZeroAtBothEndsAndMoveInBetween) {
  for (EffectType type : {EffectType::Spring, EffectType::Wave, EffectType::Explosion}) {
    EffectCurve f = MakeEffect(type, 0.2f, 2);
    ASSERT_TRUE(f);
    EXPECT_NEAR(f(0), 0, 1e-6f);
    EXPECT_NEAR(f(1), 0, 1e-6f);
    float peak = 0;
    for (int k = 0; k <= 100; ++k) peak = std::max(peak, std::fabs(f(k / 100.0f)));
    EXPECT_GT(peak, 0.05f);
    // The peak must be noticeable yet stay within the amplitude of 0.2 given to MakeEffect; the
    // margin is for rounding.
    EXPECT_LE(peak, 0.2f + 1e-5f);
  }
  // None yields an empty curve, so callers have to test the result before calling it.
  EXPECT_FALSE(MakeEffect(EffectType::None, 1, 1));
  // Explosion peaks at its amplitude.
  EXPECT_NEAR(effects::Explosion(1)(0.2f), 1.0f, 1e-4f);
}

TEST_F(TweenTest, PositionTweenMovesInFractionsOfTheScreen) {
  Node* e = Element();
  auto t = std::make_shared<PositionTween>(*e, Vec2{0, 0}, Vec2{1, 0.5f}, 1.0f);
  t->Play();
  Frame(8);
  ExpectNear(ScreenFraction(*e), {0.5f, 0.25f});
  Frame(8);
  ExpectNear(ScreenFraction(*e), {1, 0.5f});
  EXPECT_FALSE(t->IsRegistered());
  EXPECT_NEAR(e->Transform().Position().z, 0, 1e-6f);
}

TEST_F(TweenTest, BezierPathsPassTheirControlPoints) {
  Node* e = Element();
  // One point after the target makes the path quadratic; two, as for c below, make it cubic.
  auto q = std::make_shared<PositionTween>(*e, Vec2{0, 0}, Vec2{1, 0}, Vec2{0.5f, 1}, 1.0f);
  q->Play();
  Frame(8);
  ExpectNear(ScreenFraction(*e), {0.5f, 0.5f});  // 0.25 o + 0.5 p1 + 0.25 t
  auto c =
      std::make_shared<PositionTween>(*e, Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}, 1.0f);
  // Both tweens move the same element. q leaves only in the next pass, but a stopping tween does
  // not move, so c alone sets the position.
  q->Stop();
  c->Play();
  Frame(8);
  // Halfway, the cubic weights are 1/8, 3/8, 3/8 and 1/8, so x = 3/8 + 1/8 = 0.5 and y = 3/8 + 3/8
  // = 0.75.
  ExpectNear(ScreenFraction(*e), {0.5f, 0.75f});
  c->Reverse();  // swaps the ends and the control points
  EXPECT_EQ(c->Origin(), (Vec2{1, 0}));
  // The fourth weight, 0.25 cubed, falls on the new target (0, 0) and adds nothing, so three terms
  // are enough.
  ExpectNear(c->PointAt(0.25f),
             Vec2{1, 0} * 0.421875f + Vec2{1, 1} * 0.421875f + Vec2{0, 1} * 0.140625f);
}

TEST_F(TweenTest, PositionEffectWithOriginEqualToTargetMovesAlongTheRotatedXAxis) {
  Node* e = Element();
  auto t = std::make_shared<PositionTween>(*e, Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f}, 1.0f);
  // With origin and target equal there is no direction of travel to move along, so the x axis
  // serves instead, and the quarter turn about z makes it the y axis.
  t->SetEffect(effects::Spring(0.1f, 1), Quat::Euler(0, 0, 90));
  t->Play();
  Frame(2);
  Vec2 px = e->Transform().ScreenPosition();
  EXPECT_NEAR(px.x, 360, 1e-2f);  // rotated to the y axis: x does not move
  EXPECT_GT(std::fabs(px.y - 640), 1.0f);
  // These frames complete the second. The effect is zero at its end, so the element comes to rest
  // on the target.
  Frame(14);
  ExpectNear(e->Transform().ScreenPosition(), {360, 640}, 1e-2f);
}

TEST_F(TweenTest, ScaleTweenWithEasingAndEffect) {
  Node* e = Element();
  auto t = std::make_shared<ScaleTween>(*e, Vec3{0, 0, 0}, Vec3{1, 1, 1}, 1.0f);
  t->SetEasing(easing::QuadIn);
  t->Play();
  Frame(8);
  EXPECT_FLOAT_EQ(e->Transform().LocalScale().x, 0.25f);
  t->SetEffect(effects::Wave(0.2f, 1), Quat::Identity());
  Frame(2);
  // 10 of 16 frames give 0.625, which QuadIn squares to 0.390625. The effect was set in mid-run
  // and must already show on top of that.
  EXPECT_GT(std::fabs(e->Transform().LocalScale().x - 0.390625f), 0.01f);  // eased + wave
  Frame(6);
  EXPECT_EQ(e->Transform().LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenTest, AngleTweenTurnsWithoutWrapping) {
  Node* e = Element();
  // As orientations 0 and 720 degrees are the same, so interpolating rotations would leave the
  // element still. The tween has to interpolate the number itself.
  auto t = std::make_shared<AngleTween>(*e, 0, 720, 1.0f);
  t->Play();
  std::vector<float> angles;
  for (int i = 0; i < 16; ++i) {
    Frame();
    angles.push_back(ZAngle(*e));
  }
  // 45 degrees a frame: every frame lands where 45 * k wraps to.
  for (int k = 1; k <= 15; ++k)
    EXPECT_NEAR(std::fmod(45.0f * k, 360.0f), angles[k - 1], 1e-2f) << k;
  EXPECT_NEAR(std::fmod(angles[15], 360.0f), 0, 1e-2f);
}

TEST_F(TweenTest, RotationTweenInterpolatesTheShortWay) {
  Node* e = Element();
  auto t = std::make_shared<RotationTween>(*e, Quat::Euler(0, 0, 0), Quat::Euler(0, 0, 270), 1.0f);
  t->Play();
  Frame(8);
  EXPECT_NEAR(ZAngle(*e), 315, 1e-2f);  // -45: a quarter turn the other way, halved
  Frame(8);
  EXPECT_NEAR(ZAngle(*e), 270, 1e-2f);
}

TEST_F(TweenTest, ColorTweensAndFades) {
  Node* e = Element();
  auto* img = e->AddComponent<Image>();
  img->SetColor({1, 0, 0, 0.5f});
  // The fades keep the image's red but ignore its current alpha of 0.5: they run over the full
  // range from 0 to 1 or back.
  auto in = ColorTween::FadeIn(*img, 1.0f);
  EXPECT_EQ(in->Origin(), (Color{1, 0, 0, 0}));
  EXPECT_EQ(in->Target(), (Color{1, 0, 0, 1}));
  auto out = ColorTween::FadeOut(*img, 1.0f);
  EXPECT_EQ(out->Origin(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(out->Target(), (Color{1, 0, 0, 0}));
  auto c = std::make_shared<ColorTween>(*img, Color{0, 0, 0, 1}, Color{1, 1, 1, 1}, 1.0f);
  c->Play();
  Frame(8);
  EXPECT_FLOAT_EQ(img->GetColor().g, 0.5f);
  Frame(8);
  EXPECT_EQ(img->GetColor(), Color::White());
}

TEST_F(TweenTest, GroupRunsItsMembersTogether) {
  Node* a = Element("A");
  Node* b = Element("B");
  auto sa = std::make_shared<ScaleTween>(*a, Vec3{0, 0, 0}, Vec3{1, 1, 1}, 0.5f);
  auto sb = std::make_shared<ScaleTween>(*b, Vec3{0, 0, 0}, Vec3{2, 2, 2}, 0.5f);
  sb->SetDelay(0.5f);
  int memberCalls = 0, groupCalls = 0;
  sa->SetCallback([&] { ++memberCalls; });
  // The null entry is dropped, which leaves two members. The group lasts until its last member
  // ends: sb's delay of 0.5 s plus its 0.5 s of movement.
  auto g = std::make_shared<GroupTween>(std::vector<TweenPtr>{sa, sb, nullptr});
  EXPECT_FLOAT_EQ(g->Duration(), 1.0f);
  EXPECT_EQ(g->Members().size(), 2u);
  g->SetCallback([&] { ++groupCalls; });
  g->Play();
  Frame(4);
  EXPECT_FLOAT_EQ(a->Transform().LocalScale().x, 0.5f);
  EXPECT_FLOAT_EQ(b->Transform().LocalScale().x, 0);  // in its delay: start state
  Frame(4);
  EXPECT_FLOAT_EQ(a->Transform().LocalScale().x, 1);
  Frame(4);
  EXPECT_FLOAT_EQ(b->Transform().LocalScale().x, 1);
  Frame(4);
  EXPECT_FLOAT_EQ(b->Transform().LocalScale().x, 2);
  EXPECT_EQ(groupCalls, 1);
  // Only the group is on the driver and it moves its members itself, so they are not registered
  // and their own callbacks do not run.
  EXPECT_EQ(memberCalls, 0);
  EXPECT_FALSE(sa->IsRegistered());
  // Reversing swaps the members' ends but not their place in time: sa still runs in the first half
  // second, so 4 frames bring it halfway from 1 back to 0.
  g->Reverse();
  g->Play();
  Frame(4);
  EXPECT_FLOAT_EQ(a->Transform().LocalScale().x, 0.5f);
}

TEST_F(TweenTest, AGroupSkipsMembersWhoseElementIsGone) {
  Node* a = Element("A");
  Node* b = Element("B");
  auto g = std::make_shared<GroupTween>(
      std::vector<TweenPtr>{std::make_shared<ScaleTween>(*a, Vec3{}, Vec3{1, 1, 1}, 1.0f),
                            std::make_shared<ScaleTween>(*b, Vec3{}, Vec3{1, 1, 1}, 1.0f)});
  int calls = 0;
  g->SetCallback([&] { ++calls; });
  g->Play();
  world.DestroyImmediate(a);
  Frame(8);
  EXPECT_FLOAT_EQ(b->Transform().LocalScale().x, 0.5f);
  EXPECT_TRUE(g->IsRegistered());
  world.DestroyImmediate(b);
  // With one live element the group went on; with none left it is dropped as a single tween would
  // be, without running its callbacks.
  Frame();
  EXPECT_FALSE(g->IsRegistered());
  EXPECT_EQ(calls, 0);
}
