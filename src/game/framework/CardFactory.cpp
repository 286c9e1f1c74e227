/*
 * Lays out, builds and flips a set of option cards. InitCard stores the templates and sprites,
 * CreateCard instantiates a card and a label per option, and InitAnimation builds their tweens, so
 * these three run in that order before SetOptionText or PlayAnimation. A play disables the
 * buttons, shows the backs and turns the cards edge-on; the first card's end callback then swaps
 * in the front sprite and starts the second half, whose end enables the buttons again. Cards and
 * labels are held through Refs and checked before use, because the nodes can die before the
 * factory does.
 */
#include "game/framework/CardFactory.h"

#include "core/IAudioManager.h"
#include "core/SingletonManager.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "ui/UIAnimatorManager.h"

namespace Game {

namespace {
using engine::Vec2;

// One row of cards 156 apart, centred on x = 360.
void Row(std::vector<Vec2>& out, int count, float y) {
  constexpr float kPitch = 156, kCentre = 360;
  // Half the row's span is taken off the centre: 4 cards span 468, so they start at 360 - 234 =
  // 126 and end at 594.
  float first = kCentre - kPitch * static_cast<float>(count - 1) / 2;
  for (int i = 0; i < count; ++i) out.push_back({first + kPitch * static_cast<float>(i), y});
}
}  // namespace

// The fuller rows come first, so 5 cards put indices 0 to 2 at y -150 and indices 3 and 4 at y
// -433. Zero, negative counts and counts above ten give no layout, which CreateCard answers by
// setting the length to 0.
std::optional<std::vector<Vec2>> CardFactory::CardPosition(int n) {
  std::vector<Vec2> p;
  switch (n) {
    case 1:
    case 2:
    case 3:
      Row(p, n, -230);
      break;
    case 4:
      Row(p, 2, -150);
      Row(p, 2, -433);
      break;
    case 5:
      Row(p, 3, -150);
      Row(p, 2, -433);
      break;
    case 6:
      Row(p, 3, -150);
      Row(p, 3, -433);
      break;
    case 7:
      Row(p, 4, -150);
      Row(p, 3, -433);
      break;
    case 8:
      Row(p, 4, -150);
      Row(p, 4, -433);
      break;
    case 9:
      Row(p, 3, -90);
      Row(p, 3, -334);
      Row(p, 3, -578);
      break;
    case 10:
      Row(p, 4, -90);
      Row(p, 4, -334);
      Row(p, 2, -578);
      break;
    default:
      return std::nullopt;
  }
  return p;
}

void CardFactory::InitCard(const FactoryStruct& setup, std::shared_ptr<engine::Sprite> back,
                           std::shared_ptr<engine::Sprite> front) {
  m_FactoryStruct = setup;
  m_CardBackSprite = std::move(back);
  m_CardForSprite = std::move(front);
  m_TextTransform = setup.g_TextTransform;
  // SetTextTransform goes through this Ref rather than the raw pointer, so showing or hiding the
  // labels' holder does nothing once that node is gone.
  textHolder_ = m_TextTransform ? m_TextTransform->Handle() : engine::Ref<engine::Node>();
  m_iLength = setup.g_OptionLength;
}

void CardFactory::CreateCard() {
  auto positions = CardPosition(m_iLength);
  if (!positions) {
    // A list the cards cannot show is refused here rather than indexed past its layout.
    engine::Log::Warning("no card layout for " + std::to_string(m_iLength) + " options");
    m_iLength = 0;
    return;
  }
  const FactoryStruct& s = m_FactoryStruct;
  if (!s.g_Templates || !s.g_Text || !s.g_TemplatesTransform || !s.g_TextTransform) {
    engine::Log::Warning("option cards: card or label template missing");
    m_iLength = 0;
    return;
  }
  // Starts with an empty pair per option; one whose nodes fail to instantiate stays empty, and
  // InitAnimation passes over it.
  m_ArrCardClass.assign(static_cast<size_t>(m_iLength), {});
  for (int i = 0; i < m_iLength; ++i) {
    Vec2 at = (*positions)[static_cast<size_t>(i)];
    engine::Node* card = s.g_Templates->Instantiate(*s.g_TemplatesTransform);
    engine::Node* label = s.g_Text->Instantiate(*s.g_TextTransform);
    if (!card || !label) continue;
    card->Transform().SetAnchoredPosition(at);
    label->Transform().SetAnchoredPosition(at);
    m_ArrCardClass[static_cast<size_t>(i)] = {label->Handle(), card->Handle()};
    auto* picture = card->GetComponentInChildren<engine::Image>(true);
    auto* text = label->GetComponentInChildren<TextFont>(true);
    // A card without an Image still gets an entry, an empty Ref, so the entries after it do not
    // shift.
    m_ListOptionImage.push_back(picture ? picture->Handle<engine::Image>()
                                        : engine::Ref<engine::Image>());
    m_ListOptionText.push_back(text ? text->Handle<TextFont>() : engine::Ref<TextFont>());
  }
}

void CardFactory::InitAnimation() {
  // Expires together with the factory's alive_ member. The callbacks test it before they touch
  // this, so a tween that ends after the factory is gone does nothing.
  std::weak_ptr<int> alive = alive_;
  for (int i = 0; i < static_cast<int>(m_ArrCardClass.size()); ++i) {
    engine::Node* card = m_ArrCardClass[static_cast<size_t>(i)].Card.Get();
    engine::Node* label = m_ArrCardClass[static_cast<size_t>(i)].Text.Get();
    if (!card || !label) continue;
    // The turn is cut at 90 degrees, where the card is edge-on and its sprite can change unseen.
    // The second half comes in from -90 instead of going on to 180, so the front does not appear
    // mirrored.
    auto first = UIAnimatorManager::Rotate(*card, engine::Quat::Euler(0, 0, 0),
                                           engine::Quat::Euler(0, 90, 0), kHalfTurn);
    auto second = UIAnimatorManager::Rotate(*card, engine::Quat::Euler(0, -90, 0),
                                            engine::Quat::Euler(0, 0, 0), kHalfTurn);
    auto text = UIAnimatorManager::Rotate(*label, engine::Quat::Euler(0, -90, 0),
                                          engine::Quat::Euler(0, 0, 0), kHalfTurn);
    if (i == 0) {
      // All cards turn together; the first card's ends stand for all of them.
      UIAnimatorManager::SetCallback(first, [this, alive] {
        if (!alive.expired()) AnimationCardRotation01CallBack();
      });
      UIAnimatorManager::SetCallback(second, [this, alive] {
        if (!alive.expired() && m_EnableButtonClick) m_EnableButtonClick();
      });
    }
    m_ListCardRotation01.push_back(first);
    m_ListCardRotation02.push_back(second);
    m_ListTextRotation02.push_back(text);
  }
}

void CardFactory::SetTextTransform(bool show) {
  if (engine::Node* holder = textHolder_.Get()) holder->SetActive(show);
}

void CardFactory::SetOptionText(const std::vector<std::string>& options) {
  // Surplus options are ignored and surplus labels keep their text. Each label that is set gets
  // hidden, until the half-turn callback shows it.
  for (size_t i = 0; i < options.size() && i < m_ListOptionText.size(); ++i) {
    if (TextFont* t = m_ListOptionText[i].Get()) t->SetText(options[i]);
    ShowText(static_cast<int>(i), false);
  }
}

void CardFactory::ShowText(int i, bool show) {
  if (i < 0 || i >= static_cast<int>(m_ListOptionText.size())) return;
  if (TextFont* t = m_ListOptionText[static_cast<size_t>(i)].Get()) t->GetNode().SetActive(show);
}

void CardFactory::SetOptionImage(const std::shared_ptr<engine::Sprite>& picture) {
  for (const auto& ref : m_ListOptionImage)
    if (engine::Image* img = ref.Get()) {
      img->SetSprite(picture);
      if (picture) img->SetNativeSize();
    }
}

void CardFactory::PlayAnimation() {
  if (m_UnEnableButtonClick) m_UnEnableButtonClick();
  SetOptionImage(m_CardBackSprite);
  if (SingletonManager* reg = SingletonManager::TryInstance())
    if (IAudioManager* audio = reg->IAudioManager()) audio->PlayMusic(EAudio::CARD, nullptr);
  // Every list restarts together, so the first card's callbacks always come.
  for (size_t i = 0; i < m_ListCardRotation01.size(); ++i) {
    // Stops a second half still running from an interrupted play, which would otherwise turn the
    // card against the new first half. Removal also clears callbacks, hence the button callback is
    // set again below; the first-half tweens are not removed here and keep theirs.
    UIAnimatorManager::Remove(m_ListCardRotation02[i]);
    UIAnimatorManager::Remove(m_ListTextRotation02[i]);
    if (i == 0) {
      std::weak_ptr<int> alive = alive_;
      UIAnimatorManager::SetCallback(m_ListCardRotation02[0], [this, alive] {
        if (!alive.expired() && m_EnableButtonClick) m_EnableButtonClick();
      });
    }
    UIAnimatorManager::Play(m_ListCardRotation01[i]);
    if (engine::Node* label = m_ArrCardClass[i].Text.Get())
      label->Transform().SetLocalEulerAngles({0, -90, 0});
  }
}

void CardFactory::AnimationCardRotation01CallBack() {
  SetTextTransform(true);
  for (size_t i = 0; i < m_ListCardRotation02.size(); ++i) {
    UIAnimatorManager::Play(m_ListCardRotation02[i]);
    UIAnimatorManager::Play(m_ListTextRotation02[i]);
    ShowText(static_cast<int>(i), true);
  }
  // The swap happens while the cards are edge-on, between the two half turns.
  SetOptionImage(m_CardForSprite);
}

void CardFactory::SetEnableOptionButtonDelegate(Action enable, Action disable) {
  m_EnableButtonClick = std::move(enable);
  m_UnEnableButtonClick = std::move(disable);
}

// Also runs from the destructor, so it can run twice. The lists keep their tweens, and the second
// run removes the same ones again.
void CardFactory::Destroy() {
  for (auto* list : {&m_ListCardRotation01, &m_ListCardRotation02, &m_ListTextRotation02})
    for (auto& t : *list) UIAnimatorManager::Remove(t);
}

}  // namespace Game
