/*
 * Writes each row of a table into the process environment and checks which of the three values
 * engine::SystemLocale then returns.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Locale.h"

namespace {

// LC_ALL, then LC_MESSAGES, then LANG: the first one set and not empty.
TEST(Locale, TheFirstOfLcAllLcMessagesAndLangThatIsSetWins) {
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    const char* expected;
  };
  for (const Case& c : {Case{"en_GB.UTF-8", "zh_TW.UTF-8", "fr_FR.UTF-8", "en_GB.UTF-8"},
                        Case{nullptr, "zh_TW.UTF-8", "en_US.UTF-8", "zh_TW.UTF-8"},
                        Case{"", "", "en_US.UTF-8", "en_US.UTF-8"},
                        Case{nullptr, nullptr, nullptr, ""}}) {
    const char* values[] = {c.all, c.messages, c.lang};
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i) {
      // Null means unset, so a value from the previous row cannot leak in; "" is really set, which
      // makes the third row fall through to LANG.
      if (values[i])
        setenv(names[i], values[i], 1);
      else
        unsetenv(names[i]);
    }
    EXPECT_EQ(engine::SystemLocale(), c.expected);
  }
  // Values the process started with are not restored; later tests in it find all three unset.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
}

}  // namespace
