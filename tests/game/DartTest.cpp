/*
 * Checks the dart game on its real page, from the wheel's geometry to whole plays and fairness
 * runs. A test opens the page with a list of options, steps frames until a phase is reached, taps
 * the shoot button and compares the drawn index with where the dart sticks and what the overlay
 * announces. Geometry is compared around the wheel's centre, mostly in the middle panel's own
 * units, with angles in degrees. Wheels with equal sectors are read by nearest label, weighted
 * ones by angle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/game01/Game01Pack.h"
#include "engine/Log.h"
#include "game/GameRig.h"
#include "game/TestGames.h"
#include "game/TextFitCheck.h"
#include "game/minigames/dart/DartPlayer.h"
#include "game/minigames/dart/DartWheel.h"
#include "game/minigames/dart/Game01View.h"
#include "game/minigames/dart/RegisterDart.h"
#include "game/minigames/dart/SectorImage.h"

using Game::Game01View;
using Phase = Game::Game01View::Phase;

namespace {

// The app with the real dart page, pack and fairness player.
struct DartApp : game_test::GameRig<Game01View> {
  // The rig gets the game's id and the two functions that register the page and its pack, so each
  // DartApp brings up a fresh app.
  DartApp() : GameRig(EGame::DART, minigames::RegisterDart, content::RegisterGame01Pack) {}
  void Open(const std::vector<std::string>& options, ECharacter who = ECharacter::CHESTNUT) {
    GameRig::Open(options, who);
  }
  // For tests where only the number of options matters, not their texts.
  void Open(int n) { Open(Numbered(n)); }
  using GameRig::Until;
  // Frames until the page reaches the phase (at most the seconds given).
  bool Until(Phase phase, float seconds = 3) {
    // The page is looked up again on every frame and may be null while its scene is not up yet, so
    // waiting can begin before the page exists.
    return Until([&] { return FindPage() && FindPage()->CurrentPhase() == phase; }, seconds);
  }
};

// A null button counts as hidden, and so does an active button under an inactive parent.
bool Shown(engine::Button* b) {
  return b && b->GetNode().ActiveInHierarchy();
}

// Going through world space gives the node's place in the middle panel's units whatever its own
// parent is. Depth is dropped.
engine::Vec2 PanelPoint(Game01View& page, engine::Node& n) {
  engine::Vec3 p = page.MiddlePanel()->Transform().InverseTransformPoint(n.Transform().Position());
  return {p.x, p.y};
}

// Undoes PanelPoint for a point on the panel's plane, where depth is 0.
engine::Vec3 World(Game01View& page, engine::Vec2 local) {
  return page.MiddlePanel()->Transform().TransformPoint({local.x, local.y, 0});
}

// The sectors' common parent stands at the middle of the wheel. The page must have at least one
// sector, since front() on an empty list is undefined.
engine::Vec2 Centre(Game01View& page) {
  engine::Node* roulette = page.Sectors().front()->GetNode().Parent();
  return PanelPoint(page, *roulette);
}

// Counter-clockwise from the right, between -180 and 180. The same direction can therefore carry
// two numbers, so compare results with AngleGap and not by subtraction.
float PolarDeg(engine::Vec2 v) {
  return std::atan2(v.y, v.x) * 180 / 3.14159265f;
}

// The shorter way round, from 0 to 180: 350 and 10 differ by 340, which becomes 20, and 270 and
// -90 differ by a full turn, which becomes 0.
float AngleGap(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}

TEST(Dart, TheWheelHasOneSectorPerOptionWithItsLabelSizedByTheCount) {
  struct Case {
    int n;
    engine::Vec2 label;
  };
  // 7 options: 360 / (360 / 7) truncated is 6 in floats, which would pick the size of 6.
  const Case cases[] = {
      {2, {150, 250}}, {3, {180, 180}}, {7, {170, 75}}, {9, {170, 52}}, {10, {170, 52}}};
  for (const Case& c : cases) {
    DartApp app;
    app.Open(c.n);
    Game01View* page = app.Page();
    ASSERT_TRUE(page) << c.n;
    ASSERT_EQ(page->Sectors().size(), static_cast<size_t>(c.n));
    ASSERT_EQ(page->Labels().size(), static_cast<size_t>(c.n));
    const engine::Vec2 centre = Centre(*page);
    // Equal sectors: 3 options give steps of 120 degrees, which puts the labels at 180, 300 and
    // 60.
    const float step = 360.0f / c.n;
    for (int i = 0; i < c.n; ++i) {
      Game::SectorView* s = page->Sectors()[static_cast<size_t>(i)];
      engine::Node* label = page->Labels()[static_cast<size_t>(i)];
      EXPECT_EQ(label->Transform().sizeDelta(), c.label) << "n " << c.n;
      EXPECT_NEAR(s->GetSector()->FillAmount(), 1.0f / c.n, 1e-5f);
      EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(),
                page->Options()[static_cast<size_t>(i)]);
      // Labels sit at 0.6 of the radius on the middle of their own wedge, one step apart.
      const engine::Vec2 d = PanelPoint(*page, *label) - centre;
      // The distance of 172.5 is 0.6 of a wheel radius of 287.5.
      EXPECT_NEAR(std::hypot(d.x, d.y), 172.5f, 0.1f);
      EXPECT_NEAR(AngleGap(PolarDeg(d), 180 + step * i), 0, 0.05f) << "n " << c.n << " i " << i;
      // The wedge is filled clockwise from the picture's top, 1 / n of the turn.
      const float wedgeMiddle = s->GetSector()->Transform().LocalEulerAngles().z + 90 - step / 2;
      // With 4 options the step is 90 and label 0 lies at 180, so its picture must be turned by
      // 135: 135 + 90 - 45 = 180.
      EXPECT_NEAR(AngleGap(wedgeMiddle, PolarDeg(d)), 0, 0.05f);
      // Along the radius and never upside down.
      const float turn = label->Transform().Rotation().EulerAngles().z;
      const float gap = AngleGap(turn, PolarDeg(d));
      // Text may run outwards or inwards along the radius, so a gap near 0 and one near 180 both
      // pass.
      EXPECT_LT(std::min(gap, 180 - gap), 0.05f);
      // A turn of up to 90 degrees either way is still upright enough; the 0.05 leaves room for
      // rounding when a label stands exactly vertical.
      EXPECT_LE(AngleGap(turn, 0), 90.05f) << "n " << c.n << " i " << i;
    }
  }
}

TEST(Dart, ASectorPictureIsARoundWedgeOfItsShareFromTheTopClockwise) {
  engine::World world;
  engine::Node* node = engine::Node::Create(world, "Sector");
  node->Transform().SetSizeDelta({200, 200});
  auto* picture = node->AddComponent<Game::SectorImage>();
  picture->SetType(engine::Image::Type::Filled);
  for (float fill : {0.1f, 0.25f, 0.5f, 1.0f}) {
    picture->SetFillAmount(fill);
    std::vector<engine::Batch> out;
    picture->Populate(out);
    ASSERT_EQ(out.size(), 1u);
    const auto& v = out[0].vertices;
    float area = 0;
    // Adds up the triangles by cross product. The absolute value makes the winding irrelevant, but
    // it also means that overlapping triangles would count twice and push the area over the upper
    // bound.
    for (size_t i = 0; i + 2 < out[0].indices.size(); i += 3) {
      engine::Vec2 a = v[static_cast<size_t>(out[0].indices[i])].position;
      engine::Vec2 b = v[static_cast<size_t>(out[0].indices[i + 1])].position;
      engine::Vec2 c = v[static_cast<size_t>(out[0].indices[i + 2])].position;
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    // Between the circle's share and that of the polygon whose chords touch the circle.
    const float circle = 3.14159265f * 100 * 100 * fill;
    // For a quarter turn the circle's share is about 7854 square units, so the mesh may cover from
    // 7846 to 8639.
    EXPECT_GE(area, circle * 0.999f) << fill;
    EXPECT_LE(area, circle * 1.1f) << fill;
    for (size_t i = 1; i < v.size(); ++i) {
      // Clockwise from the top: east of the centre first.
      float fromTop = std::atan2(v[i].position.x, v[i].position.y) * 180 / 3.14159265f;
      // The angle runs clockwise from the top because x and y are swapped in atan2. Only clearly
      // negative values are wrapped, since a rounding error at the top would otherwise turn into
      // nearly 360 and fail a small fill.
      if (fromTop < -1e-3f) fromTop += 360;
      EXPECT_LE(fromTop, 360 * fill + 1e-3f) << fill;
      // Where chords touch the circle, the corners stick out by one over the cosine of half a
      // chord's angle. Half an angle of 0.27 radians allows corners up to about 103.8 for a radius
      // of 100.
      EXPECT_LT(std::hypot(v[i].position.x, v[i].position.y), 100 / std::cos(0.27f)) << fill;
    }
  }
}

TEST(Dart, ATieBetweenTwoLabelsGoesToTheLowerIndex) {
  DartApp app;
  app.Open(4);
  Game01View& page = *app.Page();
  // Labels on exact points (world units), so the distances tie exactly.
  const engine::Vec3 at[] = {{-1, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}};
  // No frame runs after this, so nothing can lay the labels out again before the points are read.
  for (size_t i = 0; i < 4; ++i) page.Labels()[i]->Transform().SetPosition(at[i]);
  struct Case {
    engine::Vec3 point;
    int expected;
  };
  // The first point is 0.707 from both label 1 and label 2, so 1 wins. Between 3 and 0 the answer
  // is 0: the lower number counts, not the order around the wheel.
  const Case cases[] = {
      {{0.5f, -0.5f, 0}, 1},                        // between 1 and 2
      {{0.5f, 0.5f, 0}, 2},                         // between 2 and 3
      {{-0.5f, 0.5f, 0}, 0},                        // between 3 and 0
      {{0, 0, 0}, 0},                               // all four
      {{0.9f, 0.1f, 0}, 2},  {{0.5f, 0.5f, 7}, 2},  // depth does not count
  };
  for (const Case& c : cases)
    EXPECT_EQ(page.NearestLabel(c.point), c.expected) << c.point.x << " " << c.point.y;
}

TEST(Dart, TiltsMapOntoASquareOf400AroundTheWheel) {
  DartApp app;
  app.Open(6);
  Game01View& page = *app.Page();
  const engine::Vec2 c = Centre(page);
  struct Case {
    engine::Vec3 euler;
    engine::Vec2 offset;
  };
  // X tilts from 0 to 45 run from 200 above the centre to 200 below, and Z tilts move the aim
  // sideways. Angles just under 360 count as small negative ones: 355 is -5, which gives 200 +
  // 44.4 upwards.
  const Case cases[] = {
      {{0, 0, 0}, {0, 200}},
      {{45, 0, 0}, {0, -200}},
      {{22.5f, 0, 45}, {-200, 0}},
      {{22.5f, 0, 315}, {200, 0}},
      {{90, 0, 0}, {0, -600}},                    // past the square: still a point
      {{355, 0, 0}, {0, 200 + 400.0f / 45 * 5}},  // a slight negative X tilt stays near the top
  };
  for (const Case& k : cases) {
    engine::Vec2 aim = page.AimPoint(k.euler) - c;
    EXPECT_NEAR(aim.x, k.offset.x, 0.01f) << k.euler.x << " " << k.euler.z;
    EXPECT_NEAR(aim.y, k.offset.y, 0.01f) << k.euler.x << " " << k.euler.z;
  }
}

TEST(Dart, TheWholeDartLandsInTheDrawnSectorWhereverItWasAimed) {
  for (int n = 2; n <= 10; ++n) {
    DartApp app;
    app.Open(n);
    Game01View& page = *app.Page();
    engine::RectTransform& holder = page.DartHolder()->Transform();
    const engine::Vec3 home = holder.Position();
    const engine::Vec2 c = Centre(page);
    // The aims cover the exact centre, the top, the lower left, a point far off the wheel and one
    // just beside the centre, where the direction from the hub is barely defined.
    const engine::Vec2 aims[] = {c, c + engine::Vec2{0, 200}, c + engine::Vec2{-190, -170},
                                 c + engine::Vec2{600, 40}, c + engine::Vec2{1, -1}};
    for (int i = 0; i < n; ++i)
      for (engine::Vec2 aim : aims) {
        // The landing point depends on both the drawn sector and the aim: it must stay in sector i
        // even when the aim lies in another sector or outside the wheel.
        const engine::Vec2 at = page.LandingPoint(i, aim);
        // The dart as it sticks there: shrunk by the throw, its point on the landing point.
        holder.SetLocalScale({0.5f, 0.5f, 0.5f});
        // The holder is moved by the gap between the tip and the landing point. The scale has to
        // be set first, because shrinking the dart moves its tip relative to the holder.
        holder.SetPosition(holder.Position() + (World(page, at) - page.DartTip()));
        for (const engine::Vec3& p : page.DartBody()) {
          // With equal sectors the nearest label is also the sector a point lies in, so every body
          // point must give i, not only the tip.
          EXPECT_EQ(page.NearestLabel(p), i) << "n " << n << " sector " << i;
          const engine::Vec2 d = PanelPoint(page, *page.DartHolder()) - c;
          EXPECT_LT(std::hypot(d.x, d.y), 280.0f) << "inside the rim";
        }
        holder.SetLocalScale({1, 1, 1});
        // Size and position go back to the start so that the next aim does not begin from a dart
        // that already sticks.
        holder.SetPosition(home);
        // A landing point is where a dart aimed at it sticks.
        const engine::Vec2 again = page.LandingPoint(i, at);
        EXPECT_NEAR(again.x, at.x, 0.01f);
        EXPECT_NEAR(again.y, at.y, 0.01f);
      }
  }
}

TEST(Dart, PlaysAtEveryCountShowTheWholeDartInTheAnnouncedSector) {
  for (int n = 2; n <= 10; ++n) {
    DartApp app;
    app.Start();
    // The fairness run drives the page itself; the second member is how it lets the app advance by
    // one frame.
    Game::FairnessHost host{app.world, [&app] { app.Frames(1); }};
    Game::FairnessSettings s;
    s.game = EGame::DART;
    s.plays = 40;
    s.options = n;
    // Each count has its own fixed seed, from 7 for two options to 15 for ten, so a failure can be
    // repeated.
    s.seed = 5 + static_cast<uint64_t>(n);
    Game::FairnessReport r = Game::RunFairness(host, s);
    EXPECT_EQ(r.plays, 40) << r.Text(s);
    EXPECT_EQ(r.mismatches, 0) << "n " << n << "\n" << r.Text(s);
    // A play that never reaches its result is counted apart from a mismatch, so both have to be
    // zero.
    EXPECT_EQ(r.unfinished, 0) << n;
  }
}

TEST(Dart, APlayWobblesThenThrowsAndAnnouncesTheLabelTheDartSticksIn) {
  DartApp app;
  // Capturing starts before the page opens, so messages from its opening are checked too.
  engine::LogCapture log;
  app.Open({"拉麵", "水餃", "咖哩飯"});
  Game01View* page = app.Page();
  ASSERT_TRUE(page);
  // The shoot button waits for the dart to appear.
  EXPECT_FALSE(Shown(page->ShootButton()));
  EXPECT_TRUE(Shown(app.Toolbar()->m_Back));
  ASSERT_TRUE(app.Until(Phase::Wobbling));
  EXPECT_TRUE(Shown(page->ShootButton()));
  // The rotation is kept by value to compare with the one a quarter of a second later.
  const engine::Quat before = page->DartHolder()->Transform().LocalRotation();
  app.Seconds(0.25f);
  EXPECT_FALSE(page->DartHolder()->Transform().LocalRotation() == before) << "it wobbles";

  app.Tap(page->ShootButton()->GetNode());
  EXPECT_FALSE(Shown(page->ShootButton()));
  EXPECT_FALSE(Shown(app.Toolbar()->m_Back)) << "hidden from the tap";
  // The sector is drawn at the tap, before the dart flies. The flight only has to end where the
  // draw already decided.
  ASSERT_EQ(page->Drawn().size(), 1u);
  ASSERT_TRUE(app.Until(Phase::Result));
  EXPECT_FALSE(Shown(app.Toolbar()->m_Back));
  EXPECT_TRUE(Shown(app.Toolbar()->m_Again));
  ASSERT_TRUE(app.Overlay()->AnnounceShown());
  const int drawn = page->Drawn()[0];
  // Three ways of reading the result must agree: the drawn index, the label nearest the tip and
  // the announced text.
  EXPECT_EQ(page->NearestLabel(page->DartTip()), drawn);
  EXPECT_EQ(app.Overlay()->m_ResultText->GetText(), page->Options()[static_cast<size_t>(drawn)]);
  // The thrown dart is shrunk and the character stands where the overlay shows it.
  EXPECT_NEAR(page->DartHolder()->Transform().LocalScale().x, 0.5f, 1e-4f);
  // The page's own picture slid in to exactly there and handed over to the overlay.
  engine::Node* mine = page->CharacterNode();
  // The node is inactive by now, but its transform still holds the place where the slide ended,
  // which is compared below.
  EXPECT_FALSE(mine->ActiveSelf());
  const engine::Vec2 overlay = app.Overlay()->m_Character->Transform().ScreenPosition();
  const engine::Vec2 own = mine->Transform().ScreenPosition();
  EXPECT_NEAR(own.x, overlay.x, 0.5f);
  EXPECT_NEAR(own.y, overlay.y, 0.5f);
  // Any captured line that contains "dart:" fails the test.
  for (const std::string& line : log.Lines())
    EXPECT_EQ(line.find("dart:"), std::string::npos) << line;
}

TEST(Dart, AgainDrawsTheCurvesAnewOnTheSameSectorsInTheSameOrder) {
  DartApp app;
  app.Open(5);
  Game01View* page = app.Page();
  // A copy of the pointers, so the later comparison checks that they are the very same objects in
  // the same order.
  const std::vector<Game::SectorView*> first = page->Sectors();
  engine::Node* roulette = first.front()->GetNode().Parent();
  const engine::Vec2 start = page->DartHolder()->Transform().anchoredPosition();
  // Collects the pair of curves used by each of the twelve plays.
  std::set<std::pair<int, int>> pairs;
  for (int play = 0; play < 12; ++play) {
    pairs.insert({page->CurveIndexX(), page->CurveIndexZ()});
    ASSERT_TRUE(app.Until(Phase::Wobbling)) << play;
    EXPECT_TRUE(Shown(app.Toolbar()->m_Back)) << "shown again on each play";
    app.Tap(page->ShootButton()->GetNode());
    ASSERT_TRUE(app.Until(Phase::Result)) << play;
    app.Toolbar()->ClickAgain();
    // One frame lets the page set itself up again before it is inspected.
    app.Frames(1);
    // The pool hands the same sectors back; none is made anew.
    EXPECT_EQ(page->Sectors(), first);
    // An unchanged child count shows that no old sector was left under the wheel beside the ones
    // in use.
    EXPECT_EQ(roulette->ChildCount(), first.size());
    EXPECT_EQ(page->FreeSectors(), 0u);
    for (size_t i = 0; i < first.size(); ++i)
      EXPECT_EQ(page->Labels()[i]->GetComponent<engine::Text>()->GetText(), page->Options()[i]);
    EXPECT_FALSE(page->CharacterNode()->ActiveSelf());
    EXPECT_FALSE(app.Overlay()->AnnounceShown());
    // The dart is back where it started, full size, turning about its middle.
    engine::RectTransform& holder = page->DartHolder()->Transform();
    EXPECT_EQ(holder.anchoredPosition(), start);
    EXPECT_EQ(holder.LocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(page->DartPicture()->Transform().pivot(), (engine::Vec2{0.5f, 0.5f}));
  }
  // A single repeat is allowed, since two draws may match by chance; only twelve equal pairs in a
  // row fail.
  EXPECT_GT(pairs.size(), 1u) << "the curves are drawn for every play";
}

TEST(Dart, TheBackKeyInAnyStateLeavesNothingOfTheGameRunning) {
  // Each moment gets a fresh app, because the back key ends the page.
  const Phase moments[] = {Phase::Appearing, Phase::Wobbling, Phase::Thrown, Phase::Waiting,
                           Phase::Entering};
  for (Phase moment : moments) {
    DartApp app;
    engine::LogCapture log;
    app.Open(4);
    // The page is already appearing right after Open, so that case needs no waiting.
    if (moment != Phase::Appearing) {
      ASSERT_TRUE(app.Until(Phase::Wobbling));
      if (moment != Phase::Wobbling) {
        Game01View* page = app.Page();
        // The click handler is called directly and no frame is stepped before the phase check, so
        // the page is caught in Thrown.
        static_cast<engine::Button*>(page->ShootButton())->OnClick();
        // The throw lasts 0.1 s: the key comes in the middle of the flight.
        if (moment != Phase::Thrown) {
          ASSERT_TRUE(app.Until(moment));
        }
      }
    }
    ASSERT_EQ(app.Page()->CurrentPhase(), moment);
    app.tw.input.InjectKey(engine::Key::Back);
    app.Frames(2);
    EXPECT_EQ(app.Scene(), "ChooseGame") << static_cast<int>(moment);
    // Time enough for a leftover animation or delayed step to show itself, such as an announcement
    // that opens over the next scene.
    app.Seconds(3);
    EXPECT_FALSE(app.Overlay()->AnnounceShown()) << static_cast<int>(moment);
    // No animation may still be registered with the driver once the page is gone.
    EXPECT_EQ(UIAnimatorManager::Driver(app.world)->Count(), 0u) << static_cast<int>(moment);
    for (const std::string& line : log.Lines())
      EXPECT_EQ(line.find("dart:"), std::string::npos) << line;
  }
}

TEST(Dart, TheFairnessRunPassesThroughThePageAndItsLandingCheckCanFail) {
  DartApp app;
  app.Start();
  Game::FairnessHost host{app.world, [&app] { app.Frames(1); }};
  Game::FairnessSettings s;
  s.game = EGame::DART;
  s.plays = 300;
  s.options = 6;
  s.seed = 11;
  Game::FairnessReport r = Game::RunFairness(host, s);
  EXPECT_TRUE(r.Passed()) << r.Text(s);
  EXPECT_EQ(r.plays, 300);
  EXPECT_EQ(r.mismatches, 0);
  // With 300 plays over 6 options each one is expected about 50 times, so a count of zero means a
  // sector that is never drawn.
  for (long count : r.counts) EXPECT_GT(count, 0);

  // The player reads the dart off the board: a dart in another sector shows another option.
  Game01View* page = app.Page();
  // The run leaves the page at the result of its last play, and the check below works on that
  // dart.
  ASSERT_TRUE(page && page->CurrentPhase() == Phase::Result);
  Game::DartPlayer reader;
  const int drawn = page->Drawn()[0];
  ASSERT_EQ(reader.Landed(*page), std::vector<int>{drawn});
  // Three sectors on is the opposite side of a wheel of six: 4 becomes 1. The moved dart is then
  // far from any border with the drawn sector.
  const size_t other = static_cast<size_t>((drawn + 3) % 6);
  page->DartHolder()->Transform().SetPosition(page->Labels()[other]->Transform().Position());
  EXPECT_NE(reader.Landed(*page), std::vector<int>{drawn});
}

// The option page's plan of a list whose options count these many times.
void Weigh(DartApp& app, std::vector<int> weights) {
  // Call this before Open, which builds the page from the plan. The weights are captured by value
  // because the function is kept after this call returns.
  app.plan = [weights] {
    DrawPlan plan;
    plan.weights = weights;
    return plan;
  };
}

TEST(DartFit, LongestOptionsKeepToTheirSectorsAndAreAnnouncedWhole) {
  struct Wheel {
    const char* name;
    int options;
    std::vector<int> weights;  // none: equal sectors
  };
  // Ten equal sectors, and a thin one (weights 1 and 10) beside the widest.
  const Wheel wheels[] = {{"", 10, {}}, {"weights-", 2, {1, 10}}};
  for (const Wheel& wheel : wheels)
    for (const fit_check::Script& script : fit_check::kScripts) {
      SCOPED_TRACE(std::string(wheel.name) + script.name);
      DartApp app;
      // Without weights the rig's own plan stays in place.
      if (!wheel.weights.empty()) Weigh(app, wheel.weights);
      app.Open(fit_check::LongOptions(script, wheel.options));
      Game01View* page = app.Page();
      ASSERT_TRUE(page && app.Until(Phase::Wobbling));
      std::vector<engine::Text*> labels;
      for (engine::Node* n : page->Labels()) labels.push_back(n->GetComponent<engine::Text>());
      EXPECT_TRUE(fit_check::GlyphsKeepToTheirPlaces(labels));
      // Each label's box lies within its own wedge.
      const engine::Vec2 hub = engine::WorldToScreen(World(*page, Centre(*page)));
      for (size_t i = 0; i < labels.size(); ++i) {
        const engine::Vec2 mid = labels[i]->Transform().ScreenPosition() - hub;
        for (const engine::Vec2& corner : fit_check::Box(*labels[i])) {
          const engine::Vec2 d = corner - hub;
          // A corner may stray from its label's middle direction by less than half the sector: 18
          // degrees on the wheel of ten, about 16.4 in the thin sector of weight 1 out of 11.
          EXPECT_LT(AngleGap(PolarDeg(d), PolarDeg(mid)), page->SectorWidths()[i] / 2) << i;
          EXPECT_LT(std::hypot(d.x, d.y), 287.5f) << i;
        }
      }
      fit_check::Shot(app.world, std::string("dart-") + wheel.name + script.name);
      app.Tap(page->ShootButton()->GetNode());
      // The wait for the result is longer than the default of 3 seconds.
      ASSERT_TRUE(app.Until(Phase::Result, 8));
      engine::Text* result = app.Overlay()->m_ResultText;
      EXPECT_EQ(result->GetText(), page->Options()[static_cast<size_t>(page->Drawn()[0])]);
      // The text must match and also be laid out in full, since a label can hold the whole string
      // and still show only part of it.
      EXPECT_FALSE(result->LaidOutCut());
      EXPECT_TRUE(fit_check::GlyphsKeepToTheirPlaces({result}));
      // The announcing mascot stands clear of the dart.
      const auto corners = app.Overlay()->m_Character->Transform().WorldCorners();
      fit_check::Quad mascot;
      // The overlay's corners are brought to screen space, so they can be compared with the dart's
      // body, which is given in world points.
      for (size_t k = 0; k < 4; ++k) mascot[k] = engine::WorldToScreen(corners[k]);
      for (const engine::Vec3& p : page->DartBody())
        EXPECT_FALSE(fit_check::Inside(mascot, engine::WorldToScreen(p), 0));
      fit_check::Shot(app.world, std::string("dart-result-") + wheel.name + script.name);
    }
}

TEST(DartWheel, SectorsAreSizedByWeightButNeverThinnerThanTheLeastAngle) {
  struct Case {
    std::vector<int> weights;
    bool fits;
    std::vector<float> angles;
  };
  // Sectors that would be too thin are set to 30 degrees and the others share what is left by
  // weight. For 1, 2 and 10 the first would get 27.7, so it is raised to 30 and the remaining 330
  // splits into 55 and 275.
  const Case cases[] = {
      {{1, 10}, true, {360.0f / 11, 3600.0f / 11}},
      {{1, 2, 3, 4}, true, {36, 72, 108, 144}},
      {{1, 1, 10}, true, {30, 30, 300}},  // exactly the least angle
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, 10}, false, {30, 30, 30, 30, 30, 30, 30, 30, 30, 90}},
      {{1, 2, 10}, false, {30, 330.0f * 2 / 12, 330.0f * 10 / 12}},
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, true, {36, 36, 36, 36, 36, 36, 36, 36, 36, 36}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Game::WheelFits(c.weights, 30), c.fits) << c.weights.size();
    const std::vector<float> angles = Game::SectorAngles(c.weights, 30);
    // The sizes must match before the loop below indexes both lists.
    ASSERT_EQ(angles.size(), c.angles.size());
    for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], c.angles[i], 0.01f) << i;
  }
}

TEST(DartWheel, TheEditorAsksTheGamesRecordWhetherWeightsFit) {
  DartApp app;
  app.Start();
  const GameEntry& dart = app.Record();
  ASSERT_TRUE(dart.weightsFit);
  // A weight of 1 out of 11 gets 32.7 degrees and fits; 1 out of 19 gets only 18.9 and does not.
  EXPECT_TRUE(dart.weightsFit({1, 10}));
  EXPECT_FALSE(dart.weightsFit({1, 1, 1, 1, 1, 1, 1, 1, 1, 10}));
}

TEST(Dart, AWeightedWheelShowsSectorsInTheWeightsRatioAndReadsThemByAngle) {
  // In each list the smallest share is over 30 degrees, so no sector is widened and the exact
  // ratios can be expected: 1 of 11 gives 32.7, 1 of 10 gives 36 and 1 of 8 gives 45.
  const std::vector<std::vector<int>> cases = {
      {1, 10}, {6, 1, 4}, {1, 2, 3, 4}, {3, 1, 1, 1, 1, 1}};
  for (const std::vector<int>& weights : cases) {
    DartApp app;
    Weigh(app, weights);
    app.Open(static_cast<int>(weights.size()));
    Game01View& page = *app.Page();
    ASSERT_EQ(page.SectorWidths().size(), weights.size());
    int total = 0;
    for (int w : weights) total += w;
    for (size_t i = 0; i < weights.size(); ++i) {
      EXPECT_NEAR(page.SectorWidths()[i], 360.0f * weights[i] / total, 0.01f);
      // The picture is a wedge of that width, and its label is read as its own sector.
      EXPECT_NEAR(page.Sectors()[i]->GetSector()->FillAmount(), weights[i] / float(total), 1e-4f);
      EXPECT_EQ(page.SectorAt(page.Labels()[i]->Transform().Position()), static_cast<int>(i));
    }
    // Just either side of each border between two sectors.
    const engine::Vec2 c = Centre(page);
    // The first sector is centred on 180 degrees, so it begins half its width earlier: for the
    // weights 1, 2, 3 and 4 it is 36 wide and starts at 162.
    float start = 180 - page.SectorWidths()[0] / 2;
    for (size_t i = 0; i < weights.size(); ++i) {
      for (float side : {0.5f, -0.5f}) {
        const float a = (start + side) * 3.14159265f / 180;
        // Half a degree past the border is sector i, half a degree before it is the one before.
        // Adding the size less one keeps the index from going negative: before sector 0 of 4 comes
        // 3.
        const int expected = side > 0 ? static_cast<int>(i)
                                      : static_cast<int>((i + weights.size() - 1) % weights.size());
        EXPECT_EQ(
            page.SectorAt(World(page, c + engine::Vec2{200 * std::cos(a), 200 * std::sin(a)})),
            expected);
      }
      // The next border lies one sector width further on, counter-clockwise.
      start += page.SectorWidths()[i];
    }
    // A distance of 400 is beyond the rim at 287.5, where no sector may be reported.
    EXPECT_EQ(page.SectorAt(World(page, c + engine::Vec2{400, 0})), -1) << "off the wheel";
  }
}

TEST(Dart, TheWholeDartLandsInAThinSectorWhereverItWasAimed) {
  DartApp app;
  // One sector of 32.7 degrees beside one of 327.3, so the dart has little room in the first.
  Weigh(app, {1, 10});
  app.Open(2);
  Game01View& page = *app.Page();
  engine::RectTransform& holder = page.DartHolder()->Transform();
  const engine::Vec3 home = holder.Position();
  const engine::Vec2 c = Centre(page);
  const engine::Vec2 aims[] = {c, c + engine::Vec2{0, 200}, c + engine::Vec2{-190, -170},
                               c + engine::Vec2{600, 40}, c + engine::Vec2{-250, 30}};
  for (int i = 0; i < 2; ++i)
    for (engine::Vec2 aim : aims) {
      const engine::Vec2 at = page.LandingPoint(i, aim);
      holder.SetLocalScale({0.5f, 0.5f, 0.5f});
      holder.SetPosition(holder.Position() + (World(page, at) - page.DartTip()));
      // Read by angle, because the nearest label would put the border midway between two labels
      // whatever the widths of their sectors.
      for (const engine::Vec3& p : page.DartBody()) EXPECT_EQ(page.SectorAt(p), i) << aim.x;
      holder.SetLocalScale({1, 1, 1});
      holder.SetPosition(home);
    }
}

TEST(Dart, AWeightedFairnessRunPassesThroughThePage) {
  DartApp app;
  app.Start();
  Game::FairnessHost host{app.world, [&app] { app.Frames(1); }};
  Game::FairnessSettings s;
  s.game = EGame::DART;
  s.plays = 200;
  s.options = 2;
  // Here the weights go in through the run's settings and not through Weigh. There is one for each
  // of the two options.
  s.weights = {1, 10};
  s.seed = 3;
  Game::FairnessReport r = Game::RunFairness(host, s);
  EXPECT_TRUE(r.Passed()) << r.Text(s);
  EXPECT_EQ(r.mismatches, 0);
  // The expected counts must follow the weights: 200 plays times 1 out of 11 is about 18.2, where
  // equal sectors would give 100.
  EXPECT_NEAR(r.expected[0], 200.0 / 11, 1e-9);
}

}  // namespace
