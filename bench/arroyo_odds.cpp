// How often the turrets and the robot of Arroyo fall to packs a player can
// gather, fought at a person's pace by the play tests' own fight: a fighter
// (Strength 7, the weapon skill 8) played to the gate once, then for each pack
// and each seed a run of the program from a save at the gate, its start
// moment, the timers' lateness and the hand's pace drawn from the seed.
//
//   arroyo_odds [--seeds N] [--first-seed S] [--pace MIN-MAX] [--stimpak-at HP]
//
// By default 2000 seeds from 1001 on (the play test fights on 1 to 100), an
// action every 250 to 450 ms, and key S whenever the hit points shown are 50
// or fewer. --stimpak-at 0 takes the play test's rule instead: S whenever the
// standing enemies' greatest damage could kill.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "items/catalogue.h"
#include "tests/play/routes.h"

namespace {

using korvessa::ItemG11;
using korvessa::ItemGaussRifle;
using korvessa::play::Pack;

// The start gear, the pack the README once promised, then the magazines,
// then the pack filled up; ammunition as the play test's pack holds it.
const Pack kPacks[] = {
    korvessa::play::kStartGear,
    {ItemGaussRifle, 0, true, 10, 3},
    {ItemG11, 0, true, 10, 3},
    {ItemGaussRifle, 2, false, 10, 3},
    {ItemGaussRifle, 2, true, 10, 3},
    {ItemGaussRifle, 2, true, 15, 3},
    {ItemGaussRifle, 2, true, 20, 3},
    korvessa::play::kFullPack,
    {ItemG11, 2, true, 23, 3},
};

double Percent(int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0.0; }

}  // namespace

int main(int argc, char** argv) {
  int seeds = 2000, first = 1001;
  korvessa::play::Hand hand{250, 450, 50};
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--seeds")) {
      seeds = std::atoi(argv[i + 1]);
    } else if (!std::strcmp(argv[i], "--first-seed")) {
      first = std::atoi(argv[i + 1]);
    } else if (!std::strcmp(argv[i], "--stimpak-at")) {
      hand.stimpakAt = std::atoi(argv[i + 1]);
    } else if (!std::strcmp(argv[i], "--pace")) {
      if (std::sscanf(argv[i + 1], "%d-%d", &hand.fastestMs, &hand.slowestMs) != 2) hand.fastestMs = 0;
    } else {
      break;
    }
  }
  if (seeds < 1 || first < 1 || hand.stimpakAt < 0 || hand.fastestMs < 1 || hand.slowestMs < hand.fastestMs) {
    std::fprintf(stderr, "usage: arroyo_odds [--seeds N] [--first-seed S] [--pace MIN-MAX] [--stimpak-at HP]\n");
    return 2;
  }

  korvessa::play::Player p;
  korvessa::play::ReadyAtTheGate(p);
  for (const Pack& pack : kPacks) korvessa::play::ReadyPack(p, pack);
  if (!p.Ok()) {
    std::fprintf(stderr, "%s\n", p.Failure().c_str());
    return 1;
  }
  std::printf("%d runs a pack (seeds %d to %d), %s\n", seeds, first, first + seeds - 1, hand.Describe().c_str());
  std::printf("%-60s %8s %10s\n", "pack", "turrets", "whole end");
  for (const Pack& pack : kPacks) {
    int turrets = 0, robot = 0;
    for (int seed = first; seed < first + seeds; ++seed) {
      const korvessa::play::FightResult won = korvessa::play::FightToTheEnd(p, pack, hand, seed);
      if (!p.Ok()) {
        std::fprintf(stderr, "%s\n", p.Failure().c_str());
        return 1;
      }
      turrets += won.turrets;
      robot += won.robot;
    }
    std::printf("%-60s %7.1f%% %9.1f%%\n", pack.Describe().c_str(), Percent(turrets, seeds), Percent(robot, seeds));
    std::fflush(stdout);
  }
  return 0;
}
