/*
 * Tests the download of sheets from a web endpoint into the app's data folder. A small server on
 * loopback or the local sheet tool answers, while a test world is stepped frame by frame so that
 * the HTTP service hands over the answers. The loader turns its configured sheet names into
 * requests, checks each answer and writes the good ones to files, which the text table then reads.
 * A bad answer has to leave the old file alone, and the user's own question banks must never be
 * overwritten. Server handlers run on other threads than the test, so what they record is shared
 * under a lock.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ModelSupport.h"
#include "content/public/JsonManagerTemplate.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "model/DownLoadSheetToJson.h"
#include "model/JsonHelper.h"
#include "model/JsonManager.h"
#include "model/SheetSettings.h"
#include "support/SheetsTool.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using model_test::LoopbackServer;
using model_test::ReadText;
using model_test::WriteText;
using Names = std::vector<std::string>;

// The odd spacing and the final line break matter: a file that had been parsed and written again
// would no longer match.
const std::string kChinese =
    "{\n  \"Items\": [ {\"Key\": \"SR_ShareTo\", \"Data\": \"分享到\"} ]\n}\n";
// A valid sheet whose row has no "Data", so it can also serve as a wrong answer for a text table.
const std::string kAds =
    R"({"Items":[{"Key":"Banner01","ImageUrl":"http://127.0.0.1:8765/files/banner1.png","Url":""}]})";

// An "Items" answer of n well-formed rows, about 36 bytes each.
std::string ManyRows(int n) {
  // 600,000 rows of about 36 bytes make some 21.6 million bytes. Counting from 1000000 gives the
  // keys equal length, so the size is easy to predict.
  std::string out = R"({"Items":[)";
  for (int i = 0; i < n; ++i) {
    if (i) out += ',';
    out += R"({"Key":"junk)" + std::to_string(1000000 + i) + R"(","Data":"junk"})";
  }
  return out + "]}";
}

struct Answer {
  int status = 200;
  std::string body;
};

// A sheet endpoint on loopback answering each sheet name from a table; unknown sheets get 404.
// It records the requests and how many were inside it at once.
class SheetEndpoint {
 public:
  // With waitForTogether at 0 the wait below is over at once and each request is answered as it
  // comes.
  explicit SheetEndpoint(std::map<std::string, Answer> answers, int waitForTogether = 0)
      : answers_(std::move(answers)),
        server_([this, waitForTogether](httplib::Server& s, LoopbackServer& self) {
          s.Get("/exec", [this, waitForTogether, &self](const httplib::Request& req,
                                                        httplib::Response& res) {
            // Has to be a unique_lock, because waiting gives the mutex up meanwhile and lets the
            // other requests in.
            std::unique_lock lock(mutex_);
            requests_.push_back(
                {req.get_param_value("sheetUrl"), req.get_param_value("sheetName")});
            ++inside_;
            // Only ever grows, unlike inside_. If the wait looked at inside_, the first request to
            // leave could make the others wait on until the time ran out.
            ++arrivals_;
            mostInside_ = std::max(mostInside_, inside_);
            arrived_.notify_all();
            // Holds each answer until the expected number of requests has arrived, so a client
            // that sends them one after another shows as fewer inside at once.
            arrived_.wait_for(lock, 3s,
                              [&] { return arrivals_ >= waitForTogether || self.Stopping(); });
            // Looked up after the wait, with the lock held again.
            auto it = answers_.find(req.get_param_value("sheetName"));
            Answer a = it == answers_.end() ? Answer{404, "no such sheet"} : it->second;
            res.status = a.status;
            res.set_content(a.body, "application/json");
            --inside_;
          });
        }) {}

  std::string Url() const { return server_.Url("/exec"); }
  bool Running() const { return server_.Running(); }
  // Returns a copy taken under the lock, since a handler may be adding to the list at the same
  // moment.
  std::vector<std::pair<std::string, std::string>> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  int MostInside() {
    std::lock_guard lock(mutex_);
    return mostInside_;
  }

 private:
  std::map<std::string, Answer> answers_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<std::pair<std::string, std::string>> requests_;
  int inside_ = 0;
  int arrivals_ = 0;
  int mostInside_ = 0;
  // Declared last, so it is destroyed first, while the mutex and the tables its handlers use still
  // exist.
  LoopbackServer server_;
};

// The data services plus the HTTP service polled in the frame's network phase.
struct LoaderWorld {
  // Declared before the data services, so it outlives the world that holds a pointer to it and a
  // hook that polls it.
  engine::Http http;
  model_test::DataServices s;
  Model::SheetSettings settings;

  LoaderWorld() {
    s.world.SetService<engine::Http>(&http);
    // Answers are handed over only during a frame, so a test that stops stepping the world
    // receives nothing.
    s.world.AddFrameHook(engine::FramePhase::Network, [this] { http.Poll(); });
  }
  // Only prepares the component; requests go out from its first frame on. The tests therefore fill
  // in the settings before calling it.
  JsonManager* MakeLoader(bool withSettings = true) {
    engine::Node* node = engine::Node::Create(s.world, "JsonManager");
    auto* loader = node->AddComponent<JsonManager>();
    if (withSettings) loader->SetSettings(settings);
    loader->SetIOManager(&s.io);
    loader->SetDataManager(&s.data);
    return loader;
  }
  // Runs frames until done holds; false when it never did.
  bool RunUntil(const std::function<bool()>& done) {
    // A thousand frames with 5 ms of sleep last at least five seconds, longer than the three
    // seconds the endpoint may hold an answer. The sleep leaves the real sockets time to work.
    for (int i = 0; i < 1000; ++i) {
      s.world.Step(1);
      if (done()) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }
  bool RunUntilFinished(JsonManager* loader, int count) {
    // The downloader may not exist before the loader's first frames, hence the null check. The
    // count includes sheets that failed, so it tells when everything was answered and not that it
    // went well.
    return RunUntil(
        [&] { return loader->Downloader() && loader->Downloader()->DownLoadCount() == count; });
  }
  EAdvertisementUpdate Flag() const { return s.data.GetInfo<EAdvertisementUpdate>(); }
};

TEST(SheetDownloadTest, AddressesDifferOnlyInTheSheetName) {
  engine::World world;
  engine::Node* node = engine::Node::Create(world, "n");
  auto* d = DownLoadSheetToJson::AddComponent_DownLoadSheetToJson(*node);
  d->SetScriptUrl("https://script.example/macros/s/ID/exec");
  d->SetSheetUrl("https://sheets.example/d/KEY/edit#gid=0");
  // '#' would end the query and '&' or '=' would split it: each value is escaped.
  EXPECT_EQ(d->GetSheetAddress("Chinese"),
            "https://script.example/macros/s/ID/exec?sheetUrl=https%3A%2F%2Fsheets.example%2Fd%2F"
            "KEY%2Fedit%23gid%3D0&sheetName=Chinese");
  // Splits both addresses at the last parameter: all before it must be equal, and only the sheet
  // name may differ.
  const std::string a = d->GetSheetAddress("A"), b = d->GetSheetAddress("B");
  const std::string cut = "&sheetName=";
  ASSERT_EQ(a.rfind(cut), b.rfind(cut));
  EXPECT_EQ(a.substr(0, a.rfind(cut) + cut.size()), b.substr(0, b.rfind(cut) + cut.size()));
  EXPECT_EQ(a.substr(a.rfind(cut) + cut.size()), "A");
  EXPECT_EQ(b.substr(b.rfind(cut) + cut.size()), "B");
}

TEST(SheetDownloadTest, ASpreadsheetAddressWithHashSpaceAndAmpersandReachesTheEndpointWhole) {
  SheetEndpoint endpoint({{"Chinese", {200, kChinese}}, {"Advertisement", {200, kAds}}});
  ASSERT_TRUE(endpoint.Running());
  LoaderWorld w;
  w.settings.sheetEndpoint = endpoint.Url();
  // Unescaped, "&b=2" would arrive as a parameter of its own and everything from '#' on would
  // never be sent.
  w.settings.sheetUrl = "https://sheets.example/d/KEY/edit?a=1&b=2#gid=0 copy";
  JsonManager* loader = w.MakeLoader();
  ASSERT_TRUE(w.RunUntilFinished(loader, 2));
  const auto requests = endpoint.Requests();
  ASSERT_EQ(requests.size(), 2u);
  // The server has already decoded the value, so it must equal the setting exactly.
  for (const auto& [sheetUrl, sheetName] : requests) EXPECT_EQ(sheetUrl, w.settings.sheetUrl);
  EXPECT_EQ(ReadText(w.s.DataFile("Chinese.json")), kChinese);
}

TEST(SheetDownloadTest, StartDownloadsTheConfiguredSheetsAtOnceAndWritesThemUnchanged) {
  // The 2 makes the endpoint hold the first answer until the second request is in, or three
  // seconds have passed.
  SheetEndpoint endpoint({{"Chinese", {200, kChinese}}, {"Advertisement", {200, kAds}}}, 2);
  ASSERT_TRUE(endpoint.Running());
  LoaderWorld w;
  w.settings.sheetEndpoint = endpoint.Url();
  w.settings.sheetUrl = "local-sheet";
  engine::LogCapture log;
  JsonManager* loader = w.MakeLoader();
  EXPECT_TRUE(endpoint.Requests().empty());  // nothing before its first frame
  ASSERT_TRUE(w.RunUntilFinished(loader, 2));

  EXPECT_EQ(ReadText(w.s.DataFile("Chinese.json")), kChinese);
  EXPECT_EQ(ReadText(w.s.DataFile("Advertisement.json")), kAds);
  // Turns TRUE when the advertisement sheet has been written. It stays FALSE when that sheet
  // fails, as a later test shows.
  EXPECT_EQ(w.Flag(), EAdvertisementUpdate::TRUE);
  EXPECT_TRUE(log.Contains("Chinese, Write File Finished"));
  EXPECT_TRUE(log.Contains("Advertisement, Write File Finished"));
  // Two at once proves that the second request did not wait for the first answer.
  EXPECT_EQ(endpoint.MostInside(), 2);
  auto requests = endpoint.Requests();
  // The requests race each other, so their order of arrival must not decide the test.
  std::sort(requests.begin(), requests.end());
  EXPECT_EQ(requests, (std::vector<std::pair<std::string, std::string>>{
                          {"local-sheet", "Advertisement"}, {"local-sheet", "Chinese"}}));
  EXPECT_FALSE(loader->Downloader()->Finished());  // kept: it was not asked to finish
  // The text table reads the downloaded file.
  EXPECT_EQ(w.s.strings.GetString("SR_ShareTo"), "分享到");
}

TEST(SheetDownloadTest, AFailedSheetKeepsItsOldFileWhileTheOtherIsWritten) {
  // The field why is the reason expected in the log, which shows that the answer was refused by
  // the intended check. Cutting kChinese at 20 bytes ends it inside "Key". Of the three mixed
  // rows, the second has numbers for texts and the third is no object, hence 2 of 3.
  const struct {
    const char* what;
    Answer chinese;
    std::string why;
  } cases[] = {
      {"server error", {500, kChinese}, "HTTP status 500"},
      {"not found", {404, "no such sheet"}, "HTTP status 404"},
      {"error page served as 200",
       {200, "<html><body>Sign in</body></html>"},
       "not an \"Items\" sheet"},
      {"JSON that is not a sheet", {200, R"({"error":"quota"})"}, "not an \"Items\" sheet"},
      {"truncated", {200, kChinese.substr(0, 20)}, "not an \"Items\" sheet"},
      {"invalid UTF-8",
       {200, "{\"Items\":[{\"Key\":\"\xc3\",\"Data\":\"x\"}]}"},
       "not an \"Items\" sheet"},
      {"wrong-typed rows",
       {200, R"({"Items":[{"Key":"A","Data":"ok"},{"Key":1,"Data":2},[3]]})"},
       "2 of 3 rows are not rows of this sheet"},
      {"advertisement rows as the text table", {200, kAds}, "1 of 1 rows are not rows"},
      {"no rows", {200, R"({"Items":[]})"}, "no rows"},
      {"600,000 rows, past the cap", {200, ManyRows(600000)}, "answer larger than 16777216 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SheetEndpoint endpoint({{"Chinese", c.chinese}, {"Advertisement", {200, kAds}}});
    ASSERT_TRUE(endpoint.Running());
    LoaderWorld w;
    w.settings.sheetEndpoint = endpoint.Url();
    w.settings.sheetUrl = "local";
    // Something to lose: a refused answer must leave these bytes as they are.
    WriteText(w.s.DataFile("Chinese.json"), "old table");
    engine::LogCapture log;
    JsonManager* loader = w.MakeLoader();
    ASSERT_TRUE(w.RunUntilFinished(loader, 2));
    EXPECT_EQ(ReadText(w.s.DataFile("Chinese.json")), "old table");
    EXPECT_EQ(ReadText(w.s.DataFile("Advertisement.json")), kAds);
    // The message carries the full address, so the log tells which sheet failed and why.
    EXPECT_TRUE(log.Contains("exec?sheetUrl=local&sheetName=Chinese: Error: " + c.why));
    EXPECT_FALSE(log.Contains("Chinese, Write File Finished"));
    // The flag follows the advertisement sheet alone; the failed text table does not hold it back.
    EXPECT_EQ(w.Flag(), EAdvertisementUpdate::TRUE);
  }
}

TEST(SheetDownloadTest, HttpErrorsAndNetworkErrorsWriteNothing) {
  std::string closed;
  {
    // Started only to obtain an address and destroyed at the end of the block, so later
    // connections to it find nobody listening.
    LoopbackServer gone([](httplib::Server&, LoopbackServer&) {});
    closed = gone.Url("/exec");
  }
  SheetEndpoint nothing({});  // every sheet 404
  // One address answers with an error status and the other cannot be reached. Both must count as
  // finished downloads, or the loop below would run out of frames.
  for (const std::string& url : {nothing.Url(), closed}) {
    SCOPED_TRACE(url);
    LoaderWorld w;
    w.settings.sheetEndpoint = url;
    engine::LogCapture log;
    JsonManager* loader = w.MakeLoader();
    ASSERT_TRUE(w.RunUntilFinished(loader, 2));
    EXPECT_FALSE(w.s.io.CheckFileNameExist("Chinese.json"));
    EXPECT_FALSE(w.s.io.CheckFileNameExist("Advertisement.json"));
    EXPECT_EQ(w.Flag(), EAdvertisementUpdate::FALSE);
    // Each failed sheet is reported once. The empty sheetUrl is there because the settings leave
    // it unset.
    EXPECT_EQ(log.Count("exec?sheetUrl=&sheetName=Chinese: Error: "), 1);
    EXPECT_EQ(log.Count("exec?sheetUrl=&sheetName=Advertisement: Error: "), 1);
  }
}

TEST(SheetDownloadTest, QuestionSheetsNeverReplaceTheUsersBanks) {
  const std::string sheet = R"({"Items":[{"Key":"Q_Lunch","Data":"Q_Lunch_001"}]})";
  SheetEndpoint endpoint({{"DefaultQuestion", {200, sheet}},
                          {"Unlimited", {200, sheet}},
                          {"Chinese", {200, kChinese}}});
  LoaderWorld w;
  w.settings.sheetEndpoint = endpoint.Url();
  // Only one of the four names may lead to a request: two are the user's banks, and the last is a
  // path, not a sheet name.
  w.settings.everyTimeDownload = {"DefaultQuestion", "Unlimited", "Chinese", "../Chinese"};
  const std::string users = R"({"Items":[{"Key":"我的清單00","Data":"a"}]})";
  WriteText(w.s.DataFile("DefaultQuestion.json"), users);
  engine::LogCapture log;
  JsonManager* loader = w.MakeLoader();
  // Waits for one answer only, as the refused names never become downloads.
  ASSERT_TRUE(w.RunUntilFinished(loader, 1));
  EXPECT_EQ(endpoint.Requests(),
            (std::vector<std::pair<std::string, std::string>>{{"", "Chinese"}}));
  EXPECT_TRUE(
      log.Contains("DefaultQuestion: a question sheet is never downloaded over the user's lists"));
  EXPECT_TRUE(
      log.Contains("Unlimited: a question sheet is never downloaded over the user's lists"));
  EXPECT_TRUE(log.Contains("\"../Chinese\" is not a sheet of the app"));

  // Calls the writing step directly, because it has a check of its own and does not rely on the
  // names having been filtered before.
  loader->IOManagerSaveFileToJson("DefaultQuestion", sheet);
  loader->IOManagerSaveFileToJson("Unlimited", sheet);
  EXPECT_EQ(ReadText(w.s.DataFile("DefaultQuestion.json")), users);
  // The refusal does not depend on a file being there: no bank file is created either.
  EXPECT_FALSE(w.s.io.CheckFileNameExist("Unlimited.json"));
  EXPECT_EQ(log.Count("a downloaded question sheet is not written over the user's lists"), 2);
}

TEST(SheetDownloadTest, WithoutAnEndpointOrHttpNothingIsRequested) {
  {
    LoaderWorld w;  // no settings service: the built-in defaults
    engine::LogCapture log;
    JsonManager* loader = w.MakeLoader(false);
    // Three frames, so a message repeated in each frame would be counted more than once.
    w.s.world.Step(3);
    ASSERT_NE(loader->Downloader(), nullptr);
    EXPECT_EQ(log.Count("Sheet download off: no sheet endpoint"), 1);
    // The default list is still filled in, although nothing can be downloaded without an endpoint.
    EXPECT_EQ(loader->m_ListESheetNames_EveryTimeDownload(),
              (std::vector<ESheetName>{ESheetName::Chinese, ESheetName::Advertisement}));
  }
  {
    SheetEndpoint endpoint({{"Chinese", {200, kChinese}}});
    LoaderWorld w;
    // Takes back the service that LoaderWorld registered, leaving a valid endpoint but no means to
    // reach it.
    w.s.world.SetService<engine::Http>(nullptr);
    w.settings.sheetEndpoint = endpoint.Url();
    engine::LogCapture log;
    w.MakeLoader();
    w.s.world.Step(3);
    EXPECT_EQ(log.Count("no HTTP service; no sheet is downloaded"), 1);
    EXPECT_TRUE(endpoint.Requests().empty());
  }
}

TEST(SheetDownloadTest, ADownloaderAskedToFinishStopsAfterTheLastAnswer) {
  SheetEndpoint endpoint({{"A", {200, R"({"Items":[{"Key":"k","Data":"d"}]})"}}, {"B", {500, ""}}});
  LoaderWorld w;
  engine::Node* node = engine::Node::Create(w.s.world, "loader");
  auto* d = DownLoadSheetToJson::AddComponent_DownLoadSheetToJson(*node);
  d->SetScriptUrl(endpoint.Url());
  Names answered;
  engine::LogCapture log;
  // The callback receives only sheets that arrived well. B fails and is missing from answered, yet
  // it counts towards the two finished ones.
  d->DownLoadSheetFile(
      {"A", "B"}, [&](const std::string& name, const std::string&) { answered.push_back(name); },
      true);
  ASSERT_TRUE(w.RunUntil([&] { return d->DownLoadCount() == 2; }));
  EXPECT_EQ(answered, Names{"A"});
  // Set because the last argument above was true; the loader's own downloader stays unfinished
  // after its last answer.
  EXPECT_TRUE(d->Finished());
  EXPECT_EQ(log.Count("Destroy this Finished"), 1);
}

using testing_support::SheetsTool;

TEST(SheetDownloadTest, TheSampleSheetsComeThroughTheLocalEndpoint) {
  const std::string sample = DILLY_TEST_FIXTURES "/../../tools/sheets/sample";
  // Stops early with a clear reason, since the tool started below comes from this build target.
  ASSERT_TRUE(std::filesystem::exists(DILLY_BIN_DIR "/dilly-sheets"))
      << "the dilly-sheets target is not built";
  SheetsTool tool(sample);
  ASSERT_FALSE(tool.Address().empty());
  struct Case {
    ELanguage language;
    const char* sheet;
    const char* shareTo;  // the sample's text, told apart from the stored one
  };
  // The expected texts exist only in the sample, so finding them proves that the download was read
  // and not the copy stored with the app.
  for (const Case& c : {Case{ELanguage::CHINESE, "Chinese", "分享到（本機測試）"},
                        Case{ELanguage::ENGLISH, "English", "Share to (local test)"}}) {
    SCOPED_TRACE(c.sheet);
    LoaderWorld w;
    w.settings.sheetEndpoint = tool.Address() + "/exec";
    w.settings.sheetUrl = "local";
    // The every-time list names the text table as "Chinese"; the one of the language in use
    // is fetched.
    w.s.data.SetInfo<ELanguage>(c.language);
    engine::LogCapture log;
    JsonManager* loader = w.MakeLoader();
    // Two sheets per language: one text table and the advertisements.
    ASSERT_TRUE(w.RunUntilFinished(loader, 2));
    EXPECT_TRUE(log.Contains(std::string(c.sheet) + ", Write File Finished"));
    EXPECT_TRUE(log.Contains("Advertisement, Write File Finished"));
    EXPECT_EQ(ReadText(w.s.DataFile("Advertisement.json")),
              ReadText(sample + "/Advertisement.json"));
    w.s.data.SetInfo<ELanguage>(c.language);  // the downloaded table, as the next start reads it
    EXPECT_EQ(w.s.strings.GetString("SR_ShareTo"), c.shareTo);
    EXPECT_EQ(w.s.strings.GetString("Game06_Description").empty(), false);
    // A key the app adds goes into the stored copy and the sample together.
    const std::string file = std::string(c.sheet) + ".json";
    // Filled from the downloaded file. The loop after it goes over the app's stored table, so a
    // key missing from the sample fails, while an extra key in the sample does not.
    std::set<std::string> sampleKeys;
    for (const SheetRow& row : Model::JsonHelper::FromJson<SheetRow>(ReadText(w.s.DataFile(file))))
      sampleKeys.insert(row.Key);
    for (const SheetRow& row : Model::JsonHelper::FromJson<SheetRow>(
             ReadText(DILLY_SOURCE_DIR "/assets/packs/Json/text/" + file)))
      EXPECT_TRUE(sampleKeys.count(row.Key)) << row.Key << " is missing from the sample sheet";
    // Every banner picture of the sample sheet is there to be served.
    for (const auto& row :
         Model::JsonHelper::FromJson<ADSheetRow>(ReadText(sample + "/Advertisement.json"))) {
      // Takes the part after the last slash. Without a slash, rfind gives npos, adding 1 wraps it
      // to 0, and the whole text is used.
      const std::string picture = row.ImageUrl.substr(row.ImageUrl.rfind('/') + 1);
      EXPECT_TRUE(std::filesystem::exists(sample + "/files/" + picture)) << picture;
    }
  }
}

// In English the English table is fetched; a key its answer lacks comes from the English copy
// stored with the app, never from the Chinese one.
TEST(SheetDownloadTest, ADownloadedEnglishTableLackingAKeyFallsBackToTheStoredEnglishCopy) {
  // Holds only the key A, so B has to come from somewhere else.
  const std::string english = R"({"Items":[{"Key":"A","Data":"Downloaded lunch"}]})";
  SheetEndpoint endpoint({{"English", {200, english}}, {"Chinese", {200, kChinese}}});
  LoaderWorld w;
  w.settings.sheetEndpoint = endpoint.Url();
  // Both names stand for the text table, so they collapse into the one sheet of the language in
  // use, and Chinese is not requested even though the endpoint has it.
  w.settings.everyTimeDownload = {"Chinese", "English"};
  // Set before the loader is made, because the language decides which text table is asked for.
  w.s.data.SetInfo<ELanguage>(ELanguage::ENGLISH);
  JsonManager* loader = w.MakeLoader();
  ASSERT_TRUE(w.RunUntilFinished(loader, 1));
  EXPECT_EQ(loader->m_ListESheetNames_EveryTimeDownload(),
            std::vector<ESheetName>{ESheetName::English});
  EXPECT_EQ(endpoint.Requests(),
            (std::vector<std::pair<std::string, std::string>>{{"", "English"}}));
  EXPECT_EQ(ReadText(w.s.DataFile("English.json")), english);
  // Setting the language again makes the text table load the file that has just been written.
  w.s.data.SetInfo<ELanguage>(ELanguage::ENGLISH);
  EXPECT_EQ(w.s.strings.GetString("A"), "Downloaded lunch");
  // "Drinks" is the English text for a key the download lacks. A Chinese text here would mean that
  // the fallback had picked the wrong language.
  EXPECT_EQ(w.s.strings.GetString("B"), "Drinks");
}

TEST(SheetDownloadTest, ThePublicTemplateCarriesTheLoader) {
  engine::Assets assets(DILLY_TEST_FIXTURES "/model/no-assets");
  // The template is registered by code, and it has to be found under the pack "Public" with
  // exactly this name.
  content::RegisterJsonManagerTemplate(assets);
  engine::World world;
  engine::Node* root = engine::Node::Create(world, "root");
  auto tpl = assets.FindPack("Public")->Find<engine::Template>("JsonManager");
  ASSERT_NE(tpl, nullptr);
  // The copy is made under root, and it must keep the template's name and carry the loader
  // component.
  engine::Node* made = tpl->Instantiate(*root);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name(), "JsonManager");
  EXPECT_NE(made->GetComponent<JsonManager>(), nullptr);
}

}  // namespace
