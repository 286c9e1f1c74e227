/*
 * Gives the model tests direct access to files, bypassing IOManager, and a ready set of data
 * services over a temporary folder. A test sets a choice or calls a service in DataServices, then
 * uses the file helpers to see what reached the disk.
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "core/DataManager.h"
#include "core/ResourceManager.h"
#include "core/ResourcePack.h"
#include "engine/Assets.h"
#include "engine/World.h"
#include "model/IOManager.h"
#include "model/QuestionBank.h"
#include "model/StringManager.h"
#include "support/LoopbackServer.h"
#include "support/TestWorld.h"

namespace model_test {

// A missing file also reads as an empty text, so existence has to be checked separately.
inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Files of a folder whose names start with prefix.
inline std::vector<std::string> FilesStartingWith(const std::string& folder,
                                                  const std::string& prefix) {
  // The iterator gives no fixed order and throws when the folder is missing; sort the result
  // before comparing several names.
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    std::string name = e.path().filename().string();
    if (name.rfind(prefix, 0) == 0) out.push_back(name);
  }
  return out;
}

// The data services wired as the registry wires them, over a fresh data folder and the given
// assets folder (the stored sheets are its pack "Json").
struct DataServices {
  // Members are built in this order and later ones refer to earlier ones, so keep the order. The
  // folder comes first and is therefore removed last.
  testing_support::TempDir dataDir;
  engine::Assets assets;
  engine::World world;
  Model::ResourceManager resources{&assets};
  Model::IOManager io{dataDir.Path()};
  Model::StringManager strings{io, &resources};
  Model::DataManager data{world, [this](ELanguage language) { strings.SetLanguagePack(language); },
                          nullptr};
  Model::QuestionBank bank{io, strings, data, &resources};

  explicit DataServices(const std::string& assetsRoot = DILLY_TEST_FIXTURES "/model/assets")
      : assets(assetsRoot) {
    // The string and data managers refer to each other, so this link can be made only once both
    // exist.
    strings.SetDataManager(&data);
  }
  std::string DataFile(const std::string& name) const { return dataDir.File(name); }
};

using testing_support::LoopbackServer;

}  // namespace model_test
