// What a music file can cost, on the real backend with SDL's dummy sound
// driver: the shapes of file that once made the decoder work for seconds or
// minutes, and froze the window while it did, each made here (small where the
// size does not matter, sparse where it does). For each, opening it costs at
// most about 0.1 s of CPU, playing ten seconds of it at most 5% of a core, and
// a call of the window's thread made while the decoder is at its worst
// returns within 5 ms. Ten seconds of sound are heard at once
// (MusicFixture::Listen).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/cpu_time.h"
#include "platform/mixer.h"
#include "platform/sound_decode.h"
#include "platform/window.h"
#include "tests/support/file_faults.h"
#include "tests/support/flac_files.h"
#include "tests/support/music_fixture.h"

using namespace plat;
using namespace korvessa::testing;
namespace fs = std::filesystem;

namespace {

struct CostlyTrack {
  const char* name;
  std::function<void(const fs::path&)> write;
  // What the game says of it: "" for nothing, else a part of its one line.
  const char* said;
};

std::vector<CostlyTrack> CostlyTracks() {
  return {
      // Every play gives a frame, and the seek back to the top decodes a
      // whole block again.
      {"a 1 MB FLAC of one 65,535-frame block at 192 kHz in 8 channels whose header declares one frame",
       [](const fs::path& p) { WriteBytes(p, Flac({192000, 8, 65535, 1, 1})); }, "more work to decode"},
      {"a FLAC of 4,096-frame blocks at 192 kHz in 8 channels whose header declares one frame",
       [](const fs::path& p) { WriteBytes(p, Flac({192000, 8, 4096, 16, 1})); }, "more work to decode"},
      // What the decoder's bounds let through: two seconds of the costliest
      // honest FLAC, round and round.
      {"an honest FLAC of 192 kHz in 8 channels, looped",
       [](const fs::path& p) { WriteBytes(p, Flac({192000, 8, 4096, 2 * 192000 / 4096})); }, ""},
      {"a FLAC whose stream info is followed by 16 Mi empty blocks",
       [](const fs::path& p) { WriteBytes(p, FlacHeader({44100, 2, 4096, 0, 4096, 16u << 20}) + FlacFrame({44100, 2, 4096}, 0)); },
       "cannot play"},
      {"a FLAC of 8,000 bytes whose code runs on into a hole to 4 GiB + 8",
       [](const fs::path& p) {
         const FlacShape f{44100, 2, 4096, 1, std::int64_t{1} << 30};
         std::string bytes = FlacHeader(f);
         for (std::uint32_t i = 0; bytes.size() < 8000; ++i) bytes += FlacSilentFrame(f, i);
         bytes.resize(8000);
         WriteBytes(p, bytes);
         fs::resize_file(p, kMaxStreamFileBytes);
       },
       "is cut short"},
  };
}

using MusicCost = MusicFixture;

TEST_F(MusicCost, OpeningATrackCostsAtMostATenthOfASecond) {
  for (const CostlyTrack& t : CostlyTracks()) {
    SCOPED_TRACE(t.name);
    const fs::path file = Track("07desert.wav");
    t.write(file);
    std::string why;
    const double before = ThreadCpuSeconds();
    auto sound = SoundStream::Open(file.string(), mixer_->Format(), 0, why);
    const double cost = ThreadCpuSeconds() - before;
    // Sanitizers slow our own code, not the libraries' that do the work.
    EXPECT_LT(cost, 0.1) << why;
    sound.reset();
    fs::remove(file);
  }
}

TEST_F(MusicCost, TenSecondsOfATrackCostAtMostFivePercentOfACore) {
  MediaPlayer& music = window_->AddPlayer("Music");
  music.SetSoundRepeat(999);
  for (const CostlyTrack& t : CostlyTracks()) {
    SCOPED_TRACE(t.name);
    t.write(Track("07desert.wav"));
    testing::internal::CaptureStderr();
    const double before = ProcessCpuSeconds();
    music.SetSoundFile("\\sound\\music\\07desert.wav");
    music.PlaySound();
    Listen(10.0);
    const double cost = ProcessCpuSeconds() - before;
    music.StopSound();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_LT(cost, 0.5);
    if (*t.said) {
      EXPECT_NE(said.find(t.said), std::string::npos) << said;
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    } else {
      EXPECT_EQ(said, "");
    }
    fs::remove(Track("07desert.wav"));
  }
}

// Each kind of call the window's thread makes of a track, made while the
// decoder's thread is at work on the file: asking whether it plays, setting
// its volume and its plays, playing it again from the top, stopping it. Each
// is made just after the track is started, as the decoder opens the file and
// reads it, where every shape costs most.
TEST_F(MusicCost, NoCallOfTheWindowWaitsOnTheDecoder) {
  MediaPlayer& music = window_->AddPlayer("Music");
  using Clock = std::chrono::steady_clock;
  const std::function<void()> calls[] = {
      [&] { (void)music.Playing(); },
      [&] { music.SetVolume(-300); },
      [&] { music.SetSoundRepeat(5); },
      [&] { music.PlaySound(); },
      [&] { music.StopSound(); },
  };
  constexpr std::size_t kEach = 8;
  for (const CostlyTrack& t : CostlyTracks()) {
    SCOPED_TRACE(t.name);
    t.write(Track("07desert.wav"));
    testing::internal::CaptureStderr();
    music.SetSoundFile("\\sound\\music\\07desert.wav");
    std::vector<double> waited[std::size(calls)];
    for (std::size_t round = 0; round < 40 * kEach * std::size(calls); ++round) {
      const std::size_t kind = round % std::size(calls);
      if (waited[kind].size() >= kEach) {
        if (std::all_of(std::begin(waited), std::end(waited), [](auto& w) { return w.size() >= kEach; })) break;
        continue;
      }
      music.SetSoundRepeat(999);
      music.PlaySound();
      const auto start = Clock::now();
      while (!mixer_->Music().DecoderBusy() && Clock::now() - start < std::chrono::milliseconds(100))
        std::this_thread::yield();
      if (mixer_->Music().DecoderBusy()) {
        const auto before = Clock::now();
        calls[kind]();
        waited[kind].push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
      }
      mixer_->Music().WaitForOpens();
    }
    music.StopSound();
    testing::internal::GetCapturedStderr();
    for (std::size_t i = 0; i < std::size(calls); ++i) {
      SCOPED_TRACE(i);
      std::vector<double>& ms = waited[i];
      ASSERT_FALSE(ms.empty()) << "the decoder was never caught at work";
      // Most calls, not every one: on a busy machine a call may itself wait
      // for a core. One that waited on the decoder would wait every time.
      std::sort(ms.begin(), ms.end());
      EXPECT_LT(ms[ms.size() / 2], 5.0) << ms.size() << " calls, the slowest " << ms.back() << " ms";
    }
    fs::remove(Track("07desert.wav"));
  }
}

}  // namespace
