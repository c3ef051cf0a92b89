// The movie window on a program folder whose art the test partly supplies:
// small animations with a known number of frames and small sprite and
// background pictures, so frame events and compositing can be checked exactly.
#pragma once

#include <filesystem>
#include <string>

#include "platform/surface.h"
#include "tests/support/game_fixture.h"

namespace korvessa::testing {

// Gives `folder` a Gfx folder of its own: links to every built file, except
// those the test writes itself.
void MakeOwnGfxFolder(const std::filesystem::path& folder);
// Writes a picture or an animated GIF (frames of one colour each) into that
// folder under a name without extension, as the game names its files.
void WriteTestPicture(const std::filesystem::path& folder, const std::string& name,
                      const plat::Surface& image);
void WriteTestAnimation(const std::filesystem::path& folder, const std::string& name, int frames,
                        int delayMs);

// The end movie's fixture art: four background frames of 64 x 200 pixels and
// a sprite of 12 x 150 with its mask.
constexpr int kBackWidth = 64, kBackHeight = 200, kManWidth = 12, kManHeight = 150;
plat::Surface BackgroundFrame(int n);  // n = 1..4
plat::Surface Sprite();
plat::Surface SpriteMask();
bool InFigure(int x, int y);
void WriteEndMovieArt(const std::filesystem::path& folder);
// What picDestination must hold: the background frame, and inside the
// sprite's rectangle the figure wherever the mask is black.
plat::Surface ExpectedComposition(int backFrame, int manX, int manY);

class MovieTest : public GameTest {
 protected:
  void SetUp() override;

  IntroForm& M() { return *game_->LoadedMovieWindow(); }
  // Whether a control shows the picture loaded from this file.
  bool Shows(const plat::PictureBox& box, const char* path) {
    return box.Picture() == app_->LoadPicture(path);
  }
  bool Shows(const plat::Image& image, const char* path) {
    return image.Picture() == app_->LoadPicture(path);
  }

  // A new character leads into the intro.
  void StartIntro();
  // A window pixel on the intro's picture that no figure or text covers.
  void MouseOverPicture() { app_->InjectMouseMove(20, 80); }
  // From a new character to the base, the caption typed and a second gone.
  void ToBase();
  // Through the briefing and the camp to the first frame of the attack.
  void ToAttack();
  // The whole intro, up to the map (the fixture's attack lasts 800 ms).
  void PlayIntroToMap();
  // Winning as the final fight does it: the music stops, the Luck label reads
  // 100, the movie window is shown and the main window hidden.
  void Win();
  long long shownAt_ = 0;  // when Win showed the movie window
};

}  // namespace korvessa::testing
