#include "core/ResourcePack.h"

std::shared_ptr<engine::Sprite> ResourcePack::GetSprite(const std::string& name) {
  auto s = pack_->FindSprite(name);
  if (!s) LogNotFindObjectWarning(name);
  return s;
}

std::vector<std::shared_ptr<engine::Sprite>> ResourcePack::GetSprite(
    const std::vector<std::string>& names) {
  std::vector<std::shared_ptr<engine::Sprite>> out;
  out.reserve(names.size());
  for (const auto& n : names) out.push_back(pack_->FindSprite(n));
  return out;
}

void ResourcePack::LogNotFindObjectWarning(const std::string& name) {
  engine::Log::Warning(engine::Format("資源包: {0}, 查無物件名稱: {1}", {Name(), name}));
}

namespace Model {

ResourcePack* ResourceManager::GetResourcePack(const std::string& name) {
  for (const auto& p : packs_)
    if (p->Name() == name) return p.get();
  engine::Pack* pack = assets_ ? assets_->FindPack(name) : nullptr;
  if (!pack) {
    engine::Log::Warning(engine::Format("查無 {0} 的資源包", {name}));
    return nullptr;
  }
  packs_.push_back(std::make_unique<ResourcePack>(*pack));
  return packs_.back().get();
}

}  // namespace Model
