#pragma once

// The lists, recently removed lists and results of a data folder as a restarted app finds
// them, and the operations that change several of those files, for the store tests and the
// kill soak.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/ResourceManager.h"
#include "engine/Assets.h"
#include "engine/World.h"
#include "model/IOManager.h"
#include "model/ListSettings.h"
#include "model/QuestionBank.h"
#include "model/QuestionsClass.h"
#include "model/RemovedLists.h"
#include "model/ResultHistory.h"
#include "model/SheetFiles.h"
#include "model/StringManager.h"

namespace store_test {

inline constexpr const char* kBank = "DefaultQuestion";
inline constexpr std::int64_t kNow = 1'800'000'000;
inline constexpr std::int64_t kDay = 24 * 60 * 60;

// The services of a run over an existing data folder, wired as the app wires them.
struct AppRun {
  engine::Assets assets;
  engine::World world;
  Model::ResourceManager resources{&assets};
  Model::IOManager io;
  Model::StringManager strings{io, &resources};
  Model::DataManager data{world, [this](ELanguage l) { strings.SetLanguagePack(l); }, nullptr};
  Model::QuestionBank bank{io, strings, data, &resources};
  Model::ResultHistory history{io};
  Model::ListSettings settings{io};

  explicit AppRun(const std::string& folder, const std::string& assetsRoot)
      : assets(assetsRoot), io(folder) {
    strings.SetDataManager(&data);
    bank.SetHistory(&history);
    bank.SetSettings(&settings);
  }
};

// Where one list is and what it holds: "bank" or "removed@<time>", its options, results and
// setting.
struct Place {
  std::string where;
  std::vector<std::string> options;
  std::vector<std::string> results;  // the first result of each entry, oldest first
  std::string setting = {};          // SettingText of its setting; empty: it has none
  bool operator==(const Place&) const = default;
};

// A setting as one short text: "x" for no repeats, the weights, "/", the round.
inline std::string SettingText(const Model::ListSetting& s) {
  if (s.Plain()) return {};
  std::string out = s.noRepeat ? "x" : "";
  for (int w : s.weights) out += std::to_string(w) + ",";
  out += "/";
  for (int r : s.round) out += std::to_string(r) + ",";
  return out;
}
// Every list by stored name; results or settings whose list is nowhere are kept under
// "detached".
using World = std::map<std::string, std::vector<Place>>;

inline std::vector<std::string> Results(const std::deque<Model::HistoryEntry>& entries) {
  std::vector<std::string> out;
  for (const Model::HistoryEntry& e : entries) out.push_back(e.results.at(0));
  return out;
}

// Reads the folder's files the way a new run does (a step left by a stopped run is finished
// by the first read), without changing what the files say.
inline World ReadWorld(const std::string& folder) {
  Model::IOManager io(folder);
  World world;
  // The history with its journal's lines, as a run reads it.
  Model::ResultHistory::State history = Model::ResultHistory(io).Memory();
  Model::ResultHistory::Aside& aside = history.aside;
  Model::ResultHistory::Lists& results = history.lists;
  auto take = [&](const std::string& name) -> std::vector<std::string> {
    auto it = results.find({kBank, name});
    if (it == results.end()) return {};
    std::vector<std::string> out = Results(it->second);
    results.erase(it);
    return out;
  };
  Model::ListSettings::State settings = Model::ListSettings(io).Memory();
  auto setting = [&](const std::string& name) -> std::string {
    auto it = settings.lists.find({kBank, name});
    if (it == settings.lists.end()) return {};
    std::string out = SettingText(it->second);
    settings.lists.erase(it);
    return out;
  };
  if (auto text = io.ReadAllStringFromFile(std::string(kBank) + ".json")) {
    if (auto lists = Model::ParseWholeSheetLists(*text, nullptr)) {
      for (int i = 0; i < lists->Count(); ++i) {
        const std::string name = lists->m_ListListNamesView()[static_cast<size_t>(i)];
        world[name].push_back(Place{"bank", lists->GetListOptions(i), take(name), setting(name)});
      }
    }
  }
  if (auto text = io.ReadAllStringFromFile(Model::RemovedLists::kFileName)) {
    std::vector<Model::RemovedList> removed;
    if (Model::RemovedLists::FromJson(*text, removed, nullptr))
      for (const Model::RemovedList& r : removed) {
        std::vector<std::string> kept;
        auto it = aside.find({r.bank, r.storedName, r.removedAt});
        if (it != aside.end()) {
          kept = Results(it->second);
          aside.erase(it);
        }
        std::string keptSetting;
        auto s = settings.aside.find({r.bank, r.storedName, r.removedAt});
        if (s != settings.aside.end()) {
          keptSetting = SettingText(s->second);
          settings.aside.erase(s);
        }
        world[r.storedName].push_back(Place{"removed@" + std::to_string(r.removedAt), r.options,
                                            std::move(kept), std::move(keptSetting)});
      }
  }
  for (const auto& [key, entries] : results)
    world["detached"].push_back(Place{key.second, {}, Results(entries)});
  for (const auto& [key, entries] : aside)
    world["detached"].push_back(Place{"aside " + key.list, {}, Results(entries)});
  for (const auto& [key, s] : settings.lists)
    world["detached"].push_back(Place{"setting of " + key.second, {}, {}, SettingText(s)});
  for (const auto& [key, s] : settings.aside)
    world["detached"].push_back(Place{"setting aside " + key.list, {}, {}, SettingText(s)});
  return world;
}

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::vector<std::string> FilesStartingWith(const std::string& folder,
                                                  const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    std::string name = e.path().filename().string();
    if (name.rfind(prefix, 0) == 0) out.push_back(name);
  }
  return out;
}

// Lists whose name is in more than one place, or results that belong to no list.
inline std::string Faults(const World& world) {
  std::string out;
  for (const auto& [name, places] : world)
    if (name == "detached" || places.size() != 1)
      out += name + " in " + std::to_string(places.size()) + " places; ";
  return out;
}

}  // namespace store_test
