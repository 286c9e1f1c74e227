#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/CustomButton.h"
#include "core/ObjectPool.h"
#include "engine/AnimationCurve.h"
#include "engine/Asset.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tweens.h"
#include "game/framework/GameView.h"
#include "game/minigames/dart/Game01CharacterData.h"
#include "game/minigames/dart/SectorView.h"
#include "ui/UIAnimatorManager.h"

class UIAnimationMono;

namespace Game {

// The pair of wobble curves of one play.
struct AnimateCurve {
  engine::AnimationCurve CurveX;
  engine::AnimationCurve CurveZ;
};

// The dart game: a wheel of one sector per option, sized by the options' weights, and a
// wobbling dart. At the tap the game draws the sector (by weight) and the dart flies from where
// it pointed into that sector; the sector it sticks in is the result.
class Game01View : public GameView {
 public:
  struct TemplateNames {
    static constexpr const char* TALK_NAME = "對話框";
    static constexpr const char* SHOOT_BASE = "Shoot_base";
    static constexpr const char* DARTOBJ = "DartObj";
    static constexpr const char* ROULETTE = "Roulette";
    static constexpr const char* SHOOT_ROULETTE_FRAME = "Shoot_ roulette frame";
    static constexpr const char* SHOOT_BUTTON = "shoot_button";
    static constexpr const char* TEXTS = "Texts";
    static constexpr const char* CHARACTER = "Character";
  };
  enum class Phase { Built, Appearing, Wobbling, Thrown, Waiting, Entering, Result };

  // ---- set on the page template ----
  float m_fDelayTime = 0.6f;
  std::shared_ptr<engine::Template> m_DiscTemplate;
  std::vector<engine::Color> m_ArrBGColors;
  std::vector<engine::Color> m_ArrTextColors;
  std::vector<engine::AnimationCurve> m_CurvesX;
  std::vector<engine::AnimationCurve> m_CurvesZ;
  // Vertical centre of the aiming square: the wheel's centre in the page's layout.
  float m_fSectorCenterY = -450.5f;
  // The thinnest sector a label and the whole dart fit in, in degrees.
  float m_fLeastSectorAngle = 30;

  // ---- what the page shows, for tests and the fairness player ----
  Phase CurrentPhase() const { return phase_; }
  CustomButton* ShootButton() const { return m_ShootBtn.Get(); }
  engine::Node* DartHolder() const { return m_DartObj.Get(); }
  engine::Node* DartPicture() const { return m_Dart.Get(); }
  engine::Node* CharacterNode() const { return m_Character.Get(); }
  const std::vector<SectorView*>& Sectors() const { return m_ListRoulettes; }
  const std::vector<engine::Node*>& Labels() const { return m_ListTexts; }
  size_t FreeSectors() const { return m_ObjectPool ? m_ObjectPool->FreeCount() : 0; }
  int CurveIndexX() const { return m_iCurveRandomX; }
  int CurveIndexZ() const { return m_iCurveRandomZ; }
  // Where the dart's point is on the screen, in world units.
  engine::Vec3 DartTip() const;
  // Points along the dart as drawn (point, barrel, shaft, both flights), in world units: the
  // whole dart lies where these do.
  std::vector<engine::Vec3> DartBody() const;
  // The index of the label nearest to a world point (x and y only); a tie goes to the lower
  // index; -1 without labels.
  int NearestLabel(engine::Vec3 world) const;
  // The sector a world point lies in, read by its angle about the hub; -1 off the wheel.
  int SectorAt(engine::Vec3 world) const;
  // Each sector's width in degrees, in the order of the options.
  const std::vector<float>& SectorWidths() const { return m_SectorAngles; }
  // The point on the board (local to the middle panel) a dart tilted by these Euler angles
  // (degrees, 0..360 as read back) points at.
  engine::Vec2 AimPoint(engine::Vec3 euler) const;
  // Where in sector index the dart's point sticks when it was aimed at aim (both local to the
  // middle panel), so that the whole dart, as it will hang there, lies inside the sector and,
  // where the sector has room, off its label: the aim itself when it is such a point, else
  // the nearest one.
  engine::Vec2 LandingPoint(int index, engine::Vec2 aim) const;

 protected:
  void PrepareOption() override;
  void PrepareGame() override;
  void StartGame() override;
  void UpdateGame() override;
  void OnDestroyObj() override;
  std::string GetResult() override { return m_sResult; }
  // The wheel is laid out anew from the options in play at every play.
  bool RebuildsEachPlay() const override { return true; }
  engine::Node* GetCustomPopup() override { return nullptr; }

 private:
  void SetCharacterData(const std::string& modelName, ECharacter character);
  void InitialVariable();
  void InitialObject();
  void SetCurve();
  void ResetObject();
  void ObjectReset(engine::Node& node);
  void SetCircle();
  void SetDartAnim();
  void SetButton();
  void ClickShoot();
  int FindResult(engine::Vec2 target);
  void SetMoveAnim(engine::Vec2 target);
  void DelayTime();
  void SetNotification();
  void SetNotiCharacterAnim();
  void DisplayResult();
  engine::Vec2 ToPanel(engine::Vec3 world) const;
  engine::Vec3 ToWorld(engine::Vec2 panel) const;
  engine::Vec2 WheelCentre() const;
  engine::Vec2 AnnouncedCharacterPos() const;

  int m_iQuestionCount = 0;
  AnimateCurve m_NowCurve;
  engine::Ref<engine::Node> m_Roulettes;
  engine::Ref<engine::Node> m_RouletteFrame;
  engine::Ref<engine::Node> m_Texts;
  engine::Ref<engine::Node> m_DartObj;
  engine::Ref<CustomButton> m_ShootBtn;
  engine::Ref<engine::Node> m_Dart;
  engine::Ref<engine::Node> m_Character;
  std::vector<SectorView*> m_ListRoulettes;
  std::vector<float> m_SectorAngles;
  // Where each sector begins, in degrees on from where the first one begins.
  std::vector<float> m_SectorStarts;
  std::vector<engine::Node*> m_ListTexts;
  std::shared_ptr<TemplateFactory<SectorView>> m_TemplateFactory;
  std::unique_ptr<ObjectPool<SectorView*>> m_ObjectPool;
  std::string m_sResult;
  engine::Vec2 m_DartStartPos{};
  engine::Vec2 m_DartPivot{0.35f, 0.92f};
  // The dart picture's body, as fractions of its rectangle from the bottom left.
  std::vector<engine::Vec2> m_DartBody{{0.35f, 0.92f}, {0.40f, 0.80f}, {0.44f, 0.67f},
                                       {0.48f, 0.53f}, {0.53f, 0.40f}, {0.61f, 0.18f},
                                       {0.37f, 0.12f}, {0.87f, 0.18f}};
  engine::Vec2 m_NotiCharacterPos{607.5f, -870};
  engine::Vec2 m_CharacterTargetPos{0, -380};
  float m_fAngle = 360;
  float m_fHalf = 0.5f;
  float m_fRepairAngle = 90;
  float m_fFillAmount = 1;
  float m_fCircle = 360;
  float m_fAnimTime = 0.1f;
  float m_fSectorWidth = 400;
  float m_fTextLeftRight = 40;
  float m_fTextBottom = 75;
  int m_iRotationDartRanCount = 10;
  int m_iCurveRandomX = 0;
  int m_iCurveRandomZ = 0;
  bool m_bStart = false;
  std::vector<std::shared_ptr<engine::tween::RotationTween>> m_ListUIRotationDart;
  engine::Ref<UIAnimationMono> m_DartFadeIn;
  std::shared_ptr<UIGlobalPositionAnimation> m_uIPositionDart;
  std::shared_ptr<engine::tween::ScaleTween> m_uIScaleDart;
  std::shared_ptr<engine::DataAsset<CharacterModel>> m_CharacterModel;
  // Decoded with the page, not on the frame the dart lands.
  std::shared_ptr<engine::Sprite> m_TalkSprite;
  const Game01CharacterData* m_CharacterData = nullptr;
  Phase phase_ = Phase::Built;
};

}  // namespace Game
