/*
 * Holds at most one entry per page, as a repeated Add overwrites in place. A pointer from Find
 * should not be kept across an Add, which may move the entries.
 */
#include "core/PageCatalog.h"

PageCatalog& PageCatalog::Instance() {
  static PageCatalog catalog;
  return catalog;
}

void PageCatalog::Add(PageEntry entry) {
  for (PageEntry& e : entries_)
    if (e.page == entry.page) {
      e = std::move(entry);
      return;
    }
  entries_.push_back(std::move(entry));
}

const PageEntry* PageCatalog::Find(EPage page) const {
  for (const PageEntry& e : entries_)
    if (e.page == page) return &e;
  return nullptr;
}
