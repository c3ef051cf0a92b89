// The real backend with SDL's dummy sound driver over a scratch program
// folder, for the tests of streamed music: a window to hang players on, and
// the music heard at once, as fast as the decoder's thread makes it, through
// the mixing the device's thread does (MixerAudio::MixMusic), rather than at
// the device's own pace.
#pragma once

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
#include "tests/support/offscreen_sdl.h"

namespace korvessa::testing {

class MusicFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    UseOffscreenSdl();
    const std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    folder_ = std::filesystem::temp_directory_path() / ("korvessa-" + suite + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "Sound" / "Music");
    std::filesystem::create_directories(folder_ / "Sound" / "Sfx");
    plat::SetProgramFolder(folder_);
    app_ = plat::App::CreateSdl();
    ASSERT_NE(app_, nullptr);
    mixer_ = dynamic_cast<plat::MixerAudio*>(&app_->Audio());
    ASSERT_NE(mixer_, nullptr);
    ASSERT_EQ(mixer_->Format().samples, plat::kSigned16Samples);
    window_ = std::make_unique<plat::Window>(*app_, "Music");
  }
  void TearDown() override {
    window_.reset();
    app_.reset();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path Track(const char* name) const { return folder_ / "Sound" / "Music" / name; }

  // Mixes `seconds` of the music as the device does, onto silence, each
  // piece once the decoder has made it; the loudest sample heard.
  int Listen(double seconds) {
    const plat::MixFormat& mix = mixer_->Format();
    std::vector<std::int16_t> out(4096 * static_cast<std::size_t>(mix.channels));
    int peak = 0;
    for (long long left = static_cast<long long>(seconds * mix.rate); left > 0;) {
      const long long frames = std::min<long long>(left, 4096);
      const auto bytes = static_cast<std::size_t>(frames * mix.FrameBytes());
      std::fill(out.begin(), out.end(), 0);
      EXPECT_TRUE(mixer_->Music().WaitReady(bytes));
      mixer_->MixMusic(reinterpret_cast<std::uint8_t*>(out.data()), static_cast<int>(bytes));
      for (std::int16_t v : out) peak = std::max(peak, std::abs(int(v)));
      left -= frames;
    }
    return peak;
  }

  std::filesystem::path folder_;
  std::unique_ptr<plat::App> app_;
  plat::MixerAudio* mixer_ = nullptr;
  std::unique_ptr<plat::Window> window_;
};

}  // namespace korvessa::testing
