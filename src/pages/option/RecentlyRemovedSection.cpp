#include "pages/option/RecentlyRemovedSection.h"

#include "engine/Log.h"
#include "model/QuestionsClass.h"

std::vector<std::string> RecentlyRemovedSection::Items(
    const std::vector<std::string>& listNames) const {
  std::vector<std::string> items = listNames;
  if (lists_.empty()) return items;
  items.reserve(items.size() + lists_.size() + 1);
  items.push_back(texts_.title);
  for (const Model::RemovedList& list : lists_)
    items.push_back(Model::QuestionsClass::GetNameWithoutRandomNumber(list.storedName));
  return items;
}

int RecentlyRemovedSection::RemovedOf(int item, int listCount) const {
  const int k = item - listCount - 1;
  return k >= 0 && k < static_cast<int>(lists_.size()) ? k : -1;
}

SectionRow RecentlyRemovedSection::RowOf(int item, int listCount) const {
  if (lists_.empty() || item < listCount) return {};
  if (item == listCount) return {SectionRow::Kind::Title, texts_.title, texts_.hint};
  const int k = RemovedOf(item, listCount);
  if (k < 0) return {};
  const Model::RemovedList& list = lists_[static_cast<size_t>(k)];
  const std::int64_t days = (now_ - list.removedAt) / (24 * 60 * 60);
  std::string when = days <= 0 ? texts_.today : engine::FormatArgs(texts_.daysAgo, days);
  return {SectionRow::Kind::Removed,
          Model::QuestionsClass::GetNameWithoutRandomNumber(list.storedName), std::move(when)};
}
