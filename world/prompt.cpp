// Four seconds after a roll the encounter is forced on the player or offered
// in the yes/no box, which also asks the quit question; its two answers.
#include "core/form1.h"
#include "core/game.h"

namespace korvessa {

using namespace plat;

namespace {
constexpr int kPromptsPerOutdoorsGain = 70;
}  // namespace

bool Form1::OpenEncounter() {
  const int mode = gs.EncounterMode;
  if (mode != 1 && mode != 2) return false;
  TownFRM.Visible = false;
  MapFrm.Visible = false;
  MapFrmBox.Visible = false;
  GameBox.Visible = true;
  if (mode == 1) You.AnimLoops = 1;
  if (const PictureBox* ground = Ground.Find(gs.EncounterGround)) BattleFRM.SetPicture(ground->Picture());
  BattleFRM.Visible = true;
  if (mode == 1) {
    // Only a middling wanderer sees a way to slip off before the shooting.
    ExitGridToMap2.Visible = false;
    if (gs.OutdoorsSkill == 9 || gs.OutdoorsSkill == 10) ExitGridToMap2.Visible = true;
  } else {
    ExitGridToMap2.Visible = true;
  }
  Log("* Вы встретили " + gs.EncounterText + ".");
  return true;
}

void Form1::MeetEncounter() {
  if (OpenEncounter()) return;
  // Nobody was set up to meet: rather than leave the map without a way on,
  // the walk goes on as after a declined encounter.
  LocPicture.SetPicture(LocIco[0].Picture());
  TimerForEncounter.Stop();
  TimerForEncounter.Start();
  MapTimer.Start();
}

void Form1::EncountTimer_Timer() {
  LocPicture.SetPicture(LocIco[0].Picture());
  if (gs.OutdoorsSkill <= gs.AvoidRoll) {
    MeetEncounter();
  } else {
    gs.QuitAsked = kFalse;
    YNMsg.Caption = "Хотите встретить " + gs.EncounterText + "?";
    ExitBox.Visible = true;
    gs.AvoidCount += 1;
    // Reached, not met exactly: a count loaded past the mark still gives the gain.
    if (gs.AvoidCount >= kPromptsPerOutdoorsGain) {
      Log("* Умение скитальца повысилось на 1.");
      gs.AvoidCount = 0;
      gs.OutdoorsSkill += 1;
    }
  }
  EncountTimer.Stop();
}

void Form1::Yea_Click() {
  if (gs.EncounterPending == 1) MeetEncounter();
  if (gs.QuitAsked == kTrue) {
    game.EndProgram();
    return;
  }
  ExitBox.Visible = false;
}

void Form1::Nope_Click() {
  PipSound.PlaySound();
  if (gs.EncounterPending == 1) {
    LocPicture.SetPicture(LocIco[0].Picture());
    PipSound.PlaySound();
    Enemy[1].Visible = false;
    Enemy[2].Visible = false;
    TimerForEncounter.Stop();
    TimerForEncounter.Start();
    MapTimer.Start();
    ExitBox.Visible = false;
    gs.EncounterPending = 0;
  } else if (gs.QuitAsked == kTrue) {
    gs.QuitAsked = kFalse;
    ExitBox.Visible = false;
    GameBox.Enabled = true;
  }
}

}  // namespace korvessa
