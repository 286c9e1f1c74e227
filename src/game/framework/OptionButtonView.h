#pragma once

#include <functional>
#include <memory>

#include "audio/CustomButton.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/framework/SetPosition.h"

namespace Game {

// The confirm button under the option list. It takes touches only while enabled, which
// the list's opening animation turns off until the turn is over.
class OptionButtonView : public engine::Component, public SetPosition {
 public:
  CustomButton* m_BtnConfirm = nullptr;

  void InitOptionButton(std::function<void()> first, std::function<void()> second);
  static void ChangeSprite(engine::Button* button, std::shared_ptr<engine::Sprite> normal,
                           std::shared_ptr<engine::Sprite> light);
  void SetAlignmentY(EAlignment alignment) { SetAnchoredPositionY(Transform(), alignment); }
  void ShowOff() { GetNode().SetActive(false); }
  void EnableOptionButtonClick() { RaycastSwitch(true); }
  void UnEnableOptionButtonClick() { RaycastSwitch(false); }
  bool AcceptsTouches() const;

 private:
  void RaycastSwitch(bool on);
};

// The small description dialog a game page may show.
class DialogView : public engine::Component {
 public:
  engine::Image* m_CharacterImage = nullptr;
  engine::Text* m_DialogText = nullptr;
  CustomButton* m_BtnClose = nullptr;

  void InitDialog();
  void ChangeCharacter(std::shared_ptr<engine::Sprite> picture);
  void ChangeTalk(const std::string& text);
  void Show() { GetNode().SetActive(true); }
  void ShowOff() { GetNode().SetActive(false); }
  CustomButton* GetCloseButton() const { return m_BtnClose; }
  engine::RectTransform* GetButtonRect() const;
  engine::RectTransform* GetCharacterRect() const;
  engine::RectTransform* GetDialogRect() const;
};

}  // namespace Game
