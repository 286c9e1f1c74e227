/*
 * Drives the list page through taps and listeners to check the results kept for each list: the
 * last one on its row, the latest ones in a panel, and what becomes of them when a list is
 * renamed, removed or put back. Each test writes the bank file and the history file first and
 * opens the page after, so the page starts from known data. Entries are found by bank and stored
 * list name together, so a change of name has to move them. Two tests then build a second
 * ResultHistory from the same IO manager, to see what was really saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ResultHistory.h"
#include "pages/OptionPageFixture.h"
#include "pages/option/HistoryPanel.h"
#include "pages/option/RemovedListRow.h"

namespace {

using Model::HistoryEntry;
using option_test::FillNewList;
using option_test::Lists;
using option_test::OptionFixture;

// A stored name ends in two digits that the page does not show: "午餐00" appears as "午餐". The digits
// keep lists of the same shown name apart.
const Lists kTwoLists{{"午餐00", {"拉麵", "水餃", "便當"}}, {"飲料00", {"紅茶", "奶茶"}}};

// A history file in the data folder before the page opens.
void WriteHistory(OptionFixture& f, const Model::ResultHistory::Lists& lists) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the page can read the file.
  std::ofstream(f.paths.dataDir + "/" + Model::ResultHistory::FILE_NAME)
      << Model::ResultHistory::ToJson(lists);
}

// Null counts as not shown, so a false answer does not tell a hidden component from one that was
// never made. A component under an inactive parent is not shown either.
bool Shown(engine::Component* c) {
  return c && c->GetNode().ActiveInHierarchy();
}

// Skips lines whose root is switched off, so the panel may hold more line objects than it has
// results. The order is that of m_Lines.
std::vector<std::string> PanelResults(HistoryPanel& panel) {
  std::vector<std::string> out;
  for (const auto& line : panel.m_Lines)
    if (line.root->ActiveInHierarchy()) out.push_back(line.result->GetText());
  return out;
}

TEST(OptionHistory, APlayedListsRowShowsItsLastResultAndItsButtonOpensTheLatestTwenty) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kTwoLists);
  Model::ResultHistory::Lists lists;
  // Appended oldest first, at times 1000 to 1024. With the lottery entry at 2000 the list has 26
  // entries, six more than the panel shows.
  for (int i = 0; i < 25; ++i)
    lists[{"DefaultQuestion", "午餐00"}].push_back({1000 + i, "DART", {"第" + std::to_string(i)}});
  lists[{"DefaultQuestion", "午餐00"}].push_back({2000, "LOTTERY", {"拉麵", "水餃", "便當"}});
  // Another bank's list of the same name is not this one.
  lists[{"Unlimited", "飲料00"}].push_back({3000, "LOTTERY", {"3"}});
  WriteHistory(f, lists);
  OpitionUI* page = f.Open();
  auto rows = OptionFixture::ShownListRows(*page);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(Shown(rows[0]->m_LastResultText));
  EXPECT_EQ(rows[0]->m_LastResultText->GetText(), "上次：拉麵、水餃、便當");
  EXPECT_TRUE(Shown(rows[0]->m_HistoryButton));
  EXPECT_FALSE(Shown(rows[1]->m_LastResultText));
  EXPECT_FALSE(Shown(rows[1]->m_HistoryButton));

  f.Tap(rows[0]->m_HistoryButton->GetNode());
  ASSERT_NE(page->m_HistoryPanel, nullptr);
  HistoryPanel& panel = *page->m_HistoryPanel;
  ASSERT_TRUE(panel.Shown());
  EXPECT_EQ(f.Current(), EPage::CHOOSE_LIST) << "the panel opens no page";
  EXPECT_EQ(panel.m_ListName->GetText(), "午餐");
  std::vector<std::string> expected{"拉麵、水餃、便當"};
  // The lottery result and 24 down to 6 make 1 + 19 = 20 lines, newest first; the six oldest, 0 to
  // 5, are left out.
  for (int i = 24; i >= 6; --i) expected.push_back("第" + std::to_string(i));
  EXPECT_EQ(PanelResults(panel), expected);
  EXPECT_EQ(panel.m_Lines[0].game->GetText(), "樂透機");
  EXPECT_EQ(panel.m_Lines[1].game->GetText(), "射飛鏢");
  EXPECT_EQ(panel.m_Lines[1].time->GetText(), HistoryPanel::TimeText(1024));
  EXPECT_FALSE(Shown(panel.m_Empty));
  f.Tap(panel.m_Close->GetNode());
  EXPECT_FALSE(panel.Shown());
  // Opened again, the same panel; the back key closes it and leaves the page only after.
  f.Tap(rows[0]->m_HistoryButton->GetNode());
  // The reference taken above is still used below, which holds only while the page keeps this same
  // panel object.
  EXPECT_EQ(page->m_HistoryPanel, &panel);
  EXPECT_TRUE(panel.Shown());
  // With the panel open the first back key is used up by closing it; the second one reaches the
  // page and leads to CHOOSE_GAME.
  f.tw.input.InjectKey(engine::Key::Back);
  f.Frames(2);
  EXPECT_FALSE(panel.Shown());
  EXPECT_EQ(f.world.ActiveSceneName(), "ChooseOpition");
  f.tw.input.InjectKey(engine::Key::Back);
  f.Frames(2);
  EXPECT_EQ(f.Current(), EPage::CHOOSE_GAME);
}

TEST(OptionHistory, ARenamedListKeepsItsHistoryAndARemovedOneTakesItAlong) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kTwoLists);
  Model::ResultHistory::Lists lists;
  lists[{"DefaultQuestion", "午餐00"}].push_back({1, "DART", {"拉麵"}});
  lists[{"DefaultQuestion", "飲料00"}].push_back({2, "HORSE", {"紅茶"}});
  WriteHistory(f, lists);
  OpitionUI* page = f.Open();

  page->SmallBtnListListener(0);  // the editor on "午餐"
  page->m_EditorOptionListNameText->SetText("中餐");
  page->SaveButtonListener();
  f.Frames(1);
  // The rename changes the shown part and keeps the digits, so "午餐00" becomes "中餐00".
  ASSERT_EQ(f.ReadBank("DefaultQuestion.json")[0].first, "中餐00");
  auto rows = OptionFixture::ShownListRows(*page);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->GetText(), "中餐");
  EXPECT_EQ(rows[0]->m_LastResultText->GetText(), "上次：拉麵");

  page->Remove_Editor_ListBtnListener();
  f.Frames(1);
  f.Tap(OptionFixture::ShownListRows(*page)[1]->m_RemoveButton->GetNode());
  f.Tap(page->m_BouncingWindow->determine->GetNode());
  ASSERT_EQ(f.ReadBank("DefaultQuestion.json").size(), 1u);

  // What the next start reads: the renamed list's result under its new name, nothing under
  // the removed one's name, so a new "飲料" starts without one.
  Model::ResultHistory again(*f.Reg().IOManager());
  // The entry keeps its time and game under the new name: a rename moves it and does not record a
  // new result.
  EXPECT_EQ(again.Latest("DefaultQuestion", "中餐00", 20),
            (std::vector<HistoryEntry>{{1, "DART", {"拉麵"}}}));
  // Anything left under the old name would show up on a later list that is given "午餐00" again.
  EXPECT_FALSE(again.Last("DefaultQuestion", "午餐00").has_value());
  EXPECT_FALSE(again.Last("DefaultQuestion", "飲料00").has_value());
}

// Two lists claim one stored name here. "午餐00" is removed with its result, a new list takes that
// name, and the old one has to come back under another name with its result still attached.
TEST(OptionHistory, ARemovedListsResultsComeBackWhenItIsPutBack) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kTwoLists);
  Model::ResultHistory::Lists lists;
  lists[{"DefaultQuestion", "午餐00"}].push_back({1, "DART", {"拉麵"}});
  WriteHistory(f, lists);
  OpitionUI* page = f.Open();
  page->Remove_Editor_ListBtnListener();
  f.Frames(1);
  f.Tap(OptionFixture::ShownListRows(*page)[0]->m_RemoveButton->GetNode());
  f.Tap(page->m_BouncingWindow->determine->GetNode());
  // A new list of the same name takes the stored name and starts without a result.
  FillNewList(f, *page, "午餐", {"咖哩", "炒飯"});
  page->SaveButtonListener();
  f.Frames(1);
  // The removal left "飲料00" at index 0, so the new list is at index 1. It gets "午餐00" because the
  // removed list no longer holds that name in the bank.
  ASSERT_EQ(f.ReadBank("DefaultQuestion.json")[1].first, "午餐00");
  auto rows = OptionFixture::ShownListRows(*page);
  ASSERT_GE(rows.size(), 4u);  // 飲料, the new 午餐, the section's title and the removed 午餐
  EXPECT_FALSE(Shown(rows[1]->m_LastResultText));
  EXPECT_FALSE(Shown(rows[1]->m_HistoryButton));
  // The removed row wears its section face: no history button of its own.
  ASSERT_TRUE(rows[3]->m_SectionFace && rows[3]->m_SectionFace->Showing());
  EXPECT_FALSE(Shown(rows[3]->m_HistoryButton));

  f.Tap(rows[3]->m_SectionFace->m_RestoreButton->GetNode());
  f.Frames(1);
  // The list returns to its old first place, but "00" is now taken, so it gets the digits "01".
  ASSERT_EQ(f.ReadBank("DefaultQuestion.json")[0].first, "午餐01");
  // Fetched again because the restore changes the rows: now "午餐01", "飲料00" and the new "午餐00", in
  // that order.
  rows = OptionFixture::ShownListRows(*page);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0]->m_LastResultText->GetText(), "上次：拉麵");
  EXPECT_TRUE(Shown(rows[0]->m_HistoryButton));
  EXPECT_FALSE(Shown(rows[2]->m_LastResultText)) << "the new 午餐 still has none";
  Model::ResultHistory again(*f.Reg().IOManager());
  // The result follows the restored list to "午餐01". Left under "午餐00", it would belong to the new
  // list.
  EXPECT_EQ(again.Last("DefaultQuestion", "午餐01"), (HistoryEntry{1, "DART", {"拉麵"}}));
  EXPECT_FALSE(again.Last("DefaultQuestion", "午餐00").has_value());
}

TEST(OptionHistory, ALongNameAndALongResultAreCutToFitTheRow) {
  OptionFixture f;
  const std::string longName = "週末去哪裡玩好呢要想很久很久很久的清單";
  f.WriteBank("DefaultQuestion.json", {{longName + "00", {"海邊", "山上"}}});
  Model::ResultHistory::Lists lists;
  lists[{"DefaultQuestion", longName + "00"}].push_back(
      {1, "LOTTERY", {"海邊", "山上", "海邊的小木屋住三天兩夜再回家"}});
  WriteHistory(f, lists);
  OpitionUI* page = f.Open();
  auto rows = OptionFixture::ShownListRows(*page);
  ASSERT_EQ(rows.size(), 1u);
  for (engine::Text* label : {rows[0]->m_ListButtonText, rows[0]->m_LastResultText}) {
    const std::string shown = label->GetText();
    // "…" is three bytes in UTF-8, so the tail is measured with the string's own size and not as
    // one character.
    EXPECT_EQ(shown.substr(shown.size() - std::string("…").size()), "…") << shown;
    // The ending alone would not prove a fit, so the width the text asks for is also compared with
    // the label's own width.
    EXPECT_LE(label->Layout().preferredSize.x, label->Transform().Size().x) << shown;
  }
  EXPECT_EQ(rows[0]->GetText(), longName) << "the row still knows the whole name";
}

TEST(OptionHistory, ADrawLargerThanAnEntryKeepsSaysHowManyItWas) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", {{"號碼00", {"1", "2"}}});
  std::vector<std::string> first;
  for (int i = 0; i < Model::ResultHistory::kMaxResults; ++i) first.push_back(std::to_string(i));
  Model::ResultHistory::Lists lists;
  // The last field is the size of the whole draw. The entry lists just kMaxResults results, so 150
  // has to stay above that limit for this case to make sense.
  lists[{"DefaultQuestion", "號碼00"}].push_back({1, "LOTTERY", first, 150});
  WriteHistory(f, lists);
  OpitionUI* page = f.Open();
  auto rows = OptionFixture::ShownListRows(*page);
  ASSERT_EQ(rows.size(), 1u);
  const std::string row = rows[0]->m_LastResultText->GetText();
  // rfind from position 0 tests for a prefix. The rest is left open because a row cuts a long
  // result; the start must survive, with the count 150 ahead of the first results.
  EXPECT_EQ(row.rfind("上次：共 150 個：0、1", 0), 0u) << row;
  f.Tap(rows[0]->m_HistoryButton->GetNode());
  ASSERT_NE(page->m_HistoryPanel, nullptr);
  const std::string line = page->m_HistoryPanel->m_Lines[0].result->GetText();
  // The panel gives the same count and results, but without the "上次：" that the row puts in front.
  EXPECT_EQ(line.rfind("共 150 個：0、1", 0), 0u) << line;
}

}  // namespace
