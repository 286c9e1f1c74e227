/*
 * Lays the options out as paper reels in two columns and unrolls them together. The order of calls
 * matters: InitCard stores the set-up, CreateCard makes the reels and labels, InitAnimation builds
 * a tween for each reel and shuts it, and PlayAnimation starts them. Buttons are switched off when
 * the unrolling starts and on again when the first tween ends, through the two delegates.
 */
#include "game/minigames/reels/ReelFactory.h"

#include "core/IAudioManager.h"
#include "core/SingletonManager.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/RectMask.h"
#include "ui/UIAnimatorManager.h"

namespace Game {

// Fills whole rows of two, so an odd n yields one spare position and the result is never shorter
// than n. Rows lie 139 apart (i grows by 2, times 69.5): n = 3 gives (-169, -190), (169, -190),
// (-169, -329) and the unused (169, -329).
std::vector<engine::Vec2> ReelFactory::ReelPosition(int n) {
  const engine::Vec2 start{-169, -190};
  std::vector<engine::Vec2> out;
  for (int i = 0; i < n; i += 2)
    for (int j = 0; j < 2; ++j)
      out.push_back(
          {start.x + static_cast<float>(j) * 338, start.y - static_cast<float>(i) * 69.5f});
  return out;
}

// Only stores the set-up; the two sprites are ignored. The text holder is also kept as a Ref,
// which SetTextTransform can test before use.
void ReelFactory::InitCard(const FactoryStruct& setup, std::shared_ptr<engine::Sprite>,
                           std::shared_ptr<engine::Sprite>) {
  m_FactoryStruct = setup;
  m_iLength = setup.g_OptionLength;
  m_TextTransform = setup.g_TextTransform;
  textHolder_ = m_TextTransform ? m_TextTransform->Handle() : engine::Ref<engine::Node>();
}

// On a missing template or an empty list it logs, sets the length to 0 and makes nothing, which
// leaves the later calls with no new reels to work on.
void ReelFactory::CreateCard() {
  const FactoryStruct& s = m_FactoryStruct;
  if (m_iLength < 1) {
    engine::Log::Warning("option reels: no options to show");
    m_iLength = 0;
    return;
  }
  if (!s.g_Templates || !s.g_Text || !s.g_TemplatesTransform) {
    engine::Log::Warning("option reels: reel or label template missing");
    m_iLength = 0;
    return;
  }
  const std::vector<engine::Vec2> positions = ReelPosition(m_iLength);
  m_ArrReelClass.assign(static_cast<size_t>(m_iLength), {});
  for (int k = 0; k < m_iLength; ++k) {
    engine::Node* reel = s.g_Templates->Instantiate(*s.g_TemplatesTransform);
    if (!reel) continue;
    reel->Transform().SetAnchoredPosition(positions[static_cast<size_t>(k)]);
    auto* mask = reel->GetComponentInChildren<engine::RectMask>(true);
    // The label hangs under the mask when there is one, so the text is clipped to the part of the
    // paper already unrolled.
    engine::Node* under = mask ? &mask->GetNode() : reel;
    engine::Node* label = s.g_Text->Instantiate(*under);
    if (!label) continue;
    label->Transform().SetAnchoredPosition({0, 0});
    if (mask) label->Transform().SetLocalPosition(mask->Transform().LocalPosition());
    m_ArrReelClass[static_cast<size_t>(k)] = {label->Handle(), reel->Handle()};
    m_ListOptionRect.push_back(reel->Handle());
    auto* text = label->GetComponentInChildren<TextFont>(true);
    // A label without a TextFont still adds an empty Ref, so entry k here and entry k of
    // m_ListOptionRect belong to the same reel.
    m_ListOptionText.push_back(text ? text->Handle<TextFont>() : engine::Ref<TextFont>());
  }
}

// Needs the reels from CreateCard. The callback may outlive the factory, so it checks the weak
// token before touching this. It reads the delegate only when it fires, so the delegate may be set
// after this call.
void ReelFactory::InitAnimation() {
  std::weak_ptr<int> alive = alive_;
  for (size_t k = 0; k < m_ListOptionRect.size(); ++k) {
    engine::Node* reel = m_ListOptionRect[k].Get();
    if (!reel) continue;
    auto open = UIAnimatorManager::ReSizeTo(*reel, m_ReelClosedSize, m_ReelOpenSize, m_fOpenTime);
    // All reels unroll together: the first one's end stands for all of them.
    if (m_ListAnimation.empty())
      UIAnimatorManager::SetCallback(open, [this, alive] {
        if (!alive.expired() && m_EnableButtonClick) m_EnableButtonClick();
      });
    m_ListAnimation.push_back(open);
    reel->Transform().SetSizeDelta(m_ReelClosedSize);
  }
}

void ReelFactory::SetTextTransform(bool show) {
  if (engine::Node* holder = textHolder_.Get()) holder->SetActive(show);
}

// Stops at the shorter list: 5 options on 3 labels fill the first 3, and 3 options on 5 labels
// leave the last 2 as they were.
void ReelFactory::SetOptionText(const std::vector<std::string>& options) {
  for (size_t k = 0; k < options.size() && k < m_ListOptionText.size(); ++k) {
    if (TextFont* t = m_ListOptionText[k].Get()) t->SetText(options[k]);
    ShowText(static_cast<int>(k), true);
  }
}

void ReelFactory::ShowText(int index, bool show) {
  if (index < 0 || index >= static_cast<int>(m_ListOptionText.size())) return;
  if (TextFont* t = m_ListOptionText[static_cast<size_t>(index)].Get())
    t->GetNode().SetActive(show);
}

void ReelFactory::PlayAnimation() {
  if (SingletonManager* reg = SingletonManager::TryInstance())
    if (IAudioManager* audio = reg->IAudioManager()) audio->PlayMusic(EAudio::REEL, nullptr);
  // Called before the tweens start, so no option can be tapped on a reel that is still unrolling.
  if (m_UnEnableButtonClick) m_UnEnableButtonClick();
  for (auto& open : m_ListAnimation) UIAnimatorManager::Play(open);
}

// Either action may be empty; both are tested before they are called.
void ReelFactory::SetEnableOptionButtonDelegate(Action enable, Action disable) {
  m_EnableButtonClick = std::move(enable);
  m_UnEnableButtonClick = std::move(disable);
}

// Takes only the tweens out of the animator; the reels' nodes are not touched here.
void ReelFactory::Destroy() {
  for (auto& t : m_ListAnimation) UIAnimatorManager::Remove(t);
}

}  // namespace Game
