// Leaving a screen: from a town back to the map, and from the battle screen
// back to the map or, in Arroyo, on toward the slavers' camp.
#include "core/form1.h"
#include "talk/quest_cells.h"

namespace korvessa {

using namespace plat;

// Leaving for the map is the passing of a day for Hayson's order.
static void DayPasses(GameState& gs) {
  I16& hayson = gs.QuestFlags[FlagHaysonBuffout];
  if (hayson == 1)
    hayson = 4;
  else if (hayson == 2)
    hayson = 3;
}

static void StopAndHideFigures(Form1& f) {
  for (int i = 1; i <= 2; ++i) {
    f.Enemy[i].StopAnimation();
    f.Enemy[i].Visible = false;
  }
}

// The map in place of the game screen, its strip showing where the player stands.
static void BackToMap(Form1& f) {
  f.gs.SceneNo = 0;
  Form1::ShowNumber(f.BoxHP, f.gs.HP);
  Form1::ShowNumber(f.BoxAmmo, f.gs.Ammo);
  f.MapFrm.Visible = true;
  f.MapFrmBox.Visible = true;
  f.GameBox.Visible = false;
}

void Form1::ExitGridToMap_Click() {
  if (RadiationStep()) {
    ShowNumber(GameScreenHP, gs.HP);
    ShowNumber(GameScreenAmmo, gs.Ammo);
  }
  BackToMap(*this);
  StopAndHideFigures(*this);
  Music.SetSoundFile("\\Sound\\Music\\07desert.wav");
  DayPasses(gs);
  // No walk starts: the marker stands on the town's tile, ready to enter again.
}

void Form1::ExitGridToMap2_Click() {
  // A body left open would be written back over whatever the next battle puts
  // on its figure: leaving the screen closes it as its Done does.
  if (ShelfTakerFRM.Visible) ShelfExitBtn_MouseUp();
  // A pause belongs to the fight it held: left standing, it would keep the
  // next fight's first click from setting the enemies firing.
  gs.BattlePaused = kFalse;
  Enemy[1].StopAnimation();
  Enemy[2].StopAnimation();
  if (RadiationStep()) {
    ShowNumber(BoxHP, gs.HP);
    ShowNumber(GameScreenHP, gs.HP);
    ShowNumber(BoxAmmo, gs.Ammo);
    ShowNumber(GameScreenAmmo, gs.Ammo);
  }
  auto showTalk = [this] {
    EnemyTalk[1].Visible = true;
    EnemyTalk[2].Visible = true;
  };

  if (gs.SceneNo == 46) {
    // Past the turrets into the camp.
    BattleFRM.Visible = false;
    ExitGridToMap2.Visible = false;
    EnemyTimer.Stop();
    StopAndHideFigures(*this);
    showTalk();
    gs.SceneNo = 15;
    SetupScene();
    return;
  }
  if (gs.SceneNo == 45) {
    // Through the gate to the turrets.
    You.Visible = false;
    gs.SceneNo = 46;
    EnemyTimer.Stop();
    ExitGridToMap2.Visible = false;
    StopAndHideFigures(*this);
    showTalk();
    SetupScene();
    return;
  }

  // Back to the map: the walk heads on for its tile.
  if (gs.SlaverPostState == 1) gs.SlaverPostState = 2;
  BackToMap(*this);
  MapTimer.Start();
  TimerForEncounter.Start();
  for (auto& [k, t] : Tile.Cells()) {
    t->Enabled = true;
    t->Visible = true;
  }
  EnemyTimer.Stop();
  ExitGridToMap2.Visible = false;
  StopAndHideFigures(*this);
  showTalk();
  DayPasses(gs);
  gs.EncounterMode = 0;
}

}  // namespace korvessa
