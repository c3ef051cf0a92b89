// The inventory screen: opening, descriptions, scrolling, closing, and the
// weapon in hand applied to the battle.
#include "core/form1.h"
#include "core/item_checks.h"
#include "items/catalogue.h"

namespace korvessa {

using namespace plat;

namespace {
constexpr int kRow = 720;           // one list row, in twips
constexpr int kLastVisibleTop = 1440;  // the third visible row
}  // namespace

void Form1::FillInventoryScreen() {
  gs.FreeSlots = FreeInventorySlots(gs);
  ItemDescription.Caption = "Свободного места в инвенаре:" + std::to_string(gs.FreeSlots) +
                            ".         Занято: " + std::to_string(31 - gs.FreeSlots) +
                            ".               Деньги: " + std::to_string(gs.Money) + " монет.";
  for (int slot = 0; slot <= 30; ++slot) Inv[slot].SetPicture(ItemPicture(gs.InvItems[slot]));
  HandSlot.SetPicture(ItemPicture(gs.HandItem));
}

void Form1::InvBtn_MouseDown() {
  PressButton(InvBtn, 3);
  FillInventoryScreen();
}

void Form1::InvBtn_MouseUp() {
  CharFRM.Visible = false;
  ReleaseButton(InvBtn, 2);
  InvFRM.Visible = true;
}

void Form1::Inv_Click(int index) {
  if (index < 0 || index > 30 || gs.InvItems[index] == 0) return;
  if (auto text = InventoryText(gs.InvItems[index], gs.InvRounds[index])) ItemDescription.Caption = *text;
}

void Form1::HandSlot_Click() {
  if (auto text = HandText(gs.HandItem, gs.HandRounds)) ItemDescription.Caption = *text;
}

// The list scrolls as a whole; its place lives only in the cells' Tops and
// so survives closing and reopening.
void Form1::InvUp_MouseUp() {
  ReleaseButton(InvUp, 6);
  if (Inv[0].Top == 0) return;
  for (auto& [i, cell] : Inv.Cells()) cell->Top += kRow;
}

void Form1::InvDown_MouseUp() {
  ReleaseButton(InvDown, 7);
  if (Inv[30].Top == kLastVisibleTop) return;
  for (auto& [i, cell] : Inv.Cells()) cell->Top -= kRow;
}

void Form1::InvExitBtn_MouseUp() {
  ReleaseButton(InvExitBtn, 0);
  ApplyHandWeapon();
  InvFRM.Visible = false;
}

void Form1::ApplyHandWeapon() {
  const Weapon* weapon = FindWeapon(gs.HandItem);
  if (weapon) {
    AllowToShootTimer.SetInterval(weapon->fireInterval);
    const WeaponGroupArt& art = ArtOf(weapon->group);
    SoundP1.SetSoundFile(weapon->shotSound);
    YouShoot.LoadAnimation(art.shoot);
    YouDie.LoadAnimation(art.die);
    YouStand.LoadAnimation(art.stand);
    TownYou.LoadAnimation(art.town);
  }
  You.SetAnimSource(YouShoot.AnimSource());
  if (gs.EncounterMode == 2 || (gs.EnemyHP[1] <= 0 && gs.EnemyHP[2] <= 0))
    You.SetAnimSource(YouStand.AnimSource());
  if (weapon) AllowToShootTimer.SetInterval(AllowToShootTimer.Interval() - gs.Agility * 20);
}

}  // namespace korvessa
