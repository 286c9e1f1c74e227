/*
 * Checks that a list taken out of the question bank can be put back, from the plain list container
 * up to the bank with its files. InsertList alone decides the place and the stored name. The bank
 * adds two things that must change together, its own file and the record of recently removed
 * lists, so each failure test looks at both. Writes are made to fail by putting a folder where the
 * bank file belongs, first with direct writes and then with writes queued until after the frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ModelSupport.h"
#include "engine/FileWriter.h"
#include "engine/Files.h"
#include "model/QuestionsClass.h"

namespace {

using model_test::DataServices;
using model_test::ReadText;
using Names = std::vector<std::string>;
constexpr std::int64_t kNow = 1'800'000'000;

// A list added as 午餐 is stored as 午餐00, the name the cases below collide with.
Model::QuestionsClass ThreeLists() {
  Model::QuestionsClass lists;
  lists.AddListOption("午餐", {"拉麵"});
  lists.AddListOption("飲料", {"紅茶"});
  lists.AddListOption("甜點", {"豆花"});
  return lists;
}

TEST(RestoreList, APutBackListTakesItsOldPlaceOrTheEndAndAFreeName) {
  struct Case {
    const char* what;
    int index;
    std::string storedName;
    int at;             // where it goes
    std::string named;  // the stored name it gets
  };
  // Place 9 does not exist among three lists, so the list goes to the end, place 3. 午餐04 keeps its
  // number although lower ones are free, while 午餐00 is taken and moves on to 午餐01.
  const Case cases[] = {
      {"its old place", 1, "宵夜00", 1, "宵夜00"},
      {"the first place", 0, "宵夜00", 0, "宵夜00"},
      {"just past the last list", 3, "宵夜00", 3, "宵夜00"},
      {"a place that no longer exists", 9, "宵夜00", 3, "宵夜00"},
      {"its own number when free", 1, "午餐04", 1, "午餐04"},
      {"its name now in use", 2, "午餐00", 2, "午餐01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model::QuestionsClass lists = ThreeLists();
    std::optional<int> at = lists.InsertList(c.index, c.storedName, {"甲", "乙", "丙"});
    // Must stop the test here when nothing was inserted, because reading an empty optional is
    // undefined.
    ASSERT_TRUE(at);
    EXPECT_EQ(*at, c.at);
    EXPECT_EQ(lists.Count(), 4);
    // Name and options are both looked up by the same place, so an insert that shifted only one of
    // them would show.
    EXPECT_EQ(lists.m_ListListNamesView()[static_cast<size_t>(c.at)], c.named);
    EXPECT_EQ(lists.GetListOptions(c.at), (Names{"甲", "乙", "丙"}));
  }
  // The restored name counts as taken for the next list of that name.
  Model::QuestionsClass lists = ThreeLists();
  // 午餐00 is in use, so this list becomes 午餐01 and the next one added gets 午餐02.
  lists.InsertList(0, "午餐00", {"x"});
  lists.AddListOption("午餐", {"y"});
  EXPECT_EQ(lists.m_ListListNamesView().back(), "午餐02");
}

TEST(RestoreList, ARemovedListComesBackFromTheBankFileAfterARestart) {
  DataServices s;
  // The loaded bank starts with 午餐 and 飲料, so the two lists added next take places 2 and 3.
  s.bank.LoadCustomQuestion();
  s.bank.AddCustomList("宵夜", {"鹹酥雞", "滷味", "豆花"});
  s.bank.AddCustomList("點心", {"蛋塔", "泡芙"});
  ASSERT_TRUE(s.bank.SaveCustomQuestionEditor());
  // Taken after the save, so it is the exact text the restore has to bring back.
  const std::string before = ReadText(s.DataFile("DefaultQuestion.json"));
  ASSERT_TRUE(s.bank.RemoveListKeepingIt(2, kNow));
  EXPECT_EQ(s.bank.GetCustomAllListNames(), (Names{"午餐", "飲料", "點心"}));

  // A new bank over the same folder plays the restart: it has to learn of the removal from the
  // files, not from the first bank's memory.
  Model::QuestionBank again(s.io, s.strings, s.data, nullptr);
  again.LoadCustomQuestion();
  auto removed = again.RecentlyRemoved(kNow + 60);
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0].storedName, "宵夜00");
  EXPECT_EQ(removed[0].options, (Names{"鹹酥雞", "滷味", "豆花"}));
  std::optional<int> at = again.RestoreRemovedList(removed[0], kNow + 60);
  // An empty optional compares unequal to 2, so a failed restore stops the test here.
  ASSERT_EQ(at, 2);
  EXPECT_EQ(ReadText(s.DataFile("DefaultQuestion.json")), before) << "the bank as it was";
  EXPECT_TRUE(again.RecentlyRemoved(kNow + 60).empty());
  EXPECT_FALSE(again.RestoreRemovedList(removed[0], kNow + 60)) << "restored once";
  // Still four: the refused second restore added no duplicate.
  EXPECT_EQ(again.GetCustomAllListNames().size(), 4u);
}

TEST(RestoreList, WhenTheBankCannotBeSavedNothingMoves) {
  DataServices s;
  s.bank.LoadCustomQuestion();
  ASSERT_TRUE(s.bank.RemoveListKeepingIt(0, kNow));
  const std::string file = s.DataFile("DefaultQuestion.json");
  std::filesystem::remove(file);
  // A folder with something in it can be neither opened for writing nor replaced by a file.
  std::filesystem::create_directories(file + "/keep");  // the bank file can no longer be written

  // The bank is already down to 飲料 here. A failed removal must return false, leave that list in
  // place and add nothing to the recently removed, which is why one entry is expected below and
  // not two.
  EXPECT_FALSE(s.bank.RemoveListKeepingIt(0, kNow));
  EXPECT_EQ(s.bank.GetCustomAllListNames(), (Names{"飲料"}));
  auto removed = s.bank.RecentlyRemoved(kNow);
  ASSERT_EQ(removed.size(), 1u);
  // A failed restore must not use up the entry either, or the list would be in neither place.
  EXPECT_FALSE(s.bank.RestoreRemovedList(removed[0], kNow));
  EXPECT_EQ(s.bank.GetCustomAllListNames(), (Names{"飲料"}));
  EXPECT_EQ(s.bank.RecentlyRemoved(kNow).size(), 1u) << "still there to restore later";
}

// With the writer, a removal shows at once and is written after the frame; when that write
// fails, the list comes back at the next frame and the page is told which change failed.
TEST(RestoreList, ARemovalWrittenInTheBackgroundThatFailsIsPutBackAtTheNextFrame) {
  // Wired by hand because the IOManager has to be given the writer.
  testing_support::TempDir dir;
  engine::Assets assets(DILLY_TEST_FIXTURES "/model/assets");
  engine::World world;
  Model::ResourceManager resources{&assets};
  engine::FileWriter writer(engine::FileWriter::Mode::AfterFrame);
  Model::IOManager io(dir.Path(), &writer);
  Model::StringManager strings(io, &resources);
  Model::DataManager data(
      world, [&](ELanguage l) { strings.SetLanguagePack(l); }, nullptr);
  // The data manager's callback calls strings, and strings needs the data manager, so one of the
  // two links can only be made once both exist.
  strings.SetDataManager(&data);
  Model::QuestionBank bank(io, strings, data, &resources);
  std::vector<Model::QuestionBank::SaveKind> told;
  bank.SetSaveFailureListener([&](Model::QuestionBank::SaveKind kind) { told.push_back(kind); });
  bank.LoadCustomQuestion();
  // Writes out what loading queued, so the bank file is on disk before it is tampered with.
  writer.Flush();
  const std::string file = dir.File("DefaultQuestion.json");
  ASSERT_TRUE(engine::FileExists(file));

  // Written after the frame: a second read before then sees the change already.
  ASSERT_TRUE(bank.RemoveListKeepingIt(0, kNow));
  EXPECT_EQ(bank.GetCustomAllListNames(), (Names{"飲料"}));
  EXPECT_TRUE(io.CheckFileNameExist(Model::RemovedLists::kFileName));
  writer.Flush();
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(bank.RecentlyRemoved(kNow).size(), 1u);

  std::filesystem::remove(file);
  std::filesystem::create_directories(file + "/keep");  // the bank file can no longer be written
  // Returns true although the write is going to fail: with the writer, true only means that the
  // change was made in memory and queued.
  ASSERT_TRUE(bank.RemoveListKeepingIt(0, kNow));
  EXPECT_TRUE(bank.GetCustomAllListNames().empty()) << "shown at once";
  // RunPending does the file work and Deliver reports the outcome. The listener and the undo
  // belong to the second step, so nothing may be told in between.
  writer.RunPending();
  EXPECT_TRUE(told.empty()) << "told at the next frame";
  writer.Deliver();
  EXPECT_EQ(told,
            (std::vector<Model::QuestionBank::SaveKind>{Model::QuestionBank::SaveKind::Remove}));
  // The undo covers both sides: 飲料 is back in the bank, and only the first removal remains among
  // the recently removed.
  EXPECT_EQ(bank.GetCustomAllListNames(), (Names{"飲料"}));
  EXPECT_EQ(bank.RecentlyRemoved(kNow).size(), 1u);
}

}  // namespace
