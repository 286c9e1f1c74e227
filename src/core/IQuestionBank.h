#pragma once

#include <string>
#include <vector>

// The question bank as the page manager sees it.
class IQuestionBank {
 public:
  virtual ~IQuestionBank() = default;
  // The options of a list, at most count of them.
  virtual std::vector<std::string> GetListOptions(int list, int count) = 0;
};
