/*
 * Filters text input unit by unit and swaps the background picture with the focus. The constructor
 * fills the pattern list and installs two hooks: one refuses units that match a pattern or that
 * the fonts cannot draw, the other applies the code point limit. Patterns are parsed once into
 * numeric ranges, so checking a unit is a plain comparison.
 */
#include "ui/UIInputField.h"

#include <cstdlib>

#include "core/ListTextGate.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace {

// "\uXXXX" at s[i..]; the unit, or -1.
long ReadEscape(const std::string& s, size_t i) {
  if (i + 6 > s.size() || s[i] != '\\' || s[i + 1] != 'u') return -1;
  std::string hex = s.substr(i + 2, 4);
  char* end = nullptr;
  long v = std::strtol(hex.c_str(), &end, 16);
  // All four characters must be consumed, so "27G0" gives -1.
  return end == hex.c_str() + 4 ? v : -1;
}

// Code points of a UTF-16 text (a lone surrogate counts as one).
int CodePoints(const std::u16string& text) {
  int n = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // A high surrogate followed by a low one is stepped over as a pair: D83D DE00 0041 counts as
    // 2.
    if (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF)
      ++i;
    ++n;
  }
  return n;
}

}  // namespace

UIInputField::UIInputField() {
  AddPatterns("\\p{Cs}");
  AddPatterns("[\\u2702-\\u27B0]");
  SetValidator([this](const std::u16string& text, int pos, char16_t ch) {
    return MyOnValidateInput(text, pos, ch);
  });
  SetFitCheck([this](const std::u16string& text, const std::u16string& character) {
    return Model::ListTextFits(CodePoints(text), CodePoints(character), maxCodePoints_);
  });
}

char16_t UIInputField::MyOnValidateInput(const std::u16string&, int, char16_t addedChar) {
  if (!patterns.empty() && BEmoji(std::u16string(1, addedChar))) return u'\0';
  // What no installed font draws is refused as the patterns' characters are.
  const bool surrogate = addedChar >= 0xD800 && addedChar <= 0xDFFF;
  // Half of a surrogate pair cannot be looked up in a font by itself, so surrogates skip this test
  // and are refused by pattern alone. The node is checked before its world is asked for fonts.
  if (!surrogate && HasNode() && Model::ListTextUndrawable(addedChar, GetWorld().GetFonts()))
    return u'\0';
  return addedChar;
}

bool UIInputField::BEmoji(const std::u16string& s) const {
  for (const Pattern& p : patterns)
    for (char16_t u : s)
      if (u >= p.low && u <= p.high) return true;
  return false;
}

void UIInputField::AddPatterns(const std::string& s) {
  if (s == "\\p{Cs}") {
    patterns.push_back({s, 0xD800, 0xDFFF});
    return;
  }
  if (s.size() >= 8 && s.front() == '[' && s.back() == ']') {
    long lo = ReadEscape(s, 1);
    long hi = lo;
    // Two six-character escapes, the dash and the brackets make 15 characters, with the second
    // escape at index 8.
    if (s.size() == 15 && s[7] == '-') hi = ReadEscape(s, 8);
    bool single = s.size() == 8;
    if (lo >= 0 && hi >= lo && (single || s.size() == 15)) {
      patterns.push_back({s, static_cast<char16_t>(lo), static_cast<char16_t>(hi)});
      return;
    }
  }
  engine::Log::Warning("UIInputField: pattern not understood, left out: " + s);
}

void UIInputField::ClearPatterns(const std::string&) {
  patterns.clear();
}

void UIInputField::SetBackground(engine::Image* image, std::shared_ptr<engine::Sprite> normal,
                                 std::shared_ptr<engine::Sprite> focused) {
  background_ = image ? image->Handle<engine::Image>() : engine::Ref<engine::Image>();
  normalSprite_ = std::move(normal);
  focusedSprite_ = std::move(focused);
  // Matches the normal picture set below; if the field has focus now, the next Update sees a
  // difference and shows the focused one.
  shownFocused_ = false;
  if (image && normalSprite_) image->SetSprite(normalSprite_);
}

void UIInputField::Update() {
  InputField::Update();
  bool focused = IsFocused();
  if (focused == shownFocused_) return;
  shownFocused_ = focused;
  if (engine::Image* bg = background_.Get()) {
    const auto& pic = focused ? focusedSprite_ : normalSprite_;
    if (pic) bg->SetSprite(pic);
  }
}
