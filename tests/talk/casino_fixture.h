// The casino of the Den: its speakers reached as the player reaches them, by
// talking to the unit on its screen.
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
  // Clicks the replies in turn.
  void Replies(std::initializer_list<int> slots) {
    for (int slot : slots) Reply(slot);
  }
  using TalkTest::Replies;
};

}  // namespace korvessa::testing
