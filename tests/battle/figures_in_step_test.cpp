// The figures of a battle screen, started together, stay in step on the real
// loop however late it wakes: they share each wake and each frame, whether the
// game listens to their frames (the enemies) or not (the player).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/scripted_clock.h"
#include "tests/battle/battle_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

class FiguresInStep : public BattleTest {
 protected:
  // The game on the real loop, on a clock that wakes it 1 to 3 ms after each
  // wait's end, as a desktop wakes a sleeper.
  void SetUp() override {
    BattleTest::SetUp();
    game_.reset();
    auto owned = std::make_unique<bench::ScriptedClock>();
    clock_ = owned.get();
    clock_->wakeLate = [k = 0]() mutable { return 1 + k++ % 3; };
    clock_->onWait = [this](long long now) {
      while (next_ < script_.size() && script_[next_].first <= now) script_[next_++].second();
    };
    app_ = std::make_unique<plat::App>(std::move(owned));
    game_ = std::make_unique<Game>(*app_);
  }
  // What the player does, at these moments of the clock.
  void At(long long ms, std::function<void()> step) { script_.emplace_back(ms, std::move(step)); }
  // The frames presented per second between two moments.
  double PresentsPerSecond(long long from, long long to) const {
    long long n = 0;
    for (const auto& [at, changed] : clock_->presents) n += at >= from && at < to;
    return n * 1000.0 / static_cast<double>(to - from);
  }
  static double FrameRate(const AniGif& figure) {
    const Animation& a = *figure.AnimSource();
    long long cycle = 0;
    for (int d : a.delays) cycle += d;
    return a.FrameCount() * 1000.0 / static_cast<double>(cycle);
  }

  bench::ScriptedClock* clock_ = nullptr;
  std::vector<std::pair<long long, std::function<void()>>> script_;
  size_t next_ = 0;
};

TEST_F(FiguresInStep, APeacefulBattlePresentsOneFrameForEachFrameOfItsFigures) {
  At(0, [&] { G().Start(); });
  At(1500, [&] {
    ASSERT_TRUE(F().MainMenu.EffectivelyVisible());
    bench::MakeCharacter(App(), F());
  });
  At(2500, [&] {
    bench::StartFirstWalk(G());
    NoEncounters();
  });
  At(3000, [&] {
    Roll(16, 5);  // the trappers
    S().OutdoorsSkill = 0;  // met, not asked
  });
  // The battle screen as it stands at the end (the loop's end hides it).
  bool shown = false, peaceful = false;
  std::vector<std::pair<std::string, bool>> playing;
  At(19500, [&] {
    Form1& f = F();
    shown = f.BattleFRM.EffectivelyVisible();
    peaceful = S().EncounterMode == 2;
    for (const AniGif* figure : {&f.You, &f.Enemy[1], &f.Enemy[2]})
      playing.emplace_back(figure->Name(), figure->EffectivelyVisible() && figure->AnimPlaying());
  });
  clock_->endAt = 20000;
  App().Run();

  Form1& f = F();
  ASSERT_TRUE(shown);
  ASSERT_TRUE(peaceful);
  for (const auto& [name, on] : playing) EXPECT_TRUE(on) << name;
  for (const AniGif* figure : {&f.You, &f.Enemy[1], &f.Enemy[2]})
    ASSERT_DOUBLE_EQ(FrameRate(*figure), FrameRate(f.You)) << figure->Name();
  // Ten seconds of standing after the battle screen came up (the prompt's
  // 4 s after the roll).
  const double rate = FrameRate(f.You);
  const double presented = PresentsPerSecond(9000, 19000);
  EXPECT_GE(presented, rate * 0.9) << "one figure's " << rate << " frames a second";
  EXPECT_LE(presented, rate * 1.1) << "one figure's " << rate << " frames a second";
}

}  // namespace
}  // namespace korvessa::testing
