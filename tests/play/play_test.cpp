// The whole game played twice, leg by leg, as a player plays it: once through
// the conversations to the robot's shutdown, once through the final fight.
#include <gtest/gtest.h>

#include "tests/play/routes.h"

namespace korvessa::play {
namespace {

void PlayLegByLeg(const std::vector<Leg>& route) {
  Player p;
  for (const Leg& leg : route) {
    SCOPED_TRACE(leg.name);
    p.BeginLeg(leg.name);
    leg.play(p);
    ASSERT_TRUE(p.Ok()) << p.Failure();
  }
}

TEST(WholeGame, WonThroughTheConversations) { PlayLegByLeg(ThroughTheConversations()); }

TEST(WholeGame, WonThroughTheFinalFight) { PlayLegByLeg(ThroughTheFinalFight()); }

}  // namespace
}  // namespace korvessa::play
