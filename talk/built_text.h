// A speaker's line built at the showing by a function of the state, for texts
// whose splices are more than the player's name and coins: numbers worked out
// from the die or a stake. It is an effect of the node's showing, so it runs
// after the fixed line and the captions and takes the line's place.
#pragma once

#include <string>

#include "talk/engine.h"

namespace korvessa::talk {

using TextOf = std::string (*)(const GameState&);

void SetSpeakerLine(Form1& f, TextOf build);

template <TextOf Build>
bool SpeakBuilt(Form1& f) {
  SetSpeakerLine(f, Build);
  return true;
}

template <TextOf Build>
Effect LineOf() {
  return Do(&SpeakBuilt<Build>);
}

}  // namespace korvessa::talk
