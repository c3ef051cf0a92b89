/*
 * Joins the speakers' separate node tables into the one table of the game, built at the first call
 * of GameNodes and shared by later calls.
 */
#include "talk/speakers.h"

namespace korvessa::talk {

// Go names its target by number alone, so a new node needs a number that no other speaker uses.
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
      SpeakerAdrin(),
      SpeakerFade(),
      SpeakerSajag(),
      SpeakerSullivan(),
      SpeakerElsa(),
      SpeakerSilius(),
      SpeakerKorgan(),
      SpeakerOutpostComputer(),
      SpeakerGateSentries(),
      SpeakerZane(),
      SpeakerRobotTerminal(),
      SpeakerJulius(),
      SpeakerTubby(),
      SpeakerPatrick(),
      SpeakerJunkieHealer(),
  };
  return nodes;
}

}  // namespace korvessa::talk
