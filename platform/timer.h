// Timers on the app's clock. Ticks run only between handlers; switching a timer
// on or changing its interval restarts its count; a tick that is late is not
// followed by a burst of the ticks it missed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plat {

class Window;

// Whether a timer's ticks read the 1 ms chance counters, said where the timer
// is made. Only those run late (TimerLateness): the game's chance rests on
// their lateness, while a timer that moves something on screen or keeps a
// rate ticks on its millisecond, so the motion is even and the rate exact.
enum class Ticks {
  OnTime,      // reads no chance counter
  ReadChance,  // reads them, so runs as late as the desktop runs it
};

// How late the desktop runs the ticks of a timer that reads chance. A busy
// desktop never runs a tick on its very millisecond but a little after it, by
// an amount nobody can foresee; the game's chance rests on that, since
// whatever reads the 1 ms counters in a tick reads where that lateness left
// them. Each such tick is run late by a fresh draw from 0 to belowMs - 1 (and
// below the timer's interval, so a tick never passes the place of the next),
// while the timer's schedule stays where it was: the lateness of one tick does
// not move the next. The draws come from `seed`, so a run can be played again
// exactly. belowMs 0 runs every tick on its millisecond: the headless clock's
// default.
struct TimerLateness {
  int belowMs = 0;
  std::uint64_t seed = 0;

  // The desktop's setting. A span of whole tens leaves the ten-sided die as
  // likely to show any face after the whole-ten intervals of the game's
  // timers, and one this wide spreads the wider counters (damage and
  // encounter rolls of up to some thirty values) over their cycles too,
  // while still within what a loaded desktop delays a timer.
  static constexpr int kShippedBelowMs = 100;
  static TimerLateness AsShipped(std::uint64_t seed) { return {kShippedBelowMs, seed}; }
};

class Timer {
 public:
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& Name() const { return name_; }
  Ticks Kind() const { return kind_; }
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

  // When the next tick runs: its place on the schedule and, for a timer
  // that is woken for and reads chance, its lateness.
  long long Due() const { return CatchUp ? due_ : due_ + late_; }

 private:
  friend class Window;
  friend class App;
  Timer(Window& form, std::string name, Ticks kind);
  Window* form_;
  std::string name_;
  Ticks kind_;
  int interval_ = 0;
  bool enabled_ = false;
  long long due_ = 0;  // the next tick's place on the schedule
  int late_ = 0;       // how much later than that it runs (0 on time)
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace plat
