/*
 * Writes how many options a no-repeat round has left into a text line, or hides its node when the
 * plan has no such round.
 */
#include "game/framework/RoundPill.h"

#include "core/SingletonManager.h"
#include "engine/Log.h"
#include "model/StringManager.h"

namespace Game {

void RoundPill::Show(const DrawPlan& plan) {
  const bool shown = plan.noRepeat && plan.roundSize > 0;
  GetNode().SetActive(shown);
  if (!shown || !m_Text) return;
  // An empty inPlay counts as a full round: size 10 reads 10 / 10.
  const int left = plan.inPlay.empty() ? plan.roundSize : static_cast<int>(plan.inPlay.size());
  Model::StringManager* strings = SingletonManager::Instance().StringManager();
  std::string line = strings ? strings->GetString(kLeftKey) : std::string();
  if (line.empty()) line = kLeftFallback;
  m_Text->SetText(engine::Format(line, {std::to_string(left), std::to_string(plan.roundSize)}));
}

std::string RoundPill::Shown() const {
  return m_Text && GetNode().ActiveSelf() ? m_Text->GetText() : std::string();
}

}  // namespace Game
