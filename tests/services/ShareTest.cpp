/*
 * Checks the share classes for Android and the desktop: finding a target app, setting the fields,
 * and refusing to share nothing. The Android side talks to FakePlugin, which PluginScope installs
 * for one test; it returns a prepared answer and keeps the last text and title. The desktop side
 * is checked through its fields and its log lines.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/Log.h"
#include "services/AndroidShare.h"
#include "services/EditorShare.h"
#include "services/IosShare.h"
#include "support/TestWorld.h"

namespace {

// The phone's share plug-in stands in for itself: what it is asked and what it answers.
struct FakePlugin : IAndroidSharePlugin {
  // Returned as it is by FindMatchingTarget; a usable answer has the form package>class.
  std::string answer;
  int shares = 0;
  std::string lastText, lastTitle;
  void Share(const std::string&, const std::string&, const std::vector<std::string>&,
             const std::vector<std::string>&, const std::string&, const std::string& text,
             const std::string& title) override {
    ++shares;
    lastText = text;
    lastTitle = title;
  }
  bool TargetExists(const std::string&, const std::string&) override { return true; }
  std::string FindMatchingTarget(const std::string&, const std::string&) override { return answer; }
};

// The plug-in sits in a slot shared by the whole process, so the destructor empties it and the
// next test does not meet this one's fake.
struct PluginScope {
  std::shared_ptr<FakePlugin> plugin = std::make_shared<FakePlugin>();
  PluginScope() { AndroidShare::Plugin() = plugin; }
  ~PluginScope() { AndroidShare::Plugin().reset(); }
};

TEST(Share, FindTargetSplitsPackageAndClassAtTheFirstArrowOnly) {
  PluginScope scope;
  const struct {
    const char* answer;
    bool found;
    const char* package;
    const char* cls;
  } cases[] = {
      {"pkg>cls", true, "pkg", "cls"}, {"a.b>c>d", true, "a.b", "c>d"},
      {">x", false, nullptr, nullptr}, {"x>", false, nullptr, nullptr},
      {"x", false, nullptr, nullptr},  {"", false, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    scope.plugin->answer = c.answer;
    // The old values show that a failed search clears both results instead of leaving them as they
    // were. In the table a null pointer stands for such a cleared result.
    Share::Text package = "stale", cls = "stale";
    EXPECT_EQ(AndroidShare::FindTarget(package, cls, "pkg", std::nullopt), c.found);
    // "a.b>c>d" gives "a.b" and "c>d", as only the first arrow splits. ">x" and "x>" fail because
    // one half is empty.
    EXPECT_EQ(package, c.package ? Share::Text(c.package) : std::nullopt);
    EXPECT_EQ(cls, c.cls ? Share::Text(c.cls) : std::nullopt);
  }
  Share::Text package, cls;
  scope.plugin->answer = "pkg>cls";
  // The plug-in has a good answer ready, yet an empty package name still finds nothing.
  EXPECT_FALSE(AndroidShare::FindTarget(package, cls, "", std::nullopt));
  // The desktop has no target to find, even with both names given.
  EXPECT_FALSE(EditorShare::FindTarget(package, cls, "pkg", "cls"));
}

TEST(Share, SettersKeepOldValuesForMissingOnesAndTargetsNeedAPackage) {
  EditorShare share;
  share.SetText("hello").SetTitle("title").SetText(std::nullopt).SetTitle(std::nullopt);
  EXPECT_EQ(share.GetText(), "hello");
  EXPECT_EQ(share.m_sTitle, "title");
  share.SetTarget("pkg", "cls");
  // Without a package the whole call is dropped, so the class "other" is not taken either. The
  // reverse is allowed: a package without a class, further down, replaces the package and keeps
  // "cls".
  share.SetTarget("", "other");
  share.SetTarget(std::nullopt, "other");
  EXPECT_EQ(share.m_sTargetPackage, "pkg");
  EXPECT_EQ(share.m_sTargetClass, "cls");
  share.SetTarget("pkg2", std::nullopt);
  EXPECT_EQ(share.m_sTargetPackage, "pkg2");
  EXPECT_EQ(share.m_sTargetClass, "cls");
}

TEST(Share, FilesMustExistAndTheDesktopShareSaysWhenThereIsNothingToShare) {
  testing_support::TempDir dir;
  const std::string there = dir.File("shot.png");
  std::ofstream(there) << "png";
  EditorShare editor;
  engine::LogCapture log;
  editor.GetShare();
  EXPECT_TRUE(log.Contains("Share Error: attempting to share nothing!"));
  // The missing file is logged and left out while the chain goes on. The file that exists has no
  // type given, which is stored as an empty string so that both lists keep the same length.
  editor.AddFile(dir.File("missing.png"), "image/png").AddFile(there, std::nullopt);
  EXPECT_TRUE(
      log.Contains("File does not exist at path or permission denied: " + dir.File("missing.png")));
  EXPECT_EQ(editor.m_ListFiles, std::vector<std::string>{there});
  EXPECT_EQ(editor.m_ListMimes, std::vector<std::string>{""});
  editor.GetShare();
  EXPECT_TRUE(log.Contains("Shared!"));

  PluginScope scope;
  AndroidShare android;
  // A title alone does not count as something to share, so the plug-in is not called. The title is
  // kept, though, and goes out with the text in the next call.
  android.SetTitle("title").GetShare();
  EXPECT_EQ(scope.plugin->shares, 0);
  android.SetText("msg").GetShare();
  EXPECT_EQ(scope.plugin->shares, 1);
  EXPECT_EQ(scope.plugin->lastTitle, "title");
}

}  // namespace
