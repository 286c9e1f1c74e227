/*
 * Runs the dart page: builds a wheel of weighted sectors, wobbles a dart in front of it and, on
 * the tap, throws it into the sector of a drawn option. PrepareOption makes the visit's objects,
 * StartGame lays out a play, and UpdateGame starts the animations. From there the animations' end
 * callbacks and the tap carry phase_ through Appearing, Wobbling, Thrown, Waiting and Entering to
 * Result. The weighted draw alone picks the option; the tilt at the tap affects just the place
 * within its sector. Landing geometry is worked out in the middle panel's local frame, which
 * ToPanel and ToWorld convert to and from.
 */
#include "game/minigames/dart/Game01View.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <numbers>

#include "core/IAudioManager.h"
#include "core/INotification.h"
#include "core/IViewManager.h"
#include "core/ResourcePack.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "game/minigames/dart/DartWheel.h"
#include "ui/UIAnimationMono.h"

namespace Game {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180;
// Where the dart may lie inside its sector: off the hub and the rim, as fractions of the
// sector radius.
constexpr float kLandingInner = 0.15f;
constexpr float kLandingOuter = 0.92f;
// Reference pixels the dart keeps from the sector's borders.
constexpr float kBorderClearance = 6;
// Reference pixels between the dart and the announcing mascot.
constexpr float kMascotClearance = 8;
// SetMoveAnim ends the throw at this scale and LandingPoint measures the dart at it, so the test
// for room matches what is drawn.
constexpr float kThrowScale = 0.5f;
// Degrees brought into -180..180, as tilts read back in 0..360.
float Signed(float degrees) {
  return degrees > 180 ? degrees - 360 : degrees;
}
// Takes angles beyond one turn, unlike Signed, and returns a value above -180 and up to 180: 350
// gives -10, -190 gives 170 and -180 gives 180.
float WrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}
}  // namespace

// ---- set-up ----

void Game01View::PrepareOption() {
  SetToolButton(true);
  if (m_EpageResourcePack) {
    m_ViewManager->ChangeBackGround(m_EpageResourcePack->GetSprite(TemplateNames::SHOOT_BASE));
    m_TalkSprite = m_EpageResourcePack->GetSprite(TemplateNames::TALK_NAME);
  }
  if (m_AudioManager) m_AudioManager->PlayMusic(EAudio::BGM_GAME01, m_AudioClip);
  // The order of these calls matters: InitialVariable takes the dart's and the mascot's pictures
  // from the character data, PrepareGame hands the roulette node made there to the sector factory,
  // and StartGame draws its sectors from the resulting pool.
  SetCharacterData(GameDataName::GAME01_DATA, m_eCharacter);
  InitialVariable();
  PrepareGame();
  StartGame();
}

void Game01View::SetCharacterData(const std::string& modelName, ECharacter character) {
  // Cleared first, so a failed load leaves null, which the later code tests for. An entry of
  // another type fails the cast below and counts as none.
  m_CharacterData = nullptr;
  if (!m_EpageResourcePack) return;
  m_CharacterModel = m_EpageResourcePack->GetObject<engine::DataAsset<CharacterModel>>(modelName);
  if (!m_CharacterModel) return;
  m_CharacterData = dynamic_cast<const Game01CharacterData*>(
      m_CharacterModel->Value().GetCharacterData(character));
  if (!m_CharacterData)
    engine::Log::Warning(modelName + " has no entry for " + EnumName(character));
}

void Game01View::InitialVariable() {
  ResourcePack* pack = m_EpageResourcePack;
  // A name that yields no object gives an empty Ref, so every use has to test Get() first.
  auto make = [&](const char* name) {
    engine::Node* n = InstantiateResourcePackObject(pack, name);
    return n ? n->Handle() : engine::Ref<engine::Node>();
  };
  m_Roulettes = make(TemplateNames::ROULETTE);
  m_RouletteFrame = make(TemplateNames::SHOOT_ROULETTE_FRAME);
  m_Texts = make(TemplateNames::TEXTS);
  m_DartObj = make(TemplateNames::DARTOBJ);
  if (engine::Node* holder = m_DartObj.Get())
    if (auto* picture = holder->GetComponentInChildren<engine::Image>(true))
      if (m_CharacterData) picture->SetSprite(m_CharacterData->DartSprite());
  if (engine::Node* b = InstantiateResourcePackObject(pack, TemplateNames::SHOOT_BUTTON))
    if (auto* button = b->GetComponentInChildren<CustomButton>(true)) {
      button->SetAudio(EAudio::DART);
      m_ShootBtn = button->Handle<CustomButton>();
    }
  m_Character = make(TemplateNames::CHARACTER);
  if (engine::Node* c = m_Character.Get()) {
    if (auto* picture = c->GetComponentInChildren<engine::Image>(true))
      if (m_CharacterData) {
        picture->SetSprite(m_CharacterData->Sprite());
        picture->SetNativeSize();
      }
    c->SetActive(false);
  }
}

void Game01View::PrepareGame() {
  // One factory and pool serve the visit: ResetObject returns a play's sectors to the pool and
  // SetCircle takes them out for the next.
  m_TemplateFactory =
      std::make_shared<TemplateFactory<SectorView>>(m_DiscTemplate, m_Roulettes.Get());
  m_ObjectPool = std::make_unique<ObjectPool<SectorView*>>(m_TemplateFactory);
  InitialObject();
}

void Game01View::InitialObject() {
  if (engine::Node* frame = m_RouletteFrame.Get()) frame->SetActive(true);
  engine::Node* holder = m_DartObj.Get();
  if (holder) {
    // The holder takes the tilt, move and scale; its first child is the picture, whose rectangle
    // locates the dart's point and body.
    if (engine::Node* dart = holder->Child(0)) {
      m_Dart = dart->Handle();
      if (auto* mono = dart->GetComponent<UIAnimationMono>())
        m_DartFadeIn = mono->Handle<UIAnimationMono>();
    }
    // Recorded before any throw has moved the holder, so ResetObject can put it back for each
    // play.
    m_DartStartPos = holder->Transform().anchoredPosition();
  }
  // One listener for the whole visit; it shoots only while the dart wobbles.
  if (CustomButton* b = m_ShootBtn.Get())
    b->AddListener(Guard(
        [this] {
          if (phase_ == Phase::Wobbling) ClickShoot();
        },
        StepScope::Visit));
}

// ---- a play ----

void Game01View::StartGame() {
  SetToolButton(true);
  m_iQuestionCount = static_cast<int>(m_sArrOption.size());
  m_sResult.clear();
  SetCurve();
  // Follows SetCurve, because the holder is reset to the tilt the new curves have at time 0.
  ResetObject();
  // The equal share is a fallback for sectors without an angle of their own. One option skips this
  // and gets the full circle from SectorAngles.
  if (m_iQuestionCount > 1) {
    m_fAngle = m_fCircle / static_cast<float>(m_iQuestionCount);
    m_fFillAmount = m_fAngle / m_fCircle;
  }
  std::vector<int> weights;
  for (int i = 0; i < m_iQuestionCount; ++i) weights.push_back(WeightOf(i));
  if (!Weights().empty() && !WheelFits(weights, m_fLeastSectorAngle))
    engine::Log::Warning("dart: these weights need a sector thinner than " +
                         std::to_string(static_cast<int>(m_fLeastSectorAngle)) +
                         " degrees; thin sectors are drawn at that width, the draw keeps the "
                         "weights");
  // With a least angle of 40, weights 1, 1 and 8 give 40, 40 and 280 degrees, where the shares
  // alone would be 36, 36 and 288. The starts below are then 0, 40 and 80.
  m_SectorAngles = SectorAngles(weights, m_fLeastSectorAngle);
  m_SectorStarts.assign(m_SectorAngles.size(), 0);
  for (size_t i = 1; i < m_SectorAngles.size(); ++i)
    m_SectorStarts[i] = m_SectorStarts[i - 1] + m_SectorAngles[i - 1];
  SetCircle();
  if (engine::Node* holder = m_DartObj.Get()) holder->SetActive(true);
  phase_ = Phase::Built;
  // UpdateGame clears this flag, so the animations begin once per play.
  m_bStart = true;
}

void Game01View::SetCurve() {
  m_iCurveRandomX = engine::Random::Range(0, static_cast<int>(m_CurvesX.size()));
  m_iCurveRandomZ = engine::Random::Range(0, static_cast<int>(m_CurvesZ.size()));
  m_NowCurve.CurveX = m_CurvesX.empty() ? engine::AnimationCurve()
                                        : m_CurvesX[static_cast<size_t>(m_iCurveRandomX)];
  m_NowCurve.CurveZ = m_CurvesZ.empty() ? engine::AnimationCurve()
                                        : m_CurvesZ[static_cast<size_t>(m_iCurveRandomZ)];
}

// Undoes what a throw did to a node's parent, turn and scale; its position is left to the caller.
void Game01View::ObjectReset(engine::Node& node) {
  if (engine::Node* panel = MiddlePanel(); panel && node.Parent() != panel)
    node.SetParent(panel, true);
  node.Transform().SetLocalRotation(engine::Quat{});
  node.Transform().SetLocalScale({1, 1, 1});
}

void Game01View::ResetObject() {
  if (engine::Node* roulette = m_Roulettes.Get()) ObjectReset(*roulette);
  // The two lists run in parallel, so each pass takes the front entry off both.
  while (!m_ListRoulettes.empty()) {
    SectorView* sector = m_ListRoulettes.front();
    engine::Node* label = m_ListTexts.empty() ? nullptr : m_ListTexts.front();
    if (sector && sector->GetSector()) {
      // SetCircle moved the label under the shared texts node. It goes back to its sector before
      // the recycling, so that the pooled sector has its child text when it is next used.
      if (label) label->SetParent(&sector->GetSector()->GetNode(), true);
      sector->GetSector()->GetNode().SetActive(false);
      m_ObjectPool->RecycleObject(sector);
    }
    if (!m_ListTexts.empty()) m_ListTexts.erase(m_ListTexts.begin());
    m_ListRoulettes.erase(m_ListRoulettes.begin());
  }
  if (engine::Node* holder = m_DartObj.Get()) {
    ObjectReset(*holder);
    holder->Transform().SetAnchoredPosition(m_DartStartPos);
    holder->Transform().SetLocalEulerAngles(
        {m_NowCurve.CurveX.Evaluate(0), 0, m_NowCurve.CurveZ.Evaluate(0)});
    holder->SetActive(false);
  }
  // FindResult moved the pivot to the dart's point during the last throw.
  if (engine::Node* dart = m_Dart.Get()) dart->Transform().SetPivot({0.5f, 0.5f});
  if (engine::Node* c = m_Character.Get()) {
    // The place the mascot slides in from: SetNotiCharacterAnim reads the current local position
    // as its start.
    c->Transform().SetLocalPosition({m_NotiCharacterPos.x, m_NotiCharacterPos.y, 0});
    c->SetActive(false);
  }
  if (CustomButton* b = m_ShootBtn.Get()) b->GetNode().SetActive(false);
  for (auto& step : m_ListUIRotationDart) UIAnimatorManager::Remove(step);
  m_ListUIRotationDart.clear();
}

void Game01View::SetCircle() {
  if (!m_ObjectPool) return;
  const int n = m_iQuestionCount;
  for (int i = 0; i < n; ++i) {
    SectorView* sector = m_ObjectPool->GetObject();
    if (!sector) return;
    const auto k = static_cast<size_t>(i);
    const float angle = k < m_SectorAngles.size() ? m_SectorAngles[k] : m_fAngle;
    const float start = k < m_SectorStarts.size() ? m_SectorStarts[k] : m_fAngle * i;
    const float first = m_SectorAngles.empty() ? m_fAngle : m_SectorAngles.front();
    // The last argument is the turn from the first sector's middle to this one's. For angles 40,
    // 40 and 280 the third gets 80 + (280 - 40) / 2 = 200 degrees; with equal sectors it is just
    // the start.
    sector->SetCircle(i, angle, angle / m_fCircle, start + (angle - first) * m_fHalf);
    engine::Node* label = sector->GetChildText();
    if (label && m_Texts.Get()) {
      label->SetParent(m_Texts.Get(), true);
      label->Transform().SetLocalScale({1, 1, 1});
    }
    m_ListRoulettes.push_back(sector);
    // A null label is stored too, since index i must mean the same option in both lists, in the
    // angles and in m_sArrOption.
    m_ListTexts.push_back(label);
  }
  const engine::Color white = engine::Color::White();
  const engine::Color ink = engine::Color::Hex("#4A3B52");
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<size_t>(i);
    // Fewer colours than sectors would read past the arrays: the colours repeat instead.
    engine::Color bg = m_ArrBGColors.empty() ? white : m_ArrBGColors[k % m_ArrBGColors.size()];
    engine::Color fg = m_ArrTextColors.empty() ? ink : m_ArrTextColors[k % m_ArrTextColors.size()];
    if (k < m_ListRoulettes.size()) m_ListRoulettes[k]->SetContent(bg, fg, m_sArrOption[k]);
  }
}

void Game01View::UpdateGame() {
  if (!m_bStart || !InVisit()) return;
  m_bStart = false;
  // Builds the wobble's steps without playing them; SetButton plays the first.
  SetDartAnim();
  phase_ = Phase::Appearing;
  UIAnimationMono* fadeIn = m_DartFadeIn.Get();
  if (fadeIn) {
    fadeIn->Play();
    if (fadeIn->UIAnimation()) {
      // The shoot button waits for the fade to end. Without a fade animation it comes at once, by
      // the call at the bottom.
      OnEnd(fadeIn->UIAnimation(), [this] { SetButton(); });
      return;
    }
  }
  SetButton();
}

// Samples the two tilt curves every m_fAnimTime and makes one rotation step between each pair of
// samples, then links the steps into a ring.
void Game01View::SetDartAnim() {
  engine::Node* holder = m_DartObj.Get();
  if (!holder) return;
  engine::RectTransform& t = holder->Transform();
  const engine::Quat start = t.LocalRotation();
  float time = 0;
  for (int k = 0; k < m_iRotationDartRanCount; ++k) {
    time += m_fAnimTime;
    const engine::Quat target = engine::Quat::Euler(
        {m_NowCurve.CurveX.Evaluate(time), 0, m_NowCurve.CurveZ.Evaluate(time)});
    m_ListUIRotationDart.push_back(
        UIAnimatorManager::Rotate(*holder, t.LocalRotation(), target, m_fAnimTime));
    // Applied at once so that the next pass reads it as its starting rotation; otherwise every
    // step would start from the first tilt.
    t.SetLocalRotation(target);
  }
  // Shown at the start tilt until the first step plays.
  t.SetLocalRotation(start);
  const size_t count = m_ListUIRotationDart.size();
  for (size_t k = 0; k < count; ++k) {
    // Three steps run 0, 1, 2, 0 and so on. The links are weak because steps that owned each other
    // in a ring would never be freed; once the list is cleared, lock() fails and the wobble ends.
    // The loop joins without a jump if the curves have the same value at the last sample as at
    // time 0.
    std::weak_ptr<engine::tween::RotationTween> next = m_ListUIRotationDart[(k + 1) % count];
    OnEnd(m_ListUIRotationDart[k], [next] {
      if (auto step = next.lock()) UIAnimatorManager::Play(step);
    });
  }
}

void Game01View::SetButton() {
  if (CustomButton* b = m_ShootBtn.Get()) b->GetNode().SetActive(true);
  phase_ = Phase::Wobbling;
  if (!m_ListUIRotationDart.empty()) UIAnimatorManager::Play(m_ListUIRotationDart.front());
}

// ---- the throw ----

void Game01View::ClickShoot() {
  SetToolButton(false);
  if (CustomButton* b = m_ShootBtn.Get()) b->GetNode().SetActive(false);
  // The wobble stops before the tilt is read below, and no end callback can start another step.
  for (auto& step : m_ListUIRotationDart) {
    UIAnimatorManager::Pause(step);
    UIAnimatorManager::Remove(step);
  }
  engine::Node* holder = m_DartObj.Get();
  const int n = static_cast<int>(m_ListTexts.size());
  if (!holder || n == 0) return;
  phase_ = Phase::Thrown;
  // Read while the holder still has the tilt it had at the tap.
  const engine::Vec2 aim = AimPoint(holder->Transform().LocalEulerAngles());
  // The draw: by the options' weights, whatever the tilt or the moment of the tap.
  const int drawn = DrawIndex(n);
  RecordDraw({drawn});
  const engine::Vec2 landing = LandingPoint(drawn, aim);
  const int nearest = FindResult(landing);
  if (nearest != drawn)
    engine::Log::Error("dart: drew sector " + std::to_string(drawn) + " but lands nearest to " +
                       std::to_string(nearest));
  // Has to follow FindResult, which puts the holder's origin on the dart's point: the move then
  // brings that point, not the dart's middle, to the landing place.
  SetMoveAnim(landing);
}

// Turns the tilt into a point in the panel. A z tilt of m_fRepairAngle moves the aim one
// m_fSectorWidth to the left, and an x tilt of m_fRepairAngle * m_fHalf lowers it by the same
// length. Nothing is clamped, so the aim may lie off the wheel; LandingPoint treats it as a wish.
engine::Vec2 Game01View::AimPoint(engine::Vec3 euler) const {
  // Both tilts signed: an X tilt below 0 read back as 355 would aim far off the board.
  const float x = Signed(euler.x);
  const float z = Signed(euler.z);
  const engine::Vec2 c = WheelCentre();
  return {c.x - m_fSectorWidth / m_fRepairAngle * z,
          m_fSectorCenterY + m_fSectorWidth * m_fHalf -
              x * m_fSectorWidth / (m_fRepairAngle * m_fHalf)};
}

// Keeps the aim if the whole dart fits there inside the drawn sector and off its label. Otherwise
// it searches that sector for the best place near the aim. An index without a label returns the
// aim unchanged.
engine::Vec2 Game01View::LandingPoint(int index, engine::Vec2 aim) const {
  if (index < 0 || index >= static_cast<int>(m_ListTexts.size()) ||
      !m_ListTexts[static_cast<size_t>(index)])
    return aim;
  const engine::Vec2 c = WheelCentre();
  engine::Node* labelNode = m_ListTexts[static_cast<size_t>(index)];
  const engine::Vec2 label = ToPanel(labelNode->Transform().Position()) - c;
  // The label's direction from the centre is taken as the sector's middle line, so a label placed
  // off that line would shift the area searched.
  const float centreDeg = std::atan2(label.y, label.x) / kDegToRad;
  const float halfDeg = (static_cast<size_t>(index) < m_SectorAngles.size()
                             ? m_SectorAngles[static_cast<size_t>(index)]
                             : m_fAngle) *
                        m_fHalf;
  const float radius = m_ListRoulettes.empty() ? 287.5f : m_ListRoulettes.front()->m_fRadius;

  // The dart as it will hang from its point: shrunk by the throw, turned as it is now.
  std::vector<engine::Vec2> body;
  const engine::Vec2 tip = ToPanel(DartTip());
  const float scale = m_DartObj.Get() ? m_DartObj.Get()->Transform().LocalScale().x : 1;
  // Offsets measured at the holder's present scale are brought to the landed one: at scale 1 they
  // are halved. The test keeps a zero scale from dividing.
  const float shrink = scale != 0 ? kThrowScale / scale : kThrowScale;
  for (const engine::Vec3& p : DartBody()) body.push_back((ToPanel(p) - tip) * shrink);
  // With no points at all rank would accept any place, so the dart's point alone is tested.
  if (body.empty()) body.push_back({0, 0});

  // The label's glyphs as drawn, local to the panel.
  std::array<engine::Vec2, 4> glyphs{};
  bool hasGlyphs = false;
  if (auto* text = labelNode->GetComponent<engine::Text>()) {
    engine::Rect r;
    if (text->DrawBounds(text->Transform().GetRect(), r) && r.width > 0 && r.height > 0) {
      // Listed in order round the rectangle, as onLabel walks the edges from each corner to the
      // next. Transforming the corners one by one keeps the test right for turned labels.
      const engine::Vec2 corners[4] = {
          {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
      for (size_t k = 0; k < 4; ++k)
        glyphs[k] = ToPanel(text->Transform().TransformPoint({corners[k].x, corners[k].y, 0}));
      hasGlyphs = true;
    }
  }
  // A point is inside when it lies on the same side of all four edges; the first edge sets the
  // sign, so either winding works. For corners (0,0), (2,0), (2,2), (0,2), the point (1,1) gives 2
  // at each edge, while (3,1) gives 2 and then -2 and is outside.
  auto onLabel = [&](engine::Vec2 p) {
    if (!hasGlyphs) return false;
    float sign = 0;
    for (size_t k = 0; k < 4; ++k) {
      const engine::Vec2 a = glyphs[k], b = glyphs[(k + 1) % 4];
      const float side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
      if (sign == 0) sign = side >= 0 ? 1.0f : -1.0f;
      if (side * sign < 0) return false;
    }
    return true;
  };
  // Inside the sector: clear of its borders, the hub and the rim.
  auto inSector = [&](engine::Vec2 p) {
    const engine::Vec2 d = p - c;
    const float r = std::hypot(d.x, d.y);
    if (r < radius * kLandingInner || r > radius * kLandingOuter) return false;
    // The wrap matters for the sector that points left: a middle of 180 and a point at -179 differ
    // by -359, which becomes 1 degree.
    const float gap = std::fabs(WrapDegrees(std::atan2(d.y, d.x) / kDegToRad - centreDeg));
    // The border clearance in pixels becomes an angle that grows towards the hub: 6 pixels are
    // about 3.4 degrees at r = 100 and 6.9 at r = 50. The min keeps asin within its domain.
    return gap < halfDeg - std::asin(std::min(1.0f, kBorderClearance / r)) / kDegToRad;
  };
  // 0: the whole dart in the sector and off the label; 1: in the sector on the label; 2: out.
  auto rank = [&](engine::Vec2 at) {
    // The dart is as good as its worst point: one point outside settles it, while one on the label
    // still needs the rest checked.
    int worst = 0;
    for (const engine::Vec2& b : body) {
      const engine::Vec2 p = at + b;
      if (!inSector(p)) return 2;
      if (onLabel(p)) worst = 1;
    }
    return worst;
  };
  if (rank(aim) == 0) return aim;
  // The nearest point to the aim of the best rank, over a fine polar grid of the sector.
  engine::Vec2 best = c + label;
  // Worse than any rank, so the first grid point replaces the starting value. If no place holds
  // the whole dart, the result is the grid point nearest to the aim.
  int bestRank = 3;
  float bestDistance = std::numeric_limits<float>::infinity();
  constexpr int kRings = 48, kSpokes = 32;
  for (int i = 0; i <= kRings; ++i) {
    // For a radius of 287.5 the rings run from about 43 to 264.5 in steps of about 4.6.
    const float r = radius * (kLandingInner + (kLandingOuter - kLandingInner) * i / kRings);
    for (int j = 0; j <= kSpokes; ++j) {
      // Spoke 0 lies on one border, 16 on the middle line and 32 on the other border.
      const float a = (centreDeg + halfDeg * (2.0f * j / kSpokes - 1)) * kDegToRad;
      const engine::Vec2 at = c + engine::Vec2{r * std::cos(a), r * std::sin(a)};
      const int k = rank(at);
      const float d = std::hypot(at.x - aim.x, at.y - aim.y);
      // Rank goes before distance: a farther place off the label beats a nearer one on it.
      if (k < bestRank || (k == bestRank && d < bestDistance)) {
        bestRank = k;
        bestDistance = d;
        best = at;
      }
    }
  }
  return best;
}

// Reads which sector the landing point falls in, stores that sector's text as the result and
// re-hangs the dart from its point for the throw. Without a holder or a sector it returns -1.
int Game01View::FindResult(engine::Vec2 target) {
  engine::Node* holder = m_DartObj.Get();
  if (!holder) return -1;
  engine::RectTransform& t = holder->Transform();
  const engine::Vec3 kept = t.LocalPosition();
  // The holder is moved just to turn the panel point into a world position, then put back. This
  // relies on the holder being a child of the middle panel, as ObjectReset arranges.
  t.SetLocalPosition({target.x, target.y, kept.z});
  const int nearest = SectorAt(t.Position());
  t.SetLocalPosition(kept);
  // The pivot moves to the dart's point; the holder follows, so the picture stays put.
  const engine::Vec3 tip = DartTip();
  if (engine::Node* dart = m_Dart.Get()) dart->Transform().SetPivot(m_DartPivot);
  t.SetPosition(tip);
  m_sResult.clear();
  if (nearest >= 0)
    if (auto* text = m_ListTexts[static_cast<size_t>(nearest)]->GetComponent<engine::Text>())
      m_sResult = text->GetText();
  return nearest;
}

// Null labels are skipped, a tie keeps the lower index, and no label at all gives -1.
int Game01View::NearestLabel(engine::Vec3 world) const {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < m_ListTexts.size(); ++i) {
    if (!m_ListTexts[i]) continue;
    const engine::Vec3 p = m_ListTexts[i]->Transform().Position();
    const float d = std::hypot(p.x - world.x, p.y - world.y);
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

// Finds the sector by angle, from the same starts and angles the wheel was built with; a point
// beyond the radius gives -1. For angles 40, 40 and 280, a point straight left becomes 20 and is
// in sector 0, while one straight down becomes -250, then 110, and is in sector 2.
int Game01View::SectorAt(engine::Vec3 world) const {
  if (m_SectorAngles.empty() || m_ListRoulettes.empty()) return -1;
  const engine::Vec2 d = ToPanel(world) - WheelCentre();
  if (std::hypot(d.x, d.y) > m_ListRoulettes.front()->m_fRadius) return -1;
  // The first sector's middle points left (180 degrees); the sectors follow counter-clockwise.
  float from = std::atan2(d.y, d.x) / kDegToRad - 180 + m_SectorAngles.front() * m_fHalf;
  from = std::fmod(from, m_fCircle);
  // fmod keeps the sign, so negative angles are lifted into the range the starts use.
  if (from < 0) from += m_fCircle;
  for (size_t i = 0; i < m_SectorAngles.size(); ++i)
    if (from < m_SectorStarts[i] + m_SectorAngles[i]) return static_cast<int>(i);
  // The summed angles may round to slightly under the full circle; what lies past them belongs to
  // the last sector.
  return static_cast<int>(m_SectorAngles.size()) - 1;
}

engine::Vec3 Game01View::DartTip() const {
  engine::Node* dart = m_Dart.Get();
  if (!dart) return m_DartObj.Get() ? m_DartObj.Get()->Transform().Position() : engine::Vec3{};
  const engine::Rect r = dart->Transform().GetRect();
  // m_DartPivot is a fraction of the picture's rectangle, so (0.5, 0) would be the middle of its
  // lower edge. Measuring from the rectangle's minimum keeps the result right for any pivot.
  const engine::Vec2 local = r.min() + engine::Vec2::Scale(m_DartPivot, r.size());
  return dart->Transform().TransformPoint({local.x, local.y, 0});
}

// Outline points as fractions of the picture, in world space with the present tilt and scale.
// LandingPoint uses them to find room, SetNotification to keep the mascot clear.
std::vector<engine::Vec3> Game01View::DartBody() const {
  engine::Node* dart = m_Dart.Get();
  if (!dart) return {DartTip()};
  const engine::Rect r = dart->Transform().GetRect();
  std::vector<engine::Vec3> out;
  for (const engine::Vec2& f : m_DartBody) {
    const engine::Vec2 local = r.min() + engine::Vec2::Scale(f, r.size());
    out.push_back(dart->Transform().TransformPoint({local.x, local.y, 0}));
  }
  return out;
}

void Game01View::SetMoveAnim(engine::Vec2 target) {
  engine::Node* holder = m_DartObj.Get();
  if (!holder) return;
  const engine::Vec3 from = holder->Transform().Position();
  const engine::Vec3 to = ToWorld(target);
  m_uIPositionDart =
      UIAnimatorManager::GlobalMove(*holder, {from.x, from.y}, {to.x, to.y}, m_fAnimTime);
  m_uIScaleDart = UIAnimatorManager::Scale(*holder, {1, 1, 1},
                                           {kThrowScale, kThrowScale, kThrowScale}, m_fAnimTime);
  // The move alone leads to the next phase; the shrink runs beside it for the same time.
  OnEnd(m_uIPositionDart, [this] { DelayTime(); });
  Track(m_uIScaleDart);
  UIAnimatorManager::Play(m_uIPositionDart);
  UIAnimatorManager::Play(m_uIScaleDart);
}

void Game01View::DelayTime() {
  phase_ = Phase::Waiting;
  if (m_AudioManager) m_AudioManager->PlayMusic(EAudio::BOARD, nullptr);
  // Done before the wait, as it sets m_CharacterTargetPos, where the mascot's slide will end.
  SetNotification();
  After(m_fDelayTime, [this] { SetNotiCharacterAnim(); });
}

void Game01View::SetNotification() {
  IGameNotification* n = m_Notification;
  if (!n) return;
  if (m_EpageResourcePack) n->SetTalkSprite(m_TalkSprite);
  n->SetTalkRect({0, -90}, EAlignment::CENT);
  n->SetTextRect(m_fTextLeftRight, m_fTextLeftRight, 20, m_fTextBottom);
  IGameNotification::Sprites frames;
  if (m_CharacterData && m_CharacterData->Sprite()) frames.push_back(m_CharacterData->Sprite());
  n->SetCharacterAniSprite(frames);
  // The mascot stands at a screen edge, on the side where it need move least to stay clear
  // of the dart (off the edge a little when the dart is near the middle).
  float lo = std::numeric_limits<float>::infinity(), hi = -lo;
  for (const engine::Vec3& p : DartBody()) {
    // Measured from the middle of the screen, as the mascot's x is.
    const float x = engine::WorldToScreen(p).x - engine::kReferenceWidth / 2;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  engine::Node* mine = m_Character.Get();
  const float half =
      mine ? mine->Transform().Size().x * std::fabs(mine->Transform().LocalScale().x) / 2 : 150;
  const float edge = engine::kReferenceWidth / 2 - half;
  // With an edge of 200, a half width of 150 and a dart from -20 to 60, right becomes 60 + 8 + 150
  // = 218 and left stays -200. Right would move 18 past its edge and left 0, so left is taken; a
  // tie goes right.
  const float right = std::max(edge, hi + kMascotClearance + half);
  const float left = std::min(-edge, lo - kMascotClearance - half);
  m_CharacterTargetPos.x = right - edge <= -edge - left ? right : left;
  n->SetCharacterRect(m_CharacterTargetPos, EAlignment::CENT);
  // The dart has landed: the result is known long before it is announced.
  n->PrepareAnnounce(m_sResult);
}

void Game01View::SetNotiCharacterAnim() {
  engine::Node* c = m_Character.Get();
  // Without a mascot there is no slide whose end could call DisplayResult, so it is called here.
  if (!c) {
    DisplayResult();
    return;
  }
  phase_ = Phase::Entering;
  c->SetActive(true);
  const engine::Vec3 from = c->Transform().LocalPosition();
  // The announcement's place, in the page's frame: the overlay then shows the same picture
  // exactly over it.
  const engine::Vec2 to = AnnouncedCharacterPos();
  auto move = UIAnimatorManager::LocalMove(*c, {from.x, from.y}, to, m_fAnimTime);
  OnEnd(move, [this] { DisplayResult(); });
  UIAnimatorManager::Play(move);
}

void Game01View::DisplayResult() {
  phase_ = Phase::Result;
  // The overlay shows the same picture on the same place from now on.
  if (engine::Node* c = m_Character.Get()) c->SetActive(false);
  if (IToolbar* toolbar = m_Toolbar()) toolbar->SetAlignment(EAlignment::CENT);
  SetToolButton(false);
  ShowResult(true);
}

// ---- leaving ----

void Game01View::OnDestroyObj() {
  // An exception from the animations is logged here so that the clearing below still runs; the
  // sector and label lists hold plain pointers that must not be used once their nodes are gone.
  try {
    for (auto& step : m_ListUIRotationDart) UIAnimatorManager::Remove(step);
    UIAnimatorManager::Remove(m_uIPositionDart);
    UIAnimatorManager::Remove(m_uIScaleDart);
    if (UIAnimationMono* fadeIn = m_DartFadeIn.Get()) fadeIn->RemoveAnimation();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("dart: releasing the animations failed: ") + e.what());
  }
  m_ListUIRotationDart.clear();
  m_ListRoulettes.clear();
  m_ListTexts.clear();
}

// ---- geometry ----

engine::Vec2 Game01View::ToPanel(engine::Vec3 world) const {
  engine::Node* panel = MiddlePanel();
  if (!panel) return {world.x, world.y};
  const engine::Vec3 p = panel->Transform().InverseTransformPoint(world);
  return {p.x, p.y};
}

engine::Vec3 Game01View::ToWorld(engine::Vec2 local) const {
  engine::Node* panel = MiddlePanel();
  if (!panel) return {local.x, local.y, 0};
  return panel->Transform().TransformPoint({local.x, local.y, 0});
}

engine::Vec2 Game01View::WheelCentre() const {
  engine::Node* roulette = m_Roulettes.Get();
  return roulette ? ToPanel(roulette->Transform().Position()) : engine::Vec2{0, m_fSectorCenterY};
}

engine::Vec2 Game01View::AnnouncedCharacterPos() const {
  // The overlay places its character by the top centre of the screen.
  engine::Node* c = m_Character.Get();
  engine::Node* panel = MiddlePanel();
  if (!c || !panel) return m_CharacterTargetPos;
  const engine::Rect parent = panel->Transform().GetRect();
  const engine::Rect own = c->Transform().GetRect();
  const engine::Vec2 top{parent.center().x, parent.max().y};
  // Local position is the pivot's place: the top centre plus the pivot's drop below the top.
  const float pivotDrop = own.max().y;
  // With the parent's top at 640, a target of (200, -300) and a picture 200 high with a centred
  // pivot, the place is (200, 240): the picture's top edge is then at 340, which is 300 below the
  // parent's top.
  return {top.x + m_CharacterTargetPos.x - own.center().x,
          top.y + m_CharacterTargetPos.y - pivotDrop};
}

}  // namespace Game
