// The generated clips, read back the way the app reads them (SDL_LoadWAV).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The kind decides how a clip is checked: music is looked for in page packs and the rest in both
// effect packs, Music and LoopEffect get the seam test, and Effect and LoopEffect share one length
// range.
enum class Kind { Effect, LoopEffect, Voice, Music };

struct AudioName {
  // The exact file name without .wav, spaces included: the one in "Edit _sound effect" is part of
  // the name on disk.
  const char* clip;
  Kind kind;
};

// Every sound name of the audio service with the clip name it looks up, written out here
// independently of the generator's own list.
constexpr AudioName kAudioNames[] = {
    {"Button_sound effect", Kind::Effect},
    {"Chose_sound effect", Kind::Effect},
    {"Card_sound effect", Kind::Effect},
    {"Smoke_sound effect", Kind::Effect},
    {"Result_sound effect", Kind::Effect},
    {"Bgm1", Kind::Music},
    {"Game01", Kind::Music},
    {"Game02", Kind::Music},
    {"Game03", Kind::Music},
    {"Game04", Kind::Music},
    {"Game05", Kind::Music},
    {"Game06", Kind::Music},
    {"Character_Lumosound effect", Kind::Voice},
    {"Character_桔子sound effect", Kind::Voice},
    {"Character_栗子 sound effect", Kind::Voice},
    {"Character_撲滿豬sound effect", Kind::Voice},
    {"Character_小7 sound effect", Kind::Voice},
    {"Ball_sound effect", Kind::LoopEffect},
    {"BallOut_sound effect", Kind::Effect},
    {"Board_sound effect", Kind::Effect},
    {"Dart_sound effect", Kind::Effect},
    {"Dish_sound effect", Kind::LoopEffect},
    {"Edit _sound effect", Kind::Effect},
    {"Horse_sound effect", Kind::LoopEffect},
    {"Random_sound effect", Kind::Effect},
    {"Reel_sound effect", Kind::Effect},
    {"Right_sound effect", Kind::Effect},
    {"Start_sound effect", Kind::Effect},
    {"Wrong_sound effect", Kind::Effect},
};

struct Page {
  const char* pack;
  const char* gameMusic;  // empty: the page plays only the welcome music
};

// The resource pack of every page; music is looked up in the current page's pack.
constexpr Page kPages[] = {
    {"Main", ""},         {"ChooseCharacter", ""}, {"ChooseGame", ""},   {"Option", ""},
    {"Game01", "Game01"}, {"Game02", "Game02"},    {"Game03", "Game03"}, {"Game04", "Game04"},
    {"Game05", "Game05"}, {"Game06", "Game06"},    {"CHOOSE_LIST", ""},  {"EDITOR_OPTIONS", ""},
    {"LOADING", ""},      {"TEACH", ""},
};

// ClipsAreDistinctAndTheSetsDiffer names these two packs itself, and the count in
// EverySoundNameResolvesInItsPacks assumes two, so a third needs changes there too.
constexpr const char* kEffectPacks[] = {"Audio_Default", "Audio_Google"};

fs::path ClipPath(const fs::path& assets, const std::string& pack, const std::string& clip) {
  return assets / "packs" / pack / "audio" / (clip + ".wav");
}

struct Clip {
  std::string pack, name;
  Kind kind;
  fs::path path;
};

// Every file the app may look up: effects and voices in both sets, music in each page pack.
std::vector<Clip> ExpectedClips(const fs::path& assets) {
  std::vector<Clip> clips;
  for (const AudioName& a : kAudioNames) {
    if (a.kind == Kind::Music) {
      for (const Page& p : kPages) {
        // Bgm1 matches every page, a game loop just the page that names it: Game01 lands in pack
        // Game01 alone, and an empty gameMusic matches no clip. The std::string makes this compare
        // text, not pointers.
        if (std::string(a.clip) == "Bgm1" || std::string(a.clip) == p.gameMusic) {
          clips.push_back({p.pack, a.clip, a.kind, ClipPath(assets, p.pack, a.clip)});
        }
      }
    } else {
      for (const char* pack : kEffectPacks) {
        clips.push_back({pack, a.clip, a.kind, ClipPath(assets, pack, a.clip)});
      }
    }
  }
  return clips;
}

// gtest finds this by argument-dependent lookup and prints the path in failures instead of the raw
// bytes of the struct.
void PrintTo(const Clip& c, std::ostream* out) {
  *out << c.path;
}

struct Wav {
  bool ok = false;
  std::string error;
  int rate = 0;
  std::vector<std::int16_t> samples;

  // Samples are mono, so 22050 of them at 22050 Hz make one second. Needs a clip with ok set,
  // since a failed load leaves rate at 0.
  double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

Wav Load(const fs::path& path) {
  Wav wav;
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &data, &bytes)) {
    wav.error = SDL_GetError();
    return wav;
  }
  // SDL_LoadWAV fills spec from the file, it is not a request, so this tests the file itself. A
  // wrong format counts as a failed load.
  if (spec.format != AUDIO_S16LSB || spec.channels != 1 ||
      (spec.freq != 22050 && spec.freq != 44100)) {
    wav.error = "not 16-bit mono at 22050 or 44100 Hz";
  } else {
    wav.ok = true;
    wav.rate = spec.freq;
    // Two bytes make one sample. An odd last byte is dropped, and the copy below is sized from the
    // samples, so it stays inside both buffers. It keeps the byte order, which suits a
    // little-endian host.
    wav.samples.resize(bytes / 2);
    std::copy_n(data, wav.samples.size() * 2, reinterpret_cast<Uint8*>(wav.samples.data()));
  }
  SDL_FreeWAV(data);
  return wav;
}

// Mean square over full scale squared, in decibels: a steady 16384 gives 0.25, about -6 dB. The
// floor of 1e-9 and the divisor of at least 1 keep silence and an empty clip finite, at about -180
// dB.
double RmsDb(const std::vector<std::int16_t>& s) {
  double sum = 0;
  for (std::int16_t x : s) sum += static_cast<double>(x) * x;
  return 10.0 *
         std::log10(std::max(sum / std::max<std::size_t>(s.size(), 1), 1e-9) / (32768.0 * 32768.0));
}

// A file that cannot be opened gives an empty string, not an error, which is why the two-run test
// also checks that the content is not empty.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<fs::path> FilesUnder(const fs::path& root) {
  std::set<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.is_regular_file()) files.insert(fs::relative(e.path(), root));
  }
  return files;
}

bool RunGenerator(const fs::path& out) {
  const std::string command =
      std::string("\"") + DILLY_SOUNDGEN_EXE + "\" \"" + out.string() + "\"";
  return std::system(command.c_str()) == 0;
}

class TempDir {
 public:
  explicit TempDir(const std::string& name)
      : path_(fs::temp_directory_path() /
              ("dilly-soundgen-" + name + "-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()))) {
    // The seed in the name can be the same in the next run, so files left by a broken-off run are
    // cleared here; they would otherwise show up in FilesUnder.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

TEST(Soundgen, TwoRunsWriteTheSameBytes) {
  TempDir a("a"), b("b");
  ASSERT_TRUE(RunGenerator(a.Path()));
  ASSERT_TRUE(RunGenerator(b.Path()));
  const std::set<fs::path> files = FilesUnder(a.Path());
  EXPECT_EQ(files, FilesUnder(b.Path()));
  EXPECT_GE(files.size(), ExpectedClips(a.Path()).size());
  for (const fs::path& f : files) {
    const std::string first = ReadAll(a.Path() / f);
    EXPECT_FALSE(first.empty()) << f;
    // EXPECT_TRUE on a comparison keeps a failure from printing two whole files.
    EXPECT_TRUE(first == ReadAll(b.Path() / f)) << f << " differs between runs";
  }
}

// The build's assets folder holds every clip the app may ask for, readable by SDL.
TEST(Soundgen, EverySoundNameResolvesInItsPacks) {
  const std::vector<Clip> clips = ExpectedClips(DILLY_TEST_ASSETS);
  // Two sets of 22 effects and voices, the welcome music in 14 page packs, 6 game loops.
  EXPECT_EQ(clips.size(), 2u * 22u + 14u + 6u);
  for (const Clip& c : clips) {
    const Wav wav = Load(c.path);
    EXPECT_TRUE(wav.ok) << c.path << ": " << wav.error;
  }
}

class ClipTest : public ::testing::TestWithParam<Clip> {};

TEST_P(ClipTest, LengthSuitsItsKind) {
  const Wav wav = Load(GetParam().path);
  ASSERT_TRUE(wav.ok) << wav.error;
  const auto [low, high] = [&]() -> std::pair<double, double> {
    switch (GetParam().kind) {
      case Kind::Music:
        return {15.0, 30.0};
      case Kind::Voice:
        return {0.6, 1.5};
      default:
        return {0.05, 1.5};
    }
  }();
  EXPECT_GE(wav.Seconds(), low);
  EXPECT_LE(wav.Seconds(), high);
}

TEST_P(ClipTest, AudibleAndNotClipped) {
  const Wav wav = Load(GetParam().path);
  ASSERT_TRUE(wav.ok) << wav.error;
  EXPECT_GT(RmsDb(wav.samples), -40.0);
  int peak = 0;
  int fullScaleRun = 0, longestRun = 0;
  for (std::int16_t x : wav.samples) {
    peak = std::max(peak, std::abs(static_cast<int>(x)));
    // Counts neighbouring samples near full scale and starts again at a quieter one: 32767, 32767,
    // 100, 32767 gives a longest run of 2.
    fullScaleRun = std::abs(static_cast<int>(x)) >= 32766 ? fullScaleRun + 1 : 0;
    longestRun = std::max(longestRun, fullScaleRun);
  }
  EXPECT_LT(peak, 32440) << "peak within 0.1 dB of full scale";
  EXPECT_EQ(longestRun, 0);
}

// Looping clips join without a click: the step from the last sample to the first is no
// bigger than the steps the waveform takes anyway.
class LoopTest : public ::testing::TestWithParam<Clip> {};

TEST_P(LoopTest, JoinsWithoutAJump) {
  const Wav wav = Load(GetParam().path);
  ASSERT_TRUE(wav.ok) << wav.error;
  ASSERT_GT(wav.samples.size(), 2u);
  double sum = 0;
  for (std::size_t i = 1; i < wav.samples.size(); ++i) {
    sum += std::abs(wav.samples[i] - wav.samples[i - 1]);
  }
  const double typical = sum / static_cast<double>(wav.samples.size() - 1);
  const int seam = std::abs(wav.samples.front() - wav.samples.back());
  // Three times the mean step, plus 4 so that a very quiet clip has some slack: a mean step of 100
  // allows a seam of 304.
  EXPECT_LE(seam, 3.0 * typical + 4) << "typical step " << typical;
}

// gtest accepts just ASCII letters, digits and underscores here, so other characters of the clip
// name are dropped. The cast matters because isalnum is undefined for negative char values.
// Several voices shrink to Charactersoundeffect, and the index keeps their names unique. The pack
// name is added unfiltered and must already fit.
std::string CaseName(const ::testing::TestParamInfo<Clip>& info) {
  std::string name = info.param.pack + "_";
  for (char ch : info.param.name) {
    if (std::isalnum(static_cast<unsigned char>(ch)) && static_cast<unsigned char>(ch) < 128) {
      name += ch;
    }
  }
  return name + "_" + std::to_string(info.index);
}

// The list is built when the tests are registered and opens no file, so a missing clip fails its
// own test and does not shrink the list.
INSTANTIATE_TEST_SUITE_P(Built, ClipTest, ::testing::ValuesIn(ExpectedClips(DILLY_TEST_ASSETS)),
                         CaseName);

// Three loop effects in two packs plus 20 music files make 26 clips.
std::vector<Clip> LoopingClips(const fs::path& assets) {
  std::vector<Clip> loops = ExpectedClips(assets);
  std::erase_if(loops,
                [](const Clip& c) { return c.kind != Kind::Music && c.kind != Kind::LoopEffect; });
  return loops;
}

INSTANTIATE_TEST_SUITE_P(Built, LoopTest, ::testing::ValuesIn(LoopingClips(DILLY_TEST_ASSETS)),
                         CaseName);

// Every clip is its own sound: no two names share a recipe, and the second set is not a
// copy of the first (its timbre differs sample for sample).
TEST(Soundgen, ClipsAreDistinctAndTheSetsDiffer) {
  const fs::path assets = DILLY_TEST_ASSETS;
  std::set<std::string> seen;
  for (const Clip& c : ExpectedClips(assets)) {
    if (c.kind == Kind::Music && c.name == "Bgm1" && c.pack != "Main") continue;  // same loop
    EXPECT_TRUE(seen.insert(ReadAll(c.path)).second) << c.path << " repeats another clip";
  }
  for (const AudioName& a : kAudioNames) {
    if (a.kind == Kind::Music) continue;
    const Wav first = Load(ClipPath(assets, "Audio_Default", a.clip));
    const Wav second = Load(ClipPath(assets, "Audio_Google", a.clip));
    ASSERT_TRUE(first.ok && second.ok) << a.clip;
    const std::size_t n = std::min(first.samples.size(), second.samples.size());
    double xy = 0, xx = 0, yy = 0;
    for (std::size_t i = 0; i < n; ++i) {
      xy += static_cast<double>(first.samples[i]) * second.samples[i];
      xx += static_cast<double>(first.samples[i]) * first.samples[i];
      yy += static_cast<double>(second.samples[i]) * second.samples[i];
    }
    // Normalised correlation over the common length: 1 means the same wave at any volume, so a
    // louder or quieter copy fails too, and abs catches an inverted one.
    EXPECT_LT(std::abs(xy) / std::sqrt(xx * yy), 0.5) << a.clip;
  }
}

// Music sits under the effects.
TEST(Soundgen, MusicIsQuieterThanEffects) {
  std::vector<double> effects;
  std::vector<std::pair<std::string, double>> music;
  for (const Clip& c : ExpectedClips(DILLY_TEST_ASSETS)) {
    const Wav wav = Load(c.path);
    ASSERT_TRUE(wav.ok) << c.path;
    if (c.kind == Kind::Music) {
      music.emplace_back(c.name, RmsDb(wav.samples));
    } else {
      effects.push_back(RmsDb(wav.samples));
    }
  }
  std::sort(effects.begin(), effects.end());
  // Needs the sort above. Of 44 levels it takes index 22, the upper of the two middle ones; voices
  // and loop effects count as effects here.
  const double median = effects[effects.size() / 2];
  for (const auto& [name, level] : music) {
    EXPECT_LT(level, median - 3.0) << name;
  }
}

}  // namespace

namespace {

// A game's music comes from the file in its pack folder that the build finds: a generator
// built with one more such file (a game src/ does not know) writes that game's loop and the
// welcome music into its pack, beside every other game's, and the loop is music, not silence.
TEST(Soundgen, AGamesMusicFileInItsPackFolderIsPickedUp) {
  TempDir out("extra");
  const std::string command =
      std::string("\"") + DILLY_SOUNDGEN_EXTRA_EXE + "\" \"" + out.Path().string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const char* clip : {"Extra_bgm", "Bgm1"}) {
    const Wav wav = Load(ClipPath(out.Path(), "ExtraPack", clip));
    ASSERT_TRUE(wav.ok) << clip << ": " << wav.error;
    EXPECT_GT(wav.Seconds(), 1.0) << clip;
    EXPECT_GT(RmsDb(wav.samples), -45.0) << clip;
  }
  EXPECT_EQ(ReadAll(ClipPath(out.Path(), "ExtraPack", "Extra_bgm")) ==
                ReadAll(ClipPath(out.Path(), "ExtraPack", "Bgm1")),
            false);
  for (const Page& p : kPages)
    EXPECT_TRUE(fs::exists(ClipPath(out.Path(), p.pack, "Bgm1"))) << p.pack;
}

}  // namespace
