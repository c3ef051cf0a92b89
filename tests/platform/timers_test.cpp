// Timers on the virtual clock: restart rules, no bursts, catch-up ticks, and
// the lateness of the ticks that read chance.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "bench/scripted_clock.h"
#include "platform/app.h"
#include "tests/support/offscreen_sdl.h"

using namespace plat;

namespace {

struct Timers : ::testing::Test {
  std::unique_ptr<App> app = App::CreateHeadless();
  std::unique_ptr<Window> win = std::make_unique<Window>(*app, "Form1");
};

TEST_F(Timers, TicksEveryIntervalWhileEnabled) {
  auto& t = win->AddTimer("MapTimer", 40, true, Ticks::OnTime);
  std::vector<long long> at;
  t.Tick = [&] { at.push_back(app->Now()); };
  app->Advance(130);
  EXPECT_EQ(at, (std::vector<long long>{40, 80, 120}));
  t.Stop();
  app->Advance(200);
  EXPECT_EQ(at.size(), 3u);
}

TEST_F(Timers, SwitchingOnOrChangingTheIntervalRestartsTheCount) {
  auto& t = win->AddTimer("EncountTimer", 100, true, Ticks::OnTime);
  std::vector<long long> at;
  t.Tick = [&] { at.push_back(app->Now()); };
  app->Advance(70);
  t.SetInterval(100);  // same interval, count starts again
  app->Advance(70);
  EXPECT_TRUE(at.empty());
  app->Advance(30);
  EXPECT_EQ(at, (std::vector<long long>{170}));

  t.Stop();
  app->Advance(50);
  t.Start();  // switched on at 220
  t.Start();  // switching on what is already on changes nothing
  app->Advance(100);
  EXPECT_EQ(at, (std::vector<long long>{170, 320}));
}

TEST_F(Timers, ATimerChangedInsideItsOwnTickKeepsTheNewCount) {
  auto& t = win->AddTimer("EndMovieBeginTimer", 3000, true, Ticks::OnTime);
  int ticks = 0;
  t.Tick = [&] {
    if (++ticks == 1) t.SetInterval(5000);
  };
  app->Advance(3000);
  EXPECT_EQ(ticks, 1);
  app->Advance(4999);
  EXPECT_EQ(ticks, 1);
  app->Advance(1);
  EXPECT_EQ(ticks, 2);
}

TEST_F(Timers, TicksNeverRunInsideAnotherHandler) {
  auto& slow = win->AddTimer("A", 10, true, Ticks::OnTime);
  auto& other = win->AddTimer("B", 5, true, Ticks::OnTime);
  bool inside = false, overlapped = false;
  slow.Tick = [&] {
    inside = true;
    app->Settle();  // a handler that drains the queue must not run a tick
    inside = false;
  };
  other.Tick = [&] { overlapped |= inside; };
  app->Advance(100);
  EXPECT_FALSE(overlapped);
}

TEST_F(Timers, CatchUpTimerGetsEveryElapsedTickBeforeTheNextHandler) {
  auto& casino = win->AddTimer("CasinoTimer", 1, true, Ticks::OnTime);
  casino.CatchUp = true;
  int count = 0;
  casino.Tick = [&] { ++count; };
  auto& map = win->AddTimer("MapTimer", 40, true, Ticks::OnTime);
  std::vector<int> seen;
  map.Tick = [&] { seen.push_back(count); };
  app->Advance(100);
  // The counter stands at the elapsed milliseconds when each handler runs.
  EXPECT_EQ(seen, (std::vector<int>{40, 80}));
  EXPECT_EQ(count, 100);
}

TEST_F(Timers, LateTicksKeepTheirPlaceOnTheSchedule) {
  // Each tick runs late by its own draw, below the desktop's span and below
  // the interval, while the count goes on from the tick's place: over many
  // ticks the timer neither drifts nor bunches, and a seed plays again exactly.
  auto ticksWith = [](std::uint64_t seed, int interval) {
    auto app = App::CreateHeadless();
    app->SetTimerLateness(TimerLateness::AsShipped(seed));
    Window win(*app, "Form1");
    auto& t = win.AddTimer("EnemyTimer", interval, true, Ticks::ReadChance);
    std::vector<long long> at;
    t.Tick = [&] { at.push_back(app->Now()); };
    app->Advance(interval * 500LL + interval - 1);
    return at;
  };
  for (int interval : {10, 40, 1400}) {
    SCOPED_TRACE(interval);
    const auto at = ticksWith(7, interval);
    ASSERT_EQ(at.size(), 500u);
    const int span = std::min(interval, TimerLateness::kShippedBelowMs);
    std::set<long long> lateness;
    for (size_t k = 0; k < at.size(); ++k) {
      const long long place = interval * static_cast<long long>(k + 1);
      EXPECT_GE(at[k], place);
      EXPECT_LT(at[k], place + span);
      lateness.insert(at[k] - place);
    }
    EXPECT_GT(lateness.size(), size_t(span) / 2) << "the lateness varies from tick to tick";
    EXPECT_EQ(ticksWith(7, interval), at);
    EXPECT_NE(ticksWith(8, interval), at);
  }
}

TEST_F(Timers, OnlyTicksThatReadChanceRunLateTheOthersTickOnTheirMillisecond) {
  app->SetTimerLateness(TimerLateness::AsShipped(7));
  auto& chance = win->AddTimer("EnemyTimer", 800, true, Ticks::ReadChance);
  auto& walk = win->AddTimer("MapTimer", 40, true, Ticks::OnTime);
  auto& gate = win->AddTimer("AllowToShootTimer", 560, true, Ticks::OnTime);
  std::vector<long long> late, walked, opened;
  chance.Tick = [&] { late.push_back(app->Now()); };
  walk.Tick = [&] { walked.push_back(app->Now()); };
  gate.Tick = [&] {
    opened.push_back(app->Now());
    if (opened.size() == 5) gate.SetInterval(400);  // a restarted count is on time too
  };
  app->Advance(800 * 100 + 20);
  ASSERT_EQ(walked.size(), 2000u);
  for (size_t k = 0; k < walked.size(); ++k) EXPECT_EQ(walked[k], 40 * static_cast<long long>(k + 1));
  ASSERT_GT(opened.size(), 5u);
  for (long long k = 0; k < static_cast<long long>(opened.size()); ++k)
    EXPECT_EQ(opened[k], k < 5 ? 560 * (k + 1) : 560 * 5 + 400 * (k - 4)) << k;
  ASSERT_GE(late.size(), 99u);
  std::set<long long> lateness;
  for (size_t k = 0; k < late.size(); ++k) lateness.insert(late[k] - 800 * static_cast<long long>(k + 1));
  EXPECT_GT(lateness.size(), 30u) << "the ticks that read chance still run late";
}

TEST_F(Timers, AnUnloadedWindowsTimersStop) {
  auto w2 = std::make_unique<Window>(*app, "Form2");
  auto& t = w2->AddTimer("Timer1", 10, true, Ticks::OnTime);
  int ticks = 0;
  t.Tick = [&] { ++ticks; };
  app->Advance(25);
  w2.reset();
  app->Advance(100);
  EXPECT_EQ(ticks, 2);
}

}  // namespace

namespace {

using korvessa::bench::ScriptedClock;

TEST(RealLoop, ALateTickIsNotFollowedByABurstAndTheLoopSleeps) {
  auto backend = std::make_unique<ScriptedClock>();
  ScriptedClock* clock = backend.get();
  clock->endAt = 1000;
  App app(std::move(backend));
  Window win(app, "Form1");
  win.Show();
  auto& fast = win.AddTimer("EnemyTimer", 10, true, Ticks::ReadChance);
  std::vector<long long> ticks;
  fast.Tick = [&] {
    ticks.push_back(clock->now);
    if (ticks.size() == 3) clock->now += 200;  // one handler takes 200 ms
  };
  app.Run();
  // The slow tick at 30 ends at 230: one late tick follows at once and the
  // count goes on from there, instead of a burst of the twenty that were missed.
  ASSERT_GE(ticks.size(), 6u);
  EXPECT_EQ(ticks[2], 30);
  EXPECT_EQ(ticks[3], 230);
  EXPECT_EQ(ticks[4], 240);
  EXPECT_EQ(ticks[5], 250);
  // The loop waited for each tick instead of polling.
  for (long long w : clock->waits) EXPECT_GT(w, 0);
}

TEST(RealLoop, LateTicksKeepTheirPlaceAndTheCountersMoveByChanceBetweenThem) {
  auto backend = std::make_unique<ScriptedClock>();
  ScriptedClock* clock = backend.get();
  clock->endAt = 1400 * 300 + 700;
  App app(std::move(backend));
  app.SetTimerLateness(TimerLateness::AsShipped(3));
  Window win(app, "Form1");
  win.Show();
  auto& casino = win.AddTimer("CasinoTimer", 1, true, Ticks::OnTime);
  casino.CatchUp = true;
  long long count = 0;
  casino.Tick = [&] { ++count; };
  auto& enemy = win.AddTimer("EnemyTimer", 1400, true, Ticks::ReadChance);
  std::vector<long long> at, seen;
  enemy.Tick = [&] {
    at.push_back(clock->now);
    seen.push_back(count);
  };
  app.Run();
  ASSERT_EQ(at.size(), 300u);
  std::set<long long> ones;
  for (size_t k = 0; k < at.size(); ++k) {
    const long long place = 1400 * static_cast<long long>(k + 1);
    EXPECT_GE(at[k], place);
    EXPECT_LT(at[k], place + TimerLateness::kShippedBelowMs);
    EXPECT_EQ(seen[k], at[k]);  // the counters stand at the tick's own moment
    ones.insert(at[k] % 10);
  }
  EXPECT_EQ(ones.size(), 10u) << "the last digit of the tick's moment takes every value";
}

TEST(SdlBackend, ShipsTheDesktopsLatenessForTheTicksThatReadChance) {
  korvessa::testing::UseOffscreenSdl();
  auto app = App::CreateSdl();
  ASSERT_NE(app, nullptr) << "SDL could not start under the offscreen driver";
  // Timers made at one moment: those that read chance are due over the whole
  // span after their interval, the others on it.
  Window win(*app, "Form1");
  std::set<long long> chance, onTime;
  for (int i = 0; i < 60; ++i) {
    chance.insert(win.AddTimer("EnemyTimer", 1000, true, Ticks::ReadChance).Due() - app->Now());
    onTime.insert(win.AddTimer("MapTimer", 1000, true, Ticks::OnTime).Due() - app->Now());
  }
  EXPECT_EQ(onTime, std::set<long long>{1000});
  EXPECT_GE(*chance.begin(), 1000);
  EXPECT_LT(*chance.rbegin(), 1000 + TimerLateness::kShippedBelowMs);
  EXPECT_GT(*chance.rbegin() - *chance.begin(), TimerLateness::kShippedBelowMs / 2);
  EXPECT_GT(chance.size(), 25u);
}

TEST(RealLoop, CatchUpTimerDoesNotWakeTheLoop) {
  auto backend = std::make_unique<ScriptedClock>();
  ScriptedClock* clock = backend.get();
  clock->endAt = 2000;
  App app(std::move(backend));
  Window win(app, "Form1");
  win.Show();
  auto& casino = win.AddTimer("CasinoTimer", 1, true, Ticks::OnTime);
  casino.CatchUp = true;
  long long count = 0;
  casino.Tick = [&] { ++count; };
  auto& slow = win.AddTimer("NPCMsgTimer", 300, true, Ticks::OnTime);
  std::vector<long long> seen;
  slow.Tick = [&] { seen.push_back(count); };
  app.Run();
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0], 300);
  EXPECT_EQ(seen[1], 600);
  // Only a handful of waits: one per due tick of the slow timer (and the 500 ms cap).
  EXPECT_LT(clock->waits.size(), 20u);
}

TEST(RealLoopFrames, TicksThatChangeNothingVisiblePresentNothingAndAnExposureRedrawsTheWhole) {
  auto backend = std::make_unique<ScriptedClock>();
  ScriptedClock* clock = backend.get();
  clock->endAt = 3000;
  clock->exposeAt = 2000;
  App app(std::move(backend));
  Window win(app, "Form1");
  auto& lbl = win.Add<Label>(nullptr, "LK");
  lbl.Move(150, 150, 1500, 300);
  lbl.Caption = "0";
  auto& talk = win.Add<Label>(nullptr, "EnemyTalk");
  talk.Move(150, 1500, 1500, 300);
  win.Show();
  // Ticks that write what is already there.
  auto& quiet = win.AddTimer("TextTimer", 100, true, Ticks::OnTime);
  int quietTicks = 0;
  quiet.Tick = [&] {
    ++quietTicks;
    talk.Caption = "";
  };
  // One tick that changes the caption.
  auto& once = win.AddTimer("NPCMsgTimer", 1000, true, Ticks::OnTime);
  once.Tick = [&] {
    lbl.Caption = "100";
    once.Stop();
  };
  app.Run();
  EXPECT_GT(quietTicks, 20);
  const Rect whole{0, 0, win.PixelWidth(), win.PixelHeight()};
  auto isWhole = [&](const std::vector<Rect>& rs) {
    return rs.size() == 1 && rs[0].x == 0 && rs[0].y == 0 && rs[0].w == whole.w && rs[0].h == whole.h;
  };
  // The first frame, the changed caption, and the exposure: nothing else.
  ASSERT_EQ(clock->presents.size(), 3u);
  EXPECT_TRUE(isWhole(clock->presents[0].second));
  EXPECT_EQ(clock->presents[1].first, 1000);
  ASSERT_FALSE(clock->presents[1].second.empty());
  for (const Rect& r : clock->presents[1].second) {
    Rect inLabel = r.Intersect(lbl.PixelRect());
    EXPECT_EQ(inLabel.w * inLabel.h, r.w * r.h) << "only the label's box is painted again";
  }
  EXPECT_GE(clock->presents[2].first, 2000);
  EXPECT_TRUE(isWhole(clock->presents[2].second));
}

}  // namespace
