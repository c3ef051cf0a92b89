// The game's own end where Xlib would end it: see x11_io.cpp.
#pragma once

namespace plat {

// From now on, a connection to the X server that fails (the server gone, or
// no memory left to read from it) ends the program with the game's one line
// and status 1, and a request the server refuses is one line and no end,
// instead of Xlib's lines and exit for either. Before SDL opens the display:
// SDL keeps the handler it finds for its own to fall back on, and puts it
// back as it closes.
void EndOnLostDisplay();

}  // namespace plat
