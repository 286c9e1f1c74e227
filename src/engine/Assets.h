#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Sprite.h"

namespace engine {

// A named pack: files under assets/packs/<Pack>/ (sprites/, text/, audio/) plus the
// templates and data assets registered for it in code. Names are exact and case-sensitive;
// the first match wins.
class Pack {
 public:
  Pack(std::string name, std::string folder);
  const std::string& Name() const { return name_; }
  const std::string& Folder() const { return folder_; }

  // Pictures from sprites/ (file name without extension; in a subfolder, with the folder:
  // "Teach/Page1_00"), loaded on first use; none when missing or corrupt (logged).
  std::shared_ptr<Sprite> FindSprite(const std::string& name);
  // The picture drawn to fit inside a box of that many pixels, keeping its shape: an SVG is
  // rasterised at the size it is shown (never above its own), other pictures come whole.
  // Kept apart from FindSprite's copy; ask one way for a picture, not both.
  std::shared_ptr<Sprite> FindSpriteFitting(const std::string& name, Vec2 box);
  bool HasSprite(const std::string& name);
  std::vector<std::string> SpriteNames();

  // Templates, data assets and text assets (text/), in that order.
  std::shared_ptr<Asset> FindObject(const std::string& name);
  std::vector<std::string> ObjectNames();
  template <typename T>
  std::shared_ptr<T> Find(const std::string& name) {
    return std::dynamic_pointer_cast<T>(FindObject(name));
  }
  // Path of a file in audio/ by name (extension-less); empty when missing.
  std::string AudioPath(const std::string& name);

  void AddObject(std::shared_ptr<Asset> asset) { objects_.push_back(std::move(asset)); }
  void AddSprite(std::shared_ptr<Sprite> sprite);

 private:
  void ScanFiles();
  std::string name_;
  std::string folder_;
  bool scanned_ = false;
  std::vector<std::pair<std::string, std::string>> spriteFiles_;  // name, path
  std::vector<std::pair<std::string, std::string>> textFiles_;
  std::vector<std::pair<std::string, std::string>> audioFiles_;
  std::map<std::string, std::shared_ptr<Sprite>> loadedSprites_;
  std::map<std::string, std::shared_ptr<Sprite>> fittedSprites_;  // "name@WxH"
  std::map<std::string, bool> failedSprites_;
  std::vector<std::shared_ptr<Asset>> objects_;
  std::vector<std::shared_ptr<TextAsset>> texts_;
  bool textsLoaded_ = false;
};

class Assets {
 public:
  explicit Assets(std::string root);
  const std::string& Root() const { return root_; }

  // The pack, or none when it has neither a folder nor registered assets (silent).
  Pack* FindPack(const std::string& name);
  // Same, logging a missing pack.
  Pack* GetPack(const std::string& name);
  std::vector<std::string> PackNames() const;

  // Registration from code: the pack is made when first named.
  Pack& RegisterPack(const std::string& name);
  void RegisterTemplate(const std::string& pack, const std::string& name,
                        Template::Builder builder);
  template <typename T>
  void RegisterData(const std::string& pack, const std::string& name, T value) {
    RegisterPack(pack).AddObject(std::make_shared<DataAsset<T>>(name, std::move(value)));
  }

  // A picture by path relative to the assets folder, outside any pack.
  std::shared_ptr<Sprite> LoadPicture(const std::string& relativePath);
  std::string PathOf(const std::string& relativePath) const;

  // Where the assets are: an explicit folder, else next to the executable
  // (../share/dilly/assets), else the install prefix.
  static std::string Locate(const std::string& explicitDir, const std::string& exeDir);

 private:
  std::string root_;
  std::map<std::string, std::unique_ptr<Pack>> packs_;
};

}  // namespace engine
