#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Files.h"
#include "model/JsonHelper.h"

// A bank file as a flow sees it on disk.
namespace bank_file {

using Lists = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The lists of a bank file, by stored name, in file order.
inline Lists Read(const std::string& file) {
  Lists out;
  auto text = engine::ReadFile(file);
  if (!text) return out;
  for (const SheetRow& row : Model::JsonHelper::FromJson<SheetRow>(*text)) {
    if (out.empty() || out.back().first != row.Key) out.push_back({row.Key, {}});
    out.back().second.push_back(row.Data);
  }
  return out;
}

inline const std::vector<std::string>* Find(const Lists& lists, const std::string& name) {
  for (const auto& [n, options] : lists)
    if (n == name) return &options;
  return nullptr;
}

}  // namespace bank_file
