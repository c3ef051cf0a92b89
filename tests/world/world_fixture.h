// A game on the world map, for the tests of travel, arrivals, exits and scenes.
#pragma once

#include "bench/route.h"
#include "tests/support/game_fixture.h"

namespace korvessa::testing {

class WorldTest : public GameTest {
 protected:
  // The stand point of a tile, as the map lays its tiles out.
  static int StandLeft(int tile) {
    static constexpr int kLeft[9] = {240, 960, 1680, 2520, 3240, 3960, 4680, 5520, 6240};
    return kLeft[tile % 9];
  }
  static int StandTop(int tile) {
    static constexpr int kTop[7] = {240, 840, 1680, 2400, 3120, 3840, 4680};
    return kTop[tile / 9];
  }

  // A new game as the intro leaves it: the main window on the map, the tiles
  // disabled and the first walk under way.
  void StartOnMap() {
    StartToMainMenu();
    CreateCharacter();
    G().UnloadMovieWindow();
    App().Settle();
    bench::SetOutOnMap(G());
  }

  // Keeps the encounter roll from finding anything, so a walk goes through.
  void NoEncounters() {
    S().EncounterRollMin = 22;
    S().EncounterRollEnd = 23;
    S().EncounterRoll = 22;
  }

  // The map on show with the marker standing on a tile, ready to be pressed.
  void StandOn(int tile) {
    Form1& f = F();
    f.MapTimer.Stop();
    f.TimerForEncounter.Stop();
    f.GameBox.Visible = false;
    f.TownFRM.Visible = false;
    f.BattleFRM.Visible = false;
    f.MapFrm.Visible = true;
    f.MapFrmBox.Visible = true;
    for (auto& [k, t] : f.Tile.Cells()) t->Enabled = true;
    f.LocPicture.Move(StandLeft(tile), StandTop(tile));
    f.LocPicture.Enabled = true;
    f.LocPicture.SetPicture(f.LocIco[3].Picture());
    S().TargetTile = tile;
    S().SceneNo = 0;  // as whenever the map is on show
  }

  // Presses and releases the standing marker with the die at `roll`.
  void Enter(int roll = 5, int button = plat::kLeftButton) {
    S().Roll10 = roll;
    PressAndRelease(F().LocPicture, button);
  }
  void ArriveAt(int tile, int roll = 5) {
    StandOn(tile);
    Enter(roll);
  }

  // A click near the top left corner of a control, where the marker does not lie.
  void ClickCorner(const plat::Control& c) {
    plat::Rect r = c.PixelRect();
    App().InjectMouseDown(r.x + 1, r.y + 1);
    App().InjectMouseUp(r.x + 1, r.y + 1);
  }

  plat::PictureRef Pic(const char* path) { return App().LoadPicture(path); }
  plat::AnimationRef Anim(const char* path) { return App().LoadAnimation(path); }
  bool Shows(const plat::Image& marker, int icon) {
    return marker.Picture() == F().LocIco[icon].Picture();
  }
};

}  // namespace korvessa::testing
