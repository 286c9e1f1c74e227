// Runs dilly-artgen into temporary folders and reads every picture back with SDL_image,
// the same SVG reader the app draws with.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/ArtNames.h"
#include "content/choosecharacter/ChooseCharacterArt.h"
#include "content/choosegame/ChooseGameArt.h"
#include "content/game01/Game01Art.h"
#include "content/game02/Game02Art.h"
#include "content/game03/Game03Art.h"
#include "content/game04/Game04Art.h"
#include "content/game05/Game05Art.h"
#include "content/game06/Game06Art.h"
#include "content/option/OptionArt.h"
#include "content/teach/TeachArt.h"
#include "core/Enums.h"
#include "engine/PictureRaster.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty string, so
// a caller comparing two files must first know that they exist or are not empty.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The process id in the name keeps test processes that run side by side out of each other's
// folders. Leftovers under the same name are removed first, so a stale file cannot count as
// output.
fs::path FreshDir(const std::string& name) {
  fs::path dir = fs::path(DILLY_ARTGEN_TMP) / (std::to_string(::getpid()) + "-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// The inner quotes keep a path with spaces as one argument. Standard output is dropped while error
// messages still reach the test log, and only a plain exit with status 0 makes the result true.
bool RunGenerator(const fs::path& out) {
  const std::string cmd =
      "\"" + std::string(DILLY_ARTGEN_EXE) + "\" \"" + out.string() + "\" > /dev/null";
  return std::system(cmd.c_str()) == 0;
}

// Directory iteration has no fixed order, so the sort is what makes two listings comparable. Paths
// are relative to root, which lets the output of two different folders compare equal.
std::vector<std::string> RelativeFiles(const fs::path& root) {
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.is_regular_file()) files.push_back(fs::relative(e.path(), root).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Builds the path of a sprite from its pack and its name without extension: "ChooseGame" and
// "Btn_HORSE" give packs/ChooseGame/sprites/Btn_HORSE.svg under root. A name may hold a slash,
// which then becomes a subfolder.
fs::path SpriteFile(const fs::path& root, std::string_view pack, std::string_view name) {
  return root / "packs" / std::string(pack) / "sprites" / (std::string(name) + ".svg");
}

struct Size {
  int w = 0, h = 0;
  bool operator==(const Size&) const = default;
};

// The native size the file declares on its root element.
std::optional<Size> DeclaredSize(const std::string& svg) {
  // The [^>]* parts keep the match inside the root tag, and the \s before width keeps stroke-width
  // from matching. Width must come before height and both must be bare whole numbers: width="30"
  // is read as 30, while "30px" or "30.5" gives no size.
  static const std::regex root(R"re(<svg[^>]*\swidth="(\d+)"[^>]*\sheight="(\d+)")re");
  std::smatch m;
  if (!std::regex_search(svg, m, root)) return std::nullopt;
  return Size{std::stoi(m[1]), std::stoi(m[2])};
}

struct Rgba {
  std::uint8_t r, g, b, a;
};

// A decoded picture with its pixels row by row from the top and no padding between rows. At()
// checks no bounds: in a picture 30 wide, (2, 1) is element 32, so callers keep x and y inside
// size.
struct Picture {
  Size size;
  std::vector<Rgba> px;
  const Rgba& At(int x, int y) const { return px[static_cast<std::size_t>(y) * size.w + x]; }
};

// Decodes a PNG or SVG into plain RGBA pixels, or gives nullopt when reading or converting fails.
// The smart pointers free both surfaces on every way out, and the returned picture owns a copy of
// the pixels.
std::optional<Picture> Load(const fs::path& p) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> raw(IMG_Load(p.c_str()),
                                                               SDL_FreeSurface);
  if (!raw) return std::nullopt;
  // RGBA32 means the bytes lie in memory as red, green, blue, alpha on either byte order, so the
  // copy below can index them directly whatever format the file was decoded to.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
      SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!s) return std::nullopt;
  Picture pic{{s->w, s->h}, {}};
  for (int y = 0; y < s->h; ++y) {
    // A surface row can be longer than 4 * w bytes because of padding, so the start of each row
    // comes from the pitch rather than from the width.
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      pic.px.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
    }
  }
  return pic;
}

// What a frame looks like from far away: where its ink is.
struct Footprint {
  int lowestRow = -1;        // any ink, the ground shadow included
  int lowestOpaqueRow = -1;  // feet, legs, or a floating body
  int topOpaqueRow = -1;
  double centreX = 0;
  std::size_t visible = 0;
};

// Scans from top to bottom, so the last row written is the lowest one and the first opaque row met
// is the top. A fully transparent picture keeps the rows at -1 and the centre at 0.
Footprint FootprintOf(const Picture& p) {
  Footprint f;
  double sumX = 0;
  for (int y = 0; y < p.size.h; ++y) {
    for (int x = 0; x < p.size.w; ++x) {
      if (p.At(x, y).a == 0) continue;
      f.lowestRow = y;
      // Alpha of 200 or more counts as solid body. Fainter pixels, such as a soft shadow, still
      // move lowestRow and the centre but leave the opaque rows alone.
      if (p.At(x, y).a >= 200) {
        f.lowestOpaqueRow = y;
        if (f.topOpaqueRow < 0) f.topOpaqueRow = y;
      }
      // Each visible pixel weighs the same whatever its alpha, so centreX is the mean column of
      // the ink: pixels at columns 10, 11 and 15 give 12.
      sumX += x;
      ++f.visible;
    }
  }
  if (f.visible > 0) f.centreX = sumX / static_cast<double>(f.visible);
  return f;
}

// Packs the three channels into one number as the set's key, so 0x33, 0x66, 0xCC becomes 0x3366CC.
// Pixels with alpha below 128 are left out, which keeps the faint outer edge of a shape from
// counting as a colour.
std::size_t DistinctOpaqueColours(const Picture& p) {
  std::set<std::uint32_t> colours;
  for (const Rgba& c : p.px) {
    if (c.a >= 128) colours.insert((c.r << 16) | (c.g << 8) | c.b);
  }
  return colours.size();
}

// Runs the generator once for a whole suite, since its tests only read the result. The
// parameterised fixtures below inherit from it, and GoogleTest repeats the suite's set-up for each
// of them, filling the same static members again.
class ArtgenOutput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    out_ = FreshDir("out");
    // The result is stored instead of asserted here, so that SetUp can fail each test with the
    // real cause rather than with a series of missing pictures.
    generated_ = RunGenerator(out_);
  }
  static void TearDownTestSuite() { fs::remove_all(out_); }
  void SetUp() override { ASSERT_TRUE(generated_) << "dilly-artgen failed"; }

  static inline fs::path out_;
  static inline bool generated_ = false;
};

TEST(ArtgenRuns, SameInputGivesSameBytes) {
  const fs::path a = FreshDir("a"), b = FreshDir("b");
  ASSERT_TRUE(RunGenerator(a));
  ASSERT_TRUE(RunGenerator(b));
  const auto files = RelativeFiles(a);
  // Two empty folders would compare equal, so the run must have produced something before the
  // comparison means anything.
  ASSERT_FALSE(files.empty());
  // Equal listings come first: after this, each name taken from a is known to exist in b, and an
  // empty read cannot hide a missing file.
  ASSERT_EQ(files, RelativeFiles(b));
  for (const std::string& f : files) {
    EXPECT_EQ(ReadAll(a / f), ReadAll(b / f)) << f;
  }
  fs::remove_all(a);
  fs::remove_all(b);
}

// Unlike the plain run, --rasters works on a folder that already holds packs with sprites and puts
// a rasters folder beside them. The caller must therefore lay out the SVGs first.
bool RunRasters(const fs::path& out) {
  const std::string cmd =
      "\"" + std::string(DILLY_ARTGEN_EXE) + "\" --rasters \"" + out.string() + "\" > /dev/null";
  return std::system(cmd.c_str()) == 0;
}

// The icons land directly in out, not under packs, which is why the test loads them by bare file
// name.
bool RunWebIcons(const fs::path& out) {
  const std::string cmd =
      "\"" + std::string(DILLY_ARTGEN_EXE) + "\" --web-icons \"" + out.string() + "\" > /dev/null";
  return std::system(cmd.c_str()) == 0;
}

// A launcher crops a maskable icon to its own shape, keeping at least the centre circle of
// four fifths: the ground must fill the square and Lumo stay inside that circle. The plain
// icons are a rounded tile with see-through corners.
TEST(ArtgenWebIcons, SizesPhonesAskForAndAMaskableOneKeepsLumoInItsSafeCircle) {
  const fs::path dir = FreshDir("web-icons");
  ASSERT_TRUE(RunWebIcons(dir));
  struct Case {
    const char* file;
    int size;
    bool maskable;
  };
  // The touch icon is listed as maskable because it has to meet the same rules: opaque to the
  // corners, with the figure inside the circle.
  for (const Case& c :
       {Case{"icon-192.png", 192, false}, Case{"icon-512.png", 512, false},
        Case{"icon-maskable-512.png", 512, true}, Case{"apple-touch-icon.png", 180, true}}) {
    SCOPED_TRACE(c.file);
    const auto pic = Load(dir / c.file);
    ASSERT_TRUE(pic);
    ASSERT_EQ(pic->size.w, c.size);
    ASSERT_EQ(pic->size.h, c.size);
    const int last = c.size - 1;
    EXPECT_GT(pic->At(c.size / 2, c.size / 2).a, 200);
    for (auto [x, y] :
         {std::pair{0, 0}, std::pair{last, 0}, std::pair{0, last}, std::pair{last, last}}) {
      // Exact values are expected at the four corners: 255 where the ground must fill the square,
      // and 0 where the rounded tile leaves the corner open.
      EXPECT_EQ(pic->At(x, y).a, c.maskable ? 255 : 0) << x << "," << y;
    }
    if (!c.maskable) continue;
    // The ground changes only from top to bottom: outside the circle every pixel of a row
    // is the colour at its left end, so nothing of Lumo is there.
    const double centre = c.size / 2.0, safe = 0.4 * c.size;
    // Counts the pixels that differ from the ground. The circle they must stay in has a radius of
    // 0.4 of the side, so for 512 pixels the centre is 256 and the radius 204.8, and for 180 they
    // are 90 and 72.
    int mascot = 0;
    for (int y = 0; y < c.size; ++y) {
      // The left end of the row serves as the ground colour, which relies on the figure not
      // reaching column 0.
      const Rgba& ground = pic->At(0, y);
      for (int x = 0; x < c.size; ++x) {
        const Rgba& px = pic->At(x, y);
        // A difference of up to 2 in a channel still counts as ground, so rounding in a gradient
        // is not taken for part of the figure.
        const bool same = std::abs(px.r - ground.r) <= 2 && std::abs(px.g - ground.g) <= 2 &&
                          std::abs(px.b - ground.b) <= 2;
        if (same) continue;
        ++mascot;
        // The half moves the measurement from the pixel's corner to its middle, which keeps the
        // test symmetric around the centre of the square.
        EXPECT_LE(std::hypot(x + 0.5 - centre, y + 0.5 - centre), safe) << x << "," << y;
        // One stray pixel is enough to fail; going on could print a message for thousands of them.
        if (HasFailure()) return;
      }
    }
    // An icon of bare ground would pass the circle check, so at least a twentieth of the square
    // must be figure: more than 13107 pixels at 512, more than 1620 at 180.
    EXPECT_GT(mascot, c.size * c.size / 20);
  }
  fs::remove_all(dir);
}

// Every SVG of every pack gets a raster with the very pixels the SVG reader draws; rasters
// of SVGs that are gone or changed are removed; an unchanged raster is not written again.
TEST(ArtgenRasters, EachSvgGetsItsPixelsUnderItsHashAndStaleOnesGo) {
  const fs::path root = FreshDir("rasters");
  const fs::path pack = root / "packs" / "P";
  const std::string flag =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"20\"><circle cx=\"15\" "
      "cy=\"10\" r=\"9\" fill=\"#3366CC\"/></svg>";
  const std::string dot =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect x=\"1\" y=\"1\" "
      "width=\"6\" height=\"6\" fill=\"#CC3300\" opacity=\"0.5\"/></svg>";
  fs::create_directories(pack / "sprites" / "Sub");
  std::ofstream(pack / "sprites" / "Flag.svg") << flag;
  std::ofstream(pack / "sprites" / "Sub" / "Dot.svg") << dot;
  fs::create_directories(pack / "rasters");
  // Two stale rasters are planted. This one has no SVG of its name at all.
  std::ofstream(pack / "rasters" / "Gone.0123456789abcdef.png") << "old";
  // This one belongs to an existing SVG but carries the key of a different text, one space longer,
  // as if Flag.svg had been edited since the raster was made.
  std::ofstream(pack / "rasters" / ("Flag." + engine::RasterKey(flag + " ") + ".png")) << "old";
  ASSERT_TRUE(RunRasters(root));

  const fs::path flagPng = engine::RasterPath(pack, "Flag", engine::RasterKey(flag));
  const fs::path dotPng = engine::RasterPath(pack, "Sub/Dot", engine::RasterKey(dot));
  // Comparing the full listing checks three things at once: both stale files are gone, both new
  // ones exist under their hashed names, and the raster of Sub/Dot kept its subfolder. The
  // expected order is the sorted one, Flag before Sub.
  EXPECT_EQ(RelativeFiles(pack / "rasters"),
            (std::vector<std::string>{fs::relative(flagPng, pack / "rasters").string(),
                                      fs::relative(dotPng, pack / "rasters").string()}));
  for (const auto& [svg, png] : {std::pair{pack / "sprites" / "Flag.svg", flagPng},
                                 std::pair{pack / "sprites" / "Sub" / "Dot.svg", dotPng}}) {
    SCOPED_TRACE(png.string());
    const auto drawn = Load(svg), stored = Load(png);
    ASSERT_TRUE(drawn && stored);
    ASSERT_EQ(stored->size, drawn->size);
    // No tolerance here, alpha included: a stored raster takes the place of drawing the SVG, so
    // one differing channel would already be a visible change of source.
    for (std::size_t i = 0; i < drawn->px.size(); ++i) {
      const Rgba &a = drawn->px[i], &b = stored->px[i];
      ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << "pixel " << i;
    }
  }
  const auto before = fs::last_write_time(flagPng);
  // Moving the time back an hour makes a rewrite show, because a new write would stamp the current
  // time. Without it, a second write within the clock's resolution could go unnoticed.
  fs::last_write_time(flagPng, before - std::chrono::hours(1));
  ASSERT_TRUE(RunRasters(root));
  EXPECT_EQ(fs::last_write_time(flagPng), before - std::chrono::hours(1));
  fs::remove_all(root);
}

// The list the app codes against and what the generator writes must be the same set.
TEST_F(ArtgenOutput, WritesExactlyTheNamedPictures) {
  // A set lets a picture be named by more than one list without harm, since duplicates collapse
  // into one entry.
  std::set<std::string> named;
  auto name = [&](std::string_view pack, std::string_view n) {
    // Names are stored as paths relative to the output folder, the same form RelativeFiles gives,
    // so both sets can be searched with each other's entries.
    named.insert(fs::relative(SpriteFile(out_, pack, n), out_).string());
  };
  for (const auto& c : content::kCharacterArt) {
    name(content::ArtPacks::PUBLIC, c.portrait);
    for (auto f : c.idle) name(content::ArtPacks::PUBLIC, f);
    for (auto f : c.talk) name(content::ArtPacks::PUBLIC, f);
    name(content::ArtPacks::DART, c.dartHolder);
  }
  for (auto k : content::kKitSprites) name(content::ArtPacks::PUBLIC, k);
  for (auto n : content::game01::kSprites) name(content::ArtPacks::DART, n);
  for (auto n : content::game02::kSprites) name(content::ArtPacks::LOTTERY, n);
  for (auto n : content::game03::kSprites) name(content::ArtPacks::LAMP, n);
  for (auto n : content::game04::kGame04Art) name(content::game04::kArtPack, n);
  for (auto n : content::game05::kGame05Art) name(content::game05::kArtPack, n);
  for (auto n : content::game06::kGame06Art) name(content::game06::kArtPack, n);
  for (auto k : content::kTeachPictures) name(content::TeachArt::PACK, k);
  for (auto k : content::kChooseCharacterSprites) name(content::ChooseCharacterArt::PACK, k);
  for (auto k : content::kChooseGameSprites) name(content::ChooseGameArt::PACK, k);
  // Card names are derived from the enum: a game X needs Btn_X and Btn_X_pressed. A new enumerator
  // therefore fails this test until the generator draws both of its cards.
  for (std::string_view game : EnumNames<EGame>::names) {
    name(content::ChooseGameArt::PACK, "Btn_" + std::string(game));
    name(content::ChooseGameArt::PACK, "Btn_" + std::string(game) + "_pressed");
  }
  for (auto k : content::kOptionSprites) name(content::OptionArt::PACK, k);
  named.insert(std::string(content::kIconSvg));
  named.insert(std::string(content::kIconPng));

  const auto files = RelativeFiles(out_);
  const std::set<std::string> written(files.begin(), files.end());
  // The sets are checked in both directions, so the message tells a name without a picture from a
  // picture that no header names.
  for (const auto& n : named) EXPECT_TRUE(written.contains(n)) << "not generated: " << n;
  for (const auto& w : written) EXPECT_TRUE(named.contains(w)) << "not in a names header: " << w;
}

// Plain pictures that are meant to be one colour; everything else must be real art.
struct FlatSprite {
  const char* file;
  Rgba colour;
  int slack;  // the rasteriser rounds through premultiplied alpha
};

TEST_F(ArtgenOutput, EverySvgLoadsAtItsNativeSizeAndIsDrawn) {
  const FlatSprite flat[] = {
      {"packs/Public/sprites/White.svg", {255, 255, 255, 255}, 0},
      {"packs/Public/sprites/Mask.svg", {0x4A, 0x3B, 0x52, 140}, 3},
  };
  std::size_t checked = 0;
  for (const std::string& f : RelativeFiles(out_)) {
    // The listing also holds the icon's PNG, which declares no size in text and has a test of its
    // own.
    if (!f.ends_with(".svg")) continue;
    SCOPED_TRACE(f);
    ++checked;
    const std::string svg = ReadAll(out_ / f);
    const auto declared = DeclaredSize(svg);
    ASSERT_TRUE(declared.has_value()) << "no width/height";
    // The text is searched because an element that the SVG reader skips leaves a hole in the
    // picture without making Load fail. The tags are left open, so "<text" matches with or without
    // attributes.
    for (const char* banned :
         {"<use", "<symbol", "<text", "<filter", "<mask", "<clipPath", "<style", "<image"}) {
      EXPECT_EQ(svg.find(banned), std::string::npos) << banned;
    }
    const auto pic = Load(out_ / f);
    ASSERT_TRUE(pic.has_value()) << IMG_GetError();
    // The reader must arrive at the size the file states, as widgets are laid out by that native
    // size.
    EXPECT_EQ(pic->size, *declared);

    const auto* plain = std::find_if(std::begin(flat), std::end(flat),
                                     [&](const FlatSprite& s) { return f == s.file; });
    if (plain != std::end(flat)) {
      for (const Rgba& c : pic->px) {
        // For Mask.svg the red value 0x4A is 74, so with a slack of 3 anything from 71 to 77
        // passes. The assertions leave at the first wrong pixel instead of reporting the whole
        // picture.
        ASSERT_NEAR(c.r, plain->colour.r, plain->slack);
        ASSERT_NEAR(c.g, plain->colour.g, plain->slack);
        ASSERT_NEAR(c.b, plain->colour.b, plain->slack);
        ASSERT_NEAR(c.a, plain->colour.a, plain->slack);
      }
      // A flat picture must not reach the checks below, as one colour can never satisfy the demand
      // for two.
      continue;
    }
    const Footprint fp = FootprintOf(*pic);
    // More than a twentieth of the canvas must carry ink: a 100 by 100 picture needs over 500
    // visible pixels. This catches an SVG that loads but draws next to nothing.
    EXPECT_GT(fp.visible, pic->px.size() / 20) << "mostly empty";
    EXPECT_GE(DistinctOpaqueColours(*pic), 2u);
  }
  // If no SVG had been written, the loop would pass without checking anything.
  EXPECT_GT(checked, 0u);
}

TEST_F(ArtgenOutput, IconPngIs256Square) {
  const auto png = Load(out_ / std::string(content::kIconPng));
  ASSERT_TRUE(png.has_value()) << IMG_GetError();
  EXPECT_EQ(png->size, (Size{256, 256}));
  const auto svg = Load(out_ / std::string(content::kIconSvg));
  ASSERT_TRUE(svg.has_value());
  // Equal sizes are required before the loop, which uses one index for both pixel arrays.
  ASSERT_EQ(svg->size, png->size);
  // The PNG is the SVG as the app would draw it.
  std::size_t differing = 0;
  for (std::size_t i = 0; i < png->px.size(); ++i) {
    // The comparison covers the shape alone: alpha may differ by up to 2 from rounding, and
    // colours are not compared here.
    if (std::abs(png->px[i].a - svg->px[i].a) > 2) ++differing;
  }
  EXPECT_EQ(differing, 0u);
}

TEST_F(ArtgenOutput, PressedStatesMatchTheirButtonsInSizeButNotInLook) {
  using K = content::KitSprites;
  using G = content::GameButtonArt;
  struct Pair {
    std::string_view pack, normal, pressed;
  };
  // The pairs built from these names are views into these strings, so cards has to live as long as
  // pairs and must not change once the views are taken. That is why the pairs are added in a
  // separate loop after the last name.
  std::vector<std::string> cards;  // the game choice page's, one pair a game
  cards.reserve(2 * EnumNames<EGame>::names.size());
  // The second picture of a pair is whatever replaces the first on the same button, be it a
  // pressed, a lit or a disabled look. A difference in size would make the button jump when they
  // swap.
  std::vector<Pair> pairs{
      {content::ArtPacks::PUBLIC, K::BACK, K::BACK_PRESSED},
      {content::ArtPacks::PUBLIC, K::HOME, K::HOME_PRESSED},
      {content::ArtPacks::PUBLIC, K::AGAIN, K::AGAIN_PRESSED},
      {content::ArtPacks::PUBLIC, K::SHARE, K::SHARE_PRESSED},
      {content::ArtPacks::PUBLIC, K::SAVE, K::SAVE_PRESSED},
      {content::ArtPacks::PUBLIC, K::BUTTON, K::BUTTON_PRESSED},
      {content::ArtPacks::PUBLIC, K::PANEL, K::PANEL_PRESSED},
      {content::ArtPacks::DART, content::game01::Art::SHOOT_BUTTON,
       content::game01::Art::SHOOT_BUTTON_LIGHT},
      {content::ArtPacks::LOTTERY, content::game02::Art::START, content::game02::Art::START_LIGHT},
      {content::ArtPacks::LOTTERY, content::game02::Art::SKIP, content::game02::Art::SKIP_LIGHT},
      {content::ArtPacks::LOTTERY, content::game02::Art::CLOSE, content::game02::Art::CLOSE_LIGHT},
      {content::game04::kArtPack, content::game04::Game04Sprites::ROLL_BUTTON,
       content::game04::Game04Sprites::ROLL_BUTTON_PRESSED},
      {content::game06::kArtPack, content::game06::Game06Sprites::START,
       content::game06::Game06Sprites::START_PRESSED},
  };
  for (std::string_view pack :
       {content::ArtPacks::DART, content::ArtPacks::LOTTERY, content::ArtPacks::LAMP}) {
    // Each of these three packs carries its own copy of the four buttons, which adds twelve pairs.
    for (auto [normal, pressed] : {std::pair{G::AGAIN, G::AGAIN_LIGHT},
                                   {G::HOME, G::HOME_LIGHT},
                                   {G::SHARE, G::SHARE_LIGHT},
                                   {G::CONFIRM, G::CONFIRM_LIGHT}}) {
      pairs.push_back({pack, normal, pressed});
    }
  }
  // The games without option cards carry the toolbar alone.
  for (std::string_view pack :
       {content::game04::kArtPack, content::game05::kArtPack, content::game06::kArtPack}) {
    for (auto [normal, pressed] : {std::pair{G::AGAIN, G::AGAIN_LIGHT},
                                   {G::HOME, G::HOME_LIGHT},
                                   {G::SHARE, G::SHARE_LIGHT}}) {
      pairs.push_back({pack, normal, pressed});
    }
  }
  {
    using C = content::ChooseCharacterArt;
    using O = content::OptionArt;
    const std::string_view cc = C::PACK, op = O::PACK;
    // ADD_OPTION is listed twice, because both its pressed and its disabled look have to fit the
    // same normal picture.
    for (auto [pack, normal, pressed] :
         std::initializer_list<std::tuple<std::string_view, std::string_view, std::string_view>>{
             {cc, C::PREVIOUS, C::PREVIOUS_PRESSED},
             {cc, C::NEXT, C::NEXT_PRESSED},
             {cc, C::CONFIRM, C::CONFIRM_PRESSED},
             {op, O::LIST_ROW, O::LIST_ROW_PRESSED},
             {op, O::EDIT_LIST, O::EDIT_LIST_PRESSED},
             {op, O::REMOVE_LIST, O::REMOVE_LIST_PRESSED},
             {op, O::ADD_LIST, O::ADD_LIST_PRESSED},
             {op, O::MODE_REMOVE, O::MODE_REMOVE_PRESSED},
             {op, O::MODE_EDIT, O::MODE_EDIT_PRESSED},
             {op, O::REMOVE_OPTION, O::REMOVE_OPTION_PRESSED},
             {op, O::ADD_OPTION, O::ADD_OPTION_PRESSED},
             {op, O::ADD_OPTION, O::ADD_OPTION_DISABLED},
             {op, O::DETERMINE, O::DETERMINE_PRESSED},
             {op, O::CANCEL, O::CANCEL_PRESSED},
         }) {
      pairs.push_back({pack, normal, pressed});
    }
    for (std::string_view game : EnumNames<EGame>::names) {
      cards.push_back("Btn_" + std::string(game));
      cards.push_back(cards.back() + "_pressed");
    }
    // Names were added in twos, so an even index holds the normal card and the next odd one its
    // pressed look.
    for (std::size_t i = 0; i < cards.size(); i += 2)
      pairs.push_back({content::ChooseGameArt::PACK, cards[i], cards[i + 1]});
  }
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(std::string(pair.pack) + "/" + std::string(pair.normal));
    const auto a = Load(SpriteFile(out_, pair.pack, pair.normal));
    const auto b = Load(SpriteFile(out_, pair.pack, pair.pressed));
    ASSERT_TRUE(a && b);
    // This has to stop the test rather than just record a failure: the loop below walks both
    // arrays with the index of the first.
    ASSERT_EQ(a->size, b->size);
    EXPECT_GE(a->size.h, 88) << "buttons are at least 88 px tall";
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a->px.size(); ++i) {
      const Rgba &p = a->px[i], &q = b->px[i];
      if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) ++differing;
    }
    // A pixel counts when one of its channels differs at all, and more than a twentieth must: for
    // a 200 by 100 button, over 1000 of its 20000 pixels. A barely changed copy would give the
    // player no feedback.
    EXPECT_GT(differing, a->px.size() / 20);
  }
}

// The page shows FOLDER + path + two digits for each of a page's pictures, in one image.
TEST_F(ArtgenOutput, TutorialPagesFindTheirPicturesByPath) {
  // Collects the names the pages will ask for, to be compared at the end with the list of pictures
  // in the header.
  std::set<std::string> expected;
  std::optional<Size> size;
  ASSERT_GE(content::kTeachPages.size(), 4u);
  for (const auto& page : content::kTeachPages) {
    SCOPED_TRACE(std::string(page.path));
    EXPECT_GE(page.itemCount, 2);
    EXPECT_LE(page.itemCount, 4);
    for (int i = 0; i < page.itemCount; ++i) {
      char index[16];
      // Two digits with a leading zero, counted from zero: a page of three pictures asks for 00,
      // 01 and 02.
      std::snprintf(index, sizeof index, "%02d", i);
      const std::string name =
          std::string(content::TeachArt::FOLDER) + std::string(page.path) + index;
      expected.insert(name);
      const auto pic = Load(SpriteFile(out_, content::TeachArt::PACK, name));
      ASSERT_TRUE(pic.has_value()) << name;
      // The first picture loaded sets the size for the pictures of all pages, not just for its own
      // page.
      if (!size) size = pic->size;
      EXPECT_EQ(pic->size, *size) << name;
    }
  }
  const std::set<std::string> listed(content::kTeachPictures.begin(),
                                     content::kTeachPictures.end());
  // Set equality fails both for a page whose picture is not listed and for a listed picture that
  // no page shows.
  EXPECT_EQ(listed, expected);
}

// The pages that show the chosen mascot carry the same portraits as "Public".
TEST_F(ArtgenOutput, PagePortraitsAreThePublicOnes) {
  // The three arrays are read with one index, so they must list the characters in the same order.
  for (std::size_t i = 0; i < content::kCharacterArt.size(); ++i) {
    const auto pub =
        ReadAll(SpriteFile(out_, content::ArtPacks::PUBLIC, content::kCharacterArt[i].portrait));
    // ReadAll gives an empty string for a missing file, so without this check three missing
    // portraits would count as equal.
    ASSERT_FALSE(pub.empty());
    EXPECT_EQ(
        ReadAll(SpriteFile(out_, content::ChooseGameArt::PACK, content::kChooseGamePortraits[i])),
        pub)
        << i;
    EXPECT_EQ(ReadAll(SpriteFile(out_, content::OptionArt::PACK, content::kOptionPortraits[i])),
              pub)
        << i;
  }
}

// One case per character: its loops must play without jumping.
class CharacterLoops : public ArtgenOutput, public ::testing::WithParamInterface<int> {};

TEST_P(CharacterLoops, FramesShareCanvasAndBaselineAndMove) {
  const auto& art = content::kCharacterArt[static_cast<std::size_t>(GetParam())];
  const auto portrait = Load(SpriteFile(out_, content::ArtPacks::PUBLIC, art.portrait));
  ASSERT_TRUE(portrait.has_value());
  // The portrait is the yardstick for both loops: a widget can go from it to a frame, so canvas,
  // ground and centre are held against it rather than against the first frame.
  const Footprint still = FootprintOf(*portrait);
  // A floating character may bob off the ground by this much; the others keep their feet.
  constexpr int kMaxFloat = 12;
  // Bob and squash together move the top of the head by at most this much.
  constexpr int kMaxHeadTravel = 24;

  const std::vector<std::string_view> idle(art.idle.begin(), art.idle.end());
  const std::vector<std::string_view> talk(art.talk.begin(), art.talk.end());
  for (const auto& loop : {idle, talk}) {
    std::vector<Picture> frames;
    // Rows count downwards, so the highest head has the smallest row. Both start at the opposite
    // extreme, and the first frame then replaces them.
    int highest = still.lowestRow, lowest = 0;
    for (std::string_view name : loop) {
      SCOPED_TRACE(std::string(name));
      auto pic = Load(SpriteFile(out_, content::ArtPacks::PUBLIC, name));
      ASSERT_TRUE(pic.has_value());
      EXPECT_EQ(pic->size, portrait->size);
      const Footprint fp = FootprintOf(*pic);
      // The shadow's row must match exactly even for a floating character: the body may rise, but
      // what it casts stays on the ground.
      EXPECT_EQ(fp.lowestRow, still.lowestRow) << "the shadow left the ground";
      EXPECT_LE(fp.lowestOpaqueRow, still.lowestOpaqueRow) << "sank below the ground";
      // Together with the line above this gives a one-sided range: if the portrait's feet are on
      // row 200, a frame's may be anywhere from 188 to 200.
      EXPECT_GE(fp.lowestOpaqueRow, still.lowestOpaqueRow - kMaxFloat) << "jumped off the ground";
      EXPECT_NEAR(fp.centreX, still.centreX, 8) << "the body slid sideways";
      highest = std::min(highest, fp.topOpaqueRow);
      lowest = std::max(lowest, fp.topOpaqueRow);
      frames.push_back(std::move(*pic));
    }
    // Measures the spread over the whole loop, not between neighbours: tops at rows 40, 52 and 60
    // give 20, which is within the limit of 24.
    EXPECT_LE(lowest - highest, kMaxHeadTravel) << "the head jumps within the loop";
    // Each step of the cycle, the last back to the first included, changes the picture.
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const Picture& a = frames[i];
      const Picture& b = frames[(i + 1) % frames.size()];
      // The size check above only records a failure and lets the test go on, so unequal frames are
      // skipped here to keep the shared index inside both arrays.
      if (a.size != b.size) continue;
      std::size_t differing = 0;
      for (std::size_t k = 0; k < a.px.size(); ++k) {
        // A pixel counts as changed when its alpha or its red differs, so a step of the loop has
        // to show in one of those two.
        if (a.px[k].a != b.px[k].a || a.px[k].r != b.px[k].r) ++differing;
      }
      EXPECT_GT(differing, 50u) << loop[i] << " -> " << loop[(i + 1) % loop.size()];
    }
  }
}

// Turns the parameter into a readable test name. The table is indexed directly, so it needs one
// entry for each character in kCharacterArt, in the same order; a new character has to be added
// here too.
std::string CharacterCaseName(const ::testing::TestParamInfo<int>& info) {
  static const char* const names[] = {"Lumo", "Orange", "Chestnut", "Pig", "Seven"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Cast, CharacterLoops,
                         ::testing::Range(0, static_cast<int>(content::kCharacterArt.size())),
                         CharacterCaseName);

// Brightness weighted by how strongly the eye responds to each channel. The weights add up to 1,
// so black gives 0 and white 255, and differences can be read on the same scale as a channel.
double Luma(const Rgba& c) {
  return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
}

// The layout numbers the games place text and pointers by must match the pictures.
TEST_F(ArtgenOutput, LayoutNumbersInTheHeadersMatchThePictures) {
  namespace g5 = content::game05;
  const auto board = Load(SpriteFile(out_, g5::kArtPack, g5::Game05Sprites::BOARD));
  ASSERT_TRUE(board.has_value());
  for (int row = 0; row < 5; ++row) {
    for (int x : g5::kBoardSlotColumnsX) {
      // Row 0 lies at kBoardSlotFirstY and each further row one step lower. The comparison point
      // is half a step below the slot, so for the last row that point must still be on the board.
      const int y = g5::kBoardSlotFirstY + row * g5::kBoardSlotStepY;
      // An engraved slot is darker than the wood halfway to the next one.
      EXPECT_LT(Luma(board->At(x, y)), Luma(board->At(x, y + g5::kBoardSlotStepY / 2)) - 20)
          << "slot at " << x << "," << y;
    }
  }
  const auto disc = Load(SpriteFile(out_, g5::kArtPack, g5::Game05Sprites::DISC));
  ASSERT_TRUE(disc.has_value());
  // Brackets the pointer's tip vertically: six pixels below it the disc is solid, six above it
  // there is nothing. A tip drawn elsewhere than the header says breaks one of the two lines.
  EXPECT_GE(disc->At(g5::kDiscPointerTipX, g5::kDiscPointerTipY + 6).a, 200);
  EXPECT_EQ(disc->At(g5::kDiscPointerTipX, g5::kDiscPointerTipY - 6).a, 0);

  namespace g6 = content::game06;
  const auto goal = Load(SpriteFile(out_, g6::kArtPack, g6::Game06Sprites::TRACK_GOAL));
  ASSERT_TRUE(goal.has_value());
  EXPECT_EQ(goal->size, (Size{g6::kTrackPieceWidth, g6::kTrackPieceHeight}));
  double darkest = 255, lightest = 0;
  // Walks down one column ten pixels to the left of the goal line, leaving out the rail at the top
  // and at the bottom so that its colour cannot supply the dark or light extreme.
  for (int y = g6::kTrackRail; y < g6::kTrackPieceHeight - g6::kTrackRail; y += 10) {
    darkest = std::min(darkest, Luma(goal->At(g6::kGoalLineX - 10, y)));
    lightest = std::max(lightest, Luma(goal->At(g6::kGoalLineX - 10, y)));
  }
  // The column must cross both a dark and a light square, over 150 levels of 255 apart. A goal
  // line drawn at another x would leave the column on plain track.
  EXPECT_GT(lightest - darkest, 150) << "no checkered line at the goal";
}

// Each character announces the race with frames of its own.
TEST(ArtNames, AnnouncerFramesBelongToOneCharacterEach) {
  std::set<std::string_view> seen;
  for (const auto& frames : content::game06::kCharacterArt) {
    // insert reports false when the name is already in the set, so this also fails when one
    // character lists the same frame twice.
    for (auto f : frames) EXPECT_TRUE(seen.insert(f).second) << "two characters share " << f;
  }
}

// The games' frame loops and the pictures they take turns with: a picture swapped for
// another on the same widget must keep its canvas and its ground, or it jumps.
struct GameLoop {
  // Becomes the last part of the test's name, so it must be unique among the loops and made of
  // letters and digits.
  std::string label;
  std::string_view pack;
  // Views into name tables that are not copied here, so those tables have to outlive the test
  // parameters.
  std::vector<std::string_view> frames;
  bool cyclic;                      // the last frame is followed by the first
  std::string_view basePack, base;  // shares canvas and ground with this picture
  bool grounded = true;             // stands on the ground (its lowest row is fixed)
  bool character = false;           // the head must not jump either
};

// GoogleTest finds this by argument type and prints the label in its messages, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const GameLoop& loop, std::ostream* os) {
  *os << loop.label;
}

// Builds the test parameters from names alone. GoogleTest asks for them while registering tests,
// before the generator has run, so no picture may be opened here.
std::vector<GameLoop> GameLoops() {
  using namespace content;
  std::vector<GameLoop> loops;
  // Indexed by character in the loops below, so it must cover kCharacterArt and keep its order,
  // like the table in CharacterCaseName.
  const char* const who[] = {"Lumo", "Orange", "Chestnut", "Pig", "Seven"};
  for (std::size_t c = 0; c < kCharacterArt.size(); ++c) {
    const auto& host = game02::kHostFrames[c];
    loops.push_back({std::string("LotteryHost") + who[c],
                     ArtPacks::LOTTERY,
                     {host.begin(), host.end()},
                     true,
                     ArtPacks::PUBLIC,
                     kCharacterArt[c].portrait,
                     true,
                     true});
    const auto& lamp = game03::kCharacterLampArt[c];
    // The resting picture goes first, followed by the talking frames, so the step from rest into
    // talk is checked along with the steps between them.
    std::vector<std::string_view> genie{lamp.genie};
    genie.insert(genie.end(), lamp.talk.begin(), lamp.talk.end());
    // Not cyclic: the last talking frame is not compared with the resting picture at the front.
    loops.push_back({std::string("Genie") + who[c], ArtPacks::LAMP, genie, false, ArtPacks::PUBLIC,
                     kCharacterArt[c].portrait, true, true});
    // The rubbing frames are the same for every character, but each character has a lamp of its
    // own, so they are checked once against each lamp. Only canvas and movement matter here, as
    // grounded is false.
    loops.push_back({std::string("Rub") + who[c],
                     ArtPacks::LAMP,
                     {game03::kRubFrames.begin(), game03::kRubFrames.end()},
                     true,
                     ArtPacks::LAMP,
                     lamp.lamp,
                     false});
  }
  for (std::size_t c = 0; c < kCharacterArt.size(); ++c) {
    const auto& god = game04::kCharacterArt[c];
    // The base is the still picture from the game's own pack, not the public portrait, because
    // that is what these frames share canvas and ground with.
    loops.push_back({std::string("GodIdle") + who[c],
                     game04::kArtPack,
                     {god.idle.begin(), god.idle.end()},
                     true,
                     game04::kArtPack,
                     god.still,
                     true,
                     true});
    const auto& charm = game05::kCharacterArt[c];
    loops.push_back({std::string("Charm") + who[c],
                     game05::kArtPack,
                     {charm.begin(), charm.end()},
                     true,
                     ArtPacks::PUBLIC,
                     kCharacterArt[c].portrait,
                     true,
                     true});
    const auto& announcer = game06::kCharacterArt[c];
    loops.push_back({std::string("Announcer") + who[c],
                     game06::kArtPack,
                     {announcer.begin(), announcer.end()},
                     true,
                     ArtPacks::PUBLIC,
                     kCharacterArt[c].portrait,
                     true,
                     true});
  }
  // With its own first frame as the base, the loop is checked against itself: the later frames
  // must keep the first one's canvas and lowest row.
  loops.push_back({"Candle1",
                   game05::kArtPack,
                   {game05::kCandle1Frames.begin(), game05::kCandle1Frames.end()},
                   true,
                   game05::kArtPack,
                   game05::kCandle1Frames[0]});
  loops.push_back({"Candle2",
                   game05::kArtPack,
                   {game05::kCandle2Frames.begin(), game05::kCandle2Frames.end()},
                   true,
                   game05::kArtPack,
                   game05::kCandle2Frames[0]});
  // Smoke is neither cyclic nor grounded: it plays from first to last, and its lowest row is free
  // to rise.
  loops.push_back({"Smoke",
                   game05::kArtPack,
                   {game05::kSmokeFrames.begin(), game05::kSmokeFrames.end()},
                   false,
                   game05::kArtPack,
                   game05::kSmokeFrames[0],
                   false});
  // The sprites lie in groups of three, so horse index 2 starts at element 6 and uses 6, 7 and 8.
  // Labels count from one, which makes that horse "Horse3".
  for (int h = 0; h < game06::kHorseCount; ++h) {
    // Standing and the two gallop frames take turns on one horse, on one lane.
    const auto* f = &game06::kHorseSprites[static_cast<std::size_t>(3 * h)];
    loops.push_back({"Horse" + std::to_string(h + 1),
                     game06::kArtPack,
                     {f[0], f[1], f[2]},
                     true,
                     game06::kArtPack,
                     f[0]});
  }
  // Churn and Shoot each take the other's first frame as base, so the two sequences must agree on
  // canvas and ground and one can follow the other without a jump.
  loops.push_back({"Churn",
                   ArtPacks::LOTTERY,
                   {game02::kChurnFrames.begin(), game02::kChurnFrames.end()},
                   true,
                   ArtPacks::LOTTERY,
                   game02::kShootFrames[0]});
  loops.push_back({"Shoot",
                   ArtPacks::LOTTERY,
                   {game02::kShootFrames.begin(), game02::kShootFrames.end()},
                   false,
                   ArtPacks::LOTTERY,
                   game02::kChurnFrames[0]});
  loops.push_back({"Hint",
                   ArtPacks::LOTTERY,
                   {game02::kHintFrames.begin(), game02::kHintFrames.end()},
                   true,
                   ArtPacks::LOTTERY,
                   game02::kHintFrames[0]});
  return loops;
}

class GameFrames : public ArtgenOutput, public ::testing::WithParamInterface<GameLoop> {};

TEST_P(GameFrames, ShareCanvasAndGroundAndMove) {
  const GameLoop& loop = GetParam();
  const auto base = Load(SpriteFile(out_, loop.basePack, loop.base));
  ASSERT_TRUE(base.has_value()) << loop.base;
  const Footprint still = FootprintOf(*base);
  constexpr int kMaxHeadTravel = 24;
  std::vector<Picture> frames;
  // Starting at the full height and at 0 lets the first frame set both values. The top row is
  // gathered for each loop but used only for characters.
  int highest = base->size.h, lowest = 0;
  for (std::string_view name : loop.frames) {
    SCOPED_TRACE(std::string(name));
    auto pic = Load(SpriteFile(out_, loop.pack, name));
    ASSERT_TRUE(pic.has_value());
    // Stops the test on a mismatch, which is why the pixel loop further down can do without a size
    // check of its own.
    ASSERT_EQ(pic->size, base->size);
    const Footprint fp = FootprintOf(*pic);
    if (loop.grounded) {
      EXPECT_EQ(fp.lowestRow, still.lowestRow) << "left the ground";
    }
    highest = std::min(highest, fp.topOpaqueRow);
    lowest = std::max(lowest, fp.topOpaqueRow);
    frames.push_back(std::move(*pic));
  }
  if (loop.character) {
    EXPECT_LE(lowest - highest, kMaxHeadTravel) << "the head jumps";
  }
  // Four frames make four steps when the last leads back to the first, and three when it does not.
  // The size is unsigned, so a loop that is not cyclic needs at least one frame.
  const std::size_t steps = loop.cyclic ? frames.size() : frames.size() - 1;
  for (std::size_t i = 0; i < steps; ++i) {
    const Picture& a = frames[i];
    // The remainder wraps to frame 0 in the cyclic case alone; otherwise i + 1 stays below the
    // number of frames.
    const Picture& b = frames[(i + 1) % frames.size()];
    std::size_t differing = 0;
    for (std::size_t k = 0; k < a.px.size(); ++k) {
      if (a.px[k].a != b.px[k].a || a.px[k].r != b.px[k].r) ++differing;
    }
    // The threshold is a fixed count rather than a share of the canvas, so a small movement such
    // as a blink or a flicker is enough.
    EXPECT_GT(differing, 50u) << loop.frames[i] << " -> " << loop.frames[(i + 1) % frames.size()];
  }
}

INSTANTIATE_TEST_SUITE_P(Games, GameFrames, ::testing::ValuesIn(GameLoops()),
                         [](const ::testing::TestParamInfo<GameLoop>& info) {
                           // The label names the test directly, so a failing loop can be run again
                           // by a filter on its name.
                           return info.param.label;
                         });

}  // namespace

namespace {

// A game's pictures come from the file in its pack folder that the build finds: a generator
// built with one more such file (a game src/ does not know) draws that game's pack and its card
// on the game choice page, after the six, and the six are drawn as before.
TEST(Artgen, AGamesArtFileInItsPackFolderIsPickedUp) {
  const fs::path out = FreshDir("extra");
  const std::string cmd =
      "\"" + std::string(DILLY_ARTGEN_EXTRA_EXE) + "\" \"" + out.string() + "\" > /dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  // Asks for the extra game's own picture, both of its cards, and the card of a game that was
  // there before, which shows that the new file adds to the output and does not replace it.
  for (const auto& [pack, name] : {std::pair{"ExtraPack", "Extra_board"},
                                   {"ChooseGame", "Btn_EXTRA"},
                                   {"ChooseGame", "Btn_EXTRA_pressed"},
                                   {"ChooseGame", "Btn_HORSE"}}) {
    const fs::path file = SpriteFile(out, pack, name);
    SCOPED_TRACE(file.string());
    ASSERT_TRUE(fs::exists(file));
    // A file could exist and yet be empty or cut short, so its text must at least contain an SVG
    // root.
    EXPECT_NE(ReadAll(file).find("<svg"), std::string::npos);
  }
  // The new card has to be a drawing of its own, not a copy of another game's card under a new
  // name.
  EXPECT_NE(ReadAll(SpriteFile(out, "ChooseGame", "Btn_EXTRA")),
            ReadAll(SpriteFile(out, "ChooseGame", "Btn_HORSE")));
  const auto files = RelativeFiles(out);
  // Counts the files under one known game's pack, the trailing slash keeping longer pack names
  // out. More than ten must be there, so a pack that was merely started does not pass.
  EXPECT_GT(std::count_if(files.begin(), files.end(),
                          [](const std::string& f) { return f.rfind("packs/Game06/", 0) == 0; }),
            10);
  fs::remove_all(out);
}

}  // namespace
