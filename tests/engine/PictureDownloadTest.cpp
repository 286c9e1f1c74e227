/*
 * Checks how pictures from outside become sprites, once over HTTP and once from disk. The first
 * test starts a local server whose routes give a good picture or some kind of bad answer,
 * downloads each path and compares the sprite and the log with a table. The second writes byte
 * strings to files and loads them straight through the sprite loader. Both use the same forged PNG
 * header, a tiny picture that claims huge dimensions, so a size limit can be tested without ever
 * building a huge picture.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/PictureDownload.h"
#include "engine/PictureSize.h"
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
  // A failure here or in the save gives an empty string, which the caller can assert on.
  if (!surface) return {};
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 200, 40, 90, 255));
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) return {};
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A small PNG whose header (with a valid checksum) claims width x height pixels.
std::string PngClaiming(uint32_t width, uint32_t height) {
  // A PNG starts with an 8-byte signature, a 4-byte length and the letters IHDR at offset 12.
  // Width follows at 16, height at 20, then five more header bytes, and the checksum at 29.
  std::string png = PngBytes(1, 1);
  for (int i = 0; i < 4; ++i) {
    // PNG stores numbers with the high byte first: 30000 is 0x7530, so the four bytes become 00 00
    // 75 30.
    png[static_cast<size_t>(16 + i)] = static_cast<char>(width >> (24 - 8 * i));
    png[static_cast<size_t>(20 + i)] = static_cast<char>(height >> (24 - 8 * i));
  }
  // The checksum covers the 4 letters of the chunk name and its 13 data bytes, 17 in all, but not
  // the length before them. Without a new one the header would count as damaged, and the claimed
  // size would not be what gets tested.
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
  for (int i = 0; i < 4; ++i)
    png[static_cast<size_t>(29 + i)] = static_cast<char>(crc >> (24 - 8 * i));
  return png;
}

// Serves one picture, one page that is not a picture and pictures too large to decode.
struct PictureServer : testing_support::LoopbackServer {
  explicit PictureServer(std::string png)
      : LoopbackServer([png](httplib::Server& server, LoopbackServer&) {
          server.Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(PngClaiming(30000, 30000), "image/png");
          });
          server.Get("/wide.svg", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="10"></svg>)",
                "image/svg+xml");
          });
          // A real picture with the whole limit's worth of zeros behind it, so the answer passes
          // the limit by exactly the length of the picture.
          server.Get("/heavy.png", [png](const httplib::Request&, httplib::Response& res) {
            res.set_content(png + std::string(engine::kMaxPictureBytes, '\0'), "image/png");
          });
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
    // Text the log must hold when no sprite comes; null for the good picture, whose log is checked
    // by its line count instead.
    const char* logged;
  };
  const Case cases[] = {
      {"/banner.png", 37, 21, nullptr},
      {"/banner.txt", 0, 0, "not a picture"},
      {"/missing.png", 0, 0, "status 404"},
      {"/huge.png", 0, 0, "declares 30000 x 30000 pixels"},
      {"/wide.svg", 0, 0, "declares 30000 x 10 pixels"},
      {"/heavy.png", 0, 0, "answer larger than 4194304 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Made anew for each path, so the count of log lines below covers one download only.
    engine::Http http;
    engine::LogCapture log;
    std::string url = server.Url(c.path);
    bool called = false;
    std::shared_ptr<engine::Sprite> sprite;
    auto request = engine::DownloadPicture(http, url, [&](std::shared_ptr<engine::Sprite> s) {
      called = true;
      sprite = std::move(s);
    });
    // Gives up after 2000 rounds of at least 5 ms, ten seconds or more, so a callback that never
    // comes fails the assertion below and does not hang the run.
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
      // One line, that it came: nothing else to say about a good picture.
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_TRUE(log.Contains("picture downloaded: " + url));
    } else {
      EXPECT_FALSE(sprite);
      EXPECT_TRUE(log.Contains(c.logged));
      EXPECT_TRUE(log.Contains(url));
    }
  }
}

TEST(PictureDownloadTest, OversizedPicturesAreRefusedBeforeDecodingFromFilesToo) {
  testing_support::TempDir dir;
  // 4097 is one pixel over the limit of 4096, and a single long side is enough to be refused.
  // box.svg has no width or height, so its viewBox of 5000 counts; ok.svg states 40 x 30, and that
  // wins over its viewBox of 9000.
  const struct {
    const char* name;
    std::string bytes;
    bool loads;
  } cases[] = {
      {"huge.png", PngClaiming(30000, 30000), false},
      {"tall.png", PngClaiming(1, 4097), false},
      {"box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 5000 20"></svg>)", false},
      {"ok.svg",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="0 0 9000 9000">)"
       R"(<rect width="9000" height="9000" fill="#f00"/></svg>)",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(c.name);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // loader opens it.
    std::ofstream(path, std::ios::binary) << c.bytes;
    engine::LogCapture log;
    auto sprite = engine::Sprite::Load(c.name, path);
    EXPECT_EQ(sprite != nullptr, c.loads);
    if (c.loads) {
      EXPECT_EQ(sprite->Width(), 40);
    } else {
      EXPECT_TRUE(log.Contains(path)) << c.name;
      EXPECT_TRUE(log.Contains("over 4096 a side"));
    }
  }
}

}  // namespace
