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
