// The casino of the Den: its speakers reached through StartTalk, the talk
// button's own call, without laying the screen out, since the scene set-up
// does not place every figure (the caravaneer among them).
#pragma once

#include "tests/talk/talk_fixture.h"

namespace korvessa::testing {

class CasinoTest : public TalkTest {
 protected:
  static constexpr int kHall = 6, kBar = 7;

  // Talks to a unit of a screen; returns the node opened, 0 for none.
  int TalkTo(int scene, int unit) {
    S().SceneNo = scene;
    S().SelectedUnit = unit;
    F().TalkFRM.Visible = false;
    F().StartTalk();
    return F().TalkFRM.Visible ? int(S().TalkNode) : 0;
  }
};

}  // namespace korvessa::testing
