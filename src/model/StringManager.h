#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Enums.h"
#include "model/SheetRow.h"

namespace Model {

class DataManager;
class IOManager;
class ResourceManager;

// The text table: every visible text by key, from the language's sheet file in the data
// folder (made from the copy stored in the pack "Json" when missing or damaged). Loaded when
// the first text is asked for.
class StringManager {
 public:
  StringManager(IOManager& io, ResourceManager* resources) : io_(&io), resources_(resources) {}
  // The first lookup stores the language through the information store, which loads the
  // table here; without one the table is loaded directly.
  void SetDataManager(DataManager* data) { data_ = data; }

  // Loads the table of the language, replacing the current one.
  void SetLanguagePack(ELanguage language);
  // The text for key; a key the loaded table lacks is taken from the copy stored with the app,
  // so a downloaded table missing keys never blanks a text. The empty string (logged unless key
  // is empty) when neither has it.
  std::string GetString(const std::string& key);
  bool HasTable() const { return m_DictKeyData.has_value(); }
  // Grows with every table loaded, so a label can tell that its text is from an older one.
  int Revision() const { return revision_; }

 private:
  IOManager* io_ = nullptr;
  ResourceManager* resources_ = nullptr;
  DataManager* data_ = nullptr;
  using Table = std::unordered_map<std::string, std::string>;
  static Table MakeTable(const std::vector<SheetRow>& rows, bool logDuplicates = true);

  std::optional<Table> m_DictKeyData;
  std::string sheet_;            // the stored sheet of the loaded language
  std::optional<Table> stored_;  // read from it when a key is missing
  int revision_ = 0;
};

}  // namespace Model
