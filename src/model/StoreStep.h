#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Model {

// A change of several files of the data folder that must happen whole or not at all (a list
// removed: the bank without it, the recently removed with it, its results set aside). It holds
// the new text of every file it changes and nothing else, so it can be handed to whatever
// thread writes the files (IOManager::WriteTogether says what makes it safe).
struct StoreStep {
  struct File {
    std::string name;      // a plain file name of the data folder
    std::string text;      // the file's whole new text
    int keepVersions = 0;  // earlier versions kept beside it, as IOManager::WriteKeepingVersions

    bool operator==(const File&) const = default;
  };
  std::vector<File> files;

  bool operator==(const StoreStep&) const = default;

  // The journal's bytes: lengths before texts, so any byte of a text is kept as it is.
  std::string Encode() const;
  // None for bytes that are not a whole journal (why in *error).
  static std::optional<StoreStep> Decode(std::string_view bytes, std::string* error = nullptr);
};

}  // namespace Model
