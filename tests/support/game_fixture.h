// A game on the headless backend, for tests: a virtual clock, controls found by
// name, presses and releases as a player makes them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/form1.h"
#include "core/game.h"
#include "movies/form2.h"
#include "movies/intro_form.h"
#include "talk/engine.h"
#include "platform/app.h"
#include "platform/files.h"
#include "tests/support/program_folder.h"

namespace korvessa::testing {

// How many pixels of a rectangle are within `tolerance` of a colour, on each channel.
int CountNear(const plat::Surface& s, plat::Rect r, plat::Color c, int tolerance);

// How far down from the label's top a text reaches when it is laid out as
// the label lays it out, in a box with no bottom edge to cut it.
int InkDepth(const plat::Label& l, const std::string& text);
inline int InkDepth(const plat::Label& l) { return InkDepth(l, l.Caption); }

// The game's conversation nodes, and an empty node for every other number, for
// tests of which node a unit opens whose conversation is not written yet.
const talk::NodeTable& EveryTalkNode();

class GameTest : public ::testing::Test {
 protected:
  // Each test gets a scratch program folder: links to the built Gfx and Sound,
  // and its own copy of the slot file, so tests never touch the real slot.
  void SetUp() override;
  void TearDown() override;

  // From the start of the program to the main menu: the splash fades in over
  // 85 ticks of 10 ms and then shows the main window.
  void StartToMainMenu();
  // The main menu left for the game screen, as a new game or a load leaves
  // it, for tests that set the state they need themselves.
  void StartOnGameScreen();
  // From the main menu through character creation with these choices
  // (stat caption index 7..11, and skill clicks as caption indices with the
  // button), up to the valid confirmation.
  void CreateCharacter(const std::string& name = "Ким", int statIndex = 8);

  plat::App& App() { return *app_; }
  Game& G() { return *game_; }
  Form1& F() { return game_->MainWindow(); }
  GameState& S() { return F().gs; }
  void Advance(long long ms) { app_->Advance(ms); }

  // Presses and releases the middle of a control, as the player does.
  void Press(const plat::Control& c, int button = plat::kLeftButton) { app_->PressOn(c, button); }
  void Release(const plat::Control& c, int button = plat::kLeftButton) { app_->ReleaseOn(c, button); }
  void PressAndRelease(const plat::Control& c, int button = plat::kLeftButton) {
    app_->MoveOver(c);
    Press(c, button);
    Release(c, button);
  }
  void Click(const plat::Control& c) { app_->ClickOn(c); }
  void Key(int code) { app_->InjectKey(code); }
  // The text of the message box when it is up, "" when it is hidden.
  std::string Message();
  // The sheet is up in view mode and its name label shows this name whole,
  // within its own room on the sheet.
  void ExpectNameShownWhole(const std::string& name);
  // The same for a name too long to show whole at a size that reads well: as
  // much of its start as the label holds, then "…".
  void ExpectNameShownCut(const std::string& name);

  std::filesystem::path folder_;
  std::unique_ptr<plat::App> app_;
  std::unique_ptr<Game> game_;
};

}  // namespace korvessa::testing
