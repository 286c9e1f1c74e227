/*
 * Carries a game page through one visit, from the list it is given to the announced and recorded
 * result. WakeUp takes a Visit into road_, ApplyPlan turns its plan into inPlay_, weights_ and
 * m_sArrOption, and the page then prepares its option list or, with too few options for a game,
 * draws at once. ShowResult announces, records and reports drawn_; Restart starts the next play on
 * the same board or reloads the scene through ReEnter. Option numbers in drawn_ and weights_ are
 * places in inPlay_, which ListIndex turns into places in the list. Delayed steps pass through
 * Guard, so they die with the visit_ token that EndVisit drops.
 */
#include "game/framework/GameView.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>

#include "core/DataManager.h"
#include "core/GameCatalog.h"
#include "core/IAudioManager.h"
#include "core/IQuestionBank.h"
#include "core/IUpdate.h"
#include "core/IViewManager.h"
#include "core/PublicFunction.h"
#include "core/SingletonManager.h"
#include "core/UnitTestingDataForGame.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/framework/OptionButtonView.h"
#include "game/framework/OptionListView.h"
#include "game/framework/RoundPill.h"
#include "model/QuestionBank.h"
#include "model/ResultHistory.h"
#include "model/StringManager.h"
#include "ui/UIAnimatorManager.h"

namespace Game {

namespace {
// What a page hands the page that replaces it on the same visit: the plays and results so far.
struct ReEntry {
  // True only in a note left by ReEnter; the blank note WakeUp writes back holds false, so it
  // changes no counters.
  bool pending = false;
  // Compared with the game of the page that wakes up, so one game's counters are not taken over by
  // another.
  EGame game = EGame::DART;
  int plays = 0;
  int results = 0;
};

// Public kit pictures that stand in for a game pack's missing toolbar pictures.
std::shared_ptr<engine::Sprite> PackOrKit(ResourcePack* pack, ResourcePack* kit,
                                          const std::string& name, const char* kitName) {
  // The game's own picture wins. The kit is asked only when the pack is null or lacks the name,
  // and the result is null when neither can supply one.
  std::shared_ptr<engine::Sprite> s = pack ? pack->GetSprite(name) : nullptr;
  if (!s && kit) s = kit->Engine().FindSprite(kitName);
  return s;
}
}  // namespace

// ---- entering the page ----

void GameView::WakeUp() {
  // Has to come first: it sets m_eGame, the public pack and the controller that the following
  // steps read.
  InitGameData();
  InitToolbar();
  if (m_GameController) m_GameController->CreateGameModel();
  ChangeToolBarSprite();
  // On false the visit is already over and another page was requested, so nothing more may be set
  // up here.
  if (!ResetOptions()) return;
  // The play about to begin is already counted: after two restarts on the same page the count is
  // 3.
  playCount_ = 1;
  if (Model::DataManager* data = SingletonManager::Instance().DataManager())
    if (data->HasInfo<ReEntry>()) {
      const ReEntry carried = data->GetInfo<ReEntry>();
      // Blanked as soon as it is read, so the counters are carried over once and a later visit
      // starts from 1.
      data->SetInfo<ReEntry>(ReEntry{});
      if (carried.pending && carried.game == m_eGame) {
        // Restart counts the new play before ReEnter stores the number, so it is taken as it is: a
        // page at 1 stores 2, and the next page starts at 2, not 3.
        playCount_ = carried.plays;
        resultCount_ = carried.results;
      }
    }
  // PrepareOption is skipped here, so no option list is prepared; Restart has to allow for that
  // when more options come back.
  if (withoutGame_) {
    PlayWithoutGame();
    return;
  }
  PrepareOption();
}

void GameView::InitGameData() {
  m_GamePublicPack = m_ViewManager->GetResource(ResourceName::GAME_PUBLIC_PACK);
  // A generator that came with the visit is kept. Since ReEnter hands road_ on, the draws go on in
  // one sequence across reloaded scenes instead of starting from a new seed.
  road_ = ReceiveVisit();
  if (!road_.generator)
    road_.generator = std::make_shared<std::mt19937>(engine::Random::NextSeed());
  m_eGame = road_.game;
  m_eCharacter = road_.character;
  m_ToolbarData.g_bBack = false;
  if (engine::Node* panel =
          InstantiateResourcePackObject(m_GamePublicPack, MIDDLEPANELNAME, &GetNode())) {
    panel->SetName(MIDDLEPANELNAME);
    m_MiddlePanel = panel->Handle();
  }
  m_GameController = m_EGameFactory.GetGameController(m_eGame);
  m_Notification = m_ViewManager->GetGameNotifaication();
  // Made after the middle panel, so it covers the game's objects.
  if (engine::Node* mask =
          InstantiateResourcePackObject(m_GamePublicPack, ObjectsName::MASK, &GetNode())) {
    // Hidden until ShowResult switches it on; Restart hides it again before the next play.
    mask->SetActive(false);
    m_Mask = mask->Handle();
  }
  // The pill is optional: without it roundPill_ stays empty and ShowRound does nothing.
  if (engine::Node* pill =
          InstantiateResourcePackObject(m_GamePublicPack, RoundPill::kTemplate, &GetNode()))
    if (auto* view = pill->GetComponent<RoundPill>()) roundPill_ = view->Handle<RoundPill>();
}

Visit GameView::ReceiveVisit() {
  Model::DataManager* data = SingletonManager::Instance().DataManager();
  const GameEntry* here = GameCatalog::Instance().FindByPage(EPageSerializeField);
  if (data && data->HasInfo<Visit>()) {
    Visit visit = data->GetInfo<Visit>();
    // A stored visit for another game is passed over, so this page does not run with that game's
    // list and plan. A page the catalog does not know takes whatever visit is stored.
    if (!here || visit.game == here->game) return visit;
  }
  // This game's scene opened directly (development runs): its start data stands in for the
  // road.
  Visit visit;
  if (here) {
    visit.game = here->game;
    visit.bank = here->bank;
  }
  if (auto* start = GetNode().GetWorld().FindFirstObjectOfType<UnitTestingDataForGame>(true)) {
    visit.character = start->GetECharacter();
    visit.list = start->iOptionListIndex();
  }
  return visit;
}

void GameView::InitToolbar() {
  SetGameToolbar(false);
  if (IToolbar* toolbar = m_Toolbar()) toolbar->SetAlignment(EAlignment::CENT);
}

void GameView::ChangeToolBarSprite() {
  IToolbar* toolbar = m_Toolbar();
  if (!toolbar) return;
  GameToolbarSpriteNames n = m_EGameFactory.GetGameToolbarSpriteNames(m_eGame);
  ResourcePack* pack = m_EpageResourcePack;
  ResourcePack* kit = m_GamePublicPack;
  GameToolbarSprites s;
  s.g_Again = PackOrKit(pack, kit, n.g_Again, "Btn_Again");
  s.g_AgainLight = PackOrKit(pack, kit, n.g_AgainLight, "Btn_Again_pressed");
  s.g_Home = PackOrKit(pack, kit, n.g_Home, "Btn_Home");
  s.g_HomeLight = PackOrKit(pack, kit, n.g_HomeLight, "Btn_Home_pressed");
  s.g_Share = PackOrKit(pack, kit, n.g_Share, "Btn_Share");
  s.g_ShareLight = PackOrKit(pack, kit, n.g_ShareLight, "Btn_Share_pressed");
  toolbar->SetSprite(s);
}

// Judges the size of the whole list, not of the options in play; a round that has shrunk below the
// minimum is handled by withoutGame_ instead.
bool GameView::ResetOptions() {
  m_sArrOption = ListOptions();
  listSize_ = static_cast<int>(m_sArrOption.size());
  // This range holds only when the catalog has no entry for the game.
  int low = 2, high = ConstClass::MAX_OPTION;
  if (const GameEntry* entry = GameCatalog::Instance().Find(m_eGame)) {
    low = entry->minOptions;
    high = entry->maxOptions;
  }
  const int n = listSize_;
  // An upper bound of zero or less means no limit: with low 2 and high 0, a list of 50 is
  // accepted.
  if (n >= low && (high <= 0 || n <= high)) {
    ApplyPlan();
    return true;
  }
  if (m_GameController) m_GameController->SetOption(m_sArrOption);
  // A list the game cannot play never reaches it: the player picks another one.
  engine::Log::Warning(EnumName(m_eGame) + " cannot play a list of " + std::to_string(n) +
                       " options (it takes " + std::to_string(low) +
                       (high > 0 ? " to " + std::to_string(high) : " or more") +
                       "); back to the option page");
  // The token goes before the page change is requested, so steps still waiting do not act on a
  // page that is being left.
  EndVisit();
  m_ViewManager->GoTargetPage(EPage::CHOOSE_OPTION);
  return false;
}

// Runs at the start and again on each Restart with a plan, because the plan may then name other
// options. It needs listSize_, which ResetOptions sets.
void GameView::ApplyPlan() {
  DrawPlan plan;
  if (road_.plan) plan = road_.plan();
  const int n = listSize_;
  bool known = true;
  for (size_t k = 0; k < plan.inPlay.size(); ++k) {
    const int i = plan.inPlay[k];
    // Places must rise strictly and stay inside the list. With n = 5, {0, 2, 4} passes, while {2,
    // 0}, {1, 1} and {5} are refused.
    if (i < 0 || i >= n || (k > 0 && i <= plan.inPlay[k - 1])) known = false;
  }
  if (!known) {
    engine::Log::Warning(
        "the draw plan names options the list does not have in order; every "
        "option plays, each once");
    // The weights go too, since they are matched by position to the options just refused.
    plan.inPlay.clear();
    plan.weights.clear();
  }
  noRepeat_ = plan.noRepeat;
  // The pill gets the plan as it stands here: an empty inPlay has not yet been filled in, and the
  // weights have not been checked.
  ShowRound(plan);
  inPlay_ = plan.inPlay;
  // An empty plan means the whole list: n = 4 gives {0, 1, 2, 3}.
  if (inPlay_.empty()) {
    inPlay_.resize(static_cast<size_t>(n));
    std::iota(inPlay_.begin(), inPlay_.end(), 0);
  }
  weights_ = plan.weights;
  if (!weights_.empty()) {
    // Weights are taken all together or not at all: one missing or out of range drops the whole
    // set.
    const bool fits = weights_.size() == inPlay_.size() &&
                      std::all_of(weights_.begin(), weights_.end(), [](int w) {
                        return w >= DrawPlan::kLeastWeight && w <= DrawPlan::kMostWeight;
                      });
    if (!fits) {
      engine::Log::Warning("the draw plan's weights do not match its options; each counts once");
      weights_.clear();
    } else if (std::adjacent_find(weights_.begin(), weights_.end(), std::not_equal_to<int>()) ==
               weights_.end()) {
      // Weights of {3, 3, 3} give the same shares as no weights. Clearing them also makes
      // RecordResult store the play as not weighted.
      weights_.clear();  // all equal: the plain draw
    }
  }
  // The texts shown: the whole list (read once, as a list without settings always was) or the
  // options in play.
  const bool whole = static_cast<int>(inPlay_.size()) == n;
  // After a play with fewer options m_sArrOption holds only those texts, so its size tells whether
  // it is still the whole list. With 4 in the list and 3 texts left from the last play, the list
  // is read again before texts are picked by place.
  if (!whole || static_cast<int>(m_sArrOption.size()) != n) {
    std::vector<std::string> all =
        static_cast<int>(m_sArrOption.size()) == n ? std::move(m_sArrOption) : ListOptions();
    if (whole) {
      m_sArrOption = std::move(all);
    } else {
      m_sArrOption.clear();
      for (int i : inPlay_)
        if (i < static_cast<int>(all.size())) m_sArrOption.push_back(all[static_cast<size_t>(i)]);
    }
  }
  if (m_GameController) m_GameController->SetOption(m_sArrOption);
  int low = 2;
  if (const GameEntry* entry = GameCatalog::Instance().Find(m_eGame)) low = entry->minOptions;
  // For a game that needs 2, a no-repeat round with one option left is played without the game.
  withoutGame_ = static_cast<int>(inPlay_.size()) < low;
}

std::vector<std::string> GameView::ListOptions() const {
  IQuestionBank* bank = SingletonManager::Instance().IQuestionBank();
  return bank ? bank->GetListOptions(road_.list, INT_MAX) : std::vector<std::string>{};
}

// With {0, 2, 5} in play, option 1 is place 2 in the list; a number outside the options in play
// gives -1.
int GameView::ListIndex(int option) const {
  return option >= 0 && option < static_cast<int>(inPlay_.size())
             ? inPlay_[static_cast<size_t>(option)]
             : -1;
}

std::vector<int> GameView::DrawnInList() const {
  std::vector<int> out;
  // An unknown option stays in as -1, so the result keeps the length and order of drawn_.
  for (int i : drawn_) out.push_back(ListIndex(i));
  return out;
}

int GameView::WeightOf(int option) const {
  // Falls back to 1 rather than 0, so a total summed over at least one option is positive.
  if (weights_.empty() || option < 0 || option >= static_cast<int>(weights_.size())) return 1;
  return weights_[static_cast<size_t>(option)];
}

void GameView::PlayWithoutGame() {
  if (!InVisit() || m_sArrOption.empty()) return;
  engine::Log::Info("the last option of the round, " + m_sArrOption.front() +
                    ", is drawn without a game");
  // Must come before ShowResult, which records and reports what was drawn. The 0 is a place in
  // inPlay_: with {3} in play, DrawnInList reports 3.
  RecordDraw({0});
  ShowResult();
}

bool GameView::ReEnter() {
  const GameEntry* entry = GameCatalog::Instance().Find(m_eGame);
  Model::DataManager* data = SingletonManager::Instance().DataManager();
  // Refuses before anything has changed, so Restart can still go on with StartGame on this page.
  if (!entry || !data || entry->scene.empty()) return false;
  // The next page takes the same visit (its generator, plan and counts) and builds the board
  // of the options now in play; nothing this page scheduled outlives it.
  data->SetInfo<Visit>(road_);
  data->SetInfo<ReEntry>(ReEntry{true, m_eGame, playCount_, resultCount_});
  // Comes after road_ and the counters are stored; from here on, guarded steps of this page no
  // longer run.
  EndVisit();
  SingletonManager::Instance().World().LoadScene(entry->scene);
  return true;
}

// ---- toolbar states ----

void GameView::SetToolButton(bool show) {
  m_ToolbarData.g_bBack = show;
  m_ToolbarData.g_bGame = false;
  if (IToolbar* toolbar = m_Toolbar()) toolbar->SetToolButton(m_ToolbarData);
}

void GameView::SetGameToolbar(bool activate) {
  // Leaves g_bBack at its last value, unlike SetToolButton, which sets both flags.
  m_ToolbarData.g_bGame = activate;
  if (IToolbar* toolbar = m_Toolbar()) toolbar->SetToolButton(m_ToolbarData);
}

// ---- result, again, leaving ----

void GameView::ShowResult() {
  SetToolButton(false);
  ShowResult(true);
}

void GameView::ShowResult(bool sound) {
  // A late call after the visit has ended neither counts, announces nor records a result.
  if (!InVisit()) return;
  SetGameToolbar(true);
  if (engine::Node* mask = m_Mask.Get()) mask->SetActive(true);
  ++resultCount_;
  RecordResult();
  // Straight to the overlay the page holds; the result does not travel back through the page
  // manager.
  std::string result = withoutGame_ && !m_sArrOption.empty() ? m_sArrOption.front() : GetResult();
  if (m_Notification)
    m_Notification->CallAnnounce(result, sound);
  else
    engine::Log::Warning("no result announcement to show: " + result);
  // Reported as places in the list, since places in inPlay_ change meaning between plays. The plan
  // is asked for again only after this report, so the pill can show the round with this draw
  // included; inPlay_ itself stays as played until Restart.
  if (road_.drawn) road_.drawn(DrawnInList());
  // The round has moved on.
  if (noRepeat_ && road_.plan) ShowRound(road_.plan());
}

void GameView::ShowRound(const DrawPlan& plan) {
  if (RoundPill* pill = roundPill_.Get()) pill->Show(plan);
}

void GameView::RecordResult() {
  SingletonManager& reg = SingletonManager::Instance();
  Model::ResultHistory* history = reg.ResultHistory();
  Model::QuestionBank* bank = reg.QuestionBank();
  const Model::QuestionsClass* lists = bank ? bank->m_QuestionData() : nullptr;
  if (!history || !lists) return;
  const int list = road_.list;
  const std::vector<std::string>& names = lists->m_ListListNamesView();
  // The history is keyed by the list's name, so a number without a name cannot be stored.
  if (list < 0 || list >= static_cast<int>(names.size())) {
    engine::Log::Warning("the result is not recorded: list " + std::to_string(list) +
                         " is not in the bank");
    return;
  }
  Model::HistoryEntry entry;
  entry.time = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
  entry.game = EnumName(m_eGame);
  entry.noRepeat = noRepeat_;
  entry.weighted = !weights_.empty();
  // The options as drawn, not the announcement's text: that one may be cut short. The
  // history keeps the first ones only, so only those are copied.
  size_t read = 0;
  // Invalid numbers are stepped over without taking up room. If the limit were 3 and 5 valid
  // options were drawn, reading would stop at 3 and entry.drawn would be 3 + (5 - 3) = 5.
  for (; read < drawn_.size() &&
         entry.results.size() < static_cast<size_t>(Model::ResultHistory::kMaxResults);
       ++read)
    if (const int i = drawn_[read]; i >= 0 && i < static_cast<int>(m_sArrOption.size()))
      entry.results.push_back(m_sArrOption[static_cast<size_t>(i)]);
  // What was drawn past those is counted, not read.
  if (read < drawn_.size())
    entry.drawn = static_cast<int>(entry.results.size() + (drawn_.size() - read));
  // Used when no drawn number gave a text. A play without a game is left out, because there is no
  // game whose result could be read.
  if (entry.results.empty() && !withoutGame_)
    if (std::string shown = GetResult(); !shown.empty()) entry.results.push_back(std::move(shown));
  history->Record(bank->GetSheetName(), names[static_cast<size_t>(list)], std::move(entry));
}

void GameView::Restart() {
  if (!InVisit()) return;
  if (m_Notification) m_Notification->CloseAnnounce(false);
  SetGameToolbar(false);
  if (engine::Node* mask = m_Mask.Get()) mask->SetActive(false);
  // Moves the play number on before anything starts, so steps left over from the last play cannot
  // run into this one.
  NewPlay();
  // A list without settings plays the same options every time.
  if (!road_.plan) {
    StartGame();
    return;
  }
  // Copied because ApplyPlan overwrites it. If {0, 1, 2, 3} was shown and 1 was drawn without
  // repeats, the plan may now give {0, 2, 3}, which no longer fits the board.
  const std::vector<int> shown = inPlay_;
  // Such a play may have had no board at all, so even an unchanged set of options then calls for a
  // new page.
  const bool wasWithoutGame = withoutGame_;
  ApplyPlan();
  if (withoutGame_) {
    PlayWithoutGame();
    return;
  }
  // Another set of options (a no-repeat round moved on): a board built once is built anew.
  if ((inPlay_ != shown || wasWithoutGame) && !RebuildsEachPlay() && ReEnter()) return;
  // Reached when the board still fits, when the game rebuilds it each play, or when ReEnter could
  // not load a scene.
  StartGame();
}

void GameView::NewPlay() {
  // Guard compares this number with the one it stored, so raising it cancels the steps bound to
  // the earlier play.
  if (visit_) ++*visit_;
  ++playCount_;
  // Otherwise the last play's options would be recorded and reported again with the new ones.
  drawn_.clear();
}

void GameView::EndVisit() {
  // Makes a second call harmless: ReEnter ends the visit, and OnDestroy calls this again.
  if (!visit_) return;
  visit_.reset();
  for (auto& t : tweens_) UIAnimatorManager::Remove(t);
  tweens_.clear();
  StopControlSound();
}

void GameView::OnDestroy() {
  // Covers a page that is destroyed while its visit is still running.
  EndVisit();
  ViewBehavior::OnDestroy();
}

void GameView::Finish() {
  if (m_Notification) m_Notification->CloseAnnounce(true);
}

// ---- the visit token ----

std::function<void()> GameView::Guard(std::function<void()> step, StepScope scope) {
  // Held weakly, so a waiting step does not keep the visit alive. Since OnDestroy ends the visit,
  // a step that captured this is dropped once the page is gone.
  std::weak_ptr<int> visit = visit_;
  const bool wholeVisit = scope == StepScope::Visit;
  // Fixed when the step is wrapped, not when it runs. A step wrapped at 4 is dropped once NewPlay
  // makes it 5, unless its scope is the whole visit.
  const int play = visit_ ? *visit_ : -1;
  return [visit, wholeVisit, play, step = std::move(step)] {
    std::shared_ptr<int> v = visit.lock();
    if (!v || (!wholeVisit && *v != play) || !step) return;
    step();
  };
}

void GameView::After(float seconds, std::function<void()> step, StepScope scope) {
  if (!InVisit()) return;
  // The countdown is not cancelled when the play or visit ends; it runs out, and Guard discards
  // the step.
  SingletonManager::Instance().IUpdate()->AddCountDownTimeFunction(
      DUpdateFunction::Lambda(Guard(std::move(step), scope)), seconds);
}

void GameView::TrackTween(const engine::tween::TweenPtr& tween) {
  if (std::find(tweens_.begin(), tweens_.end(), tween) == tweens_.end()) tweens_.push_back(tween);
}

void GameView::PlayControlSound(EAudio audio) {
  if (!InVisit() || !m_AudioManager) return;
  // There is room for one stop function only; starting a second sound first would lose the means
  // to stop the earlier one.
  StopControlSound();
  stopControl_ = m_AudioManager->ControlPlayMusic(audio);
}

void GameView::StopControlSound() {
  // Taken out and cleared before it is called, so calling this again, even from within the stop
  // function, does nothing.
  DFunction stop = std::move(stopControl_);
  stopControl_ = DFunction();
  if (stop) stop.Invoke();
}

// ---- the option list ----

void GameView::PreparingOptionList(EOptionType type) {
  if (engine::Node* list =
          InstantiateResourcePackObject(m_GamePublicPack, GameViewName::OPTION_LIST_VIEW))
    if (auto* view = list->GetComponentInChildren<OptionListView>(true))
      m_OptionListView = view->Handle<OptionListView>();
  OptionListView* list = m_OptionListView.Get();
  if (!list) return;
  if (engine::Node* b =
          InstantiateResourcePackObject(m_GamePublicPack, GameViewName::OPTION_BUTTON_VIEW))
    if (auto* view = b->GetComponentInChildren<OptionButtonView>(true)) {
      m_OptionButtonView = view->Handle<OptionButtonView>();
      // The two callbacks depend on each other: the first puts the popup in pendingPopup_, and
      // ShowDescription finds nothing to open without it.
      view->InitOptionButton([this] { ShowOffOptionListViewAndStartGame(); },
                             [this] { ShowDescription(); });
      view->SetAlignmentY(GetOptionButtonPos());
    }
  ChangeOptionButtonSprite();
  if (type == EOptionType::ROLL) list->SetReelFactoryMaker([this] { return CreateReelFactory(); });
  ResourcePack* kit = m_GamePublicPack;
  list->InitCard(m_sArrOption, kit ? kit->GetSprite(SpritesName::CARD_BACK) : nullptr,
                 kit ? kit->GetSprite(SpritesName::CARD_FOR) : nullptr, type);
  // The callbacks hold this handle instead of the page and look the button up at each call, so
  // they do nothing once it is gone.
  engine::Ref<OptionButtonView> button = m_OptionButtonView;
  list->SetEnableOptionButtonDelegate(
      [button] {
        if (OptionButtonView* b = button.Get()) b->EnableOptionButtonClick();
      },
      [button] {
        if (OptionButtonView* b = button.Get()) b->UnEnableOptionButtonClick();
      });
  list->InitAnimation();
  list->SetOptionText(m_sArrOption);
}

void GameView::ChangeOptionButtonSprite() {
  OptionButtonView* view = m_OptionButtonView.Get();
  if (!view || !m_EpageResourcePack) return;
  OptionButtonSpriteNames n = m_EGameFactory.GetOptionButtonSpriteNames(m_eGame);
  ResourcePack* kit = m_GamePublicPack;
  OptionButtonView::ChangeSprite(
      view->m_BtnConfirm, PackOrKit(m_EpageResourcePack, kit, n.g_Confirm, "Button"),
      PackOrKit(m_EpageResourcePack, kit, n.g_ConfirmLight, "Button_pressed"));
}

void GameView::PlayerCardListAnimation() {
  if (OptionListView* list = m_OptionListView.Get()) list->PlayAnimation();
}

void GameView::ShowOffOptionListViewAndStartGame() {
  if (!InVisit()) return;
  if (OptionListView* list = m_OptionListView.Get()) list->ShowOff();
  // With a description dialog the game starts from its close button only, so it is never
  // built twice.
  engine::Node* popup = GetCustomPopup();
  // Kept for ShowDescription to open; without a popup the handle is empty and that call returns at
  // once.
  pendingPopup_ = popup ? popup->Handle() : engine::Ref<engine::Node>();
  if (!popup) RunGame();
}

void GameView::RunGame() {
  // Done once for the board. Restart calls StartGame alone, so StartGame has to cope with a board
  // that has already been played.
  PrepareGame();
  StartGame();
}

// ---- the description dialog ----

std::string GameView::GetGameDescription() {
  SingletonManager& reg = SingletonManager::Instance();
  std::string key = m_EGameFactory.GetGameDescriptionKey(m_eGame);
  return reg.StringManager() ? reg.StringManager()->GetString(key) : key;
}

engine::Node* GameView::GetCustomPopup() {
  // Makes a new popup at each call rather than finding an existing one, so call it once per start.
  return InstantiateResourcePackObject(m_GamePublicPack, GameViewName::POPUP_VIEW);
}

void GameView::ShowDescription() {
  engine::Node* popup = pendingPopup_.Get();
  // Given up before the dialog opens, so a second call cannot set up the same popup twice.
  pendingPopup_.Reset();
  if (!popup) return;
  InitDialogView(popup);
  ChangeDialogView(GetGameDescription(), nullptr);
  SetStartButton(GetCloseDialogButton());
}

void GameView::InitDialogView(engine::Node* dialog) {
  if (DialogView* previous = m_DialogView.Get()) previous->ShowOff();
  auto* view = dialog ? dialog->GetComponentInChildren<DialogView>(true) : nullptr;
  // Emptied when the node has no dialog, so later calls do not reach the previous one.
  m_DialogView = view ? view->Handle<DialogView>() : engine::Ref<DialogView>();
  if (!view) return;
  view->InitDialog();
  view->Show();
}

void GameView::ChangeDialogView(const std::string& talk,
                                std::shared_ptr<engine::Sprite> character) {
  DialogView* view = m_DialogView.Get();
  if (!view) return;
  view->ChangeCharacter(std::move(character));
  view->ChangeTalk(talk);
}

void GameView::SetStartButton(engine::Button* button) {
  // Guarded, so a click that arrives after the visit has ended does not start a game.
  if (button) button->AddListener(Guard([this] { RunGame(); }));
}

engine::Button* GameView::GetCloseDialogButton() const {
  DialogView* view = m_DialogView.Get();
  return view ? view->GetCloseButton() : nullptr;
}

// ---- helpers ----

engine::Node* GameView::InstantiateResourcePackObject(ResourcePack* pack, const std::string& name,
                                                      engine::Node* parent) {
  if (!pack || !parent) return nullptr;
  auto tpl = pack->GetObject<engine::Template>(name);
  return tpl ? tpl->Instantiate(*parent) : nullptr;
}

std::string GameView::CharacterModelName() const {
  const GameEntry* entry = GameCatalog::Instance().Find(m_eGame);
  return entry ? entry->characterModel : std::string();
}

int GameView::DrawIndex(int n) {
  if (n < 1) return 0;
  // Weights count only when n matches their number: with 4 weights, a draw among 3 is uniform, as
  // it cannot be about the same options.
  if (static_cast<int>(weights_.size()) != n)
    return std::uniform_int_distribution<int>(0, n - 1)(DrawGenerator());
  std::vector<int> all(static_cast<size_t>(n));
  std::iota(all.begin(), all.end(), 0);
  return DrawAmong(all);
}

// Draws among some of the options in play by their weights; one listed twice counts twice. An
// empty list gives 0, which is also a valid option, so callers must rule that case out themselves.
int GameView::DrawAmong(const std::vector<int>& options) {
  if (options.empty()) return 0;
  long total = 0;
  for (int i : options) total += WeightOf(i);
  // Whole numbers: each option's share is exactly its weight over the total.
  long at = std::uniform_int_distribution<long>(0, total - 1)(DrawGenerator());
  // Walks through the weights until the drawn number is used up. With weights 1, 3, 2 the total is
  // 6; a draw of 3 goes to 2, then to -1, so the second option wins, as it does for 1, 2 and 3:
  // three cases in six.
  for (int i : options) {
    at -= WeightOf(i);
    if (at < 0) return i;
  }
  // Not reached in practice, since the drawn number is below the total and the loop brings it
  // under zero.
  return options.back();
}

std::vector<int> GameView::DrawOrder(int n, int count) {
  if (n < 1) return {};
  if (static_cast<int>(weights_.size()) != n)
    return Model::PublicFunction::GetRandomListOrder(n, count, DrawGenerator());
  // Each option's key is an exponential time with its weight as the rate; in order of the
  // keys, each next option comes first among those left with the share of its weight.
  const int k = std::clamp(count, 0, n);
  std::vector<std::pair<double, int>> keys(static_cast<size_t>(n));
  std::exponential_distribution<double> time(1.0);
  // A larger weight shortens the time: a draw of 1.5 at weight 3 gives 0.5 and comes before a draw
  // of 0.9 at weight 1.
  for (int i = 0; i < n; ++i)
    keys[static_cast<size_t>(i)] = {time(DrawGenerator()) / WeightOf(i), i};
  // Only the first k places are put in order; the rest are not read.
  std::partial_sort(keys.begin(), keys.begin() + k, keys.end());
  std::vector<int> order(static_cast<size_t>(k));
  for (int i = 0; i < k; ++i) order[static_cast<size_t>(i)] = keys[static_cast<size_t>(i)].second;
  return order;
}

std::mt19937& GameView::DrawGenerator() {
  // Normally set by InitGameData already. The draws here share this generator, so a visit that
  // brings one with a fixed seed can be repeated as long as the order of draws stays the same.
  if (!road_.generator)
    road_.generator = std::make_shared<std::mt19937>(engine::Random::NextSeed());
  return *road_.generator;
}

}  // namespace Game
