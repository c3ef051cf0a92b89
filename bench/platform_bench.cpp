// How long one full window takes to draw, how long a name of letters that
// draw nothing takes to lay out, how long the virtual clock takes to run a
// minute with the 1 ms chance timer on, and what a second of the real loop
// costs with more and more figures on show.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/scripted_clock.h"
#include "platform/app.h"

using namespace plat;

namespace {

// The panel gets the scale in pixels before anything is placed in it, so the positions of the town
// picture and the labels are read as pixels. The panel's own Move is still in the units of the
// window around it.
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
    // Seven cells to a row: cell 30, the last, is in column 2 of row 4, at 10 + 2 * 58 = 126 and
    // 10 + 4 * 50 = 210.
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

// The form is built once, outside the timed loop. Each pass takes a Surface by value, so making
// and freeing it counts in the time.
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

// A name laid out whole as the sheet's name box lays it out, 100 pixels wide:
// N letters that the text library draws with no width, variation selectors,
// and then 20 that it draws. Each time another selector, so that nothing of
// the name was measured before.
void BM_NameOfLettersThatDrawNothing(benchmark::State& state) {
  const Font font{"MS Sans Serif", 8.25, true};
  int variant = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const int k = variant++ % 240;  // U+E0100 to U+E01EF
    const char selector[] = {'\xF3', '\xA0', char(0x84 + k / 64), char(0x80 + k % 64), 0};
    std::string name;
    for (int i = 0; i < state.range(0); ++i) name += selector;
    name += "abcdefghijklmnopqrst";
    state.ResumeTiming();
    benchmark::DoNotOptimize(MeasureTextHeight(font, name, 100, true));
  }
}
BENCHMARK(BM_NameOfLettersThatDrawNothing)
    ->ArgName("letters")
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(64595)
    ->Unit(benchmark::kMillisecond);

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

// A second of the real loop, on a scripted clock, with `n` small figures on
// show, each of three frames of 100 ms, every other one listened to as the
// enemies are: the loop's bookkeeping of what it showed grows with them.
void BM_LoopSecondWithFigures(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto anim = std::make_shared<Animation>();
  anim->width = anim->height = 4;
  for (Color c : {Rgb(200, 0, 0), Rgb(0, 200, 0), Rgb(0, 0, 200)}) {
    anim->frames.emplace_back(4, 4, ToArgb(c));
    anim->delays.push_back(100);
    anim->opaque.push_back(true);
  }
  long long presents = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto owned = std::make_unique<korvessa::bench::ScriptedClock>();
    korvessa::bench::ScriptedClock& clock = *owned;
    clock.endAt = 1000;
    App app(std::move(owned));
    {
      Window win(app, "Form1");
      win.Client().BackColor = kBlack;
      for (int i = 0; i < n; ++i) {
        auto& f = win.Add<AniGif>(nullptr, "Figure", i);
        f.Move((i % 36) * 12 * kTwipsPerPixel, (i / 36) * 12 * kTwipsPerPixel, 4 * kTwipsPerPixel,
               4 * kTwipsPerPixel);
        f.AnimRepeat = true;
        if (i % 2) f.FrameShown = [](int) {};
        f.SetAnimSource(anim);
      }
      win.Show();
      state.ResumeTiming();
      app.Run();
      state.PauseTiming();
      presents += static_cast<long long>(clock.presents.size());
    }
    state.ResumeTiming();
  }
  state.counters["presents_per_s"] =
      benchmark::Counter(static_cast<double>(presents) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LoopSecondWithFigures)->Arg(10)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
