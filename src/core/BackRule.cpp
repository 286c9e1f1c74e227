/*
 * Finds the one thing a back press closes before the page is left. The drawn graphics are walked
 * from front to back, and from each the search climbs its parents to a usable BackClosable; the
 * first hit ends it.
 */
#include "core/BackRule.h"

#include "core/BackClosable.h"
#include "core/PublicFunction.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/World.h"

namespace back_rule {

namespace {

// A disabled closer, or an unmarked one on a game page, does not end the climb: an ancestor may
// still answer.
BackClosable* OpenCloserOf(engine::Node* node, bool gamePage) {
  for (; node; node = node->Parent()) {
    auto* closer = node->GetComponent<BackClosable>();
    if (closer && closer->IsActiveAndEnabled() && (!gamePage || closer->closesOnGamePages))
      return closer;
  }
  return nullptr;
}

}  // namespace

bool CloseTopMost(engine::World& world, EPage current) {
  const bool gamePage = Model::PublicFunction::IsGamePage(current);
  // Front-most drawn first: what is drawn on top is what the user sees as open on top.
  std::vector<engine::DrawItem> items = engine::CollectGraphics(world);
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (BackClosable* closer = OpenCloserOf(&it->graphic->GetNode(), gamePage)) {
      closer->Close();
      return true;
    }
  // On a game page a focused field does not keep the page open.
  if (gamePage) return false;
  engine::EventSystem* events = engine::EventSystem::Current(world);
  if (events && events->Focused()) {
    events->SetFocus(nullptr, {});
    return true;
  }
  return false;
}

}  // namespace back_rule
