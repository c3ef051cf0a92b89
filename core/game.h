// The program: its three windows, loaded, shown, hidden and unloaded as the
// game goes from the splash to the main menu, the movies and the credits.
#pragma once

#include <memory>

#include "platform/app.h"

namespace korvessa {

class Form1;
class Form2;
class IntroForm;

class Game {
 public:
  explicit Game(plat::App& app);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  plat::App& app;

  // The program's start: the splash window loads and shows.
  void Start();

  // A window is loaded when it is first needed (its load runs then) and
  // unloaded after the handler that asked has returned; a later load starts
  // it afresh. A window that cannot be built (its design or its load throws)
  // is none: the program fails with one line, and the exception goes on to
  // stop whoever asked for it.
  Form1& MainWindow();
  Form1* LoadedMainWindow() const { return form1_.get(); }
  void ShowMainWindow();
  void UnloadMainWindow();

  Form2& Splash();
  Form2* LoadedSplash() const { return form2_.get(); }
  void ShowSplash();
  void UnloadSplash();

  IntroForm& MovieWindow();
  IntroForm* LoadedMovieWindow() const { return intro_.get(); }
  void ShowMovieWindow();
  void UnloadMovieWindow();

  // Ends the program at once: every window closes, nothing is saved.
  void EndProgram();

 private:
  template <class T>
  T& Build(std::unique_ptr<T>& slot, const char* what);
  template <class T>
  void Unload(std::unique_ptr<T>& slot);
  std::unique_ptr<Form1> form1_;
  std::unique_ptr<Form2> form2_;
  std::unique_ptr<IntroForm> intro_;
};

}  // namespace korvessa
