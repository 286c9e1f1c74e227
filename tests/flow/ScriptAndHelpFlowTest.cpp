#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "engine/Files.h"
#include "engine/PngFile.h"
#include "support/RunApp.h"

using testing_support::RunAppScript;
using testing_support::TempDir;

namespace {

std::string Data(const TempDir& work) {
  std::string data = work.File("data");
  std::filesystem::create_directories(data);
  std::ofstream(data + "/DefaultQuestion.json")
      << R"({"Items":[{"Key":"午餐00","Data":"拉麵"},{"Key":"午餐00","Data":"水餃"},)"
      << R"({"Key":"午餐00","Data":"咖哩飯"}]})";
  std::ofstream(data + "/preferences.json") << R"({"FirstPlayAPPKey":0})";
  return data;
}

// A box of a screenshot, top-left origin, as packed RGBA words; empty when unreadable.
std::vector<std::uint32_t> Region(const std::string& png, int x0, int y0, int w, int h) {
  std::optional<std::string> bytes = engine::ReadFile(png);
  if (!bytes) return {};
  engine::SurfacePtr s = engine::ReadRgbaPng(*bytes);
  if (!s || x0 + w > s->w || y0 + h > s->h) return {};
  std::vector<std::uint32_t> out;
  for (int y = y0; y < y0 + h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
    for (int x = x0; x < x0 + w; ++x) out.push_back(row[x]);
  }
  return out;
}

size_t Colours(const std::vector<std::uint32_t>& pixels) {
  return std::set<std::uint32_t>(pixels.begin(), pixels.end()).size();
}

std::string RunCommand(const std::string& args) {
  TempDir work;
  std::string out = work.File("out.txt");
  std::string cmd = std::string(DILLY_BIN_DIR) + "/dilly " + args + " > " + out + " 2>&1";
  int rc = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << cmd;
  return engine::ReadFile(out).value_or("");
}

// Every option the README's usage block names is in the app's own help.
TEST(ScriptAndHelpFlow, HelpNamesEveryOptionOfTheReadmesUsage) {
  std::string readme = engine::ReadFile(std::string(DILLY_SOURCE_DIR) + "/README.md").value_or("");
  const size_t from = readme.find("## Running by hand");
  ASSERT_NE(from, std::string::npos);
  const size_t to = readme.find("\n- ", from);
  const std::string usage = readme.substr(from, to - from);
  const std::string help = RunCommand("--help");
  std::set<std::string> options;
  const std::regex option("--[a-z][a-z-]*");
  for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option);
       it != std::sregex_iterator(); ++it)
    options.insert(it->str());
  for (const char* must : {"--fairness", "--import", "--export", "--bank", "--plays"})
    EXPECT_TRUE(options.contains(must)) << must << " is in the README's usage block";
  for (const std::string& o : options)
    EXPECT_NE(help.find(o), std::string::npos) << o << " is missing from --help:\n" << help;
}

// The script's own timing: a type right after a tap reaches the field, and a screenshot is
// the frame the commands before it made, not the one after the next.
TEST(ScriptAndHelpFlow, TapThenTypeAndAScreenshotBeforeABack) {
  TempDir work;
  const std::string before = work.File("before.png"), after = work.File("after.png");
  auto run = RunAppScript(work, Data(work),
                          "wait 0.5\nexpect scene ChooseCharacters\n"
                          "screenshot " +
                              before + "\nkey back\nwait 0.2\nscreenshot " + after +
                              "\n"
                              "tap Canvas_ChooseCharacter/Confirm\nwait 0.3\n"
                              "tap Canvas_ChooseGame/Content/DART\nwait 0.3\n"
                              "tap ListRow1/EditButton\nwait 0.3\n"
                              "tap OptionRow1/Field\ntype \"牛\"\nframes 1\n"
                              "expect text-in OptionRow1 \"拉麵牛\"\n"
                              "tap ListNameField\ntype \"吃\"\nframes 1\n"
                              "expect text-in ListNameField \"午餐吃\"\n");
  ASSERT_EQ(run.status, 0) << run.output;
  // The quit toast shows only after the back: the whole toast of dark ink is new in the
  // second picture (the page around it moves only its mascot).
  auto dark = [](const std::vector<std::uint32_t>& px) {
    size_t n = 0;
    for (std::uint32_t p : px) {
      const auto* c = reinterpret_cast<const std::uint8_t*>(&p);
      if (c[0] < 110 && c[1] < 90 && c[2] < 110) ++n;
    }
    return n;
  };
  const auto screenBefore = Region(before, 0, 0, 720, 1280);
  const auto screenAfter = Region(after, 0, 0, 720, 1280);
  ASSERT_FALSE(screenBefore.empty());
  ASSERT_FALSE(screenAfter.empty());
  EXPECT_GT(dark(screenAfter), dark(screenBefore) + 30000)
      << "the toast is in the second picture only: " << dark(screenBefore) << " then "
      << dark(screenAfter);
}

// The save button's face changes with whether it can save; shipped banners show offline and a
// run through the character page logs no error.
TEST(ScriptAndHelpFlow, TheDisabledSaveLooksDisabledAndTheBannerShowsOffline) {
  TempDir work;
  const std::string enabled = work.File("enabled.png"), disabled = work.File("disabled.png");
  const std::string banner1 = work.File("banner1.png"), banner2 = work.File("banner2.png");
  auto run = RunAppScript(work, Data(work),
                          "wait 0.5\nexpect active Advertisement/Top\nscreenshot " + banner1 +
                              "\nwait 5.5\nscreenshot " + banner2 +
                              "\n"
                              "tap Canvas_ChooseCharacter/Confirm\nwait 0.3\n"
                              "key back\nwait 0.3\nexpect scene ChooseCharacters\n"
                              "tap Canvas_ChooseCharacter/Confirm\nwait 0.3\n"
                              "tap Canvas_ChooseGame/Content/DART\nwait 0.3\n"
                              "tap ListRow1/EditButton\nwait 0.3\n"
                              "screenshot " +
                              enabled +
                              "\ntap ListNameField\nkey select-all\nframes 1\nkey backspace\n"
                              "frames 1\ntap OptionRow1/Field\nwait 0.1\nscreenshot " +
                              disabled + "\n",
                          "--log-level info");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
  // The toolbar's save button, top right.
  const auto on = Region(enabled, 590, 10, 120, 120), off = Region(disabled, 590, 10, 120, 120);
  ASSERT_FALSE(on.empty());
  EXPECT_NE(on, off);
  // The banner at the top: a picture, and another one after its turn.
  const auto first = Region(banner1, 100, 16, 520, 150),
             second = Region(banner2, 100, 16, 520, 150);
  ASSERT_FALSE(first.empty());
  EXPECT_GT(Colours(first), 200u);
  EXPECT_GT(Colours(second), 200u);
  EXPECT_NE(first, second);
}

}  // namespace
