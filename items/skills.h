// The skill actions as data. Each skill is a table of rows keyed by scene,
// unit and condition; the first row that matches the screen on show, the
// unit acted on and the state applies its steps in order. A pair without a
// matching row does nothing.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "core/game_state.h"

namespace korvessa {
class Form1;
}

namespace korvessa::skills {

// A test of the game at the moment of the action (the die reads the same
// throughout one action).
using Test = bool (*)(const Form1&);

struct Step {
  enum Kind {
    Log,      // the line, logged
    SetCell,  // quest cell a = b
    AddCell,  // quest cell a + b
    Raise,    // *stat + a; above cap b, the line is logged and the stat held at b
    Give,     // item a into the inventory
    Money,    // + a coins
    Open,     // the container of kind a
    Node,     // conversation node a on the talk panel; b != 0: the panel shows before the node
    Call,     // a procedure of its own
  } kind = Log;
  int a = 0;
  int b = 0;
  I16 GameState::*stat = nullptr;
  std::string_view text = {};
  void (*call)(Form1&) = nullptr;
  Test when = nullptr;  // none: always
};

constexpr int kNoCap = 1 << 20;

constexpr Step Say(std::string_view line) { return {.kind = Step::Log, .text = line}; }
constexpr Step SetCell(int cell, int value) { return {.kind = Step::SetCell, .a = cell, .b = value}; }
constexpr Step Count(int cell) { return {.kind = Step::AddCell, .a = cell, .b = 1}; }
constexpr Step Raise(I16 GameState::*stat, int cap = kNoCap, std::string_view capLine = {}) {
  return {.kind = Step::Raise, .a = 1, .b = cap, .stat = stat, .text = capLine};
}
constexpr Step Give(int item) { return {.kind = Step::Give, .a = item}; }
constexpr Step Earn(int coins) { return {.kind = Step::Money, .a = coins}; }
constexpr Step Open(int kind) { return {.kind = Step::Open, .a = kind}; }
constexpr Step ShowNode(int node, bool panelFirst = false) {
  return {.kind = Step::Node, .a = node, .b = panelFirst ? 1 : 0};
}
constexpr Step Do(void (*fn)(Form1&)) { return {.kind = Step::Call, .call = fn}; }
constexpr Step When(Test when, Step s) {
  s.when = when;
  return s;
}

struct Row {
  int scene;
  std::initializer_list<int> units;
  Test when;  // none: always
  std::initializer_list<Step> steps;
};

std::span<const Row> ScienceRows();
std::span<const Row> RepairRows();
std::span<const Row> MedicineRows();

// The first matching row of the table acts. A row that hands over items acts
// only when the inventory has room for all of them; otherwise the player is
// told and nothing of the row happens, so the find waits for a return.
void Act(Form1& f, std::span<const Row> table);

}  // namespace korvessa::skills
