#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"

// A named pack of pictures and object templates, looked up by exact name.
class ResourcePack {
 public:
  explicit ResourcePack(engine::Pack& pack) : pack_(&pack) {}
  const std::string& Name() const { return pack_->Name(); }
  engine::Pack& Engine() const { return *pack_; }

  std::shared_ptr<engine::Sprite> GetSprite(const std::string& name);
  // Same length as names; none where the pack lacks a picture, without a warning.
  std::vector<std::shared_ptr<engine::Sprite>> GetSprite(const std::vector<std::string>& names);
  template <typename T>
  std::shared_ptr<T> GetObject(const std::string& name) {
    auto obj = pack_->FindObject(name);
    if (!obj) {
      LogNotFindObjectWarning(name);
      return nullptr;
    }
    auto typed = std::dynamic_pointer_cast<T>(obj);
    // An entry of the wrong kind is a content mistake: say so and go on without it.
    if (!typed) engine::Log::Error("資源包: " + Name() + ", 物件類型不符: " + name);
    return typed;
  }
  void LogNotFindObjectWarning(const std::string& name);

 private:
  engine::Pack* pack_;
};
