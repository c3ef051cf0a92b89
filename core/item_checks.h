// Questions about the player's lists, asked the same way everywhere: the
// item procedures of item_lists.cpp are the one way the lists change.
#pragma once

#include "core/game_state.h"

namespace korvessa {

constexpr int kLastInvSlot = 30;
constexpr int kLastShelfSlot = 50;

// An item is carried when an inventory slot 0..30 holds it; the hand does not count.
inline bool Carries(const GameState& s, int item) {
  for (int slot = 0; slot <= kLastInvSlot; ++slot)
    if (s.InvItems[slot] == item) return true;
  return false;
}

// -1: the pack is full.
inline int FirstFreeInventorySlot(const GameState& s) {
  for (int slot = 0; slot <= kLastInvSlot; ++slot)
    if (s.InvItems[slot] == 0) return slot;
  return -1;
}

inline int FreeInventorySlots(const GameState& s) {
  int free = 0;
  for (int slot = 0; slot <= kLastInvSlot; ++slot) free += s.InvItems[slot] == 0;
  return free;
}

}  // namespace korvessa
