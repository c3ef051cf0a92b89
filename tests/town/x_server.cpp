/*
 * Wraps one X connection, opened in the constructor and closed in the destructor, so that without
 * a display the calls return false or nothing.
 */
#include "tests/town/x_server.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace korvessa::testing {

namespace {
Display* Of(void* d) { return static_cast<Display*>(d); }
}  // namespace

XServer::XServer() : display_(XOpenDisplay(nullptr)) {
  int events = 0, errors = 0, major = 0, minor = 0;
  // The version query also announces this client to the extension, which must precede other XFIXES
  // requests; major stays 0 if it fails.
  fixes_ = display_ && XFixesQueryExtension(Of(display_), &events, &errors) &&
           XFixesQueryVersion(Of(display_), &major, &minor) && major >= 1;
}

XServer::~XServer() {
  if (display_) XCloseDisplay(Of(display_));
}

bool XServer::MovePointerInto(int windowWidth, int windowHeight, int x, int y) {
  if (!display_) return false;
  Display* d = Of(display_);
  ::Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(d, root, &root, &parent, &children, &count)) return false;
  ::Window target = 0;
  // XQueryTree lists children bottom to top, so of two equal-sized viewable windows the lower is
  // taken.
  for (unsigned i = 0; i < count && !target; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable && a.width == windowWidth &&
        a.height == windowHeight)
      target = children[i];
  }
  if (children) XFree(children);
  if (!target) return false;
  // With no source window the move is unconditional, and x and y count from the target's origin.
  XWarpPointer(d, 0, target, 0, 0, 0, 0, x, y);
  // Xlib only queues the warp; this sends it without waiting.
  XFlush(d);
  return true;
}

std::optional<ServerCursor> XServer::CursorShown() {
  if (!display_ || !fixes_) return std::nullopt;
  XFixesCursorImage* image = XFixesGetCursorImage(Of(display_));
  if (!image) return std::nullopt;
  const ServerCursor shown{image->width, image->height, image->xhot, image->yhot};
  XFree(image);
  return shown;
}

}  // namespace korvessa::testing
