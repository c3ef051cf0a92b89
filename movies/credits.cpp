// "Об авторах..." in the main menu: the credits scroll over the splash window.
#include "core/form1.h"
#include "core/game.h"
#include "movies/form2.h"

namespace korvessa {

void Form1::B3_MouseUp() {
  ReleaseButton(B3, 0);
  Form2& credits = game.Splash();
  credits.StartCredits();
  Music.SetSoundFile("\\sound\\music\\07desert.wav");
  credits.win.Show();
  win.Hide();
}

}  // namespace korvessa
