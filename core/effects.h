// The one effect language of the game's tables: what a conversation's showing
// or reply and what a skill action do, as rows of steps run in order. Each
// builder names one behaviour; two behaviours never share a name.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace korvessa {
class Form1;
}

namespace korvessa::effects {

// A test of the state at the moment of a showing, a click or an action.
using Cond = bool (*)(const GameState&);

// The player's name as the people of the game say it: whole as the name box
// takes it, or the box's worth of a longer one and "…", so that a line or a
// reply keeps room for what it says.
std::string SpokenName(const GameState& s);

// {name} becomes the spoken name, {money} the coins held.
std::string Splice(std::string_view text, const GameState& s);

enum class Town { Klamath, Den, Patrol };

struct Effect {
  enum Kind {
    CellSet,     // cell a = b
    CellSetIf,   // cell a = b, only while it holds c
    CellAdd,     // cell a + b
    Money,       // coins + a
    Reputation,  // town a's reputation + b, and its line
    Raise,       // stat + a, held at b, the line (if any) logged every time
    RaiseLogIfCapped,  // stat + a; above b the line is logged and the stat held at b
    StatSet,     // stat = a
    Give,        // item a into the inventory
    Take,        // item a out of it
    Log,         // the line
    Heal,        // full hit points
    Open,        // the container of kind a
    ShowNode,    // conversation node a on the talk panel; b != 0: the panel shows first
    Call,        // a procedure of its own; false: the rest of the block is skipped
  } kind = Call;
  int a = 0;
  int b = 0;
  int c = 0;
  I16 GameState::*stat = nullptr;
  std::string_view text = {};
  bool (*call)(Form1&) = nullptr;
  Cond when = nullptr;  // the guard; none: always
};

constexpr int kNoCap = 1 << 20;

constexpr Effect SetCell(int cell, int value) { return {.kind = Effect::CellSet, .a = cell, .b = value}; }
// A step of a cell's story that happens once: from `from` to `to`, never from elsewhere.
constexpr Effect SetCellIf(int cell, int from, int to) {
  return {.kind = Effect::CellSetIf, .a = cell, .b = to, .c = from};
}
// A counter cell, one up.
constexpr Effect Count(int cell) { return {.kind = Effect::CellAdd, .a = cell, .b = 1}; }
constexpr Effect Earn(int coins) { return {.kind = Effect::Money, .a = coins}; }
// A price: a reply that charges more than the player holds does nothing.
constexpr Effect Pay(int coins) { return {.kind = Effect::Money, .a = -coins}; }
// The reputation changes first, then its line logs the new value.
constexpr Effect Rep(Town town, int change) {
  return {.kind = Effect::Reputation, .a = static_cast<int>(town), .b = change};
}
// The stat changes by `change`, is lowered to `cap` if above, and the line,
// when one is given, is logged every time.
constexpr Effect Raise(I16 GameState::*stat, int change, int cap = kNoCap, std::string_view line = {}) {
  return {.kind = Effect::Raise, .a = change, .b = cap, .stat = stat, .text = line};
}
// The stat changes by `change`; only when that carries it past `cap` is
// `capLine` logged and the stat held at the cap.
constexpr Effect RaiseLogIfCapped(I16 GameState::*stat, int change, int cap, std::string_view capLine) {
  return {.kind = Effect::RaiseLogIfCapped, .a = change, .b = cap, .stat = stat, .text = capLine};
}
constexpr Effect Set(I16 GameState::*stat, int value) { return {.kind = Effect::StatSet, .a = value, .stat = stat}; }
// Handed over unloaded, not with the rounds the last container move left.
constexpr Effect Give(int item) { return {.kind = Effect::Give, .a = item}; }
constexpr Effect Take(int item) { return {.kind = Effect::Take, .a = item}; }
constexpr Effect Log(std::string_view line) { return {.kind = Effect::Log, .text = line}; }
// Full hit points, shown on the game screen.
constexpr Effect Heal() { return {.kind = Effect::Heal}; }
constexpr Effect Open(int containerKind) { return {.kind = Effect::Open, .a = containerKind}; }
// A node the game does not hold opens nothing to be stuck in.
constexpr Effect ShowNode(int node, bool panelFirst = false) {
  return {.kind = Effect::ShowNode, .a = node, .b = panelFirst ? 1 : 0};
}
constexpr Effect Do(bool (*fn)(Form1&)) { return {.kind = Effect::Call, .call = fn}; }
constexpr Effect When(Cond when, Effect e) {
  e.when = when;
  return e;
}

using Block = std::span<const Effect>;

// Runs the block in order, each guard read as the state stands when its step
// comes; false when a procedure cut the rest short.
bool Run(Form1& f, Block effects);

// The coins the block charges, by the guards as they stand now.
int Price(const GameState& s, Block effects);

// Whether the pack can take every item that the blocks, run one after the
// other from the state as it stands, hand over. The blocks are played through
// on a copy of the state, so a guard sees the cells, coins and stats that the
// steps before it would have set, and an item taken earlier frees its slot.
// What a procedure of its own does is not seen.
bool PackHolds(const GameState& s, std::initializer_list<Block> blocks);

// The full-pack rule of every table: an action whose items the pack cannot
// hold does nothing at all and says so, so that the player can free a slot
// and come back. True when it may go ahead.
bool RoomFor(Form1& f, std::initializer_list<Block> blocks);

}  // namespace korvessa::effects
