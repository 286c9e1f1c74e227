/*
 * Looks up a pack's pictures, texts and sounds by name, taking what is already in memory before
 * what is on disk. Assets makes each Pack once and owns it; a Pack lists its folders at the first
 * lookup that needs them and reads a file only when that file is asked for. Pictures and texts
 * that load are kept in the Pack, so later requests share one object. LoadPicture works outside
 * the packs and keeps nothing here.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PictureSize.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Pairs each regular file directly in the folder with its name less the last extension, so
// text/intro.en.txt becomes "intro.en". A missing folder gives an empty list.
std::vector<std::pair<std::string, std::string>> ListFolder(const fs::path& dir) {
  std::vector<std::pair<std::string, std::string>> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (!e.is_regular_file(ec)) continue;
    out.emplace_back(e.path().stem().string(), e.path().string());
  }
  // Sorted by file name so "first match" is the same on every machine.
  std::sort(out.begin(), out.end(),
            [](const auto& a, const auto& b) { return a.second < b.second; });
  return out;
}

// Pictures may sit in subfolders of sprites/; they are named with their folder, the way
// pages ask for them ("Teach/Page1_00").
std::vector<std::pair<std::string, std::string>> ListPictures(const fs::path& dir) {
  std::vector<std::pair<std::string, std::string>> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  // An error while advancing ends the walk, and the pictures gathered so far are still returned.
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path rel = it->path().lexically_relative(dir);
    // sprites/Teach/Page1_00.png gives "Teach" and "Page1_00", joined with a forward slash on
    // every platform. A picture directly in sprites/ has an empty parent, so its name is the stem
    // alone.
    out.emplace_back((rel.parent_path() / rel.stem()).generic_string(), it->path().string());
  }
  // The full path decides between files that share a name: Page.png sorts before Page.svg, so
  // lookups reach the PNG first.
  std::sort(out.begin(), out.end(),
            [](const auto& a, const auto& b) { return a.second < b.second; });
  return out;
}

bool ReadWhole(const std::string& path, std::string& out) {
  std::optional<std::string> text = ReadFile(path);
  if (!text) return false;
  out = std::move(*text);
  return true;
}

}  // namespace

Pack::Pack(std::string name, std::string folder)
    : name_(std::move(name)), folder_(std::move(folder)) {}

// Lists names and paths without reading contents. The lists are made once, so files put in the
// folder afterwards are not seen by this Pack.
void Pack::ScanFiles() {
  if (scanned_) return;
  scanned_ = true;
  // A pack that exists only in code has no folder; joining the empty path would list "sprites" in
  // the working directory instead.
  if (folder_.empty()) return;
  spriteFiles_ = ListPictures(fs::path(folder_) / "sprites");
  textFiles_ = ListFolder(fs::path(folder_) / "text");
  audioFiles_ = ListFolder(fs::path(folder_) / "audio");
}

// emplace leaves an existing entry alone, so the first sprite under a name stays. FindSprite
// checks this map first, so a sprite added here is found even after a file of that name failed to
// load.
void Pack::AddSprite(std::shared_ptr<Sprite> sprite) {
  if (!sprite) return;
  loadedSprites_.emplace(sprite->Name(), sprite);
}

std::shared_ptr<Sprite> Pack::FindSprite(const std::string& name) {
  if (auto it = loadedSprites_.find(name); it != loadedSprites_.end()) return it->second;
  // A picture that failed once is not decoded again.
  if (failedSprites_.count(name)) return nullptr;
  ScanFiles();
  // The first file with the name settles the result: if it fails to load, a later file of the same
  // name is not tried.
  for (const auto& [stem, path] : spriteFiles_) {
    if (stem != name) continue;
    auto sprite = Sprite::Load(name, path, Sprite::LoadOptions{folder_, 0, 0});
    if (!sprite) {
      failedSprites_[name] = true;
      return nullptr;
    }
    loadedSprites_[name] = sprite;
    return sprite;
  }
  return nullptr;
}

std::shared_ptr<Sprite> Pack::FindSpriteFitting(const std::string& name, Vec2 box) {
  // A name FindSprite has already settled keeps that answer, whatever the box.
  if (loadedSprites_.count(name) || failedSprites_.count(name)) return FindSprite(name);
  ScanFiles();
  auto file = std::find_if(spriteFiles_.begin(), spriteFiles_.end(),
                           [&](const auto& f) { return f.first == name; });
  if (file == spriteFiles_.end()) return nullptr;
  const std::string& path = file->second;
  if (path.size() < 4 || path.compare(path.size() - 4, 4, ".svg") != 0) return FindSprite(name);
  // The bytes are read here only to learn the SVG's own size; Sprite::Load gets the path.
  std::optional<std::string> bytes = ReadFile(path, nullptr, kMaxPictureBytes);
  std::optional<PictureDims> own = bytes ? DeclaredPictureSize(*bytes) : std::nullopt;
  if (!own || box.x <= 0 || box.y <= 0) return FindSprite(name);
  // The tighter side decides: a 400x200 picture in a 100x100 box gives min(1, 0.25, 0.5) = 0.25,
  // hence 100x50.
  const double scale = std::min({1.0, box.x / own->width, box.y / own->height});
  // At least one pixel is kept on each side: 1000x2 in a 100x100 box scales by 0.1, and the height
  // of 0.2 would round to 0.
  const int w = std::max(1, static_cast<int>(std::lround(own->width * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(own->height * scale)));
  if (scale >= 1.0) return FindSprite(name);
  // The key holds the resulting size, not the box, so boxes of 100x100 and 100x80 share the 100x50
  // copy of a 400x200 picture.
  const std::string key = name + "@" + std::to_string(w) + "x" + std::to_string(h);
  if (auto it = fittedSprites_.find(key); it != fittedSprites_.end()) return it->second;
  auto sprite = Sprite::Load(name, path, Sprite::LoadOptions{{}, w, h});
  if (sprite) fittedSprites_[key] = sprite;
  return sprite;
}

// Answers from the lists without decoding, so true means the picture is listed or loaded, not that
// its file can be read.
bool Pack::HasSprite(const std::string& name) {
  if (loadedSprites_.count(name)) return true;
  ScanFiles();
  return std::any_of(spriteFiles_.begin(), spriteFiles_.end(),
                     [&](const auto& f) { return f.first == name; });
}

std::vector<std::string> Pack::SpriteNames() {
  ScanFiles();
  std::vector<std::string> out;
  for (const auto& f : spriteFiles_) out.push_back(f.first);
  // A sprite loaded from a file is in both places; the search keeps it from being listed again.
  for (const auto& [n, _] : loadedSprites_)
    if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  return out;
}

// Assets registered in code hide a text file of the same name. A text is read at its first request
// and then kept in texts_, so later calls return the same object.
std::shared_ptr<Asset> Pack::FindObject(const std::string& name) {
  for (const auto& o : objects_)
    if (o->Name() == name) return o;
  ScanFiles();
  for (const auto& t : texts_)
    if (t->Name() == name) return t;
  for (const auto& [stem, path] : textFiles_) {
    if (stem != name) continue;
    std::string text;
    if (!ReadWhole(path, text)) {
      Log::Warning("cannot read text asset " + path);
      return nullptr;
    }
    auto asset = std::make_shared<TextAsset>(name, std::move(text));
    texts_.push_back(asset);
    return asset;
  }
  return nullptr;
}

// texts_ is left out because its entries come from textFiles_ and would repeat those names.
std::vector<std::string> Pack::ObjectNames() {
  ScanFiles();
  std::vector<std::string> out;
  for (const auto& o : objects_) out.push_back(o->Name());
  for (const auto& f : textFiles_) out.push_back(f.first);
  return out;
}

std::string Pack::AudioPath(const std::string& name) {
  ScanFiles();
  for (const auto& [stem, path] : audioFiles_)
    if (stem == name) return path;
  return {};
}

Assets::Assets(std::string root) : root_(std::move(root)) {}

Pack& Assets::RegisterPack(const std::string& name) {
  // The map holds pointers, so a Pack stays at its address while others are added, and references
  // handed out remain valid.
  auto& slot = packs_[name];
  if (!slot) {
    fs::path dir = fs::path(root_) / "packs" / name;
    std::error_code ec;
    slot = std::make_unique<Pack>(name, fs::is_directory(dir, ec) ? dir.string() : std::string());
  }
  return *slot;
}

Pack* Assets::FindPack(const std::string& name) {
  if (auto it = packs_.find(name); it != packs_.end()) return it->second.get();
  // Only a plain folder name may go on to the disk. An empty one would match the packs folder
  // itself. Packs already registered were found above, whatever their name.
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
    return nullptr;
  fs::path dir = fs::path(root_) / "packs" / name;
  std::error_code ec;
  // Returning before RegisterPack keeps an unknown name from leaving an empty pack behind.
  if (!fs::is_directory(dir, ec)) return nullptr;
  return &RegisterPack(name);
}

Pack* Assets::GetPack(const std::string& name) {
  Pack* p = FindPack(name);
  if (!p) Log::Warning("missing pack: " + name);
  return p;
}

// Gives the packs registered or found so far, in name order; a folder nobody has asked for is not
// among them.
std::vector<std::string> Assets::PackNames() const {
  std::vector<std::string> out;
  for (const auto& [n, _] : packs_) out.push_back(n);
  return out;
}

void Assets::RegisterTemplate(const std::string& pack, const std::string& name,
                              Template::Builder builder) {
  RegisterPack(pack).AddObject(std::make_shared<Template>(name, std::move(builder)));
}

std::string Assets::PathOf(const std::string& relativePath) const {
  return (fs::path(root_) / relativePath).string();
}

std::shared_ptr<Sprite> Assets::LoadPicture(const std::string& relativePath) {
  fs::path rel(relativePath);
  // Whole path components are compared, so "a..b.png" passes while "ui/../x.png" is refused.
  for (const auto& part : rel)
    if (part == "..") {
      Log::Warning("picture path leaves the assets folder: " + relativePath);
      return nullptr;
    }
  fs::path full = fs::path(root_) / rel;
  std::error_code ec;
  if (!rel.has_extension()) {
    for (const char* ext : {".png", ".svg", ".jpg"}) {
      fs::path candidate = full;
      // += extends the file name where / would add a folder level: "ui/logo" becomes
      // "ui/logo.png". PNG is preferred to SVG, and SVG to JPG.
      candidate += ext;
      if (fs::exists(candidate, ec)) {
        full = candidate;
        break;
      }
    }
  }
  if (!fs::exists(full, ec)) {
    Log::Warning("missing picture: " + relativePath);
    return nullptr;
  }
  return Sprite::Load(rel.stem().string(), full.string());
}

std::string Assets::Locate(const std::string& explicitDir, const std::string& exeDir) {
  if (!explicitDir.empty()) return explicitDir;
  std::error_code ec;
  for (fs::path candidate :
       {fs::path(exeDir) / ".." / "share" / "dilly" / "assets", fs::path(exeDir) / "assets",
        fs::path("/usr/local/share/dilly/assets"), fs::path("/usr/share/dilly/assets")}) {
    // Looking for packs/ inside passes over a folder that merely has the right name. The explicit
    // folder above and the fallback below are returned without this check.
    if (fs::is_directory(candidate / "packs", ec))
      return fs::weakly_canonical(candidate, ec).string();
  }
  return (fs::path(exeDir) / ".." / "share" / "dilly" / "assets").string();
}

}  // namespace engine
