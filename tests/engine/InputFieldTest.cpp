/*
 * Drives a text input field with injected taps, text and keys, and checks what it stores, what it
 * shows and which listeners it calls. Apart from the test without a clipboard service, each builds
 * a fresh FieldScene, gives a field focus and then types or presses keys, with a frame run after
 * the input so that it is handled before the checks. Texts go in and out as UTF-8, while caret
 * positions and limits count UTF-16 code units. Edits must leave no broken part of a character
 * behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Kit.h"
#include "engine/Clipboard.h"
#include "engine/EventSystem.h"
#include "engine/InputField.h"
#include "support/TestWorld.h"

namespace {

using engine::InputField;
using engine::Key;
using engine::Node;
using engine::Vec2;
using testing_support::TestWorld;

// Two fields on a screen canvas with an event system and a clipboard, driven by injected
// input: field A in the upper half, field B in the lower half.
struct FieldScene {
  TestWorld tw;
  engine::Clipboard clipboard;
  Node* canvas;
  InputField* a;
  InputField* b;
  // The tap points follow from the layout: the canvas centre is at (360, 640), so a field placed
  // 200 above it has its middle at (360, 840). Each field is 400 by 60, which leaves the third
  // point outside both.
  static constexpr Vec2 kA{360, 840};
  static constexpr Vec2 kB{360, 440};
  static constexpr Vec2 kEmpty{360, 100};

  // The clipboard and the event system are in place before the fields are made, and the closing
  // frame lets the new nodes settle before a test taps them.
  FieldScene() {
    tw.world.SetService(&clipboard);
    Node::Create(tw.world, "EventSystem")->AddComponent<engine::EventSystem>();
    canvas = content::MakeCanvas(tw.world, "Canvas", 0);
    a = MakeField("A", {0, 200});
    b = MakeField("B", {0, -200});
    tw.Frame();
  }
  // Builds the node tree the field works on: a background with children named "Placeholder" and
  // "Text", both made before the InputField is added to their parent.
  InputField* MakeField(const std::string& name, Vec2 pos) {
    auto* bg = content::MakeImage(*canvas, name, content::Place::Center(pos, {400, 60}), nullptr);
    content::MakeText(bg->GetNode(), "Placeholder", content::Place::Stretch(), "Type here", 28,
                      engine::Color::Hex("#999999"), engine::TextAnchor::MiddleLeft);
    content::MakeText(bg->GetNode(), "Text", content::Place::Stretch(), "", 28,
                      engine::Color::Black(), engine::TextAnchor::MiddleLeft);
    return bg->GetNode().AddComponent<InputField>();
  }
  // Press and release fall in separate frames, so the event system sees a whole click. On a field
  // with short text the middle lies to the right of the letters, which puts the caret at the end.
  void Tap(Vec2 p) {
    tw.input.InjectPointerDown(p);
    tw.Frame();
    tw.input.InjectPointerUp(p);
    tw.Frame();
  }
  // The whole string arrives as one input in one frame; two calls are therefore two edits for the
  // change listeners.
  void Type(const std::string& s) {
    tw.input.InjectText(s);
    tw.Frame();
  }
  void Press(Key k) {
    tw.input.InjectKey(k);
    tw.Frame();
  }
  // The drawn text may differ from GetText: it includes a composition in progress and may be only
  // a part of a long text.
  std::string Shown(InputField* f) const { return f->TextComponent()->GetText(); }
};

// Refuses surrogate code units and the dingbats U+2702 to U+27B0, as the app's option
// fields do.
char16_t NoEmoji(const std::u16string&, int, char16_t c) {
  // Returning the zero character refuses the unit. An emoji beyond U+FFFF arrives as two surrogate
  // units, and this range refuses both.
  if (c >= 0xD800 && c <= 0xDFFF) return u'\0';
  if (c >= 0x2702 && c <= 0x27B0) return u'\0';
  return c;
}

// One row of the validator table: the text is typed into an empty field, and the expected text is
// what the field must then hold.
struct ValidationCase {
  const char* name;
  InputField::Validator validator;
  const char* typed;
  const char* expected;
};

// The validator is asked about each code unit, so it may refuse or replace just half of a
// surrogate pair. The field must then drop the other half: for an emoji between a and b, refusing
// either half gives "ab", and turning the low half into x gives "axb".
TEST(InputField, ValidatorSeesEveryCodeUnitAndNeverKeepsHalfAPair) {
  const ValidationCase cases[] = {
      {"no validator keeps an emoji whole", nullptr,
       "a\xF0\x9F\x98\x80"
       "b",
       "a\xF0\x9F\x98\x80"
       "b"},
      {"surrogates refused", NoEmoji,
       "a\xF0\x9F\x98\x80"
       "b",
       "ab"},
      {"only the high half refused",
       [](const std::u16string&, int, char16_t c) {
         return c >= 0xD800 && c <= 0xDBFF ? u'\0' : c;
       },
       "a\xF0\x9F\x98\x80"
       "b",
       "ab"},
      {"only the low half refused",
       [](const std::u16string&, int, char16_t c) {
         return c >= 0xDC00 && c <= 0xDFFF ? u'\0' : c;
       },
       "a\xF0\x9F\x98\x80"
       "b",
       "ab"},
      {"half replaced by a letter: the letter stays, the other half goes",
       [](const std::u16string&, int, char16_t c) { return c >= 0xDC00 && c <= 0xDFFF ? u'x' : c; },
       "a\xF0\x9F\x98\x80"
       "b",
       "axb"},
      // U+2701 and U+27B1 lie just outside the refused range.
      {"dingbat range edges", NoEmoji, "\xE2\x9C\x81\xE2\x9C\x82\xE2\x9E\xB0\xE2\x9E\xB1",
       "\xE2\x9C\x81\xE2\x9E\xB1"},
      {"validator may replace",
       [](const std::u16string&, int, char16_t c) {
         return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
       },
       "ab1", "AB1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FieldScene s;
    s.a->SetValidator(c.validator);
    s.Tap(FieldScene::kA);
    ASSERT_TRUE(s.a->IsFocused());
    s.Type(c.typed);
    EXPECT_EQ(s.a->GetText(), c.expected);
  }
}

// The index moves on within a character before that character is stored. From "ad" with the caret
// at 1, b is offered at 1; then the emoji's halves are offered at 2 and 3, both with the text
// "abd", as the pair goes in only once both halves are accepted. The caret ends at 1 + 1 + 2 = 4.
TEST(InputField, ValidatorIsToldTheTextAndInsertionIndex) {
  FieldScene s;
  std::vector<std::pair<std::u16string, int>> seen;
  s.a->SetValidator([&](const std::u16string& text, int pos, char16_t c) {
    seen.push_back({text, pos});
    return c;
  });
  // Set without typing, so these two letters do not go through the recorded calls.
  s.a->SetTextWithoutNotify("ad");
  s.Tap(FieldScene::kA);
  s.Press(Key::Left);
  s.Type("b\xF0\x9F\x98\x80");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], (std::pair<std::u16string, int>{u"ad", 1}));
  EXPECT_EQ(seen[1], (std::pair<std::u16string, int>{u"abd", 2}));
  EXPECT_EQ(seen[2], (std::pair<std::u16string, int>{u"abd", 3}));  // the pair's second half
  EXPECT_EQ(s.a->GetText(),
            "ab\xF0\x9F\x98\x80"
            "d");
  EXPECT_EQ(s.a->CaretPosition(), 4);
}

// The limit of 5 leaves one unit free after "abcd", too few for an emoji of two units but enough
// for e; f is then refused. The same limit applies to text set from code, where 6 gives the emoji
// just enough room.
TEST(InputField, CharacterLimitCountsUtf16Units) {
  FieldScene s;
  s.a->SetCharacterLimit(5);
  s.Tap(FieldScene::kA);
  s.Type("abcd");
  s.Type("\xF0\x9F\x98\x80");  // two units: one too many
  EXPECT_EQ(s.a->GetText(), "abcd");
  s.Type("ef");
  EXPECT_EQ(s.a->GetText(), "abcde");

  s.a->SetText("abcd\xF0\x9F\x98\x80xyz");  // cut before the pair, not through it
  EXPECT_EQ(s.a->GetText(), "abcd");
  s.a->SetCharacterLimit(6);
  s.a->SetText("abcd\xF0\x9F\x98\x80xyz");
  EXPECT_EQ(s.a->GetText(), "abcd\xF0\x9F\x98\x80");
}

// Emoji sequences made of several code points joined by U+200D, with variation selectors.
const char* const kFaceInClouds = "\xF0\x9F\x98\xB6\xE2\x80\x8D\xF0\x9F\x8C\xAB\xEF\xB8\x8F";
// Five UTF-16 units: a surrogate pair, the joiner, a sign below U+10000 and a variation selector.
// The last three are no surrogates, so they are what a check of single units would leave behind.
const char* const kHealthWorker = "\xF0\x9F\x91\xA9\xE2\x80\x8D\xE2\x9A\x95\xEF\xB8\x8F";
const char* const kWomanRunning = "\xF0\x9F\x8F\x83\xE2\x80\x8D\xE2\x99\x80\xEF\xB8\x8F";
// Each indicator is a surrogate pair, so the flag takes four units and has a valid code point
// boundary in its middle.
const char* const kFlag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";  // two regional indicators

// The unit of refusal is the character as the user sees it, not the code point. The limits are
// chosen to tempt a fragment in: with a limit of 3, "a" and half the flag would fit (1 + 2), yet
// only "a" may stay. After a refused character the later ones are still tried, so the six units of
// the joined face are skipped under a limit of 5 and c still goes in.
TEST(InputField, ARefusedPartOfACharacterRefusesAllOfItAndLeavesNoFragment) {
  const struct {
    const char* name;
    int limit;
    InputField::Validator validator;
    std::string typed;
    std::string expected;
  } cases[] = {
      {"joined emoji against a limit of 1", 1, nullptr, kFaceInClouds, ""},
      {"the characters that fit go in, the one that does not stays out", 5, nullptr,
       std::string("ab") + kFaceInClouds + "c", "abc"},
      {"a flag is one character", 3, nullptr, std::string("a") + kFlag, "a"},
      {"joined emoji against a validator refusing surrogates", 0, NoEmoji,
       std::string("a") + kHealthWorker + kWomanRunning + "b", "ab"},
      {"a letter with its combining accent refused whole", 0,
       [](const std::u16string&, int, char16_t c) { return c == 0x301 ? u'\0' : c; }, "xe\xCC\x81y",
       "xy"},
      {"nothing refused: the sequence stays whole", 0, nullptr, kHealthWorker, kHealthWorker},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FieldScene s;
    // A limit of 0 means no limit, as the last row shows by keeping five units.
    s.a->SetCharacterLimit(c.limit);
    s.a->SetValidator(c.validator);
    s.Tap(FieldScene::kA);
    s.Type(c.typed);
    EXPECT_EQ(s.a->GetText(), c.expected);
    // Pasted text follows the same rule.
    s.a->SetText("");
    // The field is still focused and now empty, so the paste starts from the same state as the
    // typing did.
    s.clipboard.SetText(c.typed);
    s.Press(Key::Paste);
    EXPECT_EQ(s.a->GetText(), c.expected);
  }
}

// Deleting, cutting to the limit and placing the caret share the same character boundaries. With a
// limit of 4, "ab" and the six-unit face would be cut inside the face, so the cut moves back to 2.
TEST(InputField, BackspaceAndTheLimitCutTakeWholeCharacters) {
  FieldScene s;
  s.a->SetText(std::string("a") + kHealthWorker + "e\xCC\x81");
  s.Tap(FieldScene::kA);
  s.a->SetCaretPosition(s.a->Length());
  s.Press(Key::Backspace);  // e and its accent
  EXPECT_EQ(s.a->GetText(), std::string("a") + kHealthWorker);
  s.Press(Key::Backspace);  // the whole sequence, no joiner left behind
  EXPECT_EQ(s.a->GetText(), "a");
  s.a->SetCharacterLimit(4);
  s.a->SetText(std::string("ab") + kFaceInClouds);
  EXPECT_EQ(s.a->GetText(), "ab");
  s.a->SetCharacterLimit(0);
  s.a->SetText(kFlag);
  s.a->SetCaretPosition(2);  // inside the flag: moved to its start
  EXPECT_EQ(s.a->CaretPosition(), 0);
}

// Each typed string gives one change call with the whole new text; Enter adds none and instead
// gives a single end call with the final text. Focus is cleared both in the field and in the event
// system, so later typing goes nowhere.
TEST(InputField, EnterEndsTheEdit) {
  FieldScene s;
  std::vector<std::string> changed, ended;
  s.a->AddOnValueChanged([&](const std::string& t) { changed.push_back(t); });
  s.a->AddOnEndEdit([&](const std::string& t) { ended.push_back(t); });
  s.Tap(FieldScene::kA);
  s.Type("hi");
  s.Type("!");
  EXPECT_TRUE(ended.empty());
  s.Press(Key::Enter);
  EXPECT_EQ(changed, (std::vector<std::string>{"hi", "hi!"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"hi!"}));
  EXPECT_FALSE(s.a->IsFocused());
  EXPECT_EQ(engine::EventSystem::Current(s.tw.world)->Focused(), nullptr);
  s.Type("more");  // no longer focused
  EXPECT_EQ(s.a->GetText(), "hi!");
}

// A field loses focus to another field or to empty space, and either way its end listener runs
// once. The final count for A makes sure that ending B's edit does not end A's again.
TEST(InputField, TapElsewhereOrOnAnotherFieldEndsTheEdit) {
  FieldScene s;
  std::vector<std::string> endedA, endedB;
  s.a->AddOnEndEdit([&](const std::string& t) { endedA.push_back(t); });
  s.b->AddOnEndEdit([&](const std::string& t) { endedB.push_back(t); });
  s.Tap(FieldScene::kA);
  s.Type("one");
  s.Tap(FieldScene::kB);
  EXPECT_EQ(endedA, (std::vector<std::string>{"one"}));
  EXPECT_FALSE(s.a->IsFocused());
  EXPECT_TRUE(s.b->IsFocused());
  s.Type("two");
  EXPECT_EQ(s.b->GetText(), "two");
  EXPECT_EQ(s.a->GetText(), "one");
  s.Tap(FieldScene::kEmpty);
  EXPECT_EQ(endedB, (std::vector<std::string>{"two"}));
  EXPECT_FALSE(s.b->IsFocused());
  EXPECT_EQ(endedA.size(), 1u);
}

TEST(InputField, TapOnTheFocusedFieldKeepsTheEdit) {
  FieldScene s;
  int ended = 0;
  s.a->AddOnEndEdit([&](const std::string&) { ++ended; });
  s.Tap(FieldScene::kA);
  s.Tap(FieldScene::kA);
  EXPECT_TRUE(s.a->IsFocused());
  EXPECT_EQ(ended, 0);
}

// Both fields use the clipboard service of the world, so text copied in A can be pasted in B.
TEST(InputField, CopyAndPasteThroughTheInProcessClipboard) {
  FieldScene s;
  s.a->SetText("hello");
  s.Tap(FieldScene::kA);
  s.Press(Key::SelectAll);
  EXPECT_EQ(s.a->SelectedText(), "hello");
  s.Press(Key::Copy);
  EXPECT_EQ(s.clipboard.GetText(), "hello");

  s.Tap(FieldScene::kB);
  // Set on B only, so the emoji below is refused there; the line break is dropped by the field
  // itself, as the validator lets it pass.
  s.b->SetValidator(NoEmoji);
  s.Press(Key::Paste);
  EXPECT_EQ(s.b->GetText(), "hello");
  // Pasted text goes through the validator and drops line breaks.
  s.clipboard.SetText(" w\xF0\x9F\x98\x80or\nld");
  s.Press(Key::Paste);
  EXPECT_EQ(s.b->GetText(), "hello world");

  // Cut takes the selection out; pasting over a selection replaces it.
  s.Press(Key::ShiftLeft);
  // Two steps back from the end of "hello world" select "ld", which the cut then moves to the
  // clipboard.
  s.Press(Key::ShiftLeft);
  s.Press(Key::Cut);
  EXPECT_EQ(s.b->GetText(), "hello wor");
  EXPECT_EQ(s.clipboard.GetText(), "ld");
  s.Press(Key::SelectAll);
  s.Press(Key::Paste);
  EXPECT_EQ(s.b->GetText(), "ld");
}

// The handler is asked only when the pasted text holds a line break of any of the three usual
// kinds, and it gets the text with its breaks intact. Returning true means the handler has taken
// the paste; false gives it back to the field, which joins the lines, so "c" and "d" are added as
// "cd".
TEST(InputField, APasteOfSeveralLinesGoesToItsHandlerAndOneLineStaysInTheField) {
  FieldScene s;
  std::vector<std::string> handed;
  bool take = true;
  s.a->SetLinesPaste([&](const std::string& text) {
    handed.push_back(text);
    return take;
  });
  s.a->SetText("x");
  s.Tap(FieldScene::kA);
  s.clipboard.SetText("one line");
  s.Press(Key::Paste);
  EXPECT_EQ(s.a->GetText(), "xone line");
  EXPECT_TRUE(handed.empty()) << "text without a break is the field's own";

  for (const char* lines : {"a\nb", "a\r\nb", "a\rb"}) {
    s.clipboard.SetText(lines);
    s.Press(Key::Paste);
  }
  EXPECT_EQ(handed, (std::vector<std::string>{"a\nb", "a\r\nb", "a\rb"}));
  EXPECT_EQ(s.a->GetText(), "xone line") << "a taken paste leaves the field alone";

  take = false;
  s.clipboard.SetText("c\nd");
  s.Press(Key::Paste);
  EXPECT_EQ(s.a->GetText(), "xone linecd") << "a refused paste is pasted as one line";
}

// A paste handler may end the edit while the field is still working through the keys of that
// frame. The field must notice this after each key; otherwise the backspace would shorten "keep"
// to "kee". The end listener also runs just once.
TEST(InputField, KeysAfterAPasteThatEndedTheEditAreNotTheFields) {
  FieldScene s;
  int ended = 0;
  s.a->AddOnEndEdit([&](const std::string&) { ++ended; });
  s.a->SetLinesPaste([&](const std::string&) {
    s.a->DeactivateInputField();
    return true;
  });
  s.a->SetText("keep");
  s.Tap(FieldScene::kA);
  s.clipboard.SetText("a\nb");
  // One frame: the paste, then a backspace that must not reach the field.
  s.tw.input.InjectKey(Key::Paste);
  s.tw.input.InjectKey(Key::Backspace);
  s.tw.Frame();
  EXPECT_FALSE(s.a->IsFocused());
  EXPECT_EQ(s.a->GetText(), "keep");
  EXPECT_EQ(ended, 1);
}

// The present text does not count against the limit. From the first input the tab, the scissors
// sign and the emoji are refused, which leaves "abc defgh", and the limit of 6 cuts that to "abc
// de".
TEST(InputField, FilteredIsWhatTypingIntoTheEmptiedFieldWouldLeave) {
  FieldScene s;
  s.a->SetValidator(NoEmoji);
  s.a->SetCharacterLimit(6);
  s.a->SetText("kept");
  EXPECT_EQ(s.a->Filtered("a\t\xE2\x9C\x82"
                          "b\xF0\x9F\x98\x80"
                          "c defgh"),
            "abc de");
  EXPECT_EQ(s.a->Filtered("\xE2\x9C\x82"), "");
  EXPECT_EQ(s.a->GetText(), "kept") << "the field is not changed";
}

// Positions count units, so in a, emoji, b the boundaries are 0, 1, 3 and 4. Moving left goes from
// 4 to 3 and then to 1, and Delete at 1 removes both units of the emoji.
TEST(InputField, EditingKeysStepOverSurrogatePairs) {
  FieldScene s;
  s.a->SetText(
      "a\xF0\x9F\x98\x80"
      "b\xF0\x9F\x98\x81");
  s.Tap(FieldScene::kA);
  s.a->SetCaretPosition(s.a->Length());
  s.Press(Key::Backspace);  // the emoji at the end goes whole
  EXPECT_EQ(s.a->GetText(),
            "a\xF0\x9F\x98\x80"
            "b");
  s.Press(Key::Left);
  EXPECT_EQ(s.a->CaretPosition(), 3);
  s.Press(Key::Left);
  EXPECT_EQ(s.a->CaretPosition(), 1);  // over both halves
  s.Press(Key::Delete);
  EXPECT_EQ(s.a->GetText(), "ab");
  s.Press(Key::End);
  // Selects the b, so that the next typed letter replaces it instead of being added.
  s.Press(Key::ShiftLeft);
  s.Type("c");
  EXPECT_EQ(s.a->GetText(), "ac");
  s.Press(Key::Home);
  s.Press(Key::Backspace);  // nothing before the caret
  EXPECT_EQ(s.a->GetText(), "ac");
  s.a->SetSelection(0, 0);
  s.a->SetText("\xF0\x9F\x98\x80");
  s.a->SetCaretPosition(1);  // the middle of the pair is not a caret position
  EXPECT_EQ(s.a->CaretPosition(), 0);
}

// Text being composed is drawn at the caret, here between a and b, while GetText keeps the old
// value. Committed text arrives as ordinary typing and takes the composition's place.
TEST(InputField, CompositionIsShownButNotStoredUntilCommitted) {
  FieldScene s;
  s.Tap(FieldScene::kA);
  s.Type("ab");
  s.Press(Key::Left);
  s.tw.input.InjectComposition("\xE3\x84\x8B");  // ㄋ, still composing
  s.tw.Frame();
  EXPECT_EQ(s.a->GetText(), "ab");
  EXPECT_EQ(s.Shown(s.a),
            "a\xE3\x84\x8B"
            "b");
  // Acting on this key in the field as well would delete the a before the caret.
  s.Press(Key::Backspace);  // the IME's key while composing
  EXPECT_EQ(s.a->GetText(), "ab");
  s.Type("\xE4\xBD\xA0");  // committed: 你
  EXPECT_EQ(s.a->GetText(),
            "a\xE4\xBD\xA0"
            "b");
  EXPECT_EQ(s.Shown(s.a),
            "a\xE4\xBD\xA0"
            "b");
}

// The placeholder depends on the text alone: focus does not hide it, and text set without
// notifying listeners does.
TEST(InputField, PlaceholderShowsWhileEmpty) {
  FieldScene s;
  engine::Graphic* ph = s.a->Placeholder();
  ASSERT_NE(ph, nullptr);
  EXPECT_TRUE(ph->Enabled());
  s.Tap(FieldScene::kA);
  EXPECT_TRUE(ph->Enabled());
  s.Type("x");
  EXPECT_FALSE(ph->Enabled());
  s.Press(Key::Backspace);
  EXPECT_TRUE(ph->Enabled());
  s.a->SetTextWithoutNotify("y");
  EXPECT_FALSE(ph->Enabled());
}

TEST(InputField, ClickPlacesTheCaretAndTheCaretBlinks) {
  FieldScene s;
  s.a->SetText("abcdef");
  s.tw.Frame();
  // The field's text starts at its left edge (screen x 160).
  s.Tap({161, 840});
  ASSERT_TRUE(s.a->IsFocused());
  EXPECT_EQ(s.a->CaretPosition(), 0);
  s.Tap({550, 840});  // right of the text
  EXPECT_EQ(s.a->CaretPosition(), 6);

  engine::Image* caret = s.a->CaretImage();
  ASSERT_NE(caret, nullptr);
  // Positions are local to the field, whose 400 width runs from -200 to 200, so the check against
  // -200 means the caret is still right of the left edge.
  float atEnd = caret->Transform().LocalPosition().x;
  s.Press(Key::Left);
  float before = caret->Transform().LocalPosition().x;
  EXPECT_LT(before, atEnd);
  EXPECT_GT(before, -200);

  // Blinking at 0.85 a second: off after a little over half a period, on again after typing.
  EXPECT_TRUE(caret->Enabled());
  // At 0.85 blinks a second a period is about 1.18 s and its visible half about 0.59 s, so 0.67 s
  // lands in the hidden half. Typing starts the cycle again with the caret visible.
  for (int i = 0; i < 20; ++i) s.tw.Frame();  // 0.67 s
  EXPECT_FALSE(caret->Enabled());
  s.Type("x");
  EXPECT_TRUE(caret->Enabled());

  s.Press(Key::ShiftLeft);  // a selection hides the caret and shows the highlight
  EXPECT_FALSE(caret->Enabled());
  EXPECT_TRUE(s.a->SelectionImage()->Enabled());
  EXPECT_GT(s.a->SelectionImage()->Transform().Size().x, 0);
}

// Sixty letters do not fit the field's width. Without focus the start is shown; with the caret at
// the end the window moves so that the last letters show, and Home brings it back to 0.
TEST(InputField, LongTextShowsThePartAroundTheCaret) {
  FieldScene s;
  std::string long_text;
  for (int i = 0; i < 60; ++i) long_text += static_cast<char>('a' + i % 26);
  s.a->SetText(long_text);
  s.tw.Frame();
  EXPECT_EQ(s.a->DrawStart(), 0);
  EXPECT_LT(s.Shown(s.a).size(), long_text.size());
  // A reverse search limited to position 0 succeeds only if the shown text is a prefix of the
  // whole.
  EXPECT_EQ(long_text.rfind(s.Shown(s.a), 0), 0u);  // the start while not focused

  s.Tap(FieldScene::kA);
  s.Press(Key::End);
  EXPECT_GT(s.a->DrawStart(), 0);
  std::string shown = s.Shown(s.a);
  EXPECT_EQ(long_text.substr(long_text.size() - shown.size()), shown);
  s.Press(Key::Home);
  EXPECT_EQ(s.a->DrawStart(), 0);
}

// The typing after the tap checks that no text reaches a field that did not take focus.
TEST(InputField, NotInteractableIgnoresTaps) {
  FieldScene s;
  s.a->SetInteractable(false);
  s.Tap(FieldScene::kA);
  EXPECT_FALSE(s.a->IsFocused());
  s.Type("x");
  EXPECT_EQ(s.a->GetText(), "");
}

// The edit ends inside SetActive, with no frame run afterwards, and the event system must not keep
// a hidden field as its focus.
TEST(InputField, HidingTheFocusedFieldEndsTheEdit) {
  FieldScene s;
  std::vector<std::string> ended;
  s.a->AddOnEndEdit([&](const std::string& t) { ended.push_back(t); });
  s.Tap(FieldScene::kA);
  s.Type("x");
  s.a->GetNode().SetActive(false);
  EXPECT_EQ(ended, (std::vector<std::string>{"x"}));
  EXPECT_EQ(engine::EventSystem::Current(s.tw.world)->Focused(), nullptr);
}

// Setting the text a second time to the same value changes nothing and so calls no listener, which
// is why the count stays at 1.
TEST(InputField, SetTextWithoutNotifyRunsNoListener) {
  FieldScene s;
  int changed = 0;
  s.a->AddOnValueChanged([&](const std::string&) { ++changed; });
  s.a->SetTextWithoutNotify("quiet");
  EXPECT_EQ(changed, 0);
  s.a->SetText("loud");
  s.a->SetText("loud");
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(s.Shown(s.a), "loud");
}

// This world has no event system either, so the test activates the field and calls OnFocusedUpdate
// itself; the three keys are handled in that one call, in order. End drops the selection before
// the paste, as pasting over it would give "abc" again and prove nothing.
TEST(InputField, WithoutAClipboardServiceCopyAndPasteStayWithinTheField) {
  TestWorld tw;
  Node* n = Node::Create(tw.world, "Field");
  auto* f = n->AddComponent<InputField>();
  f->SetText("abc");
  f->ActivateInputField();
  f->SelectAll();
  tw.input.InjectKey(Key::Copy);
  tw.input.InjectKey(Key::End);
  tw.input.InjectKey(Key::Paste);
  f->OnFocusedUpdate();
  EXPECT_EQ(f->GetText(), "abcabc");
}

}  // namespace

namespace {

// In a right-to-left word the caret goes the way the arrow points: left is on through the
// word, right back to its start.
TEST(InputField, ArrowsMoveTheCaretOnScreenThroughRightToLeftText) {
  // Positions follow the order in which the letters are stored, so moving left on screen raises
  // the index from 0 to 3. The caret's screen position is checked as well, since the index alone
  // would not show the direction.
  FieldScene s;
  s.a->SetText("אבג");
  s.Tap(FieldScene::kA);
  s.Press(Key::Home);
  EXPECT_EQ(s.a->CaretPosition(), 0);
  const float start = s.a->CaretImage()->Transform().LocalPosition().x;
  s.Press(Key::Left);
  EXPECT_EQ(s.a->CaretPosition(), 1);
  EXPECT_LT(s.a->CaretImage()->Transform().LocalPosition().x, start);
  s.Press(Key::Left);
  s.Press(Key::Left);
  EXPECT_EQ(s.a->CaretPosition(), 3);
  s.Press(Key::Left);  // the left end
  EXPECT_EQ(s.a->CaretPosition(), 3);
  s.Press(Key::Right);
  EXPECT_EQ(s.a->CaretPosition(), 2);
  // From 2 the selection grows to the right on screen, which is back to 1 in the text, and so
  // covers the middle letter.
  s.Press(Key::ShiftRight);
  EXPECT_EQ(s.a->SelectedText(), "ב");
}

}  // namespace
