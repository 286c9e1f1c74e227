#pragma once

#include <string>

// A row of the recycling scroll list: shown again and again with different items.
class IDynamicScrollChild {
 public:
  virtual ~IDynamicScrollChild() = default;
  // The row is to show data item index, whose text is text.
  virtual void SetChildData(const std::string& text, int index) = 0;
};
