// A top-level window: a borderless fixed-size surface holding a tree of
// controls, its timers and its sound players. Destroying it stops all of them
// before anything is freed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/sound.h"
#include "platform/timer.h"

namespace plat {

class App;

class Window {
 public:
  Window(App& app, std::string name);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  App& Application() const { return *app_; }
  const std::string& Name() const { return name_; }
  std::string Caption;

  // The client area: size (in twips, 6870 x 6675 for every window of the game),
  // back colour, picture, scale and the window's own events (Form.Click ...).
  PictureBox& Client() { return *root_; }
  const PictureBox& Client() const { return *root_; }
  int PixelWidth() const;
  int PixelHeight() const;

  void Show();
  void Hide();
  bool Visible() const { return visible_; }

  // The window's own mouse cursor.
  std::string MouseIcon;

  template <class T>
  T& Add(Control* parent, std::string name, int index = -1) {
    T* c = new T(*this, parent ? parent : root_, std::move(name), index);
    Adopt(std::unique_ptr<Control>(c));
    return *c;
  }
  template <class T>
  T& Add(Control& parent, std::string name, int index = -1) {
    return Add<T>(&parent, std::move(name), index);
  }
  // Every timer says whether its ticks read the chance counters (see Ticks).
  Timer& AddTimer(std::string name, int intervalMs, bool enabled, Ticks kind);
  MediaPlayer& AddPlayer(std::string name);

  // Looks a control, timer or player up by its name (and index in an array).
  Control* Find(std::string_view name, int index = -1) const;
  Timer* FindTimer(std::string_view name) const;
  MediaPlayer* FindPlayer(std::string_view name) const;
  const std::vector<std::unique_ptr<Timer>>& Timers() const { return timers_; }
  const std::vector<std::unique_ptr<MediaPlayer>>& Players() const { return players_; }

  Control* Focused() const { return focus_; }
  // True while the window is being destroyed: nothing may start any more.
  bool Closing() const { return closing_; }
  void SetFocusTo(Control* c);

  // Makes a copy of an array cell with a new index, in the same container,
  // just above it in the z-order, hidden.
  Control& CloneCell(const Control& cell, int newIndex);

  // The topmost visible control under a window pixel (nullptr for none; the
  // client itself when no child is there).
  Control* HitTest(int px, int py) const;

 private:
  friend class Control;
  friend class App;
  void Adopt(std::unique_ptr<Control> c);
  void Forget(Control* c);
  App* app_;
  std::string name_;
  PictureBox* root_ = nullptr;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<std::unique_ptr<MediaPlayer>> players_;
  Control* focus_ = nullptr;
  bool visible_ = false;
  bool closing_ = false;
};

template <class T>
T& ControlArray<T>::Load(int i) {
  if (Exists(i)) return *cells_.at(i);
  T& first = *cells_.begin()->second;
  T& cell = static_cast<T&>(first.Form().CloneCell(first, i));
  cells_[i] = &cell;
  return cell;
}

}  // namespace plat
