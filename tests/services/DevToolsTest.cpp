/*
 * Checks the developer tools in a normal and in a debug run: the click map exists in both, the
 * debug text in debug runs only. The tools are made before a page is loaded, must not take its
 * touches, and must still be there after a second scene load.
 */
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "services/DebugTextPanel.h"
#include "services/DevTools.h"
#include "support/TestWorld.h"
#include "ui/GraphicRaycasterRaycasterManager.h"

namespace {

using engine::Node;

TEST(DevTools, TheDebugTextIsThereInDebugRunsOnlyAndSurvivesSceneChanges) {
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    testing_support::TestWorld tw;
    tw.world.RegisterScene("Page", [](engine::World& w) {
      Node* canvas = Node::Create(w, "PageCanvas");
      canvas->AddComponent<engine::Canvas>();
      Node* pad = Node::Create(w, "Pad", canvas);
      // The pad fills the whole 720 by 1280 page, so the touch at (360, 1200) must land on it
      // unless one of the tools lies in the way.
      pad->Transform().SetSize({720, 1280});
      pad->AddComponent<engine::Image>();
    });
    DevTools tools(tw.world, debug);
    tw.world.LoadSceneNow("Page");
    tw.Frame();
    EXPECT_EQ(tools.DebugText() != nullptr, debug);
    EXPECT_EQ(DebugTextPanel::Instance(tw.world) != nullptr, debug);
    ASSERT_NE(tools.ClickMap(), nullptr);
    // Neither the panel nor the map takes a touch from the page.
    tools.ClickMap()->GetAllPointRaycas();
    EXPECT_EQ(engine::EventSystem::RaycastTop(tw.world, {360, 1200})->GetNode().Name(), "Pad");
    // Loading the same scene again replaces the page's nodes, while the tools must stay.
    tw.world.LoadSceneNow("Page");
    tw.Frame();
    EXPECT_NE(tools.ClickMap(), nullptr);
    EXPECT_EQ(tools.DebugText() != nullptr, debug);
  }
}

}  // namespace
