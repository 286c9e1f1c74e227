#include <gtest/gtest.h>

#include "content/Kit.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/World.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct AnchorCase {
  Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  Vec3 expectLocal;  // relative to the parent's pivot
  Vec2 expectSize;
};

class AnchorTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorTest, LocalPositionAndSizeFollowAnchorsAndPivot) {
  const AnchorCase& c = GetParam();
  World world;
  Node* parent = Node::Create(world, "parent");
  parent->Transform().SetSizeDelta({400, 200});  // centred pivot: rect -200..200, -100..100
  Node* child = Node::Create(world, "child", parent);
  RectTransform& t = child->Transform();
  t.SetAnchors(c.anchorMin, c.anchorMax);
  t.SetPivot(c.pivot);
  t.SetAnchoredPosition(c.anchored);
  t.SetSizeDelta(c.sizeDelta);
  ExpectNear(t.LocalPosition(), c.expectLocal);
  EXPECT_NEAR(t.Size().x, c.expectSize.x, 1e-3f);
  EXPECT_NEAR(t.Size().y, c.expectSize.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorTest,
    ::testing::Values(
        // centred anchors: anchored position is the offset from the parent's centre
        AnchorCase{{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {50, 60}, {10, 20, 0}, {50, 60}},
        // bottom-left anchor, bottom-left pivot
        AnchorCase{{0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 60}, {-195, -95, 0}, {50, 60}},
        // stretched: size is the parent's plus the delta, pivot centred
        AnchorCase{{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10}, {0, 0, 0}, {380, 190}},
        // stretched horizontally along the top, pivot at the top
        AnchorCase{{0, 1}, {1, 1}, {.5f, 1}, {0, -4}, {0, 40}, {0, 96, 0}, {400, 40}},
        // top-right anchor, pivot at the right edge
        AnchorCase{{1, 1}, {1, 1}, {1, .5f}, {-10, -30}, {80, 80}, {190, 70, 0}, {80, 80}}));

TEST(Transform, OffsetsAndStretchRoundTrip) {
  World world;
  Node* parent = Node::Create(world, "parent");
  parent->Transform().SetSizeDelta({300, 300});
  Node* child = Node::Create(world, "child", parent);
  RectTransform& t = child->Transform();
  t.StretchToParent();
  t.SetOffsetMin({10, 20});
  t.SetOffsetMax({-30, -40});
  Rect r = t.GetRect();
  EXPECT_NEAR(r.width, 260, 1e-3f);
  EXPECT_NEAR(r.height, 240, 1e-3f);
  EXPECT_NEAR(t.offsetMin().x, 10, 1e-3f);
  EXPECT_NEAR(t.offsetMax().y, -40, 1e-3f);
  // The rectangle's corners sit at the offsets from the parent's corners.
  auto corners = t.WorldCorners();
  EXPECT_NEAR(corners[0].x, -150 + 10, 1e-3f);
  EXPECT_NEAR(corners[2].y, 150 - 40, 1e-3f);
}

TEST(Transform, ScreenCanvasMapsReferencePixelsToCameraUnits) {
  World world;
  // A canvas keeps its screen mapping under a plain persistent root that has moved.
  Node* root = Node::Create(world, "root");
  root->Transform().SetLocalPosition({500, 500, 0});
  Node* canvas = content::MakeCanvas(world, "canvas", 0, root);
  ASSERT_TRUE(Canvas::IsScreenCanvas(*canvas));
  Node* n = content::MakeNode(*canvas, "n", content::Place::At({1, 1}, {-60, -128}, {10, 10}));
  // top-right anchor: x = 360 - 60 = 300 px, y = 640 - 128 = 512 px from the centre
  ExpectNear(n->Transform().Position(), {300.0f / 128, 4, 0});
  EXPECT_NEAR(n->Transform().ScreenPosition().x, 660, 1e-3f);
  EXPECT_NEAR(n->Transform().ScreenPosition().y, 1152, 1e-3f);
}

TEST(Transform, NestedRotationAndScaleCompose) {
  World world;
  Node* a = Node::Create(world, "a");
  a->Transform().SetLocalEulerAngles({0, 0, 90});
  a->Transform().SetLocalScale({2, 2, 1});
  Node* b = Node::Create(world, "b", a);
  b->Transform().SetLocalPosition({10, 0, 0});
  // (10,0) scaled by 2 then turned 90 degrees about z lands at (0,20)
  ExpectNear(b->Transform().Position(), {0, 20, 0});
  b->Transform().SetLocalEulerAngles({0, 0, 30});
  EXPECT_NEAR(b->Transform().Rotation().EulerAngles().z, 120, 1e-2f);
  // World -> local -> world round trip of an arbitrary point
  Vec3 p{3, -7, 0};
  ExpectNear(b->Transform().TransformPoint(b->Transform().InverseTransformPoint(p)), p);
}

TEST(Transform, SetParentKeepsWorldPose) {
  World world;
  Node* a = Node::Create(world, "a");
  a->Transform().SetLocalPosition({100, 50, 0});
  a->Transform().SetLocalEulerAngles({0, 0, 45});
  a->Transform().SetLocalScale({2, 2, 1});
  Node* b = Node::Create(world, "b");
  b->Transform().SetLocalPosition({-20, 30, 0});
  b->Transform().SetLocalEulerAngles({0, 0, 10});
  Vec3 before = b->Transform().Position();
  b->SetParent(a, true);
  ExpectNear(b->Transform().Position(), before);
  EXPECT_NEAR(b->Transform().Rotation().EulerAngles().z, 10, 1e-2f);
  EXPECT_NEAR(b->Transform().LossyScale().x, 1, 1e-3f);
  b->SetParent(nullptr, false);
  ExpectNear(b->Transform().LocalPosition(), b->Transform().Position());
}

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vec3 in, out;
  };
  for (const Case& c :
       {Case{{0, 0, -90}, {0, 0, 270}}, Case{{0, 0, 450}, {0, 0, 90}}, Case{{30, 0, 0}, {30, 0, 0}},
        Case{{0, 60, 0}, {0, 60, 0}}, Case{{10, 20, 30}, {10, 20, 30}}}) {
    Vec3 e = Quat::Euler(c.in).EulerAngles();
    ExpectNear(e, c.out, 1e-2f);
  }
}

TEST(Transform, TurnAboutYSquashesTheQuad) {
  World world;
  Node* canvas = content::MakeCanvas(world, "canvas", 0);
  Node* card = content::MakeNode(*canvas, "card", content::Place::Center({0, 0}, {200, 300}));
  card->Transform().SetLocalEulerAngles({0, 60, 0});
  auto c = card->Transform().WorldCorners();
  float width = (WorldToScreen(c[3]) - WorldToScreen(c[0])).x;
  EXPECT_NEAR(width, 100, 1e-2f);  // cos 60 = 0.5
  // A screen point just inside the squashed edge hits, just outside does not.
  EXPECT_TRUE(card->Transform().ContainsScreenPoint({360 + 48, 640}));
  EXPECT_FALSE(card->Transform().ContainsScreenPoint({360 + 52, 640}));
}

}  // namespace
