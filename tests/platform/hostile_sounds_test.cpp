// Hostile files in a sound's place, on the real backend with SDL's dummy sound
// driver: a FIFO, a device or a file past the bound plays as silence at once,
// where reading it would hold the game on its first play; a sound that would
// decode past its bound, or declares no length at all, is silence too.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/files.h"
#include "platform/mixer.h"
#include "platform/sound_decode.h"
#include "platform/window.h"
#include "tests/support/file_faults.h"
#include "tests/support/flac_files.h"
#include "tests/support/sound_codecs.h"
#include "tests/support/offscreen_sdl.h"
#include "tests/support/program_folder.h"
#include "tests/support/sound_files.h"

using namespace plat;
using namespace korvessa::testing;
namespace fs = std::filesystem;

namespace {

// Music is opened on the decoder's thread: what it says of a track, it has
// said once the track is open or refused.
void SettleMusic(App& app) { EXPECT_TRUE(dynamic_cast<MixerAudio&>(app.Audio()).Music().WaitForOpens()); }

// In the effects' folder, and in the music's, whose files are streamed and
// so may be as large as a WAV can be, but no larger.
TEST(HostileSounds, AFileThatIsNoSoundPlaysAsSilenceAndTheNextPlayGoesOn) {
  UseOffscreenSdl();
  const fs::path folder = fs::temp_directory_path() / ("korvessa-sounds-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  struct Place {
    fs::path dir;
    std::uintmax_t past;  // a size past the folder's bound
  };
  for (const Place& p : {Place{folder / "Sound", 65 * 1024 * 1024}, Place{folder / "Sound" / "Music", kMaxStreamFileBytes + 1}}) {
    fs::create_directories(p.dir);
    ASSERT_EQ(::mkfifo((p.dir / "Fifo.wav").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", p.dir / "Zero.wav");
    {
      // A WAV's header, and a hole to the size.
      std::ofstream big(p.dir / "Big.wav", std::ios::binary);
      big << Wav(44100, 2, 16, "", 0xFFFFFFF0u);
      big.seekp(static_cast<std::streamoff>(p.past - 1));
      big.put('\0');
    }
    WriteBytes(p.dir / "Junk.wav", "RIFF this is no wave at all");
  }
  SetProgramFolder(folder);
  auto app = App::CreateSdl();
  ASSERT_NE(app, nullptr);
  {
    Window w(*app, "Sounds");
    MediaPlayer& player = w.AddPlayer("Player");
    for (const char* dir : {"/Sound/", "/Sound/Music/"})
      for (const char* name : {"Fifo", "Zero", "Big", "Junk", "Missing"}) {
        SCOPED_TRACE(std::string(dir) + name);
        testing::internal::CaptureStderr();
        player.SetSoundFile((folder.string() + dir + name + ".wav"));
        player.PlaySound();
        SettleMusic(*app);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(player.Playing());
        EXPECT_NE(said.find("cannot play"), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      }
  }
  app.reset();
  fs::remove_all(folder);
}

// --- Sound files built from bytes -------------------------------------------

// A four-channel tracker module of one pattern that plays a looping sample
// and jumps back to its own start on its second row: it never ends.
std::string LoopingModule() {
  std::string s(20, '\0');  // title
  for (int i = 0; i < 31; ++i) {
    std::string sample(22, '\0');
    if (i == 0) {
      Put16(sample, 0x1000);  // length in words, big-endian: 32 bytes
      sample += '\0';         // finetune
      sample += '\x40';       // volume
      sample += std::string("\x00\x00\x00\x10", 4);  // loops over all of it
    } else {
      sample += std::string(8, '\0');
    }
    s += sample;
  }
  s += '\x01';  // one position
  s += '\x7F';
  s += std::string(128, '\0');
  s += "M.K.";
  std::string pattern(64 * 4 * 4, '\0');
  pattern[0] = 0x01, pattern[1] = static_cast<char>(0xAC), pattern[2] = 0x10;  // sample 1, period 428
  pattern[16 + 2] = 0x0B;  // row 2, channel 1: jump to position 0
  s += pattern;
  for (int i = 0; i < 32; ++i) s += static_cast<char>(i % 2 ? 100 : -100);
  return s;
}

// 44 bytes of MIDI: one note held over the slowest tempo and the longest delay.
std::string Midi() {
  const unsigned char b[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 1,
                             'M', 'T', 'r', 'k', 0, 0, 0, 22,
                             0x00, 0xFF, 0x51, 0x03, 0xFF, 0xFF, 0xFF,
                             0x00, 0x90, 0x3C, 0x40,
                             0xFF, 0xFF, 0xFF, 0x7F, 0x80, 0x3C, 0x40,
                             0x00, 0xFF, 0x2F, 0x00};
  return std::string(reinterpret_cast<const char*>(b), sizeof b);
}

// A FLAC stream header that declares 2^35 frames of 44.1 kHz stereo and holds none.
std::string FlacDeclaringHours() {
  std::string s = "fLaC";
  s += std::string("\x80\x00\x00\x22", 4);  // the last block: stream info, 34 bytes
  s += std::string("\x10\x00\x10\x00", 4);  // block sizes 4096
  s += std::string(6, '\0');                // frame sizes unknown
  // 20 bits of rate (44100), 3 of channels - 1, 5 of bits - 1, 36 of frames (2^35).
  const std::uint64_t bits = (std::uint64_t{44100} << 44) | (std::uint64_t{1} << 41) | (std::uint64_t{15} << 36) |
                             (std::uint64_t{1} << 35);
  for (int i = 7; i >= 0; --i) s += static_cast<char>((bits >> (8 * i)) & 0xFF);
  s += std::string(16, '\0');  // no checksum
  return s;
}

// A WAV with `n` empty chunks between its format and its data.
std::string WavOfChunks(int n) {
  std::string head = Wav(22050, 1, 16, Noise(2000));
  std::string chunks;
  for (int i = 0; i < n; ++i) {
    chunks += "junk";
    Put32(chunks, 0);
  }
  return head.substr(0, 36) + chunks + head.substr(36);
}

struct HostileSound {
  const char* name;
  std::string bytes;
  // 0: refused; else what it takes once decoded for the mixer.
  std::size_t mostBytes;
  // Streamed from the music's folder, whose sounds have no bound on their
  // length, it plays.
  bool playsAsMusic = false;
};

std::vector<HostileSound> HostileSounds() {
  const std::string wavHeaderOnly = Wav(22050, 1, 16, Noise(20000));
  return {
      {"a looping tracker module", LoopingModule(), 0},
      {"a MIDI file", Midi(), 0},
      {"a FLAC header declaring hours", FlacDeclaringHours(), 0},
      // 8-bit mono at 8 kHz: 3.2 MB of file, 70 MB at the mixer's rate.
      {"a WAV past the bound once resampled", Wav(8000, 1, 8, Noise(3'200'000)), 0, true},
      {"a 1 KB WAV at 1 Hz", Wav(1, 1, 8, Noise(1000)), 0},
      {"a WAV cut inside its header", wavHeaderOnly.substr(0, 30), 0},
      // Only what the file holds is decoded: 500 frames, 1000 at 44.1 kHz stereo.
      {"a WAV declaring 4 GiB of data", Wav(22050, 1, 16, Noise(1000), 0xFFFFFFE0u), 1000 * 4, true},
      {"a WAV whose data size reads 0xFFFFFFFF", Wav(22050, 1, 16, Noise(1000), 0xFFFFFFFFu), 1000 * 4, true},
      {"a WAV cut inside its data", wavHeaderOnly.substr(0, 44 + 200), 200 * 4, true},
      // Headers whose every block costs the decoder a walk, however small.
      {"a FLAC of more header blocks than any real one", Flac({44100, 2, 16, 4, -1, kMaxHeaderBlocks}), 0},
      {"a WAV of more chunks than any real one", WavOfChunks(kMaxHeaderBlocks), 0},
      // libsndfile would play it, through a decoder of MP3 that no fuzz seed reaches.
      {"a WAV holding MP3", Mp3InWav(1.0), 0},
  };
}

TEST(HostileSounds, EachIsRefusedOrDecodedNoFurtherThanItHolds) {
  for (const HostileSound& c : HostileSounds()) {
    SCOPED_TRACE(c.name);
    std::string why;
    auto decoded = DecodeSoundBytes(c.bytes, MixFormat{}, why);
    if (c.mostBytes == 0) {
      EXPECT_FALSE(decoded.has_value());
      EXPECT_FALSE(why.empty());
    } else {
      ASSERT_TRUE(decoded.has_value()) << why;
      EXPECT_EQ(decoded->pcm.size(), c.mostBytes);
      EXPECT_TRUE(decoded->cutShort);
    }
  }
}

// The door lets through every coding libsndfile writes into the containers the
// game reads, and each decodes whole: a tenth of a second at 8 kHz, and what
// a coding of blocks pads its last one with (GSM's are 40 ms).
TEST(HostileSounds, EveryCodingLibsndfileWritesPassesTheDoorAndDecodesWhole) {
  const std::vector<CodedSound> sounds = EveryCoding();
  ASSERT_GE(sounds.size(), 30u);
  for (const CodedSound& c : sounds) {
    SCOPED_TRACE(c.name);
    std::string why;
    auto decoded = DecodeSoundBytes(c.bytes, MixFormat{}, why);
    ASSERT_TRUE(decoded.has_value()) << why;
    EXPECT_FALSE(decoded->cutShort);
    const double seconds = double(decoded->pcm.size()) / (44100 * 4);
    EXPECT_GE(seconds, 0.099);
    EXPECT_LE(seconds, 0.161);
  }
}

// The bound holds for what the mixer keeps, in its own format: the same file
// fits a mixer of 16-bit stereo and not one of six float channels at 48 kHz.
TEST(HostileSounds, TheBoundIsCountedInTheMixersOwnFormat) {
  const std::string wav = Wav(22050, 1, 16, Noise(4'000'000));  // 2 M frames
  SoundHeader h;
  ASSERT_EQ(CheckSoundBytes(wav, MixFormat{}, h), "");
  EXPECT_EQ(h.frames, 2'000'000);
  EXPECT_EQ(h.mixBytes, 4'000'000u * 4);
  const MixFormat surround{48000, 6, 0x8120};
  EXPECT_NE(CheckSoundBytes(wav, surround, h), "");
  std::string why;
  EXPECT_FALSE(DecodeSoundBytes(wav, surround, why).has_value());
  EXPECT_NE(why.find("MiB"), std::string::npos) << why;
}

// Each as an effect, and as music, which is streamed from its file instead.
TEST(HostileSounds, OnTheMixerEachIsSilenceWithOneLineOrPlays) {
  UseOffscreenSdl();
  const fs::path folder = fs::temp_directory_path() / ("korvessa-hostile-sounds-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "Sound" / "Music");
  SetProgramFolder(folder);
  auto app = App::CreateSdl();
  ASSERT_NE(app, nullptr);
  {
    Window w(*app, "Sounds");
    MediaPlayer& player = w.AddPlayer("Player");
    player.SetSoundRepeat(999);  // what plays still plays when asked, however short
    int n = 0;
    for (const fs::path& where : {folder, folder / "Sound" / "Music"})
      for (const HostileSound& c : HostileSounds()) {
        const bool music = where != folder;
        SCOPED_TRACE(std::string(c.name) + (music ? " as music" : ""));
        const fs::path file = where / ("s" + std::to_string(n++));
        WriteBytes(file, c.bytes);
        const long long before = StatusKb("VmRSS:");
        testing::internal::CaptureStderr();
        player.SetSoundFile(file.string());
        player.PlaySound();
        SettleMusic(*app);
        const std::string said = testing::internal::GetCapturedStderr();
        // Decoding never costs more than the one sound's bound.
        EXPECT_LT(StatusKb("VmRSS:") - before, static_cast<long long>(kMaxSoundBytes / 1024)) << said;
        if (music ? !c.playsAsMusic : c.mostBytes == 0) {
          EXPECT_FALSE(player.Playing());
          EXPECT_NE(said.find("cannot play"), std::string::npos) << said;
          EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        } else if (c.mostBytes > 0) {
          // It plays as far as it goes, and the damage is told once.
          EXPECT_TRUE(player.Playing());
          EXPECT_EQ(said.find("cannot play"), std::string::npos) << said;
          EXPECT_NE(said.find("cut short"), std::string::npos) << said;
          EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        } else {
          EXPECT_TRUE(player.Playing());
          EXPECT_EQ(said, "");
        }
        player.StopSound();
      }
  }
  app.reset();
  fs::remove_all(folder);
}

// The sounds the build makes, the music included, all pass the door, each
// decoded to its whole length in the mixer's format: the length the players
// count loops by.
TEST(HostileSounds, EveryGeneratedSoundDecodesWhole) {
  const fs::path built = BuiltProgramFolder();
  std::vector<fs::path> files = {built / "Gfx" / "HMcast"};
  for (const auto& e : fs::recursive_directory_iterator(built / "Sound"))
    if (e.is_regular_file()) files.push_back(e.path());
  ASSERT_GT(files.size(), 20u);
  for (const fs::path& f : files) {
    SCOPED_TRACE(f.string());
    std::string why;
    auto bytes = ReadWholeFile(f.string());
    ASSERT_TRUE(bytes.has_value());
    SoundHeader h;
    ASSERT_EQ(CheckSoundBytes(*bytes, MixFormat{}, h), "");
    auto decoded = DecodeSoundBytes(*bytes, MixFormat{}, why);
    ASSERT_TRUE(decoded.has_value()) << why;
    EXPECT_FALSE(decoded->cutShort);
    const double seconds = double(h.frames) / h.rate;
    EXPECT_EQ(decoded->pcm.size(), h.mixBytes);
    EXPECT_NEAR(double(decoded->pcm.size()) / (44100 * 4), seconds, 0.001);
  }
}

// Three long sounds of 46 MiB each once decoded: two fit the budget, the third
// only once one of the two has stopped and can be let go.
TEST(HostileSounds, SoundsThatPlayKeepTheirRoomAndIdleOnesMakeWay) {
  UseOffscreenSdl();
  const fs::path folder = fs::temp_directory_path() / ("korvessa-sound-budget-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string long8k = Wav(8000, 1, 8, Noise(2'200'000));
  for (const char* name : {"a", "b", "c"}) WriteBytes(folder / name, long8k);
  SetProgramFolder(folder);
  auto app = App::CreateSdl();
  ASSERT_NE(app, nullptr);
  {
    Window w(*app, "Sounds");
    MediaPlayer& p1 = w.AddPlayer("P1");
    MediaPlayer& p2 = w.AddPlayer("P2");
    MediaPlayer& p3 = w.AddPlayer("P3");
    auto play = [&](MediaPlayer& p, const char* name) {
      testing::internal::CaptureStderr();
      p.SetSoundFile((folder / name).string());
      p.PlaySound();
      return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(play(p1, "a"), "");
    EXPECT_EQ(play(p2, "b"), "");
    std::string said = play(p3, "c");
    EXPECT_NE(said.find("cannot play"), std::string::npos) << said;
    EXPECT_FALSE(p3.Playing());
    p1.StopSound();
    EXPECT_EQ(play(p3, "c"), "");  // "a" is let go
    EXPECT_TRUE(p3.Playing());
    said = play(p1, "a");
    EXPECT_NE(said.find("cannot play"), std::string::npos) << said;
    p2.StopSound();
    EXPECT_EQ(play(p1, "a"), "");  // decoded again in the room "b" left
    EXPECT_TRUE(p1.Playing());
    EXPECT_TRUE(p3.Playing());
  }
  app.reset();
  fs::remove_all(folder);
}

}  // namespace
