// The barter panel: picking an item, its price by the trader's bonus, selling,
// buying, the lists' arrows, the greyed buttons, and "Ok".
#include "tests/items/items_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

constexpr Color kGreen = Rgb(0, 255, 0);
constexpr Color kYellow = 0x0000FFFF;

class BarterTest : public ItemsTest {
 protected:
  // Maida's trade opened from her hub, then the offer and the bonus of the case.
  void OpenBarter(int bonus, const std::vector<int>& stock, int money = 300) {
    Form1& f = F();
    S().PlayerName = "Ким";
    S().Money = money;
    f.ShowTalkNodeNumber(17);
    f.TalkFRM.Visible = true;
    Click(f.Phrase[3]);
    ASSERT_TRUE(f.BarterFRM.EffectivelyVisible());
    S().TradeBonus = bonus;
    for (int k = 0; k <= 10; ++k) S().TraderStock[k] = k < static_cast<int>(stock.size()) ? stock[k] : 0;
    f.RefreshItemLists();
    Advance(1000);
  }
  void Pick(const Control& cell) {
    Click(cell);
    Advance(1000);  // clicks apart
  }
  void Sell() { Pick(F().SellBtn); }
  void Buy() { Pick(F().BuyBtn); }
  void Arrow(const Control& arrow) {
    Press(arrow);
    Release(arrow);
    Advance(1000);
  }
  // Switched off in grey (the design's at the start, the button face after use).
  bool Greyed(const Label& button) {
    return !button.Enabled && (button.ForeColor == 0x00808080 || button.ForeColor == 0x00C0C0C0);
  }
  // On, green or lit by the pointer.
  bool Lit(const Label& button) {
    return button.Enabled && (button.ForeColor == kGreen || button.ForeColor == kYellow);
  }
};

TEST_F(BarterTest, PricesFollowTheBaseTheThirdAndTheBonus) {
  const struct {
    int item;
    bool selling;
    int bonus, price;
  } cases[] = {
      {ItemM3A1, true, 0, 333},     {ItemM3A1, true, 100, 433},   {ItemM3A1, true, 665, 998},
      {ItemM3A1, true, 666, 333},   // 333 + 666 is not under 999: the bare third
      {ItemBeer, true, 1, 2},       {ItemBeer, true, 2, 1},       {ItemBeer, true, -9, -8},
      {ItemSilverSkin, true, 0, 23}, {ItemSullivanSpear, true, 0, 70},
      {ItemHolodisk, true, 5, 8},   // a third of 10 is 3
      {ItemBeer, false, 0, 5},      {ItemBeer, false, 3, 2},      {ItemBeer, false, 5, 1},
      {ItemBeer, false, 10, 1},     {ItemStimpak, false, -20, 120},
      {ItemGaussRifle, false, -15000, 32767},  // held at the top of the number range
  };
  Form1& f = F();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + (c.selling ? " sold, bonus " : " bought, bonus ") +
                 std::to_string(c.bonus));
    SetInventory({c.item});
    OpenBarter(c.bonus, {c.item});
    Pick(c.selling ? static_cast<const Control&>(f.YourBarterInv[0]) : f.NPCBarterInv[0]);
    EXPECT_EQ(S().BarterPrice, c.price);
    EXPECT_EQ(f.BuySellCostLbl.Caption, "$" + std::to_string(c.price));
    EXPECT_EQ(f.BuySellItemName.Caption, FindItem(c.item)->tradeName);
    Pick(f.BarterOkBtn);
  }
  EXPECT_EQ(f.BuySellItemName.Caption, "");
}

TEST_F(BarterTest, PickingLightsOneButtonAndAnEmptyCellChangesOnlyTheSide) {
  Form1& f = F();
  SetInventory({ItemStimpak, ItemBeer});
  OpenBarter(0, {ItemUzi});
  EXPECT_TRUE(Greyed(f.SellBtn));
  EXPECT_TRUE(Greyed(f.BuyBtn));

  Pick(f.YourBarterInv[1]);
  EXPECT_EQ(S().BarterSide, 1);
  EXPECT_EQ(S().BarterItem, ItemBeer);
  EXPECT_EQ(S().BarterSlot, 1);
  EXPECT_EQ(f.SellBuySlot.Picture(), Pic(ItemBeer));
  EXPECT_TRUE(Lit(f.SellBtn));
  EXPECT_TRUE(Greyed(f.BuyBtn));

  Pick(f.NPCBarterInv[1]);  // nothing offered there
  EXPECT_EQ(S().BarterSide, 2);
  EXPECT_EQ(S().BarterItem, ItemBeer);
  EXPECT_EQ(f.BuySellCostLbl.Caption, "$1");
  EXPECT_TRUE(Lit(f.SellBtn));

  Pick(f.NPCBarterInv[0]);
  EXPECT_EQ(S().BarterItem, ItemUzi);
  EXPECT_EQ(S().BarterSlot, 0);
  EXPECT_EQ(f.SellBuySlot.Picture(), Pic(ItemUzi));
  EXPECT_TRUE(Lit(f.BuyBtn));
  EXPECT_TRUE(Greyed(f.SellBtn));
  EXPECT_EQ(f.BuySellCostLbl.Caption, "$2000");

  Pick(f.YourBarterInv[2]);  // an empty slot of the player's
  EXPECT_EQ(S().BarterSide, 1);
  EXPECT_EQ(S().BarterItem, ItemUzi);
  EXPECT_TRUE(Lit(f.BuyBtn));
}

TEST_F(BarterTest, ASaleEmptiesTheSlotWithItsRoundsAndPaysThePrice) {
  Form1& f = F();
  SetInventory({ItemStimpak, ItemBeer, ItemUzi}, {0, 0, 12});
  OpenBarter(0, {ItemJerky}, 100);
  Pick(f.YourBarterInv[2]);
  Sell();
  EXPECT_EQ(S().Money, 100 + 666);
  EXPECT_EQ(Items(), (std::vector<int>{ItemStimpak, ItemBeer}));
  EXPECT_EQ(S().InvRounds[2], 0);  // the UZI's rounds went with it
  EXPECT_EQ(S().TraderStock[1], 0);  // sold goods do not join the offer
  EXPECT_EQ(f.BSMoney.Caption, "$766");
  EXPECT_EQ(S().BarterItem, 0);
  EXPECT_EQ(S().BarterSlot, 0);
  EXPECT_EQ(f.SellBuySlot.Picture(), nullptr);
  EXPECT_EQ(f.BuySellItemName.Caption, "");
  EXPECT_EQ(f.BuySellCostLbl.Caption, "");
  EXPECT_TRUE(Greyed(f.SellBtn));
  EXPECT_TRUE(Greyed(f.BuyBtn));
  Pick(f.SellBtn);  // greyed: nothing more is sold
  EXPECT_EQ(S().Money, 766);

  // Selling from the top closes the gap in the inventory and on the panel.
  Pick(f.YourBarterInv[0]);
  Sell();
  EXPECT_EQ(S().Money, 766 + 33);
  EXPECT_EQ(Items(), (std::vector<int>{ItemBeer}));
  EXPECT_EQ(f.YourBarterInv[0].Picture(), Pic(ItemBeer));
  EXPECT_EQ(f.YourBarterInv[1].Picture(), Pic(0));
}

TEST_F(BarterTest, ANegativePriceTakesCoinsEvenBelowNothing) {
  Form1& f = F();
  SetInventory({ItemBeer});
  OpenBarter(-9, {}, 3);
  Pick(f.YourBarterInv[0]);
  Sell();
  EXPECT_EQ(S().Money, -5);
  EXPECT_EQ(f.BSMoney.Caption, "$-5");
  EXPECT_TRUE(Items().empty());
}

TEST_F(BarterTest, APurchaseComesUnloadedAndTheOfferStays) {
  Form1& f = F();
  SetInventory({ItemStimpak});
  S().AddItemRounds = 17;  // left by an earlier container move
  OpenBarter(2, {ItemBeer, ItemUzi}, 2010);
  for (int time = 1; time <= 2; ++time) {
    SCOPED_TRACE(time);
    Pick(f.NPCBarterInv[1]);
    Buy();
    EXPECT_EQ(S().InvItems[time], ItemUzi);
    EXPECT_EQ(S().InvRounds[time], 0);
    EXPECT_EQ(S().TraderStock[1], ItemUzi);
    EXPECT_EQ(f.NPCTalkLbl.Caption, "Отлично. Что нибудь еще?");
    EXPECT_EQ(S().BarterItem, 0);
    EXPECT_EQ(S().BarterPrice, 0);
    EXPECT_EQ(f.SellBuySlot.Picture(), nullptr);
    EXPECT_EQ(f.BuySellCostLbl.Caption, "");
    EXPECT_TRUE(Greyed(f.BuyBtn));
    if (time == 1) {
      EXPECT_EQ(S().Money, 2010 - 1998);
      EXPECT_EQ(f.BSMoney.Caption, "$12");
      S().Money = 2000;
    }
  }
  EXPECT_EQ(S().Money, 2);
}

TEST_F(BarterTest, TooLittleMoneyOnlyGetsTheTradersExcuse) {
  Form1& f = F();
  SetInventory({});
  OpenBarter(0, {ItemStimpak}, 99);
  Pick(f.NPCBarterInv[0]);
  Buy();
  EXPECT_EQ(f.NPCTalkLbl.Caption, "Прости, приятель, но у тебя нехватает денег.");
  EXPECT_EQ(S().Money, 99);
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(S().BarterItem, ItemStimpak);
  EXPECT_TRUE(Lit(f.BuyBtn));
  S().Money = 100;  // exactly the price is enough
  Buy();
  EXPECT_EQ(Items(), (std::vector<int>{ItemStimpak}));
  EXPECT_EQ(S().Money, 0);
}

TEST_F(BarterTest, AFullPackRefusesThePurchaseWithNothingPaid) {
  Form1& f = F();
  FillInventory(ItemJerky);
  OpenBarter(0, {ItemStimpak}, 500);
  const std::string opening = f.NPCTalkLbl.Caption;
  Pick(f.NPCBarterInv[0]);
  Buy();
  EXPECT_EQ(Message(), "Нет места в инвентаре!");
  EXPECT_EQ(S().Money, 500);
  EXPECT_EQ(f.BSMoney.Caption, "$500");
  EXPECT_EQ(Items(), std::vector<int>(31, ItemJerky));
  EXPECT_EQ(f.NPCTalkLbl.Caption, opening);
  EXPECT_EQ(S().BarterItem, ItemStimpak);
  EXPECT_EQ(f.BuySellCostLbl.Caption, "$100");
}

TEST_F(BarterTest, OkHandsTheTalkBackAndLeavesTheLastCostBehind) {
  Form1& f = F();
  SetInventory({ItemBeer});
  OpenBarter(0, {ItemStimpak});
  Arrow(f.YBarterInvDown);
  Pick(f.NPCBarterInv[0]);
  Pick(f.BarterOkBtn);
  EXPECT_FALSE(f.BarterFRM.Visible);
  EXPECT_TRUE(f.TalkFRM.Visible);
  EXPECT_EQ(S().TalkNode, 17);
  EXPECT_EQ(f.Phrase[0].Caption, "* Чем ты занимаешься?");
  EXPECT_EQ(f.YourBarterInv[0].Top, 0);
  EXPECT_EQ(S().BarterItem, 0);
  EXPECT_EQ(S().BarterSide, 2);
  EXPECT_EQ(f.SellBuySlot.Picture(), Pic(0));
  EXPECT_EQ(f.BuySellCostLbl.Caption, "$1");  // the empty selection priced once more, as a purchase
  EXPECT_TRUE(Greyed(f.SellBtn));
  EXPECT_TRUE(Greyed(f.BuyBtn));

  // The replies answer again, and a new opening keeps the cost the closing left.
  Click(f.Phrase[3]);
  EXPECT_TRUE(f.BarterFRM.Visible);
  EXPECT_EQ(f.YourBarterInv[1].Top, 720);
  EXPECT_EQ(f.BuySellCostLbl.Caption, "$1");
  EXPECT_EQ(S().BarterItem, 0);

  Advance(1000);
  Pick(f.YourBarterInv[0]);
  Pick(f.BarterOkBtn);
  EXPECT_EQ(f.BuySellCostLbl.Caption, "$0");  // after an own item
}

TEST_F(BarterTest, TheArrowsScrollAWholeListByARowWithinItsEnds) {
  Form1& f = F();
  SetInventory({ItemStimpak, ItemBeer, ItemBooze, ItemJerky});
  OpenBarter(0, {ItemUzi, ItemBeer, ItemBooze, ItemJet});
  const int clicks = f.PipSound.Starts();
  Press(f.YBarterInvDown);
  EXPECT_EQ(f.YBarterInvDown.Picture(), f.Pics[9].Picture());
  EXPECT_EQ(f.PipSound.Starts(), clicks + 1);
  Release(f.YBarterInvDown);
  EXPECT_EQ(f.YBarterInvDown.Picture(), f.Pics[7].Picture());
  EXPECT_EQ(f.YourBarterInv[0].Top, -720);
  EXPECT_EQ(f.YourBarterInv[30].Top, 30 * 720 - 720);
  Advance(1000);
  Pick(f.YourBarterInv[1]);  // now in the top row
  EXPECT_EQ(S().BarterItem, ItemBeer);
  Click(f.YourBarterInv[0]);  // above the panel's edge: out of reach
  EXPECT_EQ(S().BarterItem, ItemBeer);

  for (int i = 0; i < 40; ++i) Arrow(f.YBarterInvDown);
  EXPECT_EQ(f.YourBarterInv[30].Top, 1440);
  for (int i = 0; i < 40; ++i) Arrow(f.YBarterInvUp);
  EXPECT_EQ(f.YourBarterInv[0].Top, 0);
  EXPECT_EQ(f.YBarterInvUp.Picture(), f.Pics[6].Picture());

  for (int i = 0; i < 20; ++i) Arrow(f.HBarterInvDown);
  EXPECT_EQ(f.NPCBarterInv[10].Top, 1440);
  EXPECT_EQ(f.NPCBarterInv[0].Top, -7 * 720 - 720);
  EXPECT_EQ(f.YourBarterInv[0].Top, 0);  // each list on its own
  Arrow(f.HBarterInvUp);
  EXPECT_EQ(f.NPCBarterInv[0].Top, -7 * 720);
  EXPECT_EQ(f.HBarterInvUp.Picture(), f.Pics[6].Picture());
}

TEST_F(BarterTest, HoverLightsOnlyButtonsThatAreOn) {
  Form1& f = F();
  SetInventory({ItemBeer});
  OpenBarter(0, {ItemStimpak});
  App().MoveOver(f.BarterOkBtn);
  EXPECT_EQ(f.BarterOkBtn.ForeColor, kYellow);
  App().MoveOver(f.SellBtn);  // off: no event
  EXPECT_TRUE(Greyed(f.SellBtn));

  Pick(f.YourBarterInv[0]);
  App().MoveOver(f.SellBtn);
  EXPECT_EQ(f.SellBtn.ForeColor, kYellow);
  EXPECT_TRUE(Greyed(f.BuyBtn));  // stays grey rather than looking pressable
  App().InjectMouseMove(f.BarterFRM.PixelRect().x + 2, f.BarterFRM.PixelRect().y + 2);  // bare panel
  EXPECT_EQ(f.SellBtn.ForeColor, kGreen);
  EXPECT_EQ(f.BarterOkBtn.ForeColor, kGreen);
  EXPECT_TRUE(Greyed(f.BuyBtn));

  Pick(f.NPCBarterInv[0]);
  App().MoveOver(f.BuyBtn);
  EXPECT_EQ(f.BuyBtn.ForeColor, kYellow);
  EXPECT_TRUE(Greyed(f.SellBtn));
}

TEST_F(BarterTest, ASlotThatChangedUnderThePickIsNotSold) {
  // Key S takes a stimpak while the panel is open; the list closes up under
  // the picked beer, and the UZI now stands in its slot.
  Form1& f = F();
  SetInventory({ItemStimpak, ItemBeer, ItemUzi});
  OpenBarter(0, {}, 50);
  Pick(f.YourBarterInv[1]);
  f.GameBox.SetFocus();
  Key('S');
  ASSERT_EQ(Items(), (std::vector<int>{ItemBeer, ItemUzi}));
  Sell();
  EXPECT_EQ(Items(), (std::vector<int>{ItemBeer, ItemUzi}));
  EXPECT_EQ(S().Money, 50);
  EXPECT_EQ(S().BarterItem, 0);
  EXPECT_TRUE(Greyed(f.SellBtn));
  // Picked afresh, the beer sells.
  Pick(f.YourBarterInv[0]);
  Sell();
  EXPECT_EQ(Items(), (std::vector<int>{ItemUzi}));
  EXPECT_EQ(S().Money, 51);
}

}  // namespace
}  // namespace korvessa::testing
