/*
 * Exercises the store of removed lists against real files in a temporary data folder. Each test
 * passes its own time to the store, so the age limits can be hit to the second. Lists go in
 * through Add or are written straight into the file with ToJson, and they are read back through
 * Of, often by a second store over the same io, which can know them only from what was saved. The
 * cases cover order, the limits on age and number, damaged files and times at the ends of their
 * type.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "ModelSupport.h"
#include "engine/Log.h"
#include "model/RemovedLists.h"

namespace {

using Model::RemovedList;
using Model::RemovedLists;
using model_test::DataServices;
using model_test::FilesStartingWith;
using model_test::ReadText;
using model_test::WriteText;

constexpr std::int64_t kDay = 24 * 60 * 60;
// A fixed clock in seconds. Expected ages are worked out from it, so no result depends on when the
// test runs.
constexpr std::int64_t kNow = 1'800'000'000;

// The number n goes into the name, the first option and the place, so two lists with different
// numbers differ in several fields. Removed(bank, 2, t) is named 清單200, holds 甲2 and 乙, and came
// from place 2.
RemovedList Removed(const std::string& bank, int n, std::int64_t at) {
  return {bank, "清單" + std::to_string(n) + "00", {"甲" + std::to_string(n), "乙"}, n, at};
}

// Keeps the order of the lists, so comparing the result checks both which lists stayed and how
// they are sorted.
std::vector<std::string> Names(const std::vector<RemovedList>& lists) {
  std::vector<std::string> out;
  for (const RemovedList& l : lists) out.push_back(l.storedName);
  return out;
}

TEST(RemovedListsTest, KeptNewestFirstAcrossRunsWithTheirOptionsAndPlace) {
  DataServices s;
  {
    // The inner block destroys this store before the next one is made, so the later checks rest on
    // the file alone.
    RemovedLists removed(s.io);
    EXPECT_TRUE(removed.Of("DefaultQuestion", kNow).empty());
    ASSERT_TRUE(removed.Add(Removed("DefaultQuestion", 1, kNow - 60), kNow));
    ASSERT_TRUE(removed.Add(Removed("Unlimited", 2, kNow - 30), kNow));
    // The quotes must be escaped in the JSON, and the Chinese text and the emoji must come back
    // unchanged.
    ASSERT_TRUE(removed.Add(
        {"DefaultQuestion", "宵夜03", {"鹹酥雞", "滷味", "🍢 \"關東煮\""}, 7, kNow}, kNow));
  }
  RemovedLists again(s.io);
  auto lists = again.Of("DefaultQuestion", kNow);
  ASSERT_EQ(lists.size(), 2u);
  // Compares the whole entry, so the place 7 and the removal time must survive the file as well as
  // the texts.
  EXPECT_EQ(
      lists[0],
      (RemovedList{"DefaultQuestion", "宵夜03", {"鹹酥雞", "滷味", "🍢 \"關東煮\""}, 7, kNow}));
  EXPECT_EQ(lists[1], Removed("DefaultQuestion", 1, kNow - 60));
  EXPECT_EQ(Names(again.Of("Unlimited", kNow)), (std::vector<std::string>{"清單200"}));

  // Take looks for the entry it is given and saves the shorter list. The second call finds no such
  // entry and returns false, which is what stops one removal from being restored twice.
  ASSERT_TRUE(again.Take(lists[0], kNow));
  EXPECT_FALSE(again.Take(lists[0], kNow)) << "taken once";
  EXPECT_EQ(Names(RemovedLists(s.io).Of("DefaultQuestion", kNow)),
            (std::vector<std::string>{"清單100"}));
}

// Ages of count lists removed step seconds apart, oldest first; the last was removed now.
std::vector<std::int64_t> Spread(int count, std::int64_t step) {
  std::vector<std::int64_t> ages;
  // Spread(3, 10) gives 20, 10, 0: the first age is (3 - 1 - 0) * 10.
  for (int i = 0; i < count; ++i) ages.push_back((count - 1 - i) * step);
  return ages;
}

// List numbers from..to, newest first.
std::vector<int> Newest(int from, int to) {
  std::vector<int> out;
  // Both ends are included: Newest(1, 3) gives 3, 2, 1.
  for (int i = to; i >= from; --i) out.push_back(i);
  return out;
}

TEST(RemovedListsTest, ABankKeepsThirtyDaysAndTwentyListsTheOldestDroppedFirst) {
  struct Case {
    const char* what;
    std::vector<std::int64_t> ages;  // seconds before now, in order of removal
    std::vector<int> kept;           // which of them stay, newest first
  };
  // A list's number is its position in ages. With Spread(40, kDay) list i is 39 - i days old, so
  // lists 9 to 39 pass the age limit, and the limit of twenty then cuts them to 20 to 39.
  const Case cases[] = {
      {"just inside thirty days", {30 * kDay, 0}, {1, 0}},
      {"just past thirty days", {30 * kDay + 1, 0}, {1}},
      {"twenty lists", Spread(20, 1), Newest(0, 19)},
      {"twenty-one lists", Spread(21, 1), Newest(1, 20)},
      // One a day for forty days: 31 are young enough, of which the newest 20 stay.
      {"both limits", Spread(40, kDay), Newest(20, 39)},
      {"all too old", {40 * kDay, 31 * kDay}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataServices s;
    RemovedLists removed(s.io);
    for (size_t i = 0; i < c.ages.size(); ++i)
      removed.Add(Removed("DefaultQuestion", static_cast<int>(i), kNow - c.ages[i]), kNow);
    removed.Add(Removed("Unlimited", 99, kNow), kNow);  // another bank counts apart
    std::vector<std::string> expected;
    // Must build names the same way as Removed does: number 19 becomes 清單1900.
    for (int i : c.kept) expected.push_back("清單" + std::to_string(i) + "00");
    EXPECT_EQ(Names(removed.Of("DefaultQuestion", kNow)), expected);
    EXPECT_EQ(Names(RemovedLists(s.io).Of("DefaultQuestion", kNow)), expected) << "as saved";
    EXPECT_EQ(removed.Of("Unlimited", kNow).size(), 1u);
  }
  // Lists age while the app is closed.
  DataServices s;
  RemovedLists(s.io).Add(Removed("DefaultQuestion", 1, kNow), kNow);
  // An age of exactly thirty days still counts as kept; one second more expires the list, with no
  // Add in between.
  EXPECT_EQ(RemovedLists(s.io).Of("DefaultQuestion", kNow + 30 * kDay).size(), 1u);
  EXPECT_TRUE(RemovedLists(s.io).Of("DefaultQuestion", kNow + 30 * kDay + 1).empty());
}

TEST(RemovedListsTest, ADamagedFileIsKeptAsideAndTheSectionStartsEmpty) {
  const std::string good = RemovedLists::ToJson({Removed("DefaultQuestion", 1, kNow)});
  // Some texts do not parse at all, others are valid JSON with a field missing, of the wrong type
  // or out of range. Both kinds must be treated as damage. In the last one, 0xE5 opens a
  // three-byte character but only one byte follows it.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"not an object", "[1,2]"},
      {"an entry missing its options",
       R"({"Removed":[{"bank":"DefaultQuestion","name":"a00","index":0,"removedAt":1}]})"},
      {"an option that is not text",
       R"({"Removed":[{"bank":"DefaultQuestion","name":"a00","options":[1],"index":0,"removedAt":1}]})"},
      {"a negative place",
       R"({"Removed":[{"bank":"DefaultQuestion","name":"a00","options":[],"index":-1,"removedAt":1}]})"},
      {"invalid UTF-8", "{\"Removed\":[{\"bank\":\"\xe5\x8d\"}]}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DataServices s;
    WriteText(s.DataFile(RemovedLists::kFileName), c.text);
    // Capture starts before the store is made, so the warning is caught whether the constructor or
    // the first Of reads the file.
    engine::LogCapture log;
    RemovedLists removed(s.io);
    EXPECT_TRUE(removed.Of("DefaultQuestion", kNow).empty());
    EXPECT_TRUE(log.Contains("RemovedLists.json is damaged"));
    auto aside = FilesStartingWith(s.dataDir.Path(), "RemovedLists.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // The copy set aside must hold the damaged text byte for byte, so that nothing the user had is
    // lost.
    EXPECT_EQ(ReadText(s.DataFile(aside[0])), c.text);
    // The section goes on working.
    ASSERT_TRUE(removed.Add(Removed("DefaultQuestion", 2, kNow), kNow));
    EXPECT_EQ(RemovedLists(s.io).Of("DefaultQuestion", kNow).size(), 1u);
  }
}

// Times read from the file are kept only within the last thirty days and the next day; at the
// ends of their type they are expired, never a subtraction that overflows.
TEST(RemovedListsTest, TimesOutsideTheLastThirtyDaysAndTheNextDayAreExpired) {
  // kNow - INT64_MIN does not fit in 64 bits, so an age computed by plain subtraction would
  // overflow on these entries.
  constexpr std::int64_t kMin = INT64_MIN, kMax = INT64_MAX;
  const struct {
    std::int64_t at;
    bool kept;
  } cases[] = {
      {kMin, false}, {kMin + 1, false},   {kNow - 30 * kDay - 1, false}, {kNow - 30 * kDay, true},
      {kNow, true},  {kNow + kDay, true}, {kNow + kDay + 1, false},      {kMax, false},
  };
  std::vector<RemovedList> lists;
  std::vector<std::string> kept;
  for (size_t i = 0; i < std::size(cases); ++i) {
    lists.push_back(Removed("DefaultQuestion", static_cast<int>(i), cases[i].at));
    // Times rise through the table, so inserting at the front gives newest first: lists 5, 4, 3.
    if (cases[i].kept) kept.insert(kept.begin(), lists.back().storedName);
  }
  DataServices s;
  // ToJson takes no clock and writes the lists as they are, which puts expired times into the
  // file.
  WriteText(s.DataFile(RemovedLists::kFileName), RemovedLists::ToJson(lists));
  EXPECT_EQ(Names(RemovedLists(s.io).Of("DefaultQuestion", kNow)), kept);
  // The bank forgets the expired ones in the file too.
  EXPECT_EQ(Names(s.bank.RecentlyRemoved(kNow)), kept);
  // Reads the file without going through Of, since Of leaves expired lists out of its answer even
  // when the file still holds them.
  std::vector<RemovedList> saved;
  ASSERT_TRUE(
      RemovedLists::FromJson(ReadText(s.DataFile(RemovedLists::kFileName)), saved, nullptr));
  EXPECT_EQ(saved.size(), kept.size());
  // A clock at the ends of its type keeps what is within reach of it, and no more.
  WriteText(s.DataFile(RemovedLists::kFileName), RemovedLists::ToJson(lists));
  // At kMin, list 0 has age zero and list 1 lies one second ahead, within the next day. The kMax
  // check then still finds list 7 in the same file, so Of must not write its shortened answer
  // back.
  EXPECT_EQ(Names(RemovedLists(s.io).Of("DefaultQuestion", kMin)),
            (std::vector<std::string>{"清單100", "清單000"}));
  EXPECT_EQ(Names(RemovedLists(s.io).Of("DefaultQuestion", kMax)),
            (std::vector<std::string>{"清單700"}));
}

}  // namespace
