/*
 * Checks how rows become named lists and how their stored names are numbered. A stored name is the
 * visible name plus two digits, which keeps lists that look alike apart when they are written as
 * rows and read again. The constructor's flag decides whether keys are visible names still to be
 * numbered or stored names to be kept. Adding and renaming pick the smallest free number, and the
 * last test compares that choice with a plain scan over thousands of random edits.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "model/QuestionsClass.h"

namespace {

using Model::QuestionsClass;
using Names = std::vector<std::string>;

// Lists shown as the given visible names, one option each, as a bank file would hold them.
QuestionsClass BankOf(const Names& storedNames) {
  std::vector<SheetRow> rows;
  // The option names its list, so a test can see that the options stayed in place when the name
  // changed.
  for (const auto& n : storedNames) rows.push_back({n, "option of " + n});
  return QuestionsClass(rows, false);
}

TEST(QuestionsClassTest, SheetRowsWithEqualKeysFormOneListNumberedZero) {
  // With true, both A rows join one list, A00, although B stands between them, and the row with an
  // empty key is dropped. Written out again, the rows are grouped by list.
  QuestionsClass bank({{"A", "x"}, {"B", "y"}, {"", "dropped"}, {"A", "z"}}, true);
  EXPECT_EQ(bank.m_ListListNamesView(), (Names{"A00", "B00"}));
  EXPECT_EQ(bank.GetAllListNames(), (Names{"A", "B"}));
  EXPECT_EQ(bank.GetListOptions(0), (Names{"x", "z"}));
  EXPECT_EQ(bank.GetListOptions(1), (Names{"y"}));
  EXPECT_EQ(bank.AllListOptionsClassToArrSheetRow(),
            (std::vector<SheetRow>{{"A00", "x"}, {"A00", "z"}, {"B00", "y"}}));
}

TEST(QuestionsClassTest, BankFileRowsKeepTheirStoredNames) {
  QuestionsClass bank({{"A01", "x"}, {"A00", "y"}, {"A01", "z"}}, false);
  EXPECT_EQ(bank.m_ListListNamesView(), (Names{"A01", "A00"}));
  EXPECT_EQ(bank.GetListOptions(0), (Names{"x", "z"}));
  // Rows of a list apart, before and after the first one met again, and names without a
  // number: each name is still one list, its options in row order.
  const struct {
    std::vector<SheetRow> rows;
    Names names;
    std::vector<Names> options;
  } cases[] = {
      {{{"A00", "1"}, {"B00", "2"}, {"A00", "3"}, {"C00", "4"}, {"B00", "5"}, {"C00", "6"}},
       {"A00", "B00", "C00"},
       {{"1", "3"}, {"2", "5"}, {"4", "6"}}},
      {{{"x", "1"}, {"y", "2"}, {"x", "3"}, {"y", "4"}}, {"x", "y"}, {{"1", "3"}, {"2", "4"}}},
      {{{"A00", "1"}, {"z", "2"}, {"B00", "3"}, {"A00", "4"}},
       {"A00", "z", "B00"},
       {{"1", "4"}, {"2"}, {"3"}}},
  };
  for (const auto& c : cases) {
    QuestionsClass lists(c.rows, false);
    EXPECT_EQ(lists.m_ListListNamesView(), c.names);
    for (size_t i = 0; i < c.options.size(); ++i)
      EXPECT_EQ(lists.GetListOptions(static_cast<int>(i)), c.options[i]) << c.names[i];
  }
}

TEST(QuestionsClassTest, NewListsTakeTheSmallestFreeNumberOfTheirName) {
  // Numbers are counted per visible name, compared exactly: AB00, "A 00" and a00 leave 00 free for
  // A. A gap is filled before the count goes on, so A00 and A02 give A01.
  const struct {
    const char* what;
    Names before;
    std::string name;
    std::string stored;
  } cases[] = {
      {"first of its name", {"B00"}, "A", "A00"},
      {"second A", {"A00", "B00"}, "A", "A01"},
      {"third A", {"A00", "A01"}, "A", "A02"},
      {"gap left by a deletion", {"A01", "A02"}, "A", "A00"},
      {"gap in the middle", {"A00", "A02"}, "A", "A01"},
      {"other names do not count", {"AB00", "A 00", "a00"}, "A", "A00"},
      {"Chinese name", {"午餐00"}, "午餐", "午餐01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QuestionsClass bank = BankOf(c.before);
    ASSERT_TRUE(bank.AddListOption(c.name, {"p", "q"}));
    EXPECT_EQ(bank.m_ListListNamesView().back(), c.stored);
    EXPECT_EQ(bank.GetAllListNames().back(), c.name);
    EXPECT_EQ(bank.GetListOptions(bank.Count() - 1), (Names{"p", "q"}));
  }
}

TEST(QuestionsClassTest, ListsAddedAfterADeletionStayApartOnReload) {
  QuestionsClass bank({}, true);
  bank.AddListOption("A", {"first"});
  bank.AddListOption("A", {"second"});
  // Removing A00 leaves A01 and frees 00, so the third list becomes A00 at the end. A number taken
  // from the count of lists would be 01 again, and the reload would merge the two.
  bank.RemoveList(0);
  bank.AddListOption("A", {"third"});
  EXPECT_EQ(bank.m_ListListNamesView(), (Names{"A01", "A00"}));

  QuestionsClass reloaded(bank.AllListOptionsClassToArrSheetRow(), false);
  EXPECT_EQ(reloaded.Count(), 2);
  EXPECT_EQ(reloaded.GetListOptions(0), (Names{"second"}));
  EXPECT_EQ(reloaded.GetListOptions(1), (Names{"third"}));
}

TEST(QuestionsClassTest, RenameNumbersAgainstTheOtherLists) {
  {
    QuestionsClass bank = BankOf({"A00", "A01", "B00"});
    // 00 and 01 belong to the other two lists, so the renamed one takes 02. It keeps its position
    // and its options.
    bank.RenameList(2, "A");
    EXPECT_EQ(bank.m_ListListNamesView()[2], "A02");
    EXPECT_EQ(bank.GetListOptions(2), (Names{"option of B00"}));
  }
  {
    // Renaming to its own visible name keeps its number, even when a smaller one is free.
    QuestionsClass bank = BankOf({"A03", "B00"});
    bank.RenameList(0, "A");
    EXPECT_EQ(bank.m_ListListNamesView(), (Names{"A03", "B00"}));
  }
  {
    QuestionsClass bank = BankOf({"A01", "B00"});
    bank.RenameList(1, "A");
    EXPECT_EQ(bank.m_ListListNamesView(), (Names{"A01", "A00"}));
  }
}

TEST(QuestionsClassTest, VisibleNameDropsTheLastTwoCharacters) {
  EXPECT_EQ(QuestionsClass::GetNameWithoutRandomNumber("Lunch07"), "Lunch");
  EXPECT_EQ(QuestionsClass::GetNameWithoutRandomNumber("午餐12"), "午餐");
  EXPECT_EQ(QuestionsClass::GetNameWithoutRandomNumber("午餐"), "");  // characters, not bytes
  EXPECT_EQ(QuestionsClass::GetNameWithoutRandomNumber("00"), "");
  EXPECT_EQ(QuestionsClass::GetNameWithoutRandomNumber("A"), "");
  EXPECT_EQ(QuestionsClass::GetNameWithoutRandomNumber(""), "");
  // Stored names of two characters or fewer have no visible part left, so these two lists both
  // show an empty name.
  QuestionsClass bank({{"A", "x"}, {"00", "y"}}, false);
  EXPECT_EQ(bank.GetAllListNames(), (Names{"", ""}));
}

TEST(QuestionsClassTest, AHundredEqualNamesRefuseTheNextOne) {
  Names stored;
  // The leading zero below 10 gives the stored form, A00 to A99, which uses up the hundred numbers
  // two digits allow.
  for (int i = 0; i < 100; ++i)
    stored.push_back("A" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  QuestionsClass bank = BankOf(stored);
  engine::LogCapture log;
  EXPECT_FALSE(bank.AddListOption("A", {"x"}));
  EXPECT_EQ(bank.Count(), 100);
  // B takes index 100, and renaming it to A must fail and leave B00 in place. The refused add and
  // the refused rename are logged once each, which makes the two messages counted below.
  bank.AddListOption("B", {"x"});
  EXPECT_FALSE(bank.RenameList(100, "A"));
  EXPECT_EQ(bank.m_ListListNamesView()[100], "B00");
  EXPECT_EQ(log.Count("every number of the list name \"A\" is taken"), 2);
}

TEST(QuestionsClassTest, BadIndexesAreLoggedAndChangeNothing) {
  QuestionsClass bank = BankOf({"A00"});
  engine::LogCapture log;
  // The bank has one list, so -1 is just below the range and 1 just past it. Three indexes times
  // four calls give the 12 messages.
  for (int index : {-1, 1, 1000}) {
    bank.ResetListOptions(index, {"x"});
    bank.RenameList(index, "Z");
    bank.RemoveList(index);
    EXPECT_TRUE(bank.GetListOptions(index).empty());
  }
  EXPECT_EQ(bank.m_ListListNamesView(), (Names{"A00"}));
  EXPECT_EQ(bank.GetListOptions(0), (Names{"option of A00"}));
  EXPECT_EQ(log.Count("no list"), 12);
}

}  // namespace

TEST(QuestionsClassTest, NumbersInUseFollowAddsRenamesAndRemovalsLikeAScanOfEveryName) {
  // Random edits over a few visible names: every new stored name must be the one a scan of
  // all the other names gives.
  std::mt19937 gen(7);
  // "A0" is there because its stored names, such as A000, begin like those of "A". Numbering by
  // prefix instead of by the exact visible name would mix the two.
  const Names names = {"A", "B", "午餐", "A0"};
  QuestionsClass bank = BankOf({"A05", "B00", "x"});
  for (int step = 0; step < 2000; ++step) {
    SCOPED_TRACE(step);
    const std::string& name = names[gen() % names.size()];
    const int op = static_cast<int>(gen() % 3);
    // An empty bank is given a list whatever the draw, since the other branches take a remainder
    // by Count(), which must not be zero.
    if (op == 0 || bank.Count() == 0) {
      auto expected = QuestionsClass::GetNameWithRandomNumber(bank.m_ListListNamesView(), name);
      ASSERT_EQ(bank.AddListOption(name, {"o"}), expected.has_value());
      if (expected) {
        EXPECT_EQ(bank.m_ListListNamesView().back(), *expected);
      }
    } else if (op == 1) {
      const int i = static_cast<int>(gen() % static_cast<unsigned>(bank.Count()));
      Names others = bank.m_ListListNamesView();
      // A copy is needed: after the erase, a reference to this position would no longer give the
      // old name.
      const std::string before = others[static_cast<size_t>(i)];
      others.erase(others.begin() + i);
      auto expected = QuestionsClass::GetNameWithRandomNumber(others, name);
      bank.RenameList(i, name);
      const std::string& after = bank.m_ListListNamesView()[static_cast<size_t>(i)];
      if (QuestionsClass::GetNameWithoutRandomNumber(before) == name) {
        EXPECT_EQ(after, before);
      } else {
        // When no number is free the scan gives no value, and the refused rename must leave the
        // old name.
        EXPECT_EQ(after, expected.value_or(before));
      }
    } else {
      bank.RemoveList(static_cast<int>(gen() % static_cast<unsigned>(bank.Count())));
    }
  }
}
