// Hostile files in a sound's place, on the real backend with SDL's dummy sound
// driver: a FIFO, a device or a file past the bound plays as silence at once,
// where reading it would hold the game on its first play.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/app.h"
#include "platform/files.h"
#include "platform/window.h"
#include "tests/support/file_faults.h"
#include "tests/support/offscreen_sdl.h"

using namespace plat;
using namespace korvessa::testing;
namespace fs = std::filesystem;

namespace {

TEST(HostileSounds, AFileThatIsNoSoundPlaysAsSilenceAndTheNextPlayGoesOn) {
  UseOffscreenSdl();
  const fs::path folder = fs::temp_directory_path() / ("korvessa-sounds-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "Sound");
  ASSERT_EQ(::mkfifo((folder / "Sound" / "Fifo.wav").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", folder / "Sound" / "Zero.wav");
  {
    std::ofstream big(folder / "Sound" / "Big.wav", std::ios::binary);
    big.seekp(65 * 1024 * 1024);
    big.put('\0');
  }
  WriteBytes(folder / "Sound" / "Junk.wav", "RIFF this is no wave at all");
  SetProgramFolder(folder);
  auto app = App::CreateSdl();
  ASSERT_NE(app, nullptr);
  {
    Window w(*app, "Sounds");
    MediaPlayer& player = w.AddPlayer("Player");
    for (const char* name : {"Fifo", "Zero", "Big", "Junk", "Missing"}) {
      SCOPED_TRACE(name);
      testing::internal::CaptureStderr();
      player.SetSoundFile((folder.string() + "/Sound/" + name + ".wav"));
      player.PlaySound();
      const std::string said = testing::internal::GetCapturedStderr();
      EXPECT_FALSE(player.Playing());
      EXPECT_NE(said.find("cannot play"), std::string::npos) << said;
    }
  }
  app.reset();
  fs::remove_all(folder);
}

}  // namespace
