#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class FileWriter;
}

namespace Model {

// The file store: whole-text files in one folder, the app's data folder. A file name is a
// plain name; anything with a folder part or ".." is refused (logged), so no name read from
// a sheet or a setting can reach outside the folder.
class IOManager {
 public:
  // With a writer, the InBackground saves go to it; without one (the command line, tests)
  // they are done at once.
  explicit IOManager(std::string folder, engine::FileWriter* writer = nullptr);

  using Work = std::function<bool()>;
  using Done = std::function<void(bool ok)>;
  // Runs work on the writer (off the frame; done is told at the next frame), or at once with
  // done told before this returns. A job waiting under the same key is replaced by this one.
  void Submit(Work work, Done done = {}, std::string key = {});
  // WriteAllStringToFile / WriteKeepingVersions on the writer: the text is the snapshot taken
  // now; a newer one of the same file replaces it while it waits.
  void WriteInBackground(const std::string& fileName, std::string text, Done done = {},
                         int keepVersions = 0);
  bool HasWriter() const { return writer_ != nullptr; }

  // Creates or replaces the file with the whole text, atomically. False (logged) on failure;
  // the old file then stays as it was.
  bool WriteAllStringToFile(const std::string& fileName, const std::string& text);
  // The same, first keeping the file it replaces as its newest numbered version (the last
  // keep of them). A version that cannot be kept is logged and the text still written.
  bool WriteKeepingVersions(const std::string& fileName, const std::string& text, int keep);
  // "<name>.<n>": the n-th newest earlier version of the file (1 is the newest).
  static std::string VersionName(const std::string& fileName, int n);
  bool CheckFileNameExist(const std::string& fileName);
  // The whole text; none when the file does not exist or cannot be read.
  std::optional<std::string> ReadAllStringFromFile(const std::string& fileName);
  // Deletes the file if it exists and logs "Remove File Path = <path>".
  void RemoveFile(const std::string& fileName);
  // Moves a damaged file out of the way as "<name>.corrupt-<time>" so it is treated as missing
  // and can still be recovered by hand. Returns the new file name, empty on failure.
  std::string SetAsideCorruptFile(const std::string& fileName);

  // The file's path in the folder; empty (logged) for a refused name.
  std::string FullPath(const std::string& fileName);
  static bool IsPlainFileName(std::string_view fileName);

  const std::string& m_sIOFileDefaultPath() const { return defaultPath_; }
  const std::string& m_sIOFilePath() const { return lastPath_; }

 private:
  std::string defaultPath_;
  std::string lastPath_;
  engine::FileWriter* writer_;
};

}  // namespace Model
