#pragma once

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Ref.h"

// A text field that refuses emoji and dingbats: every UTF-16 unit typed, pasted or committed
// by the IME passes the validation hook, so a refused character cannot get in by any of them.
class UIInputField : public engine::InputField {
 public:
  // A pattern in the small form the field understands: "\p{Cs}" (surrogate code units) or a
  // class of one range "[\uXXXX-\uYYYY]" (or one unit "[\uXXXX]").
  struct Pattern {
    std::string source;
    char16_t low = 0;
    char16_t high = 0;
  };

  std::vector<Pattern> patterns;

  UIInputField();

  // The hook: the added unit, or u'\0' when it is refused.
  char16_t MyOnValidateInput(const std::u16string& text, int charIndex, char16_t addedChar);
  // True as soon as one pattern, in list order, matches a unit of s.
  bool BEmoji(const std::u16string& s) const;
  // Appends a pattern; one the field cannot read is logged and left out.
  void AddPatterns(const std::string& s);
  // Removes every pattern (the argument is not looked at).
  void ClearPatterns(const std::string& s = {});

  // Most code points the text may hold (0: no limit), counted on whole characters as the
  // list texts are (Model::ListTextFits): the character that would cross it is refused with
  // what follows it. A text set by the program is kept as it is.
  int MaxCodePoints() const { return maxCodePoints_; }
  void SetMaxCodePoints(int n) { maxCodePoints_ = n; }

  // The field's background and its pictures without and with focus.
  void SetBackground(engine::Image* image, std::shared_ptr<engine::Sprite> normal,
                     std::shared_ptr<engine::Sprite> focused);

 protected:
  void Update() override;

 private:
  int maxCodePoints_ = 0;
  engine::Ref<engine::Image> background_;
  std::shared_ptr<engine::Sprite> normalSprite_;
  std::shared_ptr<engine::Sprite> focusedSprite_;
  bool shownFocused_ = false;
};
