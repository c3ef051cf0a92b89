// No exception leaves the loop: a handler, a timer tick (a catch-up one too),
// deferred work or a step of the loop itself that throws is skipped with one
// line, and the loop goes on; a program that fails ends with its one line
// and a failing status.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app.h"
#include "tests/support/alloc_faults.h"

using namespace plat;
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
    int rc = -1;
    std::string escaped;
    ::testing::internal::CaptureStderr();
    {
      AllocationLimit limit(n);
      try {
        rc = s.app->Run();
      } catch (const std::exception& e) {
        escaped = e.what();
      }
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(escaped, "") << "after " << n << " allocations";
    EXPECT_EQ(rc, 0) << "after " << n << " allocations";
    EXPECT_EQ(s.input->played, s.input->script.size()) << "after " << n << " allocations";
    if (HasFailure()) {
      ADD_FAILURE() << err;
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

}  // namespace
