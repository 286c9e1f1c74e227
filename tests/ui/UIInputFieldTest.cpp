/*
 * Drives a focused input field through whole frames and checks which characters end up in its
 * text. FieldScene builds the scene and clicks the field; Type, Paste and Compose then each inject
 * one kind of input and step the world, so that it is handled before the text is read. The tests
 * cover the filter for all three ways in, the replacing of its patterns, and the length limit,
 * which holds for input but not for SetText.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Kit.h"
#include "engine/Clipboard.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "support/TestWorld.h"
#include "ui/UIInputField.h"

namespace {

using engine::Key;
using engine::Vec2;
using testing_support::TestWorld;

// One filtering field in the middle of the screen, focused, with an in-process clipboard.
struct FieldScene {
  TestWorld tw;
  engine::Clipboard clipboard;
  UIInputField* field = nullptr;
  static constexpr Vec2 kField{360, 640};

  FieldScene() {
    tw.world.SetService(&clipboard);
    engine::Node::Create(tw.world, "EventSystem")->AddComponent<engine::EventSystem>();
    engine::Node* canvas = content::MakeCanvas(tw.world, "Canvas", 0);
    auto* bg =
        content::MakeImage(*canvas, "Field", content::Place::Center({0, 0}, {500, 80}), nullptr);
    content::MakeText(bg->GetNode(), "Text", content::Place::Stretch(), "", 28);
    field = bg->GetNode().AddComponent<UIInputField>();
    tw.Frame();
    // Press and release get a frame each, so they arrive as two events in order. The click at the
    // field's centre gives it the focus that typing needs.
    tw.input.InjectPointerDown(kField);
    tw.Frame();
    tw.input.InjectPointerUp(kField);
    tw.Frame();
  }
  void Type(const std::string& s) {
    tw.input.InjectText(s);
    tw.Frame();
  }
  void Paste(const std::string& s) {
    clipboard.SetText(s);
    tw.input.InjectKey(Key::Paste);
    tw.Frame();
  }
  void Compose(const std::string& s) {
    tw.input.InjectComposition(s);
    // The first frame shows the string as still being composed. The second ends the composition
    // and delivers the same string as committed text.
    tw.Frame();
    tw.input.InjectComposition("");
    tw.input.InjectText(s);
    tw.Frame();
  }
};

struct FilterCase {
  const char* what;
  const char* character;
  bool accepted;
};

const FilterCase kCases[] = {
    {"a surrogate-pair emoji", "\xF0\x9F\x98\x80", false},     // U+1F600
    {"a supplementary ideograph", "\xF0\xA0\x80\x80", false},  // U+20000, also a pair
    {"U+2702, the first refused dingbat", "\xE2\x9C\x82", false},
    {"U+27B0, the last refused dingbat", "\xE2\x9E\xB0", false},
    {"U+2764, a heart in the range", "\xE2\x9D\xA4", false},
    {"U+2701, just below the range", "\xE2\x9C\x81", true},
    {"U+27B1, just above the range", "\xE2\x9E\xB1", true},
    {"a plain ideograph", "飯", true},
    {"U+0378, a letter no installed font draws", "\u0378", false},
    {"Thai with its marks, from a fallback font", "ก๋", true},
    {"Arabic, from a fallback font", "ب", true},
};

TEST(UIInputField, RefusesEmojiDingbatsAndWhatNoFontDrawsByTypingPasteAndComposition) {
  for (const FilterCase& c : kCases) {
    for (int way = 0; way < 3; ++way) {
      // A new scene for each case and way, so no text carries over.
      FieldScene s;
      ASSERT_TRUE(s.field->IsFocused());
      // The letters on both sides show that only the refused character is dropped: the result is
      // "ab", not an empty field.
      std::string input = std::string("a") + c.character + "b";
      if (way == 0) s.Type(input);
      if (way == 1) s.Paste(input);
      if (way == 2) s.Compose(input);
      std::string expected = c.accepted ? input : "ab";
      EXPECT_EQ(s.field->GetText(), expected) << c.what
                                              << (way == 0   ? " typed"
                                                  : way == 1 ? " pasted"
                                                             : " composed");
    }
  }
}

TEST(UIInputField, PatternsGateTheFilterAndAddPatternsReadsTheSmallForm) {
  FieldScene s;
  s.field->ClearPatterns("ignored");
  s.Type("\xE2\x9C\x82");
  EXPECT_EQ(s.field->GetText(), "\xE2\x9C\x82") << "no patterns: nothing is refused";
  // The doubled backslashes leave the escapes as plain text in the pattern, for the field itself
  // to read.
  s.field->AddPatterns("[\\u0041-\\u005A]");  // capital letters
  s.field->AddPatterns("[\\u0031]");          // the digit 1
  s.field->AddPatterns("(not understood");
  // Two, not three: a pattern that cannot be read is not added.
  EXPECT_EQ(s.field->patterns.size(), 2u);
  s.Type("aB1c2");
  // B and 1 are refused, and the character typed earlier stays. The literal is in two parts
  // because a, c and 2 are hex digits, which the escape before them would otherwise swallow.
  EXPECT_EQ(s.field->GetText(),
            "\xE2\x9C\x82"
            "ac2");
}

TEST(UIInputField, CodePointLimitRefusesTypingAndPastePastItButKeepsSetText) {
  FieldScene s;
  s.field->SetMaxCodePoints(5);
  // Six ideographs against a limit of five. Each is three bytes in UTF-8, so a limit counted in
  // bytes would stop far sooner.
  s.Type("午餐吃什麼呢");
  EXPECT_EQ(s.field->GetText(), "午餐吃什麼");
  // Emptied first, so that the paste has all five places free.
  s.field->SetText("");
  s.Paste("1234567");
  EXPECT_EQ(s.field->GetText(), "12345");
  // Text from a stored list is shown whole; only new input is held back.
  s.field->SetText("一二三四五六七");
  EXPECT_EQ(s.field->GetText(), "一二三四五六七");
}

}  // namespace
