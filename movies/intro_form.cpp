#include "movies/intro_form.h"

#include "core/game.h"

namespace korvessa {

using namespace plat;

IntroForm::IntroForm(Game& g) : game(g), win(g.app, "IntroForm") {
  win.Client().BackColor = kBlack;
  win.Client().ScaleMode = Scale::Pixels;
  win.Client().LoadPicture("\\Gfx\\Ui\\IntroForm");
  win.MouseIcon = "\\Gfx\\Ui\\Cursor";
}

void IntroForm::Load() {}

}  // namespace korvessa
