// Timers on the app's clock. Ticks run only between handlers; switching a timer
// on or changing its interval restarts its count; a tick that is late is not
// followed by a burst of the ticks it missed.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace plat {

class Window;

class Timer {
 public:
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& Name() const { return name_; }
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  void Start() { SetEnabled(true); }
  void Stop() { SetEnabled(false); }

  // The tick handler.
  std::function<void()> Tick;

  // A catch-up timer is not woken for: before every other handler (and at the
  // end of each virtual-clock advance) it is given every tick that has come due
  // since it last ran, so it keeps pace with elapsed time without spinning.
  bool CatchUp = false;

  long long Due() const { return due_; }

 private:
  friend class Window;
  friend class App;
  Timer(Window& form, std::string name);
  Window* form_;
  std::string name_;
  int interval_ = 0;
  bool enabled_ = false;
  long long due_ = 0;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace plat
