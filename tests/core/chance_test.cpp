// The chance counters: their order, ranges and wrap rules, stepped once per
// millisecond of the virtual clock; and what the timers' handlers read of them
// when the ticks run as late as on the desktop.
#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "tests/battle/battle_fixture.h"
#include "tests/support/game_fixture.h"

namespace korvessa::testing {
namespace {

class Chance : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartToMainMenu();
  }
  template <class Read>
  std::vector<int> Sample(int ticks, Read read) {
    std::vector<int> seen;
    for (int i = 0; i < ticks; ++i) {
      Advance(1);
      seen.push_back(read());
    }
    return seen;
  }
};

TEST_F(Chance, Roll10CyclesOneToTenAndIsNeverZeroAgain) {
  S().Roll10 = 0;
  auto seen = Sample(21, [&] { return int(S().Roll10); });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}));
}

TEST_F(Chance, ACounterBelowItsRangeClimbsIntoItAndOneAboveALoweredTopRestarts) {
  GameState& s = S();
  s.WeaponDmgMin = 3;
  s.WeaponDmgMax = 6;
  s.WeaponDmgRoll = 0;
  EXPECT_EQ(Sample(11, [&] { return int(s.WeaponDmgRoll); }),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 3, 4, 5, 6, 3}));
  // A new battle with 8 to 12 while the counter stands at 3.
  s.EnemyDmgMin[1] = 8;
  s.EnemyDmgMax[1] = 12;
  s.EnemyDmgRoll[1] = 3;
  EXPECT_EQ(Sample(10, [&] { return int(s.EnemyDmgRoll[1]); }),
            (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 8}));
  // Above a lowered maximum: back to the minimum on the next tick.
  s.EnemyDmgMin[2] = 2;
  s.EnemyDmgMax[2] = 4;
  s.EnemyDmgRoll[2] = 9;
  EXPECT_EQ(Sample(4, [&] { return int(s.EnemyDmgRoll[2]); }), (std::vector<int>{2, 3, 4, 2}));
}

TEST_F(Chance, TheEncounterRangeGrowsWithLuckAndNeverHoldsItsEnd) {
  GameState& s = S();
  s.EncounterRollEnd = 22 + 5;
  s.EncounterRoll = 0;
  auto seen = Sample(27, [&] { return int(s.EncounterRoll); });
  for (int i = 0; i < 26; ++i) EXPECT_EQ(seen[i], i + 1);
  EXPECT_EQ(seen[26], 1);  // 27 itself is never held
}

TEST_F(Chance, EveryReadWithinOneHandlerGivesTheSameValue) {
  std::vector<int> reads;
  F().MapTimer.Tick = [&] {
    reads.push_back(S().Roll10);
    reads.push_back(S().Roll10);
  };
  F().MapTimer.Start();
  Advance(200);
  F().MapTimer.Stop();
  ASSERT_EQ(reads.size(), 10u);
  for (size_t i = 0; i < reads.size(); i += 2) EXPECT_EQ(reads[i], reads[i + 1]);
}

// The game as it ships: timer ticks run late by the desktop's lateness, here
// drawn from a fixed seed so that every run sees the same ticks. It is
// switched on once the game is out on the map, whose way there is timed
// exactly.
class TimedChance : public BattleTest {
 protected:
  void ShipLateness() { App().SetTimerLateness(plat::TimerLateness::AsShipped(20261226)); }

  // The die over a run of ticks is a fair one: each face about one time in
  // ten, and a tick shows the face of the tick before about as often.
  static void ExpectFairDie(const std::vector<int>& dice) {
    ASSERT_GE(dice.size(), 1000u);
    std::array<int, 11> faces{};
    int repeats = 0;
    for (size_t i = 0; i < 1000; ++i) {
      ASSERT_TRUE(dice[i] >= 1 && dice[i] <= 10) << dice[i];
      faces[dice[i]] += 1;
      if (i > 0 && dice[i] == dice[i - 1]) ++repeats;
    }
    for (int face = 1; face <= 10; ++face) {
      EXPECT_GE(faces[face], 70) << "face " << face;
      EXPECT_LE(faces[face], 130) << "face " << face;
    }
    EXPECT_GE(repeats, 60);
    EXPECT_LE(repeats, 140);
  }
};

TEST_F(TimedChance, TheEnemiesFireOnAFairDieAtEachOfTheirPaces) {
  StartWalking();
  Meet(6);  // two flowers: weak shots, so a long fight is lived through
  ShipLateness();
  GameState& s = S();
  // The paces of a random encounter, the turrets and the robot.
  for (int interval : {800, 1400, 2000}) {
    SCOPED_TRACE(interval);
    F().EnemyTimer.Stop();
    F().EnemyTimer.SetInterval(interval);
    s.HP = s.MaxHP = 20000;
    s.EnemyHP[1] = s.EnemyHP[2] = 20000;
    s.EnemyShots[1] = s.EnemyShots[2] = 20000;
    std::vector<int> dice;
    std::array<int, 6> damage{};
    F().EnemyTimer.Tick = [&] {
      dice.push_back(S().Roll10);
      damage[std::clamp<int>(S().EnemyDmgRoll[1], 0, 5)] += 1;
      F().EnemyTimer_Timer();
    };
    Click(F().Enemy[1]);  // the first click sets the enemies firing
    Advance(interval * 1001LL);
    EXPECT_GT(s.HP, 0);
    EXPECT_EQ(s.EnemyShots[1], 20000 - int(dice.size()));
    ExpectFairDie(dice);
    // The flowers' damage roll, 1 to 5, is spread as evenly.
    EXPECT_EQ(damage[0], 0);
    for (int d = 1; d <= 5; ++d) {
      EXPECT_GE(damage[d], 150) << "damage " << d;
      EXPECT_LE(damage[d], 250) << "damage " << d;
    }
  }
}

TEST_F(TimedChance, TheWalksRollsReadAFairDieAndAnEncounterRollThatMovesByChance) {
  StartOnMap();
  ShipLateness();
  GameState& s = S();
  s.EncounterRollMin = 1;
  s.EncounterRollEnd = 22 + 5;  // Luck 5: 1 to 21 an encounter, 22 to 26 none
  // Every roll is looked at as it is read and then found empty, so the walk
  // goes on as it does after empty rolls.
  std::vector<int> dice, rolls;
  F().TimerForEncounter.Tick = [&] {
    dice.push_back(S().Roll10);
    rolls.push_back(S().EncounterRoll);
  };
  StandOn(0);
  int target = 62;
  while (rolls.size() < 1001) {
    Click(F().Tile[target]);
    for (int waited = 0; !bench::MarkerStanding(F()) && waited < 40; ++waited) Advance(1000);
    ASSERT_TRUE(bench::MarkerStanding(F())) << "the walk to tile " << target << " ends";
    target = 62 - target;
  }
  ExpectFairDie(dice);

  // The roll moves on between the ticks by as much as chance gives, so what
  // follows an empty roll is any kind, not always the ones 10 further on.
  std::set<int> steps, afterEmpty;
  std::array<int, 27> kinds{};
  for (size_t i = 0; i < 1000; ++i) {
    ASSERT_TRUE(rolls[i] >= 1 && rolls[i] <= 26) << rolls[i];
    kinds[rolls[i]] += 1;
    if (i == 0) continue;
    steps.insert((rolls[i] - rolls[i - 1] + 26) % 26);
    if (rolls[i - 1] >= 22) afterEmpty.insert(rolls[i]);
  }
  EXPECT_GE(steps.size(), 20u);
  EXPECT_GE(afterEmpty.size(), 20u);
  for (int kind = 1; kind <= 26; ++kind) {
    EXPECT_GE(kinds[kind], 20) << "kind " << kind;
    EXPECT_LE(kinds[kind], 60) << "kind " << kind;
  }
}

TEST(Int16, ArithmeticSaturatesAtTheBounds) {
  I16 money = 32000;
  money += 1000;
  EXPECT_EQ(money, 32767);
  I16 rep = -32000;
  rep -= 5000;
  EXPECT_EQ(rep, -32768);
  rep *= 3;
  EXPECT_EQ(rep, -32768);
  I16 x = 40000;
  EXPECT_EQ(x, 32767);
  I16 y = 5;
  y = y + 7;
  EXPECT_EQ(y, 12);
}

}  // namespace
}  // namespace korvessa::testing
