// A new game out on the road, for the tests of encounters and battles: the
// encounter roll and the shots are driven with the die and the counters set
// to the value a case needs.
#pragma once

#include <string>
#include <vector>

#include "tests/world/world_fixture.h"

namespace korvessa::testing {

class BattleTest : public WorldTest {
 protected:
  // A character made as usual (Luck 5, Agility 7, 50 hit points), the marker
  // under way from the outpost toward the slavers' post.
  void StartWalking() {
    StartOnMap();
    NoEncounters();
    WalkOn();
  }
  // A fresh walk from the outpost, whatever the last encounter left; the
  // enemies' timer is off, as every way off the battle screen leaves it.
  void WalkOn() {
    F().EncountTimer.Stop();
    F().EnemyTimer.Stop();
    F().ExitBox.Visible = false;
    StandOn(39);
    Click(F().Tile[53]);
    Advance(40 * 5);
    ASSERT_TRUE(F().MapTimer.Enabled());
  }

  // One tick of the encounter roll finding `kind`, with the die at `r`.
  void Roll(int kind, int r) {
    S().EncounterRoll = kind;
    S().Roll10 = r;
    F().TimerForEncounter_Timer();
  }

  // A kind rolled and then forced on the player when the prompt's 4 s are up.
  void Meet(int kind, int r = 5) {
    Roll(kind, r);
    S().OutdoorsSkill = 0;
    Advance(4000);
    ASSERT_TRUE(F().BattleFRM.EffectivelyVisible()) << kind;
  }

  // A click on a figure with the die and the weapon's counter at these
  // values, the fire-rate gate open.
  void Shoot(int figure, int r, int w) {
    S().Roll10 = r;
    S().WeaponDmgRoll = w;
    S().CanShoot = kTrue;
    Click(F().Enemy[figure]);
  }

  // The log's entries, oldest first (the log keeps the two newest; the
  // first entry of a game follows the start text on its line).
  std::vector<std::string> LogLines() {
    std::vector<std::string> out;
    const std::string& log = F().MsgBoxLbl.Caption;
    for (size_t at = 0; at < log.size();) {
      size_t end = log.find("\r\n", at);
      if (end == std::string::npos) end = log.size();
      std::string line = log.substr(at, end - at);
      size_t mark = line.rfind("* ");
      out.push_back(mark == std::string::npos ? line : line.substr(mark));
      at = end + 2;
    }
    return out;
  }
  std::string LastLog() {
    auto lines = LogLines();
    return lines.empty() ? "" : lines.back();
  }
  bool Logged(const std::string& line) { return F().MsgBoxLbl.Caption.find(line) != std::string::npos; }
  void ClearLog() { F().MsgBoxLbl.Caption.clear(); }

  bool Holds(const plat::AniGif& figure, const plat::AniGif& holder) {
    return figure.AnimSource() != nullptr && figure.AnimSource() == holder.AnimSource();
  }
};

}  // namespace korvessa::testing
