#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Shared by the asset generators.
namespace toolkit {

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Unchanged files keep their time stamps, so nothing downstream rebuilds for nothing.
inline bool WriteIfChanged(const std::filesystem::path& p, const std::string& bytes) {
  namespace fs = std::filesystem;
  if (fs::exists(p) && ReadAll(p) == bytes) return true;
  fs::create_directories(p.parent_path());
  const fs::path tmp = p.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(tmp, p, ec);
  return !ec;
}

}  // namespace toolkit
