/*
 * Lays the chooser out as one run of item indices: n bank lists at 0 to n-1, the title at n,
 * removed lists from n+1. The bank's names or their count come in with each call, so an item keeps
 * its meaning only while that count stays the same.
 */
#include "pages/option/RecentlyRemovedSection.h"

#include "engine/Log.h"
#include "model/QuestionsClass.h"

int RecentlyRemovedSection::ItemCount(const std::vector<std::string>& listNames) const {
  const int lists = static_cast<int>(listNames.size());
  return lists_.empty() ? lists : lists + 1 + static_cast<int>(lists_.size());
}

std::string RecentlyRemovedSection::Item(int item,
                                         const std::vector<std::string>& listNames) const {
  const int lists = static_cast<int>(listNames.size());
  if (item < 0 || item >= ItemCount(listNames)) return {};
  if (item < lists) return listNames[static_cast<size_t>(item)];
  if (item == lists) return texts_.title;
  return Model::QuestionsClass::GetNameWithoutRandomNumber(
      lists_[static_cast<size_t>(item - lists - 1)].storedName);
}

int RecentlyRemovedSection::RemovedOf(int item, int listCount) const {
  // With 5 lists, item 5 (the title) gives -1 and item 6 gives 0, the first removed list.
  const int k = item - listCount - 1;
  return k >= 0 && k < static_cast<int>(lists_.size()) ? k : -1;
}

SectionRow RecentlyRemovedSection::RowOf(int item, int listCount) const {
  if (lists_.empty() || item < listCount) return {};
  if (item == listCount) return {SectionRow::Kind::Title, texts_.title, texts_.hint};
  const int k = RemovedOf(item, listCount);
  if (k < 0) return {};
  const Model::RemovedList& list = lists_[static_cast<size_t>(k)];
  // Division drops the part day: 47 hours gives 1. A removal time later than now_ gives zero or
  // less, which reads as today.
  const std::int64_t days = (now_ - list.removedAt) / (24 * 60 * 60);
  std::string when = days <= 0 ? texts_.today : engine::FormatArgs(texts_.daysAgo, days);
  return {SectionRow::Kind::Removed,
          Model::QuestionsClass::GetNameWithoutRandomNumber(list.storedName), std::move(when)};
}
