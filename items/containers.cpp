// Shelves and bodies on the container screen: a working copy of the store,
// items moved one at a time between it and the inventory with their rounds,
// and Done writing the copy back to where it came from.
#include "core/form1.h"
#include "core/item_checks.h"

namespace korvessa {

using namespace plat;

namespace {

constexpr int kLastLootSlot = 5;
constexpr int kLastScroll = kLastShelfSlot - 2;  // the third cell then shows slot 50
constexpr int kRow = 720;
constexpr int kLastRowTop = 1440;  // the player's list shows three rows

// The stored shelves, saved with the game.
struct Shelf {
  int kind;
  Cells<50> GameState::*items;
  Cells<50> GameState::*rounds;
  const char* opened;
};
const Shelf kShelves[] = {
    {1, &GameState::OwnShelfItems, &GameState::OwnShelfRounds, "* Ты копаешься в своей полке."},
    {2, &GameState::ServiceShelfItems, &GameState::ServiceShelfRounds, "* Ты копаешься в служебной полке."},
    {10, &GameState::HutShelfItems, &GameState::HutShelfRounds, "* Ты копаешься на полке Зейна Дрокера."},
};

const Shelf* FindShelf(int kind) {
  for (const Shelf& s : kShelves)
    if (s.kind == kind) return &s;
  return nullptr;
}

// Bodies are kinds 3 and 4: the loot of battle figures 1 and 2.
int BodyFigure(int kind) { return kind == 3 || kind == 4 ? kind - 2 : 0; }

}  // namespace

void Form1::DesignContainers() {
  // Set on cell 0 before the main window's load copies it, so every cell answers.
  YourShelfInv[0].Click = [this](int index) { YourShelfInv_Click(index); };
  ShelfInv[0].Click = [this](int index) { ShelfInv_Click(index); };
  YourShelfInvUP.MouseDown = [this](const MouseEvent&) { PressButton(YourShelfInvUP, 8); };
  YourShelfInvUP.MouseUp = [this](const MouseEvent&) { YourShelfInvUP_MouseUp(); };
  YourShelfInvDOWN.MouseDown = [this](const MouseEvent&) { PressButton(YourShelfInvDOWN, 9); };
  YourShelfInvDOWN.MouseUp = [this](const MouseEvent&) { YourShelfInvDOWN_MouseUp(); };
  ShelfInvUP.MouseDown = [this](const MouseEvent&) { PressButton(ShelfInvUP, 8); };
  ShelfInvUP.MouseUp = [this](const MouseEvent&) { ShelfInvUP_MouseUp(); };
  ShelfInvDOWN.MouseDown = [this](const MouseEvent&) { PressButton(ShelfInvDOWN, 9); };
  ShelfInvDOWN.MouseUp = [this](const MouseEvent&) { ShelfInvDOWN_MouseUp(); };
  ShelfExitBtn.MouseDown = [this](const MouseEvent&) { PressButton(ShelfExitBtn, 1); };
  ShelfExitBtn.MouseUp = [this](const MouseEvent&) { ShelfExitBtn_MouseUp(); };
}

bool Form1::OpenContainer(int kind) {
  // One working copy at a time: a second opening would overwrite the first
  // before Done wrote it back.
  if (ShelfTakerFRM.Visible) return false;
  const Shelf* shelf = FindShelf(kind);
  const int figure = BodyFigure(kind);
  if (!shelf && figure == 0) return false;

  // Every opening starts at the first row of the player's list and slot 0.
  for (auto& [k, cell] : YourShelfInv.Cells()) cell->Top = k * kRow;
  gs.ShelfScroll = 0;
  if (shelf) {
    gs.ShelfItems = gs.*shelf->items;
    gs.ShelfRounds = gs.*shelf->rounds;
  } else {
    gs.ShelfItems = {};
    gs.ShelfRounds = {};
    for (int k = 0; k <= kLastLootSlot; ++k) {
      gs.ShelfItems[k] = gs.EnemyLoot[figure][k];
      gs.ShelfRounds[k] = gs.EnemyLootRounds[figure][k];
    }
  }
  gs.ShelfKind = kind;
  RefreshItemLists();
  ShelfTakerFRM.Visible = true;
  Log(shelf ? shelf->opened : "* Ты обыскиваешь труп.");
  return true;
}

// Both moves take the item out of its source slot before placing it: the
// placement's refresh closes gaps and may shift the source list, and the
// slot emptied afterwards would then be another item's. A refused item goes
// back where it was.

namespace {
// Moves the item in a slot, with its rounds, into the other list by `place`.
template <class List>
void MoveOut(Form1& f, List& items, List& rounds, int slot, bool (Form1::*place)()) {
  const int code = items[slot], rounds0 = rounds[slot];
  items[slot] = 0;
  rounds[slot] = 0;
  f.gs.AddItemCode = code;
  f.gs.AddItemRounds = rounds0;
  if (!(f.*place)()) {
    items[slot] = code;
    rounds[slot] = rounds0;
    return;
  }
  f.RefreshItemLists();
}
}  // namespace

void Form1::ShelfInv_Click(int index) {
  const int slot = index + gs.ShelfScroll;
  if (slot < 0 || slot > kLastShelfSlot || gs.ShelfItems[slot] == 0) return;
  MoveOut(*this, gs.ShelfItems, gs.ShelfRounds, slot, &Form1::AddItem);
}

void Form1::YourShelfInv_Click(int index) {
  if (BodyFigure(gs.ShelfKind) != 0) {
    Log("* Трупу не нужны твои вещи.");
    return;
  }
  if (index < 0 || index > kLastInvSlot || gs.InvItems[index] == 0) return;
  MoveOut(*this, gs.InvItems, gs.InvRounds, index, &Form1::AddShelfItem);
}

void Form1::ShelfInvUP_MouseUp() {
  ReleaseButton(ShelfInvUP, 6);
  if (gs.ShelfScroll <= 0) return;
  gs.ShelfScroll -= 1;
  ShowShelfCells();
}

void Form1::ShelfInvDOWN_MouseUp() {
  ReleaseButton(ShelfInvDOWN, 7);
  if (gs.ShelfScroll >= kLastScroll) return;
  gs.ShelfScroll += 1;
  ShowShelfCells();
}

void Form1::YourShelfInvUP_MouseUp() {
  ReleaseButton(YourShelfInvUP, 6);
  if (YourShelfInv[0].Top >= 0) return;
  for (auto& [k, cell] : YourShelfInv.Cells()) cell->Top += kRow;
}

void Form1::YourShelfInvDOWN_MouseUp() {
  ReleaseButton(YourShelfInvDOWN, 7);
  if (YourShelfInv[kLastInvSlot].Top <= kLastRowTop) return;
  for (auto& [k, cell] : YourShelfInv.Cells()) cell->Top -= kRow;
}

void Form1::ShelfExitBtn_MouseUp() {
  ReleaseButton(ShelfExitBtn, 0);
  if (const Shelf* shelf = FindShelf(gs.ShelfKind)) {
    gs.*shelf->items = gs.ShelfItems;
    gs.*shelf->rounds = gs.ShelfRounds;
  } else if (const int figure = BodyFigure(gs.ShelfKind)) {
    for (int k = 0; k <= kLastLootSlot; ++k) {
      gs.EnemyLoot[figure][k] = gs.ShelfItems[k];
      gs.EnemyLootRounds[figure][k] = gs.ShelfRounds[k];
    }
  }
  ShelfTakerFRM.Visible = false;
}

}  // namespace korvessa
