// With the desktop's lateness on the virtual clock, what moves on screen and
// the fire-rate gate keep their pace: the splash's fade, the credits' scroll,
// the typewriter, the blinking "[Enter]", the marker's walk, the end movie's
// descent and the shooting timer each tick on their millisecond. Only the ticks
// that read the chance counters run late (see chance_test.cpp).
#include <functional>
#include <vector>

#include "tests/battle/battle_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

class Paces : public BattleTest {
 protected:
  // The desktop's lateness, from a fixed seed, switched on once the game is
  // where a case needs it, so that the way there is timed exactly.
  void ShipLateness() { App().SetTimerLateness(TimerLateness::AsShipped(20261226)); }
  // The moments of a timer's next `count` ticks, found by watching its
  // handler while the clock runs on in steps of 10 ms (a minute at most).
  std::vector<long long> NextTicks(Timer& t, size_t count) {
    std::vector<long long> at;
    std::function<void()> tick = t.Tick;
    t.Tick = [this, &at, tick] {
      at.push_back(App().Now());
      tick();
    };
    for (int waited = 0; at.size() < count && waited < 60000; waited += 10) Advance(10);
    t.Tick = tick;
    return at;
  }
  // A hostile pair of flowers that neither side can wear down.
  void EndlessFight() {
    StartWalking();
    Meet(6);
    GameState& s = S();
    s.HP = s.MaxHP = 20000;
    s.EnemyHP[1] = s.EnemyHP[2] = 20000;
    s.Ammo = s.HandRounds = 20000;
    s.Luck = 10;  // no critical miss empties the gun
  }
};

TEST_F(Paces, WhatMovesOnScreenAndTheFireRateGateTickOnTheirMillisecond) {
  struct Case {
    const char* what;
    int interval;
    std::function<Timer&()> reach;  // the game where the timer runs
  };
  const std::vector<Case> cases = {
      {"the splash's fade", 10,
       [&]() -> Timer& {
         G().Start();
         return G().Splash().Timer1;
       }},
      {"the credits' scroll", 100,
       [&]() -> Timer& {
         StartToMainMenu();
         PressAndRelease(F().B3);
         return G().Splash().Timer2;
       }},
      {"the typewriter", 100,
       [&]() -> Timer& {
         StartToMainMenu();
         CreateCharacter();
         return G().LoadedMovieWindow()->Timer1;
       }},
      {"the blinking [Enter]", 100,
       [&]() -> Timer& {
         StartToMainMenu();
         CreateCharacter();
         Advance(48 * 100 + 1000);  // the caption typed, and the base shown
         return G().LoadedMovieWindow()->EnterTimer;
       }},
      {"the marker's walk", 40,
       [&]() -> Timer& {
         StartWalking();
         return F().MapTimer;
       }},
      {"the end movie's descent", 50,
       [&]() -> Timer& {
         StartToMainMenu();
         F().LK.Caption = "100";  // as the final fight leaves it
         G().ShowMovieWindow();
         F().win.Hide();
         Advance(17 * 3000);  // the elder's speech
         return G().LoadedMovieWindow()->EndMovieTimer;
       }},
      {"the fire-rate gate", 700 - 7 * 20,  // a new character's, at Agility 7
       [&]() -> Timer& {
         EndlessFight();
         return F().AllowToShootTimer;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Timer& timer = c.reach();
    ShipLateness();
    ASSERT_EQ(timer.Interval(), c.interval);
    const std::vector<long long> at = NextTicks(timer, 40);
    ASSERT_EQ(at.size(), 40u);
    for (size_t k = 1; k < at.size(); ++k) {
      EXPECT_GE(at[k] - at[k - 1], c.interval - 1) << "tick " << k;
      EXPECT_LE(at[k] - at[k - 1], c.interval + 1) << "tick " << k;
    }
  }
}

TEST_F(Paces, TwoShotsNeverComeCloserThanTheFireInterval) {
  EndlessFight();
  ShipLateness();
  Form1& f = F();
  const int interval = f.AllowToShootTimer.Interval();
  // The player clicks an enemy on every millisecond: a shot goes off on each
  // tick of the gate, and on no other. The first one goes off at once, the
  // gate open since its last tick.
  std::vector<long long> shots;
  for (int ms = 0; ms < 20 * interval; ++ms) {
    const int before = f.SoundP1.Starts();
    Click(f.Enemy[1]);
    if (f.SoundP1.Starts() > before) shots.push_back(App().Now());
    Advance(1);
  }
  ASSERT_GE(shots.size(), 20u);
  for (size_t k = 2; k < shots.size(); ++k) {
    EXPECT_GE(shots[k] - shots[k - 1], interval - 1) << "shot " << k;
    EXPECT_LE(shots[k] - shots[k - 1], interval + 1) << "shot " << k;
  }
}

}  // namespace
}  // namespace korvessa::testing
