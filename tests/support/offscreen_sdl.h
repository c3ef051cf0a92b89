// The real SDL2 backend without a display or a sound card, for the tests that
// read back what it presents.
#pragma once

#include <cstdlib>

namespace korvessa::testing {

inline void UseOffscreenSdl() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace korvessa::testing
