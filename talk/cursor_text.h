// A speaker's line picked from a table by a quest cell used as a cursor, and
// the steps that move such a cursor. The line is a Text whose alternatives
// are the table's entries, one per cursor value: an empty entry, or a value
// no entry has, leaves the line on show as it was.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "core/form1.h"
#include "talk/engine.h"

namespace korvessa::talk {

template <int Cell, int Value>
bool CellAtLeast(const GameState& s) {
  return s.QuestFlags[Cell] >= Value;
}
template <int Cell, int Value>
bool CellBelow(const GameState& s) {
  return s.QuestFlags[Cell] < Value;
}
template <int Cell, int Value>
bool CellAbove(const GameState& s) {
  return s.QuestFlags[Cell] > Value;
}

namespace detail {
template <int Cell, int First, std::size_t N, std::size_t... I>
Text CursorText(const std::array<std::string_view, N>& entries, std::index_sequence<I...>) {
  Text text;
  auto add = [&text](Cond when, std::string_view entry) {
    if (!entry.empty()) text.push_back({when, entry});
  };
  (add(CellIs<Cell, First + static_cast<int>(I)>, entries[I]), ...);
  return text;
}
}  // namespace detail

// Entry k of the table is said while the cell holds First + k.
template <int Cell, int First, std::size_t N>
Text CursorText(const std::array<std::string_view, N>& entries) {
  return detail::CursorText<Cell, First>(entries, std::make_index_sequence<N>{});
}

// Moves the cursor by Step, round from Last to First and back. A value from
// outside the range (an old or damaged save) is brought into it first, so a
// Step of 0 only does that.
template <int Cell, int Step, int First, int Last>
bool WrapCursor(Form1& f) {
  constexpr int n = Last - First + 1;
  I16& cell = f.gs.QuestFlags[Cell];
  const int inRange = ((cell - First) % n + n) % n;
  cell = First + ((inRange + Step) % n + n) % n;
  return true;
}

// Moves the cursor by Step and holds it inside First..Last.
template <int Cell, int Step, int First, int Last>
bool StepCursor(Form1& f) {
  I16& cell = f.gs.QuestFlags[Cell];
  cell = std::clamp<int>(cell + Step, First, Last);
  return true;
}

}  // namespace korvessa::talk
