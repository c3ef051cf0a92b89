// A visit to the Den as a player makes it: the junkie healer in the street,
// then Tubby's shop with its chatter, Tubby's greeting and goods, and Patrick.
#include "items/catalogue.h"
#include "talk/quest_cells.h"
#include "tests/world/world_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

using DenVisit = WorldTest;

TEST_F(DenVisit, TheHealerTubbyAndPatrickTalkToAPlayerWhoWalksIn) {
  StartOnMap();
  NoEncounters();
  Form1& f = F();
  GameState& s = S();
  s.QuestFlags[FlagPatrickQuest] = 1;
  ArriveAt(52);
  ASSERT_EQ(s.SceneNo, 4);
  Advance(1000);
  auto click = [&](const Control& c) {
    Click(c);
    Advance(700);
  };

  click(f.MapUnit[2]);  // the junkie healer
  ASSERT_TRUE(f.TalkFRM.EffectivelyVisible());
  EXPECT_EQ(s.TalkNode, 172);
  for (int slot : {0, 0, 1, 0, 0}) click(f.Phrase[slot]);  // up to the examination
  EXPECT_EQ(s.TalkNode, 183);  // a clean newcomer
  click(f.Phrase[0]);
  EXPECT_FALSE(f.TalkFRM.Visible);

  click(f.ExitGrid[0]);
  ASSERT_EQ(s.SceneNo, 5);
  click(f.MapUnit[0]);  // Tubby, the first time
  ASSERT_TRUE(f.TalkFRM.EffectivelyVisible());
  EXPECT_EQ(s.TalkNode, 141);
  click(f.Phrase[1]);
  EXPECT_EQ(s.TalkNode, 142);
  EXPECT_EQ(s.QuestFlags[FlagMetTubby], 1);
  click(f.Phrase[0]);
  ASSERT_TRUE(f.BarterFRM.EffectivelyVisible());
  click(f.BarterOkBtn);
  EXPECT_FALSE(f.BarterFRM.Visible);
  EXPECT_EQ(f.Phrase[2].Caption, "* Пока ничего. Зайду попозже.");
  click(f.Phrase[2]);
  EXPECT_FALSE(f.TalkFRM.Visible);

  // The friends have been talking meanwhile, over their heads in the shop.
  EXPECT_GE(s.ChatterStep, 1);
  EXPECT_NE(f.NPCMsg.Caption, "");

  ASSERT_TRUE(f.AddictMan.EffectivelyVisible());
  click(f.AddictMan);  // Patrick begging
  EXPECT_EQ(s.TalkNode, 165);
  click(f.Phrase[2]);
  EXPECT_EQ(s.TalkNode, 163);
}

}  // namespace
}  // namespace korvessa::testing
