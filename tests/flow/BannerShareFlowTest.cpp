/*
 * Runs the whole app headless and follows two features from end to end: the rotating advertisement
 * banners, and sharing by text or screenshot. HeadlessApp builds a temporary data folder, the
 * engine, the registry and the scene. The banner tests then run frames until loopback servers have
 * answered, and all tests check the resulting objects and the log or the timing. SingletonManager
 * is shared by the whole process and reset in HeadlessApp's destructor, so one app must be gone
 * before the next is built.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <tuple>

#include "app/CompositionRoot.h"
#include "app/Features.h"
#include "core/INotification.h"
#include "core/IToolbar.h"
#include "core/SingletonManager.h"
#include "core/ViewManager.h"
#include "engine/Clipboard.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/framework/NotificationView.h"
#include "model/SheetSettings.h"
#include "services/AdvertisementClass.h"
#include "services/AdvertisementImage.h"
#include "services/AdvertisementManager.h"
#include "services/EditorShare.h"
#include "services/ShareManager.h"
#include "support/LoopbackServer.h"
#include "support/SheetsTool.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr float kDt = 1.0f / 30;
const fs::path kPictures = fs::path(DILLY_SOURCE_DIR) / "tools/sheets/sample/files";

// The real app, headless, on the character page, with the given sheet settings.
struct HeadlessApp {
  // Declared before the engine and therefore destroyed after it, so the data folder outlives the
  // engine that uses it.
  testing_support::TempDir dir;
  std::unique_ptr<engine::Engine> engine;
  engine::World* world = nullptr;

  explicit HeadlessApp(const std::string& settingsJson, const std::string& storedFile = {}) {
    fs::create_directories(dir.File("data"));
    // The file has to be in place before the engine starts, because it plays the part of a
    // download left by an earlier run.
    if (!storedFile.empty()) std::ofstream(dir.File("data/Advertisement.json")) << storedFile;
    engine::EngineOptions options;
    options.headless = true;
    // A fixed step makes 30 frames one second of app time however fast they really run, which the
    // timing checks below rely on.
    options.fixedDt = kDt;
    options.seed = 1;
    options.mute = true;
    options.assetsDir = DILLY_TEST_ASSETS;
    options.dataDir = dir.File("data");
    options.logLevel = engine::LogLevel::Error;
    engine = std::make_unique<engine::Engine>(options);
    std::string error;
    // The ASSERT macros return a value-less result and cannot be used in a constructor, so a
    // failed start is recorded this way.
    if (!engine->Init(error)) ADD_FAILURE() << error;
    world = &engine->GetWorld();
    // The order is features, registry, managers, scene, so that what the scene creates can find
    // the settings and services already bound.
    app::RegisterFeatures(*world, engine->GetAssets());
    auto sheets = std::make_shared<const Model::SheetSettings>(
        Model::SheetSettings::Parse(settingsJson, "test"));
    app::BindRegistry(*world, sheets, ShareSettings{"Dilly", "https://dilly.app/get"});
    SingletonManager::Instance();
    world->LoadSceneNow("ChooseCharacters");
  }
  ~HeadlessApp() {
    // The scene is unloaded while the managers and the engine still exist; the engine goes after
    // this body, together with the other members.
    world->UnloadScene();
    SingletonManager::Reset();
  }
  AdvertisementManager* Banners() const {
    return world->FindFirstObjectOfType<AdvertisementManager>(true);
  }
  AdvertisementClass* Top() const {
    auto* m = Banners();
    // Null while there is no manager or no banner yet, so RunUntil can poll this from the first
    // frame.
    return m && !m->ActiveBanners().empty() ? m->ActiveBanners().front().get() : nullptr;
  }
  // Frames until the condition holds, waiting for loopback answers in real time.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    // App time is simulated but the servers answer in real time, so each round sleeps 2 ms. 3000
    // rounds wait for at least 6 s before giving up.
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      engine->RunFrame();
      std::this_thread::sleep_for(2ms);
    }
    // The last frame may have met the condition, so it is tested once more.
    return done();
  }
};

std::string Entry(const std::string& key, const std::string& picture, const std::string& link) {
  // The parts are pasted in without escaping, so they must not contain quotes or backslashes.
  return R"({"Key": ")" + key + R"(", "ImageUrl": ")" + picture + R"(", "Url": ")" + link + R"("})";
}

std::string Sheet(const std::vector<std::string>& entries) {
  std::string out = R"({"Items": [)";
  for (size_t i = 0; i < entries.size(); ++i) out += (i ? "," : "") + entries[i];
  return out + "]}";
}

// Three good pictures, one that is missing on the server and one from a local file; one link
// that would run script.
std::string SheetFor(const std::string& base) {
  // A refused link costs an entry only its link, so B still counts as a picture, while Gone and
  // Local fail by their picture addresses. That leaves A, B and C, the three the tests wait for.
  return Sheet({Entry("A", base + "/files/banner1.png", "https://dilly.app/a"),
                Entry("Gone", base + "/files/missing.png", "https://dilly.app/gone"),
                Entry("B", base + "/files/banner2.png", "javascript:alert(1)"),
                Entry("Local", "file:///etc/hostname", "https://dilly.app/local"),
                Entry("C", base + "/files/banner3.png", "")});
}

void CheckRotatesThreeAtFiveSeconds(HeadlessApp& app) {
  AdvertisementClass* top = app.Top();
  ASSERT_TRUE(top);
  ASSERT_EQ(top->PictureCount(), 3);
  AdvertisementImage* widget = top->Widget();
  ASSERT_TRUE(widget);
  // Positions in the order the pictures arrived; watch four changes of the widget.
  std::vector<std::pair<int, std::shared_ptr<engine::Sprite>>> changes;
  std::shared_ptr<engine::Sprite> shown = widget->Texture2D();
  // 22 s of app time leave room for four changes: up to 5 s until the first and about 5 s before
  // each of the other three make 20.
  for (int frame = 0; frame < 30 * 22 && changes.size() < 4; ++frame) {
    app.engine->RunFrame();
    if (widget->Texture2D() != shown) {
      shown = widget->Texture2D();
      changes.emplace_back(frame, shown);
    }
  }
  ASSERT_EQ(changes.size(), 4u);
  // Which picture was showing at the start is not known, so the first change fixes the offset. If
  // it lands on position 2, the four changes must be 2, 0, 1, 2.
  int first = -1;
  for (int p = 0; p < 3; ++p)
    if (top->GetTexture2D(p) == changes[0].second) first = p;
  ASSERT_GE(first, 0);
  for (size_t i = 0; i < changes.size(); ++i) {
    EXPECT_EQ(changes[i].second, top->GetTexture2D((first + static_cast<int>(i)) % 3)) << i;
    EXPECT_TRUE(widget->GetNode().ActiveInHierarchy());
    if (i > 0) {
      // A change comes in the first frame after more than five seconds.
      float seconds = (changes[i].first - changes[i - 1].first) * kDt;
      // 5 s are 150 frames. The lower tolerance covers rounding in the product with kDt, and the
      // upper bound lets the change come up to two frames late.
      EXPECT_GT(seconds, 5.0f - 1e-3f);
      EXPECT_LE(seconds, 5.0f + 2 * kDt);
    }
  }
}

}  // namespace

TEST(BannerFlow, DownloadedSheetRotatesItsGoodPicturesAndRefusesUnsafeAddresses) {
  testing_support::TempDir root;
  fs::create_directories(root.File("files"));
  for (const char* name : {"banner1.png", "banner2.png", "banner3.png"})
    fs::copy_file(kPictures / name, root.File(std::string("files/") + name));
  testing_support::SheetsTool sheets(root.Path());
  ASSERT_FALSE(sheets.Address().empty());
  // The sheet can be written only now, since its picture addresses contain the one the running
  // server was given.
  std::ofstream(root.File("Advertisement.json")) << SheetFor(sheets.Address());
  // The capture starts before the app, so lines logged while the app is starting are kept too.
  engine::LogCapture log;
  HeadlessApp app(R"({"sheetEndpoint": ")" + sheets.Address() +
                  R"(/exec", "sheetUrl": "local", "everyTimeDownload": ["Advertisement"]})");
  // The downloaded file is read when the loader writes it, and its three pictures arrive.
  ASSERT_TRUE(app.RunUntil([&] {
    auto* top = app.Top();
    // Three pictures may arrive before the request for the missing one is answered. Waiting for
    // that as well makes sure its log line exists when it is checked.
    return top && top->m_DictUrl.contains("A") && top->PictureCount() == 3 &&
           !app.Banners()->Fetching("Gone");
  })) << "pictures: "
      << (app.Top() ? app.Top()->PictureCount() : -1);
  AdvertisementClass* top = app.Top();
  for (int p = 0; p < 3; ++p) EXPECT_NE(top->GetKeyName(p), "Gone");
  EXPECT_TRUE(log.Contains("Texture is NULL : " + sheets.Address() + "/files/missing.png"));
  EXPECT_TRUE(log.Contains("picture not fetched: file:///etc/hostname"));
  EXPECT_TRUE(log.Contains("javascript:alert(1)"));
  // B keeps its entry and its picture; only the link is replaced by an empty one.
  EXPECT_EQ(top->m_DictUrl.at("B"), "");
  EXPECT_EQ(top->m_DictUrl.at("A"), "https://dilly.app/a");
  CheckRotatesThreeAtFiveSeconds(app);
}

TEST(BannerFlow, WithTheDownloadFailingTheLastDownloadedFileIsShown) {
  testing_support::LoopbackServer pictures(
      [](httplib::Server& s, testing_support::LoopbackServer&) {
        // matches[1] is the file name caught by the inner parentheses, such as banner2.png. A path
        // that does not fit the pattern, such as missing.png, has no handler and gets a 404.
        s.Get(R"(/files/(banner\d\.png))", [](const httplib::Request& req, httplib::Response& res) {
          auto bytes = engine::ReadFile((kPictures / req.matches[1].str()).string());
          if (bytes)
            res.set_content(*bytes, "image/png");
          else
            res.status = 404;
        });
      });
  const std::string base = "http://127.0.0.1:" + std::to_string(pictures.Port());
  // A closed port: the download fails at once; the file of an earlier run is there.
  HeadlessApp app(R"({"sheetEndpoint": "http://127.0.0.1:1/exec", "sheetUrl": "local",
                      "everyTimeDownload": ["Advertisement"]})",
                  SheetFor(base));
  // No download can succeed here, so reaching three pictures proves that the stored file was read.
  ASSERT_TRUE(app.RunUntil([&] { return app.Top() && app.Top()->PictureCount() == 3; }));
  EXPECT_TRUE(app.Top()->m_DictUrl.contains("A"));
  CheckRotatesThreeAtFiveSeconds(app);
}

TEST(ShareFlow, ShareTwicePutsTheSameMessageOnTheClipboardAndShowsTheToast) {
  HeadlessApp app(R"({})");
  // The static_cast is not checked at run time: it holds only as long as the registry binds a
  // Controller::ViewManager.
  auto& pages = *static_cast<Controller::ViewManager*>(SingletonManager::Instance().IViewManager());
  engine::Clipboard* clipboard = engine::Clipboard::Of(*app.world);
  ASSERT_TRUE(clipboard);
  const std::string message = "給選擇障礙的你\n最棒的應用APP\nDilly>>https://dilly.app/get";
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    // Emptied before each press, and the log is captured anew, so the second press has to do the
    // work itself and cannot pass on what the first one left.
    clipboard->SetText("");
    engine::LogCapture log;
    pages.SetToolbarCommand(EToolBar::SHARE);
    EXPECT_EQ(clipboard->GetText(), message);
    EXPECT_TRUE(log.Contains("Shared!"));
    auto* toast = app.world->FindFirstObjectOfType<View::NotificationView>(true);
    ASSERT_TRUE(toast && toast->m_ToastText);
    EXPECT_TRUE(toast->ToastShown());
    EXPECT_EQ(toast->m_ToastText->GetText(), "分享文字已複製");
    app.engine->RunFrame();
  }
}

TEST(ShareFlow, ScreenshotRoutineWritesTheCurrentFrameAndAttachesIt) {
  HeadlessApp app(R"({})");
  app.engine->RunFrame(true);
  ShareManager* manager = ShareManager::GetInstance();
  ASSERT_TRUE(manager);
  const std::string path = manager->ScreenShotPath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(fs::path(path).filename(), "LumoScreenShot.png");
  // This text is not a picture, so loading the path as a sprite below works only if the capture
  // has replaced the file.
  std::ofstream(path) << "an older capture";
  auto share = std::make_shared<EditorShare>();
  engine::LogCapture log;
  // The call only begins the capture; the attached file and the picture are checked after the next
  // frame has run.
  manager->SetScreenShot(share);
  app.engine->RunFrame();
  ASSERT_EQ(share->m_ListFiles, std::vector<std::string>{path});
  EXPECT_TRUE(log.Contains("Shared!"));
  auto picture = engine::Sprite::Load("shot", path);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 720);
  EXPECT_EQ(picture->Height(), 1280);
  // The page's own pixels, not a blank picture: the frame has more than one colour.
  engine::Color corner = picture->GetPixel(0, 0), middle = picture->GetPixel(360, 700);
  // Alpha is left out, so pixels that differ only in transparency do not count as different.
  EXPECT_NE(std::tie(corner.r, corner.g, corner.b), std::tie(middle.r, middle.g, middle.b));
}
