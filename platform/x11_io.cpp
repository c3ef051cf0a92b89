// Kept apart from the rest of the backend: Xlib's headers define words such
// as None and Status as macros.
#include "platform/x11_io.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace plat {

namespace {

// Xlib ends the program once this returns, so it does not return: _exit,
// for the sound thread may still be running, and nothing more should run
// over a display that is gone. No file is left half written by it: the slot
// is only ever replaced whole, by a rename. What errno holds by then says
// little, but for a read that found no memory.
int OnLostDisplay(Display*) {
  std::fputs(errno == ENOMEM ? "korvessa: no memory is left to talk to the display, and the game cannot go on\n"
                             : "korvessa: the connection to the display is lost, and the game cannot go on\n",
             stderr);
  std::fflush(stderr);
  _exit(1);
}

}  // namespace

void EndOnLostDisplay() { XSetIOErrorHandler(OnLostDisplay); }

}  // namespace plat
