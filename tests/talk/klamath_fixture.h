// The Klamath speakers' tests: a conversation opened as the player opens it,
// through a town screen, the unit's menu and its talk button.
#pragma once

#include <initializer_list>
#include <utility>

#include "tests/talk/talk_fixture.h"

namespace korvessa::testing {

class KlamathTalk : public TalkTest {
 protected:
  // Klamath's bar and the Buckners' tavern.
  static constexpr int kBar = 2, kTavern = 3;

  // Talks to a unit of a town screen; true when a conversation opened.
  bool TalkTo(int scene, int unit) {
    Form1& f = F();
    f.TalkFRM.Visible = false;
    f.BattleFRM.Visible = false;
    f.TownFRM.Visible = true;
    S().SceneNo = scene;
    f.SetupScene();
    Advance(1000);
    PressAndRelease(f.MapUnit[unit], plat::kRightButton);
    Advance(600);
    Click(f.UnitTalk);
    Advance(600);
    return f.TalkFRM.Visible;
  }
  void Cells(std::initializer_list<std::pair<int, int>> cells) {
    for (auto [cell, value] : cells) S().QuestFlags[cell] = value;
  }
  // Fills every inventory slot but `free` of them.
  void PackFullBut(int free) {
    FillInventory(ItemStimpak);
    for (int slot = 0; slot < free; ++slot) S().InvItems[slot] = 0;
  }
};

}  // namespace korvessa::testing
