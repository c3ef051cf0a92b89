#include "talk/speakers.h"

namespace korvessa::talk {

const NodeTable& GameNodes() {
  static const NodeTable nodes{
      SpeakerWhiskyBob(),
      SpeakerMaida(),
      SpeakerGuestRoom(),
      SpeakerRoadMerchant(),
      SpeakerHermit(),
      SpeakerGhoul(),
      SpeakerTrappers(),
      SpeakerSavages(),
      SpeakerPaladin(),
      SpeakerDean(),
      SpeakerKarlOns(),
      SpeakerCroupier(),
      SpeakerBecky(),
      SpeakerHayson(),
      SpeakerLiein(),
      SpeakerCaravaneer(),
  };
  return nodes;
}

}  // namespace korvessa::talk
