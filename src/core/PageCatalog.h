#pragma once

#include <string>
#include <vector>

#include "core/Enums.h"

// The scene and pack of every page that has its own, filled by each page's (and each game
// page's) registration; the page factory reads it and falls back to the member's name.
struct PageEntry {
  EPage page = EPage::MAIN;
  std::string scene;
  std::string pack;  // empty: the member's name
};

class PageCatalog {
 public:
  // The app's one catalog.
  static PageCatalog& Instance();

  // Adds the page, or replaces what an earlier registration said about it.
  void Add(PageEntry entry);
  const PageEntry* Find(EPage page) const;
  const std::vector<PageEntry>& Entries() const { return entries_; }

 private:
  std::vector<PageEntry> entries_;
};
