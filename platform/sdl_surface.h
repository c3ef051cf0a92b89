// Inside the platform only: SDL surfaces into our own pixels.
#pragma once

#include <SDL.h>

#include "platform/surface.h"

namespace plat {

// A copy of any SDL surface as 0xAARRGGBB pixels; empty if it cannot be converted.
Surface FromSdlSurface(SDL_Surface* s);

}  // namespace plat
