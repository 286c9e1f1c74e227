#include "engine/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/DataFlush.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {

// The process id keeps processes apart and the atomic counter keeps threads apart. In process 4321
// the first two names for save.json are save.json.tmp-4321-0 and save.json.tmp-4321-1. Staying in
// the same folder keeps the later rename within one file system.
std::string TemporarySibling(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

bool RenameOver(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) {
    Log::Error("cannot rename " + from + " to " + to + ": " + ec.message());
    // The source is deleted on failure so that no temporary is left behind. The message is logged
    // first because this call reuses ec.
    fs::remove(from, ec);
    return false;
  }
  return true;
}

PathState InspectFile(const std::string& path) {
  using Kind = PathState::Kind;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0)
    return errno == ENOENT ? PathState{} : PathState{Kind::NotAFile, std::strerror(errno)};
  std::string link;
  if (S_ISLNK(st.st_mode)) {
    if (::stat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return {Kind::NotAFile, "a link to nothing"};
      if (errno == ELOOP) return {Kind::NotAFile, "a link that loops"};
      return {Kind::NotAFile,
              std::string("a link that cannot be followed: ") + std::strerror(errno)};
    }
    link = "a link to ";
  }
  if (S_ISDIR(st.st_mode)) return {Kind::NotAFile, link + "a folder"};
  if (S_ISFIFO(st.st_mode)) return {Kind::NotAFile, link + "a FIFO"};
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return {Kind::NotAFile, link + "a device"};
  if (!S_ISREG(st.st_mode)) return {Kind::NotAFile, link + "not a regular file"};
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {Kind::Unreadable, std::strerror(errno)};
  ::close(fd);
  return {Kind::Readable, {}};
}

bool WriteFileAtomic(const std::string& requested, const std::string& data) {
  std::string path = requested;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // The link stays; its target is written, when it is a file.
    std::error_code ec;
    fs::path target = fs::canonical(path, ec);
    if (ec || !fs::is_regular_file(target, ec)) {
      Log::Error("cannot write " + path + ": " + InspectFile(path).why + "; left as it is");
      return false;
    }
    path = target.string();
  } else if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    Log::Error("cannot write " + path + ": " + InspectFile(path).why + "; left as it is");
    return false;
  }
  std::string tmp = TemporarySibling(path);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("cannot write " + path + ": " + std::strerror(errno));
    return false;
  }
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Log::Error("cannot write " + path + ": " + std::strerror(errno));
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    done += static_cast<size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  const int syncError = errno;
  // Closed on every path: a failed sync must not leak the descriptor.
  const bool closed = ::close(fd) == 0;
  if (!synced || !closed) {
    Log::Error("cannot write " + path + ": " + std::strerror(synced ? errno : syncError));
    ::unlink(tmp.c_str());
    return false;
  }
  if (!RenameOver(tmp, path)) return false;
  // The rename is only durable once the folder's entry is on disk too.
  const std::string folder = fs::path(path).parent_path().string();
  int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    if (::fsync(dir) != 0)
      Log::Warning("cannot sync folder " + folder + ": " + std::strerror(errno));
    ::close(dir);
  }
  // In the browser the file is still only in memory: it goes on to IndexedDB.
  FlushData();
  return true;
}

std::optional<std::string> ReadFile(const std::string& path, std::string* error, size_t maxBytes) {
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Non-blocking open: opening a FIFO would otherwise wait for a writer for ever.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail("not a regular file");
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd);
    return fail("larger than " + std::to_string(maxBytes) + " bytes");
  }
  // Read straight into the result; one byte more than the size shows a file that grew
  // meanwhile, which is still held to the cap.
  const size_t limit = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
  // With room after the end for a parser that reads past it in blocks (the JSON reader's
  // padding): the text is read in place, never copied to make that room.
  std::string data;
  data.reserve(std::min(static_cast<size_t>(st.st_size) + 1, limit) + kReadSlack);
  data.resize(std::min(static_cast<size_t>(st.st_size) + 1, limit));
  size_t done = 0;
  for (;;) {
    if (done == data.size()) {
      if (done > maxBytes) break;
      data.resize(std::max(std::min(done * 2, limit), done + 1));
    }
    ssize_t n = ::read(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int readError = errno;
      ::close(fd);
      return fail(std::strerror(readError));
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  if (done > maxBytes) {
    ::close(fd);
    return fail("larger than " + std::to_string(maxBytes) + " bytes");
  }
  data.resize(done);
  ::close(fd);
  return data;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool EnsureFolder(const std::string& path, std::string* error) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // The outcome rests on whether the folder is there afterwards, so one that already existed
  // counts as success.
  if (!fs::is_directory(path, ec)) {
    if (error) *error = "cannot create folder " + path + (ec ? ": " + ec.message() : "");
    return false;
  }
  return true;
}

std::string KeepAsideDamaged(const std::string& path, bool leaveInPlace) {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  // Two damaged files within one second must not overwrite each other's kept copy.
  std::string suffix = std::string(".corrupt-") + stamp;
  std::error_code ec;
  for (int n = 1; fs::exists(fs::symlink_status(path + suffix, ec)); ++n)
    suffix = std::string(".corrupt-") + stamp + "-" + std::to_string(n);
  if (!leaveInPlace) return KeepAside(path, suffix);
  const std::string target = path + suffix;
  if (::link(path.c_str(), target.c_str()) == 0) return target;
  std::string why;
  std::optional<std::string> bytes = ReadFile(path, &why);
  if (bytes && WriteFileAtomic(target, *bytes)) return target;
  Log::Error("cannot keep a copy of " + path + (bytes ? "" : ": " + why));
  return {};
}

std::string VersionPath(const std::string& path, int n) {
  return path + "." + std::to_string(n);
}

bool KeepVersion(const std::string& path, int keep) {
  if (keep < 1 || !FileExists(path)) return false;
  std::error_code ec;
  // Oldest first, so no version is renamed over one not yet moved.
  for (int n = keep - 1; n >= 1; --n) {
    const std::string from = VersionPath(path, n);
    if (!fs::exists(fs::symlink_status(from, ec))) continue;
    fs::rename(from, VersionPath(path, n + 1), ec);
    if (ec) Log::Warning("cannot move " + from + " up: " + ec.message());
  }
  // A second name for the current file: it stays where it is until the new one replaces it.
  const std::string newest = VersionPath(path, 1);
  const std::string tmp = TemporarySibling(newest);
  // A link's target is kept, not the link (which would show the next text too).
  if (::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, tmp.c_str(), AT_SYMLINK_FOLLOW) == 0)
    return RenameOver(tmp, newest);
  // A folder without links gets a copy instead.
  std::string why;
  std::optional<std::string> text = ReadFile(path, &why);
  if (!text) {
    Log::Error("cannot keep a version of " + path + ": " + why);
    return false;
  }
  return WriteFileAtomic(newest, *text);
}

int RemoveStaleTemporaries(const std::string& folder) {
  int removed = 0;
  std::error_code ec;
  // The error_code forms keep the walk from throwing; a folder that cannot be opened gives 0.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // "<name>.tmp-<pid>-<n>", as TemporarySibling makes them.
    const size_t at = name.rfind(".tmp-");
    if (at == std::string::npos) continue;
    // Skips the 5 characters of ".tmp-". For "save.json.tmp-4321-7" the rest is "4321-7" and the
    // dash is at 4.
    const std::string rest = name.substr(at + 5);
    const size_t dash = rest.find('-');
    // Turns away "-7", "4321" and "4321-". With the digits test below, a file such as
    // "notes.tmp-old" is left alone.
    if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size()) continue;
    if (rest.find_first_not_of("0123456789-") != std::string::npos ||
        rest.find('-', dash + 1) != std::string::npos)
      continue;
    const long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
    // kill with 0 would address the caller's whole process group instead of one process.
    if (pid <= 0) continue;
    // A live process may still be writing it (kill succeeds, or EPERM for another user's).
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) {
      ++removed;
      Log::Info("removed the leftover of an interrupted save: " + it->path().string());
    }
  }
  return removed;
}

// The rename replaces whatever already has the target name, which is why KeepAsideDamaged looks
// for a free one first. On failure the file stays where it was.
std::string KeepAside(const std::string& path, const std::string& suffix) {
  std::string target = path + suffix;
  std::error_code ec;
  fs::rename(path, target, ec);
  if (ec) {
    Log::Error("cannot move " + path + " aside: " + ec.message());
    return {};
  }
  return target;
}

bool AppendLinesSynced(const std::string& path, const std::string& text) {
  int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("cannot write " + path + ": " + std::strerror(errno));
    return false;
  }
  auto fail = [&](const char* what) {
    Log::Error(std::string("cannot ") + what + " " + path + ": " + std::strerror(errno));
    ::close(fd);
    return false;
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail("read");
  auto writeAll = [fd](const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
      ssize_t n = ::write(fd, data + done, size - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  };
  if (st.st_size > 0) {
    char last = '\n';
    if (::pread(fd, &last, 1, st.st_size - 1) != 1) return fail("read");
    if (last != '\n' && !writeAll("\n", 1)) return fail("write");
  }
  if (!writeAll(text.data(), text.size())) return fail("write");
  if (::fdatasync(fd) != 0) return fail("sync");
  if (::close(fd) != 0) {
    Log::Error("cannot write " + path + ": " + std::strerror(errno));
    return false;
  }
  if (st.st_size == 0) {
    // A new file's name is only durable once its folder is on disk too.
    const std::string folder = fs::path(path).parent_path().string();
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  return true;
}

}  // namespace engine
