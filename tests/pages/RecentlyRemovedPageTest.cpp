#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pages/OptionPageFixture.h"
#include "pages/option/OptionNames.h"
#include "pages/option/RemovedListRow.h"

namespace {

using option_test::Lists;
using option_test::OptionFixture;

const Lists kThreeLists{{"午餐00", {"拉麵", "水餃", "便當"}},
                        {"晚餐00", {"火鍋", "牛排"}},
                        {"飲料00", {"紅茶", "奶茶"}}};

// The chooser's rows in screen order, as the user reads them: a list's name, "[title]" for
// the section's title and "[removed] name" for a removed list.
std::vector<std::string> Chooser(OpitionUI& page) {
  std::vector<std::string> out;
  for (CustomListUI* row : OptionFixture::ShownListRows(page)) {
    RemovedListRow* face = row->m_SectionFace;
    if (!face || !face->Showing()) {
      EXPECT_TRUE(row->m_ListButton->GetNode().ActiveSelf());
      out.push_back(row->GetText());
    } else if (face->m_TitleFace->ActiveSelf()) {
      EXPECT_FALSE(row->m_ListButton->GetNode().ActiveSelf()) << "the title hides the row";
      out.push_back("[title]");
    } else {
      EXPECT_FALSE(row->m_ListButton->GetNode().ActiveSelf());
      EXPECT_FALSE(row->m_RemoveButton->GetNode().ActiveSelf());
      EXPECT_FALSE(row->m_EditorButton->GetNode().ActiveSelf());
      out.push_back("[removed] " + face->m_NameText->GetText());
    }
  }
  return out;
}

CustomListUI* RowShowing(OpitionUI& page, const std::string& removedName) {
  for (CustomListUI* row : OptionFixture::ShownListRows(page))
    if (row->m_SectionFace && row->m_SectionFace->Showing() &&
        row->m_SectionFace->m_RestoreButton->GetNode().ActiveSelf() &&
        row->m_SectionFace->m_NameText->GetText() == removedName)
      return row;
  return nullptr;
}

void RemoveThroughThePage(OptionFixture& f, OpitionUI& page, int row) {
  if (page.m_ERemoveEditor != OpitionUI::ERemoveEditorList::Remove)
    page.Remove_Editor_ListBtnListener();
  f.Frames(1);
  f.Tap(OptionFixture::ShownListRows(page)[static_cast<size_t>(row)]->m_RemoveButton->GetNode());
  f.Tap(page.m_BouncingWindow->determine->GetNode());
}

TEST(RecentlyRemovedPage, ARemovedListWaitsAtTheEndAndOneTapPutsItBackInItsPlace) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kThreeLists);
  OpitionUI* page = f.Open();
  EXPECT_EQ(Chooser(*page), (std::vector<std::string>{"午餐", "晚餐", "飲料"})) << "no section yet";

  RemoveThroughThePage(f, *page, 1);
  RemoveThroughThePage(f, *page, 0);
  EXPECT_EQ(Chooser(*page),
            (std::vector<std::string>{"飲料", "[title]", "[removed] 午餐", "[removed] 晚餐"}));
  EXPECT_EQ(f.ReadBank("DefaultQuestion.json"), (Lists{kThreeLists[2]}));
  // Mode changes leave the section's rows as they are.
  page->Remove_Editor_ListBtnListener();
  f.Frames(1);
  EXPECT_EQ(Chooser(*page).size(), 4u);

  // 晚餐 went first, from place 1, which exists again once 午餐 is back at place 0.
  CustomListUI* lunch = RowShowing(*page, "午餐");
  ASSERT_NE(lunch, nullptr);
  f.Tap(lunch->m_SectionFace->m_RestoreButton->GetNode());
  EXPECT_EQ(page->Talk(), "「午餐」回來了！");
  CustomListUI* dinner = RowShowing(*page, "晚餐");
  ASSERT_NE(dinner, nullptr);
  f.Tap(dinner->m_SectionFace->m_RestoreButton->GetNode());
  EXPECT_EQ(Chooser(*page), (std::vector<std::string>{"午餐", "晚餐", "飲料"}));
  EXPECT_EQ(f.ReadBank("DefaultQuestion.json"), kThreeLists);
  // The rows that showed the section are plain list rows again, in the chooser's mode.
  for (CustomListUI* row : OptionFixture::ShownListRows(*page))
    EXPECT_TRUE(row->m_EditorButton->GetNode().ActiveSelf());
}

TEST(RecentlyRemovedPage, ARemovedListWhoseNameIsTakenComesBackNumberedAtTheEnd) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kThreeLists);
  OpitionUI* page = f.Open();
  RemoveThroughThePage(f, *page, 2);  // 飲料 from the end
  RemoveThroughThePage(f, *page, 1);  // 晚餐
  // Meanwhile a new 飲料 is made, so the old name is in use.
  f.WriteBank("DefaultQuestion.json", {kThreeLists[0], {"飲料00", {"咖啡", "豆漿"}}});
  f.Reg().QuestionBank()->LoadCustomQuestion();
  page->PageBtnListener(EPage::CHOOSE_LIST);
  f.Frames(1);
  CustomListUI* drinks = RowShowing(*page, "飲料");
  ASSERT_NE(drinks, nullptr);
  f.Tap(drinks->m_SectionFace->m_RestoreButton->GetNode());
  Lists saved = f.ReadBank("DefaultQuestion.json");
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[2], (Lists::value_type{"飲料01", {"紅茶", "奶茶"}}))
      << "place 2 is the end now, under the next free number";
  EXPECT_EQ(Chooser(*page),
            (std::vector<std::string>{"午餐", "飲料", "飲料", "[title]", "[removed] 晚餐"}));
}

TEST(RecentlyRemovedPage, ARestoreThatCannotBeSavedLeavesTheListWaitingAndSaysSo) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kThreeLists);
  OpitionUI* page = f.Open();
  RemoveThroughThePage(f, *page, 0);
  const std::string bank = f.paths.dataDir + "/DefaultQuestion.json";
  std::filesystem::remove(bank);
  std::filesystem::create_directories(bank + "/keep");  // the bank can no longer be written
  CustomListUI* lunch = RowShowing(*page, "午餐");
  ASSERT_NE(lunch, nullptr);
  f.Tap(lunch->m_SectionFace->m_RestoreButton->GetNode());
  EXPECT_EQ(page->Talk(), f.Text(pages::option::kRestoreFailedTalk.key));
  EXPECT_FALSE(page->Talk().empty());
  EXPECT_EQ(Chooser(*page),
            (std::vector<std::string>{"晚餐", "飲料", "[title]", "[removed] 午餐"}));
}

}  // namespace

namespace {

// RemovedLists.json cannot be written (a folder of that name stands in for a full disk): the
// removal does not happen at all. The list stays in the chooser and in the bank, the mascot
// says so, and the next run finds it where it was.
TEST(RecentlyRemovedPage, ARemovalThatCannotBeKeptLeavesTheListInPlaceAndSaysSo) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kThreeLists);
  std::filesystem::create_directories(f.paths.dataDir + "/RemovedLists.json/keep");
  OpitionUI* page = f.Open();
  RemoveThroughThePage(f, *page, 1);
  EXPECT_EQ(page->Talk(), f.Text(pages::option::kRemoveFailedTalk.key));
  EXPECT_FALSE(page->Talk().empty());
  EXPECT_EQ(Chooser(*page), (std::vector<std::string>{"午餐", "晚餐", "飲料"}));
  EXPECT_EQ(f.ReadBank("DefaultQuestion.json"), kThreeLists);
  EXPECT_FALSE(std::filesystem::exists(f.paths.dataDir + "/PendingStep.journal"));
}

}  // namespace
