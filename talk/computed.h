// Nodes whose showing works something out: numbers of the state spliced into
// a text by name, a showing that hands over to another node, and a showing
// that computes a value its own line and replies then read.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "core/form1.h"
#include "talk/engine.h"

namespace korvessa::talk {

// A number a text may splice by name, as {cure}, beside {name} and {money}:
// for braces that open at `at`, the value and where the text goes on after
// them; nullopt for braces that name no value (they then stay as written).
std::optional<std::pair<int, size_t>> SplicedAt(std::string_view text, size_t at, const GameState& s);

// A display-time effect: node N is shown in place of the one on show, and the
// rest of that node's block is skipped.
template <int N>
bool ShowNodeInstead(Form1& f) {
  f.ShowTalkNodeNumber(N);
  return false;
}
template <int N>
Effect ShowInstead(Cond when) {
  return When(when, Do(&ShowNodeInstead<N>));
}

// A display-time effect for a node whose line and replies read a value that
// its showing computes: Compute sets the value and says whether it changed;
// when it did, the node is shown again, so that what it says and offers reads
// the new value, and the rest of the first showing is skipped.
template <bool (*Compute)(GameState&)>
bool ComputeThenShow(Form1& f) {
  if (!Compute(f.gs)) return true;
  f.ShowTalkNodeNumber(f.gs.TalkNode);
  return false;
}
template <bool (*Compute)(GameState&)>
Effect Computed() {
  return Do(&ComputeThenShow<Compute>);
}

}  // namespace korvessa::talk
