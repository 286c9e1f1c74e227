/*
 * Tests the option page from opening a bank to saving, removing and choosing a list, and checks
 * the result in three places: what the page shows, the bank in memory and the bank file. Most
 * tests write a bank, open the page in a fresh fixture and then act either by tapping, which goes
 * through the input and the buttons, or by calling a listener, which skips them. Calling
 * SaveButtonListener directly is how the refusals are reached even when the save button is
 * disabled. Later tests cover failed writes, the limits of each game, and the focus of text fields
 * while the list scrolls.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "core/Visit.h"
#include "pages/OptionPageFixture.h"
#include "pages/option/OptionNames.h"

namespace {

using option_test::FillNewList;
using option_test::Lists;
using option_test::OptionFixture;
namespace fs = std::filesystem;

// Stored names end in a two-digit number that tells lists of the same name apart. The page shows
// them without it, so "午餐00" in the file is "午餐" on the chooser.
const Lists kTwoLists{{"午餐00", {"拉麵", "水餃", "便當"}}, {"飲料00", {"紅茶", "奶茶"}}};

// Opening must leave the page on the chooser panel with no save button, and the dart game must
// select the default bank.
TEST(OptionPage, OpensOnTheChooserWithTheBankOfTheGame) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kTwoLists);
  OpitionUI* page = f.Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(f.Current(), EPage::CHOOSE_LIST);
  EXPECT_TRUE(page->m_ChooseListPanel->ActiveSelf());
  EXPECT_FALSE(page->m_EditorOptionsPanel->ActiveSelf());
  EXPECT_FALSE(f.SaveShown());
  EXPECT_EQ(page->m_ListCustomListNames, (std::vector<std::string>{"午餐", "飲料"}));
  auto rows = OptionFixture::ShownListRows(*page);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->GetText(), "午餐");
  EXPECT_EQ(rows[1]->GetText(), "飲料");
  EXPECT_EQ(f.Reg().DataManager()->GetInfo<EQuestionBank>(), EQuestionBank::DEFAULT);
  EXPECT_EQ(page->m_MaxOptionLength, 10);
}

// One draft of a new list. The savable flag drives the expected button state, the number of lists
// in the file and the page shown after the save.
struct SaveCase {
  const char* what;
  const char* name;
  std::vector<std::string> options;
  bool savable;
  const char* talkKey;
};

TEST(OptionPage, ANewListNeedsANameAndTwoNonEmptyOptions) {
  // The blank name includes U+3000, the full-width space, which takes three bytes in UTF-8, so
  // trimming ASCII spaces alone would let it pass as a name. Blank options do not count towards
  // the two that are needed.
  const SaveCase cases[] = {
      {"no name", "", {"a", "b"}, false, "Input_set02"},
      {"a blank name", "  \u3000", {"a", "b"}, false, "Input_set02"},
      {"one option", "晚餐", {"a"}, false, "Word_set01"},
      {"one option and blanks", "晚餐", {"a", "   ", ""}, false, "Word_set01"},
      {"two options", "晚餐", {"a", "b"}, true, "Click_Sava_Data"},
  };
  for (const SaveCase& c : cases) {
    OptionFixture f;
    f.WriteBank("DefaultQuestion.json", kTwoLists);
    OpitionUI* page = f.Open();
    FillNewList(f, *page, c.name, c.options);
    EXPECT_EQ(page->Talk(), f.Text(c.talkKey)) << c.what;
    EXPECT_TRUE(f.SaveShown()) << c.what;
    EXPECT_EQ(f.SaveInteractable(), c.savable) << c.what;
    // Called directly, so it runs for the disabled button too: the listener has to refuse on its
    // own, leaving two lists in the file and the editor open.
    page->SaveButtonListener();
    f.Frames(1);
    EXPECT_EQ(f.ReadBank("DefaultQuestion.json").size(), c.savable ? 3u : 2u) << c.what;
    EXPECT_EQ(f.Current(), c.savable ? EPage::CHOOSE_LIST : EPage::EDITOR_OPTIONS) << c.what;
  }
}

TEST(OptionPage, SavingDropsEmptyRowsAndTrimsNamesAndOptions) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kTwoLists);
  OpitionUI* page = f.Open();
  page->SmallBtnListListener(0);  // edit mode: opens the editor on list 0
  ASSERT_EQ(f.Current(), EPage::EDITOR_OPTIONS);
  EXPECT_EQ(page->m_EditorOptionListNameText->GetText(), "午餐");
  EXPECT_EQ(page->m_ListCustomOptionNames, (std::vector<std::string>{"拉麵", "水餃", "便當"}));
  // Five entries, of which three are empty or blank. Two remain after the save, in their order and
  // without the spaces around them.
  page->m_ListCustomOptionNames = {"", " 拉麵 ", "   ", "水餃", ""};
  page->m_CustomOptionDynamicScroll->UpdateData(page->m_ListCustomOptionNames);
  // Trimmed, this equals the list's own name. Were it compared untrimmed or against itself as
  // another list, the save would hand out a new number.
  page->m_EditorOptionListNameText->SetText("  午餐 ");
  page->SaveButtonListener();
  f.Frames(1);
  Lists saved = f.ReadBank("DefaultQuestion.json");
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].first, "午餐00") << "the same name after trimming keeps its number";
  EXPECT_EQ(saved[0].second, (std::vector<std::string>{"拉麵", "水餃"}));
}

// List 1 takes the name of list 0. Number 00 is in use by that list, so the renamed one is stored
// as "午餐01", with its place and its options unchanged.
TEST(OptionPage, RenamingToAnotherListsNameGivesADistinctNumber) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kTwoLists);
  OpitionUI* page = f.Open();
  page->EditorListListener(1);
  page->m_EditorOptionListNameText->SetText("午餐");
  page->SaveButtonListener();
  f.Frames(1);
  Lists saved = f.ReadBank("DefaultQuestion.json");
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].first, "午餐00");
  EXPECT_EQ(saved[1].first, "午餐01");
  EXPECT_EQ(saved[1].second, (std::vector<std::string>{"紅茶", "奶茶"}));
}

TEST(OptionPage, TheAddButtonStopsAtTheBanksLimit) {
  // The adds count the row that a new list opens with, so 10 adds are 9 calls of
  // AddCustomOptionUI.
  struct Case {
    EGame game;
    int adds;
    bool interactableAfter;
  };
  for (Case c : {Case{EGame::DART, 9, true}, Case{EGame::DART, 10, false},
                 Case{EGame::DART, 12, false}, Case{EGame::LOTTERY, 30, true}}) {
    OptionFixture f;
    OpitionUI* page = f.Open(c.game);
    page->AddCustomListBtnListener();  // opens with one row
    for (int i = 1; i < c.adds; ++i) page->AddCustomOptionUI();
    // For the dart game 12 adds still give 10 rows: the calls beyond the limit change nothing. The
    // lottery keeps all 30.
    int expected = c.game == EGame::LOTTERY ? c.adds : std::min(c.adds, 10);
    EXPECT_EQ(static_cast<int>(page->m_ListCustomOptionNames.size()), expected);
    EXPECT_EQ(page->m_AddCustomOptionBtn->Interactable(), c.interactableAfter)
        << EnumName(c.game) << " after " << c.adds;
    if (!c.interactableAfter) {
      f.Frames(1);
      // Removing one row gives room again.
      auto rows = OptionFixture::ShownOptionRows(*page);
      ASSERT_FALSE(rows.empty());
      // Takes the row's option out of the page's data, 10 down to 9, and the add button must come
      // back without another step.
      rows[0]->RecoveryObject();
      EXPECT_EQ(static_cast<int>(page->m_ListCustomOptionNames.size()), 9);
      EXPECT_TRUE(page->m_AddCustomOptionBtn->Interactable());
    }
  }
}

TEST(OptionPage, AfterAnOptionRemovalSaveMayBeOfferedButAnEmptyNameIsStillRefused) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kTwoLists);
  OpitionUI* page = f.Open();
  page->EditorListListener(0);
  page->m_EditorOptionListNameText->SetText("");
  f.Frames(1);
  // Removes the third option in the page only; the file keeps all three until a save goes through.
  OptionFixture::ShownOptionRows(*page)[2]->RecoveryObject();
  EXPECT_TRUE(f.SaveInteractable());
  // The save button's state is not the last word: the listener checks the name again and refuses,
  // so the removal is not stored either.
  page->SaveButtonListener();
  EXPECT_EQ(page->Talk(), f.Text("Input_set02"));
  EXPECT_EQ(f.Current(), EPage::EDITOR_OPTIONS);
  EXPECT_EQ(f.ReadBank("DefaultQuestion.json")[0].second.size(), 3u);
}

// The button on show is the one for the other mode: the remove button in edit mode, the edit
// button in remove mode. The row swaps its own button along with it, and the same row object is
// checked throughout.
TEST(OptionPage, TheModeToggleFlipsAndTheChooserAlwaysReopensInEditMode) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kTwoLists);
  OpitionUI* page = f.Open();
  auto row = OptionFixture::ShownListRows(*page)[0];
  EXPECT_TRUE(row->m_EditorButton->GetNode().ActiveSelf());
  EXPECT_TRUE(page->m_RemoveListBtn->GetNode().ActiveSelf());
  f.Tap(page->m_RemoveListBtn->GetNode());
  EXPECT_EQ(page->m_ERemoveEditor, OpitionUI::ERemoveEditorList::Remove);
  EXPECT_TRUE(row->m_RemoveButton->GetNode().ActiveSelf());
  EXPECT_FALSE(row->m_EditorButton->GetNode().ActiveSelf());
  EXPECT_TRUE(page->m_EditorListBtn->GetNode().ActiveSelf());
  f.Tap(page->m_EditorListBtn->GetNode());
  EXPECT_EQ(page->m_ERemoveEditor, OpitionUI::ERemoveEditorList::Editor);
  // Leaves the chooser in remove mode, goes to the editor and returns. The mode must be back to
  // edit, on the page and on the row already made.
  page->Remove_Editor_ListBtnListener();
  page->AddCustomListBtnListener();
  page->PageBtnListener(EPage::CHOOSE_LIST);
  EXPECT_EQ(page->m_ERemoveEditor, OpitionUI::ERemoveEditorList::Editor);
  EXPECT_TRUE(row->m_EditorButton->GetNode().ActiveSelf());
}

TEST(OptionPage, AListIsRemovedOnlyAfterTheConfirmation) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kTwoLists);
  OpitionUI* page = f.Open();
  page->Remove_Editor_ListBtnListener();
  f.Frames(1);
  // Tapping a row's remove button only opens the question; the file and the names stay as they are
  // until the confirm button is tapped.
  f.Tap(OptionFixture::ShownListRows(*page)[0]->m_RemoveButton->GetNode());
  ASSERT_TRUE(page->m_BouncingWindow->Shown());
  f.Tap(page->m_BouncingWindow->cancel->GetNode());
  EXPECT_FALSE(page->m_BouncingWindow->Shown());
  EXPECT_EQ(f.ReadBank("DefaultQuestion.json").size(), 2u);
  EXPECT_EQ(page->m_ListCustomListNames.size(), 2u);

  f.Tap(OptionFixture::ShownListRows(*page)[0]->m_RemoveButton->GetNode());
  f.Tap(page->m_BouncingWindow->determine->GetNode());
  Lists saved = f.ReadBank("DefaultQuestion.json");
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].first, "飲料00");
  EXPECT_EQ(page->m_ListCustomListNames, (std::vector<std::string>{"飲料"}));
  // A second confirm has nothing left to run.
  page->m_BouncingWindow->OnDetermine();
  // With the first list gone, index 0 is now "飲料". A confirm that kept its action would delete
  // that one as well.
  EXPECT_EQ(f.ReadBank("DefaultQuestion.json").size(), 1u);
}

// Ways to make the bank's file impossible to write while the page is open.
enum class Block { DataFolderIsAFile, BankFileIsAFolder };

// Call it after the page is open, with the bank file already written. The first way moves the
// folder aside and puts a file at its path, so no path below it can be opened. The second puts a
// folder where the bank file was, and the folder inside it keeps it from being empty, so a plain
// remove of it fails too.
void BlockWrites(OptionFixture& f, Block how) {
  if (how == Block::DataFolderIsAFile) {
    fs::rename(f.paths.dataDir, f.dir.File("data-away"));
    std::ofstream(f.paths.dataDir) << "not a folder";
  } else {
    std::string bank = f.paths.dataDir + "/DefaultQuestion.json";
    fs::remove(bank);
    fs::create_directories(bank + "/keep");
  }
}

// A failed write must leave everything ready for another try: the editor open with name and
// options intact, the save button enabled, and the new list absent from the bank in memory.
TEST(OptionPage, ASaveThatCannotBeWrittenKeepsTheEditAndSaysSo) {
  for (Block how : {Block::DataFolderIsAFile, Block::BankFileIsAFolder}) {
    OptionFixture f;
    f.WriteBank("DefaultQuestion.json", kTwoLists);
    OpitionUI* page = f.Open();
    FillNewList(f, *page, "宵夜", {"鹹酥雞", "滷味"});
    BlockWrites(f, how);
    page->SaveButtonListener();
    f.Frames(1);
    EXPECT_EQ(f.Current(), EPage::EDITOR_OPTIONS);
    EXPECT_TRUE(page->m_EditorOptionsPanel->ActiveSelf());
    EXPECT_EQ(page->m_EditorOptionListNameText->GetText(), "宵夜");
    EXPECT_EQ(page->m_ListCustomOptionNames, (std::vector<std::string>{"鹹酥雞", "滷味"}));
    EXPECT_EQ(page->Talk(), f.Text(pages::option::kSaveFailedTalk.key));
    EXPECT_FALSE(page->Talk().empty());
    EXPECT_TRUE(f.SaveInteractable()) << "the user can try again";
    EXPECT_EQ(f.Reg().QuestionBank()->GetCustomAllListNames().size(), 2u)
        << "the bank in memory matches its file";

    // Once the folder can be written again, the same edit saves, once.
    if (how == Block::DataFolderIsAFile) {
      fs::remove(f.paths.dataDir);
      fs::rename(f.dir.File("data-away"), f.paths.dataDir);
    } else {
      // Needs remove_all because the folder is not empty. No bank file is left after this, so the
      // two older lists in the next save can only come from the bank in memory.
      fs::remove_all(f.paths.dataDir + "/DefaultQuestion.json");
    }
    page->SaveButtonListener();
    f.Frames(1);
    EXPECT_EQ(f.Current(), EPage::CHOOSE_LIST);
    Lists saved = f.ReadBank("DefaultQuestion.json");
    ASSERT_EQ(saved.size(), 3u);
    // Number 00 and a total of 3 show that the failed try left nothing behind: a leftover "宵夜00"
    // would have added a list or pushed this one to another number.
    EXPECT_EQ(saved.back().first, "宵夜00");
  }
}

TEST(OptionPage, ARemovalThatCannotBeWrittenKeepsTheListAndSaysSo) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kTwoLists);
  OpitionUI* page = f.Open();
  BlockWrites(f, Block::BankFileIsAFolder);
  // Runs the removal itself, without the confirm window. Names, rows and the bank in memory must
  // all still hold both lists when the write fails.
  page->RemoveListListener(0);
  EXPECT_EQ(page->m_ListCustomListNames, (std::vector<std::string>{"午餐", "飲料"}));
  EXPECT_EQ(f.Reg().QuestionBank()->GetCustomAllListNames().size(), 2u);
  EXPECT_EQ(page->Talk(), f.Text(pages::option::kRemoveFailedTalk.key));
  EXPECT_EQ(OptionFixture::ShownListRows(*page).size(), 2u);
}

TEST(OptionPage, ANameWithoutAFreeNumberIsRefusedAndReported) {
  OptionFixture f;
  Lists full;
  // Fills A00 to A99, with a leading zero below 10, so 7 gives "A07" and 42 gives "A42". No
  // two-digit number is left for the name A.
  for (int i = 0; i < 100; ++i)
    full.push_back({std::string("A") + (i < 10 ? "0" : "") + std::to_string(i), {"x", "y"}});
  full.push_back({"B00", {"x", "y"}});
  f.WriteBank("DefaultQuestion.json", full);
  OpitionUI* page = f.Open();
  // The same page is used for both passes, first a new list and then a rename. The return to the
  // chooser at the end of the pass drops the refused edit.
  for (bool rename : {false, true}) {
    if (rename) {
      // Index 100 is the list B00, as the hundred A lists take 0 to 99.
      page->EditorListListener(100);
      page->m_ListCustomOptionNames = {"p", "q"};
      page->m_CustomOptionDynamicScroll->UpdateData(page->m_ListCustomOptionNames);
      page->m_EditorOptionListNameText->SetText("A");
    } else {
      FillNewList(f, *page, "A", {"p", "q"});
    }
    page->SaveButtonListener();
    EXPECT_EQ(f.Current(), EPage::EDITOR_OPTIONS);
    EXPECT_EQ(page->Talk(), f.Text(pages::option::kNameFullTalk.key));
    Lists saved = f.ReadBank("DefaultQuestion.json");
    ASSERT_EQ(saved.size(), 101u);
    EXPECT_EQ(saved.back().first, "B00");
    EXPECT_EQ(saved.back().second, (std::vector<std::string>{"x", "y"}))
        << "a refused rename leaves the options as they were too";
    // The bank in memory is checked apart from the file: options changed before the name was
    // refused would show here and reach the file with a later save.
    auto lists = f.Reg().QuestionBank()->m_QuestionData()->m_ListListOptionsView();
    EXPECT_EQ(lists.back().ListOptions(), (std::vector<std::string>{"x", "y"}));
    page->PageBtnListener(EPage::CHOOSE_LIST);
  }
}

TEST(OptionPage, ListsTheGameCannotPlayAreMarkedAndOpenTheEditor) {
  std::vector<std::string> twelve;
  for (int i = 1; i <= 12; ++i) twelve.push_back("座位" + std::to_string(i));
  // Lists of 12, 1 and 2 options. The dart game takes 2 to 10, so the first is too long and the
  // second too short; the lottery has no such upper limit and marks only the second.
  Lists bank{{"十二00", twelve}, {"一00", {"唯一"}}, {"二00", {"甲", "乙"}}};
  struct Case {
    EGame game;
    const char* file;
    std::vector<bool> marked;
  };
  for (const Case& c : {Case{EGame::DART, "DefaultQuestion.json", {true, true, false}},
                        Case{EGame::LOTTERY, "Unlimited.json", {false, true, false}}}) {
    OptionFixture f;
    f.WriteBank(c.file, bank);
    OpitionUI* page = f.Open(c.game);
    auto rows = OptionFixture::ShownListRows(*page);
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(rows[i]->MarkedUnplayable(), c.marked[i]) << EnumName(c.game) << " list " << i;

    // A marked list opens in the editor with the game's range; a playable one starts the game.
    f.Tap(rows[0]->m_ListButton->GetNode());
    if (c.marked[0]) {
      EXPECT_EQ(f.Current(), EPage::EDITOR_OPTIONS);
      // The mascot's text must name both ends of the range, 2 and 10.
      EXPECT_NE(page->Talk().find("2"), std::string::npos);
      EXPECT_NE(page->Talk().find("10"), std::string::npos) << page->Talk();
      EXPECT_EQ(page->m_ListCustomOptionNames.size(), 12u);
      // All 12 options are kept in the editor although they exceed the limit; the user can only
      // remove some, not add.
      EXPECT_FALSE(page->m_AddCustomOptionBtn->Interactable());
    } else {
      // The plain int in the data manager is the index of the chosen list, and must agree with the
      // visit below.
      EXPECT_EQ(f.Reg().DataManager()->GetInfo<int>(), 0);
      // The game receives the choice as one visit.
      const Visit visit = f.Reg().DataManager()->GetInfo<Visit>();
      EXPECT_EQ(visit.game, c.game);
      EXPECT_EQ(visit.list, 0);
      EXPECT_EQ(visit.bank,
                c.game == EGame::LOTTERY ? EQuestionBank::UNLIMITED : EQuestionBank::DEFAULT);
      EXPECT_EQ(visit.character, f.Reg().DataManager()->GetInfo<ECharacter>());
      f.Frames(3);
      EXPECT_EQ(f.world.ActiveSceneName(), "Loading");
    }
  }
}

TEST(OptionPage, TextStillBeingTypedIsSaved) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", kTwoLists);
  OpitionUI* page = f.Open();
  page->EditorListListener(1);
  f.Frames(1);
  CustomOptionBtn* row = OptionFixture::ShownOptionRows(*page)[1];
  f.Tap(row->m_InputField->GetNode());
  ASSERT_TRUE(row->m_InputField->IsFocused());
  f.Type("加珍珠");
  ASSERT_TRUE(row->m_InputField->IsFocused());
  // Save runs while the field still has the focus (a key binding, or a listener that runs
  // before the tap ends the edit).
  page->SaveButtonListener();
  f.Frames(1);
  Lists saved = f.ReadBank("DefaultQuestion.json");
  EXPECT_EQ(saved[1].second, (std::vector<std::string>{"紅茶", "奶茶加珍珠"}));
}

// The lottery's editor on one list of 20 options, more than the editor shows at once.
std::vector<std::string> TwentyOptions() {
  std::vector<std::string> many;
  for (int i = 0; i < 20; ++i) many.push_back("號碼" + std::to_string(i));
  return many;
}

// Uses the lottery because 20 options are beyond the dart game's limit of 10. The frame after
// opening lets the rows be laid out before a test takes their positions.
OpitionUI* OpenLongList(OptionFixture& f) {
  f.WriteBank("Unlimited.json", {{"很多00", TwentyOptions()}});
  OpitionUI* page = f.Open(EGame::LOTTERY);
  page->EditorListListener(0);
  f.Frames(1);
  return page;
}

// Rows are reused for other options as the list scrolls. A field that kept its focus through the
// drag would carry its text to whichever option its row shows next.
TEST(OptionPage, ADragOnTheFocusedFieldEndsItsEditBeforeRowsAreReused) {
  OptionFixture f;
  OpitionUI* page = OpenLongList(f);
  const std::vector<std::string> many = TwentyOptions();
  CustomOptionBtn* row = OptionFixture::ShownOptionRows(*page)[1];
  ASSERT_EQ(row->GetIndex(), 1);
  f.Tap(row->m_InputField->GetNode());
  ASSERT_TRUE(row->m_InputField->IsFocused());
  f.Type("改");
  // Three rows up from the typed field.
  f.Drag(row->m_InputField->GetNode().Transform().ScreenPosition(), {0, 330});
  f.Frames(5);
  EXPECT_FALSE(row->m_InputField->IsFocused());
  EXPECT_NE(OptionFixture::ShownOptionRows(*page)[0]->GetIndex(), 0) << "the list scrolled";
  // The typed text belongs to option 1, where the edit began, whatever the row shows now; the loop
  // checks that no other option changed.
  EXPECT_EQ(page->m_ListCustomOptionNames[1], "號碼1改");
  for (size_t i = 0; i < page->m_ListCustomOptionNames.size(); ++i) {
    if (i != 1) {
      EXPECT_EQ(page->m_ListCustomOptionNames[i], many[i]) << i;
    }
  }
  // Every row shows its own item after the drag.
  for (CustomOptionBtn* r : OptionFixture::ShownOptionRows(*page))
    EXPECT_EQ(r->GetInputText(), page->m_ListCustomOptionNames[static_cast<size_t>(r->GetIndex())]);
}

TEST(OptionPage, ADragOnAFieldScrollsWithoutFocusAndATapFocuses) {
  OptionFixture f;
  OpitionUI* page = OpenLongList(f);
  CustomOptionBtn* row = OptionFixture::ShownOptionRows(*page)[2];
  f.Drag(row->m_InputField->GetNode().Transform().ScreenPosition(), {0, 220});
  f.Frames(5);
  for (CustomOptionBtn* r : OptionFixture::ShownOptionRows(*page))
    EXPECT_FALSE(r->m_InputField->IsFocused());
  // A row is 110 high here, so a drag of 220 passes two rows and index 2 or later is on top. The
  // check allows for the list moving on after the release.
  EXPECT_GE(OptionFixture::ShownOptionRows(*page)[0]->GetIndex(), 2);
  // The same row object is tapped where it now is, which may be on another option. It shows that
  // the drag did not stop fields from taking focus.
  f.Tap(row->m_InputField->GetNode());
  EXPECT_TRUE(row->m_InputField->IsFocused());
}

TEST(OptionPage, TheNameFieldFiltersAndLimitsLikeTheOptionFields) {
  OptionFixture f;
  OpitionUI* page = f.Open();
  page->AddCustomListBtnListener();
  f.Frames(1);
  f.Tap(page->m_EditorOptionListNameText->GetNode());
  ASSERT_TRUE(page->m_EditorOptionListNameText->IsFocused());
  // The two escaped sequences are characters of four and three bytes in UTF-8. Both are dropped
  // while the Chinese characters, also three bytes each, stay, so the filter cannot go by byte
  // length.
  f.Type("午\xF0\x9F\x8D\x9C餐\xE2\x9C\x82");
  EXPECT_EQ(page->m_EditorOptionListNameText->GetText(), "午餐");
  // 2 characters are in the field and 40 more arrive; 28 fit. The limit of 30 counts characters,
  // as those 30 take 34 bytes.
  f.Type(std::string(40, 'x'));
  EXPECT_EQ(engine::Utf8Length(page->m_EditorOptionListNameText->GetText()), 30u);
}

}  // namespace
