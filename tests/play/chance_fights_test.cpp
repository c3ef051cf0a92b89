// The last fights of the game with nothing forced: over a fixed set of runs,
// each with its own start moment and timers' lateness, a fighter readied for
// them wins nearly always, and one with the gear of the start nearly never.
#include <gtest/gtest.h>

#include "tests/play/routes.h"

namespace korvessa::play {
namespace {

int Wins(Gear gear) {
  Player p;
  ReadyAtTheGate(p);
  EXPECT_TRUE(p.Ok()) << p.Failure();
  if (!p.Ok()) return -1;
  int won = 0;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    won += FightToTheEnd(p, gear, seed);
    EXPECT_TRUE(p.Ok()) << p.Failure();
    if (!p.Ok()) return -1;
  }
  return won;
}

TEST(FightsLeftToChance, AFighterReadiedForTheEndWinsNineInTen) {
  const int won = Wins(Gear::Prepared);
  EXPECT_GE(won, 90) << "of 100";
}

TEST(FightsLeftToChance, TheStartGearFallsNineInTen) {
  const int won = Wins(Gear::Start);
  EXPECT_GE(won, 0);
  EXPECT_LT(won, 10) << "of 100";
}

}  // namespace
}  // namespace korvessa::play
