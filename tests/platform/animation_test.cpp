// The animated-picture control on a small GIF written here: frame events in
// order and on time, the end of a play, rewinding, passes, repeat and stop.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/app.h"
#include "platform/files.h"
#include "tests/platform/gif_writer.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

struct Anim : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("korvessa-anim-" + std::to_string(::getpid()));
  std::unique_ptr<App> app;
  std::unique_ptr<Window> win;
  std::vector<std::pair<long long, int>> frames;
  std::vector<long long> done;

  void SetUp() override {
    fs::create_directories(dir / "Gfx");
    WriteGif(dir / "Gfx" / "Hmis24", 4, 6, 4, 10);
    SetProgramFolder(dir);
    app = App::CreateHeadless();
    win = std::make_unique<Window>(*app, "IntroForm");
    win->Show();
  }
  void TearDown() override {
    win.reset();
    app.reset();
    fs::remove_all(dir);
  }
  AniGif& Figure(const char* name) {
    auto& a = win->Add<AniGif>(nullptr, name);
    a.Move(0, 0, 90, 60);
    a.FrameShown = [this, &a](int) { frames.push_back({app->Now(), a.AnimFrame()}); };
    a.AnimationDone = [this](int) { done.push_back(app->Now()); };
    return a;
  }
};

TEST_F(Anim, PlaysEachFrameAfterItsDelayThenEnds) {
  AniGif& a = Figure("IntroAnime");
  a.AutoPlay = false;
  a.LoadAnimation("\\gfx\\HMIS24");  // any letter case finds the file
  ASSERT_EQ(a.AnimSource()->FrameCount(), 4);
  EXPECT_FALSE(a.AnimPlaying());
  a.PlayAnimation();
  app->Advance(1000);
  EXPECT_EQ(frames, (std::vector<std::pair<long long, int>>{{0, 0}, {100, 1}, {200, 2}, {300, 3}}));
  EXPECT_EQ(done, (std::vector<long long>{400}));
  EXPECT_EQ(a.AnimFrame(), 0);  // rewound
  EXPECT_FALSE(a.AnimPlaying());
}

TEST_F(Anim, WithoutRewindTheLastFrameStaysAndPassesRepeat) {
  AniGif& a = Figure("Enemy");
  a.AnimRewind = false;
  a.AnimLoops = 2;
  a.LoadAnimation("\\Gfx\\Hmis24");  // starts by itself
  app->Advance(1000);
  EXPECT_EQ(frames.size(), 8u);
  EXPECT_EQ(done, (std::vector<long long>{800}));
  EXPECT_EQ(a.AnimFrame(), 3);
}

TEST_F(Anim, RepeatNeverEndsAndStopHoldsTheFrame) {
  AniGif& a = Figure("IntroAnime");
  a.AnimRepeat = true;
  a.LoadAnimation("\\Gfx\\Hmis24");
  app->Advance(1050);
  EXPECT_TRUE(done.empty());
  EXPECT_EQ(a.AnimFrame(), 2);  // a new frame every 100 ms: frame 2 again at 1000
  a.StopAnimation();
  app->Advance(500);
  EXPECT_EQ(a.AnimFrame(), 2);
  EXPECT_TRUE(done.empty());
}

TEST_F(Anim, TakingAnotherControlsAnimationStartsFromTheFirstFrame) {
  AniGif& holder = Figure("YouShoot");
  holder.AutoPlay = false;
  holder.LoadAnimation("\\Gfx\\Hmis24");
  AniGif& you = Figure("You");
  you.AutoPlay = false;
  you.SetAnimSource(holder.AnimSource());
  you.PlayAnimation();
  app->Advance(250);
  you.SetAnimSource(holder.AnimSource());
  EXPECT_EQ(you.AnimFrame(), 0);
  EXPECT_EQ(you.AnimSource(), holder.AnimSource());  // one copy in memory
}

// A figure nobody listens to and nobody sees is not stepped frame by frame but
// worked out from the clock when asked; it must stand where one stepped at
// every frame stands, over short and long stretches, ends and stops included.
TEST_F(Anim, AnUnseenFigureStandsWhereOneSteppedAtEveryFrameStands) {
  struct Case {
    const char* what;
    bool repeat;
    int loops;
    bool rewind;
  } cases[] = {
      {"repeating", true, 1, true},
      {"999 passes", false, 999, true},
      {"three passes, rewound", false, 3, true},
      {"three passes, held on the last frame", false, 3, false},
  };
  const long long steps[] = {37, 63, 100, 250, 1, 899, 5000, 99, 1100, 30000};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AniGif& stepped = Figure("Enemy");  // listened to: woken at every frame
    auto& lazy = win->Add<AniGif>(nullptr, "TownYou");
    lazy.Visible = false;
    for (AniGif* a : {&stepped, &lazy}) {
      a->AnimRepeat = c.repeat;
      a->AnimLoops = c.loops;
      a->AnimRewind = c.rewind;
      a->LoadAnimation("\\Gfx\\Hmis24");
    }
    const long long wakes = app->FrameWakes();
    int step = 0;
    for (long long ms : steps) {
      app->Advance(ms);
      EXPECT_EQ(lazy.AnimFrame(), stepped.AnimFrame()) << "after step " << step;
      EXPECT_EQ(lazy.AnimPlaying(), stepped.AnimPlaying()) << "after step " << step;
      ++step;
    }
    // Only the stepped figure woke the clock.
    EXPECT_GT(app->FrameWakes(), wakes);
    const long long stepsAlone = app->FrameWakes() - wakes;
    lazy.PlayAnimation();
    stepped.PlayAnimation();
    app->Advance(1234);
    lazy.StopAnimation();
    stepped.StopAnimation();
    app->Advance(1000);
    EXPECT_EQ(lazy.AnimFrame(), stepped.AnimFrame());
    EXPECT_FALSE(lazy.AnimPlaying());
    EXPECT_EQ(app->FrameWakes() - wakes, stepsAlone + 12);  // the stepped one's 1.2 s
    stepped.AnimationDone = nullptr;
    stepped.FrameShown = nullptr;
    stepped.Visible = lazy.Visible = false;
  }
}

// The frames and the end of a figure the game listens to come at their times
// whether or not it can be seen.
TEST_F(Anim, AFigureListenedToKeepsItsTimesUnseen) {
  AniGif& a = Figure("Enemy");
  a.AutoPlay = false;
  a.LoadAnimation("\\Gfx\\Hmis24");
  a.Visible = false;
  app->PresentChanges();
  ASSERT_FALSE(app->Seen(&a));
  a.PlayAnimation();
  app->Advance(1000);
  EXPECT_EQ(frames, (std::vector<std::pair<long long, int>>{{0, 0}, {100, 1}, {200, 2}, {300, 3}}));
  EXPECT_EQ(done, (std::vector<long long>{400}));
  EXPECT_EQ(app->FrameWakes(), 4);
}

TEST_F(Anim, TransparentPixelsShowWhatIsBehind) {
  auto& back = win->Client();
  back.BackColor = Rgb(9, 9, 9);
  AniGif& a = Figure("Enemy");
  a.AutoPlay = false;
  a.LoadAnimation("\\Gfx\\Hmis24");
  Surface s = app->Render(*win);
  EXPECT_EQ(s.Get(0, 0), ToArgb(Rgb(9, 9, 9)));   // column 0 is transparent
  EXPECT_EQ(s.Get(1, 0), ToArgb(Rgb(255, 0, 0)));  // frame 0 is red
}

TEST_F(Anim, AMissingFileStillEndsItsPlayAndDrawsAPlaceholder) {
  AniGif& a = Figure("Enemy");
  a.LoadAnimation("\\Gfx\\NoSuchFigure");
  ASSERT_TRUE(a.AnimSource()->missing);
  app->Advance(200);
  EXPECT_EQ(done.size(), 1u);
  Surface s = app->Render(*win);
  EXPECT_NE(s.Get(3, 3), 0xFF000000u);
}

}  // namespace
