/*
 * Builds the option list through a factory and passes later calls on to it. InitCard picks cards
 * or reels and has to come first, because text, animation and delegate calls do nothing while
 * there is no factory. Both kinds are parented under the same two nodes and differ in their
 * templates.
 */
#include "game/framework/OptionListView.h"

#include "engine/Log.h"
#include "game/framework/CardFactory.h"

namespace Game {

void OptionListView::InitCard(const std::vector<std::string>& options,
                              std::shared_ptr<engine::Sprite> back,
                              std::shared_ptr<engine::Sprite> front, EOptionType type) {
  switch (type) {
    case EOptionType::ROLL:
      // The back and front sprites are for cards; reels ignore them.
      InitReelList(options);
      break;
    case EOptionType::CARD:
      InitCardList(options, std::move(back), std::move(front));
      break;
  }
}

void OptionListView::InitCardList(const std::vector<std::string>& options,
                                  std::shared_ptr<engine::Sprite> back,
                                  std::shared_ptr<engine::Sprite> front) {
  m_OptionFactory = std::make_unique<CardFactory>();
  m_OptionFactory->InitCard({static_cast<int>(options.size()), m_CardTemplates, m_CardTextTemplates,
                             m_CardTransform, m_CardTextTransform},
                            std::move(back), std::move(front));
  m_OptionFactory->CreateCard();
  // Both kinds turn the text transform off right after creating their cards.
  m_OptionFactory->SetTextTransform(false);
}

void OptionListView::InitReelList(const std::vector<std::string>& options) {
  // Without a maker the list keeps whatever factory it had, and the caller learns of it through
  // the log alone.
  if (!reelMaker_) {
    engine::Log::Warning("option list: no reel factory was handed over");
    return;
  }
  m_OptionFactory = reelMaker_();
  // A maker may return null; m_OptionFactory is then empty and the later calls do nothing.
  if (!m_OptionFactory) return;
  m_OptionFactory->InitCard({static_cast<int>(options.size()), m_ReelTemplates, m_ReelTextTemplates,
                             m_CardTransform, m_CardTextTransform},
                            nullptr, nullptr);
  m_OptionFactory->CreateCard();
  m_OptionFactory->SetTextTransform(false);
}

void OptionListView::InitAnimation() {
  if (m_OptionFactory) m_OptionFactory->InitAnimation();
}

void OptionListView::SetOptionText(const std::vector<std::string>& options) {
  if (m_OptionFactory) m_OptionFactory->SetOptionText(options);
}

void OptionListView::PlayAnimation() {
  if (m_OptionFactory) m_OptionFactory->PlayAnimation();
}

void OptionListView::SetEnableOptionButtonDelegate(IOptionFactory::Action enable,
                                                   IOptionFactory::Action disable) {
  if (m_OptionFactory)
    m_OptionFactory->SetEnableOptionButtonDelegate(std::move(enable), std::move(disable));
}

void OptionListView::OnDestroy() {
  // Destroy runs while the factory still exists; the unique_ptr frees it later, with this
  // component.
  if (m_OptionFactory) m_OptionFactory->Destroy();
}

}  // namespace Game
