// The speakers' node tables, one per speaker file; GameNodes gathers them.
#pragma once

#include <vector>

#include "talk/engine.h"

namespace korvessa::talk {

const std::vector<Node>& SpeakerWhiskyBob();
const std::vector<Node>& SpeakerMaida();
const std::vector<Node>& SpeakerGuestRoom();
const std::vector<Node>& SpeakerRoadMerchant();
const std::vector<Node>& SpeakerHermit();
const std::vector<Node>& SpeakerGhoul();
const std::vector<Node>& SpeakerTrappers();
const std::vector<Node>& SpeakerSavages();
const std::vector<Node>& SpeakerPaladin();
const std::vector<Node>& SpeakerKorgan();
const std::vector<Node>& SpeakerOutpostComputer();
const std::vector<Node>& SpeakerGateSentries();
const std::vector<Node>& SpeakerZane();
const std::vector<Node>& SpeakerRobotTerminal();
const std::vector<Node>& SpeakerJulius();

}  // namespace korvessa::talk
