/*
 * Checks the on-screen debug text: the format of its lines and the lookup of the panel in a world.
 * MakePanel() builds a canvas with a label and a panel on one node, and the tests then add
 * messages and read them back from the label or the panel.
 */
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "services/DebugTextPanel.h"

namespace {

using engine::Node;

DebugTextPanel* MakePanel(engine::World& w, engine::Text** label = nullptr) {
  Node* canvas = Node::Create(w, "Canvas");
  canvas->AddComponent<engine::Canvas>();
  Node* n = Node::Create(w, "Debug", canvas);
  auto* text = n->AddComponent<engine::Text>();
  auto* panel = n->AddComponent<DebugTextPanel>();
  panel->SetText(text);
  if (label) *label = text;
  return panel;
}

TEST(DebugTextPanel, LinesGrowInTheThreeFormsAndShowOnTheLabel) {
  engine::World w;
  engine::Text* label = nullptr;
  DebugTextPanel* panel = MakePanel(w, &label);
  // A fixed clock makes the output exact: 12.34567 is written as 12.346, and the two times given
  // for "load" as their difference, 3.5 - 1.25 = 2.250.
  w.GetTime().realtimeSinceStartup = 12.34567;
  panel->AddNewMessageLine("hello");
  panel->AddRealtimeMessageLine("tick");
  panel->AddRealtimeMessageLine("load", 1.25f, 3.5f);
  EXPECT_EQ(label->GetText(), "hello\n12.346 : tick\nUse : 2.250 : load\n");
}

TEST(DebugTextPanel, InstanceIsLookedUpAgainWhenThePanelIsGone) {
  engine::World w;
  EXPECT_EQ(DebugTextPanel::Instance(w), nullptr);
  DebugTextPanel* first = MakePanel(w);
  EXPECT_EQ(DebugTextPanel::Instance(w), first);
  // Destroying the canvas takes the panel with it, and FlushPending() carries that out before the
  // next lookup. Instance() must then give null, not the old pointer.
  first->GetNode().Parent()->Destroy();
  w.FlushPending();
  EXPECT_EQ(DebugTextPanel::Instance(w), nullptr);
  DebugTextPanel* second = MakePanel(w);
  EXPECT_EQ(DebugTextPanel::Instance(w), second);
  second->AddNewMessageLine("again");
  EXPECT_EQ(second->Message(), "again\n");
}

}  // namespace
