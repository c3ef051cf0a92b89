// The two ways through the whole game, as legs a player plays one after the
// other on the headless backend: through the conversations to the shutdown of
// the camp's robot at its terminal, and through the final fight with it. The
// tests play them leg by leg; the benchmark plays them whole.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
enum class Gear {
  Start,     // what the fighter sets out with from the outpost
  Prepared,  // the fighter readied for the end: see ReadyAtTheGate
};
// A fighter (Strength 7) played to the gate of Arroyo and in past the sentries
// by their password; a save there is kept for each gear.
void ReadyAtTheGate(Player& p);
// One run of the program from the save of that gear, its start moment and
// the timers' lateness drawn from `seed`: true when the robot falls, false
// when the fighter dies or runs dry first. A failed check is kept in the
// player as on the routes.
bool FightToTheEnd(Player& p, Gear gear, std::uint64_t seed);

}  // namespace korvessa::play
