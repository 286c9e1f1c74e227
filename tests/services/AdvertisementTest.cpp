/*
 * Checks how advertisement banners rotate their pictures and how the manager fetches them. The
 * first test feeds time by hand to a single AdvertisementClass. The second runs the manager inside
 * BannerApp, where a sheet file names two pictures on a loopback server; RunUntil() turns the
 * network and the app's frames until the pictures have reached the banners. The server's request
 * count then shows whether banners share what was fetched.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "core/ViewManager.h"
#include "engine/Files.h"
#include "engine/Http.h"
#include "engine/Paths.h"
#include "services/AdvertisementClass.h"
#include "services/AdvertisementImage.h"
#include "services/AdvertisementManager.h"
#include "support/AppFixture.h"
#include "support/LoopbackServer.h"

using namespace std::chrono_literals;

namespace {

std::shared_ptr<engine::Sprite> Picture(const char* name) {
  return engine::Sprite::CreateBlank(name, 4, 4);
}

TEST(AdvertisementClass, RotationOrderIsArrivalOrderAndReplacingKeepsThePlace) {
  AdvertisementClass banner(nullptr);
  // No pictures: the clock does not run.
  banner.UpdateAdvertisementImage(100);
  // An index of -1 means that no picture has been chosen yet.
  EXPECT_EQ(banner.m_CurrentIndex, -1);
  banner.SetUrl("a", "https://a");
  banner.SetUrl("b", "");
  // TrySetTexture2D takes pictures only for keys the banner already knows, here from SetUrl;
  // SetTexture2D below also adds new ones.
  EXPECT_FALSE(banner.TrySetTexture2D("stranger", Picture("x")));
  auto a = Picture("a"), b = Picture("b"), c = Picture("c"), a2 = Picture("a2");
  // The picture of b comes first although the link of a was set first, so the rotation becomes b,
  // a and later c.
  EXPECT_TRUE(banner.TrySetTexture2D("b", b));  // an empty link still rotates
  banner.TrySetTexture2D("a", a);
  banner.UpdateAdvertisementImage(0.1f);  // the first picture at once
  EXPECT_EQ(banner.GetCurrentIndexTexture2D(), b);
  EXPECT_EQ(banner.GetCurrentIndexUrl(), "");
  banner.SetTexture2D("c", c);   // arrives late: joins the end
  banner.SetTexture2D("a", a2);  // replaced: keeps its place
  EXPECT_EQ(banner.GetKeyName(1), "a");
  EXPECT_EQ(banner.GetTexture2D(1), a2);
  EXPECT_EQ(banner.GetKeyName(2), "c");
  // The wait must be longer than five seconds, counted from when the current picture came up; the
  // 0.01 s below tips it over.
  banner.UpdateAdvertisementImage(5.0f);  // exactly five seconds: not yet
  EXPECT_EQ(banner.m_CurrentIndex, 0);
  banner.UpdateAdvertisementImage(0.01f);
  EXPECT_EQ(banner.m_CurrentIndex, 1);
  EXPECT_EQ(banner.GetCurrentIndexUrl(), "https://a");
  // Two full waits go from index 1 to 2 and then round to 0.
  banner.UpdateAdvertisementImage(5.01f);
  banner.UpdateAdvertisementImage(5.01f);
  EXPECT_EQ(banner.m_CurrentIndex, 0);
}

// The banner manager of the registry, its sheet file in a real data folder, its pictures
// from a loopback server that counts requests.
struct BannerApp {
  // Raised on the server's thread and read by the test, hence atomic.
  std::atomic<int> requests{0};
  // Declared after the counter, so it is destroyed first: its thread has ended before the counter
  // that the handler uses goes away.
  testing_support::LoopbackServer server{[this](httplib::Server& s,
                                                testing_support::LoopbackServer&) {
    // The captured name picks the sample file, so /banner1.png serves banner1.png from the sample
    // folder.
    s.Get(R"(/(\w+)\.png)", [this](const httplib::Request& req, httplib::Response& res) {
      ++requests;
      auto bytes = engine::ReadFile(std::string(DILLY_SOURCE_DIR) + "/tools/sheets/sample/files/" +
                                    req.matches[1].str() + ".png");
      if (bytes)
        res.set_content(*bytes, "image/png");
      else
        res.status = 404;
    });
  }};
  testing_support::AppFixture app;
  engine::Paths paths;
  engine::Http http;

  BannerApp() {
    paths.dataDir = app.dir.Path();
    paths.tempDir = app.dir.Path();
    app.world.SetPaths(&paths);
    app.world.SetService<engine::Http>(&http);
    // The rows need the server's port, which is known because members are built before this body
    // runs. Row "Two" has an empty link on purpose: its picture must still be fetched.
    std::ofstream(app.dir.File("Advertisement.json"))
        << R"({"Items": [{"Key": "One", "ImageUrl": ")" << server.Url("/banner1.png")
        << R"(", "Url": "https://dilly.app/1"}, {"Key": "Two", "ImageUrl": ")"
        << server.Url("/banner2.png") << R"(", "Url": ""}]})";
  }
  Controller::ViewManager& Pages() { return app.Pages(); }
  AdvertisementManager* Manager() {
    return dynamic_cast<AdvertisementManager*>(Pages().GetAdvertisementManager());
  }
  bool RunUntil(const std::function<bool()>& done) {
    // Gives up after 2000 rounds of at least 2 ms, a little over four seconds. The final done()
    // makes a timeout come back as false instead of hanging the test.
    for (int i = 0; i < 2000 && !done(); ++i) {
      http.Poll();
      app.Frames(1);
      std::this_thread::sleep_for(2ms);
    }
    return done();
  }
};

TEST(AdvertisementManager, TwoBannersShareOneFetchPerKeyAndALaterBannerReusesThePictures) {
  BannerApp b;
  auto first = b.Pages().AddAllAdvertisement(EAdvertisementLocation::TOP);
  auto second = b.Pages().AddAllAdvertisement(EAdvertisementLocation::TOP);
  ASSERT_TRUE(first && second);
  AdvertisementManager* manager = b.Manager();
  EXPECT_TRUE(manager->Fetching("One"));
  ASSERT_TRUE(
      b.RunUntil([&] { return first->PictureCount() == 2 && second->PictureCount() == 2; }));
  // Two banners with two keys each would make four requests if each banner fetched for itself.
  EXPECT_EQ(b.requests, 2);
  // The widget outlives its banner: after the removals below it is hidden and emptied, and the
  // third banner makes the same one visible again.
  AdvertisementImage* widget = first->Widget();
  ASSERT_TRUE(widget);
  EXPECT_TRUE(widget->GetNode().ActiveInHierarchy());
  EXPECT_TRUE(widget->Texture2D());

  b.Pages().RemoveAdvertisement(first);
  b.Pages().RemoveAdvertisement(second);
  EXPECT_TRUE(manager->ActiveBanners().empty());
  EXPECT_FALSE(widget->GetNode().ActiveInHierarchy());
  EXPECT_TRUE(widget->Url().empty());
  EXPECT_FALSE(widget->Texture2D());

  auto third = b.Pages().AddAllAdvertisement(EAdvertisementLocation::TOP);
  // Both pictures are there at once, without RunUntil(), because they were kept after the first
  // two banners had gone.
  EXPECT_EQ(third->PictureCount(), 2);
  EXPECT_FALSE(manager->Fetching("One"));
  b.app.Frames(2);
  EXPECT_EQ(b.requests, 2);
  EXPECT_TRUE(widget->GetNode().ActiveInHierarchy());
}

}  // namespace
