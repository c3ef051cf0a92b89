// The main menu through the real SDL2 backend under SDL's offscreen driver:
// the wallpaper, the title and the four captions drawn in Cyrillic.
#include <cstdlib>

#include "tests/support/game_fixture.h"
#include "tests/support/offscreen_sdl.h"

namespace korvessa::testing {
namespace {

using namespace plat;

TEST(MainMenuScreenshot, CaptionsAreDrawnInCyrillicThroughTheRealBackend) {
  korvessa::testing::UseOffscreenSdl();
  SetProgramFolder(BuiltProgramFolder());
  auto app = App::CreateSdl();
  ASSERT_NE(app, nullptr);
  Surface shot;
  Rect captions[4];
  Color captionColor = 0;
  {
    Game game(*app);
    game.Start();
    // A hidden window of the test's own ends the loop one tick after the menu
    // is up, so that a frame with the menu has been presented in between,
    // however slowly the machine runs.
    Window stopper(*app, "Stopper");
    auto& stop = stopper.AddTimer("Stop", 50, true, Ticks::OnTime);
    bool menuSeen = false;
    stop.Tick = [&] {
      if (menuSeen) app->End();
      Form1* f = game.LoadedMainWindow();
      menuSeen = f && f->win.Visible();
    };
    app->Run();
    Form1* f = game.LoadedMainWindow();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(app->GetBackend().Capture(shot));
    for (int i = 0; i < 4; ++i) captions[i] = f->MenuLabel[i].PixelRect();
    captionColor = f->MenuLabel[0].ForeColor;
  }
  SavePng(shot, (BuiltProgramFolder().parent_path() / "main-menu.png").string());
  ASSERT_EQ(shot.Width(), 458);
  for (int i = 0; i < 4; ++i)
    EXPECT_GT(CountNear(shot, captions[i], captionColor, 40), 40) << "caption " << i;
  // Each caption is its own word, not a row of missing-glyph boxes.
  auto ink = [&](Rect r) {
    std::vector<bool> v;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + 90; ++x) v.push_back(CountNear(shot, {x, y, 1, 1}, captionColor, 40) > 0);
    return v;
  };
  EXPECT_NE(ink(captions[0]), ink(captions[1]));
  EXPECT_NE(ink(captions[1]), ink(captions[3]));
}

}  // namespace
}  // namespace korvessa::testing
