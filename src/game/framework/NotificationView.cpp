/*
 * Drives three overlays above the pages: a text prompt, the result announcement and a short toast.
 * A page dresses the announcement first with pictures, frames and positions, may have it prepared
 * ahead, then opens it with its result text; closing it with a reset returns the widgets to the
 * state stored by KeepInitialLayout, so one page's dressing does not carry over to the next. The
 * talk bubble and the character share one scheme, a first picture plus an optional frame
 * animation, and the setters must run before the matching play call. The toast looks for a place
 * clear of the buttons each time it is shown and is hidden by a countdown.
 */
#include "game/framework/NotificationView.h"

#include "core/ConstClass.h"
#include "core/IAudioManager.h"
#include "core/IUpdate.h"
#include "core/SingletonManager.h"
#include "engine/EventSystem.h"
#include "engine/World.h"
#include "model/KeyedText.h"
#include "model/StringManager.h"
#include "ui/UIAnimatorManager.h"

namespace View {

namespace {
constexpr float kTextMargin = 20;
// Steps of the search for a toast place, and the room kept between a toast and a button.
constexpr float kToastStep = 8;
// Widens the overlap test on all four sides, so a toast that would merely come close to a button
// also counts as blocked.
constexpr float kToastClearance = 6;

// A widget without a picture keeps its current size.
void SizeToPicture(engine::Image* image) {
  if (image && image->GetSprite()) image->SetNativeSize();
}
}  // namespace

// Has to run while the widgets still carry the template's pictures, because ResetAnnounce restores
// whatever is stored here.
void NotificationView::KeepInitialLayout() {
  initialCharacter_ = m_Character ? m_Character->GetSprite() : nullptr;
  initialTalk_ = m_Talk ? m_Talk->GetSprite() : nullptr;
  m_FirstUI = initialCharacter_;
  m_FirstTalk = initialTalk_;
}

// ---- the text prompt ----

void NotificationView::CallInputUI(DInputUIResult callback) {
  if (!m_InputUI) return;
  std::string placeholder;
  if (SingletonManager* reg = SingletonManager::TryInstance())
    if (Model::StringManager* strings = reg->StringManager())
      placeholder = strings->GetString("Input_set01");
  // Without a string manager the prompt still opens, with an empty placeholder.
  m_InputUI->Show(std::move(callback), placeholder);
}

void NotificationView::CloseInputUI() {
  if (m_InputUI) m_InputUI->ShowOff();
}

// ---- the announcement ----

void NotificationView::SetCharacterAniSprite(const Sprites& frames) {
  // An empty list changes nothing: the earlier picture and animation stay in place.
  if (frames.empty() || !m_Character) return;
  m_FirstUI = frames[0];
  m_Character->SetSprite(frames[0]);
  SizeToPicture(m_Character);
  // The previous animation is removed before its handle is overwritten, since the handle is the
  // means of removing it.
  if (m_UIImageAni) UIAnimatorManager::Remove(m_UIImageAni);
  m_UIImageAni = UIAnimatorManager::ImageSprite(m_Character, frames, kFrameCycle);
}

void NotificationView::PlayCharacterAni(bool loop) {
  if (!m_UIImageAni) return;
  if (loop) UIAnimatorManager::SetLoop(m_UIImageAni);
  UIAnimatorManager::Play(m_UIImageAni);
}

void NotificationView::SetTalkAniSprite(const Sprites& frames) {
  if (frames.empty() || !m_Talk) return;
  if (m_TalkImageAni) UIAnimatorManager::Remove(m_TalkImageAni);
  m_TalkImageAni = UIAnimatorManager::ImageSprite(m_Talk, frames, kFrameCycle);
  m_FirstTalk = frames[0];
  m_Talk->SetSprite(frames[0]);
  SizeToPicture(m_Talk);
}

void NotificationView::PlayTalkAni(bool loop) {
  if (m_ResultText) m_ResultText->GetNode().SetActive(false);
  if (!m_TalkImageAni) return;
  if (loop) UIAnimatorManager::SetLoop(m_TalkImageAni);
  UIAnimatorManager::Play(m_TalkImageAni);
  // Replaces the loop too: the bubble plays once, then the text shows.
  engine::Ref<NotificationView> self = Handle<NotificationView>();
  // The callback keeps a handle instead of the bare pointer and resolves it when the bubble ends,
  // so a view that is gone by then is skipped.
  UIAnimatorManager::SetCallback(m_TalkImageAni, [self] {
    if (NotificationView* v = self.Get())
      if (v->m_ResultText) v->m_ResultText->GetNode().SetActive(true);
  });
}

// The picture is also remembered as the first one, which CloseAnnounce puts back when it closes
// the panel.
void NotificationView::SetTalkSprite(std::shared_ptr<engine::Sprite> picture) {
  m_FirstTalk = picture;
  if (!m_Talk) return;
  m_Talk->SetSprite(std::move(picture));
  SizeToPicture(m_Talk);
}

// Anchor and pivot go to the same point of the top edge, so the position is the offset between the
// widget's corner (or top middle) and the parent's. With RIGHT and {-30, -40} the top right corner
// lies 30 left of and 40 below the parent's. Other alignments keep the anchors and pivot the
// widget already has.
void NotificationView::SetAnnouncePos(engine::Image* widget, engine::Vec2 position,
                                      EAlignment alignment) {
  if (!widget) return;
  engine::RectTransform& t = widget->Transform();
  switch (alignment) {
    case EAlignment::LEFT:
      t.SetAnchors({0, 1}, {0, 1});
      t.SetPivot({0, 1});
      break;
    case EAlignment::CENT:
      t.SetAnchors({0.5f, 1}, {0.5f, 1});
      t.SetPivot({0.5f, 1});
      break;
    case EAlignment::RIGHT:
      // Pivot on the right edge, so the widget hangs inside the right side, not past it.
      t.SetAnchors({1, 1}, {1, 1});
      t.SetPivot({1, 1});
      break;
    default:
      break;
  }
  t.SetAnchoredPosition(position);
  SizeToPicture(widget);
}

void NotificationView::SetTalkRect(engine::Vec2 position, EAlignment alignment) {
  SetAnnouncePos(m_Talk, position, alignment);
}

void NotificationView::SetCharacterRect(engine::Vec2 position, EAlignment alignment) {
  SetAnnouncePos(m_Character, position, alignment);
}

// The arguments are insets from the anchored edges, in the order right, left, top, bottom. The
// upper corner takes them negated: 20 on all sides gives a maximum offset of {-20, -20} and a
// minimum of {20, 20}.
void NotificationView::SetTextRect(float right, float left, float top, float bottom) {
  if (!m_ResultText) return;
  engine::RectTransform& t = m_ResultText->Transform();
  t.SetOffsetMax({-right, -top});
  t.SetOffsetMin({left, bottom});
}

void NotificationView::ShowTalk(bool show) {
  if (m_Talk) m_Talk->GetNode().SetActive(show);
}

void NotificationView::ShowCharacter(bool show) {
  if (m_Character) m_Character->GetNode().SetActive(show);
}

void NotificationView::CallAnnounce(const std::string& result, bool sound) {
  if (m_ResultText) m_ResultText->SetText(result);
  if (m_Panel) m_Panel->SetActive(true);
  if (!sound) return;
  if (SingletonManager* reg = SingletonManager::TryInstance())
    if (IAudioManager* audio = reg->IAudioManager()) audio->PlayMusic(EAudio::RESULT, nullptr);
}

// Does the costly part of showing a result early, without opening the panel. The text is set first
// so that the preparation covers this very result.
void NotificationView::PrepareAnnounce(const std::string& result) {
  if (!m_ResultText) return;
  m_ResultText->SetText(result);
  m_ResultText->PrepareToShow();
  engine::World& world = m_ResultText->GetWorld();
  for (engine::Image* picture : {m_Talk, m_Character})
    if (picture) world.UploadAhead(picture->GetSprite());
}

void NotificationView::CloseAnnounce(bool resetNotification) {
  if (!m_Panel) return;
  // The reset comes before the bubble's picture is put back below, so after a reset that picture
  // is the template's; without one it is the game's first frame.
  if (resetNotification) ResetAnnounce();
  m_Panel->SetActive(false);
  if (m_Talk && m_FirstTalk) m_Talk->SetSprite(m_FirstTalk);
}

void NotificationView::ResetAnnounce() {
  SetTextRect(kTextMargin, kTextMargin, kTextMargin, kTextMargin);
  // PlayTalkAni hides the text until the bubble ends; closing before that would otherwise leave it
  // hidden for the next announcement.
  if (m_ResultText) m_ResultText->GetNode().SetActive(true);
  // Back to the template: centred widgets, its own pictures (every game replaces them).
  for (engine::Image* w : {m_Talk, m_Character})
    if (w) {
      w->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      w->Transform().SetPivot({0.5f, 0.5f});
    }
  // Positions are restored after the anchors and pivot, which SetAnnouncePos may have changed and
  // which the stored locations do not include.
  if (m_Talk) m_Talk->Transform().SetLocalPosition(m_PreTalkLocation);
  if (m_Character) m_Character->Transform().SetLocalPosition(m_PreCharacterLocation);
  m_FirstUI = initialCharacter_;
  m_FirstTalk = initialTalk_;
  if (m_Character) {
    m_Character->SetSprite(m_FirstUI);
    SizeToPicture(m_Character);
  }
  if (m_Talk) {
    m_Talk->SetSprite(m_FirstTalk);
    SizeToPicture(m_Talk);
  }
  if (m_UIImageAni) UIAnimatorManager::Remove(m_UIImageAni);
  if (m_TalkImageAni) UIAnimatorManager::Remove(m_TalkImageAni);
  // With the handles empty, the play calls do nothing until new frames are supplied.
  m_UIImageAni.reset();
  m_TalkImageAni.reset();
  SpecialReset();
}

void NotificationView::SpecialReset() {
  // Children in the holder are the sign that a game used its own display; only then are the bubble
  // and character switched back on here.
  if (!m_Special || m_Special->ChildCount() == 0) return;
  ShowCharacter(true);
  ShowTalk(true);
  // What a game moved in belongs to its page visit: hidden now, gone at the end of the frame.
  for (engine::Node* child : m_Special->Children()) {
    child->SetActive(false);
    child->Destroy();
  }
}

void NotificationView::SetParent(engine::Node& object) {
  if (m_Special) object.SetParent(m_Special, false);
}

// ---- the toast ----

void NotificationView::ShowToast() {
  // The template's own text, in the language in use, in case another caller's text was shown
  // last.
  if (auto* keyed =
          m_ToastText ? m_ToastText->GetNode().GetComponent<Model::KeyedText>() : nullptr) {
    keyed->Apply();
    ShowToast(m_ToastText->GetText());
    return;
  }
  // Stored once, before any caller's text replaces it, so a later call without text can still show
  // the original wording.
  if (m_ToastText && !defaultToastText_) defaultToastText_ = m_ToastText->GetText();
  ShowToast(defaultToastText_.value_or(""));
}

void NotificationView::ShowToast(const std::string& text) {
  if (!m_Toast) return;
  if (m_ToastText) {
    if (!defaultToastText_) defaultToastText_ = m_ToastText->GetText();
    // The label's own text brought up to date first, so showing it does not put it back over
    // this one.
    if (auto* keyed = m_ToastText->GetNode().GetComponent<Model::KeyedText>()) keyed->Apply();
    m_ToastText->SetText(text);
  }
  m_Toast->GetNode().SetActive(true);
  PlaceToast();
  // A second toast within the time starts a second countdown; the first one hides it.
  SingletonManager::Instance().IUpdate()->AddCountDownTimeFunction(
      DUpdateFunction::Bind(this, &NotificationView::CloseToast), ConstClass::TOAST_COLD_DOWN);
}

// Needs the toast to exist, which ShowToast checks. The home position is stored on the first call
// and restored on each one, so shifts do not add up from toast to toast.
void NotificationView::PlaceToast() {
  engine::Node& node = m_Toast->GetNode();
  engine::RectTransform& t = m_Toast->Transform();
  if (!toastHome_) toastHome_ = t.anchoredPosition();
  t.SetAnchoredPosition(*toastHome_);
  std::vector<engine::Rect> buttons;
  // The toast's own tap areas are left out, or it would always block itself.
  for (const engine::EventSystem::TapArea& a : engine::EventSystem::TapAreas(GetWorld()))
    if (a.node != &node && !a.node->IsChildOf(&node)) buttons.push_back(a.screen);
  const engine::Rect home = t.ScreenBounds();
  // Tests the toast shifted vertically by dy. With home at y 100, height 40, and a button below
  // the same x range at y 130 to 180, shifts of 0, 8, -8 and 16 are blocked; -16 puts the top edge
  // at 124, exactly the clearance away, and fits.
  auto fits = [&](float dy) {
    const float lo = home.y + dy, hi = lo + home.height;
    if (lo < 0 || hi > engine::kReferenceHeight) return false;
    for (const engine::Rect& b : buttons)
      if (home.x < b.x + b.width + kToastClearance && b.x < home.x + home.width + kToastClearance &&
          lo < b.y + b.height + kToastClearance && b.y < hi + kToastClearance)
        return false;
    return true;
  };
  // Nearest first, upward before downward: the bottom edge holds the pages' main buttons.
  for (float d = 0; d <= engine::kReferenceHeight; d += kToastStep)
    for (float dy : {d, -d})
      if (fits(dy)) {
        t.SetAnchoredPosition(*toastHome_ + engine::Vec2{0, dy});
        return;
      }
  // No free band (a page of buttons): its own place, as before.
}

void NotificationView::CloseToast() {
  if (m_Toast) m_Toast->GetNode().SetActive(false);
}

// Also false while a parent of the toast is hidden, even if the toast itself is switched on.
bool NotificationView::ToastShown() const {
  return m_Toast && m_Toast->GetNode().ActiveInHierarchy();
}

}  // namespace View
