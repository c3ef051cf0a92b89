// The ways between the screens of a location, through the two exit areas of
// the town panel.
#include "core/form1.h"

namespace korvessa {

namespace {

struct Move {
  int from, exit, to;
  const char* line = nullptr;  // logged before the next screen is set up
  bool hidesFigure = false;    // the tent's set-up shows the figure again
};

constexpr Move kMoves[] = {
    {1, 0, 2},
    {1, 1, 3},
    {2, 0, 1},
    {3, 0, 1},
    {4, 0, 5},
    {4, 1, 6, "* Ты входишь в казино. Здесь всегда людно шумно. Закажем выпивки?"},
    {5, 0, 4},
    {6, 0, 4},
    {6, 1, 7},
    {7, 0, 6},
    {7, 1, 8},
    {8, 0, 7},
    {15, 1, 16, nullptr, true},
    {16, 1, 200},
};

}  // namespace

void Form1::ExitGrid_Click(int index) {
  for (const Move& m : kMoves) {
    if (m.from != gs.SceneNo || m.exit != index) continue;
    if (m.hidesFigure) TownYou.Visible = false;
    if (m.line) Log(m.line);
    gs.SceneNo = m.to;
    SetupScene();
    return;
  }
}

}  // namespace korvessa
