// The chance counters: their order, ranges and wrap rules, stepped once per
// millisecond of the virtual clock.
#include <vector>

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
