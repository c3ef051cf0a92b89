// The item procedures: the one way items enter and leave the inventory and the
// open container, keeping the cells of every list screen in step.
#include "core/form1.h"
#include "core/item_checks.h"

namespace korvessa {

using namespace plat;

namespace {

// One pass moves a single gap to the end of the list; two neighbouring gaps
// are only narrowed, and the next call closes the rest.
template <class List>
void CloseGapPass(List& items, List& rounds, I16& loop) {
  const int last = static_cast<int>(items.size()) - 1;
  for (loop = 0; loop < last; ++loop) {
    const int slot = loop;
    if (items[slot] == 0) {
      items[slot] = items[slot + 1];
      rounds[slot] = rounds[slot + 1];
      items[slot + 1] = 0;
      rounds[slot + 1] = 0;
    }
  }
}

}  // namespace

const PictureRef& Form1::ItemPicture(int code) const {
  if (const PictureBox* p = InvPic.Find(code)) return p->Picture();
  return InvPic[0].Picture();
}

// The scans run on the shared LoopIdx on purpose: the conversations' own
// inventory scans use it too and rely on these calls ending them.

bool Form1::AddItem() {
  for (gs.LoopIdx = 0; gs.LoopIdx <= kLastInvSlot; ++gs.LoopIdx) {
    const int slot = gs.LoopIdx;
    if (gs.InvItems[slot] == 0) {
      gs.InvItems[slot] = gs.AddItemCode;
      gs.InvRounds[slot] = gs.AddItemRounds;
      RefreshItemLists();
      return true;
    }
    if (slot == kLastInvSlot) {
      ShowMessage("Нет места в инвентаре!");
      return false;
    }
  }
  return false;
}

bool Form1::GiveItem(int code, int rounds) {
  gs.AddItemCode = code;
  gs.AddItemRounds = rounds;
  return AddItem();
}

bool Form1::AddShelfItem() {
  for (gs.LoopIdx = 0; gs.LoopIdx <= kLastShelfSlot; ++gs.LoopIdx) {
    const int slot = gs.LoopIdx;
    if (slot == kLastShelfSlot && gs.ShelfItems[slot] != 0) {
      ShowMessage("Здесь нехватает места!");
      return false;
    }
    if (gs.ShelfItems[slot] == 0) {
      gs.ShelfItems[slot] = gs.AddItemCode;
      gs.ShelfRounds[slot] = gs.AddItemRounds;
      RefreshItemLists();
      return true;
    }
  }
  return false;
}

void Form1::RemoveItem() {
  for (gs.LoopIdx = 0; gs.LoopIdx <= kLastInvSlot; ++gs.LoopIdx) {
    const int slot = gs.LoopIdx;
    if (gs.InvItems[slot] == gs.RemoveItemCode) {
      gs.InvItems[slot] = 0;
      gs.InvRounds[slot] = 0;
      RefreshItemLists();
      return;
    }
  }
}

void Form1::RefreshItemLists() {
  HandSlot.SetPicture(ItemPicture(gs.HandItem));

  CloseGapPass(gs.InvItems, gs.InvRounds, gs.LoopIdx);
  // Every cell shows its slot, also a slot filled in place or the last one
  // emptied by the pass, so the open inventory never shows a stale item.
  for (int k = 0; k <= kLastInvSlot; ++k) Inv[k].SetPicture(ItemPicture(gs.InvItems[k]));

  for (gs.LoopIdx2 = 0; gs.LoopIdx2 <= kLastInvSlot; ++gs.LoopIdx2) {
    const int k = gs.LoopIdx2;
    YourBarterInv[k].SetPicture(ItemPicture(gs.InvItems[k]));
    YourShelfInv[k].SetPicture(ItemPicture(gs.InvItems[k]));
  }
  // The player's barter list keeps the scroll position of its first cell.
  for (gs.LoopIdx2 = 1; gs.LoopIdx2 <= kLastInvSlot; ++gs.LoopIdx2) {
    const int k = gs.LoopIdx2;
    YourBarterInv[k].Top = YourBarterInv[k - 1].Top + 720;
  }
  for (gs.LoopIdx2 = 0; gs.LoopIdx2 <= 10; ++gs.LoopIdx2) {
    const int k = gs.LoopIdx2;
    NPCBarterInv[k].SetPicture(ItemPicture(gs.TraderStock[k]));
    if (k >= 1) NPCBarterInv[k].Top = NPCBarterInv[k - 1].Top + 720;
  }

  CloseGapPass(gs.ShelfItems, gs.ShelfRounds, gs.LoopIdx3);
  ShowShelfCells();
}

void Form1::ShowShelfCells() {
  for (gs.LoopIdx2 = 0; gs.LoopIdx2 <= 2; ++gs.LoopIdx2) {
    const int k = gs.LoopIdx2;
    const int slot = gs.ShelfScroll + k;
    const bool inList = slot >= 0 && slot <= kLastShelfSlot;
    ShelfInv[k].SetPicture(ItemPicture(inList ? int(gs.ShelfItems[slot]) : 0));
  }
}

}  // namespace korvessa
