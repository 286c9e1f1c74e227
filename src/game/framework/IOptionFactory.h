#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
class Template;
}  // namespace engine

enum class EOptionType { CARD = 0, ROLL = 1 };

// What a factory of option cards (or reels) is given.
struct FactoryStruct {
  int g_OptionLength = 0;
  std::shared_ptr<engine::Template> g_Templates;  // one card or reel
  std::shared_ptr<engine::Template> g_Text;       // its label
  engine::Node* g_TemplatesTransform = nullptr;   // holder of the cards
  engine::Node* g_TextTransform = nullptr;        // holder of the labels, shown as a whole
};

// Builds the options shown before a game and their opening animation. Called in this order:
// InitCard, CreateCard, SetTextTransform; then SetEnableOptionButtonDelegate, InitAnimation,
// SetOptionText; then PlayAnimation.
class IOptionFactory {
 public:
  using Action = std::function<void()>;
  virtual ~IOptionFactory() = default;
  virtual void InitCard(const FactoryStruct& setup, std::shared_ptr<engine::Sprite> back,
                        std::shared_ptr<engine::Sprite> front) = 0;
  virtual void CreateCard() = 0;
  virtual void InitAnimation() = 0;
  virtual void SetTextTransform(bool show) = 0;
  virtual void SetOptionText(const std::vector<std::string>& options) = 0;
  virtual void PlayAnimation() = 0;
  virtual void SetEnableOptionButtonDelegate(Action enable, Action disable) = 0;
  virtual void Destroy() = 0;
};
