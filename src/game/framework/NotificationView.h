#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/INotification.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/InputUI.h"
#include "ui/TextFont.h"
#include "ui/UIImageAnimation.h"

namespace View {

// The overlay above every page, for the whole run: the games' result announcement (panel,
// result text in a speech bubble, the character and a holder for what a game moves in), the
// toast, and a text prompt.
class NotificationView : public engine::Component,
                         public IInputNotification,
                         public IGameNotification,
                         public ICellphoneNotification {
 public:
  static constexpr float kFrameCycle = 0.5f;

  engine::Node* m_Special = nullptr;
  InputUI* m_InputUI = nullptr;
  engine::Node* m_Panel = nullptr;
  TextFont* m_ResultText = nullptr;
  engine::Image* m_Talk = nullptr;
  engine::Image* m_Character = nullptr;
  engine::Image* m_Toast = nullptr;
  engine::Text* m_ToastText = nullptr;
  std::shared_ptr<UIImageAnimation> m_UIImageAni;
  std::shared_ptr<engine::Sprite> m_FirstUI;
  std::shared_ptr<engine::Sprite> m_FirstTalk;
  std::shared_ptr<UIImageAnimation> m_TalkImageAni;
  engine::Vec3 m_PreTalkLocation{0, 0, 0};
  engine::Vec3 m_PreCharacterLocation{0, -200, 0};

  // IInputNotification
  void CallInputUI(DInputUIResult callback) override;
  void CloseInputUI() override;
  // IGameNotification
  void SetCharacterAniSprite(const Sprites& frames) override;
  void PlayCharacterAni(bool loop) override;
  void SetTalkAniSprite(const Sprites& frames) override;
  void PlayTalkAni(bool loop) override;
  void SetTalkSprite(std::shared_ptr<engine::Sprite> picture) override;
  void SetTalkRect(engine::Vec2 position, EAlignment alignment) override;
  void SetCharacterRect(engine::Vec2 position, EAlignment alignment) override;
  void SetTextRect(float right, float left, float top, float bottom) override;
  void ShowTalk(bool show) override;
  void ShowCharacter(bool show) override;
  void CloseAnnounce(bool resetNotification) override;
  void SetParent(engine::Node& object) override;
  void CallAnnounce(const std::string& result, bool sound) override;
  void PrepareAnnounce(const std::string& result) override;
  // ICellphoneNotification
  void ShowToast() override;
  void ShowToast(const std::string& text) override;
  void CloseToast() override;

  bool ToastShown() const;
  bool AnnounceShown() const { return m_Panel && m_Panel->ActiveSelf(); }
  // The template's own pictures, which a full reset brings back.
  void KeepInitialLayout();

 private:
  std::optional<std::string> defaultToastText_;
  // Moves the shown toast to the free band nearest its template place, clear of every button.
  void PlaceToast();
  std::optional<engine::Vec2> toastHome_;
  void SetAnnouncePos(engine::Image* widget, engine::Vec2 position, EAlignment alignment);
  void ResetAnnounce();
  void SpecialReset();
  std::shared_ptr<engine::Sprite> initialCharacter_;
  std::shared_ptr<engine::Sprite> initialTalk_;
};

}  // namespace View
