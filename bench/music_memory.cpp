// The peak memory of a long track on the real SDL2 backend, with SDL's dummy
// sound driver: a 16-bit WAV of the length asked for is written to a scratch
// program folder (its silence a hole in the file, so it costs no disk), a
// media player plays it, and the process's peak resident memory is printed
// once the backend is up, and again once the track has played to its end.
// Played from the music's folder, the track is streamed and read through at
// once as the device's thread reads it, as fast as the decoder's thread makes
// it; played from the effects' folder it is decoded whole, as long as it fits
// the bound of a decoded sound. With --flac the track is instead ten seconds of
// FLAC of verbatim noise, the costliest to decode there is, played round for
// the minutes asked.
//
//   music_memory [--minutes N] [--rate HZ] [--channels N] [--effect | --flac]
//
// 20 minutes of 44.1 kHz stereo by default: build/bench/music_memory
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/cpu_time.h"
#include "platform/files.h"
#include "platform/mixer.h"
#include "platform/window.h"
#include "tests/support/file_faults.h"
#include "tests/support/flac_files.h"
#include "tests/support/sound_files.h"

namespace fs = std::filesystem;
using korvessa::testing::StatusKb;

namespace {

double Mib(long long kb) { return kb / 1024.0; }

}  // namespace

int main(int argc, char** argv) {
  int minutes = 20, rate = 44100, channels = 2;
  bool effect = false, flac = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--minutes" && i + 1 < argc) minutes = std::atoi(argv[++i]);
    else if (a == "--rate" && i + 1 < argc) rate = std::atoi(argv[++i]);
    else if (a == "--channels" && i + 1 < argc) channels = std::atoi(argv[++i]);
    else if (a == "--effect") effect = true;
    else if (a == "--flac") flac = true;
    else {
      std::fprintf(stderr, "usage: music_memory [--minutes N] [--rate HZ] [--channels N] [--effect | --flac]\n");
      return 2;
    }
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path folder = fs::temp_directory_path() / ("korvessa-music-memory-" + std::to_string(::getpid()));
  const std::string game = effect ? "\\Sound\\Sfx\\long" : "\\Sound\\Music\\long.wav";
  const fs::path file = folder / (effect ? "Sound/Sfx/long" : "Sound/Music/long.wav");
  fs::create_directories(file.parent_path());
  if (flac) {
    effect = false;
    const int blocks = 10 * rate / 4096;
    korvessa::testing::WriteBytes(file, korvessa::testing::Flac({rate, channels, 4096, blocks}));
  } else if (!korvessa::testing::WriteLongWav(file, rate, channels, minutes * 60)) {
    std::fprintf(stderr, "music_memory: %d minutes do not fit a WAV\n", minutes);
    return 2;
  }
  plat::SetProgramFolder(folder);
  int status = 1;
  {
    auto app = plat::App::CreateSdl();
    auto* mixer = app ? dynamic_cast<plat::MixerAudio*>(&app->Audio()) : nullptr;
    if (mixer) {
      plat::Window w(*app, "Music");
      plat::MediaPlayer& player = w.AddPlayer("Music");
      // Ten seconds a play, for the FLAC.
      player.SetSoundRepeat(flac ? minutes * 6 : 1);
      player.SetSoundFile(game);
      const long long up = StatusKb("VmHWM:");
      const double cpu = plat::ProcessCpuSeconds();
      player.PlaySound();
      const bool played = player.Playing();
      // The device takes its share meanwhile; the rest is read here.
      std::vector<std::uint8_t> out(16384);
      while (!effect && player.Playing()) {
        mixer->Music().WaitReady(out.size());
        mixer->MixMusic(out.data(), static_cast<int>(out.size()));
      }
      const double used = plat::ProcessCpuSeconds() - cpu;
      std::printf("%d min of %d Hz, %d channels, %s: file %.1f MiB\n", minutes, rate, channels,
                  effect ? "decoded whole as an effect" : flac ? "of FLAC, streamed as music" : "streamed as music",
                  Mib(static_cast<long long>(fs::file_size(file) / 1024)));
      std::printf("peak rss with the backend up %.1f MiB, after the track %.1f MiB (%s)\n", Mib(up),
                  Mib(StatusKb("VmHWM:")), played ? "played" : "refused");
      std::printf("cpu %.2f s, %.1f ms a minute of sound\n", used, used * 1000 / minutes);
      status = 0;
    }
  }
  fs::remove_all(folder);
  return status;
}
