// The walk of the map marker toward the tile the player clicked, and the press
// on the standing marker that enters the location under it.
#include <algorithm>

#include "core/form1.h"

namespace korvessa {

using namespace plat;

namespace {
// The marker stands on a tile 120 twips in from its corner.
constexpr int kStandInset = 120;
constexpr int kStep = 10;

void EnableTiles(ControlArray<Image>& tiles, bool on) {
  for (auto& [k, t] : tiles.Cells()) t->Enabled = on;
}
}  // namespace

void Form1::Tile_Click(int index) {
  gs.TargetTile = index;
  EnableTiles(Tile, false);
  LocPicture.Enabled = false;
  LocPicture.SetPicture(LocIco[0].Picture());
  TimerForEncounter.Start();
  MapTimer.Start();
}

void Form1::MapTimer_Timer() {
  const Image* target = Tile.Find(gs.TargetTile);
  if (!target) {
    // A target that names no tile (only a damaged slot file can give one)
    // cannot be reached: the walk stops and the tiles take a new choice.
    MapTimer.Stop();
    TimerForEncounter.Stop();
    EnableTiles(Tile, true);
    return;
  }
  const int standLeft = target->Left + kStandInset;
  const int standTop = target->Top + kStandInset;
  Image& m = LocPicture;
  gs.MarkerTop = m.Top;
  gs.MarkerLeft = m.Left;
  // Each axis moves up to one step toward the stand point. Positions of the
  // game are multiples of the step; a shorter last step lets a marker placed
  // off that grid arrive too instead of swinging round the point for ever.
  if (m.Top > standTop) {
    m.SetPicture(LocIco[0].Picture());
    m.Top -= std::min(kStep, m.Top - standTop);
  }
  if (m.Left > standLeft) {
    m.Left -= std::min(kStep, m.Left - standLeft);
    m.SetPicture(LocIco[0].Picture());
  }
  if (standTop > m.Top) {
    m.SetPicture(LocIco[0].Picture());
    m.Top += std::min(kStep, standTop - m.Top);
  }
  if (standLeft > m.Left) {
    m.SetPicture(LocIco[0].Picture());
    m.Left += std::min(kStep, standLeft - m.Left);
  }
  if (m.Top == standTop && m.Left == standLeft) {
    m.Enabled = true;
    m.SetPicture(LocIco[3].Picture());
    TimerForEncounter.Stop();
    MapTimer.Stop();
    EnableTiles(Tile, true);
  }
}

void Form1::LocPicture_MouseDown() {
  MapTimer.Stop();
  gs.EncounterRoll = 0;
  TimerForEncounter.Stop();
  gs.HealFatigue -= 1;
  if (gs.HealFatigue < 0) gs.HealFatigue = 0;
  LocPicture.SetPicture(LocIco[4].Picture());
}

void Form1::LocPicture_MouseUp() {
  BattleFRM.Visible = false;
  TownFRM.Visible = false;
  GameBox.Visible = true;
  EnterLocation();
}

}  // namespace korvessa
