// The player's fire on the battle screen: a click on an enemy figure shoots,
// at most once per tick of the fire-rate timer; on peaceful figures the same
// click opens their conversation.
#include <string>

#include "core/form1.h"

namespace korvessa {

using namespace plat;

void Form1::AllowToShootTimer_Timer() { gs.CanShoot = kTrue; }

void Form1::SpendRound() {
  gs.Ammo -= 1;
  gs.HandRounds = gs.Ammo;
  ShowNumber(GameScreenAmmo, gs.Ammo);
}

void Form1::SayIfQuiet(int figure, const char* line) {
  if (line && EnemyTalk[figure].Caption.empty()) EnemyTalk[figure].Caption = line;
}

void Form1::Enemy_AnimClick(int index) {
  if (index < 1 || index > 2) return;
  const int r = gs.Roll10;
  const int w = gs.WeaponDmgRoll;
  if (gs.EncounterMode == 2) {
    gs.SelectedUnit = index + 20;
    StartTalk();
  }
  // The first click on a figure sets the enemies firing; while the fight is
  // held by the pause key, a click does not end the pause behind its back.
  if (gs.BattlePaused != kTrue) {
    if (!AllowToShootTimer.Enabled()) AllowToShootTimer.Start();
    if (!EnemyTimer.Enabled()) EnemyTimer.Start();
  }
  if (gs.EncounterMode != 1 || gs.CanShoot != kTrue || gs.EnemyHP[index] < 1) return;

  const std::string& name = gs.EnemyName[index];
  if (gs.Ammo > 0) {
    You.PlayAnimation();
    SpendRound();
    SoundP1.PlaySound();
    gs.CanShoot = kFalse;

    if (gs.WeaponSkill >= r) {
      const int d = w - r;
      if (d == -1 && gs.Luck < r) {
        gs.Ammo = 0;
        Log("* " + name + " не ранен. Критический промах! Ты потерял все патроны.");
        SpendRound();
      } else if (d == 2 && gs.Luck < r) {
        EnemyTalk[index].Caption = "Ха-ха! Неудачник!";
        Log("* " + name + " не ранен. Критический промах! Ты теряешь удачу.");
        gs.Luck -= 1;
        SpendRound();
        if (gs.Luck < 1) gs.Luck = 1;
      } else {
        SayIfQuiet(index, r == 1 ? "Аоу, больно!" : r == 6 ? "Моя рука!" : nullptr);
        gs.ShotDamage = w + gs.Luck / 2;
        gs.EnemyHP[index] -= gs.ShotDamage;
        Log("* " + name + " ранен на " + std::to_string(gs.ShotDamage) + ".");
        if (d == 1) {
          gs.ShotDamage = gs.ShotDamage * 3 + r;
          gs.EnemyHP[index] -= gs.ShotDamage;
          Log("* " + name + " ранен на " + std::to_string(gs.ShotDamage) + ". Критический удар!");
          SpendRound();
        } else if (d == 0 && gs.Luck >= r) {
          EnemyTalk[index].Caption = "Ау! Тебе везет...";
          Log("* Отличный выстрел! Тебе везет все больше и больше!");
          gs.Luck += 1;
          SpendRound();
          if (gs.Luck > 10) gs.Luck = 10;
        }
      }
    } else {
      Log("* Ты промазал.");
      SayIfQuiet(index, r == 1 ? "Мазила!" : r == 6 ? "Помахнулся!" : nullptr);
    }

    if (gs.EnemyHP[index] < 1) {
      AniGif& figure = Enemy[index];
      figure.AnimRewind = false;  // the body stays down on the last frame
      figure.SetAnimSource(EnemyDie[index].AnimSource());
      // The line names the weapon's roll of this shot, not the wound.
      Log("* " + name + " ранен на " + std::to_string(w) + " и убит.");
      gs.KillCount += 1;
      // Reached, not met exactly: a count already past the mark when
      // Intelligence rose would otherwise never give the gain again.
      if (gs.KillCount >= 75 - 5 * gs.Intelligence) {
        gs.KillCount = 0;
        gs.WeaponSkill += 1;
        Log("* Умение стрельбы повысилось на 1.");
        SpendRound();
      }
      SoundEnemyDie.RewindSound();
      SoundEnemyDie.PlaySound();
      figure.PlayAnimation();
    }

    if (gs.EnemyHP[1] < 1 && gs.EnemyHP[2] < 1) {
      WinBattle();
      return;
    }
  }
  if (gs.Ammo < 0) {
    Log("* Неудачный удар! Ты потерял обойму!");
    gs.Ammo = 0;
    gs.HandRounds = 0;
    ShowNumber(GameScreenAmmo, 0);
  }
  if (gs.Ammo <= 0) Log("* Патроны кончились!");
}

void Form1::WinBattle() {
  if (gs.SceneNo == 200) {
    // Nothing more can be clicked while the robot's death plays out.
    BattleFRM.Enabled = false;
    GameBox.Enabled = false;
  }
  You.SetAnimSource(YouStand.AnimSource());
  You.AnimLoops = 999;
  You.PlayAnimation();
  gs.LoopIdx3 = gs.EnemyDmgMin[1] + gs.EnemyDmgMin[2];
  gs.MaxHP += gs.LoopIdx3;
  Log("* За победу над врагами ты получил " + std::to_string(gs.LoopIdx3) + " HP.");
  gs.EncounterMode = 0;
  ExitGridToMap2.Visible = true;
  SpendRound();
  // The last round and the victory's own can take the count below zero,
  // and no later click of this fight would put it right.
  if (gs.Ammo < 0) {
    gs.Ammo = 0;
    gs.HandRounds = 0;
    ShowNumber(GameScreenAmmo, 0);
  }
}

}  // namespace korvessa
