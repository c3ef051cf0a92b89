// The game's node tables hang together: each number once, within the numbers
// the conversations use, at most five replies, and every next node there.
#include <gtest/gtest.h>

#include "talk/engine.h"

namespace korvessa::talk {
namespace {

bool InUse(int n) {
  static const int ranges[][2] = {{1, 19},    {21, 98},   {100, 184}, {190, 197}, {200, 218},
                                  {220, 221}, {223, 288}, {290, 373}, {400, 400}, {450, 453},
                                  {455, 457}, {500, 504}, {600, 614}, {3288, 3288}, {3540, 3540},
                                  {3544, 3544}, {3666, 3666}};
  for (const auto& r : ranges)
    if (n >= r[0] && n <= r[1]) return true;
  return false;
}

TEST(Tables, EveryNodeIsGivenOnceWithinTheNumbersInUse) {
  const NodeTable& nodes = GameNodes();
  EXPECT_TRUE(nodes.Repeated().empty());
  for (const auto& [number, node] : nodes.All()) {
    EXPECT_TRUE(InUse(number)) << number;
    EXPECT_LE(node->replies.size(), 5u) << number;
  }
}

TEST(Tables, EveryReplyLeadsToANodeThatExists) {
  const NodeTable& nodes = GameNodes();
  for (const auto& [number, node] : nodes.All())
    for (const Reply& reply : node->replies)
      for (const Branch& branch : reply.click) {
        if (branch.then.kind == Outcome::Next) {
          EXPECT_NE(nodes.Find(branch.then.node), nullptr) << number;
        }
        if (branch.then.kind == Outcome::Trade) {
          EXPECT_NE(branch.then.trader, nullptr) << number;
        }
      }
}

}  // namespace
}  // namespace korvessa::talk
