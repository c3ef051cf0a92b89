// The movie window: the intro between character creation and the map, and the
// end movie when the game is won.
#pragma once

#include "platform/app.h"

namespace korvessa {

class Game;

class IntroForm {
 public:
  explicit IntroForm(Game& game);
  Game& game;
  plat::Window win;

  void Load();
};

}  // namespace korvessa
