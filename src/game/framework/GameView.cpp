#include "game/framework/GameView.h"

#include <algorithm>
#include <chrono>
#include <climits>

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
#include "model/QuestionBank.h"
#include "model/ResultHistory.h"
#include "model/StringManager.h"
#include "ui/UIAnimatorManager.h"

namespace Game {

namespace {
// Public kit pictures that stand in for a game pack's missing toolbar pictures.
std::shared_ptr<engine::Sprite> PackOrKit(ResourcePack* pack, ResourcePack* kit,
                                          const std::string& name, const char* kitName) {
  std::shared_ptr<engine::Sprite> s = pack ? pack->GetSprite(name) : nullptr;
  if (!s && kit) s = kit->Engine().FindSprite(kitName);
  return s;
}
}  // namespace

// ---- entering the page ----

void GameView::WakeUp() {
  InitGameData();
  InitToolbar();
  if (m_GameController) m_GameController->CreateGameModel();
  ChangeToolBarSprite();
  if (!ResetOptions()) return;
  playCount_ = 1;
  PrepareOption();
}

void GameView::InitGameData() {
  m_GamePublicPack = m_ViewManager->GetResource(ResourceName::GAME_PUBLIC_PACK);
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
    mask->SetActive(false);
    m_Mask = mask->Handle();
  }
}

Visit GameView::ReceiveVisit() {
  Model::DataManager* data = SingletonManager::Instance().DataManager();
  const GameEntry* here = GameCatalog::Instance().FindByPage(EPageSerializeField);
  if (data && data->HasInfo<Visit>()) {
    Visit visit = data->GetInfo<Visit>();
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

bool GameView::ResetOptions() {
  IQuestionBank* bank = SingletonManager::Instance().IQuestionBank();
  m_sArrOption = bank ? bank->GetListOptions(road_.list, INT_MAX) : std::vector<std::string>{};
  if (m_GameController) m_GameController->SetOption(m_sArrOption);
  int low = 2, high = ConstClass::MAX_OPTION;
  if (const GameEntry* entry = GameCatalog::Instance().Find(m_eGame)) {
    low = entry->minOptions;
    high = entry->maxOptions;
  }
  const int n = static_cast<int>(m_sArrOption.size());
  if (n >= low && (high <= 0 || n <= high)) return true;
  // A list the game cannot play never reaches it: the player picks another one.
  engine::Log::Warning(EnumName(m_eGame) + " cannot play a list of " + std::to_string(n) +
                       " options (it takes " + std::to_string(low) +
                       (high > 0 ? " to " + std::to_string(high) : " or more") +
                       "); back to the option page");
  EndVisit();
  m_ViewManager->GoTargetPage(EPage::CHOOSE_OPTION);
  return false;
}

// ---- toolbar states ----

void GameView::SetToolButton(bool show) {
  m_ToolbarData.g_bBack = show;
  m_ToolbarData.g_bGame = false;
  if (IToolbar* toolbar = m_Toolbar()) toolbar->SetToolButton(m_ToolbarData);
}

void GameView::SetGameToolbar(bool activate) {
  m_ToolbarData.g_bGame = activate;
  if (IToolbar* toolbar = m_Toolbar()) toolbar->SetToolButton(m_ToolbarData);
}

// ---- result, again, leaving ----

void GameView::ShowResult() {
  SetToolButton(false);
  ShowResult(true);
}

void GameView::ShowResult(bool sound) {
  if (!InVisit()) return;
  SetGameToolbar(true);
  if (engine::Node* mask = m_Mask.Get()) mask->SetActive(true);
  ++resultCount_;
  RecordResult();
  // Straight to the overlay the page holds; the result does not travel back through the page
  // manager.
  std::string result = GetResult();
  if (m_Notification)
    m_Notification->CallAnnounce(result, sound);
  else
    engine::Log::Warning("no result announcement to show: " + result);
}

void GameView::RecordResult() {
  SingletonManager& reg = SingletonManager::Instance();
  Model::ResultHistory* history = reg.ResultHistory();
  Model::QuestionBank* bank = reg.QuestionBank();
  const Model::QuestionsClass* lists = bank ? bank->m_QuestionData() : nullptr;
  if (!history || !lists) return;
  const int list = road_.list;
  const std::vector<std::string>& names = lists->m_ListListNamesView();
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
  if (road_.plan) {
    const DrawPlan plan = road_.plan();
    entry.noRepeat = plan.noRepeat;
    entry.weighted =
        std::any_of(plan.weights.begin(), plan.weights.end(), [](int w) { return w != 1; });
  }
  // The options as drawn, not the announcement's text: that one may be cut short. The
  // history keeps the first ones only, so only those are copied.
  int drawn = 0;
  for (int i : drawn_) {
    if (i < 0 || i >= static_cast<int>(m_sArrOption.size())) continue;
    if (++drawn <= Model::ResultHistory::kMaxResults)
      entry.results.push_back(m_sArrOption[static_cast<size_t>(i)]);
  }
  if (drawn > static_cast<int>(entry.results.size())) entry.drawn = drawn;
  if (entry.results.empty())
    if (std::string shown = GetResult(); !shown.empty()) entry.results.push_back(std::move(shown));
  history->Record(bank->GetSheetName(), names[static_cast<size_t>(list)], std::move(entry));
}

void GameView::Restart() {
  if (!InVisit()) return;
  if (m_Notification) m_Notification->CloseAnnounce(false);
  SetGameToolbar(false);
  if (engine::Node* mask = m_Mask.Get()) mask->SetActive(false);
  NewPlay();
  StartGame();
}

void GameView::NewPlay() {
  if (visit_) ++*visit_;
  ++playCount_;
  drawn_.clear();
}

void GameView::EndVisit() {
  if (!visit_) return;
  visit_.reset();
  for (auto& t : tweens_) UIAnimatorManager::Remove(t);
  tweens_.clear();
  StopControlSound();
}

void GameView::OnDestroy() {
  EndVisit();
  ViewBehavior::OnDestroy();
}

void GameView::Finish() {
  if (m_Notification) m_Notification->CloseAnnounce(true);
}

// ---- the visit token ----

std::function<void()> GameView::Guard(std::function<void()> step, StepScope scope) {
  std::weak_ptr<int> visit = visit_;
  const bool wholeVisit = scope == StepScope::Visit;
  const int play = visit_ ? *visit_ : -1;
  return [visit, wholeVisit, play, step = std::move(step)] {
    std::shared_ptr<int> v = visit.lock();
    if (!v || (!wholeVisit && *v != play) || !step) return;
    step();
  };
}

void GameView::After(float seconds, std::function<void()> step, StepScope scope) {
  if (!InVisit()) return;
  SingletonManager::Instance().IUpdate()->AddCountDownTimeFunction(
      DUpdateFunction::Lambda(Guard(std::move(step), scope)), seconds);
}

void GameView::TrackTween(const engine::tween::TweenPtr& tween) {
  if (std::find(tweens_.begin(), tweens_.end(), tween) == tweens_.end()) tweens_.push_back(tween);
}

void GameView::PlayControlSound(EAudio audio) {
  if (!InVisit() || !m_AudioManager) return;
  StopControlSound();
  stopControl_ = m_AudioManager->ControlPlayMusic(audio);
}

void GameView::StopControlSound() {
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
      view->InitOptionButton([this] { ShowOffOptionListViewAndStartGame(); },
                             [this] { ShowDescription(); });
      view->SetAlignmentY(GetOptionButtonPos());
    }
  ChangeOptionButtonSprite();
  if (type == EOptionType::ROLL) list->SetReelFactoryMaker([this] { return CreateReelFactory(); });
  ResourcePack* kit = m_GamePublicPack;
  list->InitCard(m_sArrOption, kit ? kit->GetSprite(SpritesName::CARD_BACK) : nullptr,
                 kit ? kit->GetSprite(SpritesName::CARD_FOR) : nullptr, type);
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
  pendingPopup_ = popup ? popup->Handle() : engine::Ref<engine::Node>();
  if (!popup) RunGame();
}

void GameView::RunGame() {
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
  return InstantiateResourcePackObject(m_GamePublicPack, GameViewName::POPUP_VIEW);
}

void GameView::ShowDescription() {
  engine::Node* popup = pendingPopup_.Get();
  pendingPopup_.Reset();
  if (!popup) return;
  InitDialogView(popup);
  ChangeDialogView(GetGameDescription(), nullptr);
  SetStartButton(GetCloseDialogButton());
}

void GameView::InitDialogView(engine::Node* dialog) {
  if (DialogView* previous = m_DialogView.Get()) previous->ShowOff();
  auto* view = dialog ? dialog->GetComponentInChildren<DialogView>(true) : nullptr;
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
  return std::uniform_int_distribution<int>(0, n - 1)(DrawGenerator());
}

std::vector<int> GameView::DrawOrder(int n, int count) {
  return Model::PublicFunction::GetRandomListOrder(n, count, DrawGenerator());
}

std::mt19937& GameView::DrawGenerator() {
  if (!road_.generator)
    road_.generator = std::make_shared<std::mt19937>(engine::Random::NextSeed());
  return *road_.generator;
}

}  // namespace Game
