#include "model/IOManager.h"

#include <chrono>
#include <cstdio>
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

IOManager::IOManager(std::string folder, engine::FileWriter* writer)
    : defaultPath_(std::move(folder)), lastPath_(defaultPath_), writer_(writer) {}

void IOManager::Submit(Work work, Done done, std::string key) {
  if (writer_) {
    writer_->Post(std::move(work), std::move(done), std::move(key));
    return;
  }
  const bool ok = work ? work() : true;
  if (done) done(ok);
}

void IOManager::WriteInBackground(const std::string& fileName, std::string text, Done done,
                                  int keepVersions) {
  std::string path = FullPath(fileName);
  if (path.empty()) {
    if (done) done(false);
    return;
  }
  Submit(
      [path, folder = defaultPath_, text = std::move(text), keepVersions] {
        std::string error;
        if (!engine::EnsureFolder(folder, &error)) {
          engine::Log::Error("IOManager: " + error);
          return false;
        }
        if (keepVersions > 0 && engine::FileExists(path) &&
            !engine::KeepVersion(path, keepVersions))
          engine::Log::Warning("IOManager: no earlier version of " + path + " kept for this save");
        return engine::WriteFileAtomic(path, text);
      },
      std::move(done), path);
}

bool IOManager::IsPlainFileName(std::string_view name) {
  if (name.empty() || name == ".") return false;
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
  lastPath_ = defaultPath_;
  return (std::filesystem::path(defaultPath_) / fileName).string();
}

bool IOManager::WriteAllStringToFile(const std::string& fileName, const std::string& text) {
  std::string path = FullPath(fileName);
  if (path.empty()) return false;
  std::string error;
  if (!engine::EnsureFolder(defaultPath_, &error)) {
    engine::Log::Error("IOManager: " + error);
    return false;
  }
  return engine::WriteFileAtomic(path, text);
}

bool IOManager::WriteKeepingVersions(const std::string& fileName, const std::string& text,
                                     int keep) {
  std::string path = FullPath(fileName);
  if (path.empty()) return false;
  if (engine::FileExists(path) && !engine::KeepVersion(path, keep))
    engine::Log::Warning("IOManager: no earlier version of " + path + " kept for this save");
  return WriteAllStringToFile(fileName, text);
}

std::string IOManager::VersionName(const std::string& fileName, int n) {
  return engine::VersionPath(fileName, n);
}

bool IOManager::CheckFileNameExist(const std::string& fileName) {
  std::string path = FullPath(fileName);
  return !path.empty() && engine::FileExists(path);
}

std::optional<std::string> IOManager::ReadAllStringFromFile(const std::string& fileName) {
  std::string path = FullPath(fileName);
  if (path.empty() || !engine::FileExists(path)) return std::nullopt;
  std::string why;
  auto text = engine::ReadFile(path, &why);
  if (!text) engine::Log::Error("IOManager: cannot read " + path + ": " + why);
  return text;
}

void IOManager::RemoveFile(const std::string& fileName) {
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

std::string IOManager::SetAsideCorruptFile(const std::string& fileName) {
  std::string path = FullPath(fileName);
  if (path.empty() || !engine::FileExists(path)) return {};
  std::string aside = engine::KeepAsideDamaged(path);
  if (aside.empty()) return {};
  engine::Log::Warning("IOManager: damaged file kept aside as " + aside);
  return std::filesystem::path(aside).filename().string();
}

}  // namespace Model
