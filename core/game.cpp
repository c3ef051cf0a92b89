#include "core/game.h"

#include "core/form1.h"
#include "movies/form2.h"
#include "movies/intro_form.h"

namespace korvessa {

Game::Game(plat::App& a) : app(a) {}

Game::~Game() {
  intro_.reset();
  form1_.reset();
  form2_.reset();
}

void Game::Start() {
  try {
    ShowSplash();
  } catch (...) {
    // A splash that could not be built has failed the program with its line.
    if (!app.Ended()) throw;
  }
}

// Every window of the game is a way on: without the main window the splash
// has nowhere to go, and a new game hides the main window before the movie
// window shows. So one that cannot be built ends the game, rather than
// leaving a screen that cannot be left, or a window half built.
template <class T>
T& Game::Build(std::unique_ptr<T>& slot, const char* what) {
  if (slot) return *slot;
  try {
    slot = std::make_unique<T>(*this);
    slot->Load();
  } catch (const std::exception& e) {
    slot.reset();
    app.Fail(what, e.what());
    throw;
  }
  return *slot;
}

template <class T>
void Game::Unload(std::unique_ptr<T>& slot) {
  if (!slot) return;
  // The window goes at once as far as anyone can see or hear; the object goes
  // when the handler that unloaded it (perhaps its own) has returned. What
  // that needs is had first: out of memory, the window stays as it was,
  // rather than going while a handler of its own still runs.
  auto doomed = std::make_shared<std::unique_ptr<T>>();
  app.Defer([doomed] {});
  slot->win.Hide();
  for (auto& t : slot->win.Timers()) t->Stop();
  for (auto& p : slot->win.Players()) p->StopSound();
  *doomed = std::move(slot);
}

Form1& Game::MainWindow() {
  return Build(form1_, "the main window could not be built, and the game cannot go on");
}

void Game::ShowMainWindow() { MainWindow().win.Show(); }
void Game::UnloadMainWindow() { Unload(form1_); }

Form2& Game::Splash() {
  return Build(form2_, "the splash window could not be built, and the game cannot go on");
}

void Game::ShowSplash() { Splash().win.Show(); }
void Game::UnloadSplash() { Unload(form2_); }

IntroForm& Game::MovieWindow() {
  return Build(intro_, "the movie window could not be built, and the game cannot go on");
}

void Game::ShowMovieWindow() {
  // A shown window loads first if it is not loaded, and its load runs then.
  MovieWindow().win.Show();
}

void Game::UnloadMovieWindow() { Unload(intro_); }

void Game::EndProgram() { app.End(); }

}  // namespace korvessa
