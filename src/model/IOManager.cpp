/*
 * Stores whole-text files in one folder, saving at once or as jobs of a writer, and changes
 * several files together through a journal. Reads and saves first let FinishLeftStep deal with a
 * journal a stopped run left, and names become paths in FullPath. Reads look in queued_, then in
 * the pending step, then on disk, so they see a save before it is written. Saves are refused for a
 * read-only folder or a file held by the pending step, and end in RawWrite. queued_ stays on the
 * loop's thread, while pendingStep_ is shared with the writer under stepMutex_.
 */
#include "model/IOManager.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/FileWriter.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace Model {

namespace {
// A refused name can hold anything; control bytes are shown escaped so the log stays text.
std::string Printable(const std::string& name) {
  // A newline (0x0a) comes out as the four characters \x0a. The byte is unsigned so that those
  // from 0x80 up, the parts of UTF-8 characters, are not taken for control bytes and pass
  // unchanged.
  std::string out;
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}
}  // namespace

// lastPath_ copies defaultPath_ because folder is already moved from; this relies on defaultPath_
// being declared first. The writer is borrowed, not owned, and must outlive this object.
IOManager::IOManager(std::string folder, engine::FileWriter* writer)
    : defaultPath_(std::move(folder)), lastPath_(defaultPath_), writer_(writer) {}

IOManager::~IOManager() {
  if (writer_) writer_->WaitIdle();
}

void IOManager::Flush() {
  if (writer_) writer_->Flush();
}

void IOManager::Submit(Work work, Done done, std::string key) {
  if (writer_) {
    writer_->Post(std::move(work), std::move(done), std::move(key));
    return;
  }
  // An empty work counts as a success, so done is still told true.
  const bool ok = work ? work() : true;
  if (done) done(ok);
}

void IOManager::WriteInBackground(const std::string& fileName, std::string text, Done done,
                                  int keepVersions) {
  FinishLeftStep();
  std::string path = FullPath(fileName);
  // A refused save is never queued, so reads keep showing the old text. Its done is told before
  // this returns, even when there is a writer.
  if (path.empty() || ReadingOnly(fileName) || !FreeOfPendingStep(fileName)) {
    if (done) done(false);
    return;
  }
  std::shared_ptr<const std::string> queued = Queue(fileName, std::move(text));
  Done told = Written({fileName}, std::move(done));
  // The job carries its own path and folder and shares the text with queued_, so it touches none
  // of this object's state off the loop's thread. The path is the key, which lets a newer save of
  // the file replace a waiting one.
  Submit(
      [path, folder = defaultPath_, text = std::move(queued), keepVersions] {
        std::string error;
        if (!engine::EnsureFolder(folder, &error)) {
          engine::Log::Error("IOManager: " + error);
          return false;
        }
        if (keepVersions > 0 && engine::FileExists(path) &&
            !engine::KeepVersion(path, keepVersions))
          engine::Log::Warning("IOManager: no earlier version of " + path + " kept for this save");
        return engine::WriteFileAtomic(path, *text);
      },
      std::move(told), path);
}

std::shared_ptr<const std::string> IOManager::Queue(const std::string& fileName, std::string text) {
  auto shared = std::make_shared<const std::string>(std::move(text));
  queued_[fileName] = shared;
  return shared;
}

// Must run after Queue, since it notes which queued text each file has at this moment. Pointers
// are compared later, not contents: if save B of a file is queued after save A, A's done finds B's
// pointer and leaves the entry, so reads go on showing B.
IOManager::Done IOManager::Written(std::vector<std::string> fileNames, Done done) {
  std::vector<std::shared_ptr<const std::string>> texts;
  for (const std::string& name : fileNames) {
    auto it = queued_.find(name);
    texts.push_back(it == queued_.end() ? nullptr : it->second);
  }
  return [this, fileNames = std::move(fileNames), texts = std::move(texts), done](bool ok) {
    // Done with: the file holds it now, or (failed) what it held, which reads show again.
    for (size_t i = 0; i < fileNames.size(); ++i)
      if (auto it = queued_.find(fileNames[i]); it != queued_.end() && it->second == texts[i])
        queued_.erase(it);
    if (done) done(ok);
  };
}

std::optional<std::string> IOManager::QueuedText(const std::string& fileName) const {
  auto it = queued_.find(fileName);
  if (it == queued_.end() || !it->second) return std::nullopt;
  return *it->second;
}

bool IOManager::IsPlainFileName(std::string_view name) {
  if (name.empty() || name == ".") return false;
  // Two dots are refused anywhere, so "a..b" fails as well as "..". A zero byte is refused because
  // a C path would end there and name another file.
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

std::string IOManager::FullPath(const std::string& fileName) {
  if (defaultPath_.empty()) {
    // Not the working folder: files go to the data folder or nowhere.
    engine::Log::Error("IOManager: no data folder; " + Printable(fileName) + " is refused");
    return {};
  }
  if (!IsPlainFileName(fileName)) {
    engine::Log::Error("IOManager: refused file name \"" + Printable(fileName) + "\"");
    return {};
  }
  return (std::filesystem::path(defaultPath_) / fileName).string();
}

bool IOManager::ReadingOnly(const std::string& what) const {
  if (writable_) return false;
  engine::Log::Debug("IOManager: the folder is only read; " + what + " is left as it is");
  return true;
}

engine::PathState IOManager::Inspect(const std::string& fileName) {
  FinishLeftStep();
  // Such a file may not be on disk yet, but a read would already return its text, so it is
  // reported as readable without looking at the path.
  if (queued_.count(fileName) || PendingText(fileName))
    return {engine::PathState::Kind::Readable, {}};
  std::string path = FullPath(fileName);
  if (path.empty()) return {engine::PathState::Kind::NotAFile, "a refused name"};
  return engine::InspectFile(path);
}

// Does not ask about the pending step, because replaying a step, undoing one and writing the
// journal all come through here. Saves from outside must pass FreeOfPendingStep first.
bool IOManager::RawWrite(const std::string& fileName, const std::string& text) {
  if (ReadingOnly(fileName)) return false;
  std::string path = FullPath(fileName);
  if (path.empty()) return false;
  std::string error;
  if (!engine::EnsureFolder(defaultPath_, &error)) {
    engine::Log::Error("IOManager: " + error);
    return false;
  }
  return engine::WriteFileAtomic(path, text);
}

bool IOManager::RawWriteKeepingVersions(const std::string& fileName, const std::string& text,
                                        int keep) {
  if (ReadingOnly(fileName)) return false;
  std::string path = FullPath(fileName);
  if (path.empty()) return false;
  // The version is taken before the write, while the path still holds the old text.
  if (keep > 0 && engine::FileExists(path) && !engine::KeepVersion(path, keep))
    engine::Log::Warning("IOManager: no earlier version of " + path + " kept for this save");
  return RawWrite(fileName, text);
}

bool IOManager::WriteAllStringToFile(const std::string& fileName, const std::string& text) {
  FinishLeftStep();
  // FinishLeftStep has to come first: it may set the pending step that the next check asks about.
  return FreeOfPendingStep(fileName) && RawWrite(fileName, text);
}

bool IOManager::WriteKeepingVersions(const std::string& fileName, const std::string& text,
                                     int keep) {
  FinishLeftStep();
  return FreeOfPendingStep(fileName) && RawWriteKeepingVersions(fileName, text, keep);
}

std::optional<std::string> IOManager::PendingText(const std::string& fileName) const {
  // The text is returned as a copy, since the writer's thread may replace the step once the lock
  // is released.
  std::lock_guard<std::mutex> lock(stepMutex_);
  if (!pendingStep_) return std::nullopt;
  for (const StoreStep::File& f : pendingStep_->files)
    if (f.name == fileName) return f.text;
  return std::nullopt;
}

void IOManager::SetPendingStep(std::optional<StoreStep> step) {
  std::lock_guard<std::mutex> lock(stepMutex_);
  pendingStep_ = std::move(step);
}

bool IOManager::FreeOfPendingStep(const std::string& fileName) {
  if (!PendingText(fileName)) return true;
  engine::Log::Error("IOManager: " + fileName +
                     " is not written: an unfinished change of it waits for the next start");
  return false;
}

bool IOManager::WriteOne(const StoreStep::File& file) {
  // A step finished again after a stop leaves the files it already wrote as they are.
  std::string path = FullPath(file.name);
  if (path.empty()) return false;
  // Writing equal text again would also keep a copy of it as an earlier version and could push out
  // an older one. A skipped file still counts as written for the caller.
  if (engine::FileExists(path))
    if (std::optional<std::string> now = engine::ReadFile(path); now && *now == file.text)
      return true;
  return RawWriteKeepingVersions(file.name, file.text, file.keepVersions);
}

bool IOManager::WriteStepFiles(const StoreStep& step, size_t* written) {
  *written = 0;
  for (const StoreStep::File& file : step.files) {
    if (!WriteOne(file)) return false;
    ++*written;
  }
  return true;
}

bool IOManager::RemoveJournal() {
  std::string path = FullPath(kStepFileName);
  // A journal that is already gone is as good as removed.
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  engine::Log::Error("IOManager: cannot remove " + path + ": " + std::strerror(errno));
  return false;
}

void IOManager::FinishLeftStep() {
  // The flag is set before the work, so the journal is examined once per store even if finishing
  // it fails; later calls return at once.
  if (leftStepChecked_.exchange(true)) return;
  const std::string path = FullPath(kStepFileName);
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return;
  std::string why = "cannot be read";
  std::optional<std::string> bytes = engine::ReadFile(path, &why);
  std::optional<StoreStep> step = bytes ? StoreStep::Decode(*bytes, &why) : std::nullopt;
  // A read-only folder keeps even an unreadable journal where it is, and the files are read as
  // they stand.
  if (!step && !writable_) return;
  if (!step) {
    // Only a whole journal is ever renamed into place: this one was made by something else.
    engine::Log::Error(path + " is not a whole change (" + why + "); kept aside, not replayed");
    SetAsideCorruptFile(kStepFileName);
    return;
  }
  if (!writable_) {
    // Read as done: what the next run that writes will make of it.
    SetPendingStep(std::move(step));
    return;
  }
  std::string names;
  for (const StoreStep::File& f : step->files) names += (names.empty() ? "" : ", ") + f.name;
  size_t written = 0;
  // Both parts must succeed. If the files are written but the journal stays, the step still
  // becomes pending below, because the next start would replay it over any newer save.
  if (WriteStepFiles(*step, &written) && RemoveJournal()) {
    engine::Log::Warning("IOManager: finished the change of " + names +
                         " that a stopped run had begun");
    return;
  }
  engine::Log::Error("IOManager: the change of " + names +
                     " that a stopped run had begun cannot be finished; those files are read "
                     "as it left them and not written this run");
  SetPendingStep(std::move(step));
}

bool IOManager::WriteTogether(const StoreStep& step) {
  FinishLeftStep();
  // Telling the dones also clears their queued_ entries; one left behind would make reads return
  // text older than this step's.
  if (writer_) writer_->Flush();
  return WriteTogetherNow(step);
}

void IOManager::WriteTogetherInBackground(StoreStep step, Done done) {
  // Here, before any job: a step a stopped run left is finished by the first use.
  FinishLeftStep();
  std::vector<std::string> names;
  for (StoreStep::File& f : step.files) {
    names.push_back(f.name);
    // The text is copied, as the step keeps its own for the job.
    Queue(f.name, f.text);
  }
  Done told = Written(std::move(names), std::move(done));
  Submit([this, step = std::move(step)] { return WriteTogetherNow(step); }, std::move(told));
}

bool IOManager::WriteTogetherNow(const StoreStep& step) {
  if (ReadingOnly("a change of several files")) return false;
  for (const StoreStep::File& f : step.files)
    if (!FreeOfPendingStep(f.name)) return false;
  // What each file holds now, to put back should a later one fail (none: it did not exist).
  std::vector<std::optional<std::string>> before;
  for (const StoreStep::File& f : step.files) {
    std::string path = FullPath(f.name);
    if (path.empty()) return false;
    std::error_code ec;
    // The link itself is tested, so a dangling link counts as present and goes on to the read,
    // instead of being noted as absent and deleted by an undo.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
      before.emplace_back();
      continue;
    }
    std::string why;
    std::optional<std::string> text = engine::ReadFile(path, &why);
    if (!text) {
      engine::Log::Error("IOManager: " + path + " cannot be read (" + why +
                         "), so it is not changed");
      return false;
    }
    before.push_back(std::move(text));
  }
  // Every check that can refuse the step stands above this line: a journal left by a refused step
  // would be carried out at the next start.
  if (!RawWrite(kStepFileName, step.Encode())) {
    engine::Log::Error("IOManager: the change could not be begun; no file changed");
    return false;
  }
  size_t written = 0;
  if (WriteStepFiles(step, &written)) {
    if (!RemoveJournal()) SetPendingStep(step);  // a replay must not undo later saves
    return true;
  }
  bool back = true;
  // Only the files before the failed one are put back. If the second of three fails, written is 1:
  // file 0 is restored and files[1] is the one named in the log.
  for (size_t i = 0; i < written; ++i) {
    const std::string& name = step.files[i].name;
    if (before[i]) {
      // The write stands before "&& back" so that the remaining files are still restored after one
      // has failed.
      back = RawWrite(name, *before[i]) && back;
    } else {
      std::string path = FullPath(name);
      back = (::unlink(path.c_str()) == 0 || errno == ENOENT) && back;
    }
  }
  if (back && RemoveJournal()) {
    engine::Log::Error("IOManager: " + step.files[written].name +
                       " could not be written; the change was undone");
    return false;
  }
  engine::Log::Error("IOManager: " + step.files[written].name +
                     " could not be written and the change could not be undone; it is "
                     "finished at the next start");
  SetPendingStep(step);
  return false;
}

std::string IOManager::VersionName(const std::string& fileName, int n) {
  return engine::VersionPath(fileName, n);
}

bool IOManager::CheckFileNameExist(const std::string& fileName) {
  FinishLeftStep();
  if (queued_.count(fileName) || PendingText(fileName)) return true;
  std::string path = FullPath(fileName);
  return !path.empty() && engine::FileExists(path);
}

std::optional<std::string> IOManager::ReadAllStringFromFile(const std::string& fileName) {
  FinishLeftStep();
  // A save still queued is what the file holds once it is written; so is an unfinished change.
  if (std::optional<std::string> queued = QueuedText(fileName)) return queued;
  if (std::optional<std::string> pending = PendingText(fileName)) return pending;
  std::string path = FullPath(fileName);
  // A missing file gives none without a log line; only one that exists but cannot be read is
  // logged.
  if (path.empty() || !engine::FileExists(path)) return std::nullopt;
  std::string why;
  auto text = engine::ReadFile(path, &why);
  if (!text) engine::Log::Error("IOManager: cannot read " + path + ": " + why);
  return text;
}

void IOManager::RemoveFile(const std::string& fileName) {
  FinishLeftStep();
  if (ReadingOnly(fileName) || !FreeOfPendingStep(fileName)) return;
  std::string path = FullPath(fileName);
  if (path.empty() || !engine::FileExists(path)) return;
  std::error_code ec;
  std::filesystem::remove(path, ec);
  if (ec) {
    engine::Log::Error("IOManager: cannot remove " + path + ": " + ec.message());
    return;
  }
  engine::Log::Info("Remove File Path = " + path);
}

std::string IOManager::SetAsideCorruptFile(const std::string& fileName, bool leaveInPlace) {
  if (ReadingOnly(fileName)) return {};
  std::string path = FullPath(fileName);
  if (path.empty() || !engine::FileExists(path)) return {};
  std::string aside = engine::KeepAsideDamaged(path, leaveInPlace);
  if (aside.empty()) return {};
  engine::Log::Warning("IOManager: damaged file kept aside as " + aside);
  // Only the last part of the path is returned, because FullPath would refuse a name with a folder
  // in it.
  return std::filesystem::path(aside).filename().string();
}

}  // namespace Model
