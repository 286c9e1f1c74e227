#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

// The layer table of the design, as code: which folder under src/ may include which. A
// layer may use every layer below it and none beside or above it. Header-only and standard
// library only, so the build can run it before it compiles any layer.
namespace layering {

struct Violation {
  std::string file;  // relative to src/
  int line = 0;
  std::string include;  // as written, with its quotes or brackets
  std::string reason;
};

inline const std::map<std::string, std::set<std::string>>& MayInclude() {
  static const std::set<std::string> kBelowServices{"engine", "core", "model", "audio", "ui"};
  static const std::map<std::string, std::set<std::string>> table = [] {
    std::map<std::string, std::set<std::string>> t;
    t["engine"] = {"engine"};
    t["core"] = {"engine", "core"};
    t["model"] = {"engine", "core", "model"};
    t["audio"] = {"engine", "core", "audio"};
    t["ui"] = {"engine", "core", "ui"};
    t["services"] = kBelowServices;
    t["services"].insert("services");
    t["game"] = t["services"];
    t["game"].insert("game");
    t["pages"] = t["services"];
    t["pages"].insert({"pages", "game"});  // game/framework and the page's own folder only
    t["content"] = t["game"];
    t["content"].insert({"pages", "content"});
    t["app"] = t["content"];
    t["app"].insert("app");
    return t;
  }();
  return table;
}

// The layer of a file (its first folder under src/; main.cpp sits with app).
inline std::string LayerOf(const std::string& relPath) {
  auto slash = relPath.find('/');
  if (slash == std::string::npos) return relPath == "main.cpp" ? "app" : "";
  return relPath.substr(0, slash);
}

// The folder that is one unit inside a layer: a game's folder ("game/minigames/dart", else
// "game/framework") or a page's ("pages/option"); empty elsewhere.
inline std::string UnitOf(const std::string& relPath) {
  static const std::regex unit(R"(^(game/minigames/[^/]+|game/[^/]+|pages/[^/]+)/)");
  std::smatch m;
  if (std::regex_search(relPath, m, unit)) return m[1].str();
  return "";
}

inline bool Climbs(const std::string& include) {
  for (const auto& part : std::filesystem::path(include))
    if (part == "..") return true;
  return false;
}

// Where a quoted include lands, relative to src/: a path that starts with a layer's folder is
// taken from src/, anything else from the including file's folder (as the compiler looks
// there first).
inline std::string Resolve(const std::string& file, const std::string& include) {
  if (MayInclude().contains(LayerOf(include))) return include;
  auto joined = (std::filesystem::path(file).parent_path() / include).lexically_normal();
  return joined.generic_string();
}

// Why the include breaks the walls, or empty when it is allowed. `angled` is an include
// written with <>.
inline std::string Check(const std::string& file, const std::string& include, bool angled = false) {
  const auto& table = MayInclude();
  std::string from = LayerOf(file);
  if (from.empty() || !table.contains(from)) return "";
  if (angled) {
    if (table.contains(LayerOf(include)))
      return "the app's own headers are included with quotes, not <>";
    return "";
  }
  std::string reason;
  auto add = [&reason](const std::string& r) { reason += (reason.empty() ? "" : "; ") + r; };
  if (Climbs(include)) add("includes never climb with ..; write the path from src/");
  std::string target = Resolve(file, include);
  std::string to = LayerOf(target);
  if (target.rfind("../", 0) == 0 || target == "..") {
    add("reaches outside src/");
    return reason;
  }
  if (!table.contains(to)) return reason;
  if (!table.at(from).contains(to)) {
    add(from + " may not include " + to);
    return reason;
  }
  std::string fromUnit = UnitOf(file);
  std::string toUnit = UnitOf(target);
  bool intoGame = toUnit.rfind("game/minigames/", 0) == 0;
  if (from == "pages" && intoGame) add("pages may use only game/framework of the game layer");
  if (from == "game" && intoGame && fromUnit != toUnit)
    add(fromUnit + " may not include another game's folder");
  if (from == "pages" && to == "pages" && fromUnit != toUnit)
    add(fromUnit + " may not include another page (" + toUnit + ")");
  return reason;
}

// Every include of every source under srcRoot that breaks the walls.
inline std::vector<Violation> CheckTree(const std::filesystem::path& srcRoot) {
  namespace fs = std::filesystem;
  static const std::regex include(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
  std::vector<Violation> out;
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(srcRoot)) {
    auto ext = e.path().extension();
    if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    std::string rel = fs::relative(path, srcRoot).generic_string();
    std::ifstream in(path);
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
      std::smatch m;
      if (!std::regex_search(text, m, include)) continue;
      std::string reason = Check(rel, m[2].str(), m[1].str() == "<");
      if (reason.empty()) continue;
      std::string written = m[1].str() + m[2].str() + (m[1].str() == "<" ? ">" : "\"");
      out.push_back({rel, n, written, reason});
    }
  }
  return out;
}

}  // namespace layering
