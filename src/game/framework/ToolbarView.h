#pragma once

#include <functional>
#include <memory>

#include "audio/CustomButton.h"
#include "core/IToolbar.h"
#include "engine/Node.h"
#include "game/framework/SetPosition.h"

namespace View {

// The one toolbar of the run: back, the three game buttons (home, again, share) and save.
// Every press becomes an EToolBar command handed to SetButton's callback. Back (the button or
// the phone's back key) first closes the top-most open thing (back_rule); only when nothing is
// open does it become the BACK command.
class ToolbarView : public engine::Component, public SetPosition, public IToolbar {
 public:
  CustomButton* m_Back = nullptr;
  CustomButton* m_Home = nullptr;
  CustomButton* m_Again = nullptr;
  CustomButton* m_Share = nullptr;
  CustomButton* m_Save = nullptr;
  // The save button's faces: it looks pressed-in and grey while it cannot save.
  std::shared_ptr<engine::Sprite> saveSprite_, savePressedSprite_, saveDisabledSprite_;
  std::function<void()> m_SaveListener;

  void SetButton(DToolbarTrigger trigger) override { trigger_ = std::move(trigger); }
  void SetToolButton(const SetToolbar& data) override;
  void SetAlignment(EAlignment alignment) override;
  void SetSprite(const GameToolbarSprites& sprites) override;
  void SetSaveToolbal(bool activate, bool interactable, std::function<void()> listener) override;

  static void ChangeSprite(engine::Button* button, std::shared_ptr<engine::Sprite> picture,
                           std::shared_ptr<engine::Sprite> light);

  void ClickBack();
  void ClickHome() { Send(EToolBar::HOME); }
  void ClickAgain() { Send(EToolBar::AGAIN); }
  void ClickShare() { Send(EToolBar::SHARE); }
  void ClickSave();
  void SetCellphoneBack();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void InitButton();
  void Send(EToolBar command) {
    if (trigger_) trigger_(command);
  }
  DToolbarTrigger trigger_;
  bool registered_ = false;
};

}  // namespace View
