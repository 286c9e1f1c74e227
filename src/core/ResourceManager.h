#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ResourceManager.h"
#include "core/ResourcePack.h"

namespace engine {
class Assets;
}

namespace Model {

class ResourceManager {
 public:
  explicit ResourceManager(engine::Assets* assets) : assets_(assets) {}
  // The first loaded pack of that name, else loads it; none (with a warning) when missing.
  ResourcePack* GetResourcePack(const std::string& name);
  const std::vector<std::unique_ptr<ResourcePack>>& m_ListPack() const { return packs_; }

 private:
  engine::Assets* assets_;
  std::vector<std::unique_ptr<ResourcePack>> packs_;
};

}  // namespace Model
