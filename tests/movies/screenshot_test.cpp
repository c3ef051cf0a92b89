// One frame of the end movie's descent through the real SDL2 backend under
// SDL's offscreen driver: the composed sprite reaches the screen pixel-exact.
#include <unistd.h>

#include <cstdlib>

#include "tests/movies/movie_fixture.h"
#include "tests/support/offscreen_sdl.h"

namespace korvessa::testing {
namespace {

namespace fs = std::filesystem;
using namespace plat;

TEST(EndMovieScreenshot, AFrameOfTheDescentIsPresentedAsComposed) {
  korvessa::testing::UseOffscreenSdl();
  fs::path folder = fs::temp_directory_path() / ("korvessa-endshot-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::error_code ec;
  fs::create_directory_symlink(BuiltProgramFolder() / "Sound", folder / "Sound", ec);
  MakeOwnGfxFolder(folder);
  WriteEndMovieArt(folder);
  SetProgramFolder(folder);

  auto app = App::CreateSdl();
  ASSERT_NE(app, nullptr);
  Surface shot, rendered, want;
  Rect dest;
  {
    Game game(*app);
    Form1& main = game.MainWindow();
    main.LK.Caption = "100";
    game.ShowMovieWindow();
    main.win.Hide();
    IntroForm& m = *game.LoadedMovieWindow();
    // Straight to the 20th frame of the descent, the sprite half in view...
    for (int i = 0; i < 17; ++i) m.EndMovieBeginTimer_Timer();
    for (int i = 0; i < 20; ++i) m.EndMovieTimer_Timer();
    ASSERT_EQ(m.ManY, -82);
    // ...held there while the loop presents it.
    m.EndMovieBeginTimer.Stop();
    m.EndMovieTimer.Stop();
    Window stopper(*app, "Stopper");
    auto& stop = stopper.AddTimer("Stop", 100, true, Ticks::OnTime);
    // Loading the windows may take longer than the interval, so the first tick
    // can come before anything was presented; the second comes after.
    int ticks = 0;
    stop.Tick = [&] {
      if (++ticks == 2) app->End();
    };
    app->Run();
    ASSERT_TRUE(app->GetBackend().Capture(shot));
    rendered = app->Render(m.win);
    want = ExpectedComposition(m.BackFrame, 45, -82);
    dest = m.picDestination.PixelRect();
  }
  SavePng(shot, (BuiltProgramFolder().parent_path() / "end-movie.png").string());
  fs::remove_all(folder);

  ASSERT_EQ(shot.Width(), 458);
  ASSERT_EQ(shot.Height(), 445);
  ASSERT_EQ(dest.x, 14);
  ASSERT_EQ(dest.y, 66);
  int wrong = 0;
  for (int y = 0; y < kBackHeight; ++y)
    for (int x = 0; x < kBackWidth; ++x)
      wrong += (shot.Get(14 + x, 66 + y) & 0xFFFFFF) != (want.Get(x, y) & 0xFFFFFF);
  EXPECT_EQ(wrong, 0);
  // The figure's top rows are on screen, clipped at the surface's top edge.
  EXPECT_EQ(shot.Get(14 + 45 + 3, 66 + 0) & 0xFFFFFF, Sprite().Get(3, 82) & 0xFFFFFF);
  // The whole window as the headless renderer composes it.
  int differ = 0;
  for (int y = 0; y < 445; ++y)
    for (int x = 0; x < 458; ++x)
      differ += (shot.Get(x, y) & 0xFFFFFF) != (rendered.Get(x, y) & 0xFFFFFF);
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace korvessa::testing
