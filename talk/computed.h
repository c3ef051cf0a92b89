// A node whose showing computes a value that its own line and replies read.
#pragma once

#include "core/form1.h"
#include "talk/engine.h"

namespace korvessa::talk {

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
