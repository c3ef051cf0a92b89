// The marker's walk over the map: the first walk after the intro, walks to
// clicked tiles, and the press on the standing marker.
#include "tests/world/world_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

constexpr int kStepMs = 40;

bool TilesEnabled(Form1& f, bool on) {
  for (auto& [k, t] : f.Tile.Cells())
    if (t->Enabled != on) return false;
  return true;
}

TEST_F(WorldTest, TheFirstWalkGoesDiagonallyThenLeftToTheOutpostIn228StepsWithoutAnEncounterRoll) {
  StartOnMap();
  Form1& f = F();
  Image& m = f.LocPicture;
  EXPECT_EQ(m.Left, 4800);
  EXPECT_EQ(m.Top, 4920);
  EXPECT_TRUE(Shows(m, 3));  // the standing icon until the first step
  EXPECT_FALSE(m.Enabled);

  Advance(kStepMs);
  EXPECT_EQ(m.Left, 4790);
  EXPECT_EQ(m.Top, 4910);
  EXPECT_TRUE(Shows(m, 0));
  // The stored place lags one step behind the marker.
  EXPECT_EQ(S().MarkerLeft, 4800);
  EXPECT_EQ(S().MarkerTop, 4920);

  for (int step = 2; step <= 227; ++step) {
    Advance(kStepMs);
    ASSERT_FALSE(f.TimerForEncounter.Enabled()) << step;
    ASSERT_FALSE(m.Enabled) << step;
    if (step == 180) {
      EXPECT_EQ(m.Top, 3120);
      EXPECT_EQ(m.Left, 3000);
    }
  }
  EXPECT_EQ(m.Left, 2530);
  EXPECT_TRUE(f.MapTimer.Enabled());
  EXPECT_TRUE(TilesEnabled(f, false));

  Advance(kStepMs);  // the 228th step arrives
  EXPECT_EQ(m.Left, 2520);
  EXPECT_EQ(m.Top, 3120);
  EXPECT_TRUE(m.Enabled);
  EXPECT_TRUE(Shows(m, 3));
  EXPECT_FALSE(f.MapTimer.Enabled());
  EXPECT_FALSE(f.TimerForEncounter.Enabled());
  EXPECT_TRUE(TilesEnabled(f, true));
  EXPECT_EQ(S().MarkerLeft, 2530);
}

struct Walk {
  int from, to;
  int steps;          // steps until the marker stands
  int diagonalSteps;  // steps until one axis has reached the stand point
};

TEST_F(WorldTest, AClickedTileIsReachedDiagonallyThenStraightInTheLongerAxisSteps) {
  StartOnMap();
  NoEncounters();
  const Walk walks[] = {
      {39, 23, 144, 144},  // exactly diagonal
      {39, 53, 372, 72},   // mostly right
      {39, 19, 156, 144},  // up and left
      {23, 52, 216, 156},  // down and right, then down only
      {0, 62, 600, 444},
  };
  Form1& f = F();
  for (const Walk& w : walks) {
    SCOPED_TRACE(std::to_string(w.from) + " to " + std::to_string(w.to));
    StandOn(w.from);
    Click(f.Tile[w.to]);
    EXPECT_EQ(S().TargetTile, w.to);
    EXPECT_TRUE(f.MapTimer.Enabled());
    EXPECT_TRUE(f.TimerForEncounter.Enabled());
    EXPECT_FALSE(f.LocPicture.Enabled);
    EXPECT_TRUE(Shows(f.LocPicture, 0));
    EXPECT_TRUE(TilesEnabled(f, false));

    Advance(kStepMs * w.diagonalSteps);
    const int dx = StandLeft(w.to) - StandLeft(w.from), dy = StandTop(w.to) - StandTop(w.from);
    EXPECT_TRUE(f.LocPicture.Left == StandLeft(w.to) || f.LocPicture.Top == StandTop(w.to));
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    EXPECT_EQ(f.LocPicture.Left, StandLeft(w.from) + sign(dx) * 10 * w.diagonalSteps);
    EXPECT_EQ(f.LocPicture.Top, StandTop(w.from) + sign(dy) * 10 * w.diagonalSteps);

    if (w.steps > w.diagonalSteps) {
      Advance(kStepMs * (w.steps - w.diagonalSteps - 1));
      EXPECT_FALSE(f.LocPicture.Enabled);
      Advance(kStepMs);
    }
    EXPECT_EQ(f.LocPicture.Left, StandLeft(w.to));
    EXPECT_EQ(f.LocPicture.Top, StandTop(w.to));
    EXPECT_TRUE(f.LocPicture.Enabled);
    EXPECT_FALSE(f.TimerForEncounter.Enabled());
  }
}

TEST_F(WorldTest, AClickOnTheTileUnderTheMarkerStandsAgainAtTheFirstStepBeforeAnyRoll) {
  StartOnMap();
  StandOn(39);
  Form1& f = F();
  ClickCorner(f.Tile[39]);  // the marker covers the tile's middle
  EXPECT_TRUE(f.TimerForEncounter.Enabled());
  Advance(kStepMs);
  EXPECT_TRUE(f.LocPicture.Enabled);
  EXPECT_TRUE(Shows(f.LocPicture, 3));
  EXPECT_FALSE(f.TimerForEncounter.Enabled());
  EXPECT_FALSE(f.MapTimer.Enabled());
}

TEST_F(WorldTest, DuringAWalkNeitherTheTilesNorTheMarkerTakeClicks) {
  StartOnMap();
  NoEncounters();
  StandOn(39);
  Form1& f = F();
  Click(f.Tile[23]);
  Advance(kStepMs * 10);
  Click(f.Tile[53]);
  EXPECT_EQ(S().TargetTile, 23);
  const int left = f.LocPicture.Left;
  PressAndRelease(f.LocPicture);
  EXPECT_FALSE(f.GameBox.Visible);
  EXPECT_TRUE(f.MapTimer.Enabled());
  Advance(kStepMs);
  EXPECT_EQ(f.LocPicture.Left, left + 10);
}

TEST_F(WorldTest, ThePressStopsTravelClearsTheRollLowersFatigueAndShowsThePressedIcon) {
  StartOnMap();
  Form1& f = F();
  const struct {
    int before, after;
  } fatigue[] = {{0, 0}, {1, 0}, {3, 2}};
  for (auto c : fatigue) {
    StandOn(39);
    S().HealFatigue = c.before;
    S().EncounterRoll = 9;
    Press(f.LocPicture);
    EXPECT_EQ(S().HealFatigue, c.after);
    EXPECT_EQ(S().EncounterRoll, 0);
    EXPECT_TRUE(Shows(f.LocPicture, 4));
    EXPECT_FALSE(f.MapTimer.Enabled());
    EXPECT_FALSE(f.GameBox.Visible);  // nothing is entered before the release
    Release(f.LocPicture);
    EXPECT_TRUE(f.GameBox.Visible);
  }
}

TEST_F(WorldTest, ARightPressAndReleaseEntersLikeALeftOne) {
  StartOnMap();
  Form1& f = F();
  StandOn(39);
  Enter(5, kRightButton);
  EXPECT_EQ(S().SceneNo, 9);
  EXPECT_TRUE(f.TownFRM.EffectivelyVisible());
  EXPECT_FALSE(f.MapFrm.Visible);
}

TEST_F(WorldTest, AMarkerOffTheTenTwipGridStillArrives) {
  // Only a damaged slot file can put the marker there.
  StartOnMap();
  NoEncounters();
  StandOn(39);
  Form1& f = F();
  f.LocPicture.Move(2525, 3107);
  ClickCorner(f.Tile[39]);
  Advance(kStepMs * 2);
  EXPECT_EQ(f.LocPicture.Left, 2520);
  EXPECT_EQ(f.LocPicture.Top, 3120);
  EXPECT_TRUE(f.LocPicture.Enabled);
}

TEST_F(WorldTest, AWalkToATargetThatNamesNoTileStopsAndLeavesTheTilesToChooseAgain) {
  StartOnMap();
  Form1& f = F();
  S().TargetTile = 99;  // only a damaged slot file can hold this
  Advance(kStepMs);
  EXPECT_FALSE(f.MapTimer.Enabled());
  EXPECT_EQ(f.LocPicture.Left, 4800);
  EXPECT_FALSE(f.LocPicture.Enabled);
  EXPECT_TRUE(TilesEnabled(f, true));
  NoEncounters();
  Click(f.Tile[62]);  // (6240, 4680): 144 steps from the start
  Advance(kStepMs * 144);
  EXPECT_TRUE(f.LocPicture.Enabled);
}

}  // namespace
}  // namespace korvessa::testing

namespace korvessa::testing {
namespace {

TEST_F(WorldTest, AMarkerPressedOffEveryStandPointBringsTheMapBackInsteadOfAnEmptyScreen) {
  StartOnMap();
  Form1& f = F();
  f.MapTimer.Stop();
  f.LocPicture.Enabled = true;  // at its start place, which is no tile's stand point
  Enter();
  EXPECT_TRUE(f.MapFrm.Visible);
  EXPECT_TRUE(f.MapFrmBox.Visible);
  EXPECT_FALSE(f.GameBox.Visible);
  EXPECT_EQ(S().SceneNo, 0);
}

}  // namespace
}  // namespace korvessa::testing
