// Visits as a player makes them: the Buckners' house in Klamath, with Maida's
// trade, a purchase, a sale and "Ok"; and the Den's street and Tubby's shop,
// with a word to everyone there.
#include "items/catalogue.h"
#include "talk/quest_cells.h"
#include "tests/world/world_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

class Visit : public WorldTest {
 protected:
  // On foot from the map into the town of a tile, with no encounter on the way.
  void WalkInto(int tile) {
    StartOnMap();
    NoEncounters();
    ArriveAt(tile);
    Advance(1000);
  }
  // A click that the next one comes apart from.
  void ClickApart(const Control& c) {
    Click(c);
    Advance(700);
  }
};

TEST_F(Visit, BuyingAndSellingAtMaidasInTheBucknersHouse) {
  Form1& f = F();
  GameState& s = S();
  WalkInto(23);
  ASSERT_EQ(s.SceneNo, 1);
  ASSERT_TRUE(f.TownFRM.EffectivelyVisible());
  ASSERT_EQ(s.Money, 300);
  ASSERT_EQ((std::vector<int>{s.InvItems[0], s.InvItems[1], s.InvItems[2], s.InvItems[3]}),
            (std::vector<int>{ItemAmmoPack, ItemStimpak, ItemStimpak, 0}));
  auto click = [&](const Control& c) { ClickApart(c); };

  click(f.ExitGrid[1]);
  ASSERT_EQ(s.SceneNo, 3);
  click(f.MapUnit[0]);  // Maida, the first time
  ASSERT_TRUE(f.TalkFRM.EffectivelyVisible());
  EXPECT_EQ(s.TalkNode, 16);
  click(f.Phrase[0]);  // the compliment: Klamath likes it
  EXPECT_EQ(s.TalkNode, 17);
  EXPECT_EQ(s.RepKlamath, 2);
  EXPECT_EQ(s.QuestFlags[FlagMetMaida], 1);

  click(f.Phrase[3]);  // what do you sell?
  ASSERT_TRUE(f.BarterFRM.EffectivelyVisible());
  EXPECT_EQ(f.NPCTalkLbl.Caption, "    Вот, смотри, что у нас есть...");
  EXPECT_EQ(s.TradeBonus, 2);
  EXPECT_EQ(f.BSMoney.Caption, "$300");
  ASSERT_EQ(s.TraderStock[5], ItemBeer);  // always on offer, in the sixth row
  // The strip of the last reply below the panel does not answer while it is open.
  const Rect last = f.Phrase[4].PixelRect();
  App().InjectMouseDown(last.x + 20, last.y + last.h - 2);
  App().InjectMouseUp(last.x + 20, last.y + last.h - 2);
  Advance(700);
  EXPECT_TRUE(f.TalkFRM.Visible);
  EXPECT_TRUE(f.BarterFRM.Visible);

  // The beer lies below the three rows on show: three steps down.
  for (int i = 0; i < 3; ++i) {
    Press(f.HBarterInvDown);
    Release(f.HBarterInvDown);
    Advance(700);
  }
  click(f.NPCBarterInv[5]);
  EXPECT_EQ(f.BuySellItemName.Caption, "* Пиво");
  EXPECT_EQ(f.BuySellCostLbl.Caption, "$3");  // 5 less the bonus of 2
  click(f.BuyBtn);
  EXPECT_EQ(s.Money, 297);
  EXPECT_EQ(s.InvItems[3], ItemBeer);
  EXPECT_EQ(f.NPCTalkLbl.Caption, "Отлично. Что нибудь еще?");

  click(f.YourBarterInv[0]);  // the ammunition
  EXPECT_EQ(f.BuySellCostLbl.Caption, "$35");  // a third of 100, and the bonus
  click(f.SellBtn);
  EXPECT_EQ(s.Money, 332);
  EXPECT_EQ(f.BSMoney.Caption, "$332");
  EXPECT_EQ((std::vector<int>{s.InvItems[0], s.InvItems[1], s.InvItems[2], s.InvItems[3]}),
            (std::vector<int>{ItemStimpak, ItemStimpak, ItemBeer, 0}));

  click(f.BarterOkBtn);
  EXPECT_FALSE(f.BarterFRM.Visible);
  EXPECT_EQ(s.TalkNode, 17);
  EXPECT_EQ(f.Phrase[4].Caption, "* Извини, Майда, я зайду попозже.");
  click(f.Phrase[4]);
  EXPECT_FALSE(f.TalkFRM.Visible);

  // The house is the player's again: Whisky Bob answers a left click.
  click(f.MapUnit[2]);
  EXPECT_TRUE(f.TalkFRM.Visible);
  EXPECT_EQ(s.TalkNode, 1);
}

// The junkie healer in Den street, then Tubby's shop with its chatter, Tubby's
// greeting and goods, and Patrick.
TEST_F(Visit, TheHealerTubbyAndPatrickTalkToAPlayerWhoWalksIn) {
  Form1& f = F();
  GameState& s = S();
  s.QuestFlags[FlagPatrickQuest] = 1;
  WalkInto(52);
  ASSERT_EQ(s.SceneNo, 4);
  auto click = [&](const Control& c) { ClickApart(c); };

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
