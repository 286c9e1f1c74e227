/*
 * Plays the UI tweens for position, size, rotation and sprite flip books and checks what they
 * leave on the element. A test builds a tween with a UIAnimatorManager factory, may adjust it with
 * SetModifier, SetEffect, SetDelay or Reverse, then hands it to Play and steps the world. Each
 * frame is 1/16 s, so Frame(8) is half of a one-second tween. A tween that has finished or been
 * dropped shows it by IsRegistered() turning false.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "UITweenFixture.h"
#include "engine/RectTransform.h"

using namespace engine;
using ui_test::UITweenTest;
using ui_test::ZAngle;
using M = UIAnimatorManager;

using ui_test::ExpectNear;

// The holder's offset and double scale would distort a local move, so landing on the plain numbers
// proves world space. Half of the way from (-1, 0) to (1, 2) is (0, 1).
TEST_F(UITweenTest, GlobalMoveUsesWorldCoordinates) {
  Node* holder = Element("Holder");
  holder->Transform().SetAnchoredPosition({64, 64});
  holder->Transform().SetLocalScale({2, 2, 1});
  Node* e = Node::Create(world, "E", holder);
  auto t = M::GlobalMove(*e, {-1, 0}, {1, 2}, 1.0f);
  M::Play(t);
  Frame(8);
  ExpectNear(e->Transform().Position().xy(), {0, 1});
  Frame(8);
  ExpectNear(e->Transform().Position().xy(), {1, 2});
  EXPECT_NEAR(e->Transform().Position().z, 0, 1e-6f);
  // Reverse swaps the stored ends, even on a tween that has already run.
  M::Reverse(t);
  EXPECT_EQ(t->originPosition, (Vec2{1, 2}));
  EXPECT_EQ(t->targetPosition, (Vec2{-1, 0}));
}

TEST_F(UITweenTest, LocalMoveUsesLocalCoordinates) {
  Node* holder = Element("Holder");
  holder->Transform().SetAnchoredPosition({100, 100});
  Node* e = Node::Create(world, "E", holder);
  auto t = M::LocalMove(*e, {0, 0}, {50, -50}, 0.5f);
  M::SetModifier(t, engine::tween::EasingType::QuadOut);
  M::Play(t);
  Frame(4);
  // Four frames are half of 0.5 s, and QuadOut(0.5) = 0.75, so x is 50 * 0.75 = 37.5.
  ExpectNear(e->Transform().LocalPosition().xy(), {37.5f, -37.5f});
  Frame(4);
  ExpectNear(e->Transform().LocalPosition().xy(), {50, -50});
}

// With equal ends there is no direction to take from the move, so the effect falls back to the x
// axis turned by the quaternion given to SetEffect.
TEST_F(UITweenTest, APositionTweenWithOriginAtItsTargetSpringsAlongTheRotatedXAxis) {
  Node* e = Element();
  auto local = M::LocalMove(*e, {10, 10}, {10, 10}, 1.0f);
  M::SetEffect(local, engine::tween::effects::Spring(0.1f, 2), Quat::Identity());
  ASSERT_TRUE(local->effectBehaviour);
  Vec2 o = local->effectBehaviour(0.1f);
  EXPECT_NE(o.x, 0);
  EXPECT_EQ(o.y, 0);
  // offset = d' x screen height (1280 reference pixels) x f(t)
  EXPECT_NEAR(o.x, 1280 * engine::tween::effects::Spring(0.1f, 2)(0.1f), 1e-3f);
  M::Play(local);
  Frame(2);
  EXPECT_NE(e->Transform().LocalPosition().x, 10);
  EXPECT_NEAR(e->Transform().LocalPosition().y, 10, 1e-4f);

  auto global = M::GlobalMove(*e, {0, 0}, {0, 0}, 1.0f);
  M::SetEffect(global, engine::tween::effects::Spring(0.1f, 2), Quat::Euler(0, 0, 90));
  Vec2 g = global->effectBehaviour(0.1f);
  EXPECT_NEAR(g.x, 0, 1e-5f);  // turned onto the y axis
  EXPECT_NEAR(g.y, 10 * engine::tween::effects::Spring(0.1f, 2)(0.1f), 1e-4f);  // 10 world units
  // The local tween has run 2 of its 16 frames; these carry it past its end, so that it no longer
  // writes to the element when the global one starts.
  Frame(16);
  M::Remove(local);
  M::Play(global);
  Frame(16);
  ExpectNear(e->Transform().Position().xy(), {0, 0});
}

TEST_F(UITweenTest, TheEffectDirectionFollowsOriginToTarget) {
  Node* e = Element();
  auto t = M::LocalMove(*e, {0, 0}, {0, 100}, 1.0f);
  M::SetEffect(t, engine::tween::effects::Wave(0.1f, 1), Quat::Identity());
  // Sampled at 0.25, where this wave is well away from zero. The move runs straight along y, so
  // the whole offset must be in y.
  Vec2 o = t->effectBehaviour(0.25f);
  EXPECT_NEAR(o.x, 0, 1e-4f);
  EXPECT_GT(std::fabs(o.y), 1);
}

TEST_F(UITweenTest, ASizeTweenEndsExactlyOnItsTargetWhateverTheEasing) {
  Node* e = Element();
  // One element serves all eleven easings, so every run after the first starts with the size
  // already on the target. The check after 3 of the 8 frames shows that the new tween really moved
  // it away again.
  for (int i = 0; i <= 10; ++i) {
    auto t = M::ReSizeTo(*e, {140, 275}, {668, 275}, 0.5f);
    M::SetModifier(t, static_cast<engine::tween::EasingType>(i));
    M::SetEffect(t, engine::tween::effects::Spring(0.5f, 3), Quat::Identity());  // ignored
    EXPECT_FALSE(t->effectBehaviour);
    M::Play(t);
    Frame(3);
    EXPECT_NE(e->Transform().sizeDelta(), (Vec2{668, 275}));
    Frame(5);
    EXPECT_FALSE(t->IsRegistered());
    EXPECT_EQ(e->Transform().sizeDelta(), (Vec2{668, 275})) << i;
  }
  auto t = M::ReSizeTo(*e, {1, 2}, {3, 4}, 1);
  // Reverse works on a tween that was never played.
  M::Reverse(t);
  EXPECT_EQ(t->originSize, (Vec2{3, 4}));
  EXPECT_EQ(t->targetSize, (Vec2{1, 2}));
}

// Angles past 360 must not be shortened to the nearest turn: 6/16 of 720 is 270, and 10/16 is 450,
// which reads as 90.
TEST_F(UITweenTest, RotateDurationTurnsTwiceFrom0To720) {
  Node* e = Element();
  auto t = M::RotateDuration(*e, 0, 720, 1.0f);
  M::Play(t);
  Frame(6);  // 270 degrees
  EXPECT_NEAR(ZAngle(*e), 270, 1e-2f);
  Frame(4);  // 450 = 90
  EXPECT_NEAR(ZAngle(*e), 90, 1e-2f);
  Frame(6);
  EXPECT_FALSE(t->IsRegistered());
  // The end may read as 0 or 360, and fmod folds both to 0.
  EXPECT_NEAR(std::fmod(ZAngle(*e), 360.0f), 0, 1e-2f);
}

TEST_F(UITweenTest, SetDurationOnARunningRotationKeepsItsProgress) {
  Node* e = Element();
  auto t = M::RotateDuration(*e, 0, 360, 1.0f);
  M::Play(t);
  Frame(8);
  EXPECT_FLOAT_EQ(t->Progress(), 0.5f);
  // Progress is kept as a fraction, not as elapsed seconds. One frame now adds 0.0625 / 0.25 =
  // 0.25, which takes it from 0.5 to 0.75, or 270 degrees.
  t->SetDuration(0.25f);  // the rest at four times the speed
  EXPECT_FLOAT_EQ(t->Progress(), 0.5f);
  EXPECT_FLOAT_EQ(t->Duration(), 0.25f);
  Frame();
  EXPECT_FLOAT_EQ(t->Progress(), 0.75f);
  EXPECT_NEAR(ZAngle(*e), 270, 1e-2f);
  // Zero is raised to a tiny positive duration, and the next frame then completes the tween.
  t->SetDuration(0);
  EXPECT_FLOAT_EQ(t->Duration(), 0.0000001f);
  Frame();
  EXPECT_FALSE(t->IsRegistered());
}

TEST_F(UITweenTest, RotateDurationEffectAddsDegreesAboutZ) {
  Node* e = Element();
  // Both ends are 0, so any turn seen below comes from the effect alone.
  auto t = M::RotateDuration(*e, 0, 0, 1.0f);
  M::SetEffect(
      t, [](float) { return 30.0f; }, Quat::Euler(90, 0, 0));  // rotation ignored
  M::Play(t);
  Frame();
  EXPECT_NEAR(ZAngle(*e), 30, 1e-2f);
  EXPECT_NEAR(e->Transform().LocalEulerAngles().x, 0, 1e-2f);
}

TEST_F(UITweenTest, AFlipBookOfFiveFramesOverOneSecondShowsZeroToFourAndLoops) {
  Node* e = Element();
  auto* img = e->AddComponent<Image>();
  auto frames = Frames(5);
  auto t = M::SetLoop(M::ImageSprite(*img, frames, 1.0f), false);
  // -1 means that no sprite has been shown yet; the first step shows index 0.
  EXPECT_EQ(t->m_iCurrentIndex, -1);
  EXPECT_EQ(t->m_iNextIndex, 0);
  EXPECT_FLOAT_EQ(t->originIndex, 0);
  // The target is the sprite count, one past the last index, so that the last sprite gets as long
  // a share as the others.
  EXPECT_FLOAT_EQ(t->targetIndex, 5);
  M::Play(t);
  std::vector<int> shown;
  // Two full runs of 16 frames and one more.
  for (int i = 0; i < 16 * 2 + 1; ++i) {
    Frame();
    shown.push_back(IndexOf(frames, img->GetSprite()));
  }
  // First run: 0, 0, 0, 0, 1, 1, 1, 2, ... each frame for about 1/5 s, in order.
  std::vector<int> firstRun(shown.begin(), shown.begin() + 16);
  EXPECT_EQ(firstRun.front(), 0);
  for (size_t i = 1; i < firstRun.size(); ++i) {
    // The index may stay or rise by one, but not go back or skip a sprite.
    EXPECT_GE(firstRun[i], firstRun[i - 1]);
    EXPECT_LE(firstRun[i] - firstRun[i - 1], 1);
  }
  EXPECT_EQ(firstRun.back(), 4);
  for (int f = 0; f < 5; ++f) {
    int count = static_cast<int>(std::count(firstRun.begin(), firstRun.end(), f));
    // 16 frames over 5 sprites give 3.2 each, so a sprite holds for 3 or 4 frames.
    EXPECT_GE(count, 3) << f;
    EXPECT_LE(count, 4) << f;
  }
  EXPECT_EQ(shown[16], 0);  // starts again at 0
  EXPECT_EQ(std::vector<int>(shown.begin() + 16, shown.begin() + 32), firstRun);
}

TEST_F(UITweenTest, AReversedFlipBookNeverPassesTheLastFrame) {
  Node* e = Element();
  auto* img = e->AddComponent<Image>();
  auto frames = Frames(5);
  auto t = M::ImageSprite(*img, frames, 1.0f);
  // Reversed, the index starts at 5, which has no sprite, so it has to be limited to 4. The delay
  // is 4 frames and the run 16, hence the 20 steps below.
  M::SetDelay(M::Reverse(t), 0.25f);
  M::Play(t);
  std::vector<int> shown;
  for (int i = 0; i < 4 + 16; ++i) {
    Frame();
    EXPECT_LE(t->m_iNextIndex, 4);
    EXPECT_LE(t->m_iCurrentIndex, 4);
    shown.push_back(IndexOf(frames, img->GetSprite()));
  }
  for (int s : shown) {
    EXPECT_GE(s, 0);
    EXPECT_LE(s, 4);
  }
  // The first shown is frame 0 (the next frame starts at 0), then 4 down to 0.
  EXPECT_EQ(shown[0], 0);
  EXPECT_EQ(shown[1], 4);
  EXPECT_EQ(shown.back(), 0);
  EXPECT_FALSE(t->IsRegistered());
  // Finishing puts both indices back to their values at creation.
  EXPECT_EQ(t->m_iCurrentIndex, -1);
  EXPECT_EQ(t->m_iNextIndex, 0);
}

TEST_F(UITweenTest, NextSpriteIndexTruncatesAndLimits) {
  Node* e = Element();
  auto* img = e->AddComponent<Image>();
  auto t = M::ImageSprite(*img, Frames(5), 1.0f);
  // 0.39 * 5 = 1.95, cut to 1. Progress 1.0 gives 5 and 2.0 gives 10, and both are held at 4.
  EXPECT_EQ(t->NextSpriteIndex(0.39f), 1);
  EXPECT_EQ(t->NextSpriteIndex(1.0f), 4);
  EXPECT_EQ(t->NextSpriteIndex(2.0f), 4);
  auto empty = M::ImageSprite(*img, {}, 1.0f);
  M::Play(empty);
  Frame(20);  // no frames: nothing shown, nothing breaks
  EXPECT_EQ(img->GetSprite(), nullptr);
}

TEST_F(UITweenTest, AFlipBookWithoutAnImageIsDropped) {
  auto t = M::ImageSprite(nullptr, Frames(3), 1.0f);
  int calls = 0;
  M::SetCallback(t, [&] { ++calls; });
  M::Play(t);
  // The first step drops the tween, and its callback stays silent because nothing was completed.
  Frame();
  EXPECT_FALSE(t->IsRegistered());
  EXPECT_EQ(calls, 0);
}

TEST_F(UITweenTest, SecondConstructorsCopyFromAnotherTween) {
  Node* a = Element("A");
  Node* b = Element("B");
  auto g = M::GlobalMove(*a, {0, 0}, {1, 1}, 2.0f);
  M::SetModifier(g, engine::tween::easing::CubicIn);
  M::SetEffect(g, engine::tween::effects::Wave(0.1f, 1), Quat::Identity());
  // The copy takes ends, duration, easing and effect from the source, but drives the element given
  // first.
  auto g2 = std::make_shared<UIGlobalPositionAnimation>(*b, *g);
  EXPECT_EQ(g2->originPosition, g->originPosition);
  EXPECT_EQ(g2->targetPosition, g->targetPosition);
  EXPECT_FLOAT_EQ(g2->Duration(), 2.0f);
  // CubicIn at 0.5 is 0.5 cubed, which shows that the easing came along.
  EXPECT_FLOAT_EQ(g2->Ease(0.5f), 0.125f);
  ASSERT_TRUE(g2->effectBehaviour);
  EXPECT_EQ(g2->effectBehaviour(0.3f), g->effectBehaviour(0.3f));
  M::Play(g2);
  Frame(32);
  EXPECT_NEAR(b->Transform().Position().x, 1, 1e-4f);
  EXPECT_NEAR(a->Transform().Position().x, 0, 1e-4f);  // the source's element is untouched

  auto l = M::LocalMove(*a, {1, 2}, {3, 4}, 0.5f);
  M::SetModifier(l, engine::tween::easing::QuadIn);
  auto l2 = std::make_shared<UILocalPositionAnimation>(*b, *l);
  EXPECT_EQ(l2->targetPosition, (Vec2{3, 4}));
  EXPECT_FLOAT_EQ(l2->Ease(0.5f), 0.25f);

  auto s = M::ReSizeTo(*a, {1, 2}, {3, 4}, 0.5f);
  auto s2 = std::make_shared<UISizeAnimation>(*b, *s);
  EXPECT_EQ(s2->originSize, (Vec2{1, 2}));
  EXPECT_EQ(s2->targetSize, (Vec2{3, 4}));
  EXPECT_FLOAT_EQ(s2->Duration(), 0.5f);

  auto r = M::RotateDuration(*a, 10, 20, 3);
  auto r2 = std::make_shared<UIRotationDurationAnimation>(*b, *r);
  EXPECT_FLOAT_EQ(r2->originAngle, 10);
  EXPECT_FLOAT_EQ(r2->targetAngle, 20);
  EXPECT_FLOAT_EQ(r2->Duration(), 3);

  auto* imgA = a->AddComponent<Image>();
  auto* imgB = b->AddComponent<Image>();
  auto frames = Frames(3);
  // The source is reversed before copying, so the copy must hold 3 to 0 and not the factory's 0 to
  // 3.
  auto f = M::Reverse(M::ImageSprite(*imgA, frames, 0.75f));
  auto f2 = std::make_shared<UIImageAnimation>(*imgB, *f);
  EXPECT_EQ(f2->m_ArrSprites, frames);
  EXPECT_EQ(f2->m_iSpriteLength, 3);
  EXPECT_FLOAT_EQ(f2->originIndex, 3);
  EXPECT_FLOAT_EQ(f2->targetIndex, 0);
  EXPECT_FLOAT_EQ(f2->Duration(), 0.75f);
}
