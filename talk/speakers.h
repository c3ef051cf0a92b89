// The speakers' node tables, one per speaker file; GameNodes gathers them.
#pragma once

#include <vector>

#include "talk/engine.h"

namespace korvessa::talk {

const std::vector<Node>& SpeakerWhiskyBob();
const std::vector<Node>& SpeakerMaida();
const std::vector<Node>& SpeakerGuestRoom();

}  // namespace korvessa::talk
