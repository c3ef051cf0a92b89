// The game's own end where Xlib would end it: see x11_io.cpp.
#pragma once

namespace plat {

// From now on, a connection to the X server that fails (the server gone, or
// no memory left to read from it) ends the program with the game's one line
// and status 1, instead of Xlib's lines and exit.
void EndOnLostDisplay();

}  // namespace plat
