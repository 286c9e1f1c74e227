/*
 * Runs a race counted in frames. StartHorseRace clears the counters, draws tie keys and, given
 * weights, a finish frame per horse. Each UpdateHorsePosition call then turns speeds or planned
 * steps into moves, ranks the horses, sends the order to the board and scrolls the track by what
 * the leader would overrun. An empty finishFrames_ marks a plain race, and the speed code branches
 * on it. Init must come first, since it sizes the per-horse lists that the rest index by lane.
 */
#include "game/minigames/horse/HorsePanelControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "core/ResourcePack.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace Game {

namespace {
// A weighted race's finish frames lie within the plain race's (198 to 317 frames), the last
// horse at most a ninth behind the first so the field stays on the screen; the last stretch
// is run evenly.
constexpr float kRaceDistance =
    HorsePanelControl::MAX_X_POSITION + HorsePanelControl::TRACK_GOAL_X_POSITION + 1;
// Finish draws land on frames 225 to 250 (225 * 1.11, rounded), before one-frame gaps push a horse
// later.
constexpr double kFirstFinish = 225;
constexpr double kFieldSpread = 0.11;
constexpr int kEvenStretch = 15;
constexpr int kLeastPace = 80, kMostPace = 121;  // percent of the even speed
}  // namespace

void HorsePanelControl::Init(int n, TrackControl* track, RankingControl* ranking, DEndHorseRace end,
                             ResourcePack* pack) {
  m_iLength = n;
  m_TrackControl = track;
  m_RankingControl = ranking;
  m_DEndHorseRace = std::move(end);
  m_EpageResourcePack = pack;
  m_ListHorseObject.clear();
  m_ListHorseCurrentXPosition.assign(static_cast<size_t>(n), START_X_POSITION);
  m_ListCurrentSpeed.assign(static_cast<size_t>(n), FIRST_SPEED);
  for (int i = 0; i < n; ++i) {
    engine::Node* node = m_HorseTemplate ? m_HorseTemplate->Instantiate(GetNode()) : nullptr;
    auto* horse = node ? node->GetComponentInChildren<HorseObject>(true) : nullptr;
    if (!horse) {
      engine::Log::Error("HorsePanelControl: no horse template");
      // The empty slot keeps list index and lane equal; such a lane still races by its numbers, so
      // every loop over the horses must test for null.
      m_ListHorseObject.push_back(nullptr);
      continue;
    }
    node->SetName("Horse (" + std::to_string(i) + ")");
    node->Transform().SetAnchoredPosition(
        {START_X_POSITION, -LANE_SPACING * static_cast<float>(i)});
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    if (pack) sprites = pack->GetSprite(GetHorseSpriteResourceIndex(i));
    horse->InitHorse(sprites);
    m_ListHorseObject.push_back(horse);
  }
  // The keys are a permutation of 0 to n - 1. Being distinct, they let Order separate any two
  // level horses.
  tieKeys_.resize(static_cast<size_t>(n));
  std::iota(tieKeys_.begin(), tieKeys_.end(), 0);
  m_fTime = 1;
}

std::vector<std::string> HorsePanelControl::GetHorseSpriteResourceIndex(int i) {
  std::vector<std::string> names;
  for (int f = 1; f <= HORSES_SPRITE_LENGTH; ++f) {
    char number[12];
    // Pictures are numbered through all horses, three each: horse 1 gets 04 to 06, horse 3 gets 10
    // to 12.
    std::snprintf(number, sizeof number, "%02d", HORSES_SPRITE_LENGTH * i + f);
    names.push_back(std::string(SPRITE_NAME) + number);
  }
  return names;
}

int HorsePanelControl::Draw(int minInclusive, int maxExclusive) {
  // The standard distribution includes both ends, hence the - 1 below, and it needs a non-empty
  // range, so an empty one goes to the engine's draw.
  if (!generator_ || maxExclusive <= minInclusive)
    return engine::Random::Range(minInclusive, maxExclusive);
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(*generator_);
}

void HorsePanelControl::StartHorseRace(std::shared_ptr<std::mt19937> generator,
                                       std::vector<int> weights) {
  generator_ = std::move(generator);
  finishFrames_.clear();
  if (!weights.empty() && static_cast<int>(weights.size()) != m_iLength) {
    engine::Log::Warning("horse race: " + std::to_string(weights.size()) + " weights for " +
                         std::to_string(m_iLength) + " horses; each counts once");
    weights.clear();
  }
  m_fTrackMoveDistance = 0;
  raceFrames_ = 0;
  // Only the stored positions return to the start here. The horse objects and the track get their
  // reset in ResetHorseRace, so a repeat race needs that call first.
  std::fill(m_ListHorseCurrentXPosition.begin(), m_ListHorseCurrentXPosition.end(),
            START_X_POSITION);
  for (HorseObject* h : m_ListHorseObject)
    if (h) h->ImageSpriteAnimation(true);
  // Tie keys, finish frames and later the speeds come from one generator in this order; swapping
  // the draws changes the race a given seed yields.
  DrawTieKeys();
  if (!weights.empty()) DrawFinishFrames(weights);
  // Past the interval, so the first frame draws fresh speeds for every race.
  m_fTime = SPEED_INTERVAL + 1;
  m_bStatrHorseMove = true;
}

void HorsePanelControl::DrawFinishFrames(const std::vector<int>& weights) {
  // The first of independent exponential times is horse i with the share w_i / sum w.
  std::exponential_distribution<double> unit(1.0);
  std::vector<double> times(weights.size());
  for (size_t i = 0; i < weights.size(); ++i) {
    // The lower bound keeps the logarithm finite. Dividing by the weight makes short times
    // likelier: with weights 1 and 3 the second horse comes first in three races of four. Weights
    // below 1 count as 1.
    const double t =
        generator_ ? unit(*generator_) : -std::log(engine::Random::Range(1e-12f, 1.0f));
    times[i] = t / std::max(1, weights[i]);
  }
  // Mapped in order onto the race's length, a frame apart at least, so the order holds.
  std::vector<int> order(weights.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return times[static_cast<size_t>(a)] < times[static_cast<size_t>(b)];
  });
  double total = 0;
  for (int w : weights) total += std::max(1, w);
  // The mean weight cancels the weights' common size, so 1, 1 and 5, 5 spread alike. With equal
  // weights of 2, a unit draw of 0.5 gives time 0.25, share 1 - exp(-0.5) = 0.39 and frame 235.
  const double scale = total / static_cast<double>(weights.size());
  finishFrames_.assign(weights.size(), 0);
  int last = 0;
  for (int i : order) {
    const double share = 1 - std::exp(-times[static_cast<size_t>(i)] * scale);
    int frame = static_cast<int>(std::lround(kFirstFinish * (1 + kFieldSpread * share)));
    frame = std::max(frame, last + 1);
    finishFrames_[static_cast<size_t>(i)] = frame;
    last = frame;
  }
  pace_.assign(weights.size(), 1.0f);
}

// Spreads the distance still to run over the frames left, counting the current one because
// raceFrames_ has already been raised. Frame 1 of a 225-frame plan gives 4751 / 225 = 21.1, times
// the pace. Recomputing it every frame absorbs earlier wobble, and the last frame takes exactly
// what remains.
float HorsePanelControl::PlannedStep(size_t horse) const {
  const float covered = m_ListHorseCurrentXPosition[horse] + m_fTrackMoveDistance;
  const int left = finishFrames_[horse] - raceFrames_ + 1;
  if (left <= 1) return kRaceDistance - covered;
  const float even = (kRaceDistance - covered) / static_cast<float>(left);
  return left <= kEvenStretch ? even : even * pace_[horse];
}

void HorsePanelControl::DrawTieKeys() {
  // A random ranking among level horses (Fisher-Yates on the keys).
  for (int i = m_iLength - 1; i > 0; --i)
    std::swap(tieKeys_[static_cast<size_t>(i)], tieKeys_[static_cast<size_t>(Draw(0, i + 1))]);
}

void HorsePanelControl::ResetHorseRace() {
  m_bStatrHorseMove = false;
  m_fTrackMoveDistance = 0;
  raceFrames_ = 0;
  std::fill(m_ListHorseCurrentXPosition.begin(), m_ListHorseCurrentXPosition.end(),
            START_X_POSITION);
  for (HorseObject* h : m_ListHorseObject) {
    if (!h) continue;
    h->RemoveAnimation();
    h->ResetSpriteDefault();
    h->ResetHorsePosition(START_X_POSITION);
  }
  if (m_TrackControl) m_TrackControl->ResetHorsePosition();
}

// Unlike ResetHorseRace, this leaves horses and track where they stand; neither calls the end
// callback.
void HorsePanelControl::StopHorseRace() {
  m_bStatrHorseMove = false;
  for (HorseObject* h : m_ListHorseObject)
    if (h) h->RemoveAnimation();
}

void HorsePanelControl::UpdateHorseSpeed() {
  // A weighted race redraws only its paces, 0.80 to 1.20; a plain race draws whole speeds from 15
  // to 24.
  if (!finishFrames_.empty()) {
    for (float& p : pace_) p = static_cast<float>(Draw(kLeastPace, kMostPace)) / 100.0f;
    return;
  }
  for (float& s : m_ListCurrentSpeed) s = static_cast<float>(Draw(MIN_SPEED, MAX_SPEED_EXCLUSIVE));
}

// This is the plain speed, not the step a weighted race takes; i must be a valid lane.
float HorsePanelControl::GetHorseMoveDistance(int i) const {
  return m_ListCurrentSpeed[static_cast<size_t>(i)];
}

std::vector<int> HorsePanelControl::Order(const std::vector<float>& positions) const {
  std::vector<int> order(positions.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const auto ia = static_cast<size_t>(a), ib = static_cast<size_t>(b);
    if (positions[ia] != positions[ib]) return positions[ia] > positions[ib];
    return tieKeys_[ia] < tieKeys_[ib];
  });
  return order;
}

bool HorsePanelControl::UpdateHorsePosition() {
  if (!m_bStatrHorseMove || m_iLength <= 0) return false;
  ++raceFrames_;
  // Frame time only decides when speeds are redrawn; it never scales a step.
  m_fTime += GetWorld().GetTime().deltaTime;
  if (m_fTime > SPEED_INTERVAL) {
    m_fTime = 0;
    UpdateHorseSpeed();
  }
  const auto n = static_cast<size_t>(m_iLength);
  std::vector<float> step(n), next(n);
  for (size_t i = 0; i < n; ++i) {
    step[i] = finishFrames_.empty() ? m_ListCurrentSpeed[i] : PlannedStep(i);
    next[i] = m_ListHorseCurrentXPosition[i] + step[i];
  }
  std::vector<int> order = Order(next);
  if (m_RankingControl) m_RankingControl->UpdateRankingOrderedIndex(order);
  // Taking the same excess off every step holds the leader at 500 and keeps the gaps. A leader at
  // 490 with step 22 would reach 512, so it moves 10, a horse with step 20 moves 8, and the track
  // shifts by -12.
  const float excess = next[static_cast<size_t>(order.front())] - MAX_X_POSITION;
  if (excess > 0) {
    for (float& s : step) s -= excess;
    if (m_TrackControl) m_TrackControl->MoveTrack(-excess);
    m_fTrackMoveDistance += excess;
  }
  for (size_t i = 0; i < n; ++i) {
    if (m_ListHorseObject[i]) m_ListHorseObject[i]->MoveHorse(step[i]);
    m_ListHorseCurrentXPosition[i] += step[i];
  }
  // The test is strict, which is why kRaceDistance has its + 1: a horse at 4751 has scrolled the
  // track 4251.
  if (m_fTrackMoveDistance <= TRACK_GOAL_X_POSITION) return true;
  for (HorseObject* h : m_ListHorseObject) {
    if (!h) continue;
    h->RemoveAnimation();
    h->ResetSpriteDefault();
  }
  // Lowered before the callback, so Racing() is already false inside it and a race started there
  // is not switched off afterwards.
  m_bStatrHorseMove = false;
  if (m_DEndHorseRace) m_DEndHorseRace(order);
  return false;
}

}  // namespace Game
