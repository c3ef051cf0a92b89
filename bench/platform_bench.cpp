// How long one full window takes to draw, and how long the virtual clock takes
// to run a minute with the 1 ms chance timer on.
#include <benchmark/benchmark.h>

#include "platform/app.h"

using namespace plat;

namespace {

void BuildBusyForm(Window& win) {
  win.Client().BackColor = Rgb(10, 10, 10);
  auto& panel = win.Add<PictureBox>(nullptr, "GameBox");
  panel.ScaleMode = Scale::Pixels;
  panel.Move(0, 0, 6870, 6675);
  panel.BackColor = Rgb(30, 20, 10);
  auto& town = win.Add<PictureBox>(panel, "TownFRM");
  town.Move(14, 14, 429, 293);
  town.BackColor = Rgb(90, 70, 40);
  for (int i = 0; i < 31; ++i) {
    auto& cell = win.Add<PictureBox>(town, "Inv", i);
    cell.Move(10 + (i % 7) * 58, 10 + (i / 7) * 50, 55, 46);
    cell.BackColor = Rgb(i * 8, 40, 80);
  }
  auto& log = win.Add<Label>(panel, "MsgBoxLbl");
  log.Move(256, 336, 169, 91);
  log.Transparent = true;
  log.ForeColor = Rgb(0, 255, 0);
  log.Font.bold = true;
  log.Caption = "* Ты вошел в Кламат.\r\n* Игра успешно сохранена.";
  for (int i = 0; i < 5; ++i) {
    auto& phrase = win.Add<Label>(panel, "Phrase", i);
    phrase.Move(20, 320 + i * 16, 220, 16);
    phrase.Transparent = true;
    phrase.ForeColor = Rgb(0, 200, 0);
    phrase.Caption = "* Ответ номер " + std::to_string(i + 1) + ", довольно длинный текст";
  }
  win.Show();
}

void BM_DrawFullForm(benchmark::State& state) {
  auto app = App::CreateHeadless();
  Window win(*app, "Form1");
  BuildBusyForm(win);
  for (auto _ : state) {
    Surface s = app->Render(win);
    benchmark::DoNotOptimize(s.Pixels().data());
  }
}
BENCHMARK(BM_DrawFullForm)->Unit(benchmark::kMicrosecond);

void BM_VirtualMinuteWithChanceTimer(benchmark::State& state) {
  auto app = App::CreateHeadless();
  Window win(*app, "Form1");
  auto& casino = win.AddTimer("CasinoTimer", 1, true, Ticks::OnTime);
  casino.CatchUp = true;
  int roll = 0;
  casino.Tick = [&] { roll = roll % 10 + 1; };
  auto& map = win.AddTimer("MapTimer", 40, true, Ticks::OnTime);
  int steps = 0;
  map.Tick = [&] { ++steps; };
  for (auto _ : state) {
    app->Advance(60000);
    benchmark::DoNotOptimize(roll);
  }
  state.counters["walk_steps"] = steps;
}
BENCHMARK(BM_VirtualMinuteWithChanceTimer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
