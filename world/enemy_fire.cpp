// The enemies' fire and the player's death, the figures' coins and bodies,
// and the robot's end that hands the game over to the end movie.
#include "core/form1.h"
#include "core/game.h"

namespace korvessa {

using namespace plat;

namespace {
constexpr int kRobotScene = 200;
// The frame of the robot's death at which its wreck is down.
constexpr int kRobotDownFrame = 16;
}  // namespace

bool Form1::EnemyShotHurts(int figure) {
  // Armour at least as strong as the shot stops it; a hit never heals.
  if (gs.ArmorClass > gs.EnemyDmgRoll[figure]) {
    ShowNumber(GameScreenHP, gs.HP);
    return false;
  }
  gs.HP -= gs.EnemyDmgRoll[figure] - gs.ArmorClass;
  return true;
}

void Form1::EnemyTimer_Timer() {
  if (gs.EncounterMode == 1) {
    // One die for both figures, so they never miss in the same tick.
    const int r = gs.Roll10;
    if (gs.EnemyHP[1] > 0 && gs.EnemyShots[1] > 0) {
      Enemy[1].PlayAnimation();
      SoundP2.PlaySound();
      gs.EnemyShots[1] -= 1;
      if (r != 4) {
        SayIfQuiet(1, r == 8 ? "Приятно, да?!" : r == 5 ? "Получай, ублюдок!" : nullptr);
        // A shot the armour stops ends the whole tick: the second figure
        // holds its fire this time.
        if (!EnemyShotHurts(1)) return;
      }
      ShowNumber(GameScreenHP, gs.HP);
    }
    if (gs.EnemyHP[2] > 0 && gs.EnemyShots[2] > 0) {
      SoundP3.PlaySound();
      Enemy[2].PlayAnimation();
      gs.EnemyShots[2] -= 1;
      if (r != 6) {
        SayIfQuiet(2, r == 8 ? "Больно, да?!" : r == 5 ? "Что, дорогой, обыдно, да!" : nullptr);
        if (gs.WeaponDmgRoll == r + 2 && gs.Luck < r) {
          gs.Intelligence -= 1;
          if (gs.Intelligence < 1) gs.Intelligence = 1;
          EnemyTalk[2].Caption = "Head-Shot!!!";
          Log("* Ты ранен в голову.");
        }
        if (!EnemyShotHurts(2)) return;
      }
      ShowNumber(GameScreenHP, gs.HP);
    }
    if (gs.HP <= 0) PlayerDies(r);
  }
  ShowNumber(GameScreenHP, gs.HP);
}

void Form1::PlayerDies(int r) {
  if (gs.EnemyHP[1] > 0) {
    if (r == 5) EnemyTalk[1].Caption = "Ха-ха! Здох, падла!";
    if (r == 8) EnemyTalk[1].Caption = "Ты труп, приятель!";
  }
  if (gs.EnemyHP[2] > 0) {
    if (r == 5) EnemyTalk[2].Caption = "Можно обыскивать.";
    if (r == 8) EnemyTalk[2].Caption = "Вот ты и подох!";
  }
  InvFRM.Visible = false;
  CharFRM.Visible = false;
  Log("* Ты убит.");
  You.AnimRewind = false;
  You.SetAnimSource(YouDie.AnimSource());
  You.PlayAnimation();
  EnemyTimer.Stop();
  AllowToShootTimer.Stop();
  gs.CanShoot = kFalse;
  DieSound.PlaySound();
  // Only the exit button is left; with no hit points it ends the program.
  BattleFRM.Enabled = false;
  InvBtn.Enabled = false;
  CharBtn.Enabled = false;
  GameScreenSaveBtn.Enabled = false;
}

void Form1::TextTimer_Timer() {
  EnemyTalk[1].Caption = "";
  EnemyTalk[2].Caption = "";
}

void Form1::Enemy_AnimMouseDown(int index, int button) {
  if (index < 1 || index > 2) return;
  gs.Money += gs.EnemyMoney[index];
  gs.EnemyMoney[index] = 0;
  if (gs.EnemyHP[1] > 0 || gs.EnemyHP[2] > 0 || button != kRightButton) return;

  // The body's six slots on the container screen.
  OpenContainer(index + 2);
}

bool Form1::RobotWreckDown() const {
  return gs.SceneNo == kRobotScene && gs.EnemyHP[1] < 1 &&
         Enemy[1].AnimSource() == EnemyDie[1].AnimSource() && Enemy[1].AnimSource() != nullptr;
}

void Form1::Enemy_FrameShown(int /*index*/) {
  // Whichever figure shows a frame, it is the robot's death that counts.
  if (RobotWreckDown() && Enemy[1].AnimFrame() == kRobotDownFrame) WinGame();
}

void Form1::Enemy_AnimationDone(int index) {
  // A death shorter than the usual one ends the game on its last frame.
  if (index == 1 && RobotWreckDown()) WinGame();
}

void Form1::WinGame() {
  if (gameWon_) return;
  gameWon_ = true;
  Music.StopSound();
  LK.Caption = "100";  // the movie window plays the end movie on this
  game.ShowMovieWindow();
  win.Hide();
}

}  // namespace korvessa
