/*
 * Checks how text lookups find, load and replace their language table, and what they log when a
 * key has no text. Each test builds its own DataServices, so the data folder, the stored packs and
 * the chosen language start fresh. A file meant to replace the stored table is written before the
 * lookup or language change that loads it, because a loaded table is not read again until the
 * language is stored. The last two tests run on the shipped assets instead of the fixtures and
 * compare the two language sheets with each other.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ModelSupport.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "model/JsonHelper.h"

namespace {

using model_test::DataServices;
using model_test::FilesStartingWith;
using model_test::ReadText;
using model_test::WriteText;

TEST(StringManagerTest, FirstLookupMakesTheTableFileFromTheStoredCopy) {
  DataServices s;
  ASSERT_FALSE(s.io.CheckFileNameExist("Chinese.json"));
  // Asked before GetString, since the first lookup is what loads the table and would turn this
  // answer to true.
  EXPECT_FALSE(s.strings.HasTable());
  EXPECT_EQ(s.strings.GetString("A"), "午餐");
  EXPECT_TRUE(s.strings.HasTable());
  EXPECT_EQ(ReadText(s.DataFile("Chinese.json")),
            ReadText(DILLY_TEST_FIXTURES "/model/assets/packs/Json/text/Chinese.json"));
  EXPECT_EQ(s.data.GetInfo<ELanguage>(), ELanguage::CHINESE);
}

// The fixture sheet gives K twice, "one" and then "two": the lookup answers "one" and the clash is
// logged a single time.
TEST(StringManagerTest, DuplicatesKeepTheFirstTextMissingKeysAreLoggedTheEmptyKeyIsSilent) {
  DataServices s;
  engine::LogCapture log;
  EXPECT_EQ(s.strings.GetString("K"), "one");
  EXPECT_EQ(log.Count("Has the same Key :K , The Value are one and two"), 1);

  EXPECT_EQ(s.strings.GetString("Missing"), "");
  EXPECT_EQ(s.strings.GetString("Missing"), "");
  // Two lookups of the same unknown key give two log lines, so a miss is reported per lookup and
  // not remembered.
  EXPECT_EQ(log.Count("Can't find Key : \"Missing\" Value "), 2);
  // Rows without a text or a key are not entries.
  EXPECT_EQ(s.strings.GetString("NoText"), "");
  EXPECT_TRUE(log.Contains("Can't find Key : \"NoText\" Value "));

  // The log already holds the lines from above, so silence for the empty key is shown by an
  // unchanged line count.
  const size_t before = log.Lines().size();
  EXPECT_EQ(s.strings.GetString(""), "");
  EXPECT_EQ(log.Lines().size(), before);
}

TEST(StringManagerTest, TheFileInTheDataFolderWinsAndTheStoredCopyOfItsLanguageFillsItsGaps) {
  struct Case {
    ELanguage language;
    const char* file;
    const char* downloaded;  // the data folder's text for A
    const char* storedB;     // the stored copy's text for B, which the file lacks
  };
  // Two languages are needed to show which stored copy fills the gap: with English chosen, B must
  // come back as "Drinks", where a fallback fixed on the Chinese copy would give "飲料".
  for (const Case& c : {Case{ELanguage::CHINESE, "Chinese.json", "下載的午餐", "飲料"},
                        Case{ELanguage::ENGLISH, "English.json", "Downloaded lunch", "Drinks"}}) {
    SCOPED_TRACE(c.file);
    DataServices s;
    // Written before the language is stored and before any lookup, so that the first load finds
    // it. For the English case the pieces join to {"Items":[{"Key":"A","Data":"Downloaded
    // lunch"}]}, which has no row for B.
    WriteText(s.DataFile(c.file),
              std::string(R"({"Items":[{"Key":"A","Data":")") + c.downloaded + R"("}]})");
    s.data.SetInfo<ELanguage>(c.language);
    engine::LogCapture log;
    EXPECT_EQ(s.strings.GetString("A"), c.downloaded);
    // A downloaded table that lacks a key must not blank the text.
    EXPECT_EQ(s.strings.GetString("B"), c.storedB);
    EXPECT_EQ(s.strings.GetString("InNeither"), "");
    EXPECT_TRUE(log.Contains("Can't find Key : \"InNeither\" Value "));
  }
}

TEST(StringManagerTest, StoringEnglishLoadsTheEnglishTableAndMakesItsFile) {
  DataServices s;
  EXPECT_EQ(s.strings.GetString("A"), "午餐");
  // Taken after the first lookup, so the load that lookup causes is not counted; the rise checked
  // below can then come only from storing English.
  const int before = s.strings.Revision();
  s.data.SetInfo<ELanguage>(ELanguage::ENGLISH);
  EXPECT_GT(s.strings.Revision(), before);
  EXPECT_EQ(s.strings.GetString("A"), "Lunch");
  EXPECT_EQ(ReadText(s.DataFile("English.json")),
            ReadText(DILLY_TEST_FIXTURES "/model/assets/packs/Json/text/English.json"));
  // Switching back shows that the English table replaced the Chinese one and is itself replaced,
  // with no text of the other language left under A.
  s.data.SetInfo<ELanguage>(ELanguage::CHINESE);
  EXPECT_EQ(s.strings.GetString("A"), "午餐");
}

TEST(StringManagerTest, StoringTheLanguageReloadsTheTable) {
  DataServices s;
  EXPECT_EQ(s.strings.GetString("A"), "午餐");
  WriteText(s.DataFile("Chinese.json"), R"({"Items":[{"Key":"A","Data":"新"}]})");
  EXPECT_EQ(s.strings.GetString("A"), "午餐");  // loaded once
  // Chinese is already the language here. Storing the same value must still reload the table, or
  // the text written to the file above would stay unseen.
  s.data.SetInfo<ELanguage>(ELanguage::CHINESE);
  EXPECT_EQ(s.strings.GetString("A"), "新");
}

TEST(StringManagerTest, ADamagedTableFileIsKeptAsideAndMadeAgain) {
  DataServices s;
  // Cut off in two ways: the JSON is not closed, and the last character has two of its three UTF-8
  // bytes.
  const std::string broken = "{\"Items\":[{\"Key\":\"A\",\"Data\":\"\xe5\x8d";
  WriteText(s.DataFile("Chinese.json"), broken);
  engine::LogCapture log;
  EXPECT_EQ(s.strings.GetString("A"), "午餐");
  EXPECT_TRUE(log.Contains("Chinese.json is damaged"));
  // Searched by prefix, as the rest of the name is not fixed here. Exactly one match is asserted
  // before aside[0] is read.
  auto aside = FilesStartingWith(s.dataDir.Path(), "Chinese.json.corrupt-");
  ASSERT_EQ(aside.size(), 1u);
  // The file set aside keeps the damaged bytes unchanged, while a new Chinese.json equal to the
  // stored copy takes its old place.
  EXPECT_EQ(ReadText(s.DataFile(aside[0])), broken);
  EXPECT_EQ(ReadText(s.DataFile("Chinese.json")),
            ReadText(DILLY_TEST_FIXTURES "/model/assets/packs/Json/text/Chinese.json"));
}

TEST(StringManagerTest, ALanguageWithoutASheetGivesAnEmptyTable) {
  DataServices s;
  engine::LogCapture log;
  // A number outside the languages that have a sheet. The result still counts as a table, though
  // an empty one, so HasTable is true and A answers empty.
  s.strings.SetLanguagePack(static_cast<ELanguage>(7));
  EXPECT_TRUE(s.strings.HasTable());
  EXPECT_EQ(s.strings.GetString("A"), "");
  EXPECT_TRUE(log.Contains("no text sheet for the language 7"));
  // A language without a sheet name must not lead to a file called just ".json".
  EXPECT_FALSE(s.io.CheckFileNameExist(".json"));
}

TEST(StringManagerTest, WithoutAnyTableLookupsAnswerEmpty) {
  // This asset folder has no stored sheet and the data folder has no file either, so there is
  // nothing to load from.
  DataServices s(DILLY_TEST_FIXTURES "/model/no-assets");
  engine::LogCapture log;
  EXPECT_EQ(s.strings.GetString("A"), "");
  EXPECT_EQ(s.strings.GetString("A"), "");
  EXPECT_EQ(log.Count("no stored copy of the sheet Chinese"), 1);  // not retried per lookup
  EXPECT_FALSE(s.io.CheckFileNameExist("Chinese.json"));
}

// Every key the pages look up has a text in the shipped table.
TEST(StringManagerTest, TheShippedTableHasEveryKeyTheAppUses) {
  DataServices s(DILLY_TEST_ASSETS);
  engine::LogCapture log;
  // Written out by hand, so a key newly used by a page is covered only once it is added here.
  const std::vector<std::string> keys = {"Character_nameLumo", "Character_name桔子",
                                         "Character_name栗子", "Character_name撲滿豬",
                                         "Character_name小7",  "Game01_Description",
                                         "Game02_Description", "Game03_Description",
                                         "Game04_Description", "Game05_Description",
                                         "Game06_Description", "Input_set01",
                                         "Input_set02",        "Word_set01",
                                         "Click_Sava_Data",    "Lotto_No",
                                         "Warm_Word",          "Race_No",
                                         "SR_ShareTo",         "SR_Message1",
                                         "SR_Message2",        "UI_ChooseCharacter",
                                         "UI_ChooseGame",      "UI_ChooseList",
                                         "UI_EditList",        "UI_AddList",
                                         "UI_AddOption",       "UI_RemoveList",
                                         "UI_RemoveListAsk",   "UI_Start",
                                         "UI_Confirm",         "UI_BackAgainToQuit",
                                         "UI_TeachHint",       "UI_Language"};
  for (ELanguage language : {ELanguage::CHINESE, ELanguage::ENGLISH}) {
    SCOPED_TRACE(EnumName(language));
    s.data.SetInfo<ELanguage>(language);
    for (const auto& key : keys) EXPECT_NE(s.strings.GetString(key), "") << key;
    // These texts take a value at "{0}". A translation that lost the place would still be
    // non-empty and pass the check above.
    for (const auto& format : {"Lotto_No", "Warm_Word", "Race_No"})
      EXPECT_NE(s.strings.GetString(format).find("{0}"), std::string::npos) << format;
  }
  // The capture spans both rounds of the loop, so one check here covers the loads and lookups of
  // both languages.
  EXPECT_FALSE(log.Contains("Has the same Key"));
  EXPECT_FALSE(log.Contains("Can't find Key"));
  // The banner sheet is an "Items" file of its own row type.
  auto pack = s.assets.FindPack("Json");
  ASSERT_NE(pack, nullptr);
  auto ads = pack->Find<engine::TextAsset>("Advertisement");
  ASSERT_NE(ads, nullptr);
  auto parsed = Model::JsonHelper::Parse<ADSheetRow>(ads->Text());
  ASSERT_TRUE(parsed.ok) << parsed.error;
  // Without this an empty sheet would pass, since the loop below would have no row to check.
  ASSERT_FALSE(parsed.rows.empty());
  // Shown offline: no address to fetch, the picture shipped in "Public" under the row's key.
  auto kit = s.assets.FindPack("Public");
  ASSERT_NE(kit, nullptr);
  for (const auto& row : parsed.rows) {
    EXPECT_EQ(row.ImageUrl, "") << row.Key;
    EXPECT_NE(kit->FindSprite(row.Key), nullptr) << row.Key;
  }
}

// The English table goes with the Chinese one key for key, in English, with the same places
// for the numbers and names a text is given.
TEST(StringManagerTest, TheShippedEnglishTableHasEveryKeyOfTheChineseOne) {
  DataServices s(DILLY_TEST_ASSETS);
  auto pack = s.assets.FindPack("Json");
  ASSERT_NE(pack, nullptr);
  // Reads a sheet into a map by key, so row order does not matter in the comparison. It uses
  // EXPECT because a fatal ASSERT returns without a value and cannot stand in a lambda that
  // returns a map. A sheet that is not found is reported and parsed as empty text; a key met twice
  // is reported and keeps its first text.
  auto rows = [&](const char* sheet) {
    auto text = pack->Find<engine::TextAsset>(sheet);
    EXPECT_NE(text, nullptr) << sheet;
    auto parsed = Model::JsonHelper::Parse<SheetRow>(text ? text->Text() : "");
    EXPECT_TRUE(parsed.ok) << sheet << ": " << parsed.error;
    std::map<std::string, std::string> out;
    for (const SheetRow& row : parsed.rows)
      EXPECT_TRUE(out.emplace(row.Key, row.Data).second) << sheet << " has " << row.Key << " twice";
    return out;
  };
  // Collects the numbered places as a set: "{1} of {0}, {1}" gives {0} and {1}. A translation may
  // therefore reorder or repeat them, but not drop or add one.
  auto places = [](const std::string& text) {
    std::set<std::string> out;
    static const std::regex place("\\{[0-9]+\\}");
    for (std::sregex_iterator it(text.begin(), text.end(), place), end; it != end; ++it)
      out.insert(it->str());
    return out;
  };
  const auto chinese = rows("Chinese"), english = rows("English");
  ASSERT_FALSE(chinese.empty());
  for (const auto& [key, text] : chinese) {
    auto it = english.find(key);
    if (it == english.end()) {
      // Noted without ending the test, so one run lists each key that English lacks.
      ADD_FAILURE() << "English.json lacks " << key;
      continue;
    }
    EXPECT_FALSE(it->second.empty()) << key;
    // Catches a row copied over from the Chinese sheet and left untranslated.
    EXPECT_FALSE(engine::HasCjk(it->second)) << key << ": " << it->second;
    EXPECT_EQ(places(it->second), places(text)) << key;
  }
  // The loop above starts from the Chinese keys and cannot see extra English ones, so this one
  // goes the other way.
  for (const auto& [key, text] : english)
    EXPECT_TRUE(chinese.count(key)) << "English.json has " << key << ", Chinese.json does not";
}

}  // namespace
