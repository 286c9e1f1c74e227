/*
 * Loads sound clips and plays them, mostly on a muted audio service whose players run out by world
 * time, and at the end through real SDL_mixer channels. The clip files are built byte by byte,
 * written under packs/Sounds/audio in a temporary folder, loaded by name through the service and
 * handed to players on nodes of a World. On the muted service a clip gets on only as the world is
 * stepped; on a device it runs in real time. Separate tests compare the length read from WAV
 * headers with SDL's, and check when the service falls silent.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/AudioBackend.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TempDir;
namespace fs = std::filesystem;

// Thirty steps make a second, so 8 steps are 0.27 s and 45 steps are 1.5 s.
constexpr float kDt = 1.0f / 30.0f;

// Appends the lowest bytes of v, least significant first, as RIFF and Ogg store numbers, whatever
// the host's byte order. PutLe(out, 16, 4) appends 10 00 00 00 in hex; bytes above the count are
// dropped, so v has to fit.
void PutLe(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A 16-bit PCM WAV of a quiet tone.
std::string WavBytes(float seconds, int rate = 8000, int channels = 1) {
  // Rounded, not cut off, so a float product a hair under a whole number keeps its last frame.
  // Half a second at 8000 Hz gives 4000 frames.
  uint32_t frames = static_cast<uint32_t>(std::lround(seconds * rate));
  uint32_t dataBytes = frames * channels * 2;
  std::string out = "RIFF";
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the fmt chunk, 8 of the data
  // chunk's header, which make 36, and then the samples.
  PutLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  // Size of the fmt body: the six fields below take 2 + 2 + 4 + 4 + 2 + 2 bytes. The data chunk
  // therefore starts at byte 36, the offset where later tests cut the file or insert a chunk.
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, channels, 2);
  PutLe(out, rate, 4);
  PutLe(out, rate * channels * 2, 4);
  PutLe(out, channels * 2, 2);
  PutLe(out, 16, 2);
  out += "data";
  PutLe(out, dataBytes, 4);
  for (uint32_t f = 0; f < frames; ++f) {
    // Peaks at 2000 of the 32767 a 16-bit sample can hold. A step of 0.1 radian gives a period of
    // about 63 frames, near 127 Hz at 8000 Hz.
    auto sample = static_cast<int16_t>(2000 * std::sin(f * 0.1));
    // The unsigned cast keeps the bits of a negative sample, so -1 is written as ff ff. Both
    // channels of a stereo file get the same value.
    for (int c = 0; c < channels; ++c) PutLe(out, static_cast<uint16_t>(sample), 2);
  }
  return out;
}

// Two Ogg pages, enough for the length: a Vorbis identification header, then a last page whose
// granule position is the sample count.
std::string OggBytes(uint32_t rate, uint64_t samples) {
  // A packet makes the first page, with flag 2 (start of stream) and one segment entry holding its
  // length, so it must stay under 255 bytes. An empty packet makes the last page, with flag 4 (end
  // of stream) and no segments.
  auto page = [](uint64_t granule, const std::string& packet) {
    std::string p = "OggS";
    p.push_back(0);  // version
    p.push_back(packet.empty() ? 4 : 2);
    // Written by hand because the granule position has 64 bits and PutLe takes 32.
    for (int i = 0; i < 8; ++i) p.push_back(static_cast<char>((granule >> (8 * i)) & 0xff));
    PutLe(p, 1234, 4);  // serial
    PutLe(p, 0, 4);     // sequence
    PutLe(p, 0, 4);     // checksum (not read)
    p.push_back(packet.empty() ? 0 : 1);
    if (!packet.empty()) p.push_back(static_cast<char>(packet.size()));
    return p + packet;
  };
  // Packet type 1, then the word; the hex escape ends before the v, which is no hex digit. With
  // the fields below the packet comes to 30 bytes.
  std::string id = "\x01vorbis";
  PutLe(id, 0, 4);  // version
  id.push_back(2);  // channels
  PutLe(id, rate, 4);
  PutLe(id, 0, 4);
  PutLe(id, 128000, 4);
  PutLe(id, 0, 4);
  id.push_back(static_cast<char>(0xb8));
  id.push_back(1);
  return page(0, id) + page(samples, "");
}

// Creates the parent folders first, as an ofstream does not. The temporary stream closes at the
// end of its statement, so the file is complete on return.
void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A pack "Sounds" in a temporary assets folder, a world with the audio service. A pack lists
// its folder once, so a test writes all its files before the first lookup.
class AudioFixture : public ::testing::Test {
 protected:
  // Muted unless a derived fixture passes other options, so the silent tests need no sound device.
  explicit AudioFixture(engine::AudioOptions options = {.mute = true}) : audio(options) {
    world.SetService<engine::Audio>(&audio);
  }

  // The file name carries its extension; Load is given the name without it.
  void AddClip(const std::string& fileName, const std::string& bytes) {
    WriteFile(fs::path(dir.Path()) / "packs" / "Sounds" / "audio" / fileName, bytes);
  }
  void AddWav(const std::string& name, float seconds) { AddClip(name + ".wav", WavBytes(seconds)); }
  engine::Pack& Sounds() { return *assets.FindPack("Sounds"); }
  std::shared_ptr<engine::AudioClip> Load(const std::string& name) {
    return audio.LoadClip(Sounds(), name);
  }
  engine::AudioSource* Source(const std::string& name = "player") {
    return engine::Node::Create(world, name)->AddComponent<engine::AudioSource>();
  }

  // Declared first because assets is built from its path. Members are destroyed in reverse order,
  // so the folder outlives whatever was loaded from it.
  TempDir dir;
  engine::Assets assets{dir.Path()};
  engine::Audio audio;
  engine::World world;  // after the service: players go first
};

using AudioSilentTest = AudioFixture;

TEST_F(AudioSilentTest, KeepsEachClipsTimeInUnscaledWorldTime) {
  AddWav("Half", 0.5f);
  auto clip = Load("Half");
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->Duration(), 0.5f, 1e-4);
  // Paused game time: the clip still runs out in unscaled time.
  world.GetTime().timeScale = 0;

  struct Case {
    bool loop;
    int frames;
    bool playing;
    float time;
  };
  // The clip lasts 15 frames: after 14 it still plays, after 16 it has ended and its time reads 0.
  // Looping, 16 frames wrap to 0.033 s, and 100 frames (3.333 s) leave 0.333 s after six full
  // turns.
  const Case cases[] = {
      {false, 0, true, 0.0f},
      {false, 10, true, 10 * kDt},
      {false, 14, true, 14 * kDt},
      {false, 16, false, 0.0f},
      {true, 16, true, 16 * kDt - 0.5f},
      {true, 100, true, std::fmod(100 * kDt, 0.5f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("loop " + std::to_string(c.loop) + ", frames " + std::to_string(c.frames));
    auto* source = Source();
    source->SetClip(clip);
    source->SetLoop(c.loop);
    source->Play();
    world.Step(c.frames, kDt);
    EXPECT_EQ(source->IsPlaying(), c.playing);
    EXPECT_NEAR(source->Time(), c.time, 1e-3);
    // The step after Destroy lets the player go before the next case makes its own.
    source->GetNode().Destroy();
    world.Step(1, kDt);
  }
}

TEST_F(AudioSilentTest, StopEndsALoopAndPlayStartsOver) {
  AddWav("Loop", 1.0f);
  auto* source = Source();
  source->SetClip(Load("Loop"));
  source->SetLoop(true);
  source->Play();
  // 45 steps are 1.5 s, so the one-second loop has wrapped once and stands at 0.5 s.
  world.Step(45, kDt);
  ASSERT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.5f, 1e-3);

  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0f);
  // The loop flag is still set; time going on must not revive a stopped player.
  world.Step(3, kDt);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  world.Step(3, kDt);
  EXPECT_TRUE(source->IsPlaying());
  // Three frames from the start, not 0.5 s plus three: Stop leaves no place to resume from.
  EXPECT_NEAR(source->Time(), 3 * kDt, 1e-3);
}

TEST_F(AudioSilentTest, PlayOneShotPlaysOnceAndKeepsTheClip) {
  AddWav("Music", 2.0f);
  AddWav("Effect", 0.2f);
  auto music = Load("Music");
  auto effect = Load("Effect");
  ASSERT_TRUE(music && effect);
  auto* source = Source();
  source->SetClip(music);
  source->SetLoop(true);
  // The player's loop flag must not reach the one-shot. It lasts 0.2 s, so after 8 frames it has
  // to be over although the player is set to loop.
  source->PlayOneShot(effect);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Clip(), music);
  world.Step(8, kDt);  // 0.27 s
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSilentTest, HiddenOrDisabledPlayersAreSilent) {
  AddWav("Long", 5.0f);
  auto* source = Source();
  source->SetClip(Load("Long"));
  source->Play();
  ASSERT_TRUE(source->IsPlaying());
  // Must fall silent at once, with no step in between; the clip has almost 5 s left, so it cannot
  // have run out.
  source->GetNode().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());

  engine::LogCapture log;
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(log.Contains("inactive audio player"));
}

TEST_F(AudioSilentTest, MissingClipIsLoggedByNameAndPlaysNothing) {
  // A real clip is playing first, so the missing one must also end the sound in progress, not
  // merely start none.
  AddWav("Real", 3.0f);
  auto* source = Source();
  source->SetClip(Load("Real"));
  source->Play();
  ASSERT_TRUE(source->IsPlaying());

  engine::LogCapture log;
  auto missing = Load("Edit _sound effect");
  EXPECT_FALSE(missing);
  EXPECT_TRUE(log.Contains("Edit _sound effect"));
  // Remembered: asking again does not log again.
  EXPECT_FALSE(Load("Edit _sound effect"));
  EXPECT_EQ(log.Count("Edit _sound effect"), 1);

  source->SetClip(missing);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  source->PlayOneShot(missing);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSilentTest, CorruptFilesAreLoggedAndGiveNoClip) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // 30 bytes end inside the fmt body, which starts at byte 20 and needs 16. The next cut, at 36,
  // keeps fmt whole and stops right before "data".
  std::string truncated = WavBytes(0.5f).substr(0, 30);
  std::string noData = WavBytes(0.5f).substr(0, 36);
  const Case cases[] = {
      {"Truncated header", truncated},
      {"No data chunk", noData},
      {"Not audio", "just some text, not a sound"},
      {"Ogg without vorbis", "OggS" + std::string(40, '\0')},
  };
  for (const Case& c : cases) {
    bool ogg = c.bytes.rfind("OggS", 0) == 0;
    AddClip(std::string(c.name) + (ogg ? ".ogg" : ".wav"), c.bytes);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    EXPECT_FALSE(Load(c.name));
    EXPECT_TRUE(log.Contains(std::string("cannot load audio clip ") + c.name));
  }
}

// Read from the headers or by SDL, a clip's length is the same.
TEST(AudioWavLength, TheHeadersGiveTheLengthSdlGives) {
  // A LIST chunk of odd size (padded) before the samples, as editors write them.
  std::string withList = WavBytes(0.25f, 11025, 2);
  // Twelve bytes go in between the fmt and data chunks: an id, a size of 3, three bytes and one
  // pad byte. A reader that skips 3 instead of 4 misses "data". The length is passed because the
  // literal holds zero bytes.
  withList.insert(36, std::string("LIST\x03\0\0\0abc\0", 12));
  std::string declaredTooLong = WavBytes(0.5f);
  // The data chunk still declares 8000 bytes while 7900 are left; SDL's answer decides what length
  // is right.
  declaredTooLong.resize(declaredTooLong.size() - 100);
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"mono 8 kHz", WavBytes(0.5f)},
      {"stereo 44.1 kHz", WavBytes(1.25f, 44100, 2)},
      {"a chunk before the samples", withList},
      {"samples cut short", declaredTooLong},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File("clip.wav");
    std::ofstream(path, std::ios::binary) << c.bytes;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    ASSERT_TRUE(SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) << SDL_GetError();
    SDL_FreeWAV(buffer);
    // Bytes over bytes per frame over rate: 220500 / 4 / 44100 = 1.25 s for the stereo case.
    const double sdlSeconds =
        length / (spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8.0)) / spec.freq;
    // Starts at an impossible length, so a call that succeeds without setting it fails the
    // comparison.
    float seconds = -1;
    std::string error;
    ASSERT_TRUE(engine::ReadWavDuration(path, seconds, error)) << error;
    EXPECT_NEAR(seconds, sdlSeconds, 1e-4);
  }
}

TEST_F(AudioSilentTest, NamesWithSpacesAndChineseLoadExactly) {
  AddWav("Character_栗子 sound effect", 0.75f);
  auto clip = Load("Character_栗子 sound effect");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "Character_栗子 sound effect");
  EXPECT_NEAR(clip->Duration(), 0.75f, 1e-4);
  // The second lookup must give the same clip object, not an equal copy.
  EXPECT_EQ(Load("Character_栗子 sound effect"), clip);
  // Exact: the name without its blank is another clip.
  engine::LogCapture log;
  EXPECT_FALSE(Load("Character_栗子sound effect"));
}

TEST_F(AudioSilentTest, OggLengthIsReadFromItsHeaders) {
  // 33075 samples at 22050 per second last 1.5 s.
  AddClip("Bgm1.ogg", OggBytes(22050, 33075));
  auto clip = Load("Bgm1");
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->Duration(), 1.5f, 1e-4);
}

TEST_F(AudioSilentTest, DestroyedPlayersGiveTheirVoiceBack) {
  AddWav("Long", 5.0f);
  auto clip = Load("Long");
  ASSERT_TRUE(clip);
  auto* first = Source("first");
  auto* second = Source("second");
  first->SetClip(clip);
  second->SetClip(clip);
  first->Play();
  second->Play();
  EXPECT_EQ(audio.VoiceCount(), 2);

  first->GetNode().Destroy();
  world.Step(1, kDt);
  auto* third = Source("third");
  third->SetClip(clip);
  third->Play();
  // The third player takes over the voice the first gave back; without that the count would be 3.
  EXPECT_EQ(audio.VoiceCount(), 2);
  EXPECT_TRUE(second->IsPlaying());
  EXPECT_TRUE(third->IsPlaying());
}

// Restores an environment variable when it goes.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, since setenv may invalidate the pointer getenv returned. An empty old_
    // means the variable was unset, which is not the same as set to nothing.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  // A copy would restore the variable a second time, at a moment of its own.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(AudioServiceTest, MuteHeadlessAndAMissingDeviceAreSilent) {
  {
    engine::Audio muted({.mute = true});
    EXPECT_TRUE(muted.Silent());
    engine::Audio headless({.headless = true});
    EXPECT_TRUE(headless.Silent());
  }
  // Set before the service is built, because SDL reads the driver's name when it opens audio. The
  // service is destroyed first, then the variable is restored.
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  engine::LogCapture log;
  engine::Audio audio;
  EXPECT_TRUE(audio.Silent());
  EXPECT_EQ(log.Count("no audio device"), 1);
}

class AudioMixerTest : public AudioFixture {
 protected:
  // Empty options leave out mute, so the service tries to open a device.
  AudioMixerTest() : AudioFixture({}) {}
  void SetUp() override {
    if (audio.Silent()) GTEST_SKIP() << "no audio device opens here, not even SDL's dummy driver";
  }
};

TEST_F(AudioMixerTest, PlaysOnOneChannelPerPlayer) {
  AddWav("Long", 3.0f);
  AddWav("Blip", 0.05f);
  auto longClip = Load("Long");
  auto blip = Load("Blip");
  ASSERT_TRUE(longClip && blip);
  EXPECT_NEAR(longClip->Duration(), 3.0f, 1e-2);  // resampled to the device's rate

  auto* first = Source("first");
  auto* second = Source("second");
  first->SetClip(longClip);
  first->SetLoop(true);
  second->SetClip(longClip);
  first->SetVolume(0.25f);
  first->Play();
  second->Play();
  // Channels are handed out in order: the first player has channel 0.
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
  first->SetVolume(3.0f);  // clamped, and applied while playing
  EXPECT_EQ(first->Volume(), 1.0f);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_TRUE(second->IsPlaying());
  // A count of -1 asks for the number of channels without changing it; below, channel -1 means the
  // channels taken together.
  EXPECT_EQ(Mix_AllocateChannels(-1), 2);
  EXPECT_EQ(Mix_Playing(-1), 2);

  // A destroyed player's channel stops.
  second->GetNode().Destroy();
  world.Step(1, kDt);
  EXPECT_EQ(Mix_Playing(-1), 1);
  first->Stop();
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_EQ(Mix_Playing(-1), 0);

  // A short clip runs out on the device by itself.
  auto* effect = Source("effect");
  effect->SetClip(blip);
  effect->Play();
  ASSERT_TRUE(effect->IsPlaying());
  // Waits in real time, as the device and not the world drives this clip. It leaves as soon as the
  // 0.05 s clip ends and gives up after about 10 s.
  for (int i = 0; i < 1000 && effect->IsPlaying(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(effect->IsPlaying());
}

}  // namespace
