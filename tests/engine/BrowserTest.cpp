/*
 * Checks which addresses Browser accepts as web addresses and what opening one does. A generated
 * shell script takes the place of the opener program and records its arguments in a file, which
 * the test then reads back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/Browser.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "support/TestWorld.h"

namespace {

TEST(Browser, OnlyHttpAndHttpsAddressesWithAHostAreWebAddresses) {
  const struct {
    const char* url;
    bool web;
  } cases[] = {
      {"https://dilly.app/a?b=1", true}, {"HTTP://127.0.0.1:80/x", true},
      {"javascript:alert(1)", false},    {"file:///etc/passwd", false},
      {"intent://x#Intent;end", false},  {"http://", false},
      {"https:///path", false},          {"https://a b", false},
      {"https://a\n--x", false},         {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::Browser::IsWebAddress(c.url), c.web) << c.url;
}

TEST(Browser, TheOpenerGetsTheAddressAsItsOneArgumentWithoutAShell) {
  testing_support::TempDir dir;
  const std::string script = dir.File("opener.sh"), record = dir.File("args");
  // The script writes under a .tmp name and then renames it, so the polling loop below cannot read
  // a half-written record. "$#" puts the argument count first: one argument gives "1|" + url +
  // "|", while an address split by a shell would change the count.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > " << record << ".tmp\nmv "
                        << record << ".tmp " << record << "\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  engine::Browser browser;
  browser.SetOpener(script);
  const std::string url = "https://dilly.app/?a=1;touch%20x&b=$(id)'\"";
  ASSERT_TRUE(browser.Open(url));
  for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(engine::ReadFile(record).value_or("none"), "1|" + url + "|");

  engine::LogCapture log;
  // With the old record gone, its absence after the wait shows that the refused address did not
  // start the script.
  std::filesystem::remove(record);
  EXPECT_FALSE(browser.Open("javascript:alert(1)"));
  EXPECT_TRUE(log.Contains("not opened: javascript:alert(1)"));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(std::filesystem::exists(record));
}

}  // namespace
