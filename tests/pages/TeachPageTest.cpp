/*
 * Checks the tutorial page from its first picture to its closing. PagesApp(true) starts the app on
 * the TEACH scene; swipes or direct calls then change currentPageIndex, and Shown() tells which
 * picture is up. Going on from the last page loads ChooseCharacters and clears the stored
 * first-play flag. WithPages() reloads the scene with other page data for the cases the real
 * tutorial does not have.
 */
#include <gtest/gtest.h>

#include "pages/PagesFixture.h"
#include "pages/teach/TeachPage.h"

using testing_support::PagesApp;

namespace {

// Gives an empty name when the page, its picture or the sprite is missing, so a test fails on the
// comparison instead of on a null pointer.
std::string Shown(PagesApp& app) {
  Teach::TeachPage* teach = app.Find<Teach::TeachPage>();
  if (!teach || !teach->pagePicture || !teach->pagePicture->GetSprite()) return "";
  return teach->pagePicture->GetSprite()->Name();
}

// A tutorial scene whose pages the test chooses.
void WithPages(PagesApp& app, std::vector<Teach::TeachPage::PageData> pages) {
  // This takes the place of the TEACH scene registered before. The builder holds its own copy of
  // the pages, and sets them before the page gets its first frame.
  app.world.RegisterScene("TEACH", [pages](engine::World& w) {
    content::BuildTeachScene(w);
    for (engine::Node* root : w.RootNodes())
      if (auto* teach = root->GetComponentInChildren<Teach::TeachPage>(true))
        teach->pageDatas = pages;
  });
  app.world.LoadSceneNow("TEACH");
  app.Frames(1);
}

// The centre of a 720 by 1280 screen, which leaves room for the 300-unit swipes to either side.
constexpr engine::Vec2 kMiddle{360, 640};

TEST(TeachPage, EachPageLoopsItsPicturesEveryEightTenthsOfASecond) {
  PagesApp app(true);
  ASSERT_EQ(app.Scene(), "TEACH");
  app.world.LoadSceneNow("TEACH");  // a clock that starts with the page
  app.Frames(1);
  // Page 1 has three pictures: 00, 01, 02, then 00 again.
  const char* expected[] = {"Teach/Page1_00", "Teach/Page1_01", "Teach/Page1_02", "Teach/Page1_00",
                            "Teach/Page1_01"};
  EXPECT_EQ(Shown(app), expected[0]);
  // Half a period of offset puts the checks at 0.4, 1.2, 2.0, 2.8 and 3.6 s, midway between the
  // changes at 0.8, 1.6, 2.4 and 3.2 s, so a frame more or less does not matter.
  app.Seconds(0.4f);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(Shown(app), expected[k]) << "at " << 0.4 + 0.8 * k << " s";
    app.Seconds(0.8f);
  }
}

TEST(TeachPage, SwipesMoveByDirectionOnlyWhenLongEnough) {
  struct Case {
    const char* what;
    engine::Vec2 move;
    int pageAfter;  // starting from page 1
  };
  // A length of 200 is enough and 199 is not. Down counts as forward, like left; up counts as
  // back, like right.
  const Case cases[] = {
      {"short left", {-199, 0}, 1},
      {"long left", {-200, 0}, 2},
      {"right", {250, 0}, 0},
      {"straight down", {0, -300}, 2},
      {"up with a little to the right", {10, 300}, 0},
      {"a tap", {0, 0}, 1},
  };
  for (const Case& c : cases) {
    PagesApp app(true);
    auto* teach = app.Find<Teach::TeachPage>();
    ASSERT_TRUE(teach);
    // Page 1 has a neighbour on both sides, so a step either way shows in the index. Each case
    // gets a new app and comes here by one swipe from page 0.
    app.Swipe(kMiddle, {kMiddle.x - 300, kMiddle.y});
    ASSERT_EQ(teach->currentPageIndex, 1);
    app.Swipe(kMiddle, {kMiddle.x + c.move.x, kMiddle.y + c.move.y});
    EXPECT_EQ(teach->currentPageIndex, c.pageAfter) << c.what;
    EXPECT_EQ(app.Scene(), "TEACH") << c.what;
  }
}

TEST(TeachPage, ARightSwipeOnTheFirstPageStaysAndStartsItsPicturesAgain) {
  PagesApp app(true);
  auto* teach = app.Find<Teach::TeachPage>();
  app.Seconds(1.0f);
  ASSERT_EQ(Shown(app), "Teach/Page1_01");
  app.Swipe(kMiddle, {kMiddle.x + 300, kMiddle.y});
  EXPECT_EQ(teach->currentPageIndex, 0);
  EXPECT_EQ(Shown(app), "Teach/Page1_00");
  // Had the clock run on, about 1.7 s would have passed and the third picture would be up. Counted
  // from the swipe it is about 0.6 s, still short of 0.8; the next 0.3 s passes it.
  app.Seconds(0.6f);
  EXPECT_EQ(Shown(app), "Teach/Page1_00");
  app.Seconds(0.3f);
  EXPECT_EQ(Shown(app), "Teach/Page1_01");
}

TEST(TeachPage, SwipingOnFromTheLastPageClosesItForGood) {
  PagesApp app(true);
  auto* teach = app.Find<Teach::TeachPage>();
  const int pages = static_cast<int>(teach->pageDatas.size());
  ASSERT_GE(pages, 4);
  // One swipe fewer than there are pages: with four pages, three swipes end on index 3, still
  // open.
  for (int i = 0; i < pages - 1; ++i) app.Swipe(kMiddle, {kMiddle.x - 300, kMiddle.y});
  ASSERT_EQ(teach->currentPageIndex, pages - 1);
  EXPECT_EQ(Shown(app), "Teach/Page4_00");
  // Reaching the last page does not clear the flag; only closing does.
  EXPECT_EQ(app.prefs.GetInt("FirstPlayAPPKey", 1), 1);
  app.Swipe(kMiddle, {kMiddle.x - 300, kMiddle.y});
  app.Frames(1);
  EXPECT_EQ(app.Scene(), "ChooseCharacters");
  // The fallback is 1, so this passes only if a 0 was really stored.
  EXPECT_EQ(app.prefs.GetInt("FirstPlayAPPKey", 1), 0);
  EXPECT_FALSE(app.Reg().DataManager()->IsFirstPlay());
}

TEST(TeachPage, MoreSwipesAfterClosingDoNothing) {
  PagesApp app(true);
  WithPages(app, {{2, "Page2_"}});
  auto* teach = app.Find<Teach::TeachPage>();
  // With a single page the first call already closes the tutorial and leaves the index at 1, one
  // past the end. No frame runs before the next two calls, so they reach a closed page whose scene
  // is still loaded.
  teach->NextPage();
  ASSERT_TRUE(teach->Closed());
  teach->NextPage();
  teach->LastPage();
  EXPECT_EQ(teach->currentPageIndex, 1);
  app.Frames(2);
  EXPECT_EQ(app.Scene(), "ChooseCharacters");
}

TEST(TeachPage, ATutorialWithoutPagesClosesAtOnce) {
  PagesApp app(true);
  // With an empty list no swipe is needed: the page closes within the frames run here.
  WithPages(app, {});
  app.Frames(1);
  EXPECT_EQ(app.Scene(), "ChooseCharacters");
  EXPECT_EQ(app.prefs.GetInt("FirstPlayAPPKey", 1), 0);
}

TEST(TeachPage, APageWithOnePictureKeepsShowingIt) {
  PagesApp app(true);
  // The number is the count of pictures and the text the start of their names, so {1, "Page2_"}
  // has just Teach/Page2_00.
  WithPages(app, {{1, "Page2_"}, {0, "Page3_"}});
  EXPECT_EQ(Shown(app), "Teach/Page2_00");
  // Long enough for three picture changes of 0.8 s, at 0.8, 1.6 and 2.4 s.
  app.Seconds(2.5f);
  EXPECT_EQ(Shown(app), "Teach/Page2_00");
  // A page with no pictures leaves the last one and waits for the next swipe.
  app.Swipe(kMiddle, {kMiddle.x - 300, kMiddle.y});
  app.Seconds(1.0f);
  EXPECT_EQ(app.Find<Teach::TeachPage>()->currentPageIndex, 1);
  EXPECT_EQ(app.Scene(), "TEACH");
}

}  // namespace
