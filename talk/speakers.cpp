#include "talk/speakers.h"

namespace korvessa::talk {

const NodeTable& GameNodes() {
  static const NodeTable nodes{
      SpeakerWhiskyBob(),
      SpeakerMaida(),
      SpeakerGuestRoom(),
  };
  return nodes;
}

}  // namespace korvessa::talk
