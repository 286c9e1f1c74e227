#pragma once

#include <cstdlib>
#include <string>

namespace testing_support {

// Sets LANG for one test (and the apps it starts), with LC_ALL and LC_MESSAGES unset so LANG
// decides; puts back "no locale", as the test main leaves it, when done.
class ScopedLocale {
 public:
  explicit ScopedLocale(const std::string& lang) {
    Clear();
    if (!lang.empty()) setenv("LANG", lang.c_str(), 1);
  }
  ~ScopedLocale() { Clear(); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  static void Clear() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
  }
};

}  // namespace testing_support
