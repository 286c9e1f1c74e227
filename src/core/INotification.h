#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IToolbar.h"
#include "engine/Math.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

using DInputUIResult = std::function<void(const std::string&)>;

// The faces of the notification overlay.
class ICellphoneNotification {
 public:
  virtual ~ICellphoneNotification() = default;
  // Shows the toast; a countdown of the dispatcher hides it again.
  virtual void ShowToast() = 0;
  // The same toast with a text of the caller's.
  virtual void ShowToast(const std::string& text) = 0;
  virtual void CloseToast() = 0;
};

// The result announcement, laid out by each game before its result is shown.
class IGameNotification {
 public:
  using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;
  virtual ~IGameNotification() = default;
  virtual void SetCharacterAniSprite(const Sprites& frames) = 0;
  virtual void PlayCharacterAni(bool loop) = 0;
  virtual void SetTalkAniSprite(const Sprites& frames) = 0;
  virtual void PlayTalkAni(bool loop) = 0;
  virtual void SetTalkSprite(std::shared_ptr<engine::Sprite> picture) = 0;
  virtual void SetTalkRect(engine::Vec2 position, EAlignment alignment) = 0;
  virtual void SetCharacterRect(engine::Vec2 position, EAlignment alignment) = 0;
  virtual void SetTextRect(float right, float left, float top, float bottom) = 0;
  virtual void ShowTalk(bool show) = 0;
  virtual void ShowCharacter(bool show) = 0;
  virtual void CloseAnnounce(bool resetNotification) = 0;
  virtual void SetParent(engine::Node& object) = 0;
  virtual void CallAnnounce(const std::string& result, bool sound) = 0;
  // Lays the result out while the announcement is still hidden, so the frame that shows it
  // costs no more than the next.
  virtual void PrepareAnnounce(const std::string& result) { (void)result; }
};

// A one-line text prompt.
class IInputNotification {
 public:
  virtual ~IInputNotification() = default;
  virtual void CallInputUI(DInputUIResult callback) = 0;
  virtual void CloseInputUI() = 0;
};
