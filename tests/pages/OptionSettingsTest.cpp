#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/GameCatalog.h"
#include "core/Visit.h"
#include "model/IOManager.h"
#include "model/ListSettings.h"
#include "model/ResultHistory.h"
#include "pages/OptionPageFixture.h"

namespace {

using Model::ListSetting;
using Model::ListSettings;
using option_test::FillNewList;
using option_test::Lists;
using option_test::OptionFixture;

constexpr const char* kBank = "DefaultQuestion";
const Lists kTwoLists{{"午餐00", {"拉麵", "水餃", "便當"}}, {"飲料00", {"紅茶", "奶茶"}}};

void WriteSettings(OptionFixture& f, const ListSettings::Lists& lists) {
  std::ofstream(f.paths.dataDir + "/" + ListSettings::kFileName) << ListSettings::ToJson(lists);
}

ListSetting Stored(OptionFixture& f, const std::string& list) {
  return ListSettings(*f.Reg().IOManager()).Of(kBank, list);
}

bool Shown(engine::Component* c) {
  return c && c->GetNode().ActiveInHierarchy();
}

// The option page ends up showing the chooser again after a save.
void Save(OptionFixture& f, OpitionUI& page) {
  page.SaveButtonListener();
  f.Frames(2);
  f.Reg().IOManager()->Flush();
}

TEST(OptionSettings, TheSwitchAndTheWeightsAreSavedWithTheListAndShownOnItsRows) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kTwoLists);
  OpitionUI* page = f.Open();
  ASSERT_NE(page, nullptr);
  page->EditorListListener(0);
  f.Frames(2);
  auto rows = OptionFixture::ShownOptionRows(*page);
  ASSERT_GE(rows.size(), 3u);
  // Each option counts once: no number and no chance on any row, and nothing to take back.
  for (CustomOptionBtn* row : rows) {
    EXPECT_EQ(row->WeightShown(), "");
    EXPECT_EQ(row->m_ChanceText->GetText(), "");
    EXPECT_FALSE(Shown(row->m_WeightDown));
  }
  EXPECT_FALSE(page->EditHasChanges());
  f.Tap(rows[1]->m_WeightUp->GetNode());
  f.Tap(rows[1]->m_WeightUp->GetNode());
  EXPECT_EQ(rows[1]->WeightShown(), "×3");
  EXPECT_TRUE(Shown(rows[1]->m_WeightDown));
  // 1 + 3 + 1: a fifth, three fifths, a fifth.
  EXPECT_EQ(rows[0]->m_ChanceText->GetText(), "20%");
  EXPECT_EQ(rows[1]->m_ChanceText->GetText(), "60%");
  EXPECT_TRUE(page->EditHasChanges()) << "a weight is an edit";
  f.Tap(page->m_NoRepeatSwitch->GetNode());
  EXPECT_TRUE(page->NoRepeatOn());
  EXPECT_EQ(page->Talk(), f.Text("Option_NoRepeatOn"));
  Save(f, *page);
  ASSERT_EQ(f.Current(), EPage::CHOOSE_LIST);
  EXPECT_EQ(Stored(f, "午餐00"), (ListSetting{true, {1, 3}, {}}));
  EXPECT_EQ(f.ReadBank("DefaultQuestion.json"), kTwoLists) << "the bank file holds no setting";

  // The chooser's row of the list wears the no-repeat badge; the other list's does not.
  for (CustomListUI* row : OptionFixture::ShownListRows(*page))
    if (row->GetIndex() < 2) {
      EXPECT_EQ(row->ShowsNoRepeat(), row->GetIndex() == 0);
    }

  // Opened again, the editor shows what was saved; down takes a weight back to 1.
  page->EditorListListener(0);
  f.Frames(2);
  rows = OptionFixture::ShownOptionRows(*page);
  EXPECT_TRUE(page->NoRepeatOn());
  EXPECT_EQ(rows[1]->WeightShown(), "×3");
  page->StepWeight(1, -1);
  page->StepWeight(1, -1);
  EXPECT_EQ(rows[1]->WeightShown(), "");
  page->StepWeight(1, -1);
  EXPECT_EQ(page->WeightOf(1), 1) << "never below 1";
  for (int i = 0; i < 12; ++i) page->StepWeight(2, +1);
  EXPECT_EQ(page->WeightOf(2), 10) << "never above 10";
  EXPECT_NE(page->Talk().find("10"), std::string::npos) << page->Talk();
}

// Options are told apart by place: an edit that removes, moves or adds options keeps each
// remaining option's weight and turn, and a rename takes the setting along.
TEST(OptionSettings, AnEditKeepsTheWeightsAndTurnsOfTheOptionsThatStay) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kTwoLists);
  WriteSettings(f, {{{kBank, "午餐00"}, {true, {1, 5, 2}, {1}}}});
  OpitionUI* page = f.Open();
  ASSERT_NE(page, nullptr);
  page->EditorListListener(0);
  f.Frames(2);
  auto rows = OptionFixture::ShownOptionRows(*page);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[1]->WeightShown(), "×5");
  // 拉麵 goes; 水餃, drawn in this round, keeps its weight 5 and its turn; 炒飯 counts once.
  page->RemoveCustomOptionBtn(*rows[0]);
  page->AddCustomOptionUI("炒飯");
  page->m_EditorOptionListNameText->SetText("中餐");
  Save(f, *page);
  ASSERT_EQ(f.Current(), EPage::CHOOSE_LIST);
  EXPECT_EQ(Stored(f, "午餐00"), ListSetting{});
  EXPECT_EQ(Stored(f, "中餐00"), (ListSetting{true, {5, 2}, {0}}));
}

TEST(OptionSettings, TheEditorOffersToStartARoundUnderWayAgain) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kTwoLists);
  WriteSettings(f, {{{kBank, "午餐00"}, {true, {}, {0, 2}}}, {{kBank, "飲料00"}, {true, {}, {}}}});
  OpitionUI* page = f.Open();
  ASSERT_NE(page, nullptr);
  page->EditorListListener(1);
  f.Frames(1);
  EXPECT_FALSE(Shown(page->m_RestartRoundBtn)) << "no round under way";
  f.Pages().GoTargetPage(EPage::CHOOSE_LIST);
  f.Frames(1);
  page->EditorListListener(0);
  f.Frames(1);
  ASSERT_TRUE(Shown(page->m_RestartRoundBtn));
  f.Tap(page->m_RestartRoundBtn->GetNode());
  f.Reg().IOManager()->Flush();
  EXPECT_EQ(Stored(f, "午餐00"), (ListSetting{true, {}, {}}));
  EXPECT_FALSE(Shown(page->m_RestartRoundBtn));
  EXPECT_FALSE(page->EditHasChanges()) << "done at once, not an edit to save";
}

// What the chosen list carries to the game: nothing for a list without settings (it plays as
// it always did), else the options left and their weights; each announced result moves the
// round on, and the one option a round leaves is drawn without a game.
TEST(OptionSettings, AListWithSettingsCarriesItsRoundToTheGameAndItsLastOptionIsDrawnHere) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kTwoLists);
  WriteSettings(f, {{{kBank, "午餐00"}, {true, {2, 1, 1}, {}}}});
  OpitionUI* page = f.Open();
  ASSERT_NE(page, nullptr);
  page->ChooseListListener(1);
  ASSERT_TRUE(f.Reg().DataManager()->HasInfo<Visit>());
  Visit plain = f.Reg().DataManager()->GetInfo<Visit>();
  EXPECT_FALSE(plain.plan);
  EXPECT_FALSE(plain.drawn);

  page = f.Open();
  ASSERT_NE(page, nullptr);
  page->ChooseListListener(0);
  Visit visit = f.Reg().DataManager()->GetInfo<Visit>();
  ASSERT_TRUE(visit.plan && visit.drawn);
  DrawPlan plan = visit.plan();
  EXPECT_TRUE(plan.noRepeat);
  EXPECT_EQ(plan.inPlay, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(plan.weights, (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(plan.roundSize, 3);
  visit.drawn({0});
  visit.drawn({2});
  plan = visit.plan();
  EXPECT_EQ(plan.inPlay, (std::vector<int>{1}));
  f.Reg().IOManager()->Flush();
  EXPECT_EQ(Stored(f, "午餐00").round, (std::vector<int>{0, 2})) << "kept for the next start";

  // Back on the chooser, the list's last option is drawn without a game.
  page = f.Open();
  ASSERT_NE(page, nullptr);
  page->ChooseListListener(0);
  f.Frames(2);
  EXPECT_EQ(f.world.ActiveSceneName(), "ChooseOpition") << "no game for one option";
  EXPECT_NE(page->Talk().find("水餃"), std::string::npos) << page->Talk();
  std::optional<Model::HistoryEntry> last = f.Reg().ResultHistory()->Last(kBank, "午餐00");
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->results, (std::vector<std::string>{"水餃"}));
  EXPECT_TRUE(last->noRepeat);
  EXPECT_TRUE(last->weighted);
  f.Reg().IOManager()->Flush();
  EXPECT_EQ(Stored(f, "午餐00"), (ListSetting{true, {2}, {}})) << "a new round";
  EXPECT_NE(page->LastResultLine(0).find("水餃"), std::string::npos);
}

// A game that cannot show some weights (the dart's thinnest sector) refuses the step that
// would need them, and the mascot says so; the weights stay as they were.
TEST(OptionSettings, AWeightTheChosenGameCannotShowIsRefusedInTheEditor) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kTwoLists);
  const GameEntry* dart = GameCatalog::Instance().Find(EGame::DART);
  ASSERT_NE(dart, nullptr);
  const GameEntry before = *dart;
  GameEntry narrow = before;
  // At most four times the smallest.
  narrow.weightsFit = [](const std::vector<int>& w) {
    int least = 10, most = 1;
    for (int x : w) least = std::min(least, x), most = std::max(most, x);
    return most <= 4 * least;
  };
  GameCatalog::Instance().Add(narrow);
  OpitionUI* page = f.Open(EGame::DART);
  ASSERT_NE(page, nullptr);
  page->EditorListListener(0);
  f.Frames(1);
  for (int i = 0; i < 5; ++i) page->StepWeight(0, +1);
  GameCatalog::Instance().Add(before);
  EXPECT_EQ(page->WeightOf(0), 4);
  EXPECT_EQ(page->Talk(), f.Text("Option_WeightsDoNotFit"));
}

}  // namespace
