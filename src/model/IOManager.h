#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Files.h"
#include "model/StoreStep.h"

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
  // Waits for the writer's jobs of this folder: none runs after the folder's store is gone.
  ~IOManager();
  IOManager(const IOManager&) = delete;
  IOManager& operator=(const IOManager&) = delete;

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
  // A folder only read (a command that prints what it holds): every write and move is refused
  // without touching it, and a step a stopped run left is read as done, not written.
  void SetWritable(bool writable) { writable_ = writable; }
  bool Writable() const { return writable_; }
  // What is at the file's path (see engine::InspectFile).
  engine::PathState Inspect(const std::string& fileName);
  // Waits for every save the writer holds and tells their dones.
  void Flush();

  // The journal of a store step being written (see WriteTogether).
  static constexpr const char* kStepFileName = "PendingStep.journal";

  // Creates or replaces the file with the whole text, atomically. False (logged) on failure;
  // the old file then stays as it was.
  bool WriteAllStringToFile(const std::string& fileName, const std::string& text);
  // The same, first keeping the file it replaces as its newest numbered version (the last
  // keep of them). A version that cannot be kept is logged and the text still written.
  bool WriteKeepingVersions(const std::string& fileName, const std::string& text, int keep);
  // Writes every file of the step whole or not at all, whenever the process stops:
  //   1. the step's texts go into one journal file, written atomically;
  //   2. each file is written (atomically, keeping its versions);
  //   3. the journal is removed.
  // Stopped before 1 ends, no file changed. Stopped in 2 or 3, the journal is whole, and the
  // first use of the folder at the next start writes its files again before anything reads
  // them (a file already holding its text is left alone), so the step is done whole. When a
  // file cannot be written in 2, the files already written get their old text back and the
  // journal goes: the step did not happen (false, logged). Should even that fail, the
  // journal stays and is finished at the next start; until then the step's files are not
  // written by anything else, so no later save is undone by it.
  // The saves the writer still holds are done first, so the step sees and leaves the files in
  // the order of the changes. It can also run as a writer job itself: the step holds only
  // texts, and the folder's state lives in its files and in this object's pending step, which
  // only writes touch; what it needs is one thread doing every write of the folder, in order,
  // after the folder's first read (which finishes a step left by a stopped run).
  bool WriteTogether(const StoreStep& step);
  // The same step on the writer, after every save queued before it: done is told whether it
  // was written (at the next frame; at once without a writer).
  void WriteTogetherInBackground(StoreStep step, Done done);
  // "<name>.<n>": the n-th newest earlier version of the file (1 is the newest).
  static std::string VersionName(const std::string& fileName, int n);
  bool CheckFileNameExist(const std::string& fileName);
  // The whole text; none when the file does not exist or cannot be read.
  std::optional<std::string> ReadAllStringFromFile(const std::string& fileName);
  // Deletes the file if it exists and logs "Remove File Path = <path>".
  void RemoveFile(const std::string& fileName);
  // Moves a damaged file out of the way as "<name>.corrupt-<time>" so it is treated as missing
  // and can still be recovered by hand (leaveInPlace: see engine::KeepAsideDamaged). Returns
  // the new file name, empty on failure.
  std::string SetAsideCorruptFile(const std::string& fileName, bool leaveInPlace = false);

  // The file's path in the folder; empty (logged) for a refused name.
  std::string FullPath(const std::string& fileName);
  static bool IsPlainFileName(std::string_view fileName);

  const std::string& m_sIOFileDefaultPath() const { return defaultPath_; }
  const std::string& m_sIOFilePath() const { return lastPath_; }

 private:
  // Finishes the step a stopped process left, once, before the folder is first used.
  void FinishLeftStep();
  // Writes a step's files; false at the first that fails, *written = how many were written.
  bool WriteStepFiles(const StoreStep& step, size_t* written);
  // True when no unfinished step holds the file (one is finished first if it can be).
  bool FreeOfPendingStep(const std::string& fileName);
  bool WriteOne(const StoreStep::File& file);
  bool RemoveJournal();
  // The text the unfinished step holds for the file, if it holds the file.
  std::optional<std::string> PendingText(const std::string& fileName) const;
  bool WriteTogetherNow(const StoreStep& step);
  // The text of a save queued for the writer, kept until it is done: reads of the folder see
  // what was saved even before it is on disk.
  std::shared_ptr<const std::string> Queue(const std::string& fileName, std::string text);
  Done Written(std::vector<std::string> fileNames, Done done);
  std::optional<std::string> QueuedText(const std::string& fileName) const;
  void SetPendingStep(std::optional<StoreStep> step);
  // The writes themselves, without the pending step's checks.
  bool RawWrite(const std::string& fileName, const std::string& text);
  bool RawWriteKeepingVersions(const std::string& fileName, const std::string& text, int keep);

  std::string defaultPath_;
  std::string lastPath_;
  std::atomic<bool> leftStepChecked_{false};
  bool writable_ = true;
  // True (logged) when the folder is only read.
  bool ReadingOnly(const std::string& what) const;
  // Journaled but not all of it written; set on the writer, read by the loop's reads.
  mutable std::mutex stepMutex_;
  std::optional<StoreStep> pendingStep_;
  // The newest save of each file still with the writer (the loop's thread only).
  std::map<std::string, std::shared_ptr<const std::string>> queued_;
  engine::FileWriter* writer_;
};

}  // namespace Model
