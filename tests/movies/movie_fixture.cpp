/*
 * Prepares the art and the shortcuts that the movie tests share. Each test gets a Gfx folder of
 * its own with links to the built files, and generated pictures and animations with known pixels
 * and delays replace some of those links. The StartIntro, ToBase, ToAttack and PlayIntroToMap
 * helpers build on one another and move the game clock by exact amounts, so they depend on the
 * caption lengths and animation delays. ExpectedComposition works out in plain code what a drawn
 * end movie frame should look like.
 */
#include "tests/movies/movie_fixture.h"

#include <algorithm>
#include <cctype>

#include "platform/app.h"
#include "tests/platform/gif_writer.h"

namespace korvessa::testing {

namespace fs = std::filesystem;
using namespace plat;

namespace {

// Takes unsigned char because std::tolower is undefined for negative values, which plain char can
// give for non-ASCII bytes.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Makes room for a file of the test's own: the link to a built file of the
// same name (in any letter case) goes.
fs::path Replace(const fs::path& folder, const std::string& name) {
  fs::path gfx = folder / "Gfx";
  for (const auto& e : fs::directory_iterator(gfx))
    if (Lower(e.path().filename().string()) == Lower(name)) fs::remove(e.path());
  return gfx / name;
}

}  // namespace

void MakeOwnGfxFolder(const fs::path& folder) {
  fs::path gfx = folder / "Gfx";
  fs::remove(gfx);  // the link to the built folder, not what it points to
  fs::create_directories(gfx);
  fs::path built = BuiltProgramFolder() / "Gfx";
  // With the error code a missing built folder counts as no folder instead of throwing, and Gfx
  // simply stays empty.
  std::error_code ec;
  if (fs::is_directory(built, ec))
    for (const auto& e : fs::directory_iterator(built))
      fs::create_symlink(e.path(), gfx / e.path().filename());
}

void WriteTestPicture(const fs::path& folder, const std::string& name, const Surface& image) {
  ASSERT_TRUE(SavePng(image, Replace(folder, name).string())) << name;
}

// GIF delays are stored in hundredths of a second, so 100 ms becomes 10 and anything below 10 ms
// becomes 0.
void WriteTestAnimation(const fs::path& folder, const std::string& name, int frames, int delayMs) {
  WriteGif(Replace(folder, name), frames, 40, 30, delayMs / 10);
}

// Every pixel of a frame differs from its neighbours and from the same pixel
// of the other frames, so a blit from the wrong place or frame shows.
Surface BackgroundFrame(int n) {
  Surface s(kBackWidth, kBackHeight);
  for (int y = 0; y < kBackHeight; ++y)
    for (int x = 0; x < kBackWidth; ++x)
      s.Set(x, y,
            0xFF000000u | (static_cast<std::uint32_t>(n * 50) << 16) |
                (static_cast<std::uint32_t>(x * 3) << 8) | static_cast<std::uint32_t>(y));
  return s;
}

// Leaves diagonal holes and two empty columns at each side: (2, 1) sums to 3 and is a hole, (2, 2)
// sums to 4 and is solid. Sprite, mask and expected image all use this one test, so they agree.
bool InFigure(int x, int y) { return (x + y) % 3 != 0 && x > 1 && x < kManWidth - 2; }

Surface Sprite() {
  Surface s(kManWidth, kManHeight, 0xFFFFFFFFu);
  for (int y = 0; y < kManHeight; ++y)
    for (int x = 0; x < kManWidth; ++x)
      if (InFigure(x, y))
        s.Set(x, y,
              0xFF000000u | (static_cast<std::uint32_t>(200 - x) << 16) |
                  static_cast<std::uint32_t>(y));
  return s;
}

// Black where the figure is and white elsewhere, the counterpart of Sprite, which is white outside
// the figure.
Surface SpriteMask() {
  Surface s(kManWidth, kManHeight, 0xFFFFFFFFu);
  for (int y = 0; y < kManHeight; ++y)
    for (int x = 0; x < kManWidth; ++x)
      if (InFigure(x, y)) s.Set(x, y, 0xFF000000u);
  return s;
}

void WriteEndMovieArt(const fs::path& folder) {
  for (int n = 1; n <= 4; ++n)
    WriteTestPicture(folder, "b" + std::to_string(n), BackgroundFrame(n));
  WriteTestPicture(folder, "MAVer", Sprite());
  WriteTestPicture(folder, "MAVerMsk", SpriteMask());
  // The elder's animation has frames enough to reach the intro's cue frames.
  WriteTestAnimation(folder, "MARobedS1", 8, 100);
}

Surface ExpectedComposition(int backFrame, int manX, int manY) {
  Surface s = BackgroundFrame(backFrame);
  Surface man = Sprite();
  for (int y = 0; y < kManHeight; ++y)
    for (int x = 0; x < kManWidth; ++x) {
      // The figure may hang over an edge: at manX = -5 its columns 0 to 4 are dropped.
      int dx = manX + x, dy = manY + y;
      if (InFigure(x, y) && dx >= 0 && dy >= 0 && dx < kBackWidth && dy < kBackHeight)
        s.Set(dx, dy, man.Get(x, y));
    }
  return s;
}

void MovieTest::SetUp() {
  GameTest::SetUp();
  // Must come before the writes below, which would otherwise land in the built folder through the
  // link.
  MakeOwnGfxFolder(folder_);
  WriteTestAnimation(folder_, "Hmis24", 8, 100);
  WriteTestAnimation(folder_, "Hmis99", 6, 100);
  WriteEndMovieArt(folder_);
}

void MovieTest::StartIntro() {
  StartToMainMenu();
  CreateCharacter();
  ASSERT_NE(game_->LoadedMovieWindow(), nullptr);
}

void MovieTest::ToBase() {
  StartIntro();
  Advance(48 * 100 + 1000);
  ASSERT_TRUE(M().IntroPic.Enabled);
}

void MovieTest::ToAttack() {
  ToBase();
  MouseOverPicture();
  // Thirteen Enters finish the briefing, and the one after the camp caption makes step 14.
  for (int i = 0; i < 13; ++i) Key(kKeyReturn);
  Advance(39 * 100 + 1000);
  Key(kKeyReturn);
  Advance(39 * 100 + 1000);
  ASSERT_TRUE(M().IntroAnime.AnimPlaying());
}

void MovieTest::PlayIntroToMap() {
  ToAttack();
  // 800 ms for one pass of the attack, then the thirteen aftermath steps.
  Advance(800 + 13 * 3000);
  ASSERT_EQ(game_->LoadedMovieWindow(), nullptr);
}

void MovieTest::Win() {
  Form1& f = F();
  f.Music.StopSound();
  f.LK.Caption = "100";
  // Taken before the window is shown, so times measured from it include the movie's start.
  shownAt_ = app_->Now();
  game_->ShowMovieWindow();
  f.win.Hide();
  ASSERT_NE(game_->LoadedMovieWindow(), nullptr);
}

}  // namespace korvessa::testing
