// Tubby's shop talk: the greeting, his goods, the spear with its haggling and
// Fade's debt.
#include "tests/talk/talk_fixture.h"

namespace korvessa::testing {
namespace {

using namespace talk;

class Tubby : public TalkTest {
 protected:
  // From his hub through the spear's story to the first price.
  void ToTheFirstPrice() {
    // The quest step must be 1 before the hub is shown, or reply 3 is blank and the first click
    // goes nowhere. Each later click relies on the node reached by the one before, and the walk
    // ends on 147.
    S().QuestFlags[FlagSpearQuest] = 1;
    Open(142);
    Reply(3);  // 159
    Reply(0);  // 143
    Reply(0);  // 144
    Reply(0);  // 145
    Reply(0);  // 146
    Reply(0);  // 147
  }
  // Reads all eleven slots, including slot 10, so a test can also see a slot that the stock rule
  // leaves alone.
  std::vector<int> Stock() {
    std::vector<int> out;
    for (int slot = 0; slot <= 10; ++slot) out.push_back(S().TraderStock[slot]);
    return out;
  }
};

TEST_F(Tubby, EachGreetingMarksHimMetWithItsDenReputation) {
  struct Case {
    int slot, rep;
    const char* line;
  } cases[] = {
      {0, 1, "* Ваша репутация в Дене повысилась на 1. (Репутация в Дене = 1)\r\n"},
      {1, 2, "* Ваша репутация в Дене повысилась на 2. (Репутация в Дене = 2)\r\n"},
      {2, -1, "* Ваша репутация в Дене понизилась на 1. (Репутация в Дене = -1)\r\n"},
  };
  for (const Case& c : cases) {
    // Reputation and flag start from 0 for each reply, so the total in the log line equals that
    // reply's change.
    S().RepDen = 0;
    S().QuestFlags[FlagMetTubby] = 0;
    Open(141);
    Reply(c.slot);
    EXPECT_EQ(S().RepDen, c.rep) << c.slot;
    EXPECT_EQ(S().QuestFlags[FlagMetTubby], 1) << c.slot;
    // The log is not cleared between cases, but the three lines differ in their numbers, so a
    // match cannot come from an earlier case.
    EXPECT_NE(Log().find(c.line), std::string::npos) << c.slot;
    EXPECT_EQ(Line(), "   Ким. Ну, чего желаешь?");
  }
  S().QuestFlags[FlagMetTubby] = 0;
  Open(141);
  EXPECT_EQ(Replies()[0], "* ...Ким, просто Ким.");
  EXPECT_EQ(Replies()[2], "* ...Ким, придурок. Никогда не заставляй меня договаривать фразы!");
  // Reply 3 ends the talk without an introduction, so he stays unmet.
  Reply(3);
  EXPECT_FALSE(F().TalkFRM.Visible);
  EXPECT_EQ(S().QuestFlags[FlagMetTubby], 0);
}

// Higher rolls swap in other wares. Among these rolls slot 9 gets a ware, 32, only at 10; at 1, 5
// and 9 it must be written as 0, or the 29 left by another trader would stay on sale.
TEST_F(Tubby, TradesByStockRuleCWithTheDenBonusAndClearsAnEarlierTradersSlotNine) {
  Form1& f = F();
  S().RepDen = 4;
  S().Money = 300;
  struct Case {
    int d;
    std::vector<int> stock;
  } cases[] = {
      {1, {1, 3, 8, 12, 14, 19, 22, 24, 30, 0, 29}},
      {5, {2, 6, 11, 13, 14, 19, 22, 24, 30, 0, 29}},
      {9, {2, 6, 11, 13, 18, 20, 23, 29, 30, 0, 29}},
      {10, {2, 6, 11, 13, 18, 20, 23, 29, 31, 32, 29}},
  };
  for (const Case& c : cases) {
    for (int slot = 7; slot <= 10; ++slot) S().TraderStock[slot] = 29;  // another trader's goods
    // This runs at the start of each pass, so on the first one no trade has been opened yet.
    f.ReturnFromBarter();
    Open(142);
    S().Roll10 = c.d;
    Reply(0);
    EXPECT_TRUE(f.BarterFRM.Visible) << c.d;
    EXPECT_EQ(Stock(), c.stock) << c.d;  // slot 10 is never written
  }
  EXPECT_EQ(Line(), "    У! Хе-хе. Как хорошо, что у нас есть такие милые клиенты, как вы, мистер Ким...");
  EXPECT_EQ(S().TradeBonus, 4);
  EXPECT_EQ(f.BSMoney.Caption, "$300");
  EXPECT_EQ(S().TalkNode, 142);
  f.ReturnFromBarter();
  // Coming back from the trade leaves the hub's own replies on the panel.
  EXPECT_EQ(Replies()[0], "* Покажи-ка, что у тебя есть, Табби.");
}

TEST_F(Tubby, TheSpearIsOfferedOnlyToOneWhoWasAskedToFindIt) {
  // Only step 1 opens the topic. Before it (0) and after it (2 and 3) the reply is blank and a
  // click on it leaves the talk at the hub.
  for (int quest : {0, 2, 3}) {
    S().QuestFlags[FlagSpearQuest] = quest;
    Open(142);
    EXPECT_EQ(Replies()[3], "") << quest;
    Reply(3);
    EXPECT_EQ(S().TalkNode, 142) << quest;
  }
  ToTheFirstPrice();
  EXPECT_EQ(S().TalkNode, 147);
}

// Node 150 trades price against goodwill: 1200 earns 1 point in the Den, 1000 changes nothing, 650
// costs 1 and 320 costs 2. With 1199 coins the first offer is blank and dead; with 1200 it leads
// to 151, empties the purse and moves the quest to 2.
TEST_F(Tubby, EveryPriceBuysTheSpearAtExactlyItsSumAndNotACoinLess) {
  // (node reached by, slot, price, Den reputation after from 0)
  struct Case {
    int node, slot, price, rep;
  } cases[] = {
      {147, 1, 2000, 0}, {149, 1, 1700, 0}, {150, 0, 1200, 1}, {150, 1, 1000, 0},
      {150, 2, 650, -1}, {150, 3, 320, -2}, {160, 1, 2500, 0},
  };
  for (const Case& c : cases) {
    for (int money : {c.price - 1, c.price}) {
      // A purchase leaves a spear in the pack and the quest at 2, so everything it touches is
      // reset before each try.
      EmptyInventory();
      S().Money = money;
      S().RepDen = 0;
      S().QuestFlags[FlagSpearQuest] = 1;
      Open(c.node);
      const bool affords = money == c.price;
      EXPECT_EQ(Replies()[c.slot].empty(), !affords) << c.price << " " << money;
      Reply(c.slot);
      EXPECT_EQ(S().TalkNode, affords ? 151 : c.node) << c.price << " " << money;
      EXPECT_EQ(S().Money, affords ? 0 : money) << c.price;
      EXPECT_EQ(Count(ItemSullivanSpear), affords ? 1 : 0) << c.price;
      EXPECT_EQ(S().QuestFlags[FlagSpearQuest], affords ? 2 : 1) << c.price;
      EXPECT_EQ(S().RepDen, affords ? c.rep : 0) << c.price;
    }
  }
  // The last try was the affordable one at node 160, so the talk stands on 151, whose reply 0
  // returns to the hub.
  Reply(0);
  EXPECT_EQ(S().TalkNode, 142);
}

TEST_F(Tubby, AFullPackKeepsTheCoinsTheQuestStepAndTheReputation) {
  FillInventory(ItemStimpak);
  // 1500 covers the 1200 asked, so only the full pack can stop the sale. Coins, reputation and
  // quest step must change together with the spear or not at all.
  S().Money = 1500;
  S().RepDen = 3;
  S().QuestFlags[FlagSpearQuest] = 1;
  Open(150);
  Reply(0);
  EXPECT_EQ(Message(), "Нет места в инвентаре!");
  EXPECT_EQ(S().Money, 1500);
  EXPECT_EQ(S().RepDen, 3);
  EXPECT_EQ(S().QuestFlags[FlagSpearQuest], 1);
  EXPECT_EQ(S().TalkNode, 150);
}

// The caption and the click have separate limits, one point of TalkSkill apart. At node 147 the
// offer is shown from 6 but works from 5; at node 149 it is shown from 7 and works from 6.
// Intelligence 5 closes the offer at 147 even with a TalkSkill of 9.
TEST_F(Tubby, AHagglerJustShortOfTheTalkForAnOfferCanStillMakeIt) {
  // (node, slot, Intelligence, TalkSkill) -> caption shown, node after the click
  struct Case {
    int node, slot, intelligence, talk;
    bool shown;
    int next;
  } cases[] = {
      {147, 2, 6, 6, true, 161}, {147, 2, 6, 5, false, 161}, {147, 2, 6, 4, false, 147},
      {147, 2, 5, 9, false, 147}, {149, 2, 6, 7, true, 150}, {149, 2, 6, 6, false, 150},
      {149, 2, 6, 5, false, 149},
  };
  for (const Case& c : cases) {
    S().Intelligence = c.intelligence;
    S().TalkSkill = c.talk;
    Open(c.node);
    EXPECT_EQ(!Replies()[c.slot].empty(), c.shown) << c.node << " " << c.talk;
    Reply(c.slot);
    EXPECT_EQ(S().TalkNode, c.next) << c.node << " " << c.talk;
  }
  // Talked out of needing it, he praises it and comes down to 1700.
  Open(161);
  // Two replies lead from 161 to the offer of 1700, the same sum that node 149 takes in the price
  // test.
  Reply(0);
  Reply(0);
  EXPECT_EQ(Line(), "   Слушай, Ким! Ну... Хочешь я тебе его за $1700 отдам, а?");
}

TEST_F(Tubby, FadesDebtIsOnlyRaisedWhileThePlayerCarriesItsMoney) {
  for (int debt : {0, 2, 3}) {
    S().QuestFlags[FlagFadeDebt] = debt;
    Open(152);
    EXPECT_EQ(Replies()[1], "") << debt;
    Reply(1);
    EXPECT_EQ(S().TalkNode, 152) << debt;
  }
  S().QuestFlags[FlagFadeDebt] = 1;
  // Reaching node 153 depends on the debt flag and not on the purse: 7999 coins still get there,
  // and only the paying reply is blank.
  S().Money = 7999;
  Open(152);
  Reply(1);
  EXPECT_EQ(S().TalkNode, 153);
  EXPECT_EQ(Replies()[0], "");
  Reply(0);  // a coin short: nothing
  EXPECT_EQ(S().TalkNode, 153);
  // The node is shown again after the money changes, so that its replies are drawn for the new
  // sum.
  S().Money = 8000;
  Open(153);
  Reply(0);
  EXPECT_EQ(S().TalkNode, 158);
  EXPECT_EQ(S().Money, 0);
  EXPECT_EQ(S().QuestFlags[FlagFadeDebt], 2);
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);
}

// Charisma must be at least 6 and TalkSkill at least the roll. A tie succeeds: 4 against 4 leads
// to 156, while 4 against 5 leads to 157. Charisma 5 fails even with a TalkSkill of 10 against a
// roll of 1.
TEST_F(Tubby, TheWoundedCouriersTaleNeedsCharmAndATalkThatBeatsTheDie) {
  struct Case {
    int charisma, talk, roll, next;
  } cases[] = {
      {5, 10, 1, 157}, {6, 4, 4, 156}, {6, 4, 5, 157}, {6, 10, 10, 156}, {10, 0, 1, 157},
  };
  for (const Case& c : cases) {
    S().Charisma = c.charisma;
    S().TalkSkill = c.talk;
    S().QuestFlags[FlagFadeDebt] = 1;
    Open(153);
    Reply(2);  // 154
    Reply(0);  // 155
    // The die is set after the two earlier clicks, since each of them also moves the clock on, and
    // right before the click that uses it.
    S().Roll10 = c.roll;
    Reply(0);
    EXPECT_EQ(S().TalkNode, c.next) << c.charisma << " " << c.talk << " " << c.roll;
  }
}

TEST_F(Tubby, TheBelievedTaleTeachesTheTellerAndHalvesTheDebt) {
  for (int before : {5, 9, 10}) {
    S().Intelligence = before;
    F().MsgBoxLbl.Caption.clear();
    Open(156);
    // The point is given each time the node is shown, up to 10: 5 becomes 6, 9 becomes 10 and 10
    // stays. The log line appears at the cap too.
    EXPECT_EQ(S().Intelligence, before == 10 ? 10 : before + 1);
    EXPECT_EQ(Log(), "* Интелект повысился на 1.\r\n");
  }
  S().QuestFlags[FlagFadeDebt] = 1;
  S().Money = 3999;
  Open(156);
  EXPECT_EQ(Replies()[1], "");
  Reply(1);
  EXPECT_EQ(S().TalkNode, 156);
  // Half of 8000 is taken, so 4500 - 4000 leaves 500, and the debt ends at the same step 2 as
  // after full payment.
  S().Money = 4500;
  Open(156);
  Reply(1);
  EXPECT_EQ(S().TalkNode, 158);
  EXPECT_EQ(S().Money, 500);
  EXPECT_EQ(S().QuestFlags[FlagFadeDebt], 2);

  // Disbelieved, the player pays the whole sum or leaves.
  S().QuestFlags[FlagFadeDebt] = 1;
  S().Money = 8000;
  Open(157);
  Reply(1);
  EXPECT_EQ(S().Money, 0);
  EXPECT_EQ(S().QuestFlags[FlagFadeDebt], 2);
  Open(157);
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);
}

TEST_F(Tubby, ACaughtThiefIsShownTheDoor) {
  S().SceneNo = 5;
  S().SelectedUnit = 0;
  // Both flags are set to show which one decides: the talk opens on 274 and not on the hub.
  // StartTalk picks the node from the state, whereas Open is given its number.
  S().QuestFlags[FlagMetTubby] = 1;
  S().QuestFlags[FlagCaughtByTubby] = 1;
  F().StartTalk();
  EXPECT_EQ(S().TalkNode, 274);
  EXPECT_TRUE(F().TalkFRM.Visible);
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);
}

}  // namespace
}  // namespace korvessa::testing
