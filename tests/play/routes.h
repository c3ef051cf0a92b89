// The two ways through the whole game, as legs a player plays one after the
// other on the headless backend: through the conversations to the shutdown of
// the camp's robot at its terminal, and through the final fight with it. The
// tests play them leg by leg; the benchmark plays them whole.
#pragma once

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

}  // namespace korvessa::play
