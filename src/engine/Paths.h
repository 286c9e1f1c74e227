#pragma once

#include <string>

namespace engine {

// Where the app keeps things: data (the user's files), temporary files and assets.
struct Paths {
  std::string dataDir;
  std::string tempDir;
  std::string assetsDir;
  // The data folder is only read (a command that prints what it holds): it is not made, and
  // nothing is written or removed there.
  bool readOnly = false;

  // --data-dir, else $XDG_DATA_HOME/dilly, else ~/.local/share/dilly; likewise for the
  // temporary folder under $XDG_CACHE_HOME or ~/.cache.
  static Paths Resolve(const std::string& dataDirOverride, const std::string& assetsDir);
  // Creates the data and temporary folders; false with a message when it cannot.
  bool Prepare(std::string& error) const;
  std::string Data(const std::string& file) const;
  std::string Temp(const std::string& file) const;
};

}  // namespace engine
