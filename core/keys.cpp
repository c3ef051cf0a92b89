// The keys of the game screen, and the self-treatment that key M and a right
// click on the player's own figure do.
#include <array>

#include "core/form1.h"
#include "core/item_checks.h"
#include "items/catalogue.h"

namespace korvessa {

using namespace plat;

namespace {
constexpr int kKeyM = 77, kKeyP = 80, kKeyS = 83, kKeyAmmo = 65, kKeyI = 73, kKeyC = 67;
}  // namespace

void Form1::GameBox_KeyDown(int keyCode, int /*shift*/) {
  if (gs.HP < 1 || MainMenu.Visible) return;
  switch (keyCode) {
    case kKeyM: SelfTreatment(); break;
    case kKeyP: TogglePause(); break;
    case kKeyS: UseStimpakKey(); break;
    case kKeyAmmo: ReloadKey(); break;
    case kKeyI:
      PipSound.PlaySound();
      FillInventoryScreen();
      InvFRM.Visible = true;
      break;
    case kKeyC: CharBtn_MouseUp(); break;
    case kKeyEscape:
      AskQuit();
      ReleaseButton(GameScreenExitBtn, 10);
      break;
    default: break;
  }
}

void Form1::PlayerFigure_MouseDown(int button) {
  // A dead player treats nothing, whichever way the treatment is asked for.
  if (button == kRightButton && gs.HP >= 1) SelfTreatment();
}

void Form1::SelfTreatment() {
  if (gs.EncounterMode == 1 && gs.EnemyHP[1] > 0 && gs.EnemyHP[2] > 0) {
    Log("* Какое лечение, когда в тебя стреляют!...");
    return;
  }
  if (gs.HealFatigue > gs.Strength + 4) {
    Log("* Ты слишком устал для того, чтобы лечить себя.");
    return;
  }
  int r = gs.Roll10;
  if (r + 1 <= gs.MedicSkill) {
    gs.HP = gs.HP + gs.MedicSkill + gs.Luck + r;
    if (gs.HP > gs.MaxHP) gs.HP = gs.MaxHP;
    gs.MedicCount += 1;
    // Counted up to the threshold, not only at it: a count already past it
    // (after Intelligence rose) would otherwise never give the gain again.
    if (gs.MedicCount >= 60 - gs.Intelligence) {
      gs.MedicCount = 0;
      gs.MedicSkill += 1;
      Log("* Умение медицины повысилось на 1.");
    }
    Log("* Ты вылечил " + std::to_string(gs.MedicSkill + gs.Luck + r) + " очков здоровья.");
    ShowNumber(GameScreenHP, gs.HP);
    gs.HealFatigue += 1;
  } else {
    Log("* Тебе неудалось вылечить свои раны.");
    gs.HealFatigue += 1;
  }
}

void Form1::TogglePause() {
  if (gs.EncounterMode != 1) return;
  if (gs.BattlePaused == kFalse) {
    EnemyTimer.Stop();
    AllowToShootTimer.Stop();
    gs.CanShoot = kFalse;
    You.StopAnimation();
    Enemy[1].StopAnimation();
    Enemy[2].StopAnimation();
    gs.BattlePaused = kTrue;
  } else {
    EnemyTimer.Start();
    AllowToShootTimer.Start();
    gs.CanShoot = kTrue;
    You.StopAnimation();
    Enemy[1].StopAnimation();
    Enemy[2].StopAnimation();
    gs.BattlePaused = kFalse;
  }
}

void Form1::UseStimpakKey() {
  if (!Carries(gs, ItemStimpak)) {
    Log("* Стимпаки закончились.");
    return;
  }
  int r = gs.Roll10;
  gs.RemoveItemCode = ItemStimpak;
  RemoveItem();
  gs.HP = gs.HP + r + 8;
  if (gs.HP > gs.MaxHP) gs.HP = gs.MaxHP;
  RefreshItemLists();
  ShowNumber(GameScreenHP, gs.HP);
  Log("* Ты принял стимпакет. Вылечено " + std::to_string(r + 8) + " очков здоровья.");
}

void Form1::ReloadKey() {
  if (!Carries(gs, ItemAmmoPack)) {
    Log("* Нет патронов в инвертаре. С чем тебя и поздравляем.");
    return;
  }
  gs.RemoveItemCode = ItemAmmoPack;
  RemoveItem();
  // The pack is spent whatever the hand holds; only a weapon is filled.
  if (const Weapon* w = FindWeapon(gs.HandItem)) gs.HandRounds = w->magazine;
  RefreshItemLists();
  PipSound2.PlaySound();
  gs.Ammo = gs.HandRounds;
  ShowNumber(GameScreenAmmo, gs.Ammo);
  RefreshItemLists();
  Log("* Оружие перезаряжено.");
}

}  // namespace korvessa
