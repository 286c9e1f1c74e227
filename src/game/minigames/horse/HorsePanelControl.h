#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Node.h"
#include "game/minigames/horse/HorseObject.h"
#include "game/minigames/horse/RankingControl.h"
#include "game/minigames/horse/TrackControl.h"

class ResourcePack;

namespace Game {

// The field: one horse per option in its lane, the speeds and the race itself. The race is
// counted in frames: every frame each horse moves by its speed, whatever the frame's length.
class HorsePanelControl : public engine::Component {
 public:
  using DEndHorseRace = std::function<void(const std::vector<int>& order)>;

  static constexpr float START_X_POSITION = 0;
  static constexpr float MAX_X_POSITION = 500;
  static constexpr float TRACK_GOAL_X_POSITION = 4250;
  static constexpr int HORSES_SPRITE_LENGTH = 3;
  static constexpr float LANE_SPACING = 60;
  static constexpr float SPEED_INTERVAL = 0.5f;
  static constexpr int MIN_SPEED = 15;
  static constexpr int MAX_SPEED_EXCLUSIVE = 25;
  static constexpr float FIRST_SPEED = 5;
  static constexpr const char* SPRITE_NAME = "賽馬-";

  void Init(int n, TrackControl* track, RankingControl* ranking, DEndHorseRace end,
            ResourcePack* pack);
  // The race's speeds and tie order come from the page's draw generator (none: the
  // app-wide one). With weights (one per horse) each horse's finish time is drawn as an
  // exponential time with its weight as the rate, so its share of wins is its weight's share;
  // the speeds then vary on the way but bring each horse in at its time.
  void StartHorseRace(std::shared_ptr<std::mt19937> generator = nullptr,
                      std::vector<int> weights = {});
  void ResetHorseRace();
  // One frame of the race; false when no race runs (any more).
  bool UpdateHorsePosition();
  void UpdateHorseSpeed();
  float GetHorseMoveDistance(int i) const;
  // The horse's three picture names, "賽馬-01" ... for horse 0.
  static std::vector<std::string> GetHorseSpriteResourceIndex(int i);
  // Stops the race at once and takes every gallop off the driver (leaving the page).
  void StopHorseRace();

  // ---- what the field shows ----
  bool Racing() const { return m_bStatrHorseMove; }
  float TrackMoveDistance() const { return m_fTrackMoveDistance; }
  const std::vector<HorseObject*>& Horses() const { return m_ListHorseObject; }
  const std::vector<float>& Positions() const { return m_ListHorseCurrentXPosition; }
  const std::vector<int>& TieKeys() const { return tieKeys_; }
  // Frames the current (or last) race has run.
  int RaceFrames() const { return raceFrames_; }
  // Seconds since the speeds were last drawn.
  float SpeedClock() const { return m_fTime; }
  // The race's ranking among level horses, drawn anew at every start.
  void DrawTieKeys();
  // The frame each horse comes in at, in a race run by weights; empty otherwise.
  const std::vector<int>& FinishFrames() const { return finishFrames_; }
  // Running order of the positions, ties by the race's keys.
  std::vector<int> Order(const std::vector<float>& positions) const;

  std::shared_ptr<engine::Template> m_HorseTemplate;

 private:
  int Draw(int minInclusive, int maxExclusive);
  std::shared_ptr<std::mt19937> generator_;
  std::vector<HorseObject*> m_ListHorseObject;
  int m_iLength = 0;
  std::vector<float> m_ListHorseCurrentXPosition;
  bool m_bStatrHorseMove = false;
  float m_fTrackMoveDistance = 0;
  TrackControl* m_TrackControl = nullptr;
  RankingControl* m_RankingControl = nullptr;
  DEndHorseRace m_DEndHorseRace;
  ResourcePack* m_EpageResourcePack = nullptr;
  std::vector<float> m_ListCurrentSpeed;
  float m_fTime = 0;
  // Drawn at every start: a level finish goes to the lower key, not the lower lane.
  std::vector<int> tieKeys_;
  int raceFrames_ = 0;
  std::vector<int> finishFrames_;
  std::vector<float> pace_;  // a weighted race's wobble around each horse's even speed
  void DrawFinishFrames(const std::vector<int>& weights);
  float PlannedStep(size_t horse) const;
};

}  // namespace Game
