/*
 * Starts the font set with different remembered choices and checks which face it opens and what
 * text it offers for the next start. A choice is one line holding a face index, a space and a
 * path. A usable choice is opened as it stands and gives no new text, while a missing or unusable
 * one leads to Fontconfig's face and a text to store. The last test follows that text through the
 * engine's data folder and back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/FileWriter.h"
#include "engine/Files.h"
#include "engine/Fonts.h"
#include "engine/World.h"
#include "support/TestWorld.h"

namespace {

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Builds the expected choice text, such as "0 /path/font.ttc" and a line break; FindChineseFont
// fills the index through its reference argument, so it must run before the index is printed.
std::string FontconfigFace() {
  int index = 0;
  const std::string path = engine::Fonts::FindChineseFont(index);
  return std::to_string(index) + " " + path + "\n";
}

TEST(FontChoice, FontconfigsFaceIsGivenForTheNextStart) {
  engine::Fonts fonts;
  ASSERT_TRUE(fonts.Ok());
  EXPECT_EQ(fonts.ChoiceText(), FontconfigFace());
  EXPECT_EQ(std::to_string(fonts.Default()->FaceIndex()) + " " + fonts.Default()->Path() + "\n",
            fonts.ChoiceText());
}

TEST(FontChoice, AFaceChosenBeforeIsOpenedWithoutFontconfig) {
  ASSERT_TRUE(std::filesystem::exists(kDejaVu));
  engine::Fonts fonts({}, nullptr, std::string("0 ") + kDejaVu + "\n");
  ASSERT_TRUE(fonts.Ok());
  EXPECT_EQ(fonts.Default()->Path(), kDejaVu);
  EXPECT_TRUE(fonts.ChoiceText().empty());
}

// The cases fail in different places: a missing file, a file that is no font, a relative path, an
// index that is no number, no index, no path, and an empty line.
TEST(FontChoice, AChoiceThatDoesNotOpenFallsBackToFontconfig) {
  for (const std::string& choice :
       {std::string("0 /nonexistent/font.ttf\n"),
        std::string("0 ") + DILLY_SOURCE_DIR + "/README.md",
        std::string("0 relative/DejaVuSans.ttf"), std::string("x ") + kDejaVu, std::string(kDejaVu),
        std::string("0 "), std::string("\n")}) {
    engine::Fonts fonts({}, nullptr, choice);
    ASSERT_TRUE(fonts.Ok()) << choice;
    EXPECT_EQ(fonts.ChoiceText(), FontconfigFace()) << choice;
  }
}

TEST(FontChoice, AFontGivenByPathIsNeitherReplacedNorRemembered) {
  engine::Fonts fonts(kDejaVu, nullptr, FontconfigFace());
  ASSERT_TRUE(fonts.Ok());
  EXPECT_EQ(fonts.Default()->Path(), kDejaVu);
  EXPECT_TRUE(fonts.ChoiceText().empty());
}

// The engine keeps the choice in its data folder and uses it at the next start.
TEST(FontChoice, TheEngineRemembersTheFaceInItsDataFolder) {
  testing_support::TempDir dir;
  engine::EngineOptions options;
  options.headless = true;
  options.mute = true;
  options.assetsDir = DILLY_TEST_ASSETS;
  options.dataDir = dir.File("data");
  options.logLevel = engine::LogLevel::Error;
  const std::string file = dir.File("data") + "/font-choice.txt";
  {
    engine::Engine engine(options);
    std::string error;
    ASSERT_TRUE(engine.Init(error)) << error;
    // The file is written through the engine's writer, so it is flushed before being read back.
    engine.GetWriter().Flush();
    EXPECT_EQ(engine::ReadFile(file).value_or(""), FontconfigFace());
  }
  ASSERT_TRUE(engine::WriteFileAtomic(file, std::string("0 ") + kDejaVu + "\n"));
  engine::Engine engine(options);
  std::string error;
  ASSERT_TRUE(engine.Init(error)) << error;
  EXPECT_EQ(engine.GetWorld().GetFonts()->Default()->Path(), kDejaVu);
}

}  // namespace
