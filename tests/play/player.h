// A player at the headless game: the program started and restarted on its own
// scratch folder, controls pressed and released by name, keys typed, the
// virtual clock advanced, and what the screen shows checked at every step.
// The first failed check is kept, with the leg and the step it happened in.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/form1.h"
#include "core/game.h"
#include "platform/app.h"

namespace korvessa::play {

class Player {
 public:
  Player();
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // ---- the program
  // A new run of the program on the same folder (and so the same slot file).
  void StartProgram();
  // The same, on the app of the run before: the windows and the game begin
  // afresh, while the art that app has decoded is not read again (many short
  // runs in one test).
  void StartGameAgain();
  // The run ended by the program itself (the quit question answered yes).
  bool ProgramEnded() const { return app_ && app_->Ended(); }
  plat::App& App() { return *app_; }
  Game& G() { return *game_; }
  // The main window; the script only asks for it while it is loaded.
  Form1& F();
  bool MainWindowLoaded() const { return game_ && game_->LoadedMainWindow(); }
  // The state is for reading: the script changes it only through the chance
  // counters below.
  const GameState& S() { return F().gs; }
  // The state of the first main menu of the play-through, to tell a fresh
  // main menu later on.
  void RememberFreshState() { fresh_ = S(); }
  const GameState& FreshState() const { return fresh_; }

  // ---- what a play-through takes as done elsewhere
  // The state for the few things a route does not play out (a trip round the
  // shops, a password learnt on the other route); each use says what it stands for.
  GameState& Beforehand() { return F().gs; }
  // The slot file kept under another name in the folder, and put back.
  void KeepSlot(std::string_view as);
  void PutSlotBack(std::string_view kept);
  // How late the timers of the running program tick from now on.
  void SetLateness(const plat::TimerLateness& lateness) { app_->SetTimerLateness(lateness); }

  // ---- the chance counters, where a roll must fall a certain way
  void SetRoll(int roll);
  void SetWeaponRoll(int roll);
  // No encounter on the road: the encounter counter kept off the kinds.
  void KeepRoadClear();
  // Lets time pass up to the next tick of the enemies' fire and has the die
  // stand on `roll` when it comes.
  void NextEnemyTickAt(int roll);

  // ---- time and input
  void Advance(long long ms) { app_->Advance(ms); }
  // Advances in steps until `done` holds; false (and a failed check) when it
  // does not within `limitMs`.
  bool AdvanceUntil(const std::function<bool()>& done, long long limitMs, const std::string& what,
                    long long stepMs = 20);
  // A click with the left button, and the moment that keeps the next click
  // from counting as a double click.
  void Click(const plat::Control& c);
  void PressAndRelease(const plat::Control& c, int button = plat::kLeftButton);
  void Key(int code);
  void Type(std::string_view text) { app_->Type(text); }
  void ClickWindowAt(int x, int y);

  // ---- what the player sees
  std::string LastLog();
  // The line is one of the two entries the log shows.
  bool LogShows(std::string_view entry);
  std::string Line() { return F().NPCTalkLbl.Caption; }
  std::string Message() { return F().MisgBox.Visible ? F().MsgBoxMsg.Caption : ""; }
  bool Shows(const plat::PictureBox& panel, const char* picture) {
    return panel.Picture() == app_->LoadPicture(picture);
  }

  // ---- checks
  bool Check(bool ok, const std::string& what);
  bool Ok() const { return failure_.empty(); }
  const std::string& Failure() const { return failure_; }
  void BeginLeg(const std::string& name) { leg_ = name; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<plat::App> app_;
  std::unique_ptr<Game> game_;
  GameState fresh_;
  std::string leg_;
  std::string failure_;
};

}  // namespace korvessa::play
