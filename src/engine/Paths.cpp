/*
 * Works out the data, temp and asset folders and joins file names onto them. Resolve only computes
 * the strings; Prepare has the data and temp folders ensured and reports failure through error.
 */
#include "engine/Paths.h"

#include <cstdlib>
#include <filesystem>

#include "engine/Files.h"

namespace fs = std::filesystem;

namespace engine {

static std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  // A variable set to empty counts as unset.
  return v && *v ? std::string(v) : fallback;
}

Paths Paths::Resolve(const std::string& dataDirOverride, const std::string& assetsDir) {
  Paths p;
  std::string home = EnvOr("HOME", "/tmp");
  p.dataDir = !dataDirOverride.empty()
                  ? dataDirOverride
                  : (fs::path(EnvOr("XDG_DATA_HOME", home + "/.local/share")) / "dilly").string();
  p.tempDir = (fs::path(EnvOr("XDG_CACHE_HOME", home + "/.cache")) / "dilly").string();
  // An override moves temp files as well: "/x" gives "/x/tmp", so nothing lands in the user's
  // cache folder.
  if (!dataDirOverride.empty()) p.tempDir = (fs::path(dataDirOverride) / "tmp").string();
  p.assetsDir = assetsDir;
  return p;
}

bool Paths::Prepare(std::string& error) const {
  if (!EnsureFolder(dataDir, &error)) return false;
  if (!EnsureFolder(tempDir, &error)) return false;
  return true;
}

std::string Paths::Data(const std::string& file) const {
  return (fs::path(dataDir) / file).string();
}
std::string Paths::Temp(const std::string& file) const {
  return (fs::path(tempDir) / file).string();
}

}  // namespace engine
