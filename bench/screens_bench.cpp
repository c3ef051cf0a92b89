// The busiest screens of the game, reached as a player reaches them on the
// headless backend: how long one whole frame takes to compose and paint, how long the
// loop takes per animation step (compose, compare, paint what changed), and
// how long a whole frame takes to present through the real SDL2 backend.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/route.h"
#include "platform/files.h"
#include "platform/scene.h"

using namespace plat;
using korvessa::Form1;

namespace {

class Session {
 public:
  Session() {
    SetProgramFolder(KORVESSA_GAME_DIR);
    app_ = App::CreateHeadless();
    game_ = std::make_unique<korvessa::Game>(*app_);
    game_->Start();
    app_->Advance(850);
    korvessa::bench::MakeCharacter(*app_, F());
    korvessa::bench::StartFirstWalk(*game_);
    app_->Settle();
    for (int i = 0; i < 1000 && !korvessa::bench::MarkerStanding(F()); ++i) app_->Advance(40);
  }
  App& app() { return *app_; }
  Form1& F() { return game_->MainWindow(); }

  void ToOutpost() {
    F().gs.Roll10 = 5;
    korvessa::bench::PressMarker(*app_, F());
  }
  // Two ghouls met on the road, every figure playing its attack over and over.
  void ToBattle() {
    Form1& f = F();
    app_->ClickOn(f.Tile[53]);
    app_->Advance(200);
    f.gs.EncounterRoll = 10;
    f.gs.Roll10 = 5;
    f.TimerForEncounter_Timer();
    f.gs.OutdoorsSkill = 0;
    app_->Advance(4000);
    f.EnemyTimer.Stop();
    Repeat(f.You, f.YouShoot);
    for (int i = 1; i <= 2; ++i) Repeat(f.Enemy[i], f.EnemyShoot[i]);
  }
  void ToTalk() {
    ToOutpost();
    F().ShowTalkNodeNumber(1);
    F().TalkFRM.Visible = true;
  }
  void ToInventory() {
    ToOutpost();
    for (int slot = 0; slot <= 30; ++slot) F().gs.InvItems[slot] = 1 + slot % 33;
    F().RefreshItemLists();
    app_->PressOn(F().InvBtn);
    app_->ReleaseOn(F().InvBtn);
  }

 private:
  static void Repeat(AniGif& figure, const AniGif& holder) {
    figure.SetAnimSource(holder.AnimSource());
    figure.AnimRepeat = true;
    figure.PlayAnimation();
  }
  std::unique_ptr<App> app_;
  std::unique_ptr<korvessa::Game> game_;
};

enum Screen { kBattle, kTalk, kInventory, kTown };

void Reach(Session& s, int screen) {
  switch (screen) {
    case kBattle: s.ToBattle(); break;
    case kTalk: s.ToTalk(); break;
    case kInventory: s.ToInventory(); break;
    default: s.ToOutpost(); break;
  }
  s.app().PresentChanges();
}

void SetName(benchmark::State& state) {
  static const char* names[] = {"battle", "talk over town", "inventory", "outpost town"};
  state.SetLabel(names[state.range(0)]);
}

void BM_ComposeWholeFrame(benchmark::State& state) {
  Session s;
  Reach(s, static_cast<int>(state.range(0)));
  SetName(state);
  // Into one kept frame, as the loop draws a window that was uncovered.
  const Window& win = s.F().win;
  Surface frame(win.PixelWidth(), win.PixelHeight());
  Scene scene;
  for (auto _ : state) {
    Compose(win, scene);
    Paint(scene, frame, {0, 0, frame.Width(), frame.Height()});
    benchmark::DoNotOptimize(frame.Pixels().data());
  }
}
BENCHMARK(BM_ComposeWholeFrame)->DenseRange(kBattle, kTown)->Unit(benchmark::kMicrosecond);

// 10 ms of the game's clock and whatever frame it brings, as the loop runs it.
void BM_LoopStep(benchmark::State& state) {
  Session s;
  Reach(s, static_cast<int>(state.range(0)));
  SetName(state);
  long long frames = s.app().FramesPresented();
  for (auto _ : state) {
    s.app().Advance(10);
    s.app().PresentChanges();
  }
  state.counters["frames_per_step"] = benchmark::Counter(
      static_cast<double>(s.app().FramesPresented() - frames) / state.iterations());
}
BENCHMARK(BM_LoopStep)->DenseRange(kBattle, kTown)->Unit(benchmark::kMicrosecond);

// A whole frame through the SDL2 backend's window surface: under X (Xvfb or a
// desktop) to the X server, otherwise to SDL's offscreen driver.
void BM_PresentWholeFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto app = App::CreateSdl();
  if (!app) {
    state.SkipWithError("SDL could not start");
    return;
  }
  Surface frame(458, 445, 0xFF203040u);
  for (int y = 0; y < frame.Height(); ++y)
    for (int x = 0; x < frame.Width(); ++x) frame.Set(x, y, 0xFF000000u | (x * 977 + y * 131));
  app->GetBackend().WindowShown(true);
  const std::vector<Rect> whole{{0, 0, frame.Width(), frame.Height()}};
  for (auto _ : state) app->GetBackend().Present(frame, whole);
}
BENCHMARK(BM_PresentWholeFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
