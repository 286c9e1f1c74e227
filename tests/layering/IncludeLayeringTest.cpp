/*
 * Tests the include checker at three levels: against the real sources, against one-file trees
 * holding a single include each, and as the separate program the build runs. The small trees are
 * written to a temporary folder that lives as long as its Tree object, so a test must finish
 * reading before that object goes out of scope. The included headers need not exist, since the
 * checker judges paths as text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "layering/IncludeLayering.h"

namespace {

namespace fs = std::filesystem;

// Links nothing of the app, so this test builds and runs before the app does.
class Tree {
 public:
  Tree() {
    std::random_device rd;
    // The random suffix keeps trees of parallel or repeated runs apart.
    root_ = fs::temp_directory_path() / ("dilly-layering-" + std::to_string(rd()));
    fs::create_directories(root_);
  }
  ~Tree() {
    // With an error code, a failed removal is ignored; the throwing overload would end the process
    // from inside a destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  void Write(const std::string& rel, const std::string& text) const {
    fs::path file = root_ / rel;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // check reads it.
    std::ofstream(file) << text;
  }
  const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
};

TEST(IncludeLayering, EveryIncludeUnderSrcFollowsTheLayerTable) {
  auto violations = layering::CheckTree(fs::path(DILLY_SOURCE_DIR) / "src");
  // ADD_FAILURE does not stop the test, so one run lists every violation.
  for (const auto& v : violations)
    ADD_FAILURE() << "src/" << v.file << ":" << v.line << ": #include " << v.include << ": "
                  << v.reason;
}

TEST(IncludeLayering, ArrowsUpOrSidewaysAreFoundWithFileAndLine) {
  struct Case {
    const char* file;
    const char* include;  // written as it stands between #include and the line's end
    bool allowed;
  };
  // An include that breaks two rules still counts once, with its reasons joined: from core/A.cpp,
  // "../../outside/X.h" both climbs and resolves to ../outside/X.h, beyond the root.
  const Case cases[] = {
      {"core/A.cpp", "\"engine/Node.h\"", true},
      {"core/A.cpp", "\"model/StringManager.h\"", false},
      {"core/A.cpp", "\"../model/QuestionsClass.h\"", false},
      {"core/A.cpp", "\"Enums.h\"", true},           // beside it, in core
      {"core/A.cpp", "\"../core/Enums.h\"", false},  // never climbs, even to itself
      {"core/A.cpp", "\"../../outside/X.h\"", false},
      {"engine/A.cpp", "\"core/Enums.h\"", false},
      {"model/A.cpp", "\"audio/AudioManager.h\"", false},  // beside
      {"ui/A.h", "\"core/SingletonManager.h\"", true},
      {"services/A.cpp", "\"ui/UIAnimatorManager.h\"", true},
      {"services/A.cpp", "\"game/framework/GameView.h\"", false},
      {"game/minigames/dart/A.cpp", "\"game/framework/GameView.h\"", true},
      {"game/minigames/dart/A.cpp", "\"game/minigames/dart/B.h\"", true},
      {"game/minigames/dart/A.cpp", "\"game/minigames/disc/B.h\"", false},
      {"game/minigames/dart/A.cpp", "<model/QuestionBank.h>", false},
      {"game/minigames/dart/A.cpp", "<vector>", true},
      {"game/framework/A.cpp", "\"game/minigames/disc/B.h\"", false},
      {"game/framework/A.cpp", "\"pages/main/Main.h\"", false},
      {"pages/main/A.cpp", "\"game/framework/GameView.h\"", true},
      {"pages/main/A.cpp", "\"game/minigames/dart/B.h\"", false},
      {"pages/main/A.cpp", "\"pages/main/Main.h\"", true},
      {"pages/main/A.cpp", "\"pages/option/OpitionUI.h\"", false},
      {"pages/main/A.cpp", "\"../option/OpitionUI.h\"", false},
      {"content/game01/A.cpp", "\"game/minigames/dart/B.h\"", true},
      {"content/game01/A.cpp", "\"pages/option/OptionNames.h\"", true},
      {"content/game01/A.cpp", "\"app/Features.h\"", false},
      {"app/A.cpp", "\"content/main/MainPack.h\"", true},
      {"main.cpp", "\"app/App.h\"", true},
      {"main.cpp", "<app/App.h>", false},
  };
  for (const Case& c : cases) {
    // A fresh tree for each case, so no earlier case's file adds to the count.
    Tree tree;
    // A system include and a commented-out one first, so the line found is the include's own.
    tree.Write(c.file, std::string("#include <vector>\n// #include \"app/App.h\"\n#include ") +
                           c.include + "\n");
    auto violations = layering::CheckTree(tree.Root());
    if (c.allowed) {
      // The streamed message is evaluated only on failure, so front() is never called on an empty
      // vector.
      EXPECT_TRUE(violations.empty())
          << c.file << " -> " << c.include << ": " << violations.front().reason;
      continue;
    }
    // Fatal, because the lines below index the first element.
    ASSERT_EQ(violations.size(), 1u) << c.file << " -> " << c.include;
    EXPECT_EQ(violations[0].file, c.file);
    EXPECT_EQ(violations[0].line, 3);
    EXPECT_EQ(violations[0].include, c.include);
    EXPECT_FALSE(violations[0].reason.empty());
  }
}

// The build runs the same check as its first step; a wrong include stops it with the file and
// line, as a compile error would.
TEST(IncludeLayering, TheBuildsCheckFailsNamingFileAndLine) {
  Tree tree;
  tree.Write("core/Ok.h", "#pragma once\n#include \"engine/Node.h\"\n");
  tree.Write("core/Bad.cpp", "#include \"core/Ok.h\"\n\n#include \"../model/QuestionsClass.h\"\n");
  // Lies inside the checked tree, but only .h and .cpp files are scanned.
  std::string out = (tree.Root() / "out.txt").string();
  std::string cmd = std::string(DILLY_LAYERING_CHECK) + " " + tree.Root().string() + " 2>" + out;
  int status = std::system(cmd.c_str());
  // A shell that cannot start the program also returns nonzero, so the message is checked too.
  EXPECT_NE(status, 0);
  std::stringstream text;
  text << std::ifstream(out).rdbuf();
  EXPECT_NE(text.str().find("core/Bad.cpp:3: error"), std::string::npos) << text.str();

  // Success on a tree without the bad include shows that the failure above came from it.
  Tree clean;
  clean.Write("core/Ok.h", "#pragma once\n#include \"engine/Node.h\"\n");
  EXPECT_EQ(std::system((std::string(DILLY_LAYERING_CHECK) + " " + clean.Root().string()).c_str()),
            0);
}

}  // namespace
