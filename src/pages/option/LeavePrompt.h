#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"

// The question asked before edits that were not saved are left: save, discard or stay; only
// discard or stay when the edit cannot be saved. Back answers stay.
class LeavePrompt : public engine::Component {
 public:
  using Answer = std::function<void()>;

  engine::Text* m_Title = nullptr;
  engine::Text* m_Question = nullptr;
  engine::Button* m_Save = nullptr;
  engine::Button* m_Discard = nullptr;
  engine::Button* m_Stay = nullptr;

  void init();
  // The title and the answers' labels, from the text table.
  void SetLabels(const std::string& title, const std::string& save, const std::string& discard,
                 const std::string& stay);
  // With no save answer the save button is not shown.
  void Show(const std::string& question, Answer save, Answer discard);
  void Stay() { Hide(); }
  void Hide();
  bool Shown() const { return GetNode().ActiveSelf(); }

 protected:
  void OnDestroy() override {
    save_ = nullptr;
    discard_ = nullptr;
  }

 private:
  void Answered(Answer& which);
  static void Label(engine::Button* button, const std::string& text);
  Answer save_;
  Answer discard_;
  bool bound_ = false;
  // Where the answers sit with all three shown; without save the other two move up.
  engine::Vec2 savePos_, discardPos_, stayPos_;
};
