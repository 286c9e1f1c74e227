#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/PictureDownload.h"
#include "engine/Sprite.h"
#include "support/LoopbackServer.h"
#include "support/TestWorld.h"

namespace {

using namespace std::chrono_literals;

// PNG bytes of a width x height picture, written by SDL_image.
std::string PngBytes(int width, int height) {
  testing_support::TempDir dir;
  std::string path = dir.File("banner.png");
  engine::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return {};
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 200, 40, 90, 255));
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) return {};
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Serves one picture and one page that is not a picture.
struct PictureServer : testing_support::LoopbackServer {
  explicit PictureServer(std::string png)
      : LoopbackServer([png](httplib::Server& server, LoopbackServer&) {
          server.Get("/banner.png", [png](const httplib::Request&, httplib::Response& res) {
            res.set_content(png, "image/png");
          });
          server.Get("/banner.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>no picture here</html>", "text/html");
          });
        }) {}
};

TEST(PictureDownloadTest, PicturesDecodeAndEverythingElseGivesNone) {
  std::string png = PngBytes(37, 21);
  ASSERT_FALSE(png.empty());
  PictureServer server(png);
  ASSERT_TRUE(server.Running());

  struct Case {
    const char* path;
    int width;  // 0: no sprite
    int height;
    const char* logged;
  };
  const Case cases[] = {
      {"/banner.png", 37, 21, nullptr},
      {"/banner.txt", 0, 0, "not a picture"},
      {"/missing.png", 0, 0, "status 404"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::Http http;
    engine::LogCapture log;
    std::string url = server.Url(c.path);
    bool called = false;
    std::shared_ptr<engine::Sprite> sprite;
    auto request = engine::DownloadPicture(http, url, [&](std::shared_ptr<engine::Sprite> s) {
      called = true;
      sprite = std::move(s);
    });
    for (int i = 0; i < 2000 && !called; ++i) {
      http.Poll();
      std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(called);
    EXPECT_TRUE(request->IsDone());
    if (c.width > 0) {
      ASSERT_TRUE(sprite);
      EXPECT_EQ(sprite->Width(), c.width);
      EXPECT_EQ(sprite->Height(), c.height);
      EXPECT_TRUE(log.Lines().empty());
    } else {
      EXPECT_FALSE(sprite);
      EXPECT_TRUE(log.Contains(c.logged));
      EXPECT_TRUE(log.Contains(url));
    }
  }
}

}  // namespace
