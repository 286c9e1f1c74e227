#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Delegate.h"
#include "core/EAudio.h"
#include "core/EnumFactory.h"
#include "core/GameController.h"
#include "core/INotification.h"
#include "core/IToolbar.h"
#include "core/ResourcePack.h"
#include "core/ViewBehavior.h"
#include "core/Visit.h"
#include "engine/Asset.h"
#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/CharacterModel.h"
#include "game/framework/IOptionFactory.h"

class ResourcePack;

namespace Game {

class OptionListView;
class RoundPill;
class OptionButtonView;
class DialogView;

// The base of every game page. It reads the game, the character and the options, builds the
// middle panel and the mask, sets the toolbar, shows the option cards for the games that have
// them, announces the result and runs the again button. A game adds its own steps through
// PrepareOption, PrepareGame, StartGame and GetResult.
//
// The rules every game obeys live here: every countdown (After) and every tween end callback
// (OnEnd) goes through the visit token and is dropped once the page is being left or a newer
// play has started; leaving removes every tween the page tracked and stops the looping
// control sound (PlayControlSound); a list outside the game's option range never reaches the
// game.
class GameView : public View::ViewBehavior {
 public:
  static constexpr const char* MIDDLEPANELNAME = "MiddlePanel";
  struct SpritesName {
    static constexpr const char* CARD_BACK = "Card01";
    static constexpr const char* CARD_FOR = "Card02";
  };
  struct ObjectsName {
    static constexpr const char* MASK = "Mask";
  };
  struct GameDataName {
    static constexpr const char* GAME01_DATA = "Game01CharacterData";
    static constexpr const char* GAME02_DATA = "Game02CharacterData";
    static constexpr const char* GAME03_DATA = "Game03CharacterData";
    static constexpr const char* GAME04_DATA = "Game04CharacterData";
    static constexpr const char* GAME05_DATA = "Game05CharacterData";
    static constexpr const char* GAME06_DATA = "Game06CharacterData";
  };

  // The again button.
  void Restart() override;
  void Leaving() override { EndVisit(); }
  // The playing state: back button shown or hidden, no game buttons.
  void SetToolButton(bool show);
  void ShowOffOptionListViewAndStartGame();

  // ---- what the page shows, for tests and the fairness run ----
  EGame Game() const { return m_eGame; }
  // What the road chose, as the page received it.
  const Visit& TheVisit() const { return road_; }
  const std::vector<std::string>& Options() const { return m_sArrOption; }
  // Results announced during this visit.
  int ResultCount() const { return resultCount_; }
  // Plays started during this visit (the first counts as 1).
  int PlayCount() const { return playCount_; }
  // The option indices the game drew for the current play, as the game reported them.
  const std::vector<int>& Drawn() const { return drawn_; }
  // The list indices of the options this play shows (Options() is their texts, in order).
  const std::vector<int>& InPlay() const { return inPlay_; }
  // How many options the whole list has (Options() may show fewer).
  int ListSize() const { return listSize_; }
  // How many times each option of this play counts, one per option shown; empty: once each.
  const std::vector<int>& Weights() const { return weights_; }
  // The list index of the game's option i; -1 for none.
  int ListIndex(int option) const;
  // The list indices of this play's draw.
  std::vector<int> DrawnInList() const;
  // This play was the last option of a no-repeat round, announced without a game.
  bool PlayedWithoutGame() const { return withoutGame_; }
  // False once the visit ended (leaving) or the list was refused.
  bool InVisit() const { return visit_ != nullptr; }
  engine::Node* MiddlePanel() const { return m_MiddlePanel.Get(); }
  engine::Node* Mask() const { return m_Mask.Get(); }
  OptionListView* OptionList() const { return m_OptionListView.Get(); }
  OptionButtonView* OptionButton() const { return m_OptionButtonView.Get(); }

 protected:
  // ---- what each game supplies ----
  void OnDestroyObj() override = 0;
  virtual void PrepareOption() = 0;
  virtual void PrepareGame() = 0;
  virtual void StartGame() = 0;
  virtual EAlignment GetOptionButtonPos() { return EAlignment::UP; }
  virtual std::string GetGameDescription();
  virtual engine::Node* GetCustomPopup();
  virtual std::string GetResult() = 0;
  // The reels game hands over its reel factory here.
  virtual std::unique_ptr<IOptionFactory> CreateReelFactory() { return nullptr; }

  // ---- the rules: steps a game schedules ----
  // How long a step stays wanted: until a newer play begins (the default), or for the whole
  // visit (an idle loop set up once in PrepareGame). Leaving drops both.
  enum class StepScope { Play, Visit };
  // Runs step after the seconds of frame time, unless the visit ended or a newer play began.
  void After(float seconds, std::function<void()> step, StepScope scope = StepScope::Play);
  // The tween's end callback (replacing the list, or added to it), under the same rule; the
  // tween is removed when the page is left.
  template <typename T>
  std::shared_ptr<T> OnEnd(const std::shared_ptr<T>& tween, std::function<void()> step,
                           bool add = false, StepScope scope = StepScope::Play) {
    if (!tween) return tween;
    Track(tween);
    tween->SetCallback(Guard(std::move(step), scope), add);
    return tween;
  }
  // A tween the page started; removed (without callbacks) when the page is left.
  template <typename T>
  std::shared_ptr<T> Track(const std::shared_ptr<T>& tween) {
    if (tween) TrackTween(tween);
    return tween;
  }
  // Wraps any other callback (a button listener, an arrival callback) in the visit token.
  std::function<void()> Guard(std::function<void()> step, StepScope scope = StepScope::Play);
  // The looping control sound; stopped when the page is left.
  void PlayControlSound(EAudio audio);
  void StopControlSound();
  // The game's draw for this play, by option index, in the order it shows them.
  void RecordDraw(std::vector<int> indices) { drawn_ = std::move(indices); }
  // Draws come from the visit's generator, by the play's weights when they cover n options
  // (else uniformly): an index in [0, n) (0 when n < 1), an order of 0..n-1 drawn without
  // repetition, each next one by the weights of what is left (its first `count` places), the
  // generator itself for a game's own distribution.
  int DrawIndex(int n);
  // One of the given option indices, by their weights.
  int DrawAmong(const std::vector<int>& options);
  std::vector<int> DrawOrder(int n) { return DrawOrder(n, n); }
  std::vector<int> DrawOrder(int n, int count);
  std::mt19937& DrawGenerator();
  // How much option i counts in this play (1 without weights).
  int WeightOf(int option) const;
  // Whether StartGame builds the board anew from Options() each play; otherwise a play whose
  // options differ from the last one re-enters the page with the same visit.
  virtual bool RebuildsEachPlay() const { return false; }

  // This page's character in the character model of the game's pack (GameDataName), as the
  // game's own entry type; none (logged by the pack) when the model or the entry is missing.
  template <typename T = CharacterData>
  const T* CharacterDataOf() const {
    if (!m_EpageResourcePack) return nullptr;
    auto model =
        m_EpageResourcePack->GetObject<engine::DataAsset<CharacterModel>>(CharacterModelName());
    if (!model) return nullptr;
    return dynamic_cast<const T*>(model->Value().GetCharacterData(m_eCharacter));
  }

  // ---- the base's own steps ----
  void WakeUp() override;
  void Finish() override;
  void OnDestroy() override;
  void ShowResult();
  void ShowResult(bool sound);
  // Every announced result goes into the history of the list being played.
  void RecordResult();
  void RunGame();
  void PreparingCardList() { PreparingOptionList(EOptionType::CARD); }
  void PreparingReelList() { PreparingOptionList(EOptionType::ROLL); }
  void PlayerCardListAnimation();
  engine::Node* InstantiateResourcePackObject(ResourcePack* pack, const std::string& name,
                                              engine::Node* parent);
  engine::Node* InstantiateResourcePackObject(ResourcePack* pack, const std::string& name) {
    return InstantiateResourcePackObject(pack, name, m_MiddlePanel.Get());
  }
  void InitDialogView(engine::Node* dialog);
  void ChangeDialogView(const std::string& talk, std::shared_ptr<engine::Sprite> character);
  void SetStartButton(engine::Button* button);
  engine::Button* GetCloseDialogButton() const;
  void ShowDescription();

  EGame m_eGame = EGame::DART;
  ECharacter m_eCharacter = ECharacter::LUMO;
  ResourcePack* m_GamePublicPack = nullptr;
  std::vector<std::string> m_sArrOption;
  engine::Ref<engine::Node> m_MiddlePanel;
  engine::Ref<engine::Node> m_Mask;
  EGameFactory m_EGameFactory;
  IGameNotification* m_Notification = nullptr;
  std::unique_ptr<Controller::GameController> m_GameController;
  engine::Ref<OptionListView> m_OptionListView;
  engine::Ref<OptionButtonView> m_OptionButtonView;
  engine::Ref<DialogView> m_DialogView;

 private:
  void InitGameData();
  void InitToolbar();
  void ChangeToolBarSprite();
  bool ResetOptions();
  void SetGameToolbar(bool activate);
  void PreparingOptionList(EOptionType type);
  void ChangeOptionButtonSprite();
  void NewPlay();
  // Asks the visit's plan which options this play shows and how much each counts.
  void ApplyPlan();
  std::vector<std::string> ListOptions() const;
  // The last option of a round: announced at once, without a game.
  void PlayWithoutGame();
  bool ReEnter();
  void EndVisit();
  void TrackTween(const engine::tween::TweenPtr& tween);
  std::string CharacterModelName() const;
  Visit ReceiveVisit();

  Visit road_;
  std::shared_ptr<int> visit_ = std::make_shared<int>(0);  // holds the current play number
  std::vector<engine::tween::TweenPtr> tweens_;
  DFunction stopControl_;
  std::vector<int> drawn_;
  int listSize_ = 0;
  std::vector<int> inPlay_;
  std::vector<int> weights_;
  // This play's round: drawn options sit out (its results say so), and its pill.
  bool noRepeat_ = false;
  engine::Ref<RoundPill> roundPill_;
  void ShowRound(const DrawPlan& plan);
  bool withoutGame_ = false;
  engine::Ref<engine::Node> pendingPopup_;
  int resultCount_ = 0;
  int playCount_ = 0;
};

}  // namespace Game
