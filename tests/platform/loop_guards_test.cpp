// No exception leaves the loop: a handler, a timer tick (a catch-up one too),
// deferred work or a step of the loop itself that throws is skipped with one
// line, and the loop goes on; a program that fails ends with its one line
// and a failing status, as it does when memory stays short with the reserve
// kept for the window system gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/memory_reserve.h"
#include "tests/support/alloc_faults.h"
#include "tests/support/lines_of.h"

using namespace plat;
using korvessa::testing::LinesOf;
using korvessa::testing::AllocationLimit;
using korvessa::testing::AllocationsMade;

namespace {

long Lines(const std::string& s) { return std::count(s.begin(), s.end(), '\n'); }

// The real loop's backend with input from a list, one batch for each wait, on
// a clock that the waits move on. Past the end of the list it closes the
// program, as closing the window would, with nothing to allocate for it.
class ScriptedInput : public Backend {
 public:
  explicit ScriptedInput(AudioSink& audio) : audio_(audio) {}
  App* app = nullptr;
  std::vector<std::vector<RawEvent>> script;
  std::size_t played = 0;
  long long now = 0;
  std::string cursor;

  bool Headless() const override { return false; }
  long long NowMs() override { return now; }
  void Wait(long long timeout, std::vector<RawEvent>& out) override {
    now += std::max(1LL, timeout);
    if (played == script.size()) {
      app->End();
      return;
    }
    for (const RawEvent& e : script[played++]) out.push_back(e);
  }
  void Present(const Surface&, const std::vector<Rect>&) override {}
  void SetCursor(const std::string& path) override { cursor = path; }
  void WindowShown(bool) override {}
  AudioSink& Audio() override { return audio_; }

 private:
  AudioSink& audio_;
};

RawEvent Event(RawEvent::Type type, int x = 0, int y = 0) {
  RawEvent e;
  e.type = type;
  e.x = x;
  e.y = y;
  e.button = kLeftButton;
  return e;
}

// A window with something at every step of the loop that allocates: a timer
// whose tick posts work, a catch-up timer, a text box that takes the focus
// (a posted handler), a click that defers work, typed text and a key, and a
// cursor whose name is too long to be stored without an allocation.
struct Scene {
  std::unique_ptr<App> silent = App::CreateHeadless();
  ScriptedInput* input = nullptr;
  std::unique_ptr<App> app;
  std::unique_ptr<Window> win;
  int ticks = 0, posted = 0, casino = 0, focus = 0, clicks = 0, deferred = 0, keys = 0;

  Scene() {
    auto backend = std::make_unique<ScriptedInput>(silent->Audio());
    input = backend.get();
    app = std::make_unique<App>(std::move(backend));
    input->app = app.get();
    win = std::make_unique<Window>(*app, "Form1");
    win->MouseIcon = "\\Gfx\\Ui\\a cursor of a name too long for a short string";
    auto& box = win->Add<TextBox>(nullptr, "Name");
    box.Move(300, 300, 2000, 400);
    box.GotFocus = [this](int) { ++focus; };
    box.Click = [this](int) {
      ++clicks;
      app->Defer([this] { ++deferred; });
    };
    box.KeyDown = [this](int, int) { ++keys; };
    auto& timer = win->AddTimer("EnemyTimer", 10, true, Ticks::OnTime);
    timer.Tick = [this] {
      ++ticks;
      app->Post([this, note = std::string(40, 'x')] { posted += !note.empty(); });
    };
    auto& dice = win->AddTimer("CasinoTimer", 1, true, Ticks::OnTime);
    dice.CatchUp = true;
    dice.Tick = [this] { ++casino; };
    win->Show();
    const Rect r = box.PixelRect();
    const int x = r.x + r.w / 2, y = r.y + r.h / 2;
    RawEvent text = Event(RawEvent::Text);
    text.text = "жук";
    RawEvent key = Event(RawEvent::KeyDown);
    key.key = 'A';
    input->script = {{Event(RawEvent::MouseMove, x, y)}, {Event(RawEvent::MouseDown, x, y)},
                     {Event(RawEvent::MouseUp, x, y)},   {text},
                     {key},                              {Event(RawEvent::Exposed)},
                     {},                                 {}};
  }
};

// How the loop ran with memory for `allowed` more allocations and none after.
struct Starved {
  int rc = -1;
  long refused = 0;
  std::string escaped, err;
};

Starved RunStarved(Scene& s, long allowed) {
  Starved run;
  ::testing::internal::CaptureStderr();
  {
    AllocationLimit limit(allowed);
    try {
      run.rc = s.app->Run();
    } catch (const std::exception& e) {
      run.escaped = e.what();
    }
    run.refused = limit.Refused();
  }
  run.err = ::testing::internal::GetCapturedStderr();
  return run;
}

TEST(LoopGuards, NoExceptionLeavesTheLoopWhereverMemoryRunsOut) {
  long needed = 0;
  {
    Scene s;
    const long before = AllocationsMade();
    EXPECT_EQ(s.app->Run(), 0);
    needed = AllocationsMade() - before;
    // With memory enough, every part of the scene ran.
    EXPECT_GT(s.ticks, 0);
    EXPECT_EQ(s.posted, s.ticks);
    EXPECT_GT(s.casino, 0);
    EXPECT_EQ((std::vector<int>{s.focus, s.clicks, s.deferred, s.keys}), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(static_cast<TextBox*>(s.win->Find("Name"))->Text, "жук");
    EXPECT_EQ(s.input->cursor, s.win->MouseIcon);
  }
  ASSERT_GT(needed, 10);
  // From every allocation of the run on, none can be had: whatever fails is
  // skipped, and the loop still reads all its input and ends as asked.
  for (long n = 0; n <= needed; ++n) {
    Scene s;
    const Starved run = RunStarved(s, n);
    EXPECT_EQ(run.escaped, "") << "after " << n << " allocations";
    EXPECT_EQ(run.rc, 0) << "after " << n << " allocations";
    EXPECT_EQ(s.input->played, s.input->script.size()) << "after " << n << " allocations";
    if (HasFailure()) {
      ADD_FAILURE() << run.err;
      break;
    }
  }
}

// A catch-up tick that throws ends its timer's catch-up for the moment, with
// one line; the handler it came before still runs, and the next one brings
// the ticks still owed. Deferred work that throws is skipped the same way.
TEST(LoopGuards, ACatchUpTickOrDeferredWorkThatThrowsIsSkippedWithOneLine) {
  auto app = App::CreateHeadless();
  Window win(*app, "Form1");
  auto& box = win.Add<PictureBox>(nullptr, "Box");
  box.Move(0, 0, 1500, 1500);
  win.Show();
  auto& dice = win.AddTimer("CasinoTimer", 1, true, Ticks::OnTime);
  dice.CatchUp = true;
  int casino = 0;
  dice.Tick = [&] {
    if (++casino == 3) throw std::runtime_error("the dice fell off the table");
  };
  int clicks = 0, deferred = 0;
  box.Click = [&](int) {
    if (++clicks == 1) app->Defer([] { throw std::runtime_error("nothing to tidy"); });
    app->Defer([&] { ++deferred; });
  };

  ::testing::internal::CaptureStderr();
  app->Advance(10);
  EXPECT_EQ(casino, 3);
  app->ClickOn(box);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(casino, 10);  // the seven still owed, before the next handler
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(deferred, 1);
  EXPECT_EQ(Lines(err), 2) << err;
  EXPECT_NE(err.find("the dice fell off the table"), std::string::npos) << err;
  EXPECT_NE(err.find("nothing to tidy"), std::string::npos) << err;

  // And the game goes on as before.
  app->Advance(5);
  app->ClickOn(box);
  EXPECT_EQ(casino, 15);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(deferred, 2);
}

// A failure that ends the program is told once, by itself: the handler it
// stops, with the exception that made it, adds no line of its own, nothing
// runs after it, and the loop returns a failing status.
TEST(LoopGuards, AProgramThatFailsEndsWithOneLineAndAFailingStatus) {
  auto silent = App::CreateHeadless();
  auto backend = std::make_unique<ScriptedInput>(silent->Audio());
  ScriptedInput& input = *backend;
  App app(std::move(backend));
  input.app = &app;
  input.script.assign(100, {});
  Window win(app, "Form1");
  win.Show();
  auto& timer = win.AddTimer("EnemyTimer", 10, true, Ticks::OnTime);
  int ticks = 0;
  timer.Tick = [&] {
    if (++ticks < 3) return;
    app.Fail("the main window could not be built", "std::bad_alloc");
    throw std::bad_alloc();
  };
  ::testing::internal::CaptureStderr();
  const int rc = app.Run();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(app.Status(), 1);
  EXPECT_TRUE(app.Ended());
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(err, "korvessa: the main window could not be built: std::bad_alloc\n");
  EXPECT_LT(input.played, input.script.size());
}

constexpr std::size_t kReserve = 1024 * 1024, kRoom = 64 * 1024;
const std::string kOutOfRoom =
    "korvessa: memory has run out, and the game cannot go on: no room is left for the window system";

// The first allocation that fails lets the reserve go and is tried again in
// its room; where it still fails, the handler is skipped with its one line as
// ever. Once the handler has let go of what it held there is room again: the
// loop takes the reserve back before the window system's next turn, and the
// game goes on.
TEST(MemoryReserve, TheFirstAllocationThatFailsLetsItGoAndTheLoopTakesItBack) {
  Scene s;
  ASSERT_TRUE(s.app->KeepMemoryReserve(kReserve, kRoom));
  const MemoryReserve& reserve = *s.app->Reserve();
  ASSERT_TRUE(reserve.Held());
  bool letGo = false;
  s.win->Find("Name")->Click = [&](int) {
    AllocationLimit limit(0);
    try {
      std::string note(100, 'x');
    } catch (const std::bad_alloc&) {
      letGo = !reserve.Held();
      throw;
    }
  };
  ::testing::internal::CaptureStderr();
  const int rc = s.app->Run();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(letGo);
  EXPECT_TRUE(reserve.Held());
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(s.input->played, s.input->script.size());
  EXPECT_EQ(err, "korvessa: a handler failed: std::bad_alloc\n");
}

// From every allocation of the run on, none can be had: the reserve goes at
// the first that fails, cannot be had back, and the loop ends the program
// with its one line, last, and a failing status, whatever else was skipped;
// unless the program was ending anyway, at the close of that very turn.
TEST(MemoryReserve, WhileMemoryStaysShortTheLoopEndsWithOneLineAndAFailingStatus) {
  long needed = 0;
  {
    Scene s;
    ASSERT_TRUE(s.app->KeepMemoryReserve(kReserve, kRoom));
    const long before = AllocationsMade();
    EXPECT_EQ(s.app->Run(), 0);
    needed = AllocationsMade() - before;
  }
  ASSERT_GT(needed, 10);
  long starved = 0, failed = 0;
  for (long n = 0; n < needed; ++n) {
    SCOPED_TRACE("after " + std::to_string(n) + " of " + std::to_string(needed) + " allocations");
    Scene s;
    ASSERT_TRUE(s.app->KeepMemoryReserve(kReserve, kRoom));
    const Starved run = RunStarved(s, n);
    const std::vector<std::string> lines = LinesOf(run.err);
    EXPECT_EQ(run.escaped, "");
    if (run.refused == 0) continue;  // a first run needs more than the later ones
    ++starved;
    EXPECT_FALSE(s.app->Reserve()->Held());
    if (run.rc == 0) {
      EXPECT_EQ(s.input->played, s.input->script.size());
      EXPECT_EQ(std::count(lines.begin(), lines.end(), kOutOfRoom), 0);
    } else {
      ++failed;
      EXPECT_EQ(run.rc, 1);
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.back(), kOutOfRoom);
      EXPECT_EQ(std::count(lines.begin(), lines.end(), kOutOfRoom), 1);
    }
    if (HasFailure()) break;
  }
  EXPECT_GT(failed, starved * 9 / 10);
}

// Without room for it at all, the reserve is not had, and the program fails
// before its loop has run a turn.
TEST(MemoryReserve, WithNoRoomForItTheProgramFailsBeforeItsFirstTurn) {
  Scene s;
  ::testing::internal::CaptureStderr();
  bool kept = true;
  {
    AllocationLimit limit(0);
    kept = s.app->KeepMemoryReserve(kReserve, kRoom);
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(kept);
  EXPECT_EQ(s.app->Status(), 1);
  EXPECT_EQ(s.app->Run(), 1);
  EXPECT_EQ(s.input->played, 0u);
  EXPECT_EQ(err, kOutOfRoom + "\n");
}

}  // namespace
