/*
 * Creates the service registry on the first Instance() call and hands out its services, some of
 * which are made only when asked for. Bind has to supply the world beforehand; Instance() then
 * creates the object, builds the persistent root and the public pack, and runs the builder on top
 * of them. Templates come from the public pack and are instantiated under the persistent root, so
 * both must exist before the layer manager can be made.
 */
#include "core/SingletonManager.h"

#include "core/IViewManager.h"
#include "core/LayerManager.h"
#include "core/Loader.h"
#include "core/UpdateManager.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace {
// The registry itself: the one global the app has.
struct RegistrySlot {
  engine::World* world = nullptr;
  SingletonManager::Builder build;
  std::unique_ptr<SingletonManager> instance;
  bool building = false;
};
// A function-local static is constructed on first use, so the slot is ready even for a call made
// during static initialization.
RegistrySlot& Slot() {
  static RegistrySlot slot;
  return slot;
}
}  // namespace

void SingletonManager::Bind(engine::World& world, Builder build) {
  Slot().world = &world;
  Slot().build = std::move(build);
}

SingletonManager& SingletonManager::Instance() {
  RegistrySlot& slot = Slot();
  if (!slot.instance) {
    if (!slot.world) {
      engine::Log::Error("the registry was asked for before the app's world was bound");
      std::abort();
    }
    // The slot is filled before BuildRoot and the builder run, so an Instance() call from inside
    // them returns this object instead of building a second one.
    slot.instance.reset(new SingletonManager(*slot.world));
    slot.instance->BuildRoot();
    if (slot.build) slot.build(*slot.instance);
  }
  return *slot.instance;
}

SingletonManager* SingletonManager::TryInstance() {
  return Slot().instance.get();
}

void SingletonManager::Reset() {
  RegistrySlot& slot = Slot();
  if (!slot.instance) return;
  // Emptying the slot first makes TryInstance() return null while the root's objects are torn
  // down; the old registry itself lives until this function ends.
  std::unique_ptr<SingletonManager> old = std::move(slot.instance);
  if (engine::Node* root = old->DontDestoryRoot()) old->World().DestroyImmediate(root);
}

SingletonManager::SingletonManager(engine::World& world) : world_(&world) {}

SingletonManager::~SingletonManager() = default;

void SingletonManager::BuildRoot() {
  // The persistent root, then the packs; the composition root builds the rest on them.
  engine::Node* root = engine::Node::Create(*world_, "DontDestoryRoot");
  root->SetPersistent(true);
  root_ = root->Handle();
  engine::Assets* assets = world_->GetAssets();
  if (!assets) engine::Log::Error("the registry has no assets to load packs from");
  resources_ = std::make_unique<Model::ResourceManager>(assets);
  publicPack_ = resources_->GetResourcePack(ResourceName::GAME_PUBLIC_PACK);
}

engine::RectTransform* SingletonManager::DontDestoryRootTransform() const {
  engine::Node* root = root_.Get();
  return root ? &root->Transform() : nullptr;
}

::IViewManager* SingletonManager::IViewManager() {
  // A maker that returns null is run again on the next request.
  if (!viewManager_ && makeViewManager_) viewManager_ = makeViewManager_();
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

// Instantiates a new copy on each call until a failure is recorded, which is why ILayerManager()
// keeps a handle and comes here only when it has none.
Model::LayerManager* SingletonManager::GetViewManager() {
  if (layerTemplateFailed_) return nullptr;
  auto tpl = GetObject(TemplateNames::LAYER);
  engine::Node* node = InstantiateObject(tpl);
  auto* manager = node ? node->GetComponentInChildren<Model::LayerManager>(true) : nullptr;
  // A missing template does not set the flag, so a later call looks it up again.
  if (tpl && !manager) {
    // Instantiating again would only leave more copies without it.
    engine::Log::Error(std::string("template ") + TemplateNames::LAYER +
                       " has no LayerManager; the layers stay unset");
    layerTemplateFailed_ = true;
    if (node) node->Destroy();
  }
  return manager;
}

// A canvas without a Loader still goes on the loading layer, and the loader set earlier stays in
// place.
void SingletonManager::SetLoader(engine::Canvas* canvas) {
  if (!canvas) return;
  if (auto* loader = canvas->GetComponent<::Loader>()) loader_ = loader->Handle<::Loader>();
  if (::ILayerManager* layers = ILayerManager()) layers->SetLayer(canvas, ELayerName::LOADING);
}
