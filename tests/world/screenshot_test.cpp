// The world map after the first walk and the outpost's screen, composed as the
// player sees them; the pictures are written beside the program folder.
#include <cstdlib>

#include "tests/world/world_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

int Differences(const Surface& a, const Surface& b, Rect r) {
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) n += a.Get(x, y) != b.Get(x, y);
  return n;
}

// What a control adds to the picture: the window drawn with and without it.
int DrawnPixels(App& app, Form1& f, Control& c) {
  Surface with = app.Render(f.win);
  c.Visible = false;
  Surface without = app.Render(f.win);
  c.Visible = true;
  return Differences(with, without, c.PixelRect());
}

void Save(const Surface& s, const char* name) {
  SavePng(s, (BuiltProgramFolder().parent_path() / name).string());
}

TEST_F(WorldTest, TheMapShowsTheMarkerOnTheOutpostAndTheStripItsNumbersAndTheOutpostItsScreen) {
  StartOnMap();
  Advance(40 * 228);
  Form1& f = F();
  ASSERT_TRUE(f.LocPicture.Enabled);
  Surface map = App().Render(f.win);
  Save(map, "world-map.png");
  ASSERT_EQ(map.Width(), 458);
  // Twips on the map panel, pixels on the window: the marker lands exactly.
  Rect marker = f.LocPicture.PixelRect();
  EXPECT_EQ(marker.x, (2520 - 120) / 15);
  EXPECT_EQ(marker.y, 3120 / 15);
  EXPECT_EQ(marker.w, 32);
  EXPECT_GT(DrawnPixels(App(), f, f.LocPicture), 200);
  EXPECT_GT(CountNear(map, f.BoxHP.PixelRect(), f.BoxHP.ForeColor, 40), 15);
  EXPECT_GT(CountNear(map, f.MapHPCaption.PixelRect(), f.MapHPCaption.ForeColor, 40), 30);

  Enter();
  ASSERT_EQ(S().SceneNo, 9);
  Surface town = App().Render(f.win);
  Save(town, "outpost.png");
  Rect panel = f.TownFRM.PixelRect();
  EXPECT_EQ(panel.x, 14);
  EXPECT_EQ(panel.w, 429);
  EXPECT_LT(CountNear(town, panel, kBlack, 8), panel.w * panel.h / 2);  // the background is drawn
  EXPECT_GT(DrawnPixels(App(), f, f.TownYou), 300);
  EXPECT_GT(DrawnPixels(App(), f, f.AddictMan), 300);  // Korgan
  // The description line in the log.
  EXPECT_GT(CountNear(town, f.MsgBoxLbl.PixelRect(), f.MsgBoxLbl.ForeColor, 40), 100);
  // Nothing of the map shows through the game screen.
  EXPECT_FALSE(f.LocPicture.EffectivelyVisible());
}

// A background larger than its panel stays inside the panel's box: the hit
// points, the ammunition, the buttons and the log around it are untouched.
TEST_F(WorldTest, ABackgroundLargerThanItsPanelIsCutToThePanel) {
  StartOnMap();
  Advance(40 * 228);
  Enter();
  ASSERT_EQ(S().SceneNo, 9);
  Form1& f = F();
  struct Case {
    const char* panel;
    int w, h;
  };
  for (const Case& c : {Case{"TownFRM", 600, 400}, Case{"TownFRM", 2000, 1500},
                        Case{"BattleFRM", 600, 400}, Case{"BattleFRM", 2000, 1500}}) {
    const bool town = std::string(c.panel) == "TownFRM";
    PictureBox& panel = town ? f.TownFRM : f.BattleFRM;
    f.TownFRM.Visible = town;
    f.BattleFRM.Visible = !town;
    const PictureRef designed = panel.Picture();
    Surface before = App().Render(f.win);
    auto big = std::make_shared<Picture>();
    big->image = Surface(c.w, c.h, 0xFFFF00FFu);
    big->opaque = true;
    big->source = "big";
    panel.SetPicture(big);
    Surface after = App().Render(f.win);
    Rect box = panel.PixelRect();
    EXPECT_EQ(box.w, 429) << c.panel << " " << c.w;
    EXPECT_EQ(box.h, 293) << c.panel << " " << c.w;
    int outside = 0;
    for (int y = 0; y < after.Height(); ++y)
      for (int x = 0; x < after.Width(); ++x)
        if (!box.Contains(x, y)) outside += after.Get(x, y) != before.Get(x, y);
    EXPECT_EQ(outside, 0) << c.panel << " " << c.w << " x " << c.h;
    EXPECT_GT(CountNear(after, box, Rgb(255, 0, 255), 0), box.w * box.h / 2) << c.panel;
    panel.SetPicture(designed);
  }
}

}  // namespace
}  // namespace korvessa::testing
