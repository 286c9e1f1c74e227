#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/OptionPageFixture.h"

namespace {

using option_test::OptionFixture;

std::string Lines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "項" + std::to_string(i) + "\n";
  return text;
}

// The bank's limit decides how many pasted lines find a row; the rest are counted aloud.
TEST(OptionPaste, PastedLinesStopAtTheBanksLimitAndTheRestAreCounted) {
  struct Case {
    EGame game;
    int rows;      // empty rows before the paste
    int pastedAt;  // the row pasted into
    int lines;
    int rowsAfter;
    const char* last;  // the last row's option after the paste
    const char* talk;  // in the mascot's line after the paste; empty: no line about it
  };
  for (Case c : {Case{EGame::LOTTERY, 1, 0, 25, 25, "項25", ""},
                 Case{EGame::DART, 1, 0, 12, 10, "項10", "有 2 個"},
                 Case{EGame::DART, 1, 0, 10, 10, "項10", ""},
                 // Empty rows below are filled before new ones are added.
                 Case{EGame::DART, 9, 7, 4, 10, "項3", "有 1 個"}}) {
    OptionFixture f;
    OpitionUI* page = f.Open(c.game);
    page->AddCustomListBtnListener();  // opens with one row
    for (int i = 1; i < c.rows; ++i) page->AddCustomOptionUI();
    f.Frames(1);
    CustomOptionBtn* row = nullptr;
    for (CustomOptionBtn* shown : OptionFixture::ShownOptionRows(*page))
      if (shown->GetIndex() == c.pastedAt) row = shown;
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(page->PasteOptionLines(*row, Lines(c.lines)));
    const auto& names = page->m_ListCustomOptionNames;
    EXPECT_EQ(static_cast<int>(names.size()), c.rowsAfter) << EnumName(c.game) << " " << c.lines;
    EXPECT_EQ(names[static_cast<size_t>(c.pastedAt)], "項1");
    EXPECT_EQ(names.back(), c.last);
    if (*c.talk) {
      EXPECT_NE(page->Talk().find(c.talk), std::string::npos) << page->Talk();
    } else {
      EXPECT_EQ(page->Talk().find("放不下"), std::string::npos) << page->Talk();
    }
    EXPECT_EQ(page->m_AddCustomOptionBtn->Interactable(), c.game == EGame::LOTTERY);
  }
}

TEST(OptionPaste, OnlyBlankOrRefusedLinesChangeNothing) {
  OptionFixture f;
  OpitionUI* page = f.Open();
  page->AddCustomListBtnListener();
  f.Frames(1);
  CustomOptionBtn* row = OptionFixture::ShownOptionRows(*page)[0];
  EXPECT_TRUE(page->PasteOptionLines(*row, "\n  \n\xE2\x9C\x82\n"));
  EXPECT_EQ(page->m_ListCustomOptionNames, (std::vector<std::string>{""}));
  EXPECT_EQ(row->GetInputText(), "");
}

}  // namespace
