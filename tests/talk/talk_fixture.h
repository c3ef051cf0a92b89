// A game at the conversation panel: the main window with its game screen up
// and a named player, ready for a node to be shown and its replies clicked.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "talk/engine.h"
#include "tests/support/game_fixture.h"

namespace korvessa::testing {

class TalkTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartOnGameScreen();
    GameState& s = S();
    s.PlayerName = "Ким";
    s.MaxHP = 50;
    s.HP = 20;
    s.Intelligence = 5;
  }

  // Lays a town screen out and shows it, as the step between screens does.
  void ShowScene(int scene) {
    S().SceneNo = scene;
    F().SetupScene();
    F().TownFRM.Visible = true;
  }
  // Shows a node as the entry of a talk does and opens the panel.
  void Open(int node) {
    F().ShowTalkNodeNumber(node);
    F().TalkFRM.Visible = true;
  }
  // Clicks a reply slot as the player does, and lets the moment pass, so that
  // the next click on the same slot is not taken for a double click.
  void Reply(int slot) {
    Click(F().Phrase[slot]);
    Advance(600);
  }
  // Clicks the reply slots in turn.
  void Through(std::initializer_list<int> slots) {
    for (int slot : slots) Reply(slot);
  }

  std::string Line() { return F().NPCTalkLbl.Caption; }
  std::vector<std::string> Replies() {
    std::vector<std::string> out;
    for (int i = 0; i <= 4; ++i) out.push_back(F().Phrase[i].Caption);
    return out;
  }
  int Count(int item) {
    int n = 0;
    for (int slot = 0; slot <= 30; ++slot) n += S().InvItems[slot] == item;
    return n;
  }
  void EmptyInventory() {
    for (int slot = 0; slot <= 30; ++slot) S().InvItems[slot] = 0;
  }
  void FillInventory(int item) {
    for (int slot = 0; slot <= 30; ++slot) S().InvItems[slot] = item;
  }
  std::string Log() { return F().MsgBoxLbl.Caption; }
  // Whether this line stands in the log as an entry of its own.
  bool Logged(const std::string& line) { return Log().find(line + "\r\n") != std::string::npos; }
};

}  // namespace korvessa::testing
