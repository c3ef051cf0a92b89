// A real-loop backend on a clock the caller moves, for the benchmarks and the
// tests of App::Run: waiting lets the clock run on by the whole wait (and by
// `wakeLate` more, as a desktop wakes a sleeper a little after its time), and
// a handler can make time pass inside itself. It keeps the frames presented,
// with the areas each changed, can deliver an exposure, runs `onWait` (a
// script of what a player does, at the clock's moment) before each wait, and
// quits at `endAt`.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app.h"

namespace korvessa::bench {

class ScriptedClock : public plat::Backend {
 public:
  long long now = 0;
  long long endAt = 0;
  long long exposeAt = -1;
  std::function<long long()> wakeLate;
  std::function<void(long long now)> onWait;
  std::vector<long long> waits;
  std::vector<std::pair<long long, std::vector<plat::Rect>>> presents;

  bool Headless() const override { return false; }
  long long NowMs() override { return now; }
  void Wait(long long timeout, std::vector<plat::RawEvent>& out) override {
    if (onWait) onWait(now);
    waits.push_back(timeout);
    now += std::max(1LL, timeout) + (wakeLate ? wakeLate() : 0);
    if (exposeAt >= 0 && now >= exposeAt) {
      plat::RawEvent e;
      e.type = plat::RawEvent::Exposed;
      out.push_back(e);
      exposeAt = -1;
    }
    if (now >= endAt) out.push_back(plat::RawEvent{});  // Quit
  }
  void Present(const plat::Surface&, const std::vector<plat::Rect>& changed) override {
    presents.push_back({now, changed});
  }
  void WindowShown(bool) override {}
  plat::AudioSink& Audio() override { return quiet_; }

 private:
  struct Quiet : plat::AudioSink {
    int OpenChannel() override { return 0; }
    void CloseChannel(int) override {}
    void Play(int, const std::string&, int, double) override {}
    void Stop(int) override {}
    bool Playing(int) const override { return false; }
    void SetGain(int, double) override {}
    void SetPlaysLeft(int, int) override {}
  } quiet_;
};

}  // namespace korvessa::bench
