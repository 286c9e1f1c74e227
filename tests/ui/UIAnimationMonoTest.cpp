/*
 * Sets up UIAnimationMono through its public fields, plays it and checks the tween it builds and
 * the state it leaves on its element. The fields must be filled in first, because the tween is
 * built from them in the element's first frame, or sooner if Play() or PlayReverse() is called
 * before that. From then on the component keeps that one tween and its controls act on it. Frame()
 * advances the world by 1/16 s, so 4 frames are 0.25 s and 16 frames a full second, which is how
 * the frame counts below follow from the durations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "UITweenFixture.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "ui/UIAnimationMono.h"

using namespace engine;
using ui_test::UITweenTest;
using ui_test::ZAngle;
using M = UIAnimatorManager;

namespace {}  // namespace

// The delay of 0.25 s takes 4 frames and the duration of 0.5 s another 8. Halfway through, QuadIn
// turns 0.5 into 0.25, so the scale is 2 * 0.25 = 0.5 rather than 1. During the delay the element
// already shows its start scale.
TEST_F(UITweenTest, MonoBuildsItsTweenWhenItsElementFirstRuns) {
  Node* e = Element();
  auto* mono = e->AddComponent<UIAnimationMono>();
  mono->animType = ECustomAnimationType::SCALE;
  mono->startV3 = {0, 0, 0};
  mono->finalV3 = {2, 2, 2};
  mono->duration = 0.5f;
  mono->delay = 0.25f;
  mono->mod = engine::tween::EasingType::QuadIn;
  EXPECT_EQ(mono->UIAnimation(), nullptr);
  Frame();
  ASSERT_NE(mono->UIAnimation(), nullptr);
  EXPECT_EQ(mono->rect, &e->Transform());
  EXPECT_FALSE(mono->UIAnimation()->IsRegistered());  // not played
  EXPECT_FLOAT_EQ(mono->UIAnimation()->Delay(), 0.25f);
  EXPECT_FLOAT_EQ(mono->UIAnimation()->Ease(0.5f), 0.25f);
  mono->Play();
  Frame(4);  // the delay
  EXPECT_EQ(e->Transform().LocalScale(), (Vec3{0, 0, 0}));
  Frame(4);
  EXPECT_FLOAT_EQ(e->Transform().LocalScale().x, 0.5f);
  Frame(4);
  EXPECT_EQ(e->Transform().LocalScale(), (Vec3{2, 2, 2}));
}

// With useScreenValues the end points are pixels of the 720 x 1280 screen: 540 / 720 and 960 /
// 1280 are both 0.75, the fractions GetCenter() reports. Eight frames cover the whole 0.5 s, so
// the frame in which playing starts counts as well.
TEST_F(UITweenTest, MonoPlayOnStartAndMoveInScreenPixels) {
  Node* e = Element();
  auto* mono = e->AddComponent<UIAnimationMono>();
  mono->animType = ECustomAnimationType::MOVE;
  mono->useScreenValues = true;
  mono->startV3 = {0, 0, 0};
  mono->finalV3 = {540, 960, 0};
  mono->duration = 0.5f;
  mono->playOnStart = true;
  Frame(8);
  Vec2 c = M::GetCenter(*e);
  EXPECT_NEAR(c.x, 0.75f, 1e-4f);
  EXPECT_NEAR(c.y, 0.75f, 1e-4f);
}

// The drawn direction replaces effectRotation with a whole number of degrees from 0 to 359 about
// z; the x and y set beforehand become 0. Later plays must reuse both the tween and its direction,
// or the effect would change course between plays.
TEST_F(UITweenTest, MonoRandomDirectionIsDrawnOnce) {
  Random::Seed(42);
  Node* e = Element();
  auto* mono = e->AddComponent<UIAnimationMono>();
  mono->animType = ECustomAnimationType::MOVE;
  mono->randomDirection = true;
  mono->effect = engine::tween::EffectType::Spring;
  mono->effectRotation = {10, 20, 30};
  // Playing before the first frame builds the tween on the spot, so the drawn value can be read
  // right after.
  mono->Play();
  Vec3 drawn = mono->effectRotation;
  EXPECT_EQ(drawn.x, 0);
  EXPECT_EQ(drawn.y, 0);
  EXPECT_GE(drawn.z, 0);
  EXPECT_LE(drawn.z, 359);
  EXPECT_EQ(drawn.z, std::floor(drawn.z));
  auto tween = mono->UIAnimation();
  Quat dir = tween->EffectDirection();
  Frame(20);
  mono->Play();
  mono->PlayReverse();
  Frame();  // Start runs now: the tween exists, nothing is drawn again
  EXPECT_EQ(mono->effectRotation, drawn);
  EXPECT_EQ(mono->UIAnimation(), tween);
  EXPECT_EQ(tween->EffectDirection(), dir);
}

// With x and y zero at both ends the angle itself is interpolated, which allows more than one full
// turn. After 6 of 16 frames it is 720 * 0.375 = 270, after 10 it is 720 * 0.625 = 450, read back
// as 90.
TEST_F(UITweenTest, MonoRotationByAngleTurnsTwiceFrom0To720) {
  Node* e = Element();
  auto* mono = e->AddComponent<UIAnimationMono>();
  mono->animType = ECustomAnimationType::ROTATION;
  mono->startV3 = {0, 0, 0};
  mono->finalV3 = {0, 0, 720};
  mono->duration = 1;
  mono->Play();
  EXPECT_NE(std::dynamic_pointer_cast<engine::tween::AngleTween>(mono->UIAnimation()), nullptr);
  Frame(6);
  EXPECT_NEAR(ZAngle(*e), 270, 1e-2f);
  Frame(4);
  EXPECT_NEAR(ZAngle(*e), 90, 1e-2f);  // 450: on its second turn
}

// A value in x or y, however small, selects interpolation between two rotations. Two full turns
// about z are then the same as none, so the 720 is lost and z stays near 0 or 360 for the whole
// second.
TEST_F(UITweenTest, MonoRotationWithAnXOrYValueInterpolatesRotations) {
  Node* e = Element();
  auto* mono = e->AddComponent<UIAnimationMono>();
  mono->animType = ECustomAnimationType::ROTATION;
  mono->startV3 = {0, 0, 0};
  mono->finalV3 = {0.001f, 0, 720};  // the same rotation as (0.001, 0, 0)
  mono->duration = 1;
  mono->Play();
  EXPECT_NE(std::dynamic_pointer_cast<engine::tween::RotationTween>(mono->UIAnimation()), nullptr);
  for (int i = 0; i < 16; ++i) {
    Frame();
    float z = ZAngle(*e);
    EXPECT_TRUE(z < 1 || z > 359) << z;  // never turns
  }
  Node* f = Element("F");
  auto* m2 = f->AddComponent<UIAnimationMono>();
  m2->animType = ECustomAnimationType::ROTATION;
  m2->startV3 = {0, 0, 0};
  m2->finalV3 = {90, 0, 0};
  // The duration is left at its default of one second, so 8 frames give half of the 90 degrees.
  m2->Play();
  Frame(8);
  EXPECT_NEAR(f->Transform().LocalEulerAngles().x, 45, 1e-2f);
}

// A failed build is not final: the first frame logs and leaves the tween null, and a later Play()
// looks for the graphic again. After 4 of the 8 frames alpha has gone from 0 to 0.5.
TEST_F(UITweenTest, MonoImageWithoutAGraphicLogsAndStaysWithoutATween) {
  Node* e = Element();
  auto* mono = e->AddComponent<UIAnimationMono>();
  mono->animType = ECustomAnimationType::IMAGE;
  mono->startColor = {1, 1, 1, 0};
  mono->finalColor = {1, 0, 0, 1};
  mono->duration = 0.5f;
  {
    LogCapture capture;
    Frame();
    EXPECT_EQ(capture.Count("Please attach an Image component to the gameObject"), 1);
  }
  EXPECT_EQ(mono->UIAnimation(), nullptr);
  auto* img = e->AddComponent<Image>();
  mono->Play();  // tries again
  ASSERT_NE(mono->UIAnimation(), nullptr);
  EXPECT_EQ(mono->image.Get(), img);
  Frame(4);
  EXPECT_FLOAT_EQ(img->GetColor().a, 0.5f);
  Frame(4);
  EXPECT_EQ(img->GetColor(), (Color{1, 0, 0, 1}));
}

// The two settings conflict, and disableAfter wins: after the 4 frames of one pass the element is
// inactive and the tween is off the driver, although a loop was asked for.
TEST_F(UITweenTest, MonoDisableAfterHidesTheElementAndReplacesALoop) {
  Node* e = Element();
  auto* mono = e->AddComponent<UIAnimationMono>();
  mono->animType = ECustomAnimationType::SCALE;
  mono->finalV3 = {1, 1, 1};
  mono->duration = 0.25f;
  mono->loop = UIAnimationMono::Loop::LOOP;
  mono->disableAfter = true;
  mono->playOnStart = true;
  Frame(4);
  EXPECT_FALSE(e->ActiveSelf());
  EXPECT_FALSE(mono->UIAnimation()->IsRegistered());  // no loop
}

// Four frames take the scale to 1 and the next four back to 0, the default start value. After the
// removal the same tween is set to loop plainly.
TEST_F(UITweenTest, MonoLoopsAndPingPongs) {
  Node* e = Element();
  auto* mono = e->AddComponent<UIAnimationMono>();
  mono->animType = ECustomAnimationType::SCALE;
  mono->finalV3 = {1, 1, 1};
  mono->duration = 0.25f;
  mono->loop = UIAnimationMono::Loop::PING_PONG;
  mono->playOnStart = true;
  Frame(4);
  EXPECT_EQ(e->Transform().LocalScale(), (Vec3{1, 1, 1}));
  Frame(4);
  EXPECT_EQ(e->Transform().LocalScale(), (Vec3{0, 0, 0}));
  EXPECT_TRUE(mono->UIAnimation()->IsRegistered());
  mono->RemoveAnimation();
  // The removal is checked after a frame has passed, which is when the driver has let go of the
  // tween.
  Frame();
  EXPECT_FALSE(mono->UIAnimation()->IsRegistered());
  mono->SetLoop(false);
  mono->Play();
  Frame(8);
  // Two plain passes end at 1; a ping-pong would be back at 0 by now.
  EXPECT_EQ(e->Transform().LocalScale(), (Vec3{1, 1, 1}));
  EXPECT_TRUE(mono->UIAnimation()->IsRegistered());
}

// playOnEnable needs a tween that already exists, so it takes effect from the second activation
// on. Pausing after 4 of 16 frames holds progress at 0.25, and the next activation clears the
// pause and starts again from 0.
TEST_F(UITweenTest, MonoPlaysOnEnableOnceBuiltAndPauses) {
  Node* e = Element();
  auto* mono = e->AddComponent<UIAnimationMono>();
  mono->animType = ECustomAnimationType::SCALE;
  mono->finalV3 = {1, 1, 1};
  mono->duration = 1;
  mono->playOnEnable = true;
  Frame();  // first OnEnable came before the tween was built: not played
  ASSERT_NE(mono->UIAnimation(), nullptr);
  EXPECT_FALSE(mono->UIAnimation()->IsRegistered());
  e->SetActive(false);
  e->SetActive(true);
  EXPECT_TRUE(mono->UIAnimation()->IsRegistered());
  Frame(4);
  mono->Pause();
  Frame(4);
  EXPECT_FLOAT_EQ(mono->UIAnimation()->Progress(), 0.25f);
  e->SetActive(false);
  e->SetActive(true);  // plays from the beginning
  EXPECT_FALSE(mono->UIAnimation()->Paused());
  EXPECT_FLOAT_EQ(mono->UIAnimation()->Progress(), 0);
}

TEST_F(UITweenTest, MonoStopOnEndRemovesTheTweenWhenTheElementIsDestroyed) {
  Node* e = Element();
  auto* mono = e->AddComponent<UIAnimationMono>();
  mono->animType = ECustomAnimationType::SCALE;
  mono->finalV3 = {1, 1, 1};
  mono->stopOnEnd = true;
  mono->playOnStart = true;
  Frame();
  // The test keeps its own shared pointer, since the component goes away with its element and the
  // tween must be inspected afterwards.
  auto tween = mono->UIAnimation();
  int calls = 0;
  tween->SetCallback([&] { ++calls; }, true);
  e->Destroy();
  Frame(2);
  EXPECT_TRUE(tween->OnFinish().empty());
  EXPECT_TRUE(tween->Paused());
  EXPECT_FALSE(tween->IsRegistered());
  EXPECT_EQ(calls, 0);
}

// The group holds handles to other components and takes over the tweens these have built, so the
// members have to build first. Creating A and B before G ensures that. Playing the group alone
// moves both: after half of the default second the scales are 0.5 and 1.
TEST_F(UITweenTest, MonoGroupRunsItsMembersTweens) {
  Node* a = Element("A");
  Node* b = Element("B");
  Node* g = Element("G");
  auto* ma = a->AddComponent<UIAnimationMono>();
  ma->animType = ECustomAnimationType::SCALE;
  ma->finalV3 = {1, 1, 1};
  auto* mb = b->AddComponent<UIAnimationMono>();
  mb->animType = ECustomAnimationType::SCALE;
  mb->finalV3 = {2, 2, 2};
  auto* mg = g->AddComponent<UIAnimationMono>();
  mg->animType = ECustomAnimationType::GROUP;
  mg->fixedAnimations = {ma->Handle<UIAnimationMono>(), mb->Handle<UIAnimationMono>()};
  Frame();  // all three build, members first (creation order)
  auto group = std::dynamic_pointer_cast<engine::tween::GroupTween>(mg->UIAnimation());
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->Members().size(), 2u);
  mg->Play();
  Frame(8);
  EXPECT_FLOAT_EQ(a->Transform().LocalScale().x, 0.5f);
  EXPECT_FLOAT_EQ(b->Transform().LocalScale().x, 1.0f);
}

// The delay of 5 s and the easing are ignored for sprite frames. One frame in, progress is 1/16,
// still within the first of four pictures; after 16 frames it is 1 and shows the last, index 3.
// With the delay in force the first picture would still be up.
TEST_F(UITweenTest, MonoImageSpriteFlipsFramesWithoutDelayOrEasing) {
  Node* e = Element();
  auto* img = e->AddComponent<Image>();
  auto* mono = e->AddComponent<UIAnimationMono>();
  mono->animType = ECustomAnimationType::IMAGESPRITE;
  mono->m_ArrSprites = Frames(4);
  mono->duration = 1;
  mono->delay = 5;
  mono->mod = engine::tween::EasingType::CubicIn;
  mono->playOnStart = true;
  Frame();
  EXPECT_EQ(mono->m_Image.Get(), img);
  auto t = std::dynamic_pointer_cast<UIImageAnimation>(mono->UIAnimation());
  ASSERT_NE(t, nullptr);
  EXPECT_FLOAT_EQ(t->Delay(), 0);
  EXPECT_EQ(t->m_ArrSprites, mono->m_ArrSprites);
  EXPECT_EQ(img->GetSprite(), mono->m_ArrSprites[0]);
  Frame(15);
  EXPECT_EQ(img->GetSprite(), mono->m_ArrSprites[3]);
}

// Halfway the scale is 2 in either direction, so the end decides: reversed, it runs from 3 down to
// 1.
TEST_F(UITweenTest, MonoPlayReverseReversesBeforePlaying) {
  Node* e = Element();
  auto* mono = e->AddComponent<UIAnimationMono>();
  mono->animType = ECustomAnimationType::SCALE;
  mono->startV3 = {1, 1, 1};
  mono->finalV3 = {3, 3, 3};
  mono->PlayReverse();
  Frame(8);
  EXPECT_FLOAT_EQ(e->Transform().LocalScale().x, 2);
  Frame(8);
  EXPECT_FLOAT_EQ(e->Transform().LocalScale().x, 1);
}

TEST_F(UITweenTest, MonoLooksUpItsAudioSourceOnlyWhenAsked) {
  Node* e = Element();
  auto* mono = e->AddComponent<UIAnimationMono>();
  mono->animType = ECustomAnimationType::SCALE;
  mono->playAudioOnPlay = true;
  {
    LogCapture capture;
    Frame();
    EXPECT_EQ(capture.Count("No audio source found!"), 1);
  }
  EXPECT_NE(mono->UIAnimation(), nullptr);  // built all the same

  // Element E is still there and must not log again, so the count of 0 also shows that its failed
  // lookup is not repeated in each frame.
  Node* f = Element("F");
  auto* source = f->AddComponent<engine::AudioSource>();
  auto* m2 = f->AddComponent<UIAnimationMono>();
  m2->playAudioOnPlay = true;
  LogCapture capture;
  Frame();
  EXPECT_EQ(capture.Count("No audio source found!"), 0);
  EXPECT_EQ(m2->audioSource.Get(), source);
}

// A value outside the enum leaves the tween null, and starting with playOnStart has to cope with
// that.
TEST_F(UITweenTest, MonoWithAnUnknownKindBuildsNothing) {
  Node* e = Element();
  auto* mono = e->AddComponent<UIAnimationMono>();
  mono->animType = static_cast<ECustomAnimationType>(42);
  mono->playOnStart = true;
  Frame();
  EXPECT_EQ(mono->UIAnimation(), nullptr);
}
