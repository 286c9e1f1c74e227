/*
 * Checks how a keyed curve is sampled: between its keys, outside them, where the end values hold,
 * and with no keys, where the result is 0. Each case builds its own curve, through a factory or
 * key by key, and reads it back.
 */
#include <gtest/gtest.h>

#include "engine/AnimationCurve.h"

using engine::AnimationCurve;

TEST(AnimationCurve, EmptyIsZero) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

TEST(AnimationCurve, LinearAndClampedOutsideItsKeys) {
  auto c = AnimationCurve::Linear(0, 10, 1, 20);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 15);
  EXPECT_FLOAT_EQ(c.Evaluate(-1), 10);
  EXPECT_FLOAT_EQ(c.Evaluate(2), 20);
  EXPECT_FLOAT_EQ(c(0.25f), 12.5f);
}

TEST(AnimationCurve, EaseInOutIsFlatAtTheEnds) {
  auto c = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
  EXPECT_LT(c.Evaluate(0.1f), 0.1f);
  EXPECT_GT(c.Evaluate(0.9f), 0.9f);
}

TEST(AnimationCurve, KeysStayInTimeOrder) {
  AnimationCurve c;
  c.AddKey(1, 10);
  c.AddKey(0, 0);
  c.AddKey(0.5f, 30);
  ASSERT_EQ(c.Length(), 3u);
  // The keys were added at 1, 0 and 0.5, so index 1 holds 0.5 only if insertion sorts by time.
  EXPECT_FLOAT_EQ(c.Keys()[1].time, 0.5f);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 30);
  EXPECT_FLOAT_EQ(c.StartTime(), 0);
  EXPECT_FLOAT_EQ(c.EndTime(), 1);
  c.AddKey({0.5f, 5, 0, 0});  // same time: replaced
  EXPECT_EQ(c.Length(), 3u);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 5);
}
