#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Files.h"
#include "model/JsonHelper.h"

// Script steps more than one flow takes.
namespace flow_steps {

// From the middle of the screen, over a third of a second.
inline std::string Swipe(int dx, int dy = 0) {
  return "drag 360,640 " + std::to_string(dx) + " " + std::to_string(dy) + " 0.3\nwait 0.2\n";
}

// The option page's chooser scrolled to its end, where a new list is: its row is the last one
// shown (while no list waits in the recently removed section below the lists).
inline constexpr const char* kToTheEndOfTheLists =
    "drag CustomList 0 900 0.4\nwait 0.6\ndrag CustomList 0 900 0.4\nwait 0.6\n";

// The lists of a bank file, by stored name, in file order; none when it cannot be read.
using Lists = std::vector<std::pair<std::string, std::vector<std::string>>>;
inline Lists BankLists(const std::string& file) {
  Lists out;
  auto text = engine::ReadFile(file);
  if (!text) return out;
  for (const SheetRow& row : Model::JsonHelper::FromJson<SheetRow>(*text)) {
    if (out.empty() || out.back().first != row.Key) out.push_back({row.Key, {}});
    out.back().second.push_back(row.Data);
  }
  return out;
}

}  // namespace flow_steps
