/*
 * Runs the disc page, from building its objects out of the pack to announcing the answer. Set-up
 * deals the options to the board's slots, then StartGame draws the answer and PlanHold picks a
 * path of three slots ending on it. Pointer events on the disc drive the play: a press starts the
 * flicker and vibration, a long press sets the board moving, and a release stops it where it lies.
 * The legs are chained by SetCenter's callbacks, with m_iMoveCount, m_ListRandomIndex and
 * m_iResult carrying the path between them. CallNotification sets m_bDone, which shuts out presses
 * until the next StartGame.
 */
#include "game/minigames/disc/Game05View.h"

#include <algorithm>
#include <limits>

#include "core/IAudioManager.h"
#include "core/IViewManager.h"
#include "core/PublicFunction.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "services/Vibrate.h"
#include "ui/CustomPointerEvent.h"

namespace {
// An index past the loaded frames gives null, and the callers then leave the picture as it is.
std::shared_ptr<engine::Sprite> Frame(const std::vector<std::shared_ptr<engine::Sprite>>& frames,
                                      int k) {
  return k >= 0 && k < static_cast<int>(frames.size()) ? frames[static_cast<size_t>(k)] : nullptr;
}
// Finds the frame by comparing sprite pointers. Null frames are skipped, so an image without a
// sprite gives -1 and does not match a frame that failed to load.
int FrameOf(const engine::Node* node, const std::vector<std::shared_ptr<engine::Sprite>>& frames) {
  auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
  if (!image) return -1;
  for (size_t i = 0; i < frames.size(); ++i)
    if (frames[i] && frames[i] == image->GetSprite()) return static_cast<int>(i);
  return -1;
}
}  // namespace

// Any number but 0 means the second candle.
int Game05View::CandleFrame(int candle) const {
  return candle == 0 ? FrameOf(m_Candle1.Get(), m_ListCandle1)
                     : FrameOf(m_Candle2.Get(), m_ListCandle2);
}

// Draws evenly from 0 to below - 1. With below at 1 or less it returns 0 without a draw, since the
// distribution must not be given an upper bound under its lower one.
int Game05View::RanNext(int below) {
  return below <= 1 ? 0 : std::uniform_int_distribution<int>(0, below - 1)(m_Ran);
}

// ---- set-up ----

void Game05View::PrepareOption() {
  // Seeded before PrepareGame, because ArrangeText already draws from m_Ran to fill the spare
  // slots.
  m_Ran.seed(DrawGenerator()());
  SetToolButton(true);
  SetBackground();
  m_Game05CharacterData = CharacterDataOf<Game05CharacterData>();
  PrepareGame();
  // Has to follow PrepareGame: it restores the positions recorded there and plans over the slots
  // filled there.
  StartGame();
}

// Instantiates the named object and hands back its node and its starting anchored position, which
// InitPos later restores. When the object is missing, node and initPos keep their old values.
engine::Image* Game05View::CreateImage(const char* name, engine::Ref<engine::Node>& node,
                                       engine::Vec2& initPos) {
  engine::Node* n = InstantiateResourcePackObject(m_EpageResourcePack, name);
  if (!n) {
    engine::Log::Warning(std::string("Game05 has no object ") + name);
    return nullptr;
  }
  node = n->Handle();
  initPos = n->Transform().anchoredPosition();
  return n->GetComponent<engine::Image>();
}

void Game05View::SetBackground() {
  if (m_ViewManager) m_ViewManager->ChangeBackGround(nullptr);
  if (m_AudioManager) m_AudioManager->PlayMusic(EAudio::BGM_GAME05, m_AudioClip);
  CreateImage(TemplateNames::BACKGROUND, m_Background, m_InitBGPos);
  // The mask is switched on and off but not moved, so its position is dropped.
  engine::Vec2 maskPos;
  CreateImage(TemplateNames::MASK, m_BGMask, maskPos);
  CreateImage(TemplateNames::CANDLE1, m_Candle1, m_InitCandle1Pos);
  CreateImage(TemplateNames::CANDLE2, m_Candle2, m_InitCandle2Pos);
  m_ListCandle1.clear();
  m_ListCandle2.clear();
  if (!m_EpageResourcePack) return;
  for (const char* f : TemplateNames::CANDLE1_FRAMES)
    m_ListCandle1.push_back(m_EpageResourcePack->GetSprite(f));
  for (const char* f : TemplateNames::CANDLE2_FRAMES)
    m_ListCandle2.push_back(m_EpageResourcePack->GetSprite(f));
}

void Game05View::PrepareGame() {
  InitOptionText();
  SetGuide();
  InitPointEvent();
  SetNotiTalk();
  SetNotiChar();
  SetOptionText();
}

void Game05View::InitOptionText() {
  engine::Node* board =
      InstantiateResourcePackObject(m_EpageResourcePack, TemplateNames::OPTION_SETS);
  if (!board) {
    engine::Log::Warning("Game05 has no object OptionSets");
    return;
  }
  m_Options = board->Handle();
}

void Game05View::SetGuide() {
  engine::Node* guide = InstantiateResourcePackObject(m_EpageResourcePack, TemplateNames::GUIDE);
  if (!guide) return;
  m_Guide = guide->Handle();
  if (auto* text = guide->GetComponentInChildren<TextFont>(true))
    text->SetText(GetGameDescription());
}

void Game05View::InitPointEvent() {
  engine::Node* disc = InstantiateResourcePackObject(m_EpageResourcePack, TemplateNames::DISC);
  if (!disc) {
    engine::Log::Warning("Game05 has no object Disc");
    return;
  }
  m_Disc = disc->Handle();
  if (auto* events = disc->GetComponent<CustomPointerEvent>()) {
    events->SubscribePointerDown(Guard([this] { Press(); }, StepScope::Visit));
    events->SubscribeLongPointerDown(Guard([this] { LongPress(); }, StepScope::Visit));
    events->SubscribePointerUp(Guard([this] { HandUp(); }, StepScope::Visit));
  }
  // The pointer's world position is read once, here, and every later move aims at it. A disc
  // without a pointer child uses its own position.
  engine::Node* pointer = disc->Find(TemplateNames::POINTER);
  m_PointerPos = pointer ? pointer->Transform().Position() : disc->Transform().Position();
  m_PointerPos.z = 0;
}

void Game05View::SetNotiTalk() {
  if (!m_Notification || !m_EpageResourcePack) return;
  std::vector<std::shared_ptr<engine::Sprite>> smoke;
  for (const char* f : TemplateNames::SMOKE_FRAMES)
    smoke.push_back(m_EpageResourcePack->GetSprite(f));
  m_Notification->SetTalkAniSprite(smoke);
  m_Notification->SetTalkRect(m_TalkPos, EAlignment::CENT);
  m_Notification->SetTextRect(Value::RIGHT, Value::LEFT, Value::TOP, Value::BOTTOM);
}

void Game05View::SetNotiChar() {
  if (!m_Notification) return;
  m_Notification->SetCharacterRect(m_CharacterPos, EAlignment::CENT);
  if (m_Game05CharacterData)
    m_Notification->SetCharacterAniSprite(m_Game05CharacterData->GetCharmSprite());
}

void Game05View::SetOptionText() {
  m_iMoveCount = 0;
  engine::Node* board = m_Options.Get();
  if (!board) return;
  if (auto* text = board->GetComponent<Game05OptionText>())
    m_OptionText = text->Handle<Game05OptionText>();
  // Taken before PlanHold shifts the board for the first time, so InitPos can bring it back to the
  // template's place.
  m_InitTextPos = board->Transform().anchoredPosition();
  ArrangeText();
}

void Game05View::ArrangeText() {
  Game05OptionText* board = m_OptionText.Get();
  if (!board) return;
  const int s = board->SlotCount();
  const int n = static_cast<int>(m_sArrOption.size());
  if (n > s)
    engine::Log::Warning("the disc's board has " + std::to_string(s) + " slots for " +
                         std::to_string(n) + " options");
  // Without options the texts stay empty strings, so the slots remain active but blank.
  m_sArrOptionTexts.assign(static_cast<size_t>(s), "");
  m_SlotOption.assign(static_cast<size_t>(s), 0);
  // Every option takes a slot of its own; the rest repeat options drawn at random.
  for (int i = 0; i < s && n > 0; ++i) {
    // With 8 slots and 3 options, slots 0 to 2 show options 0 to 2 and slots 3 to 7 each draw one
    // of the three.
    const int option = i < n ? i : RanNext(n);
    m_SlotOption[static_cast<size_t>(i)] = option;
    m_sArrOptionTexts[static_cast<size_t>(i)] = m_sArrOption[static_cast<size_t>(option)];
  }
  board->SetText(m_sArrOptionTexts);
}

// ---- one play ----

void Game05View::StartGame() {
  SetToolButton(true);
  if (engine::Node* guide = m_Guide.Get()) guide->SetActive(true);
  m_iFlashCount = 0;
  m_bStart = false;
  m_Vibrate = false;
  m_bDone = false;
  // A hold whose release was missed must not skip the random moves of the next one.
  m_iMoveCount = 0;
  StopControlSound();
  if (Game05OptionText* board = m_OptionText.Get()) board->Stop(true);
  // Comes before PlanHold, which adds its shift to the current positions; without the reset the
  // shifts of successive plays would add up.
  InitPos();
  InitSprite();
  PlanHold(true);
}

// With place it draws a new answer and moves the board to the start of a random path to it.
// Without place it keeps the answer and the board, and picks the shortest path from there. A path
// spans five slots, so a smaller board gets no plan.
void Game05View::PlanHold(bool place) {
  Game05OptionText* board = m_OptionText.Get();
  const int s = board ? board->SlotCount() : 0;
  const int n = static_cast<int>(m_sArrOption.size());
  m_bPlanned = false;
  if (!board || s < 5 || n == 0) return;
  // By weight when the options count differently (every option has a slot of its own then).
  if (place) m_iAnswerOption = Weights().empty() || n > s ? RanNext(std::min(s, n)) : DrawIndex(n);
  // Paths down or up a column (slots two apart): two slots, then one showing the answer.
  struct Path {
    int a, b, r;
  };
  std::vector<Path> paths;
  // A repeated option offers paths to each of its slots. On 8 slots, an answer in slot 5 gives the
  // path 1, 3, 5; the other way would start at slot 9, off the board.
  for (int r = 0; r < s; ++r) {
    if (m_SlotOption[static_cast<size_t>(r)] != m_iAnswerOption) continue;
    for (int d : {2, -2})
      if (r + 2 * d >= 0 && r + 2 * d < s) paths.push_back({r + 2 * d, r + d, r});
  }
  if (paths.empty()) return;
  auto at = [&](int slot) {
    engine::Vec3 p = board->GetGlobalPos(slot);
    p.z = 0;
    return p;
  };
  if (place) {
    const Path p = paths[static_cast<size_t>(RanNext(static_cast<int>(paths.size())))];
    // The pointer starts a little before the first slot, on the line of the path.
    const float before = 0.3f + 0.3f * static_cast<float>(RanNext(100)) / 100.0f;
    // The lead is 0.3 to 0.597 of the step between the first two slots. With those at heights 2
    // and 1 and a lead of 0.5, the start lies at 2.5, so the pointer meets the first slot and then
    // the second.
    const engine::Vec3 start = at(p.a) + (at(p.a) - at(p.b)) * before;
    // Moves the board so that the start lies under the pointer. The candles take the same shift
    // and keep their places relative to the board.
    engine::Vec3 shift = m_PointerPos - start;
    shift.z = 0;
    for (engine::Node* n : {m_Options.Get(), m_Candle1.Get(), m_Candle2.Get()})
      if (n) n->Transform().SetPosition(n->Transform().Position() + shift);
    m_ListRandomIndex = {p.a, p.b};
    m_iResult = p.r;
    m_bPlanned = true;
    return;
  }
  // From wherever the board stopped: the shortest path.
  const engine::Vec3 from = m_PointerPos;
  float best = std::numeric_limits<float>::infinity();
  for (const Path& p : paths) {
    engine::Vec3 d = from - at(p.a);
    d.z = 0;
    // Adds the way from the pointer to the first slot and the two legs after it. Of equally long
    // paths the first found stays.
    const float length = d.Length() + (at(p.a) - at(p.b)).Length() + (at(p.b) - at(p.r)).Length();
    if (length < best) {
      best = length;
      m_ListRandomIndex = {p.a, p.b};
      m_iResult = p.r;
    }
  }
}

// Undoes both the shift of the last plan and the travel of the last play.
void Game05View::InitPos() {
  auto place = [](const engine::Ref<engine::Node>& node, engine::Vec2 pos) {
    if (engine::Node* n = node.Get()) n->Transform().SetAnchoredPosition(pos);
  };
  place(m_Candle1, m_InitCandle1Pos);
  place(m_Candle2, m_InitCandle2Pos);
  place(m_Options, m_InitTextPos);
  place(m_Background, m_InitBGPos);
}

void Game05View::InitSprite() {
  if (auto* c1 = m_Candle1.Get() ? m_Candle1.Get()->GetComponent<engine::Image>() : nullptr)
    if (auto f = Frame(m_ListCandle1, 0)) c1->SetSprite(f);
  if (auto* c2 = m_Candle2.Get() ? m_Candle2.Get()->GetComponent<engine::Image>() : nullptr)
    if (auto f = Frame(m_ListCandle2, 0)) c2->SetSprite(f);
  if (engine::Node* mask = m_BGMask.Get()) mask->SetActive(false);
}

void Game05View::UpdateGame() {
  if (!InVisit()) return;
  const float now = GetWorld().GetTime().time;
  // Press sets both times to 0, so the first flicker and the first pulse come with the next
  // update.
  if (m_bStart && now >= m_fNextFlashTime) {
    Flash();
    m_fNextFlashTime = now + Value::FLASH_RATE;
  }
  // One pulse at a time: renewed when the last one has run out, not every frame.
  if (m_Vibrate && now >= m_fVibrateUntil) {
    Vibrate::VibrateFunction(Value::PER_VIBRATE);
    m_fVibrateUntil = now + static_cast<float>(Value::PER_VIBRATE) / 1000.0f;
  }
}

void Game05View::Flash() {
  // The frames run 0, 1, 2, 0 and so on, with the mask shown on frame 0, thus on every third
  // flicker.
  const int k = m_iFlashCount % 3;
  if (auto* c1 = m_Candle1.Get() ? m_Candle1.Get()->GetComponent<engine::Image>() : nullptr)
    if (auto f = Frame(m_ListCandle1, k)) c1->SetSprite(f);
  if (auto* c2 = m_Candle2.Get() ? m_Candle2.Get()->GetComponent<engine::Image>() : nullptr)
    if (auto f = Frame(m_ListCandle2, k)) c2->SetSprite(f);
  if (engine::Node* mask = m_BGMask.Get()) mask->SetActive(k == 0);
  ++m_iFlashCount;
}

void Game05View::Press() {
  if (m_bDone) return;
  m_Vibrate = true;
  m_fVibrateUntil = 0;
  // A press while the flicker is running leaves its timer alone.
  if (!m_bStart) {
    m_bStart = true;
    m_fNextFlashTime = 0;
    if (engine::Node* guide = m_Guide.Get()) guide->SetActive(false);
  }
}

void Game05View::LongPress() {
  if (m_bDone) return;
  m_Vibrate = false;
  // StartGame and HandUp leave the board stopped, and a stopped board does not advance towards its
  // target.
  if (Game05OptionText* board = m_OptionText.Get()) board->Stop(false);
  Move();
}

void Game05View::Move() {
  Game05OptionText* board = m_OptionText.Get();
  if (!board || board->SlotCount() < 2 || m_sArrOption.empty()) return;
  // The room stays: it is the screen's size, and a larger picture moving with the board
  // would cost a scaled copy every frame.
  board->SetStuff(nullptr, m_Candle1.Get(), m_Candle2.Get());
  // A hold after a release goes on from where the board stopped.
  if (!m_bPlanned) PlanHold(false);
  // The laid-out plan serves one hold. A later hold in the same play finds the flag cleared and
  // plans again from where the board lies.
  m_bPlanned = false;
  if (m_ListRandomIndex.size() < static_cast<size_t>(Value::RANDOM_TIMES)) return;
  RandomPos();
}

// Starts the next leg and is also the callback that ends it: counts 0 and 1 go to the two path
// slots, and count 2 goes on to the result slot.
void Game05View::RandomPos() {
  PlayControlSound(EAudio::DISH);
  if (m_iMoveCount >= Value::RANDOM_TIMES) {
    EndPos();
    return;
  }
  Game05OptionText* board = m_OptionText.Get();
  if (!board) return;
  const int slot = m_ListRandomIndex[static_cast<size_t>(m_iMoveCount)];
  // Raised before SetCenter, which calls back at once when the slot is already under the pointer;
  // raised afterwards, that nested call would pick the same slot again.
  ++m_iMoveCount;
  board->SetCenter(slot, m_PointerPos, Guard([this] { RandomPos(); }));
}

void Game05View::EndPos() {
  if (Game05OptionText* board = m_OptionText.Get())
    board->SetCenter(m_iResult, m_PointerPos, Guard([this] { CallNotification(); }));
}

void Game05View::CallNotification() {
  StopControlSound();
  if (engine::Node* guide = m_Guide.Get()) guide->SetActive(false);
  m_bStart = false;
  m_Vibrate = false;
  m_bDone = true;
  if (IToolbar* toolbar = m_Toolbar()) toolbar->SetAlignment(EAlignment::RIGHT);
  SetToolButton(false);
  // Records the option's index, not the slot's, since several slots may show the same option.
  RecordDraw({m_iAnswerOption});
  ShowResult(true);
  if (m_AudioManager) m_AudioManager->PlayMusic(EAudio::SMOKE);
  if (m_Notification) {
    m_Notification->PlayTalkAni(false);
    m_Notification->PlayCharacterAni(true);
  }
}

// Ends the hold but not the play: the answer stays, and the count goes back to 0 so the next hold
// visits two slots again before the result.
void Game05View::HandUp() {
  StopControlSound();
  m_iMoveCount = 0;
  m_bStart = false;
  m_Vibrate = false;
  if (Game05OptionText* board = m_OptionText.Get()) board->Stop(true);
  InitSprite();
}

// Reads the text of the slot the path ends on, which shows the drawn option. A slot outside the
// board gives an empty string.
std::string Game05View::GetResult() {
  return m_iResult >= 0 && m_iResult < static_cast<int>(m_sArrOptionTexts.size())
             ? m_sArrOptionTexts[static_cast<size_t>(m_iResult)]
             : std::string();
}

void Game05View::OnDestroyObj() {
  // Moves and the disc sound go with the visit (the base stops the sound).
  m_Vibrate = false;
  m_bStart = false;
  if (Game05OptionText* board = m_OptionText.Get()) board->Stop(true);
}

void Game05View::Leaving() {
  GameView::Leaving();
  // Clears flags and stops the board, so running it more than once leaves the same state.
  OnDestroyObj();
}
