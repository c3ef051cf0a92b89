// The last fights of the game with nothing forced: over a fixed set of runs,
// each with its own start moment and timers' lateness, a fighter readied for
// them wins nearly always, and one with the gear of the start nearly never.
//
// The readied fighter carries the fullest pack: the Gauss rifle, both 'Пушки
// и пули' read (the weapon skill 10), a jet taken before the turrets, three
// ammunition packs and 23 stimpaks. Its hand is quicker than a person's, an
// action every 60 to 180 ms, and it takes a stimpak whenever the standing
// enemies' greatest damage could kill, a figure the screen never shows. What
// a person's pace wins with the packs a player can gather is printed by
// bench/arroyo_odds.
#include <gtest/gtest.h>

#include "tests/play/routes.h"

namespace korvessa::play {
namespace {

int Wins(const Pack& pack) {
  Player p;
  ReadyAtTheGate(p);
  EXPECT_TRUE(p.Ok()) << p.Failure();
  if (!p.Ok()) return -1;
  int won = 0;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    won += FightToTheEnd(p, pack, kQuickHand, seed).robot;
    EXPECT_TRUE(p.Ok()) << p.Failure();
    if (!p.Ok()) return -1;
  }
  return won;
}

TEST(FightsLeftToChance, AFighterReadiedForTheEndWinsNineInTen) {
  const int won = Wins(kFullPack);
  EXPECT_GE(won, 90) << "of 100";
}

TEST(FightsLeftToChance, TheStartGearFallsNineInTen) {
  const int won = Wins(kStartGear);
  EXPECT_GE(won, 0);
  EXPECT_LT(won, 10) << "of 100";
}

}  // namespace
}  // namespace korvessa::play
