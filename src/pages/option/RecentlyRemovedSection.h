#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/RemovedLists.h"
#include "pages/option/RemovedListRow.h"

// The end of the chooser: after the bank's lists, a title item and one item per recently
// removed list, newest first; none of them when nothing was removed.
class RecentlyRemovedSection {
 public:
  struct Texts {
    std::string title;
    std::string hint;
    std::string today;
    std::string daysAgo;  // {0}: whole days since the removal
  };

  void Set(std::vector<Model::RemovedList> lists, std::int64_t now) {
    lists_ = std::move(lists);
    now_ = now;
  }
  void SetTexts(Texts texts) { texts_ = std::move(texts); }
  // The chooser's items: the list names, then the section's. Item item's text, made when a
  // row shows it (empty outside the items), so a long bank is not copied.
  int ItemCount(const std::vector<std::string>& listNames) const;
  std::string Item(int item, const std::vector<std::string>& listNames) const;
  // What chooser item item is when the bank has listCount lists.
  SectionRow RowOf(int item, int listCount) const;
  // The removed list (its place in Lists()) of chooser item item; -1 for any other item.
  int RemovedOf(int item, int listCount) const;
  const std::vector<Model::RemovedList>& Lists() const { return lists_; }

 private:
  std::vector<Model::RemovedList> lists_;
  std::int64_t now_ = 0;
  Texts texts_;
};
