// The splash window, which later shows the scrolling credits.
#pragma once

#include "platform/app.h"

namespace korvessa {

class Game;

class Form2 {
 public:
  explicit Form2(Game& game);
  Game& game;
  plat::Window win;

  plat::Label& Label1 = win.Add<plat::Label>(nullptr, "Label1");
  plat::Label& castlabel = win.Add<plat::Label>(nullptr, "castlabel");
  plat::Timer& Timer1 = win.AddTimer("Timer1", 10, true, plat::Ticks::OnTime);  // the fade
  plat::Timer& Timer2 = win.AddTimer("Timer2", 100, false, plat::Ticks::OnTime);  // the scroll
  plat::MediaPlayer& Sound1 = win.AddPlayer("Sound1");

  // The window's own state, fresh at every load.
  int FadeBlue = 0;
  int FadeGreen = 0;
  plat::Color FadeColor = 0;

  void Load();
  void Timer1_Timer();
  void Timer2_Timer();
  // Ends the credits (a click on the window or on the text).
  void Form2_Click();
  // Puts the credits at the bottom of the window and starts the scroll.
  void StartCredits();

  // The credits text, 91 lines.
  static const char* const kCredits[];
  static int CreditLines();
};

}  // namespace korvessa
