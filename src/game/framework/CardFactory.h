#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/tween/RotationTween.h"
#include "game/framework/IOptionFactory.h"
#include "ui/TextFont.h"

namespace Game {

// The option cards: a grid of up to ten cards that turn face up in 0.7 s, their labels
// turning in with the second half.
class CardFactory : public IOptionFactory {
 public:
  static constexpr float kHalfTurn = 0.35f;

  struct CardClass {
    engine::Ref<engine::Node> Text;
    engine::Ref<engine::Node> Card;
  };

  // Anchored positions (from the holder's top-left) of n cards in reading order; none for
  // a count without a layout.
  static std::optional<std::vector<engine::Vec2>> CardPosition(int n);

  ~CardFactory() override { Destroy(); }

  void InitCard(const FactoryStruct& setup, std::shared_ptr<engine::Sprite> back,
                std::shared_ptr<engine::Sprite> front) override;
  void CreateCard() override;
  void InitAnimation() override;
  void SetTextTransform(bool show) override;
  void SetOptionText(const std::vector<std::string>& options) override;
  void PlayAnimation() override;
  void SetEnableOptionButtonDelegate(Action enable, Action disable) override;
  void Destroy() override;

  void ShowText(int i, bool show);
  void SetOptionImage(const std::shared_ptr<engine::Sprite>& picture);
  void AnimationCardRotation01CallBack();

  const std::vector<CardClass>& Cards() const { return m_ArrCardClass; }
  const std::vector<engine::Ref<TextFont>>& Labels() const { return m_ListOptionText; }

  FactoryStruct m_FactoryStruct;
  int m_iLength = 0;
  engine::Node* m_TextTransform = nullptr;
  std::vector<CardClass> m_ArrCardClass;
  std::vector<engine::Ref<TextFont>> m_ListOptionText;
  std::vector<engine::Ref<engine::Image>> m_ListOptionImage;
  std::vector<std::shared_ptr<engine::tween::RotationTween>> m_ListCardRotation01;
  std::vector<std::shared_ptr<engine::tween::RotationTween>> m_ListCardRotation02;
  std::vector<std::shared_ptr<engine::tween::RotationTween>> m_ListTextRotation02;
  std::shared_ptr<engine::Sprite> m_CardBackSprite;
  std::shared_ptr<engine::Sprite> m_CardForSprite;
  Action m_EnableButtonClick;
  Action m_UnEnableButtonClick;

 private:
  engine::Ref<engine::Node> textHolder_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Game
