#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Clipboard.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace engine {

// A single-line text field. A click focuses it (through the event system); while focused it
// takes the frame's typed text, IME composition and editing keys; Enter or a tap elsewhere
// ends the edit. Positions (caret, selection, the character limit, the validator's index)
// count UTF-16 code units. Text goes in, is cut and is deleted by whole user-perceived
// characters (grapheme clusters): an emoji sequence is never split.
//
// It takes no drags, so a drag that starts on it reaches a scroll view above it; a subclass
// that wants drag selection implements the drag interfaces and calls the SelectionDrag*
// operations.
class InputField : public Component,
                   public IPointerDownHandler,
                   public IPointerClickHandler,
                   public IFocusable {
 public:
  // Called for every UTF-16 unit typed or pasted, with the text it would go into (with the
  // selection already taken out) and its index there; the result is inserted instead, and
  // u'\0' refuses it with the rest of its character. The units of one character are checked
  // against the text without that character.
  using Validator = std::function<char16_t(const std::u16string& text, int pos, char16_t ch)>;

  const std::string& GetText() const { return text_; }
  // Cut to the character limit; runs the value-changed listeners when the text changes.
  void SetText(const std::string& utf8);
  void SetTextWithoutNotify(const std::string& utf8);

  // Default: the Text on a child named "Text".
  Text* TextComponent() const;
  void SetTextComponent(Text* text);
  // Shown while the field is empty. Default: the Graphic on a child named "Placeholder".
  Graphic* Placeholder() const;
  void SetPlaceholder(Graphic* placeholder);

  // In UTF-16 units; 0 means no limit.
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int units);
  const Validator& GetValidator() const { return validator_; }
  void SetValidator(Validator v) { validator_ = std::move(v); }
  // Whether a whole character (UTF-16, past the validator) still fits after the text it would
  // follow; the first that does not ends the insertion, so typed or pasted text is cut at a
  // character and nothing after that goes in. None: only the character limit counts.
  using FitCheck = std::function<bool(const std::u16string& text, const std::u16string& character)>;
  void SetFitCheck(FitCheck check) { fitCheck_ = std::move(check); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);

  Color CaretColor() const { return caretColor_; }
  void SetCaretColor(Color c) { caretColor_ = c; }
  float CaretWidth() const { return caretWidth_; }
  void SetCaretWidth(float px) { caretWidth_ = px; }
  // Blinks per second; 0 keeps the caret on.
  float CaretBlinkRate() const { return blinkRate_; }
  void SetCaretBlinkRate(float r) { blinkRate_ = r; }
  Color SelectionColor() const { return selectionColor_; }
  void SetSelectionColor(Color c) { selectionColor_ = c; }

  int AddOnValueChanged(std::function<void(const std::string&)> fn) {
    return onValueChanged_.Add(std::move(fn));
  }
  bool RemoveOnValueChanged(int id) { return onValueChanged_.Remove(id); }
  // Runs with the text when an edit ends (Enter, focus moved away, the field disabled).
  int AddOnEndEdit(std::function<void(const std::string&)> fn) {
    return onEndEdit_.Add(std::move(fn));
  }
  bool RemoveOnEndEdit(int id) { return onEndEdit_.Remove(id); }
  void RemoveAllListeners();

  bool IsFocused() const { return focused_; }
  // Takes focus with the caret at the end.
  void ActivateInputField();
  // Ends the edit.
  void DeactivateInputField();

  int CaretPosition() const { return caret_; }
  int SelectionAnchor() const { return anchor_; }
  // Both ends are moved to the start of the character they fall in.
  void SetSelection(int anchor, int caret);
  void SetCaretPosition(int pos) { SetSelection(pos, pos); }
  void SelectAll() { SetSelection(0, Length()); }
  std::string SelectedText() const;
  // In UTF-16 units.
  int Length() const { return static_cast<int>(text16_.size()); }

  // Inserts at the caret as if typed (the validator and the limit apply); returns whether
  // anything went in. Does not run the value-changed listeners.
  bool InsertTyped(const std::string& utf8);
  // What typing utf8 into the emptied field would leave in it (the validator and the limit
  // apply); the field is not changed.
  std::string Filtered(const std::string& utf8) const;
  // A paste of text with a line break goes to this first; when it returns true it has taken
  // the text and the field inserts none of it.
  using LinesPaste = std::function<bool(const std::string& text)>;
  void SetLinesPaste(LinesPaste handler) { linesPaste_ = std::move(handler); }

  // The caret index (UTF-16) nearest to a screen point.
  int IndexAtScreenPoint(Vec2 screen);

  // A press on a focused field moves the caret there.
  void OnPointerDown(PointerEventData& e) override;
  // A click on a field without focus gives it focus, the caret where it was clicked.
  void OnPointerClick(PointerEventData& e) override;
  void OnFocusLost() override;
  void OnFocusedUpdate() override;

  // Selecting by dragging while focused, for subclasses that take drags.
  void SelectionDragBegin(const PointerEventData& e);
  void SelectionDrag(const PointerEventData& e);
  void SelectionDragEnd(const PointerEventData& e);

  // The caret and selection images, made when the field is first shown focused.
  Image* CaretImage() const { return caretImage_.Get(); }
  Image* SelectionImage() const { return selectionImage_.Get(); }
  // The shown part of the text starts at this code point (long text scrolls with the caret).
  int DrawStart() const { return drawStart_; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Store(std::u16string text);
  std::u16string Limited(std::u16string text) const;
  int PrevBoundary(int i) const;
  int NextBoundary(int i) const;
  int Snap(int i) const;
  bool DeleteSelection();
  bool InsertUnits(const std::u16string& units);
  // Puts the units the validator and the limit let through into base at pos, moving pos past
  // them; whether any went in.
  bool Accept(std::u16string& base, int& pos, const std::u16string& units) const;
  void HandleKey(Key key, bool& ended);
  Clipboard& GetClipboard();
  void RestartBlink();
  void UpdateDisplay();
  void EnsureVisuals(Text& text);
  float XAt(Text& text, int cp) const;
  // The whole text laid out on one line with the text component's font (kept while neither
  // changes); null without a text component or font.
  const TextLayout* Measured();
  // The caret index one cluster to the left (-1) or right (+1) on screen, in visual order.
  int VisualStep(int from, int direction);

  struct Measure {
    std::string text;
    const Font* font = nullptr;
    int size = 0;
    unsigned arrivals = 0;  // the fonts' fallback arrivals it was measured with
    TextLayout layout;
  };
  Measure measure_;

  std::string text_;
  std::u16string text16_;
  int caret_ = 0;
  int anchor_ = 0;
  int characterLimit_ = 0;
  Validator validator_;
  FitCheck fitCheck_;
  LinesPaste linesPaste_;
  bool interactable_ = true;
  bool focused_ = false;
  bool dragSelecting_ = false;
  Ref<Text> textComponent_;
  bool textSet_ = false;
  Ref<Graphic> placeholder_;
  bool placeholderSet_ = false;
  Ref<Image> caretImage_;
  Ref<Image> selectionImage_;
  Color caretColor_{0.2f, 0.2f, 0.2f, 1};
  float caretWidth_ = 2;
  float blinkRate_ = 0.85f;
  Color selectionColor_{0.66f, 0.81f, 1.0f, 0.75f};
  float blinkStart_ = 0;
  int drawStart_ = 0;
  Clipboard ownClipboard_;  // used only when the world has no clipboard service
  Listeners<const std::string&> onValueChanged_;
  Listeners<const std::string&> onEndEdit_;
};

}  // namespace engine
