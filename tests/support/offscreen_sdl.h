// The real SDL2 backend without a display or a sound card, for the tests that
// read back what it presents, and on an X server of the test's own.
#pragma once

#include <cstdlib>

namespace korvessa::testing {

inline void UseOffscreenSdl() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// The real backend on the virtual X server that tests/support/under_xvfb.sh
// starts for the test; false when the test runs without it.
inline bool UseXvfbSdl() {
  if (!std::getenv("KORVESSA_UNDER_XVFB") || !std::getenv("DISPLAY")) return false;
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return true;
}

}  // namespace korvessa::testing
