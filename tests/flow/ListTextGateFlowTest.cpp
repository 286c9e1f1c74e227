#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/ListTextGate.h"
#include "engine/Clipboard.h"
#include "engine/Grapheme.h"
#include "engine/Utf8.h"
#include "flow/DillyCommand.h"
#include "model/ListText.h"
#include "pages/OptionPageFixture.h"

namespace {

using flow_test::Dilly;
using option_test::OptionFixture;
using testing_support::TempDir;

// Characters the list fields take, of 2 to 5 code points.
const std::vector<std::string> kClusters = {
    "e\u0301\u0323",                   // a base with two combining marks
    "#\uFE0F\u20E3",                   // keycap
    "\u2665\uFE0F",                    // a heart with its emoji selector
    "\u0E01\u0E34\u0E4A",              // Thai with its marks
    "\u1100\u1161\u11A8",              // Hangul jamo L+V+T
    "\u26F9\uFE0F\u200D\u2642\uFE0F",  // a joined sequence of the basic plane
};

// Texts that put the character across the limit of 30 at every offset, and one past it.
std::vector<std::string> Placements(const std::string& cluster) {
  std::vector<std::string> out;
  const int n = static_cast<int>(engine::DecodeUtf8(cluster).size());
  for (int before = 30 - n - 1; before <= 30; ++before)
    out.push_back(std::string(static_cast<size_t>(before), 'a') + cluster + "z");
  return out;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Typing (the text, one character a frame, as a keyboard sends it) and pasting into the list
// name and into an option field: each field holds what the gate keeps, and the gate keeps it
// as it is, so what the field shows is what a save writes.
TEST(ListTextGateFlow, TypedAndPastedTextHoldsWholeCharactersUpToTheLimit) {
  OptionFixture f;
  engine::Clipboard clipboardService;
  f.world.SetService(&clipboardService);
  OpitionUI* page = f.Open(EGame::LOTTERY);
  page->AddCustomListBtnListener();
  page->AddCustomOptionUI();
  f.Frames(1);
  engine::Clipboard* clipboard = engine::Clipboard::Of(f.world);
  ASSERT_NE(clipboard, nullptr);
  std::vector<engine::InputField*> fields = {
      page->m_EditorOptionListNameText, OptionFixture::ShownOptionRows(*page)[0]->m_InputField};
  for (const std::string& cluster : kClusters) {
    for (const std::string& text : Placements(cluster)) {
      const std::string kept = Model::GateListText(text).text;
      for (engine::InputField* field : fields) {
        SCOPED_TRACE(text + (field == fields[0] ? " in the name" : " in an option"));
        for (bool paste : {false, true}) {
          field->SetText("");
          field->ActivateInputField();
          f.Frames(1);
          if (paste) {
            clipboard->SetText(text);
            f.tw.input.InjectKey(engine::Key::Paste);
            f.Frames(1);
            EXPECT_EQ(field->GetText(), kept) << "pasted";
          } else {
            // Without the last letter first: a key after a refused character still fits.
            const std::string typed = text.substr(0, text.size() - 1);
            std::u16string units = engine::Utf8ToUtf16(typed);
            const std::vector<int> starts = engine::GraphemeStarts(units);
            for (size_t g = 0; g + 1 < starts.size(); ++g)
              f.Type(engine::Utf16ToUtf8(units.substr(
                  static_cast<size_t>(starts[g]), static_cast<size_t>(starts[g + 1] - starts[g]))));
            const std::string before = Model::GateListText(typed).text;
            EXPECT_EQ(field->GetText(), before) << "typed";
            f.Type("z");
            EXPECT_EQ(field->GetText(), Model::GateListText(before + "z").text) << "typed";
          }
          field->DeactivateInputField();
          f.Frames(1);
          EXPECT_EQ(field->GetText(), Model::TrimListText(field->GetText())) << "what is saved";
        }
      }
    }
  }
}

// The same texts through --import, from a text file and a CSV file: the list saved holds what
// the fields would.
TEST(ListTextGateFlow, ImportedTextKeepsWholeCharactersAsTheFieldsDo) {
  TempDir work;
  const std::string data = work.File("data");
  std::string text, csv = "option\n", expected;
  for (const std::string& cluster : kClusters)
    for (const std::string& line : Placements(cluster)) {
      text += line + "\n";
      csv += "\"" + line + "\",x\n";
      expected += Model::GateListText(line).text + "\n";
    }
  std::ofstream(work.File("交錯.txt")) << text;
  std::ofstream(work.File("交錯csv.csv")) << csv;
  for (const char* name : {"交錯", "交錯csv"}) {
    const std::string file = work.File(name) + (std::string(name) == "交錯" ? ".txt" : ".csv");
    auto in = Dilly(work, data, "--import " + file + " --bank unlimited");
    ASSERT_EQ(in.status, 0) << in.err;
    EXPECT_NE(in.err.find("were cut after the last whole character"), std::string::npos) << in.err;
    auto out = Dilly(work, data, std::string("--export ") + name + " --bank unlimited");
    ASSERT_EQ(out.status, 0) << out.err;
    EXPECT_EQ(out.out, expected);
  }
}

// Every fully qualified sequence of the Unicode emoji test file, one a line: each is kept whole
// or left out whole (and counted), never cut to a part.
TEST(ListTextGateFlow, EmojiSequencesAreKeptOrLeftOutWholeAndCounted) {
  std::ifstream test("/usr/share/unicode/emoji/emoji-test.txt");
  ASSERT_TRUE(test) << "the Debian package unicode-data";
  std::vector<std::string> sequences;
  for (std::string line; std::getline(test, line);) {
    const size_t semi = line.find(';'), hash = line.find('#');
    if (line.empty() || line[0] == '#' || semi == std::string::npos || hash == std::string::npos ||
        line.find("fully-qualified", semi) == std::string::npos)
      continue;
    // "#  😀 E1.0 grinning face": the sequence follows the hash.
    std::string rest = line.substr(hash + 2);
    sequences.push_back(rest.substr(0, rest.find(' ')));
  }
  ASSERT_GT(sequences.size(), 3000u);
  TempDir work;
  const std::string data = work.File("data");
  std::string text;
  for (const std::string& s : sequences) text += s + "\n";
  std::ofstream(work.File("emoji.txt")) << text;
  auto in = Dilly(work, data, "--import " + work.File("emoji.txt") + " --bank unlimited");
  ASSERT_EQ(in.status, 0) << in.err;
  auto out = Dilly(work, data, "--export emoji --bank unlimited");
  ASSERT_EQ(out.status, 0) << out.err;
  const std::vector<std::string> kept = SplitLines(out.out);
  // In file order, each one of the sequences as it was.
  size_t at = 0;
  for (const std::string& k : kept) {
    while (at < sequences.size() && sequences[at] != k) ++at;
    ASSERT_LT(at, sequences.size()) << "not a whole sequence: " << k;
    ++at;
    for (char32_t c : engine::DecodeUtf8(k)) EXPECT_LE(c, 0xFFFFu) << k;
  }
  const std::string counted = std::to_string(sequences.size() - kept.size()) + " line(s) left out";
  EXPECT_NE(in.err.find(counted), std::string::npos) << in.err;
  EXPECT_LT(kept.size(), sequences.size() / 4) << "most are outside the basic plane";
}

// A character no installed font draws is left out of an import, counted with the others.
TEST(ListTextGateFlow, ImportLeavesOutWhatNoInstalledFontDraws) {
  TempDir work;
  const std::string data = work.File("data");
  std::ofstream(work.File("文字.txt")) << "ก๋วยเตี๋ยว\nمرحبا\u0378\n\u0378\n";
  auto in = Dilly(work, data, "--import " + work.File("文字.txt"));
  ASSERT_EQ(in.status, 0) << in.err;
  EXPECT_NE(in.err.find("2 character(s) left out"), std::string::npos) << in.err;
  EXPECT_NE(in.err.find("1 line(s) left out"), std::string::npos) << in.err;
  auto out = Dilly(work, data, "--export 文字");
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(out.out, "ก๋วยเตี๋ยว\nمرحبا\n");
}

// A file of NUL bytes or control characters alone gives no option: refused with the reason.
TEST(ListTextGateFlow, AFileOfControlsAloneIsRefusedWithItsReason) {
  TempDir work;
  const std::string data = work.File("data");
  std::string controls;
  for (int c = 1; c < 0x20; ++c)
    if (c != '\n' && c != '\r') controls += static_cast<char>(c);
  const std::pair<const char*, std::string> files[] = {
      {"nul.txt", std::string(4096, '\0')},
      {"controls.txt", controls + "\n\x7f\n" + controls + "\n"},
      {"controls.csv", "\"\x01\x02\",a\n\x7f,b\n"},
  };
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    std::ofstream(work.File(name), std::ios::binary) << bytes;
    auto in = Dilly(work, data, "--import " + work.File(name));
    EXPECT_EQ(in.status, 2) << in.err;
    EXPECT_NE(in.err.find("only control characters"), std::string::npos) << in.err;
  }
}

}  // namespace
