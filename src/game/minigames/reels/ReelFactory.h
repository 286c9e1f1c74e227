#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "game/framework/IOptionFactory.h"
#include "ui/TextFont.h"
#include "ui/UISizeAnimation.h"

namespace Game {

// The options before the reels game: a two-column grid of small paper reels that unroll
// together in 1 s, each labelled with the first 6 characters of its option.
class ReelFactory : public IOptionFactory {
 public:
  struct ReelClass {
    engine::Ref<engine::Node> Text;
    engine::Ref<engine::Node> Reel;
  };

  // Anchored positions (from the holder's top centre) for n reels: two a row, rows 139 apart;
  // an odd n gets one spare at the end.
  static std::vector<engine::Vec2> ReelPosition(int n);

  ~ReelFactory() override { Destroy(); }

  void InitCard(const FactoryStruct& setup, std::shared_ptr<engine::Sprite> back,
                std::shared_ptr<engine::Sprite> front) override;
  void CreateCard() override;
  void InitAnimation() override;
  void SetTextTransform(bool show) override;
  void SetOptionText(const std::vector<std::string>& options) override;
  void PlayAnimation() override;
  void SetEnableOptionButtonDelegate(Action enable, Action disable) override;
  void Destroy() override;
  void ShowText(int index, bool show);

  const std::vector<ReelClass>& Reels() const { return m_ArrReelClass; }
  const std::vector<engine::Ref<TextFont>>& Labels() const { return m_ListOptionText; }

  FactoryStruct m_FactoryStruct;
  int m_iLength = 0;
  engine::Node* m_TextTransform = nullptr;
  std::vector<ReelClass> m_ArrReelClass;
  std::vector<engine::Ref<TextFont>> m_ListOptionText;
  std::vector<engine::Ref<engine::Node>> m_ListOptionRect;
  engine::Vec2 m_ReelOptionStartPos{-169, -190};
  engine::Vec2 m_ReelClosedSize{72, 139};
  engine::Vec2 m_ReelOpenSize{338, 139};
  float m_fOpenTime = 1;
  std::vector<std::shared_ptr<UISizeAnimation>> m_ListAnimation;
  Action m_EnableButtonClick;
  Action m_UnEnableButtonClick;

 private:
  engine::Ref<engine::Node> textHolder_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Game
