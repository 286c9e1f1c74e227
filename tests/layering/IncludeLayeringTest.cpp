/*
 * Applies the include rules to the real src tree, then to small made-up trees with known answers.
 * The second test backs up the first: a checker that found nothing would pass on the real tree,
 * but not on the forbidden cases here.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "layering/IncludeLayering.h"
#include "support/TestWorld.h"

namespace {

TEST(IncludeLayering, EveryIncludeUnderSrcFollowsTheLayerTable) {
  auto violations = layering::CheckTree(std::filesystem::path(DILLY_SOURCE_DIR) / "src");
  // ADD_FAILURE does not end the test, so one run lists every broken include.
  for (const auto& v : violations)
    ADD_FAILURE() << "src/" << v.file << ":" << v.line << ": #include \"" << v.include
                  << "\": " << v.reason;
}

TEST(IncludeLayering, ArrowsUpOrSidewaysAreFoundWithFileAndLine) {
  struct Case {
    const char* file;
    const char* include;
    bool allowed;
  };
  const Case cases[] = {
      {"core/A.cpp", "engine/Node.h", true},
      {"core/A.cpp", "model/StringManager.h", false},
      {"engine/A.cpp", "core/Enums.h", false},
      {"model/A.cpp", "audio/AudioManager.h", false},  // beside
      {"ui/A.h", "core/SingletonManager.h", true},
      {"services/A.cpp", "ui/UIAnimatorManager.h", true},
      {"services/A.cpp", "game/framework/GameView.h", false},
      {"game/minigames/dart/A.cpp", "game/framework/GameView.h", true},
      {"game/minigames/dart/A.cpp", "game/minigames/dart/B.h", true},
      {"game/minigames/dart/A.cpp", "game/minigames/disc/B.h", false},
      {"game/framework/A.cpp", "game/minigames/disc/B.h", false},
      {"game/framework/A.cpp", "pages/main/Main.h", false},
      {"pages/main/A.cpp", "game/framework/GameView.h", true},
      {"pages/main/A.cpp", "game/minigames/dart/B.h", false},
      {"content/game01/A.cpp", "game/minigames/dart/B.h", true},
      {"content/game01/A.cpp", "app/Features.h", false},
      {"app/A.cpp", "content/main/MainPack.h", true},
      {"main.cpp", "app/App.h", true},
  };
  namespace fs = std::filesystem;
  for (const Case& c : cases) {
    // A new folder for each case keeps the tree at one source file, so a forbidden include gives
    // exactly one violation.
    testing_support::TempDir dir;
    fs::path file = fs::path(dir.Path()) / c.file;
    fs::create_directories(file.parent_path());
    // A system include and a commented-out one first, so the line found is the include's own.
    std::ofstream(file) << "#include <vector>\n// #include \"app/App.h\"\n"
                        << "#include \"" << c.include << "\"\n";
    // The temporary stream has closed by now, so its text is on disk. The included header need not
    // exist, because the checker compares paths and does not open it.
    auto violations = layering::CheckTree(dir.Path());
    if (c.allowed) {
      // front() is evaluated only when the check fails, which is exactly when the list has an
      // entry.
      EXPECT_TRUE(violations.empty())
          << c.file << " -> " << c.include << ": " << violations.front().reason;
      continue;
    }
    ASSERT_EQ(violations.size(), 1u) << c.file << " -> " << c.include;
    EXPECT_EQ(violations[0].file, c.file);
    EXPECT_EQ(violations[0].line, 3);
    EXPECT_EQ(violations[0].include, c.include);
  }
}

}  // namespace
