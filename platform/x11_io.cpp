// Kept apart from the rest of the backend: Xlib's headers define words such
// as None and Status as macros.
#include "platform/x11_io.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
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

// A request the X server refused, such as a message to a window that was
// gone by the time it arrived (SDL's wake-up as the program closes), breaks
// nothing that comes after it; Xlib's own handler would end the program for
// it, with lines of its own. The first is told, and the game goes on.
int OnRefusedRequest(Display*, XErrorEvent* e) {
  static std::atomic<bool> told{false};
  if (!told.exchange(true))
    std::fprintf(stderr,
                 "korvessa: the X server refused a request (error %d, request %d.%d); the game goes on, "
                 "and more such go untold\n",
                 e->error_code, e->request_code, e->minor_code);
  return 0;
}

}  // namespace

void EndOnLostDisplay() {
  XSetIOErrorHandler(OnLostDisplay);
  XSetErrorHandler(OnRefusedRequest);
}

}  // namespace plat
