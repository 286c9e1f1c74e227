#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Script.h"

namespace engine {
class World;
class Node;
}  // namespace engine
class GraphicRaycasterRaycasterManager;
class DebugTextPanel;

// The developer aids of a run: the clickable-area map over whatever page is shown (the
// script command "clickmap FILE" always, the F9 key in debug runs) and, in debug runs, the
// on-screen debug text. They live on a top-most canvas that survives scene changes and never
// takes a touch. Make it before the script is parsed and keep it for the run.
class DevTools {
 public:
  static constexpr int kOverlaySortingOrder = 30000;

  DevTools(engine::World& world, bool debug);
  ~DevTools();
  DevTools(const DevTools&) = delete;
  DevTools& operator=(const DevTools&) = delete;

  GraphicRaycasterRaycasterManager* ClickMap() const { return clickMap_.Get(); }
  DebugTextPanel* DebugText() const { return debugText_.Get(); }
  // Computes and shows the map, writes the next drawn frame to file, then hides the map.
  bool WriteClickMap(const std::string& file, std::string& error);

 private:
  engine::World& world_;
  engine::ScriptVerbs verbs_;
  engine::Ref<engine::Node> root_;
  engine::Ref<GraphicRaycasterRaycasterManager> clickMap_;
  engine::Ref<DebugTextPanel> debugText_;
};
