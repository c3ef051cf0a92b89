// The settings of a battle screen that is always built the same way: the
// fixed fights of Arroyo and the slavers' post. One procedure applies them, so
// every fixed fight is a row of data. Anything left at kKeep (or nullptr)
// keeps what the last battle left there.
#pragma once

#include <array>
#include <climits>

namespace korvessa {

class Form1;

constexpr int kKeep = INT_MIN;

// A figure's number: fixed, added to the player's maximum hit points or to
// the die of the moment, or a share of the maximum hit points (MaxHP \ base).
struct Amount {
  enum From { Fixed, PlusMaxHP, PlusRoll10, MaxHPOver };
  int base = kKeep;
  From from = Fixed;
  bool Set() const { return base != kKeep; }
  int Of(const Form1& f) const;
};

struct FigureSetup {
  const char* name = nullptr;
  Amount hp = {}, shots = {}, dmgMin = {}, dmgMax = {}, money = {};
  std::array<int, 6> loot = {kKeep, kKeep, kKeep, kKeep, kKeep, kKeep};
  const char* attack = nullptr;  // loaded into EnemyShoot(i)
  const char* death = nullptr;   // loaded into EnemyDie(i)
  // TakeAttack: the figure stands on its holder's attack animation, unplayed,
  // until it fires. OwnStance: it loads `stance` itself and plays it.
  enum Show { Unchanged, TakeAttack, OwnStance, Hide } show = Unchanged;
  const char* stance = nullptr;
  int loops = kKeep;
  int left = kKeep, top = kKeep;
  int talkLeft = kKeep;       // the speech label's Left
  const char* talk = nullptr; // the speech label's caption
  bool hideTalk = false;
};

struct BattleScreen {
  bool hideTown = false;
  const char* picture = nullptr;      // the screen's background
  const char* figureGround = nullptr; // drawn behind the figures
  bool groundBehindFigure2 = true;
  int mode = kKeep;                   // EncounterMode
  int enemyInterval = kKeep;          // EnemyTimer, ms
  const char* soundP2 = nullptr;
  const char* soundP3 = nullptr;
  const char* soundEnemyDie = nullptr;
  std::array<FigureSetup, 2> figures;  // Enemy(1), Enemy(2)
  // Stand: the standing pose, looping; StandStill: the same pose held on its
  // first frame; Aim: the attack pose, still.
  enum Pose { Stand, StandStill, Aim } you = Aim;
  bool showYou = false;
  int youLeft = kKeep, youTop = kKeep;
  enum Exit { KeepExit, PlaceExit, HideExit } exit = KeepExit;
  int exitLeft = 0, exitTop = 0, exitWidth = 0, exitHeight = 0;
  bool showBattle = false;
  bool clearsQuiet = false;
};

}  // namespace korvessa
