// What the game costs while the player looks at a screen and does nothing:
// the real SDL2 backend walks the main menu, the world map with the marker
// standing on the outpost, and the outpost's town screen bare and under the
// inventory, with input made as a player makes it, and prints on each the
// process's CPU share, how often the clock woke the loop and a frame was
// presented, how often the window thread went to sleep, and the memory.
//
//   idle_cost [--seconds N] [--settle N] [--folder PATH] [--quick]
//
// The route plays the intro and waits out the marker's walk; --quick skips
// both, taking up where the intro hands over and standing the marker where
// its walk ends.
//
// Under Xvfb: xvfb-run -a build/bench/idle_cost --seconds 20
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/form1.h"
#include "core/game.h"
#include "platform/app.h"
#include "platform/cpu_time.h"
#include "platform/files.h"
#include "bench/route.h"

namespace {

// A field of /proc/self/status (that of the window thread, which leads the
// process): its number, as written there.
double StatusField(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  size_t n = std::strlen(field);
  while (std::getline(in, line))
    if (line.compare(0, n, field) == 0) return std::atof(line.c_str() + n + 1);
  return 0;
}

// VmRSS (now) or VmHWM (the peak), in MB.
double MemoryMb(const char* field) { return StatusField(field) / 1024.0; }

// Steps run one after another, each after its own delay, from one timer of a
// hidden window of the tool's own, so the tool itself wakes the loop only once
// per step.
struct Route {
  struct Step {
    long long afterMs;
    std::function<bool()> run;  // false: try again after the same delay
  };
  std::vector<Step> steps;
  size_t next = 0;
  plat::Timer* timer = nullptr;

  void Add(long long afterMs, std::function<bool()> run) { steps.push_back({afterMs, std::move(run)}); }
  void Arm() {
    if (next >= steps.size()) {
      timer->Stop();
      return;
    }
    timer->SetInterval(static_cast<int>(steps[next].afterMs));
    timer->Start();
  }
  void Tick() {
    timer->Stop();
    if (next < steps.size() && steps[next].run()) ++next;
    Arm();
  }
};

struct Sample {
  std::string screen;
  double cpu0 = 0, wall0 = 0, sleeps0 = 0;
  long long wakes0 = 0, frames0 = 0;
};

double WallSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 15, settle = 2;
  std::string folder = KORVESSA_GAME_DIR;
  bool quick = false;
  for (int i = 1; i < argc; ++i)
    if (!std::strcmp(argv[i], "--quick")) quick = true;
  for (int i = 1; i + 1 < argc; ++i) {
    if (!std::strcmp(argv[i], "--seconds")) seconds = std::atof(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--settle")) settle = std::atof(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--folder")) folder = argv[i + 1];
  }
  plat::SetProgramFolder(folder);
  auto app = plat::App::CreateSdl();
  if (!app) return 1;
  // As the game keeps it, so that its loop's check before each turn is measured too.
  if (!app->KeepMemoryReserve()) return 1;
  int failures = 0;
  {
    korvessa::Game game(*app);
    plat::Window tool(*app, "IdleCost");
    Route route;
    route.timer = &tool.AddTimer("Route", 1000, false, plat::Ticks::OnTime);
    route.timer->Tick = [&] { route.Tick(); };
    Sample sample;
    const long long measureMs = static_cast<long long>(seconds * 1000);
    const long long settleMs = static_cast<long long>(settle * 1000);
    auto F = [&]() -> korvessa::Form1& { return game.MainWindow(); };

    auto measure = [&](const char* screen, std::function<bool()> onScreen) {
      // The screen may take a while to come up (the splash fades in first).
      auto tries = std::make_shared<int>(0);
      route.Add(settleMs, [&, screen, onScreen, tries] {
        if (!onScreen()) {
          if (++*tries < 20) return false;
          std::printf("%-9s not reached\n", screen);
          ++failures;
          app->End();
          return true;
        }
        sample = {screen, plat::ProcessCpuSeconds(), WallSeconds(), StatusField("voluntary_ctxt_switches:"),
                  app->Wakes(), app->FramesPresented()};
        return true;
      });
      route.Add(measureMs, [&] {
        double wall = WallSeconds() - sample.wall0;
        double share = (plat::ProcessCpuSeconds() - sample.cpu0) / wall * 100;
        // The route's own timer woke the loop once for this step.
        double wakes = static_cast<double>(app->Wakes() - sample.wakes0 - 1) / wall;
        double frames = static_cast<double>(app->FramesPresented() - sample.frames0) / wall;
        double sleeps = (StatusField("voluntary_ctxt_switches:") - sample.sleeps0) / wall;
        std::printf("%-9s cpu %5.2f %% of one core   wakes %5.1f/s   frames %5.1f/s   "
                    "sleeps %5.1f/s   rss %5.1f MB   peak %5.1f MB\n",
                    sample.screen.c_str(), share, wakes, frames, sleeps, MemoryMb("VmRSS:"),
                    MemoryMb("VmHWM:"));
        std::fflush(stdout);
        return true;
      });
    };

    // The splash fades in and shows the main menu.
    measure("menu", [&] { return game.LoadedMainWindow() && F().MainMenu.EffectivelyVisible(); });
    route.Add(100, [&] {
      korvessa::bench::MakeCharacter(*app, F());
      return true;
    });
    if (quick) {
      // A short run skips the intro (about a minute) and the marker's walk (9 s):
      // the route takes up where the intro hands over, and puts the marker
      // where its walk ends.
      route.Add(500, [&] {
        korvessa::bench::StartFirstWalk(game);
        return true;
      });
      route.Add(200, [&] {
        korvessa::Form1& f = F();
        f.MapTimer.Stop();
        for (auto& [i, tile] : f.Tile.Cells()) tile->Enabled = true;
        f.LocPicture.Move(2520, 3120);
        f.LocPicture.Enabled = true;
        f.LocPicture.SetPicture(f.LocIco[3].Picture());
        f.gs.TargetTile = 39;
        return true;
      });
    } else {
      // The intro as a player sits through it: the mouse over the picture and
      // Enter for each line of the briefing, until it hands over to the map.
      auto waited = std::make_shared<int>(0);
      route.Add(500, [&, waited] {
        if (!game.LoadedMovieWindow()) return true;
        if (++*waited > 400) {
          std::printf("the intro did not hand over to the map\n");
          ++failures;
          app->End();
          return true;
        }
        app->InjectMouseMove(20, 80);
        app->InjectKey(plat::kKeyReturn);
        return false;
      });
    }
    route.Add(1000, [&] { return korvessa::bench::MarkerStanding(F()); });
    measure("map", [&] { return F().LocPicture.EffectivelyVisible(); });
    route.Add(100, [&] {
      korvessa::bench::PressMarker(*app, F());
      return true;
    });
    measure("town", [&] { return F().TownFRM.EffectivelyVisible() && F().gs.SceneNo == 9; });
    // The inventory lies over the town, its figure under it.
    route.Add(100, [&] {
      app->MoveOver(F().InvBtn);
      app->PressOn(F().InvBtn);
      app->ReleaseOn(F().InvBtn);
      return true;
    });
    measure("inventory", [&] { return F().InvFRM.EffectivelyVisible(); });
    route.Add(10, [&] {
      app->End();
      return true;
    });

    game.Start();
    route.Arm();
    app->Run();
  }
  std::printf("peak rss %.1f MB\n", MemoryMb("VmHWM:"));
  return failures ? 1 : 0;
}
