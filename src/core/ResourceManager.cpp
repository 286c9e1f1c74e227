/*
 * Hands out packs by name, searching those already wrapped first and asking the assets only on a
 * miss.
 */
#include "core/ResourceManager.h"

#include "engine/Assets.h"
#include "engine/Log.h"

namespace Model {

ResourcePack* ResourceManager::GetResourcePack(const std::string& name) {
  for (const auto& p : packs_)
    if (p->Name() == name) return p.get();
  engine::Pack* pack = assets_ ? assets_->FindPack(name) : nullptr;
  if (!pack) {
    engine::Log::Warning(engine::Format("查無 {0} 的資源包", {name}));
    return nullptr;
  }
  // Each pack sits behind its own unique_ptr, so pointers returned earlier stay valid when the
  // vector grows.
  packs_.push_back(std::make_unique<ResourcePack>(*pack));
  return packs_.back().get();
}

}  // namespace Model
