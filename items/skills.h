// The skill actions as data. Each skill is a table of rows keyed by scene,
// unit and condition; the first row that matches the screen on show, the
// unit acted on and the state applies its steps in order. A pair without a
// matching row does nothing.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "core/effects.h"
#include "core/game_state.h"

namespace korvessa {
class Form1;
}

namespace korvessa::skills {

// A test of the game at the moment of the action (the die reads the same
// throughout one action); a row's test may look at the screen as well.
using Test = bool (*)(const Form1&);

// A row's steps are the effect language that the conversations speak too.
using namespace effects;

struct Row {
  int scene;
  std::initializer_list<int> units;
  Test when;  // none: always
  std::initializer_list<Effect> steps;
};

std::span<const Row> ScienceRows();
std::span<const Row> RepairRows();
std::span<const Row> MedicineRows();

// The first matching row of the table acts, by the full-pack rule of every
// table: a row whose items the pack cannot hold does nothing, and the find
// waits for a return.
void Act(Form1& f, std::span<const Row> table);

}  // namespace korvessa::skills
