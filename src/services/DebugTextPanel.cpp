/*
 * Gathers diagnostic lines in one growing string and hands the whole string to a text widget after
 * each added line. Instance keeps the last panel found in a static reference and searches the
 * world when that one no longer serves. Lines added before SetText are kept and appear with the
 * next push, as SetText itself pushes nothing.
 */
#include "services/DebugTextPanel.h"

#include <cstdio>

#include "engine/World.h"

engine::Ref<DebugTextPanel> DebugTextPanel::m_Instance;

namespace {
std::string Seconds(double s) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", s);
  return buf;
}
}  // namespace

DebugTextPanel* DebugTextPanel::Instance(engine::World& world) {
  DebugTextPanel* panel = m_Instance.Get();
  // A cached panel also counts as gone while its node awaits destruction or when it belongs to
  // another world.
  if (!panel || panel->GetNode().IsDestroyPending() || &panel->GetWorld() != &world) {
    panel = world.FindFirstObjectOfType<DebugTextPanel>(true);
    m_Instance = panel ? panel->Handle<DebugTextPanel>() : engine::Ref<DebugTextPanel>();
  }
  return panel;
}

void DebugTextPanel::SetText(engine::Text* text) {
  m_Text = text ? text->Handle<engine::Text>() : engine::Ref<engine::Text>();
}

void DebugTextPanel::AddNewMessageLine(const std::string& s) {
  m_sMessage += s + "\n";
  SetDebugText();
}

void DebugTextPanel::AddRealtimeMessageLine(const std::string& s) {
  m_sMessage += Seconds(GetWorld().GetTime().realtimeSinceStartup) + " : " + s + "\n";
  SetDebugText();
}

void DebugTextPanel::AddRealtimeMessageLine(const std::string& s, float t1, float t2) {
  // With t1 = 1.25 and t2 = 2 the line starts "Use : 0.750 : ".
  m_sMessage += "Use : " + Seconds(static_cast<double>(t2) - t1) + " : " + s + "\n";
  SetDebugText();
}

void DebugTextPanel::SetDebugText() {
  if (engine::Text* text = m_Text.Get()) text->SetText(m_sMessage);
}
