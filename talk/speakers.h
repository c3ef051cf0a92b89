// The speakers' node tables, one per speaker file; GameNodes gathers them.
#pragma once

#include <vector>

#include "talk/engine.h"

namespace korvessa::talk {

// A speaker takes part in the game's table only if GameNodes lists it as well as this header
// declaring it. The node numbers are noted below for some speakers, since a number may be used
// once across them all.
const std::vector<Node>& SpeakerWhiskyBob();
const std::vector<Node>& SpeakerMaida();
const std::vector<Node>& SpeakerGuestRoom();
// Nodes 320 and 321.
const std::vector<Node>& SpeakerRoadMerchant();
const std::vector<Node>& SpeakerHermit();
const std::vector<Node>& SpeakerGhoul();
// Nodes 328 to 330, and 3288, which follows 328.
const std::vector<Node>& SpeakerTrappers();
// Nodes 331 to 338.
const std::vector<Node>& SpeakerSavages();
const std::vector<Node>& SpeakerPaladin();
const std::vector<Node>& SpeakerDean();
const std::vector<Node>& SpeakerKarlOns();
const std::vector<Node>& SpeakerCroupier();
const std::vector<Node>& SpeakerBecky();
const std::vector<Node>& SpeakerHayson();
const std::vector<Node>& SpeakerLiein();
const std::vector<Node>& SpeakerCaravaneer();
const std::vector<Node>& SpeakerAdrin();
const std::vector<Node>& SpeakerFade();
// Nodes 83 to 98.
const std::vector<Node>& SpeakerSajag();
// Nodes 100 to 108.
const std::vector<Node>& SpeakerSullivan();
const std::vector<Node>& SpeakerElsa();
const std::vector<Node>& SpeakerSilius();
const std::vector<Node>& SpeakerKorgan();
const std::vector<Node>& SpeakerOutpostComputer();
const std::vector<Node>& SpeakerGateSentries();
const std::vector<Node>& SpeakerZane();
const std::vector<Node>& SpeakerRobotTerminal();
const std::vector<Node>& SpeakerJulius();
// Nodes 141 to 161, and 274 for the thief.
const std::vector<Node>& SpeakerTubby();
const std::vector<Node>& SpeakerPatrick();
const std::vector<Node>& SpeakerJunkieHealer();

}  // namespace korvessa::talk
