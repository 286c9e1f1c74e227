#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// Writes the whole file or nothing: a temporary file in the same folder, flushed to disk,
// then renamed over the old one. False (logged) on any failure; the old file stays whole.
// A link to a regular file has its target written (the link stays); a path that is not a
// regular file or such a link (a dangling or looping link, a FIFO, a device, a folder) is
// refused and left as it is.
bool WriteFileAtomic(const std::string& path, const std::string& data);

// What is at a path that is read as a file: nothing, a regular file (or a link to one) that
// can be read, one that cannot (permission), or something that is not a file at all.
struct PathState {
  enum class Kind { Missing, Readable, Unreadable, NotAFile };
  Kind kind = Kind::Missing;
  std::string why;  // for Unreadable and NotAFile: "a FIFO", "a link to nothing", ...
};
PathState InspectFile(const std::string& path);
// The most a file the app reads may hold.
inline constexpr size_t kMaxReadBytes = 64 * 1024 * 1024;
// What ReadFile's text has room for past its end.
inline constexpr size_t kReadSlack = 64;
// The whole file; none when it is missing, not a regular file (a FIFO, a device, a folder; a
// link counts as what it points to) or larger than maxBytes, each with why in *error.
std::optional<std::string> ReadFile(const std::string& path, std::string* error = nullptr,
                                    size_t maxBytes = kMaxReadBytes);
bool FileExists(const std::string& path);
bool EnsureFolder(const std::string& path, std::string* error = nullptr);
// A unique temporary name next to path.
std::string TemporarySibling(const std::string& path);
bool RenameOver(const std::string& from, const std::string& to);
// Moves a damaged file aside as "<path><suffix>"; returns the new path or empty.
std::string KeepAside(const std::string& path, const std::string& suffix);
// Moves a damaged file aside as "<path>.corrupt-<local time>" (a number added when that name
// is taken, so no kept copy is overwritten); returns the new path or empty. With leaveInPlace
// the file also stays where it is (a second name, else a copy), for a reader that writes the
// mended file over it: stopped in between, it still finds the damaged one to mend.
std::string KeepAsideDamaged(const std::string& path, bool leaveInPlace = false);
// "<path>.<n>": the n-th newest earlier version of the file at path (1 is the newest).
std::string VersionPath(const std::string& path, int n);
// Keeps the file at path as its newest earlier version: the older versions move up one
// number and the one past keep is dropped. Every step is a rename or a link of a whole file,
// so an interrupted run leaves only whole files (at worst a gap in the numbers). False
// (logged) when the file could not be kept; the file itself is never touched.
bool KeepVersion(const std::string& path, int keep);
// Removes the temporaries of interrupted writes (TemporarySibling names) in the folder whose
// process is gone; returns how many.
int RemoveStaleTemporaries(const std::string& folder);

// Adds text to the end of the file at path and syncs it (the file is made when missing); a
// file whose last byte is not a line break gets one first, so a line cut short by a kill never
// swallows the next. False (logged) on any failure.
bool AppendLinesSynced(const std::string& path, const std::string& text);

}  // namespace engine
