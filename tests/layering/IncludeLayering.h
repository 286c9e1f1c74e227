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
// layer may use every layer below it and none beside or above it.
namespace layering {

struct Violation {
  std::string file;  // relative to src/
  int line = 0;
  std::string include;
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
    t["pages"].insert({"pages", "game"});  // game/framework only, checked below
    t["content"] = t["game"];
    t["content"].insert({"pages", "content"});
    t["app"] = t["content"];
    t["app"].insert("app");
    return t;
  }();
  return table;
}

// The layer of a file (its first folder under src/; main.cpp sits with app), and for the
// game layer the game's own folder ("game/minigames/dart"), else "game/framework".
inline std::string LayerOf(const std::string& relPath) {
  auto slash = relPath.find('/');
  if (slash == std::string::npos) return relPath == "main.cpp" ? "app" : "";
  return relPath.substr(0, slash);
}

inline std::string GameFolderOf(const std::string& relPath) {
  static const std::regex game(R"(^game/(minigames/[^/]+|[^/]+)/)");
  std::smatch m;
  if (std::regex_search(relPath, m, game)) return "game/" + m[1].str();
  return "";
}

// Why the include breaks the table, or empty when it is allowed.
inline std::string Check(const std::string& file, const std::string& include) {
  std::string from = LayerOf(file);
  std::string to = LayerOf(include);
  const auto& table = MayInclude();
  if (from.empty() || !table.contains(from) || !table.contains(to)) return "";
  if (!table.at(from).contains(to)) return from + " may not include " + to;
  if (to == "game" && (from == "pages" || from == "game")) {
    std::string target = GameFolderOf(include);
    bool intoGame = target.rfind("game/minigames/", 0) == 0;
    if (from == "pages" && intoGame) return "pages may use only game/framework of the game layer";
    if (from == "game" && intoGame && GameFolderOf(file) != target)
      return GameFolderOf(file) + " may not include another game's folder";
  }
  return "";
}

// Every quoted include of every source under srcRoot that breaks the table.
inline std::vector<Violation> CheckTree(const std::filesystem::path& srcRoot) {
  namespace fs = std::filesystem;
  static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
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
      std::string reason = Check(rel, m[1].str());
      if (!reason.empty()) out.push_back({rel, n, m[1].str(), reason});
    }
  }
  return out;
}

}  // namespace layering
