// dilly-soundgen ASSETS_DIR [--report]: synthesises every effect, voice and music clip
// into the packs under ASSETS_DIR/packs/. Same bytes every run.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "../common/WriteIfChanged.h"
#include "Effects.h"
#include "GameMusic.h"
#include "Music.h"
#include "Wav.h"
#include "content/SoundNames.h"

namespace fs = std::filesystem;

namespace {

using toolkit::ReadAll;
using toolkit::WriteIfChanged;

// The clip is copied to a std::string so ".wav" can be appended, giving
// ASSETS_DIR/packs/PACK/audio/CLIP.wav.
fs::path ClipPath(const fs::path& assets, std::string_view pack, std::string_view clip) {
  return assets / "packs" / std::string(pack) / "audio" / (std::string(clip) + ".wav");
}

// Prints one row per clip. Length is samples over the sample rate, so twice kSampleRate samples
// reads 2.00 s. The peak is floored at 1e-6 before the logarithm, so a silent clip shows -120 dBFS
// instead of minus infinity.
void Report(std::string_view pack, std::string_view clip, const soundgen::Buffer& b) {
  const float peak = soundgen::Peak(b);
  std::printf("%-16s %-32s %6.2f s  %6.1f LUFS  peak %6.1f dBFS\n", std::string(pack).c_str(),
              std::string(clip).c_str(), static_cast<double>(b.size()) / soundgen::kSampleRate,
              soundgen::Loudness(b), 20.0 * std::log10(std::max(peak, 1e-6f)));
}

}  // namespace

// Exits with 2 on a missing argument, 1 if any clip failed and 0 if all were handled.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: dilly-soundgen ASSETS_DIR [--report]\n");
    return 2;
  }
  const fs::path assets = argv[1];
  // The flag counts only as the second argument; anything else there is ignored.
  const bool report = argc > 2 && std::string_view(argv[2]) == "--report";
  bool ok = true;
  // Shared by all the loops below. A failure clears ok but doesn't stop the run, so one pass names
  // every failing clip.
  const auto write = [&](std::string_view pack, std::string_view clip,
                         const soundgen::Buffer& samples) {
    // An empty buffer is how an unknown clip name shows up; returning here keeps an empty WAV out
    // of the pack.
    if (samples.empty()) {
      std::fprintf(stderr, "dilly-soundgen: no recipe for %s\n", std::string(clip).c_str());
      ok = false;
      return;
    }
    const fs::path path = ClipPath(assets, pack, clip);
    if (!WriteIfChanged(path, soundgen::EncodeWav(samples))) {
      std::fprintf(stderr, "dilly-soundgen: cannot write %s\n", path.c_str());
      ok = false;
    }
    if (report) Report(pack, clip, samples);
  };

  // Both packs get the same clip names, so only the set passed to MakeEffect makes their sounds
  // differ.
  for (const auto& [set, pack] :
       {std::pair{soundgen::SoundSet::Default, content::kSoundPackDefault},
        {soundgen::SoundSet::Google, content::kSoundPackGoogle}}) {
    for (std::string_view clip : content::kEffectClipNames) {
      write(pack, clip, soundgen::MakeEffect(clip, set));
    }
    for (std::string_view clip : content::kVoiceClipNames) {
      write(pack, clip, soundgen::MakeEffect(clip, set));
    }
  }

  // Every page pack holds the welcome music; a game's pack also holds its own loop.
  const soundgen::Buffer welcome = soundgen::MakeMusic(content::kWelcomeMusicName);
  for (std::string_view pack : content::kPagePacks)
    write(pack, content::kWelcomeMusicName, welcome);
  // The welcome buffer is rendered once and reused for each pack, while a game's own loop is
  // rendered here by its clip name.
  for (const soundgen::GameMusic& game : soundgen::GameMusics()) {
    write(game.pack, content::kWelcomeMusicName, welcome);
    write(game.pack, game.clip, soundgen::MakeMusic(game.clip));
  }
  return ok ? 0 : 1;
}
