#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/IQuestionBank.h"
#include "model/QuestionsClass.h"

namespace Model {

class DataManager;
class IOManager;
class ResourceManager;
class StringManager;

// The question bank chosen in the information store (EQuestionBank): its lists in memory,
// loaded from its file in the data folder, made from the bank's stored sheet on first use and
// written back after every edit.
class QuestionBank : public IQuestionBank {
 public:
  static constexpr const char* DEFAULT_SHEET_NAME = "DefaultQuestion";
  static constexpr const char* UNLIMITED_SHEET_NAME = "Unlimited";

  // resources gives the stored sheet copies (pack "Json"); may be none (then a bank without a
  // file starts empty, logged).
  QuestionBank(IOManager& io, StringManager& strings, DataManager& data,
               ResourceManager* resources);

  // Most options a list of the bank may hold.
  static int OptionLimit(EQuestionBank bank);

  void LoadCustomQuestion();
  std::vector<std::string> GetCustomAllListNames();
  std::vector<std::string> GetCustomListOptions(int list);
  // The first list whose shown name (or stored name) is name; -1 when none is.
  int FindList(const std::string& name);
  // All options in stored order when count is at least their number, else count of them in a
  // random order.
  std::vector<std::string> GetListOptions(int list, int count) override;
  // False (logged) when the name has no free number left; the bank is then unchanged.
  bool AddCustomList(const std::string& name, std::vector<std::string> options);
  void ResetCustomListOptions(int list, std::vector<std::string> options);
  // False (logged) for a bad index or a name without a free number; the bank is then unchanged.
  bool RenameCustomList(int list, const std::string& name);
  void RemoveCustomList(int list);
  // Writes the loaded bank to the file it was loaded from.
  bool SaveCustomQuestionEditor();
  bool SaveCustomQuestionEditor(const std::string& fileName);
  // Replaces the bank by the rows of a sheet, their text keys resolved through the text table.
  void SetQuestionsClass(const std::string& json);

  // The loaded lists as they are now, and putting such a copy back: an edit whose save failed
  // is undone in memory, so the bank always matches its file.
  QuestionsClass Snapshot();
  void Restore(QuestionsClass lists);

  std::string GetFileName() const;
  std::string GetSheetName() const;
  const QuestionsClass* m_QuestionData() const { return data_.get(); }

 private:
  QuestionsClass& Loaded();

  IOManager& io_;
  StringManager& strings_;
  DataManager& info_;
  ResourceManager* resources_;
  std::unique_ptr<QuestionsClass> data_;
  std::string loadedFile_;
  const std::string m_sDefaultFileName;
  const std::string m_sUnlimitedFileName;
};

}  // namespace Model
