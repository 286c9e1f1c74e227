#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Node.h"
#include "game/framework/IOptionFactory.h"

namespace Game {

// The options shown before a game, as cards or reels, built by a factory of that kind.
class OptionListView : public engine::Component {
 public:
  using FactoryMaker = std::function<std::unique_ptr<IOptionFactory>()>;

  std::unique_ptr<IOptionFactory> m_OptionFactory;
  std::shared_ptr<engine::Template> m_CardTemplates;
  std::shared_ptr<engine::Template> m_ReelTemplates;
  std::shared_ptr<engine::Template> m_CardTextTemplates;
  std::shared_ptr<engine::Template> m_ReelTextTemplates;
  engine::Node* m_CardTransform = nullptr;
  engine::Node* m_CardTextTransform = nullptr;

  // The reel factory belongs to the reels game, which hands it over before InitCard.
  void SetReelFactoryMaker(FactoryMaker maker) { reelMaker_ = std::move(maker); }

  void InitCard(const std::vector<std::string>& options, std::shared_ptr<engine::Sprite> back,
                std::shared_ptr<engine::Sprite> front, EOptionType type);
  void InitAnimation();
  void SetOptionText(const std::vector<std::string>& options);
  void PlayAnimation();
  void SetEnableOptionButtonDelegate(IOptionFactory::Action enable, IOptionFactory::Action disable);
  void Show() { GetNode().SetActive(true); }
  void ShowOff() { GetNode().SetActive(false); }

 protected:
  void OnDestroy() override;

 private:
  void InitCardList(const std::vector<std::string>& options, std::shared_ptr<engine::Sprite> back,
                    std::shared_ptr<engine::Sprite> front);
  void InitReelList(const std::vector<std::string>& options);
  FactoryMaker reelMaker_;
};

}  // namespace Game
