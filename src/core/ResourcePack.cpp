/*
 * Forwards picture lookups to the wrapped engine pack and names that pack in the warning for a
 * missing one.
 */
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
  // A miss is pushed as well, so out[i] belongs to names[i].
  for (const auto& n : names) out.push_back(pack_->FindSprite(n));
  return out;
}

void ResourcePack::LogNotFindObjectWarning(const std::string& name) {
  engine::Log::Warning(engine::Format("資源包: {0}, 查無物件名稱: {1}", {Name(), name}));
}
