// The two ways through the whole game, as legs a player plays one after the
// other on the headless backend: through the conversations to the shutdown of
// the camp's robot at its terminal, and through the final fight with it. The
// tests play them leg by leg; the benchmark plays them whole.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "items/catalogue.h"
#include "tests/play/player.h"

namespace korvessa::play {

struct Leg {
  std::string name;
  std::function<void(Player&)> play;
};

const std::vector<Leg>& ThroughTheConversations();
const std::vector<Leg>& ThroughTheFinalFight();

// Plays the legs in order until one fails; true when the whole route passed.
bool PlayRoute(Player& p, const std::vector<Leg>& route);

// The last two fights of the game left to chance: the turrets and then the
// robot, fought from a save at the gate of Arroyo as a player fights them,
// with the timers as late as on the desktop.

// What the fighter (Strength 7, the weapon skill 8) carries past the gate.
struct Pack {
  // The weapon in hand: the start gear's M3A1 with its 30 rounds, or a
  // weapon bought without rounds and loaded at the gate from one more
  // ammunition pack than `ammoPacks`.
  int weapon;
  int magazines;  // 'Пушки и пули' read at the gate, each one point of the weapon skill
  bool jet;       // taken just before the turrets
  int stimpaks;
  int ammoPacks;  // in the pack once the weapon is loaded
  std::string Describe() const;
};
// What the fighter sets out with from the outpost.
inline constexpr Pack kStartGear{ItemM3A1, 0, false, 2, 1};
// The pack as full as it goes: the Gauss rifle, both magazines read, a jet,
// three ammunition packs, the M3A1 and 23 stimpaks.
inline constexpr Pack kFullPack{ItemGaussRifle, 2, true, 23, 3};

// How the fighter's hand plays a fight: an action every `fastestMs` to
// `slowestMs` (a click on the figure to bring down, key A when the rounds
// shown run out, key S for a stimpak), and when it takes a stimpak.
struct Hand {
  int fastestMs, slowestMs;
  // Key S whenever the hit points shown are this many or fewer; 0: whenever
  // the standing enemies' greatest damage in one round could kill and a
  // stimpak would not be wasted, a figure the screen never shows.
  int stimpakAt;
  std::string Describe() const;
};
// About eight actions a second, and stimpaks on the enemies' greatest damage.
inline constexpr Hand kQuickHand{60, 180, 0};

// A fighter played to the gate of Arroyo, in past the sentries by their
// password; a save there is kept with the start gear, and one with kFullPack.
void ReadyAtTheGate(Player& p);
// One more save at the gate, from the start gear's: the pack as a round of
// the traders would leave it, the magazines read and the weapon loaded.
void ReadyPack(Player& p, const Pack& pack);

struct FightResult {
  bool turrets = false;  // both turrets down
  bool robot = false;    // and the robot too: the game won
};
// One run of the program from the save of a readied pack, its start moment
// and the timers' lateness drawn from `seed`, fought until the robot falls or
// the fighter dies or runs dry. A failed check is kept in the player as on
// the routes.
FightResult FightToTheEnd(Player& p, const Pack& pack, const Hand& hand, std::uint64_t seed);

}  // namespace korvessa::play
