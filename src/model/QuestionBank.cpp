#include "model/QuestionBank.h"

#include <climits>

#include "core/ConstClass.h"
#include "core/DataManager.h"
#include "core/PublicFunction.h"
#include "engine/Log.h"
#include "model/IOManager.h"
#include "model/JsonHelper.h"
#include "model/SheetFiles.h"
#include "model/StringManager.h"

namespace Model {

QuestionBank::QuestionBank(IOManager& io, StringManager& strings, DataManager& data,
                           ResourceManager* resources)
    : io_(io),
      strings_(strings),
      info_(data),
      resources_(resources),
      m_sDefaultFileName(std::string(DEFAULT_SHEET_NAME) + ".json"),
      m_sUnlimitedFileName(std::string(UNLIMITED_SHEET_NAME) + ".json") {}

std::string QuestionBank::GetFileName() const {
  return info_.GetInfo<EQuestionBank>() == EQuestionBank::UNLIMITED ? m_sUnlimitedFileName
                                                                    : m_sDefaultFileName;
}

std::string QuestionBank::GetSheetName() const {
  return info_.GetInfo<EQuestionBank>() == EQuestionBank::UNLIMITED ? UNLIMITED_SHEET_NAME
                                                                    : DEFAULT_SHEET_NAME;
}

int QuestionBank::OptionLimit(EQuestionBank bank) {
  return bank == EQuestionBank::UNLIMITED ? INT_MAX : ConstClass::MAX_OPTION;
}

void QuestionBank::LoadCustomQuestion() {
  const std::string file = GetFileName();
  if (std::optional<QuestionsClass> lists = ReadSheetListsFile(io_, file)) {
    data_ = std::make_unique<QuestionsClass>(std::move(*lists));
    loadedFile_ = file;
    return;
  }
  std::optional<std::string> stored = StoredSheetText(resources_, GetSheetName());
  if (!stored) {
    // Nothing is written: an empty file would hide the stored sheet from every later start.
    engine::Log::Error("QuestionBank: no stored sheet " + GetSheetName() +
                       "; the bank starts empty");
    data_ = std::make_unique<QuestionsClass>();
    loadedFile_ = file;
    return;
  }
  SetQuestionsClass(*stored);
  SaveCustomQuestionEditor(file);
}

void QuestionBank::SetQuestionsClass(const std::string& json) {
  std::vector<SheetRow> rows = JsonHelper::FromJson<SheetRow>(json);
  for (SheetRow& row : rows) {
    row.Key = strings_.GetString(row.Key);
    row.Data = strings_.GetString(row.Data);
  }
  data_ = std::make_unique<QuestionsClass>(std::move(rows), true);
  loadedFile_ = GetFileName();
}

QuestionsClass& QuestionBank::Loaded() {
  if (!data_) LoadCustomQuestion();
  return *data_;
}

std::vector<std::string> QuestionBank::GetCustomAllListNames() {
  return Loaded().GetAllListNames();
}

std::vector<std::string> QuestionBank::GetCustomListOptions(int list) {
  return Loaded().GetListOptions(list);
}

int QuestionBank::FindList(const std::string& name) {
  const std::vector<std::string>& stored = Loaded().m_ListListNamesView();
  for (size_t i = 0; i < stored.size(); ++i)
    if (QuestionsClass::GetNameWithoutRandomNumber(stored[i]) == name) return static_cast<int>(i);
  for (size_t i = 0; i < stored.size(); ++i)
    if (stored[i] == name) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> QuestionBank::GetListOptions(int list, int count) {
  const std::vector<std::string>* options = Loaded().ListOptionsAt(list);
  if (!options || options->empty()) return {};
  if (count >= static_cast<int>(options->size())) return *options;
  std::vector<std::string> picked;
  if (count <= 0) return picked;
  // Only the options drawn are copied.
  std::vector<int> order =
      PublicFunction::GetRandomListOrder(static_cast<int>(options->size()), count);
  picked.reserve(order.size());
  for (int i : order) picked.push_back((*options)[static_cast<size_t>(i)]);
  return picked;
}

bool QuestionBank::AddCustomList(const std::string& name, std::vector<std::string> options) {
  return Loaded().AddListOption(name, std::move(options));
}

void QuestionBank::ResetCustomListOptions(int list, std::vector<std::string> options) {
  Loaded().ResetListOptions(list, std::move(options));
}

bool QuestionBank::RenameCustomList(int list, const std::string& name) {
  return Loaded().RenameList(list, name);
}

QuestionsClass QuestionBank::Snapshot() {
  return Loaded();
}

void QuestionBank::Restore(QuestionsClass lists) {
  data_ = std::make_unique<QuestionsClass>(std::move(lists));
}

void QuestionBank::RemoveCustomList(int list) {
  Loaded().RemoveList(list);
}

bool QuestionBank::SaveCustomQuestionEditor() {
  // The file the lists came from, not the bank chosen now: saving after the choice changed
  // must not write one bank's lists over the other's file.
  return SaveCustomQuestionEditor(loadedFile_.empty() ? GetFileName() : loadedFile_);
}

bool QuestionBank::SaveCustomQuestionEditor(const std::string& fileName) {
  if (!data_) {
    engine::Log::Error("QuestionBank: nothing loaded to save to " + fileName);
    return false;
  }
  std::string text = JsonHelper::ToJson(*data_);
  if (!io_.WriteAllStringToFile(fileName, text)) {
    engine::Log::Error("QuestionBank: the lists could not be saved to " + fileName);
    return false;
  }
  return true;
}

}  // namespace Model
