#include "core/SingletonManager.h"

#include "audio/AudioManager.h"
#include "core/Loader.h"
#include "core/UpdateManager.h"
#include "core/ViewManager.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "model/IOManager.h"
#include "model/Internet.h"
#include "model/QuestionBank.h"
#include "model/StringManager.h"
#include "ui/UIAnimatorManager.h"

namespace {
// The registry itself: the one global the app has.
struct RegistrySlot {
  engine::World* world = nullptr;
  std::unique_ptr<SingletonManager> instance;
  bool building = false;
};
RegistrySlot& Slot() {
  static RegistrySlot slot;
  return slot;
}
}  // namespace

void SingletonManager::Bind(engine::World& world) {
  Slot().world = &world;
}

SingletonManager& SingletonManager::Instance() {
  RegistrySlot& slot = Slot();
  if (!slot.instance) {
    if (!slot.world) {
      engine::Log::Error("the registry was asked for before the app's world was bound");
      std::abort();
    }
    slot.instance.reset(new SingletonManager(*slot.world));
    slot.instance->Build();
  }
  return *slot.instance;
}

SingletonManager* SingletonManager::TryInstance() {
  return Slot().instance.get();
}

void SingletonManager::Reset() {
  RegistrySlot& slot = Slot();
  if (!slot.instance) return;
  std::unique_ptr<SingletonManager> old = std::move(slot.instance);
  if (engine::Node* root = old->DontDestoryRoot()) old->World().DestroyImmediate(root);
}

SingletonManager::SingletonManager(engine::World& world) : world_(&world) {}

SingletonManager::~SingletonManager() = default;

void SingletonManager::Build() {
  // 1. The persistent root.
  engine::Node* root = engine::Node::Create(*world_, "DontDestoryRoot");
  root->SetPersistent(true);
  root_ = root->Handle();
  // 2. Packs.
  engine::Assets* assets = world_->GetAssets();
  if (!assets) engine::Log::Error("the registry has no assets to load packs from");
  resources_ = std::make_unique<Model::ResourceManager>(assets);
  publicPack_ = resources_->GetResourcePack(ResourceName::GAME_PUBLIC_PACK);
  // 3. Event system, then the sheet loader (which starts downloading when it first runs).
  InstantiateObject(GetObject(TemplateNames::CANVAS_EVENTSYSTEM));
  InstantiateObject(GetObject(TemplateNames::SHEET));
  // 4. The audio pack and the frame dispatcher.
  ResourcePack* audioPack = resources_->GetResourcePack(ResourceName::AUDIO_PACK);
  if (!update_) update_ = UpdateManager::GetInstance(*root)->Handle<UpdateManager>();
  // 5. The audio service.
  audio_ = std::make_shared<Controller::AudioManager>(audioPack, *root, IUpdate());
  // 6. The information store and the data services.
  const engine::Paths* paths = world_->GetPaths();
  if (!paths) engine::Log::Error("the registry has no data folder; files are refused");
  io_ = std::make_shared<Model::IOManager>(paths ? paths->dataDir : std::string());
  strings_ = std::make_unique<Model::StringManager>(*io_, resources_.get());
  data_ = std::make_unique<Model::DataManager>(*world_, strings_.get(), world_->GetPreferences());
  strings_->SetDataManager(data_.get());
  internet_ = std::make_shared<::Internet>();
  questions_ = std::make_shared<Model::QuestionBank>(*io_, *strings_, *data_, resources_.get());
  // 7. The tween driver, made after the dispatcher so it runs after it in every frame.
  UIAnimatorManager::InitAnimator(*root);
}

engine::RectTransform* SingletonManager::DontDestoryRootTransform() const {
  engine::Node* root = root_.Get();
  return root ? &root->Transform() : nullptr;
}

::IViewManager* SingletonManager::IViewManager() {
  if (!viewManager_) viewManager_ = std::make_shared<Controller::ViewManager>();
  return viewManager_.get();
}

::ILayerManager* SingletonManager::ILayerManager() {
  if (!layerManager_) {
    if (Model::LayerManager* lm = GetViewManager())
      layerManager_ = lm->Handle<Model::LayerManager>();
  }
  return layerManager_.Get();
}

::IUpdate* SingletonManager::IUpdate() {
  if (!update_) {
    if (engine::Node* root = root_.Get())
      update_ = UpdateManager::GetInstance(*root)->Handle<UpdateManager>();
  }
  return update_.Get();
}

std::shared_ptr<engine::Template> SingletonManager::GetObject(const std::string& name) {
  return publicPack_ ? publicPack_->GetObject<engine::Template>(name) : nullptr;
}

engine::Node* SingletonManager::InstantiateObject(const std::shared_ptr<engine::Template>& tpl) {
  engine::Node* root = root_.Get();
  if (!tpl || !root) return nullptr;
  return tpl->Instantiate(*root);
}

Model::LayerManager* SingletonManager::GetViewManager() {
  engine::Node* node = InstantiateObject(GetObject(TemplateNames::LAYER));
  return node ? node->GetComponentInChildren<Model::LayerManager>(true) : nullptr;
}

void SingletonManager::SetLoader(engine::Canvas* canvas) {
  if (!canvas) return;
  if (auto* loader = canvas->GetComponent<::Loader>()) loader_ = loader->Handle<::Loader>();
  if (::ILayerManager* layers = ILayerManager()) layers->SetLayer(canvas, ELayerName::LOADING);
}
