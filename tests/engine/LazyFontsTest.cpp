#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/Kit.h"
#include "engine/EventSystem.h"
#include "engine/Fonts.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using testing_support::TempDir;
using testing_support::TestWorld;

const char* const kThaiFile = "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf";

// Files asked for are handed over only when the test says, as the page's fetches come back
// between frames.
struct SlowFetcher {
  struct Asked {
    std::string name, path;
    std::function<void(bool)> done;
  };
  std::vector<Asked> asked;
  FontFileFetcher Fetcher() {
    return
        [this](const std::string& name, const std::string& path, std::function<void(bool)> done) {
          asked.push_back({name, path, done});
        };
  }
  // Puts the file where it was asked for (or not), then answers.
  void Deliver(size_t i, const std::string& from, bool ok = true) {
    if (ok) std::filesystem::copy_file(from, asked[i].path);
    asked[i].done(ok);
  }
};

TextLayout Lay(Fonts& fonts, const std::string& text) {
  return LayOutText(fonts.Default().get(), text, 30, {0, 0, 500, 100}, TextAnchor::UpperLeft,
                    HorizontalWrap::Wrap, 1, Color::Black());
}

// The app's fonts, with Thai in a file the index names and the fetcher brings when asked.
struct ThaiLater {
  TempDir dir;
  SlowFetcher fetcher;
  Fonts fonts{{},
              MakeIndexedFontFinder("# file face ranges\nNotoSansThai-Regular.ttf 0 0E01-0E5B\n",
                                    dir.File("lazy"), fetcher.Fetcher())};
};

bool AllFrom(const TextLayout& l, const std::string& file) {
  for (const auto& q : l.quads)
    if (!q.face || q.face->Path().find(file) == std::string::npos || q.glyph == 0) return false;
  return !l.quads.empty();
}

TEST(LazyFonts, ACharacterWaitsForItsFileAndIsDrawnWithItOnceIn) {
  ThaiLater lazy;
  auto& [dir, fetcher, fonts] = lazy;
  ASSERT_TRUE(fonts.Ok());
  LogCapture log;
  // What the index lists is accepted before anything is fetched.
  EXPECT_TRUE(fonts.CanDraw(U'ก'));
  EXPECT_TRUE(fetcher.asked.empty());

  const unsigned before = fonts.Arrivals();
  Lay(fonts, "ไก่ย่าง");
  Lay(fonts, "ไก่");
  ASSERT_EQ(fetcher.asked.size(), 1u);  // once, however often it is drawn
  EXPECT_EQ(fetcher.asked[0].name, "NotoSansThai-Regular.ttf");
  EXPECT_EQ(fetcher.asked[0].path, dir.File("lazy") + "/NotoSansThai-Regular.ttf");
  EXPECT_EQ(fonts.Arrivals(), before);
  EXPECT_EQ(log.Count("text: no glyph for"), 0);  // waiting is not missing

  fetcher.Deliver(0, kThaiFile);
  EXPECT_NE(fonts.Arrivals(), before);
  EXPECT_TRUE(AllFrom(Lay(fonts, "ไก่ย่าง"), "NotoSansThai"));
  EXPECT_EQ(fetcher.asked.size(), 1u);
  EXPECT_EQ(log.Count("text: no glyph for"), 0);
}

TEST(LazyFonts, ALabelShownBeforeTheFileCameIsLaidOutAgainWithIt) {
  ThaiLater lazy;
  auto& [dir, fetcher, fonts] = lazy;
  TestWorld tw;
  tw.world.SetFonts(&fonts);
  Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  Text* t = content::MakeText(*canvas, "t", content::Place::Center({0, 0}, {600, 200}), "ไก่ย่าง", 40,
                              Color::Black(), TextAnchor::UpperLeft);
  EXPECT_FALSE(AllFrom(t->Layout(), "NotoSansThai"));
  ASSERT_EQ(fetcher.asked.size(), 1u);
  fetcher.Deliver(0, kThaiFile);
  // Same text, same rectangle: only the font's arrival tells it to lay out again.
  EXPECT_TRUE(AllFrom(t->Layout(), "NotoSansThai"));
}

// A field shows what of its text fits; what fits changes with the face that draws it.
TEST(LazyFonts, AFieldShowsAsMuchOfItsTextAsFitsWithTheFontThatCame) {
  ThaiLater lazy;
  TestWorld tw;
  tw.world.SetFonts(&lazy.fonts);
  Node::Create(tw.world, "EventSystem")->AddComponent<EventSystem>();
  Node* canvas = content::MakeCanvas(tw.world, "Canvas", 0);
  auto field = [&](const std::string& name, Vec2 at) {
    auto* bg = content::MakeImage(*canvas, name, content::Place::Center(at, {400, 60}), nullptr);
    content::MakeText(bg->GetNode(), "Text", content::Place::Stretch(), "", 28, Color::Black(),
                      TextAnchor::MiddleLeft);
    auto* f = bg->GetNode().AddComponent<InputField>();
    tw.Frame();
    f->SetText("ไก่ย่างไก่ย่างไก่ย่าง");
    tw.Frame();
    return f;
  };
  InputField* before = field("Before", {0, 200});
  const std::string waiting = before->TextComponent()->GetText();
  ASSERT_EQ(lazy.fetcher.asked.size(), 1u);
  lazy.fetcher.Deliver(0, kThaiFile);
  tw.Frame();
  // A field made now measures its text with the Thai face from the start.
  InputField* after = field("After", {0, -200});
  EXPECT_NE(waiting, after->TextComponent()->GetText());
  EXPECT_EQ(before->TextComponent()->GetText(), after->TextComponent()->GetText());
}

TEST(LazyFonts, AFileThatCannotBeHadIsLoggedAndItsCharactersAreMissing) {
  ThaiLater lazy;
  auto& [dir, fetcher, fonts] = lazy;
  LogCapture log;
  Lay(fonts, "ไก่");
  ASSERT_EQ(fetcher.asked.size(), 1u);
  const unsigned before = fonts.Arrivals();
  fetcher.Deliver(0, kThaiFile, false);
  EXPECT_NE(fonts.Arrivals(), before);  // texts waiting for it stop waiting
  EXPECT_TRUE(log.Contains("cannot load font NotoSansThai-Regular.ttf"));
  Lay(fonts, "ไก่");
  EXPECT_GT(log.Count("text: no glyph for U+0E01"), 0);
  EXPECT_EQ(fetcher.asked.size(), 1u);  // not asked again and again
}

TEST(LazyFonts, AFileAlreadyInTheFolderIsOpenedWithoutFetching) {
  TempDir dir;
  SlowFetcher fetcher;
  std::filesystem::create_directories(dir.File("lazy"));
  std::filesystem::copy_file(kThaiFile, dir.File("lazy/NotoSansThai-Regular.ttf"));
  Fonts fonts({}, MakeIndexedFontFinder("NotoSansThai-Regular.ttf 0 0E01-0E5B\n", dir.File("lazy"),
                                        fetcher.Fetcher()));
  EXPECT_TRUE(AllFrom(Lay(fonts, "ไก่"), "NotoSansThai"));
  EXPECT_TRUE(fetcher.asked.empty());
}

// The index is a build's own file, but a damaged line must neither break the others nor
// reach outside the folder.
TEST(LazyFonts, TheIndexSkipsLinesItCannotReadAndKeepsTheRest) {
  struct Case {
    const char* line;
  };
  const Case bad[] = {
      {"../NotoSansThai-Regular.ttf 0 0E01-0E5B"},
      {"sub/NotoSansThai-Regular.ttf 0 0E01-0E5B"},
      {"NotoSansThai-Regular.ttf 0"},
      {"NotoSansThai-Regular.ttf x 0E01-0E5B"},
      {"NotoSansThai-Regular.ttf 0 0E5B-0E01"},
      {"NotoSansThai-Regular.ttf 0 0E01-110000"},
      {"NotoSansThai-Regular.ttf 0 0E30 0E01-0E5B"},
      {"NotoSansThai-Regular.ttf 0 0E01-0EZZ"},
      {"NotoSansThai-Regular.ttf 0 0E01-FFFFFFFFFFFFFFFFFFFF"},
  };
  for (const Case& c : bad) {
    TempDir dir;
    SlowFetcher fetcher;
    LogCapture log;
    // The Hebrew line after the bad one still counts; the bad one's characters find no face.
    auto finder =
        MakeIndexedFontFinder(std::string(c.line) + "\nNotoSansHebrew-Regular.ttf 0 05D0-05EA\n",
                              dir.File("lazy"), fetcher.Fetcher());
    EXPECT_TRUE(log.Contains("font index line 1 is not FILE FACE RANGE")) << c.line;
    EXPECT_FALSE(finder->Find(U'ก').has_value()) << c.line;
    auto hebrew = finder->Find(U'א');
    ASSERT_TRUE(hebrew.has_value()) << c.line;
    EXPECT_EQ(hebrew->path, dir.File("lazy") + "/NotoSansHebrew-Regular.ttf");
  }
  // Where two files have a character, the first listed draws it.
  TempDir dir;
  auto finder = MakeIndexedFontFinder(
      "NotoSansHebrew-Regular.ttf 0 0020 05D0-05EA\nNotoSansThai-Regular.ttf 0 0020 0E01-0E5B\n",
      dir.File("lazy"), nullptr);
  EXPECT_EQ(finder->Find(U' ')->path, dir.File("lazy") + "/NotoSansHebrew-Regular.ttf");
  EXPECT_EQ(finder->Find(U'ก')->path, dir.File("lazy") + "/NotoSansThai-Regular.ttf");
  EXPECT_FALSE(finder->Find(U'A').has_value());
}

}  // namespace
