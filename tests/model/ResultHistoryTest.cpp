/*
 * Tests the record of drawn results, kept per bank and stored list name. A change first becomes a
 * line in a journal, and after a set number of changes the journal is folded into the main file;
 * reading loads the file and then replays the journal lines it does not yet hold. Most tests make
 * changes with one ResultHistory and read them with another over the same folder, so the second
 * sees only what reached the disk. Others damage or cut the files, block the writes, or run the
 * writer step by step to check what is kept and who is told.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ModelSupport.h"
#include "engine/FileWriter.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "model/IOManager.h"
#include "model/ResultHistory.h"
#include "support/TestWorld.h"

namespace {

using Model::HistoryEntry;
using Model::ResultHistory;
using model_test::FilesStartingWith;
using model_test::ReadText;
using model_test::WriteText;
using testing_support::TempDir;

constexpr const char* kBank = "DefaultQuestion";

// Sets only the time, the game and the results. Tests that need the no-repeat or weight marks set
// them afterwards.
HistoryEntry Entry(std::int64_t time, std::vector<std::string> results,
                   const std::string& game = "DART") {
  return {time, game, std::move(results)};
}

TEST(ResultHistoryTest, ResultsComeBackNewestFirstAfterARestart) {
  TempDir dir;
  {
    Model::IOManager io(dir.Path());
    ResultHistory history(io);
    // A list without results gives an empty optional, not an error.
    EXPECT_FALSE(history.Last(kBank, "午餐00").has_value());
    ASSERT_TRUE(history.Record(kBank, "午餐00", Entry(100, {"拉麵"})));
    ASSERT_TRUE(history.Record(kBank, "午餐00", Entry(200, {"水餃"}, "HORSE")));
    // Same stored name in another bank. The bank has to be part of the key, or this newer result
    // would show up as the first list's last one.
    ASSERT_TRUE(history.Record("Unlimited", "午餐00", Entry(300, {"7"}, "LOTTERY")));
  }
  Model::IOManager io(dir.Path());
  ResultHistory again(io);
  EXPECT_EQ(again.Latest(kBank, "午餐00", 20),
            (std::vector<HistoryEntry>{Entry(200, {"水餃"}, "HORSE"), Entry(100, {"拉麵"})}));
  EXPECT_EQ(again.Last(kBank, "午餐00"), Entry(200, {"水餃"}, "HORSE"));
  // The same stored name in the other bank is another list.
  EXPECT_EQ(again.Latest("Unlimited", "午餐00", 20),
            (std::vector<HistoryEntry>{Entry(300, {"7"}, "LOTTERY")}));
  // The last argument limits the answer, although two results are stored.
  EXPECT_EQ(again.Latest(kBank, "午餐00", 1).size(), 1u);
}

TEST(ResultHistoryTest, AListKeepsItsNewestTwoHundredAcrossARestart) {
  TempDir dir;
  {
    Model::IOManager io(dir.Path());
    ResultHistory history(io);
    // Times 0 to 204 make 205 results, so the limit of 200 drops times 0 to 4.
    for (int i = 0; i < 205; ++i)
      ASSERT_TRUE(history.Record(kBank, "午餐00", Entry(i, {"第" + std::to_string(i)})));
    ASSERT_TRUE(history.Record(kBank, "飲料00", Entry(1, {"紅茶"})));
  }
  Model::IOManager io(dir.Path());
  ResultHistory again(io);
  // Asks for far more than the limit, so the size of the answer shows what is stored and not what
  // was requested.
  std::vector<HistoryEntry> all = again.Latest(kBank, "午餐00", 1000);
  ASSERT_EQ(all.size(), 200u);
  EXPECT_EQ(all.front().time, 204);
  EXPECT_EQ(all.back().time, 5);  // the five oldest were dropped
  // Another list's history is not cut by the first one's.
  EXPECT_EQ(again.Latest(kBank, "飲料00", 1000).size(), 1u);

  // A file that holds more (written by hand or another version) is read as its newest 200.
  ResultHistory::Lists many;
  // Lists holds its entries oldest first, the opposite of what Latest returns. Of times 0 to 249
  // the newest 200 begin at 50, which is therefore at the front after reading.
  for (int i = 0; i < 250; ++i) many[{kBank, "午餐00"}].push_back(Entry(i, {"x"}));
  auto read = ResultHistory::FromJson(ResultHistory::ToJson(many));
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->at({kBank, "午餐00"}).size(), 200u);
  EXPECT_EQ(read->at({kBank, "午餐00"}).front().time, 50);
}

TEST(ResultHistoryTest, ALotteryDrawOfManyIsOneEntryWithItsResultsInOrder) {
  TempDir dir;
  {
    Model::IOManager io(dir.Path());
    ResultHistory history(io);
    // The numbers are deliberately unsorted: the order of drawing is part of the result.
    ASSERT_TRUE(history.Record("Unlimited", "號碼00", Entry(5, {"3", "11", "7"}, "LOTTERY")));
  }
  Model::IOManager io(dir.Path());
  ResultHistory again(io);
  EXPECT_EQ(again.Latest("Unlimited", "號碼00", 20),
            (std::vector<HistoryEntry>{Entry(5, {"3", "11", "7"}, "LOTTERY")}));

  // A draw of thousands keeps its first results and how many there were.
  std::vector<std::string> many;
  for (int i = 0; i < 5000; ++i) many.push_back(std::to_string(i));
  ASSERT_TRUE(again.Record("Unlimited", "號碼00", Entry(6, many, "LOTTERY")));
  // Reads the files again while the other history is still alive, so the shortening is checked as
  // it was saved.
  ResultHistory third(io);
  std::optional<HistoryEntry> last = third.Last("Unlimited", "號碼00");
  ASSERT_TRUE(last.has_value());
  // The true size of the draw is kept apart from the results, because the shortened list can no
  // longer tell it.
  EXPECT_EQ(last->drawn, 5000);
  EXPECT_EQ(last->results,
            std::vector<std::string>(many.begin(), many.begin() + ResultHistory::kMaxResults));
  // The large draw was added beside the earlier one and did not replace it.
  EXPECT_EQ(third.Latest("Unlimited", "號碼00", 20).size(), 2u);
}

TEST(ResultHistoryTest, ARenamedListKeepsItsHistoryAndARemovedOneLosesIt) {
  TempDir dir;
  Model::IOManager io(dir.Path());
  {
    ResultHistory history(io);
    ASSERT_TRUE(history.Record(kBank, "午餐00", Entry(1, {"拉麵"})));
    ASSERT_TRUE(history.Record(kBank, "飲料00", Entry(2, {"紅茶"})));
    // What an earlier list of the new name left behind does not stay with the renamed one.
    ASSERT_TRUE(history.Record(kBank, "中餐00", Entry(3, {"舊的"})));
    // Removes and records again, so the target name holds one old result at the moment of the
    // rename.
    ASSERT_TRUE(history.RemoveList(kBank, "中餐00"));
    ASSERT_TRUE(history.Record(kBank, "中餐00", Entry(3, {"舊的"})));
    // The renamed history replaces whatever the new name had. Merging the two would bring back the
    // entry with time 3, and the check below allows only the one with time 1.
    ASSERT_TRUE(history.RenameList(kBank, "午餐00", "中餐00"));
    ASSERT_TRUE(history.RemoveList(kBank, "飲料00"));
  }
  ResultHistory again(io);
  EXPECT_FALSE(again.Last(kBank, "午餐00").has_value());
  EXPECT_EQ(again.Latest(kBank, "中餐00", 20), (std::vector<HistoryEntry>{Entry(1, {"拉麵"})}));
  EXPECT_FALSE(again.Last(kBank, "飲料00").has_value());
}

TEST(ResultHistoryTest, ARemovedListsHistoryWaitsApartUntilItIsPutBackOrForgotten) {
  TempDir dir;
  Model::IOManager io(dir.Path());
  // The removal time is part of the key, so two removals of lists with the same stored name stay
  // apart.
  const ResultHistory::RemovedKey lunch{kBank, "午餐00", 500}, drinks{kBank, "飲料00", 600},
      other{"Unlimited", "號碼00", 700};
  {
    ResultHistory history(io);
    ASSERT_TRUE(history.Record(kBank, "午餐00", Entry(1, {"拉麵"})));
    ASSERT_TRUE(history.Record(kBank, "午餐00", Entry(2, {"水餃"})));
    ASSERT_TRUE(history.Record(kBank, "飲料00", Entry(3, {"紅茶"})));
    ASSERT_TRUE(history.Record("Unlimited", "號碼00", Entry(4, {"7"}, "LOTTERY")));
    // Moves the results out from under the stored name and keeps them under the removal's key.
    // Unlike RemoveList, it leaves them there to be taken back.
    ASSERT_TRUE(history.SetAside(lunch));
    ASSERT_TRUE(history.SetAside(drinks));
    ASSERT_TRUE(history.SetAside(other));
    // A new list that took the stored name starts without the removed one's results.
    EXPECT_FALSE(history.Last(kBank, "午餐00").has_value());
    ASSERT_TRUE(history.Record(kBank, "午餐00", Entry(9, {"新的"})));
  }
  // After a restart: the drinks dropped from the recently removed are forgotten, the removed
  // lunch comes back under the free name it was given.
  ResultHistory again(io);
  // Drops what this bank set aside except the keys given, so the drinks go and lunch stays. The
  // entry of the other bank is not touched, as the end of the test shows.
  ASSERT_TRUE(again.KeepAsideOnly(kBank, {lunch}));
  // The name to return to is passed in because the old one may be in use by now, as 午餐00 is here.
  // The new list's results and the restored ones must not mix.
  ASSERT_TRUE(again.TakeBack(lunch, "午餐01"));
  EXPECT_EQ(again.Latest(kBank, "午餐01", 20),
            (std::vector<HistoryEntry>{Entry(2, {"水餃"}), Entry(1, {"拉麵"})}));
  EXPECT_EQ(again.Latest(kBank, "午餐00", 20), (std::vector<HistoryEntry>{Entry(9, {"新的"})}));
  // Taken once: a second restore of the same removal finds nothing.
  ASSERT_TRUE(again.TakeBack(lunch, "午餐02"));
  // TakeBack returned true even though nothing was left to take, so the empty history is the only
  // sign of it.
  EXPECT_FALSE(again.Last(kBank, "午餐02").has_value());
  // What another bank set aside stays.
  ResultHistory third(io);
  // Succeeds in the same way for the forgotten drinks and brings nothing back.
  ASSERT_TRUE(third.TakeBack(drinks, "飲料00"));
  EXPECT_FALSE(third.Last(kBank, "飲料00").has_value());
  ASSERT_TRUE(third.TakeBack(other, "號碼00"));
  EXPECT_EQ(third.Last("Unlimited", "號碼00"), Entry(4, {"7"}, "LOTTERY"));
}

TEST(ResultHistoryTest, ADamagedFileIsKeptAsideAndTheHistoryStartsAgain) {
  // The smallest complete file, with a version number and one list holding one entry. It has no
  // "removed" part, which is therefore optional.
  const std::string good =
      R"({"version":1,"lists":[{"bank":"DefaultQuestion","list":"午餐00","entries":[)"
      R"({"time":1,"game":"DART","results":["拉麵"]}]}]})";
  // One bad entry is enough to reject the whole file, even beside a good one, and so is a version
  // number other than 1. Nothing is read in part, since the text set aside keeps all of it.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"empty file", ""},
      {"not JSON", "午餐,拉麵\n"},
      {"invalid UTF-8", "{\"version\":1,\"lists\":[{\"bank\":\"\xe5\x8d\"}]}"},
      {"top-level array", "[]"},
      {"another version", R"({"version":2,"lists":[]})"},
      {"a list without entries", R"({"version":1,"lists":[{"bank":"b","list":"l"}]})"},
      {"one bad entry among good ones",
       R"({"version":1,"lists":[{"bank":"b","list":"l","entries":[)"
       R"({"time":1,"game":"DART","results":["a"]},{"time":"now","game":"DART","results":[]}]}]})"},
      {"a removed list without its time",
       R"({"version":1,"lists":[],"removed":[{"bank":"b","list":"l","entries":[]}]})"},
      {"a result that is not text", R"({"version":1,"lists":[{"bank":"b","list":"l","entries":[)"
                                    R"({"time":1,"game":"DART","results":[3]}]}]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    WriteText(dir.File(ResultHistory::FILE_NAME), c.text);
    // A neighbour in the same folder that handling the damage must leave alone.
    WriteText(dir.File("DefaultQuestion.json"), "the user's lists");
    Model::IOManager io(dir.Path());
    ResultHistory history(io);
    // Capture starts after the history is made and still sees the warning, so the file is read at
    // the first use and not in the constructor.
    engine::LogCapture log;
    EXPECT_FALSE(history.Last("b", "l").has_value());
    EXPECT_TRUE(log.Contains("History.json is damaged"));
    std::vector<std::string> aside = FilesStartingWith(dir.Path(), "History.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(dir.File(aside[0])), c.text);
    // The next result makes a whole new file; nothing else in the folder is touched.
    ASSERT_TRUE(history.Record(kBank, "午餐00", Entry(1, {"拉麵"})));
    // The result has to land in a complete main file here. The damaged one was moved away, so
    // there is nothing for a journal to build on.
    EXPECT_TRUE(ResultHistory::FromJson(ReadText(dir.File(ResultHistory::FILE_NAME))));
    EXPECT_EQ(ReadText(dir.File("DefaultQuestion.json")), "the user's lists");
  }
  // The good file itself reads.
  EXPECT_TRUE(ResultHistory::FromJson(good).has_value());
}

TEST(ResultHistoryTest, AFailedWriteIsReportedAndTheResultStaysForTheRun) {
  TempDir dir;
  // The data folder is a file: nothing can be written into it.
  WriteText(dir.File("data"), "");
  Model::IOManager io(dir.File("data"));
  ResultHistory history(io);
  engine::LogCapture log;
  // Without a writer the failure is known at once and returned. The result stays in memory all the
  // same, so the page can go on showing it.
  EXPECT_FALSE(history.Record(kBank, "午餐00", Entry(1, {"拉麵"})));
  EXPECT_TRUE(log.Contains("could not be saved"));
  EXPECT_EQ(history.Last(kBank, "午餐00"), Entry(1, {"拉麵"}));
}

TEST(ResultHistoryTest, TodaysFileIsReadWholeAndAResultOnlyAddsALine) {
  TempDir dir;
  ResultHistory::Lists old;
  // Fills the list to its limit, so that one more result has to push out time 0.
  for (int i = 0; i < 200; ++i)
    old[{kBank, "午餐00"}].push_back(Entry(i, {"第" + std::to_string(i)}));
  old[{"Unlimited", "號碼00"}].push_back(Entry(7, {"7", "8"}, "LOTTERY"));
  // The second argument holds the lists set aside, keyed by bank, stored name and removal time.
  const std::string file =
      ResultHistory::ToJson(old, {{{kBank, "飲料00", 50}, {Entry(3, {"紅茶"})}}});
  WriteText(dir.File(ResultHistory::FILE_NAME), file);
  {
    Model::IOManager io(dir.Path());
    ResultHistory history(io);
    ASSERT_TRUE(history.Record(kBank, "午餐00", Entry(500, {"拉麵"})));
    // Taking a list back goes through the journal too, so it has to be replayed after a restart
    // like a new result.
    ASSERT_TRUE(history.TakeBack({kBank, "飲料00", 50}, "飲料01"));
  }
  // The file is as it was; the changes wait in the journal, a line each.
  EXPECT_EQ(ReadText(dir.File(ResultHistory::FILE_NAME)), file);
  const std::string journal = ReadText(dir.File(ResultHistory::JOURNAL_NAME));
  // One line for Record and one for TakeBack.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), '\n'), 2);
  Model::IOManager io(dir.Path());
  ResultHistory again(io);
  std::vector<HistoryEntry> lunch = again.Latest(kBank, "午餐00", 1000);
  ASSERT_EQ(lunch.size(), 200u);
  EXPECT_EQ(lunch.front(), Entry(500, {"拉麵"}));
  // 201 results were cut to 200 while the journal was replayed, so the limit applies there too and
  // the oldest is now time 1.
  EXPECT_EQ(lunch.back().time, 1);
  EXPECT_EQ(again.Last("Unlimited", "號碼00"), Entry(7, {"7", "8"}, "LOTTERY"));
  EXPECT_EQ(again.Last(kBank, "飲料01"), Entry(3, {"紅茶"}));
}

TEST(ResultHistoryTest, TheJournalIsFoldedIntoTheFileOnTheWriterAndReadOnce) {
  TempDir dir;
  // Three more results than a fold needs, so some changes come after it.
  const int n = ResultHistory::kFoldEvery + 3;
  std::string beforeFold;
  {
    engine::FileWriter writer(engine::FileWriter::Mode::AfterFrame);
    Model::IOManager io(dir.Path(), &writer);
    ResultHistory history(io);
    for (int i = 0; i < n; ++i) {
      // Spread over three lists because the final count must equal n, which holds only while no
      // list passes its limit of 200. With kFoldEvery above 597 the limit would cut in and the
      // count would fall short.
      ASSERT_TRUE(history.Record(kBank, "l" + std::to_string(i % 3), Entry(i, {"x"})));
      // Here kFoldEvery - 1 changes have been made, one short of the fold. Running the writer now
      // saves the fullest journal there can be before it is folded.
      if (i == ResultHistory::kFoldEvery - 2) {
        writer.RunPending();
        beforeFold = ReadText(dir.File(ResultHistory::JOURNAL_NAME));
      }
    }
    ASSERT_TRUE(history.RenameList(kBank, "l0", "renamed"));
    // Nothing is written before the frame is done.
    EXPECT_EQ(ReadText(dir.File(ResultHistory::JOURNAL_NAME)), beforeFold);
    writer.Flush();
  }
  // Receives the number of the last change the file holds, by which journal lines already folded
  // in can be told apart from newer ones.
  std::int64_t last = 0;
  auto folded = ResultHistory::FromJson(ReadText(dir.File(ResultHistory::FILE_NAME)), nullptr,
                                        nullptr, &last);
  ASSERT_TRUE(folded);
  EXPECT_EQ(last, ResultHistory::kFoldEvery);
  // The rename came after the fold, so the file must still use the old name, and only the journal
  // line turns l0 into renamed.
  EXPECT_EQ(std::count_if(folded->begin(), folded->end(),
                          [](const auto& l) { return l.first.second == "l0"; }),
            1);
  const std::string after = ReadText(dir.File(ResultHistory::JOURNAL_NAME));
  // Changes 1 to kFoldEvery went into the file. Left in the journal are the three later results
  // and the rename.
  EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 4);
  // Opens a fresh history on each call, so it can be run again after the files have been changed
  // underneath.
  auto count = [&] {
    Model::IOManager io(dir.Path());
    ResultHistory history(io);
    size_t all = 0;
    for (const char* list : {"renamed", "l1", "l2"})
      all += history.Latest(kBank, list, 1000).size();
    EXPECT_FALSE(history.Last(kBank, "l0").has_value());
    return all;
  };
  EXPECT_EQ(count(), static_cast<size_t>(n));
  // Killed after the fold wrote the file but before it emptied the journal: the lines the file
  // holds are not read twice.
  WriteText(dir.File(ResultHistory::JOURNAL_NAME), beforeFold + after);
  // The journal now starts with kFoldEvery - 1 lines that the file holds as well. Replaying them
  // would add those results a second time and raise the count above n.
  EXPECT_EQ(count(), static_cast<size_t>(n));
}

TEST(ResultHistoryTest, ALineCutShortByAKillLosesOnlyThatResult) {
  TempDir dir;
  {
    Model::IOManager io(dir.Path());
    ResultHistory history(io);
    ASSERT_TRUE(history.Record(kBank, "午餐00", Entry(1, {"拉麵"})));
    ASSERT_TRUE(history.Record(kBank, "午餐00", Entry(2, {"水餃"})));
  }
  const std::string journal = ReadText(dir.File(ResultHistory::JOURNAL_NAME));
  // Taking nine bytes off the end removes the line break and part of the last line, as when the
  // app dies in the middle of a write.
  WriteText(dir.File(ResultHistory::JOURNAL_NAME), journal.substr(0, journal.size() - 9));
  {
    engine::LogCapture log;
    Model::IOManager io(dir.Path());
    ResultHistory history(io);
    // The line before the cut one must still be read, and the log calls it cut short, not damaged.
    EXPECT_EQ(history.Latest(kBank, "午餐00", 10), (std::vector<HistoryEntry>{Entry(1, {"拉麵"})}));
    EXPECT_TRUE(log.Contains("cut short"));
    // Must not be joined to the broken rest of the last line, or this result would be unreadable
    // too. The reading below checks that it is there.
    ASSERT_TRUE(history.Record(kBank, "午餐00", Entry(3, {"咖哩飯"})));
  }
  Model::IOManager io(dir.Path());
  ResultHistory again(io);
  EXPECT_EQ(again.Latest(kBank, "午餐00", 10),
            (std::vector<HistoryEntry>{Entry(3, {"咖哩飯"}), Entry(1, {"拉麵"})}));
}

TEST(ResultHistoryTest, AFailedBackgroundWriteIsToldAtTheNextFrameAndTheNextChangeWritesAll) {
  TempDir dir;
  engine::FileWriter writer(engine::FileWriter::Mode::AfterFrame);
  Model::IOManager io(dir.File("data"), &writer);
  ResultHistory history(io);
  // Counts calls, since the failure has to be told once and not again after a later success.
  int told = 0;
  history.SetFailureListener([&] { ++told; });
  // The data folder is a file for a while: nothing can be written into it.
  WriteText(dir.File("data"), "");
  engine::LogCapture log;
  // True here means that the result was accepted and queued; the write has not been tried yet.
  EXPECT_TRUE(history.Record(kBank, "午餐00", Entry(1, {"拉麵"})));
  writer.RunPending();
  // The writer has already failed at this point, but the listener is called only from Deliver,
  // which belongs to the next frame.
  EXPECT_EQ(told, 0);
  writer.Deliver();
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(log.Contains("could not be saved"));
  std::filesystem::remove(dir.File("data"));
  std::filesystem::create_directories(dir.File("data"));
  // The first result never reached the disk, so adding a line for this one alone would lose it.
  // The reading below expects both.
  EXPECT_TRUE(history.Record(kBank, "午餐00", Entry(2, {"水餃"})));
  writer.Flush();
  EXPECT_EQ(told, 1);
  // Uses no writer, so it reads what is really in the folder.
  Model::IOManager again(dir.File("data"));
  EXPECT_EQ(ResultHistory(again).Latest(kBank, "午餐00", 10),
            (std::vector<HistoryEntry>{Entry(2, {"水餃"}), Entry(1, {"拉麵"})}));
}

// A result drawn under no-repeats or weights says so, in the journal and in the folded file;
// a line of today's journal, without the marks, reads as it always did.
TEST(ResultHistoryTest, AResultNotesWhetherItWasDrawnUnderNoRepeatsOrWeights) {
  TempDir dir;
  WriteText(dir.File(ResultHistory::JOURNAL_NAME),
            R"({"op":"add","bank":"DefaultQuestion","list":"午餐00",)"
            R"("entry":{"time":1,"game":"DART","results":["拉麵"]},"n":1})"
            "\n");
  HistoryEntry round = Entry(2, {"水餃"});
  round.noRepeat = true;
  HistoryEntry both = Entry(3, {"7", "2"}, "LOTTERY");
  both.noRepeat = both.weighted = true;
  HistoryEntry weighted = Entry(4, {"飯"});
  weighted.weighted = true;
  // The entry from the old journal line comes last and carries neither mark, which is how a
  // missing key has to be read.
  const std::vector<HistoryEntry> newestFirst{weighted, both, round, Entry(1, {"拉麵"})};
  {
    Model::IOManager io(dir.Path());
    ResultHistory history(io);
    for (const HistoryEntry& e : {round, both, weighted})
      ASSERT_TRUE(history.Record(kBank, "午餐00", e));
  }
  Model::IOManager io(dir.Path());
  ResultHistory again(io);
  EXPECT_EQ(again.Latest(kBank, "午餐00", 10), newestFirst);
  // The marks are keys a reader that knows none of them passes over.
  const std::string journal = ReadText(dir.File(ResultHistory::JOURNAL_NAME));
  // The object closes right after the time, so a mark that is false is left out and not written as
  // false.
  EXPECT_NE(journal.find(R"("noRepeat":true,"results":["水餃"],"time":2})"), std::string::npos)
      << journal;
  // Goes through the text of the main file as well, because the marks must survive a fold and not
  // just the journal.
  auto folded = ResultHistory::FromJson(ResultHistory::ToJson(again.Memory().lists));
  ASSERT_TRUE(folded.has_value());
  // Read backwards, because the stored lists run oldest first.
  EXPECT_EQ(std::vector<HistoryEntry>(folded->at({kBank, "午餐00"}).rbegin(),
                                      folded->at({kBank, "午餐00"}).rend()),
            newestFirst);
}

}  // namespace
