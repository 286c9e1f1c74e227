/*
 * Edits one line of text and draws it with a caret and a selection. The text is kept as UTF-16 in
 * text16_ with a UTF-8 copy in text_, and caret_ and anchor_ are UTF-16 indices that span the
 * selection. Typed and pasted input is filtered by Accept, and changes to the text end in Store,
 * which keeps both copies and both indices in step. UpdateDisplay then picks the part that fits
 * and places the images. Layouts count code points, so indices are converted between editing and
 * drawing. While focused, OnFocusedUpdate feeds in the frame's input.
 */
#include "engine/InputField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Browser.h"
#include "engine/Fonts.h"
#include "engine/Grapheme.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "engine/World.h"

namespace engine {

namespace {

// A code point above U+FFFF takes two units, a high surrogate and then a low one: U+1F600 is D83D
// DE00.
bool IsHigh(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLow(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}
bool IsSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

// Code points in s before UTF-16 index i.
int CodePointsBefore(const std::u16string& s, int i) {
  // A pair is counted at its high half only: for a, U+1F600, b and i = 3 the result is 2. A lone
  // surrogate counts as one.
  int n = 0;
  for (int k = 0; k < i && k < static_cast<int>(s.size()); ++k)
    if (!IsLow(s[static_cast<size_t>(k)]) || k == 0 || !IsHigh(s[static_cast<size_t>(k - 1)])) ++n;
  return n;
}

// The UTF-16 index of code point cp in s.
int UnitIndexOf(const std::u16string& s, int cp) {
  // The reverse of CodePointsBefore: code point 2 of a, U+1F600, b is at index 3. A cp past the
  // end gives the length.
  int i = 0, n = static_cast<int>(s.size());
  for (int k = 0; k < cp && i < n; ++k) {
    bool pair =
        IsHigh(s[static_cast<size_t>(i)]) && i + 1 < n && IsLow(s[static_cast<size_t>(i + 1)]);
    i += pair ? 2 : 1;
  }
  return i;
}

// Drops lone surrogates.
std::u16string WholePairsOnly(const std::u16string& s) {
  std::u16string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsHigh(s[i]) && i + 1 < s.size() && IsLow(s[i + 1])) {
      out += s[i];
      out += s[i + 1];
      ++i;
    } else if (!IsSurrogate(s[i])) {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

// ---- text ----

void InputField::Store(std::u16string text) {
  // Snap reads text16_, so the new text has to be in place before the indices are corrected.
  // Callers that want the caret elsewhere set it before calling; no listener is told from here.
  text16_ = std::move(text);
  text_ = Utf16ToUtf8(text16_);
  caret_ = Snap(std::min(caret_, Length()));
  anchor_ = Snap(std::min(anchor_, Length()));
}

std::u16string InputField::Limited(std::u16string text) const {
  text = WholePairsOnly(text);
  if (characterLimit_ > 0 && static_cast<int>(text.size()) > characterLimit_) {
    // Cut at the last whole character that fits: never part of an emoji or a pair.
    int cut = 0;
    // With a limit of 3, the letters ab and a two-unit emoji have starts 0, 1 and 2, so the cut
    // falls at 2 and the emoji goes entirely.
    for (int start : GraphemeStarts(text))
      if (start <= characterLimit_) cut = start;
    text.resize(static_cast<size_t>(cut));
  }
  return text;
}

void InputField::SetTextWithoutNotify(const std::string& utf8) {
  Store(Limited(Utf8ToUtf16(utf8)));
  UpdateDisplay();
}

void InputField::SetText(const std::string& utf8) {
  std::string before = text_;
  SetTextWithoutNotify(utf8);
  // Compared after limiting, so a text that is cut back to the old one is no change. The listener
  // gets a copy, which stays intact if it sets the text again.
  if (text_ != before) onValueChanged_.Invoke(std::string(text_));
}

void InputField::SetCharacterLimit(int units) {
  // Zero means no limit, and negative values become zero. Setting the text again trims what is
  // already there and notifies if that shortened it.
  characterLimit_ = std::max(0, units);
  SetText(text_);
}

void InputField::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) DeactivateInputField();
}

void InputField::RemoveAllListeners() {
  onValueChanged_.Clear();
  onEndEdit_.Clear();
}

int InputField::PrevBoundary(int i) const {
  // Gives 0 when nothing starts before i. With starts 0, 1 and 5, i = 5 gives 1, so Backspace
  // removes a four-unit emoji at once.
  int found = 0;
  for (int start : GraphemeStarts(text16_))
    if (start < i) found = start;
  return found;
}

int InputField::NextBoundary(int i) const {
  for (int start : GraphemeStarts(text16_))
    if (start > i) return start;
  return Length();
}

int InputField::Snap(int i) const {
  // Rounds down to a character start: with starts 0, 1 and 5, index 3 becomes 1. A caret at the
  // end stays there only if GraphemeStarts lists the text's length last, which Accept counts on
  // too.
  i = std::clamp(i, 0, Length());
  int found = 0;
  for (int start : GraphemeStarts(text16_))
    if (start <= i) found = start;
  return found;
}

void InputField::SetSelection(int anchor, int caret) {
  // The caret may lie before the anchor, so code that needs the range takes the smaller and the
  // larger of the two.
  anchor_ = Snap(anchor);
  caret_ = Snap(caret);
  RestartBlink();
  UpdateDisplay();
}

std::string InputField::SelectedText() const {
  int lo = std::min(caret_, anchor_), hi = std::max(caret_, anchor_);
  return Utf16ToUtf8(text16_.substr(static_cast<size_t>(lo), static_cast<size_t>(hi - lo)));
}

bool InputField::DeleteSelection() {
  // The false result tells Backspace and Delete in HandleKey to remove a single character instead.
  if (caret_ == anchor_) return false;
  int lo = std::min(caret_, anchor_), hi = std::max(caret_, anchor_);
  std::u16string t = text16_;
  t.erase(static_cast<size_t>(lo), static_cast<size_t>(hi - lo));
  // Set before Store, which only clamps and snaps: with 2 to 4 of abcdef removed, a caret left at
  // 4 would land after the f.
  caret_ = anchor_ = lo;
  Store(std::move(t));
  return true;
}

bool InputField::InsertTyped(const std::string& utf8) {
  // Reports whether anything went in, but does not invoke onValueChanged_.
  return InsertUnits(Utf8ToUtf16(utf8));
}

// Changes only the caller's base and pos, so InsertUnits and Filtered can share it. Each character
// passes the validator, then the fit check, then the limit. A refusal by the validator or the
// limit skips that character; one by the fit check ends the whole insertion.
bool InputField::Accept(std::u16string& base, int& pos, const std::u16string& units) const {
  // One line: no breaks, tabs or other control characters; no lone surrogates.
  std::u16string clean;
  for (char16_t c : WholePairsOnly(units))
    if (c >= 0x20 && c != 0x7F) clean += c;
  const std::vector<int> starts = GraphemeStarts(clean);
  bool inserted = false;
  // A character (an emoji sequence with its joiners and selectors) goes in whole or not at all.
  for (size_t g = 0; g + 1 < starts.size(); ++g) {
    const std::u16string piece = clean.substr(static_cast<size_t>(starts[g]),
                                              static_cast<size_t>(starts[g + 1] - starts[g]));
    std::u16string out;
    bool refused = false;
    for (size_t k = 0; k < piece.size() && !refused; ++k) {
      // The validator may swap a unit for another, and a zero refuses the whole character. For the
      // second unit of a piece the position is already pos + 1, while base does not hold the first
      // one yet.
      char16_t r = validator_ ? validator_(base, pos + static_cast<int>(k), piece[k]) : piece[k];
      if (r == u'\0') refused = true;
      out += r;
    }
    if (refused) continue;
    // Swapped units can leave half a pair, which is dropped here.
    out = WholePairsOnly(out);
    if (out.empty()) continue;
    if (fitCheck_ && !fitCheck_(base, out)) break;
    // Skipping lets a shorter character still fit: with a limit of 3 and ab present, a two-unit
    // emoji is passed over and a following c goes in.
    if (characterLimit_ > 0 && static_cast<int>(base.size() + out.size()) > characterLimit_)
      continue;
    base.insert(static_cast<size_t>(pos), out);
    pos += static_cast<int>(out.size());
    inserted = true;
  }
  return inserted;
}

bool InputField::InsertUnits(const std::u16string& units) {
  // The text as it will be once the selection is replaced.
  int lo = std::min(caret_, anchor_), hi = std::max(caret_, anchor_);
  std::u16string base = text16_;
  base.erase(static_cast<size_t>(lo), static_cast<size_t>(hi - lo));
  int pos = lo;
  // Only the copy has lost the selection so far, so input that is refused entirely leaves the
  // selected text as it was.
  if (!Accept(base, pos, units)) return false;
  caret_ = anchor_ = pos;
  Store(std::move(base));
  RestartBlink();
  return true;
}

std::string InputField::Filtered(const std::string& utf8) const {
  // Starts from an empty text, so the field's present content and selection do not count against
  // the limit.
  std::u16string base;
  int pos = 0;
  Accept(base, pos, Utf8ToUtf16(utf8));
  return Utf16ToUtf8(base);
}

// ---- clipboard ----

Clipboard& InputField::GetClipboard() {
  // Without a clipboard for the world, copy and paste still work within this field.
  if (Clipboard* c = Clipboard::Of(GetWorld())) return *c;
  return ownClipboard_;
}

// ---- focus ----

void InputField::ActivateInputField() {
  if (focused_ || !interactable_ || !IsActiveAndEnabled()) return;
  // Set before the focus moves, so a nested call returns at the check above.
  focused_ = true;
  caret_ = anchor_ = Length();
  drawStart_ = 0;
  if (EventSystem* es = EventSystem::Current(GetWorld())) es->SetFocus(this, GetNode().Handle());
  if (Clipboard::UsesSystem()) SDL_StartTextInput();
  Browser::ShowKeyboard(true);
  RestartBlink();
  UpdateDisplay();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  EventSystem* es = EventSystem::Current(GetWorld());
  if (es && es->Focused() == this) es->SetFocus(nullptr, {});  // calls OnFocusLost
  // Covers a world without an event system and a field that it does not hold as focused.
  OnFocusLost();
}

void InputField::OnFocusLost() {
  if (!focused_) return;
  // Cleared first, so a DeactivateInputField made by a listener returns at once.
  focused_ = false;
  dragSelecting_ = false;
  anchor_ = caret_;
  drawStart_ = 0;
  if (Clipboard::UsesSystem()) SDL_StopTextInput();
  Browser::ShowKeyboard(false);
  UpdateDisplay();
  // A listener may destroy the field.
  auto keep = shared_from_this();
  onEndEdit_.Invoke(std::string(text_));
}

void InputField::OnDisable() {
  DeactivateInputField();
}

// ---- pointer ----

void InputField::OnPointerDown(PointerEventData& e) {
  // A press moves the caret only in a field already focused; gaining focus is left to
  // OnPointerClick.
  if (!interactable_ || !focused_) return;
  SetCaretPosition(IndexAtScreenPoint(e.position));
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (!interactable_ || focused_) return;
  ActivateInputField();
  // Activation is refused while the component is inactive, so the focus is checked again. It puts
  // the caret at the end, and this moves it to the clicked spot.
  if (focused_) SetCaretPosition(IndexAtScreenPoint(e.position));
}

void InputField::SelectionDragBegin(const PointerEventData& e) {
  if (!focused_) return;
  dragSelecting_ = true;
  // Only the caret moves; the anchor stays put, so the selection stretches from it.
  caret_ = Snap(IndexAtScreenPoint(e.position));
  RestartBlink();
  UpdateDisplay();
}

void InputField::SelectionDrag(const PointerEventData& e) {
  // Losing focus clears dragSelecting_, so a drag that outlasts the edit changes nothing.
  if (!dragSelecting_ || !focused_) return;
  caret_ = Snap(IndexAtScreenPoint(e.position));
  RestartBlink();
  UpdateDisplay();
}

void InputField::SelectionDragEnd(const PointerEventData& e) {
  (void)e;
  dragSelecting_ = false;
}

// ---- keys and typing ----

void InputField::OnFocusedUpdate() {
  Input* in = GetWorld().GetInput();
  if (!focused_ || !in) return;
  // All typing and keys of the frame are compared with this one copy, so listeners hear of the
  // result once rather than for each key.
  std::string before = text_;
  auto notify = [&] {
    if (text_ != before) onValueChanged_.Invoke(std::string(text_));
  };
  // Listeners and paste handlers called below may let go of the field; this holds it until the
  // method returns.
  auto keep = shared_from_this();
  if (!in->TypedText().empty()) InsertUnits(Utf8ToUtf16(in->TypedText()));
  // While the IME composes, the keys are its own.
  if (in->Composition().empty()) {
    for (Key k : in->Keys()) {
      bool ended = false;
      HandleKey(k, ended);
      if (ended) {
        // The last change is reported before the edit ends, and keys after the Enter are dropped.
        notify();
        DeactivateInputField();
        return;
      }
      // A paste handler may have ended the edit: the frame's other keys are not this field's.
      if (!focused_) {
        notify();
        return;
      }
    }
  }
  notify();
  UpdateDisplay();
}

// Sets ended for Enter instead of ending the edit itself, so that OnFocusedUpdate can report the
// change first.
void InputField::HandleKey(Key key, bool& ended) {
  int n = Length();
  bool selection = caret_ != anchor_;
  int lo = std::min(caret_, anchor_), hi = std::max(caret_, anchor_);
  switch (key) {
    case Key::Enter:
      ended = true;
      return;
    case Key::Backspace:
      // A selection is removed as a whole; only without one does the key take the character before
      // the caret.
      if (!DeleteSelection() && caret_ > 0) {
        int from = PrevBoundary(caret_);
        std::u16string t = text16_;
        t.erase(static_cast<size_t>(from), static_cast<size_t>(caret_ - from));
        caret_ = anchor_ = from;
        Store(std::move(t));
      }
      break;
    case Key::Delete:
      if (!DeleteSelection() && caret_ < n) {
        int to = NextBoundary(caret_);
        std::u16string t = text16_;
        t.erase(static_cast<size_t>(caret_), static_cast<size_t>(to - caret_));
        Store(std::move(t));
      }
      break;
    case Key::Left:
      // With a selection, a plain arrow only collapses it to one end; without one, it steps to the
      // next boundary on screen.
      caret_ = anchor_ = selection ? lo : VisualStep(caret_, -1);
      break;
    case Key::Right:
      caret_ = anchor_ = selection ? hi : VisualStep(caret_, 1);
      break;
    case Key::ShiftLeft:
      // The anchor is left alone, which is what extends the selection.
      caret_ = VisualStep(caret_, -1);
      break;
    case Key::ShiftRight:
      caret_ = VisualStep(caret_, 1);
      break;
    case Key::Home:
      caret_ = anchor_ = 0;
      break;
    case Key::End:
      caret_ = anchor_ = n;
      break;
    case Key::SelectAll:
      anchor_ = 0;
      caret_ = n;
      break;
    case Key::Copy:
      if (selection) GetClipboard().SetText(SelectedText());
      break;
    case Key::Cut:
      if (selection) {
        // Copied first, because SelectedText reads the range that DeleteSelection removes.
        GetClipboard().SetText(SelectedText());
        DeleteSelection();
      }
      break;
    case Key::Paste: {
      std::string pasted = GetClipboard().GetText();
      bool lines = pasted.find_first_of("\r\n") != std::string::npos;
      if (lines && linesPaste_) {
        // The handler may rebind or end this field.
        auto keep = shared_from_this();
        // True means the handler took the paste. Otherwise it goes in as one line: Accept strips
        // the breaks, so a and b on two lines become ab.
        if (linesPaste_(pasted)) break;
      }
      InsertUnits(Utf8ToUtf16(pasted));
      break;
    }
    default:
      // Keys without a meaning here leave the blink phase alone.
      return;
  }
  RestartBlink();
}

// ---- display ----

Text* InputField::TextComponent() const {
  // textSet_ tells a component set to none from one never set; only the latter is looked up among
  // the children by name.
  if (textSet_) return textComponent_.Get();
  Node* child = GetNode().Find("Text");
  return child ? child->GetComponent<Text>() : nullptr;
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text ? text->Handle<Text>() : Ref<Text>();
  textSet_ = true;
  UpdateDisplay();
}

Graphic* InputField::Placeholder() const {
  if (placeholderSet_) return placeholder_.Get();
  Node* child = GetNode().Find("Placeholder");
  return child ? child->GetComponent<Graphic>() : nullptr;
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder ? placeholder->Handle<Graphic>() : Ref<Graphic>();
  placeholderSet_ = true;
  UpdateDisplay();
}

void InputField::RestartBlink() {
  // UpdateDisplay shows the caret in the first half of each period, so restarting makes it visible
  // right after an edit or a move.
  blinkStart_ = GetWorld().GetTime().unscaledTime;
}

void InputField::Update() {
  UpdateDisplay();
}

void InputField::EnsureVisuals(Text& text) {
  auto make = [&](const char* name) {
    Node* n = Node::Create(GetWorld(), name, &text.GetNode());
    // The pivot is the top left corner, since UpdateDisplay places both images by their left edge
    // and the top of the line.
    n->Transform().SetPivot({0, 1});
    auto* img = n->AddComponent<Image>();
    img->SetRaycastTarget(false);
    img->SetEnabled(false);
    return img->Handle<Image>();
  };
  // Under the text node, so they share its space and draw over it.
  if (!selectionImage_) selectionImage_ = make("Selection");
  if (!caretImage_) caretImage_ = make("Caret");
}

namespace {

// The x of the caret before code point cp: the left edge of its cluster, the right one in a
// right-to-left run; after the last cluster at the text's end.
float BoundaryX(const TextLayout& layout, int cp) {
  // The clusters must not be empty, which callers check first. With clusters at x 0, width 10, and
  // x 10, width 8, code point 1 gives 10 and code point 2, the end, gives 18.
  const auto& cls = layout.clusters;
  for (const TextCluster& cl : cls)
    if (cp < cl.start + cl.count) return cl.rtl ? cl.x + cl.width : cl.x;
  const TextCluster& last = cls.back();
  return last.rtl ? last.x : last.x + last.width;
}

}  // namespace

// The local x of the boundary before shown code point cp.
float InputField::XAt(Text& text, int cp) const {
  const TextLayout& layout = text.Layout();
  Rect r = text.Transform().GetRect();
  if (layout.clusters.empty() || !text.GetFont()) {
    // With no text to measure, the alignment's column decides: in a rectangle 100 wide starting at
    // 20 the caret goes to 20, 70 or 120.
    int col = static_cast<int>(text.Alignment()) % 3;
    return col == 0 ? r.x : col == 1 ? r.x + r.width / 2 : r.x + r.width;
  }
  return BoundaryX(layout, cp);
}

// Lays out the whole text, since the Text component holds only the shown part. The result is
// cached because UpdateDisplay runs on each Update, and it is redone when the font, size, text or
// fallback arrivals change. The pointer refers to that cache, so a later call can change what it
// shows. Null without a text component or font.
const TextLayout* InputField::Measured() {
  Text* text = TextComponent();
  if (!text) return nullptr;
  auto font = text->GetFont();
  if (!font) return nullptr;
  // A fallback font that came in since draws the text at other widths.
  const unsigned arrivals = font->Fallbacks() ? font->Fallbacks()->Arrivals() : 0;
  if (measure_.font != font.get() || measure_.size != text->FontSize() || measure_.text != text_ ||
      measure_.arrivals != arrivals) {
    measure_.font = font.get();
    measure_.size = text->FontSize();
    measure_.text = text_;
    measure_.arrivals = arrivals;
    measure_.layout = LayOutText(font.get(), text_, text->FontSize(), {0, 0, 0, 0},
                                 TextAnchor::UpperLeft, HorizontalWrap::Overflow, 1, Color());
  }
  return &measure_.layout;
}

// Steps by position on screen rather than by index, so Left moves left in a right-to-left run too.
// Without a layout it falls back to the order of the string.
int InputField::VisualStep(int from, int direction) {
  const TextLayout* layout = Measured();
  if (!layout || layout->clusters.empty())
    return direction < 0 ? PrevBoundary(from) : NextBoundary(from);
  const int n = layout->characterCount;
  const float x = BoundaryX(*layout, CodePointsBefore(text16_, from));
  int best = -1;
  float bestX = 0;
  auto consider = [&](int cp) {
    float bx = BoundaryX(*layout, cp);
    // The margin skips boundaries at the same x, where the caret would seem not to move. From 10
    // with boundaries at 0, 10 and 18, a step right gives 18.
    bool ahead = direction < 0 ? bx < x - 0.01f : bx > x + 0.01f;
    if (ahead && (best < 0 || (direction < 0 ? bx > bestX : bx < bestX))) {
      best = cp;
      bestX = bx;
    }
  };
  for (const TextCluster& cl : layout->clusters) consider(cl.start);
  // The end of the text starts no cluster, so it is offered separately.
  consider(n);
  return best < 0 ? from : Snap(UnitIndexOf(text16_, best));
}

// Rebuilds what is shown from the text, caret, anchor and IME composition. It alters the scroll
// position drawStart_ but never the text or the selection.
void InputField::UpdateDisplay() {
  if (!IsAwake()) return;
  Text* text = TextComponent();
  Input* in = GetWorld().GetInput();
  std::u16string composition;
  if (focused_ && in) composition = Utf8ToUtf16(in->Composition());
  if (Graphic* ph = Placeholder()) ph->SetEnabled(text16_.empty() && composition.empty());
  if (!text) return;
  text->SetHorizontalOverflow(HorizontalWrap::Overflow);

  std::u16string shown = text16_;
  int caret = caret_, anchor = anchor_;
  if (!composition.empty()) {
    // The composition is only drawn, not stored. The caret goes after it, and the anchor joins the
    // caret so that no selection is shown.
    shown.insert(static_cast<size_t>(caret), composition);
    caret += static_cast<int>(composition.size());
    anchor = caret;
  }
  std::u32string cps = DecodeUtf8(Utf16ToUtf8(shown));
  int n = static_cast<int>(cps.size());
  int caretCp = CodePointsBefore(shown, caret), anchorCp = CodePointsBefore(shown, anchor);

  // Long text shows the part around the caret, whole characters only.
  auto font = text->GetFont();
  float width = text->Transform().Size().x;
  int end = n;
  if (!focused_) drawStart_ = 0;
  // The shown part follows the caret while the field is focused; a field left shows its start.
  const int follow = focused_ ? caretCp : 0;
  if (font && width > 0) {
    // A cluster's advance on its first code point: the shown part never parts a cluster.
    std::vector<float> adv(cps.size());
    // The cached layout covers the stored text alone, so a composition needs a layout of its own.
    const TextLayout* measured = composition.empty() ? Measured() : nullptr;
    TextLayout withComposition;
    if (!measured) {
      withComposition = LayOutText(font.get(), EncodeUtf8(cps), text->FontSize(), {0, 0, 0, 0},
                                   TextAnchor::UpperLeft, HorizontalWrap::Overflow, 1, Color());
      measured = &withComposition;
    }
    // Later code points of a cluster keep 0, so fitEnd takes them along with the first: a cluster
    // of two, 20 wide, gives 20 and 0.
    for (const TextCluster& cl : measured->clusters)
      if (cl.start < n) adv[static_cast<size_t>(cl.start)] = cl.width;
    // The first code point that no longer fits: with advances of 10 and a width of 25, starting at
    // 0 gives 2. The small margin lets text exactly as wide as the field fit despite rounding.
    auto fitEnd = [&](int start) {
      float w = 0;
      int e = start;
      while (e < n && w + adv[static_cast<size_t>(e)] <= width + 0.01f)
        w += adv[static_cast<size_t>(e++)];
      return e;
    };
    // Kept from the last call, so the view scrolls only when it must; clamped because the text may
    // have become shorter.
    drawStart_ = std::clamp(drawStart_, 0, n);
    if (follow < drawStart_) drawStart_ = follow;
    end = fitEnd(drawStart_);
    // The caret is past the right edge, so the start is found by walking back from it: with
    // advances of 10, a width of 25 and the caret at 4, the shown part starts at 2.
    if (follow > end) {
      float w = 0;
      int s = follow;
      while (s > 0 && w + adv[static_cast<size_t>(s - 1)] <= width + 0.01f)
        w += adv[static_cast<size_t>(--s)];
      drawStart_ = s;
      end = fitEnd(s);
    } else if (end == n) {
      // Room left at the end: show more of the start.
      float w = 0;
      for (int i = drawStart_; i < n; ++i) w += adv[static_cast<size_t>(i)];
      // After a deletion, say, four characters of 10 in a width of 25 with only the last one shown
      // move the start from 3 back to 2.
      while (drawStart_ > 0 && w + adv[static_cast<size_t>(drawStart_ - 1)] <= width + 0.01f)
        w += adv[static_cast<size_t>(--drawStart_)];
    }
  } else {
    drawStart_ = 0;
  }
  text->SetText(EncodeUtf8(
      cps.substr(static_cast<size_t>(drawStart_), static_cast<size_t>(end - drawStart_))));

  if (!focused_) {
    // A field never focused has no images yet, so they are hidden only if they exist.
    if (Image* c = caretImage_.Get()) c->SetEnabled(false);
    if (Image* s = selectionImage_.Get()) s->SetEnabled(false);
    return;
  }
  EnsureVisuals(*text);
  // Read after SetText, so this is the layout of the shown part, and the positions below count
  // from drawStart_.
  const TextLayout& layout = text->Layout();
  Rect r = text->Transform().GetRect();
  float top = r.y + r.height, height = r.height;
  if (!layout.lines.empty()) {
    top = layout.lines[0].topY;
    height = layout.lines[0].height;
  }
  int visible = end - drawStart_;
  // Cuts the selection to the shown part: with drawStart_ at 2 and five visible, 0 to 4 becomes 0
  // to 2.
  int lo = std::clamp(std::min(caretCp, anchorCp) - drawStart_, 0, visible);
  int hi = std::clamp(std::max(caretCp, anchorCp) - drawStart_, 0, visible);
  bool selecting = lo != hi;

  Image* caretImg = caretImage_.Get();
  float x = XAt(*text, std::clamp(caretCp - drawStart_, 0, visible));
  caretImg->Transform().SetSize({caretWidth_, height});
  // Centred on the boundary: a caret 2 wide at x 50 covers 49 to 51.
  caretImg->Transform().SetLocalPosition({x - caretWidth_ / 2, top});
  caretImg->SetColor(caretColor_);
  bool blinkOn = true;
  if (blinkRate_ > 0) {
    // blinkRate_ is in blinks per second: at 2 the period is 0.5 s, with the caret visible for the
    // first 0.25 s. A rate of zero or less keeps it steady.
    float period = 1 / blinkRate_;
    float t = std::fmod(GetWorld().GetTime().unscaledTime - blinkStart_, period);
    blinkOn = t < period / 2;
  }
  caretImg->SetEnabled(!selecting && blinkOn);

  Image* selImg = selectionImage_.Get();
  selImg->SetEnabled(selecting);
  if (selecting) {
    float x0 = XAt(*text, lo), x1 = XAt(*text, hi);
    selImg->Transform().SetSize({x1 - x0, height});
    selImg->Transform().SetLocalPosition({x0, top});
    selImg->SetColor(selectionColor_);
  }
}

int InputField::IndexAtScreenPoint(Vec2 screen) {
  Text* text = TextComponent();
  if (!text) return Length();
  Vec2 local;
  if (!text->Transform().ScreenToLocalPoint(screen, local)) return caret_;
  // Brings the layout and drawStart_ up to date before they are measured against the point.
  UpdateDisplay();
  int shown = text->Layout().characterCount;
  int best = 0;
  float bestDist = 1e30f;
  // Each boundary is tried, the one after the last character included, because x need not grow
  // with the index in mixed-direction text. On a tie the lower index wins.
  for (int i = 0; i <= shown; ++i) {
    float d = std::fabs(XAt(*text, i) - local.x);
    if (d < bestDist) {
      bestDist = d;
      best = i;
    }
  }
  // best counts from the shown part: with drawStart_ at 2, a best of 3 is code point 5 of the
  // text, which then becomes a UTF-16 index.
  return Snap(UnitIndexOf(text16_, drawStart_ + best));
}

}  // namespace engine
