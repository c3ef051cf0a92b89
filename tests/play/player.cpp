/*
 * Drives a headless run of the game on a scratch folder that lives as long as the player, so the
 * slot file outlasts each restart. StartProgram must come before anything that reaches the main
 * window. Input goes in through the app, and time passes only when the virtual clock is advanced.
 * Every check ends in Check, which keeps the first failure for the caller to read.
 */
#include "tests/play/player.h"

#include "core/save_slot.h"
#include "platform/files.h"
#include "tests/support/program_folder.h"

namespace korvessa::play {

Player::Player() : folder_(testing::MakeScratchProgramFolder()) {}

Player::~Player() {
  // The game holds a reference to the app, so it is destroyed first, and the folder goes last.
  game_.reset();
  app_.reset();
  testing::RemoveScratchProgramFolder(folder_);
}

void Player::StartProgram() {
  game_.reset();
  app_.reset();
  plat::SetProgramFolder(folder_);
  app_ = plat::App::CreateHeadless();
  game_ = std::make_unique<Game>(*app_);
  game_->Start();
}

void Player::StartGameAgain() {
  if (!app_ || app_->Ended()) return StartProgram();
  game_.reset();
  // The reused app would otherwise carry the previous run's timer lateness into this one.
  app_->SetTimerLateness({});
  plat::SetProgramFolder(folder_);
  game_ = std::make_unique<Game>(*app_);
  game_->Start();
}

Form1& Player::F() { return game_->MainWindow(); }

namespace {
const char* const kSlot = "\\Slot.sav";
}  // namespace

void Player::KeepSlot(std::string_view as) {
  plat::SetProgramFolder(folder_);
  Check(plat::CopyFileReplacing(kSlot, as, kMaxSlotBytes), "the slot is kept as " + std::string(as));
}

void Player::PutSlotBack(std::string_view kept) {
  plat::SetProgramFolder(folder_);
  Check(plat::CopyFileReplacing(kept, kSlot, kMaxSlotBytes), "the slot kept as " + std::string(kept) + " is put back");
}

void Player::SetRoll(int roll) { F().gs.Roll10 = static_cast<std::int16_t>(roll); }

void Player::SetWeaponRoll(int roll) { F().gs.WeaponDmgRoll = static_cast<std::int16_t>(roll); }

void Player::KeepRoadClear() {
  GameState& s = F().gs;
  s.EncounterRollMin = 22;
  s.EncounterRollEnd = 23;
  s.EncounterRoll = 22;
}

// The die runs from 1 to 10 and wraps, so the value to set is found by counting back. For a roll
// of 2 with 13 steps left, 2 - 3 gives -1, which becomes 9; the die then goes 10, 1, 2 and once
// more round to 2.
void Player::NextEnemyTickAt(int roll) {
  const plat::Timer& enemy = F().EnemyTimer;
  if (!Check(enemy.Enabled(), "the enemies are firing")) return;
  const long long due = enemy.Due();
  if (due - 1 > app_->Now()) Advance(due - 1 - app_->Now());
  // The die moves on once more, at the tick's own millisecond, before the
  // enemies read it.
  const long long steps = due - F().CasinoTimer.Due() + 1;
  int before = roll - static_cast<int>(steps % 10);
  while (before < 1) before += 10;
  SetRoll(before);
  Advance(due - app_->Now());
}

bool Player::AdvanceUntil(const std::function<bool()>& done, long long limitMs, const std::string& what,
                          long long stepMs) {
  // The condition is tested before the limit, so one that already holds passes without advancing.
  // With a limit of 50 and steps of 20, failure comes at 60.
  for (long long waited = 0; !done(); waited += stepMs) {
    if (waited >= limitMs || app_->Ended()) return Check(false, what + " (waited " + std::to_string(waited) + " ms)");
    Advance(stepMs);
  }
  return true;
}

void Player::Click(const plat::Control& c) {
  app_->ClickOn(c);
  Advance(600);
}

void Player::PressAndRelease(const plat::Control& c, int button) {
  app_->MoveOver(c);
  app_->PressOn(c, button);
  app_->ReleaseOn(c, button);
  Advance(600);
}

void Player::Key(int code) { app_->InjectKey(code); }

void Player::ClickWindowAt(int x, int y) {
  app_->InjectMouseMove(x, y);
  app_->InjectMouseDown(x, y);
  app_->InjectMouseUp(x, y);
}

std::string Player::LastLog() {
  const std::string& log = F().MsgBoxLbl.Caption;
  if (log.size() < 2) return "";
  const size_t end = log.size() - 2;  // the CR LF of the last entry
  // For "A\r\nB\r\n" the search finds the break after A, and the result is "B"; with a single
  // entry it finds none and starts at 0.
  const size_t before = end == 0 ? std::string::npos : log.rfind("\r\n", end - 1);
  const size_t start = before == std::string::npos ? 0 : before + 2;
  return log.substr(start, end - start);
}

bool Player::LogShows(std::string_view entry) {
  // The added line break ties the match to an entry's end, so its beginning alone does not count.
  return F().MsgBoxLbl.Caption.find(std::string(entry) + "\r\n") != std::string::npos;
}

bool Player::Check(bool ok, const std::string& what) {
  if (!ok && failure_.empty()) {
    failure_ = leg_ + ": " + what;
    // F() needs a loaded window, so without one the message stays short.
    if (MainWindowLoaded()) {
      failure_ += " [scene " + std::to_string(F().gs.SceneNo) + ", log \"" + F().MsgBoxLbl.Caption + "\"";
      if (F().TalkFRM.Visible) failure_ += ", line \"" + Line() + "\"";
      failure_ += "]";
    }
  }
  return ok;
}

}  // namespace korvessa::play
