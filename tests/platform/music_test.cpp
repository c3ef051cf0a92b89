// Music streamed from its files, on the real backend with SDL's dummy sound
// driver: tracks of any length play and loop as their play count says in
// memory that does not grow with them, and damaged ones play what they hold,
// or are silence, with one line. The dummy device plays at its own pace, in
// real time, so the tests hear the music at once (MusicFixture::Listen)
// rather than wait out a track.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/files.h"
#include "platform/mixer.h"
#include "platform/window.h"
#include "tests/support/alloc_faults.h"
#include "tests/support/file_faults.h"
#include "tests/support/music_fixture.h"
#include "tests/support/sound_files.h"

using namespace plat;
using namespace korvessa::testing;
namespace fs = std::filesystem;

namespace {

class Music : public MusicFixture {
 protected:
  // Plays a file as the game does, and returns what was said meanwhile.
  std::string Play(MediaPlayer& p, const std::string& file, int repeat) {
    testing::internal::CaptureStderr();
    p.SetSoundRepeat(repeat);
    p.SetSoundFile(file);
    p.PlaySound();
    EXPECT_TRUE(mixer_->Music().WaitForOpens());
    return testing::internal::GetCapturedStderr();
  }
};

// The game's longest track may be seven minutes of 22.05 kHz mono (70 MiB
// once converted, past the bound of a decoded sound) or twenty of CD-quality
// stereo (202 MiB, more than the whole budget of the effects).
TEST_F(Music, LongTracksPlayAndLoopInMemoryThatDoesNotGrowWithThem) {
  struct LongTrack {
    const char* name;
    int rate, channels, seconds;
  };
  for (const LongTrack& t : {LongTrack{"07desert.wav", 22050, 1, 7 * 60}, LongTrack{"Den.wav", 44100, 2, 20 * 60}}) {
    SCOPED_TRACE(t.name);
    ASSERT_TRUE(WriteLongWav(Track(t.name), t.rate, t.channels, t.seconds));
    MediaPlayer& music = window_->AddPlayer(std::string("Music") + t.name);
    const long long before = StatusKb("VmRSS:");
    long long most = before;
    EXPECT_EQ(Play(music, "\\Sound\\Music\\" + std::string(t.name), 999), "");
    EXPECT_TRUE(music.Playing());
    EXPECT_GT(Listen(1.5), 0);  // its second of noise
    // On past its end in sixteenths, the memory taken after each. The device
    // takes its own share meanwhile, as much as the time this takes, but
    // never enough to keep the track's start from this side of it.
    std::vector<bool> loud;
    for (int i = 0; i < 17; ++i) {
      loud.push_back(Listen(t.seconds / 16.0) > 0);
      most = std::max(most, StatusKb("VmRSS:"));
    }
    EXPECT_FALSE(loud.front());  // the file's silence
    EXPECT_NE(std::find(loud.begin(), loud.end(), true), loud.end()) << "it went back to the top";
    EXPECT_TRUE(music.Playing());
    // The play under way is the last: it ends where the track does.
    music.SetSoundRepeat(1);
    EXPECT_EQ(Listen(t.seconds), 0) << "no third play";
    EXPECT_FALSE(music.Playing());
    most = std::max(most, StatusKb("VmRSS:"));
    EXPECT_LT(most - before, 8 * 1024) << "kB more resident while it played";
    fs::remove(Track(t.name));
  }
}

// A six-second track, a second of noise and five of silence, heard play by
// play: it comes back from the top as often as its play count says.
TEST_F(Music, ATrackIsPlayedAsOftenAsItsPlayCountSays) {
  ASSERT_TRUE(WriteLongWav(Track("Arroyo.wav"), 22050, 1, 6));
  MediaPlayer& music = window_->AddPlayer("Music");
  for (int repeat : {1, 2, 999}) {
    SCOPED_TRACE(repeat);
    EXPECT_EQ(Play(music, "\\sound\\music\\arroyo.wav", repeat), "");
    const int plays = repeat >= 999 ? 4 : repeat;
    for (int play = 0; play < 3; ++play) {
      SCOPED_TRACE(play);
      // Windows clear of each play's edges, whatever the device itself has
      // taken meanwhile (well under a second).
      EXPECT_EQ(Listen(1.5) > 0, play < plays);
      EXPECT_EQ(Listen(3.0), 0);
      Listen(1.5);
    }
    EXPECT_EQ(music.Playing(), plays > 3);
  }
  // Stopped, it is silent; played again, it starts from the top.
  music.StopSound();
  EXPECT_FALSE(music.Playing());
  EXPECT_EQ(Listen(1.0), 0);
  music.PlaySound();
  EXPECT_TRUE(music.Playing());
  EXPECT_GT(Listen(0.5), 0);
}

TEST_F(Music, ItsVolumeIsTheMediaPlayersAsItPlays) {
  ASSERT_TRUE(WriteLongWav(Track("Den.wav"), 44100, 2, 4));
  MediaPlayer& music = window_->AddPlayer("Music");
  music.SetVolume(0);
  EXPECT_EQ(Play(music, "\\Sound\\Music\\Den.wav", 999), "");
  const int full = Listen(0.1);
  ASSERT_GT(full, 1000);
  music.SetVolume(-600);  // half
  const int half = Listen(0.1);
  EXPECT_GT(half, full * 4 / 10);
  EXPECT_LT(half, full * 6 / 10);
  music.SetVolume(-10000);
  EXPECT_EQ(Listen(0.1), 0);
}

// Short of memory on the decoder's own thread, where nothing above it would
// catch what runs out, the track is silence with one line and the decoder
// goes on: the next track, once there is memory, plays. The track is started
// again on the feed itself, whose ring is there already: its one allocation
// on the window's thread, a copy of the name, is let through, and every one
// after it is the decoder's.
TEST_F(Music, ATrackTheDecoderHasNoMemoryForIsSilenceWithOneLineAndTheNextPlays) {
  ASSERT_TRUE(WriteLongWav(Track("07desert.wav"), 22050, 1, 4));
  const std::string path = Track("07desert.wav").string();
  plat::MusicFeed& feed = mixer_->Music();
  feed.Start(0, path, 0, 128);
  ASSERT_TRUE(feed.WaitForOpens());
  EXPECT_GT(Listen(0.1), 0);
  testing::internal::CaptureStderr();
  long refused = 0;
  {
    AllocationLimit none(1);
    feed.Start(0, path, 0, 128);
    EXPECT_TRUE(feed.WaitForOpens());
    refused = none.Refused();
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_GT(refused, 0);
  EXPECT_EQ(said, "korvessa: cannot play " + path + ": no memory to decode it\n");
  EXPECT_FALSE(feed.Sounding(0));
  EXPECT_EQ(Listen(0.1), 0);
  feed.Start(0, path, 0, 128);
  ASSERT_TRUE(feed.WaitForOpens());
  EXPECT_TRUE(feed.Sounding(0));
  EXPECT_GT(Listen(0.1), 0);
  feed.Stop(0);
}

// The main window's music and the end movie's, which also plays an effect
// on the same player once the track has started.
TEST_F(Music, TwoPlayersStreamAtOnceAndAnEffectTakesOverAPlayersTrack) {
  ASSERT_TRUE(WriteLongWav(Track("07desert.wav"), 22050, 1, 4));
  ASSERT_TRUE(WriteLongWav(Track("Den.wav"), 44100, 2, 4));
  WriteBytes(folder_ / "Sound" / "Sfx" / "d", Wav(22050, 1, 16, Noise(4410)));
  MediaPlayer& music = window_->AddPlayer("Music");
  MediaPlayer& die = window_->AddPlayer("DieSound");
  EXPECT_EQ(Play(music, "\\Sound\\Music\\Den.wav", 999), "");
  EXPECT_EQ(Play(die, "\\Sound\\Music\\07desert.wav", 999), "");
  Listen(2.0);
  EXPECT_TRUE(music.Playing());
  EXPECT_TRUE(die.Playing());
  music.StopSound();
  EXPECT_FALSE(music.Playing());
  EXPECT_GT(Listen(3.0), 0) << "the other track went round";
  EXPECT_TRUE(die.Playing());
  EXPECT_EQ(Play(die, "\\Sound\\Sfx\\d", 1), "");
  EXPECT_EQ(Listen(4.0), 0) << "the track stopped for the effect";
}

// What the file holds is played, and looped, and its damage told once.
TEST_F(Music, ATrackThatHoldsLessThanItsHeaderSaysPlaysWhatItHoldsWithOneLine) {
  // Four seconds declared, one of noise held.
  const std::string header = WavHeader(22050, 1, 16, 4 * 44100, 36 + 4 * 44100);
  const std::string second = Noise(44100);
  struct Damaged {
    const char* name;
    std::string bytes;
  };
  const Damaged cases[] = {
      {"cut inside its data", header + second},
      {"whose data size reads 0xFFFFFFFF", WavHeader(22050, 1, 16, 0xFFFFFFFFu, 0xFFFFFFFFu) + second},
  };
  MediaPlayer& music = window_->AddPlayer("Music");
  for (const Damaged& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(Track("Den.wav"), c.bytes);
    testing::internal::CaptureStderr();
    music.SetSoundRepeat(999);
    music.SetSoundFile("\\Sound\\Music\\Den.wav");
    music.PlaySound();
    EXPECT_TRUE(mixer_->Music().WaitForOpens());
    EXPECT_TRUE(music.Playing());
    // Round and round the second it holds: no silence where the rest was.
    for (int i = 0; i < 4; ++i) EXPECT_GT(Listen(0.5), 0);
    EXPECT_TRUE(music.Playing());
    music.StopSound();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Den.wav is cut short"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

// A file cut while it plays is found short only at the end of the play it
// was cut in; that is told once as well, and it goes round what is left.
TEST_F(Music, ATrackCutWhileItPlaysIsToldOnceAndGoesRoundWhatIsLeft) {
  ASSERT_TRUE(WriteLongWav(Track("Den.wav"), 22050, 1, 4));
  MediaPlayer& music = window_->AddPlayer("Music");
  EXPECT_EQ(Play(music, "\\Sound\\Music\\Den.wav", 999), "");
  fs::resize_file(Track("Den.wav"), 44 + 44100);  // its second of noise
  testing::internal::CaptureStderr();
  for (int i = 0; i < 6; ++i) EXPECT_GT(Listen(0.5), 0);
  EXPECT_TRUE(music.Playing());
  EXPECT_TRUE(music.Playing());
  music.StopSound();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Den.wav is cut short"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
