/*
 * Checks the play settings stored beside the lists: a no-repeat switch, a weight per option and
 * the round of places already drawn. The free functions OptionsLeft and AfterDraw are tested first
 * as plain arithmetic, then ListSettings as the store that keeps a ListSetting per bank and list
 * name and saves changes through IOManager. Building a second ListSettings on the same folder
 * stands for a restart, so what it returns has come from the file. The last tests damage that file
 * or look at the version kept beside it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelSupport.h"
#include "engine/Log.h"
#include "model/DrawRound.h"
#include "model/IOManager.h"
#include "model/ListSettings.h"
#include "support/TestWorld.h"

namespace {

using Model::ListSetting;
using Model::ListSettings;
using model_test::FilesStartingWith;
using model_test::ReadText;
using model_test::WriteText;
using testing_support::TempDir;

constexpr const char* kBank = "DefaultQuestion";

TEST(DrawRound, TheRoundsTwoSteps) {
  using V = std::vector<int>;
  struct Case {
    const char* what;
    V round;
    V drawn;
    int count;
    V left;   // OptionsLeft(round, count)
    V after;  // AfterDraw(round, drawn, count)
  };
  // Places count from 0. With round {5, 1}, draw {0} and 3 options, place 5 no longer exists and
  // leaves, 0 is appended, and {1, 0} covers two of three, so the round goes on. Once all places
  // are covered the result is empty, which is also how a new round looks. Order is that of
  // drawing, and a repeated place is not added twice.
  const Case cases[] = {
      {"a new round", {}, {2}, 4, {0, 1, 2, 3}, {2}},
      {"one more drawn", {2}, {0}, 4, {0, 1, 3}, {2, 0}},
      {"the last one ends the round", {2, 0, 3}, {1}, 4, {1}, {}},
      {"a lottery draw of several", {1}, {0, 3}, 4, {0, 2, 3}, {1, 0, 3}},
      {"a draw larger than what is left ends the round", {1, 2}, {0, 3, 1}, 4, {0, 3}, {}},
      {"an option drawn twice counts once", {1}, {1}, 3, {0, 2}, {1}},
      {"places the list no longer has leave the round", {5, 1}, {0}, 3, {0, 2}, {1, 0}},
      {"a round of only foreign places starts over", {7, 8}, {2}, 3, {0, 1, 2}, {2}},
      {"an empty list", {}, {0}, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(model::OptionsLeft(c.round, c.count), c.left);
    EXPECT_EQ(model::AfterDraw(c.round, c.drawn, c.count), c.after);
  }
}

TEST(ListSettingsTest, SettingsComeBackWholeAfterARestart) {
  TempDir dir;
  const std::string awkward = "表情🍜 \"quoted\" \\ 00";
  // The values stand for the no-repeat switch, the weights by option place, and the places drawn
  // so far in the order they came.
  ListSetting lunch{true, {1, 3, 10}, {2, 0}};
  ListSetting drinks{false, {1, 2}, {}};
  {
    Model::IOManager io(dir.Path());
    ListSettings settings(io);
    EXPECT_EQ(settings.Of(kBank, "午餐00"), ListSetting{}) << "a list without settings";
    ASSERT_TRUE(settings.Set(kBank, "午餐00", lunch));
    ASSERT_TRUE(settings.Set("Unlimited", awkward, drinks));
    // Plain again: the file keeps no entry for it.
    ASSERT_TRUE(settings.Set(kBank, "宵夜00", {true, {}, {}}));
    // Weights that are all 1 with the switch off mean the same as no settings, so this counts as
    // plain although the weight list is not empty.
    ASSERT_TRUE(settings.Set(kBank, "宵夜00", {false, {1, 1}, {}}));
    // Setting aside takes the settings out of the bank under bank, name and number together.
    // BringBack needs the same three values, and may return them under another name, as 午餐01 below
    // shows.
    ASSERT_TRUE(settings.PutAside({kBank, "午餐00", 1234}));
    ASSERT_TRUE(settings.Set(kBank, "早餐00", {true, {}, {1}}));
  }
  Model::IOManager io(dir.Path());
  ListSettings again(io);
  EXPECT_EQ(again.Of(kBank, "午餐00"), ListSetting{}) << "set aside, not in the bank";
  EXPECT_EQ(again.Of("Unlimited", awkward), drinks);
  EXPECT_EQ(again.Of(kBank, "早餐00"), (ListSetting{true, {}, {1}}));
  EXPECT_EQ(ReadText(dir.File(ListSettings::kFileName)).find("宵夜00"), std::string::npos);
  ASSERT_TRUE(again.BringBack({kBank, "午餐00", 1234}, "午餐01"));
  EXPECT_EQ(again.Of(kBank, "午餐01"), lunch);
}

TEST(ListSettingsTest, ANoRepeatRoundMovesOnWithEveryPlayAndEndsWhenAllWereDrawn) {
  TempDir dir;
  Model::IOManager io(dir.Path());
  ListSettings settings(io);
  // Recording a draw for a list without no-repeats succeeds but stores nothing, so callers need
  // not look at the switch first.
  ASSERT_TRUE(settings.Drawn(kBank, "午餐00", 3, {1}));
  EXPECT_TRUE(settings.Of(kBank, "午餐00").Plain()) << "a list without no-repeats keeps no round";
  ASSERT_TRUE(settings.Set(kBank, "午餐00", {true, {}, {}}));
  ASSERT_TRUE(settings.Drawn(kBank, "午餐00", 3, {1}));
  ASSERT_TRUE(settings.Drawn(kBank, "午餐00", 3, {2}));
  // A fresh ListSettings sees the two draws, which shows that a draw is saved when it is recorded.
  EXPECT_EQ(ListSettings(io).Of(kBank, "午餐00").round, (std::vector<int>{1, 2}));
  ASSERT_TRUE(settings.Drawn(kBank, "午餐00", 3, {0}));
  EXPECT_EQ(ListSettings(io).Of(kBank, "午餐00"), (ListSetting{true, {}, {}}));
}

// An edit's options, each by its place before (-1: added): weights and turns go along.
TEST(ListSettingsTest, AnEditKeepsTheWeightAndTurnOfEveryOptionThatStays) {
  using V = std::vector<int>;
  // Places 1 and 3 are drawn. With {-1, 0, 1, 2, 3} the added option gets weight 1 and the old
  // places 1 and 3 become 2 and 4. With {0, -1} both weights are 1, so the weight list collapses
  // to empty. With {1, 3} all that remains was drawn, so the round is emptied.
  const ListSetting before{true, {1, 4, 7, 2}, {1, 3}};
  struct Case {
    const char* what;
    V fromBefore;
    ListSetting after;
  };
  const Case cases[] = {
      {"nothing moved", {0, 1, 2, 3}, before},
      {"two swapped", {1, 0, 2, 3}, {true, {4, 1, 7, 2}, {0, 3}}},
      {"a drawn one removed", {0, 2, 3}, {true, {1, 7, 2}, {2}}},
      {"one added at the top", {-1, 0, 1, 2, 3}, {true, {1, 1, 4, 7, 2}, {2, 4}}},
      {"the weighted ones removed", {0, 3}, {true, {1, 2}, {1}}},
      {"only options of weight 1 stay", {0, -1}, {true, {}, {}}},
      {"what is left was all drawn: a new round", {1, 3}, {true, {4, 2}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(before.Remapped(c.fromBefore), c.after);
  }
}

// What a play is told: the options left in the round and how much each of them counts.
TEST(ListSettingsTest, APlayDrawsFromTheOptionsLeftByTheirWeights) {
  using V = std::vector<int>;
  struct Case {
    const char* what;
    ListSetting setting;
    V inPlay, weights;
    int roundSize;
  };
  // Weights line up with inPlay when no-repeat is on: {2, 1, 5} with place 0 drawn leaves places
  // {1, 2} and weights {1, 5}. With it off, inPlay stays empty and the weights cover the whole
  // list. The round size is the full option count, 3, not the number left.
  const Case cases[] = {
      {"none", {}, {}, {}, 0},
      {"weights, an option past them counting once", {false, {1, 3}, {}}, {}, {1, 3, 1}, 0},
      {"no repeats", {true, {}, {1}}, {0, 2}, {}, 3},
      {"both: the weights of the options left", {true, {2, 1, 5}, {0}}, {1, 2}, {1, 5}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DrawPlan plan = c.setting.Plan(3);
    EXPECT_EQ(plan.noRepeat, c.setting.noRepeat);
    EXPECT_EQ(plan.inPlay, c.inPlay);
    EXPECT_EQ(plan.weights, c.weights);
    EXPECT_EQ(plan.roundSize, c.roundSize);
  }
}

// A file that is not a whole settings file: logged, kept aside, and the lists play from its
// newest whole version, else without settings. Its lists themselves are never touched.
TEST(ListSettingsTest, ADamagedFileIsKeptAsideAndTheNewestWholeVersionRead) {
  const std::string whole = ListSettings::ToJson({{{kBank, "午餐00"}, {true, {2, 5}, {1}}}});
  struct Case {
    const char* what;
    std::string text;
    const char* why;
  };
  // Weights run from 1 to 10, so 0 and 11 mark both edges. One bad value makes the whole file
  // count as damaged; it is not skipped or clamped.
  const Case cases[] = {
      {"cut short", whole.substr(0, whole.size() / 2), "not JSON"},
      {"not an object", "[1,2]", "not a settings file"},
      {"a newer version", R"({"version":2,"lists":[]})", "unknown version"},
      {"a weight of 0", R"({"version":1,"lists":[{"bank":"b","list":"l","weights":[0]}]})",
       "a weight is not"},
      {"a weight of 11", R"({"version":1,"lists":[{"bank":"b","list":"l","weights":[1,11]}]})",
       "a weight is not"},
      {"a weight as text", R"({"version":1,"lists":[{"bank":"b","list":"l","weights":["2"]}]})",
       "a weight is not"},
      {"a round below 0", R"({"version":1,"lists":[{"bank":"b","list":"l","round":[-1]}]})",
       "a round holds"},
      {"a switch as text", R"({"version":1,"lists":[{"bank":"b","list":"l","noRepeat":"yes"}]})",
       "a switch is not"},
      {"no name", R"({"version":1,"lists":[{"bank":"b","weights":[2]}]})", "a list lacks its bank"},
  };
  for (const Case& c : cases) {
    for (bool version : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (version ? ", with a whole version" : ""));
      TempDir dir;
      WriteText(dir.File(ListSettings::kFileName), c.text);
      if (version) WriteText(dir.File(std::string(ListSettings::kFileName) + ".1"), whole);
      // The capture has to be open before the settings are built and asked, or a message logged
      // while reading would be missed.
      engine::LogCapture log;
      Model::IOManager io(dir.Path());
      ListSettings settings(io);
      const ListSetting expected = version ? ListSetting{true, {2, 5}, {1}} : ListSetting{};
      EXPECT_EQ(settings.Of(kBank, "午餐00"), expected);
      EXPECT_TRUE(log.Contains(std::string("ListSettings.json is damaged (") + c.why));
      EXPECT_TRUE(
          log.Contains(version ? "ListSettings.json.1" : "the lists play without settings"));
      ASSERT_EQ(FilesStartingWith(dir.Path(), "ListSettings.json.corrupt-").size(), 1u);
      // The next save writes a whole file again.
      ASSERT_TRUE(settings.Set(kBank, "飲料00", {false, {3}, {}}));
      EXPECT_EQ(ListSettings(io).Of(kBank, "飲料00"), (ListSetting{false, {3}, {}}));
    }
  }
}

TEST(ListSettingsTest, EverySaveKeepsTheFileItReplaces) {
  TempDir dir;
  Model::IOManager io(dir.Path());
  ListSettings settings(io);
  ASSERT_TRUE(settings.Set(kBank, "午餐00", {true, {}, {}}));
  ASSERT_TRUE(settings.Set(kBank, "午餐00", {true, {}, {0}}));
  // The second save moved the first file to ".1", so the kept version must show the empty round
  // and not the {0} saved after it.
  const std::string kept = ReadText(dir.File(std::string(ListSettings::kFileName) + ".1"));
  ListSettings::Lists lists;
  auto read = ListSettings::FromJson(kept);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->at({kBank, "午餐00"}), (ListSetting{true, {}, {}}));
}

}  // namespace
