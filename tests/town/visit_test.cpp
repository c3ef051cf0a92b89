// A visit to the Buckners' house as a player makes it: in from Klamath street,
// a left click on Maida, her trade, a purchase and a sale, "Ok", and the talk
// left again.
#include "items/catalogue.h"
#include "talk/quest_cells.h"
#include "tests/world/world_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

using Visit = WorldTest;

TEST_F(Visit, BuyingAndSellingAtMaidasInTheBucknersHouse) {
  StartOnMap();
  NoEncounters();
  Form1& f = F();
  GameState& s = S();
  ArriveAt(23);
  ASSERT_EQ(s.SceneNo, 1);
  ASSERT_TRUE(f.TownFRM.EffectivelyVisible());
  ASSERT_EQ(s.Money, 300);
  ASSERT_EQ((std::vector<int>{s.InvItems[0], s.InvItems[1], s.InvItems[2], s.InvItems[3]}),
            (std::vector<int>{ItemAmmoPack, ItemStimpak, ItemStimpak, 0}));
  Advance(1000);
  auto click = [&](const Control& c) {
    Click(c);
    Advance(700);  // the next click comes apart from this one
  };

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

}  // namespace
}  // namespace korvessa::testing
