#pragma once

#include <optional>
#include <string>

namespace engine {

// Writes the whole file or nothing: a temporary file in the same folder, flushed to disk,
// then renamed over the old one. False (logged) on any failure; the old file stays whole.
bool WriteFileAtomic(const std::string& path, const std::string& data);
std::optional<std::string> ReadFile(const std::string& path);
bool FileExists(const std::string& path);
bool EnsureFolder(const std::string& path, std::string* error = nullptr);
// A unique temporary name next to path.
std::string TemporarySibling(const std::string& path);
bool RenameOver(const std::string& from, const std::string& to);
// Moves a damaged file aside as "<path><suffix>"; returns the new path or empty.
std::string KeepAside(const std::string& path, const std::string& suffix);

}  // namespace engine
