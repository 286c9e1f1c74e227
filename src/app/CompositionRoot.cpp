#include "app/CompositionRoot.h"

#include "audio/AudioManager.h"
#include "core/ConstClass.h"
#include "core/DataManager.h"
#include "core/EnumFactory.h"
#include "core/INotification.h"
#include "core/SingletonManager.h"
#include "core/UpdateManager.h"
#include "core/ViewManager.h"
#include "engine/FileWriter.h"
#include "engine/Locale.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "model/IOManager.h"
#include "model/Internet.h"
#include "model/ListSettings.h"
#include "model/QuestionBank.h"
#include "model/ResultHistory.h"
#include "model/SheetSettings.h"
#include "model/StringManager.h"
#include "ui/UIAnimatorManager.h"

namespace app {

namespace {

void Build(SingletonManager& reg, const std::shared_ptr<const Model::SheetSettings>& sheets,
           const ShareManager::Settings& share, std::optional<ELanguage> languageSetting) {
  engine::World& world = reg.World();
  engine::Node* root = reg.DontDestoryRoot();
  Model::ResourceManager* resources = reg.ResourceManager();
  reg.SetSheetSettings(sheets);
  reg.SetShareManagerMaker(
      [share]() -> ::IShareManager* { return ShareManager::GetInstance(share); });
  reg.SetViewManagerMaker([] { return std::make_shared<Controller::ViewManager>(); });
  // The event system, then the sheet loader (which starts downloading when it first runs).
  reg.InstantiateObject(reg.GetObject(SingletonManager::TemplateNames::CANVAS_EVENTSYSTEM));
  reg.InstantiateObject(reg.GetObject(SingletonManager::TemplateNames::SHEET));
  // The frame dispatcher, then the audio service on it.
  ::IUpdate* update = reg.IUpdate();
  ResourcePack* audioPack = resources->GetResourcePack(ResourceName::AUDIO_PACK);
  reg.SetAudioManager(std::make_shared<Controller::AudioManager>(audioPack, *root, update));
  // The information store and the data services. The store tells the text table of a new
  // language; the table is looked up when that happens, so the order of making them is free.
  const engine::Paths* paths = world.GetPaths();
  if (!paths) engine::Log::Error("the registry has no data folder; files are refused");
  // Every save goes through the engine's writer, off the frame.
  auto io = std::make_shared<Model::IOManager>(paths ? paths->dataDir : std::string(),
                                               world.GetService<engine::FileWriter>());
  if (paths && paths->readOnly) io->SetWritable(false);
  reg.SetIOManager(io);
  reg.SetDataManager(std::make_unique<Model::DataManager>(
      world,
      [&reg](ELanguage language) {
        if (Model::StringManager* strings = reg.StringManager()) strings->SetLanguagePack(language);
      },
      world.GetPreferences()));
  auto strings = std::make_shared<Model::StringManager>(*io, resources);
  strings->SetDataManager(reg.DataManager());
  reg.SetStringManager(strings);
  // Stored now, so the first text comes from the run's table and the starter lists of a first
  // start are made in the user's language.
  const std::string locale = engine::SystemLocale();
  const std::optional<ELanguage> kept = reg.DataManager()->KeptLanguage();
  const ELanguage language = StartLanguage(kept, languageSetting, locale);
  engine::Log::Info("language: " + ELanguageFactory::GetCode(language) +
                    (kept              ? " (chosen on the character page)"
                     : languageSetting ? " (from the settings file)"
                                       : " (from the locale \"" + locale + "\")"));
  reg.DataManager()->SetInfo<ELanguage>(language);
  reg.SetInternet(std::make_shared<::Internet>());
  auto bank = std::make_shared<Model::QuestionBank>(*io, *strings, *reg.DataManager(), resources);
  reg.SetQuestionBank(bank, bank.get());
  auto history = std::make_shared<Model::ResultHistory>(*io);
  bank->SetHistory(history.get());
  // Told at the frame after the write failed, on whatever page shows then.
  history->SetFailureListener([&reg] {
    ::IViewManager* view = reg.IViewManager();
    ICellphoneNotification* toast = view ? view->GetCellphoneNotification() : nullptr;
    if (!toast) return;
    Model::StringManager* strings = reg.StringManager();
    std::string line = strings ? strings->GetString(Model::ResultHistory::kSaveFailedKey) : "";
    toast->ShowToast(line.empty() ? Model::ResultHistory::kSaveFailedFallback : line);
  });
  reg.SetResultHistory(history);
  auto settings = std::make_shared<Model::ListSettings>(*io);
  bank->SetSettings(settings.get());
  reg.SetListSettings(settings);
  // The tween driver, made after the dispatcher so it runs after it in every frame.
  UIAnimatorManager::InitAnimator(*root);
}

}  // namespace

ELanguage StartLanguage(std::optional<ELanguage> kept, std::optional<ELanguage> setting,
                        std::string_view locale) {
  if (kept) return *kept;
  if (setting) return *setting;
  return ELanguageFactory::FromLocale(locale);
}

void BindRegistry(engine::World& world, std::shared_ptr<const Model::SheetSettings> sheets,
                  ShareManager::Settings share, std::optional<ELanguage> languageSetting) {
  SingletonManager::Bind(world, [sheets, share, languageSetting](SingletonManager& reg) {
    Build(reg, sheets, share, languageSetting);
  });
}

}  // namespace app
