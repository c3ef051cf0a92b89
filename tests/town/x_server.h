// The X server a test runs on, seen through a connection of the test's own:
// the pointer moved as a hand on the mouse moves it, and the cursor the server
// then shows, with its hot spot. Only x_server.cpp includes the X headers.
#pragma once

#include <optional>
#include <ostream>

namespace korvessa::testing {

struct ServerCursor {
  int width = 0, height = 0;
  int hotX = 0, hotY = 0;  // the point of the picture that the pointer is at
  bool operator==(const ServerCursor&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const ServerCursor& c) {
  return os << c.width << " x " << c.height << " with its hot spot at (" << c.hotX << ", " << c.hotY << ")";
}

class XServer {
 public:
  XServer();  // on $DISPLAY
  ~XServer();
  bool Connected() const { return display_ != nullptr; }
  // Moves the pointer to (x, y) of the shown top-level window of this size;
  // false when none is shown.
  bool MovePointerInto(int windowWidth, int windowHeight, int x, int y);
  // The cursor the server shows where the pointer is now; none without the
  // XFIXES extension, which every X.Org server has.
  std::optional<ServerCursor> CursorShown();

 private:
  void* display_;  // the connection's Display
  bool fixes_ = false;
};

}  // namespace korvessa::testing
