// A game in progress on the game screen, for the item tests: the main window
// loaded, the menu gone, a character with known stats.
#pragma once

#include <string>
#include <vector>

#include "items/catalogue.h"
#include "tests/support/game_fixture.h"

namespace korvessa::testing {

class ItemsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartOnGameScreen();
    Character();
  }

  // The character of every item test, with the start weapon in hand.
  void Character() {
    GameState& s = S();
    s.HP = 30;
    s.MaxHP = 50;
    s.Strength = 5;
    s.Agility = 5;
    s.Intelligence = 5;
    s.WeaponSkill = 5;
    s.ScienceSkill = 2;
    s.MedicSkill = 2;
    s.OutdoorsSkill = 4;
    s.RadDose = 0;
    s.RadStep = 0;
    s.Addictions = {};
    s.AddictTick = 0;
    s.HandItem = 1;
    s.HandRounds = 30;
    s.Ammo = 30;
    s.SceneNo = 0;
    s.QuestFlags[16] = 0;
    s.Roll10 = 4;
  }

  // Fills the inventory from slot 0; the other slots are emptied.
  void SetInventory(const std::vector<int>& codes, const std::vector<int>& rounds = {}) {
    GameState& s = S();
    for (int k = 0; k <= 30; ++k) {
      s.InvItems[k] = k < static_cast<int>(codes.size()) ? codes[k] : 0;
      s.InvRounds[k] = k < static_cast<int>(rounds.size()) ? rounds[k] : 0;
    }
  }
  void FillInventory(int code) { SetInventory(std::vector<int>(31, code)); }
  // The inventory up to its last item.
  std::vector<int> Items() {
    std::vector<int> v(S().InvItems.begin(), S().InvItems.end());
    while (!v.empty() && v.back() == 0) v.pop_back();
    return v;
  }
  std::vector<int> Rounds() {
    std::vector<int> v(S().InvRounds.begin(), S().InvRounds.end());
    v.resize(Items().size());
    return v;
  }

  // The inventory button, pressed and released as the player does.
  void OpenInventory() { PressAndRelease(F().InvBtn); }
  void CloseInventory() { PressAndRelease(F().InvExitBtn); }
  // A double click comes apart from any click before it.
  void DoubleClick(const plat::Control& c) {
    int roll = S().Roll10;
    Advance(1000);
    S().Roll10 = roll;
    App().DoubleClickOn(c);
  }
  void Use(int slot) { DoubleClick(F().Inv[slot]); }
  // The same with no time passing, for a test that has kept clicks apart itself.
  void UseNow(int slot) { App().DoubleClickOn(F().Inv[slot]); }

  std::string Log() { return F().MsgBoxLbl.Caption; }
  // Whether the newest log entry is this one.
  bool Logged(const std::string& entry) {
    const std::string tail = entry + "\r\n";
    const std::string& log = F().MsgBoxLbl.Caption;
    return log.size() >= tail.size() && log.compare(log.size() - tail.size(), tail.size(), tail) == 0;
  }
  std::string Description() { return F().ItemDescription.Caption; }
  const plat::PictureRef& Pic(int code) { return F().InvPic[code].Picture(); }
};

}  // namespace korvessa::testing
