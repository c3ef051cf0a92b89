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

void Game::Start() { ShowSplash(); }

template <class T>
void Game::Unload(std::unique_ptr<T>& slot) {
  if (!slot) return;
  // The window goes at once as far as anyone can see or hear; the object goes
  // when the handler that unloaded it (perhaps its own) has returned.
  slot->win.Hide();
  std::shared_ptr<T> doomed(slot.release());
  for (auto& t : doomed->win.Timers()) t->Stop();
  for (auto& p : doomed->win.Players()) p->StopSound();
  app.Defer([doomed] {});
}

Form1& Game::MainWindow() {
  if (!form1_) {
    form1_ = std::make_unique<Form1>(*this);
    form1_->Load();
  }
  return *form1_;
}

void Game::ShowMainWindow() { MainWindow().win.Show(); }
void Game::UnloadMainWindow() { Unload(form1_); }

Form2& Game::Splash() {
  if (!form2_) {
    form2_ = std::make_unique<Form2>(*this);
    form2_->Load();
  }
  return *form2_;
}

void Game::ShowSplash() { Splash().win.Show(); }
void Game::UnloadSplash() { Unload(form2_); }

IntroForm& Game::MovieWindow() {
  if (!intro_) {
    intro_ = std::make_unique<IntroForm>(*this);
    intro_->Load();
  }
  return *intro_;
}

void Game::ShowMovieWindow() {
  // A shown window loads first if it is not loaded, and its load runs then.
  MovieWindow().win.Show();
}

void Game::UnloadMovieWindow() { Unload(intro_); }

void Game::EndProgram() { app.End(); }

}  // namespace korvessa
