// The real SDL2 backend without a display or a sound card, for the tests that
// read back what it presents.
#pragma once

#include <cstdlib>

namespace korvessa::testing {

inline void UseOffscreenSdl() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // There is no GPU behind the offscreen driver: SDL's own software renderer
  // draws the same pixels without loading Mesa's, which leaves its caches
  // behind, unreachable, when SDL unloads it at the end.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
}

}  // namespace korvessa::testing
