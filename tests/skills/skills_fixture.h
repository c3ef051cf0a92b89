// A game on the town screen, for the container and skill tests: the item
// tests' character, a helper that acts on a unit of a scene with a chosen die,
// and the newest log lines.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "talk/quest_cells.h"
#include "tests/items/items_fixture.h"

namespace korvessa::testing {

enum class Skill { Science, Repair, Medicine };

class SkillsTest : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    F().TownFRM.Visible = true;
    // The outpost computer and the robot terminal are conversations of their own.
    F().TalkNodes = &EveryTalkNode();
    S().RepairSkill = 1;
    S().Luck = 5;
  }

  // The skill on (scene, unit) with the die at `roll`, as the menu runs it.
  void Act(Skill skill, int scene, int unit, int roll) {
    S().SceneNo = scene;
    S().SelectedUnit = unit;
    S().Roll10 = roll;
    switch (skill) {
      case Skill::Science: F().UseSkillSience_Click(); break;
      case Skill::Repair: F().UseSkillRepair_Click(); break;
      case Skill::Medicine: F().UseSkillMedic_Click(); break;
    }
  }
  void SetCells(std::initializer_list<std::pair<int, int>> cells) {
    S().QuestFlags = {};
    for (auto [c, v] : cells) S().QuestFlags[c] = v;
  }
  int Cell(int c) { return S().QuestFlags[c]; }
  // Empties the log, so that what an action writes is all there is.
  void ClearLog() { F().MsgBoxLbl.Caption.clear(); }
  // The log as written since it was cleared: entries joined by "|".
  std::string Written() {
    std::string out, log = F().MsgBoxLbl.Caption;
    for (size_t at = 0; at < log.size();) {
      size_t end = log.find("\r\n", at);
      if (end == std::string::npos) end = log.size();
      if (!out.empty()) out += "|";
      out += log.substr(at, end - at);
      at = end + 2;
    }
    return out;
  }
  void DismissMessage() { F().MisgBox.Visible = false; }
};

}  // namespace korvessa::testing
