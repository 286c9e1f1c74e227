#include "model/JsonHelper.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Log.h"
#include "engine/Utf8.h"

namespace Model {

namespace {

template <typename T>
struct RowMembers;

template <>
struct RowMembers<SheetRow> {
  static constexpr std::array<std::pair<const char*, std::string SheetRow::*>, 2> list{{
      {"Key", &SheetRow::Key},
      {"Data", &SheetRow::Data},
  }};
};

template <>
struct RowMembers<ADSheetRow> {
  static constexpr std::array<std::pair<const char*, std::string ADSheetRow::*>, 3> list{{
      {"Key", &ADSheetRow::Key},
      {"ImageUrl", &ADSheetRow::ImageUrl},
      {"Url", &ADSheetRow::Url},
  }};
};

// Fills row from one "Items" entry; false with the reason when the entry is not a row.
template <typename T>
bool ReadRow(const nlohmann::json& entry, T& row, std::string& why) {
  if (!entry.is_object()) {
    why = "not an object";
    return false;
  }
  for (const auto& [name, member] : RowMembers<T>::list) {
    auto it = entry.find(name);
    if (it == entry.end() || it->is_null()) continue;
    if (!it->is_string()) {
      why = std::string("\"") + name + "\" is not a string";
      return false;
    }
    row.*member = it->template get<std::string>();
  }
  return true;
}

}  // namespace

template <typename T>
JsonHelper::ParseResult<T> JsonHelper::Parse(std::string_view json) {
  ParseResult<T> result;
  if (!engine::IsValidUtf8(json)) {
    result.error = "not valid UTF-8";
    return result;
  }
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(json.begin(), json.end());
  } catch (const nlohmann::json::exception& e) {
    result.error = e.what();
    return result;
  }
  if (!doc.is_object()) {
    result.error = "not a JSON object";
    return result;
  }
  auto items = doc.find("Items");
  if (items == doc.end() || !items->is_array()) {
    result.error = "no \"Items\" array";
    return result;
  }
  result.rows.reserve(items->size());
  size_t index = 0;
  for (const auto& entry : *items) {
    T row;
    std::string why;
    if (ReadRow(entry, row, why)) {
      result.rows.push_back(std::move(row));
    } else {
      ++result.droppedRows;
      engine::Log::Warning(engine::FormatArgs("Items[{0}] dropped: {1}", index, why));
    }
    ++index;
  }
  result.ok = true;
  return result;
}

template <typename T>
std::vector<T> JsonHelper::FromJson(std::string_view json) {
  ParseResult<T> parsed = Parse<T>(json);
  if (!parsed.ok) {
    engine::Log::Error("JsonHelper.FromJson: " + parsed.error);
    return {};
  }
  return std::move(parsed.rows);
}

template <typename T>
std::string JsonHelper::ToJson(const std::vector<T>& rows, bool prettyPrint) {
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  bool invalid = false;
  for (const T& row : rows) {
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    for (const auto& [name, member] : RowMembers<T>::list) {
      const std::string& value = row.*member;
      if (!invalid && !engine::IsValidUtf8(value)) invalid = true;
      entry[name] = value;
    }
    items.push_back(std::move(entry));
  }
  if (invalid) engine::Log::Warning("JsonHelper.ToJson: invalid UTF-8 written as U+FFFD");
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  doc["Items"] = std::move(items);
  return doc.dump(prettyPrint ? 4 : -1, ' ', false,
                  nlohmann::ordered_json::error_handler_t::replace);
}

template JsonHelper::ParseResult<SheetRow> JsonHelper::Parse<SheetRow>(std::string_view);
template JsonHelper::ParseResult<ADSheetRow> JsonHelper::Parse<ADSheetRow>(std::string_view);
template std::vector<SheetRow> JsonHelper::FromJson<SheetRow>(std::string_view);
template std::vector<ADSheetRow> JsonHelper::FromJson<ADSheetRow>(std::string_view);
template std::string JsonHelper::ToJson<SheetRow>(const std::vector<SheetRow>&, bool);
template std::string JsonHelper::ToJson<ADSheetRow>(const std::vector<ADSheetRow>&, bool);

}  // namespace Model
