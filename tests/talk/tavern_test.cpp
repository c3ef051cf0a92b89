// The tavern's conversations about drink, trade and lodging: Whisky Bob,
// Maida and the guest room she rents out.
#include "tests/support/repeated.h"
#include "tests/talk/talk_fixture.h"

namespace korvessa::testing {
namespace {

using namespace talk;

using Tavern = TalkTest;

// Reply slots count from zero, so Reply(1) picks the second answer, the one worth two points of
// Klamath reputation. Node 2 words its line by whether Bob has been met: the first showing
// introduces him and leaves the flag set, and coming back gives the shorter question.
TEST_F(Tavern, BobsGreetingLeadsToHisHubWhichMarksHimMet) {
  Open(1);
  EXPECT_EQ(Replies()[0], "* Меня зовут Ким. Я - Рейнджер Новой Калифорнии.");
  EXPECT_EQ(Replies()[1], "* Зови меня просто Ким.");
  Reply(1);
  EXPECT_EQ(S().RepKlamath, 2);
  EXPECT_NE(Log().find("* Ваша репутация в Кламате повысилась на 2. (Репутация Кламата = 2)\r\n"),
            std::string::npos);
  EXPECT_EQ(S().TalkNode, 2);
  EXPECT_EQ(Line(), "   Ну что ж, Ким, будем знакомы. Что тебя интересует?");
  EXPECT_EQ(S().QuestFlags[FlagMetWhiskyBob], 1);
  Reply(0);  // Klamath, and back to the hub
  Reply(1);
  EXPECT_EQ(S().TalkNode, 2);
  EXPECT_EQ(Line(), "Ким, ты что-то хотел?");
  Reply(4);
  EXPECT_FALSE(F().TalkFRM.Visible);
}

// People say a name as long as the name box takes whole, and only its first
// letters of a longer one (an older game's), so that their lines and the
// replies still show what they say within their labels.
TEST_F(Tavern, ANameLongerThanTheNameBoxTakesIsSaidByItsFirstLetters) {
  // The limit counts letters, not bytes: 24 two-byte letters are said whole, while a 25th, or a
  // thousand more, is replaced by a single ellipsis.
  const std::string wide = Repeated("Ж", 24);
  const struct {
    std::string name, said;
  } cases[] = {
      {wide, wide},
      {wide + "Ш", wide + "…"},
      {wide + std::string(1000, 'x'), wide + "…"},
  };
  for (const auto& c : cases) {
    // Cut by bytes to keep the trace short. The 24 Cyrillic letters take 48 bytes in UTF-8, so in
    // the longest name the cut at 60 falls among the one-byte letters and splits none.
    SCOPED_TRACE(c.name.substr(0, 60));
    S().PlayerName = c.name;
    // The pass before left this flag set; without the reset node 2 would not say its first-meeting
    // line, the one checked below.
    S().QuestFlags[FlagMetWhiskyBob] = 0;
    Open(1);
    EXPECT_EQ(Replies()[0], "* Меня зовут " + c.said + ". Я - Рейнджер Новой Калифорнии.");
    Reply(1);
    EXPECT_EQ(Line(), "   Ну что ж, " + c.said + ", будем знакомы. Что тебя интересует?");
    // The reply moved the panel on to node 2, so node 1 is shown again to have its own line and
    // both name-bearing replies on the labels when they are measured.
    Open(1);
    const plat::Label* labels[] = {&F().NPCTalkLbl, &F().Phrase[0], &F().Phrase[1]};
    for (const plat::Label* label : labels) EXPECT_LE(InkDepth(*label), label->PixelRect().h) << label->Caption;
  }
}

// Each price is tried at its edge: 5 coins buy the beer and leave 0, while 4 lead to the refusal
// at node 15 with all 4 kept. The booze does the same at 15 and 14.
TEST_F(Tavern, BobSellsADrinkForExactlyItsPriceAndRefusesOneCoinLess) {
  struct Case {
    int money, slot, node, moneyAfter, item, count;
  } cases[] = {
      {5, 0, 14, 0, ItemBeer, 1},  {4, 0, 15, 4, ItemBeer, 0},
      {15, 1, 14, 0, ItemBooze, 1}, {14, 1, 15, 14, ItemBooze, 0},
  };
  for (const Case& c : cases) {
    EmptyInventory();
    S().Money = c.money;
    Open(13);
    EXPECT_EQ(Line(), "   Отличный выбор, приятель! Надо немного расслабиться пивком от Виски Боба! (На "
                      "данный момент у тебя " + std::to_string(c.money) + " монет)");
    Reply(c.slot);
    EXPECT_EQ(S().TalkNode, c.node) << c.money;
    EXPECT_EQ(S().Money, c.moneyAfter) << c.money;
    EXPECT_EQ(Count(c.item), c.count) << c.money;
  }
  // The node after a purchase shows what is left, and sells again from there.
  EmptyInventory();
  // 25 coins less 5 for the beer leave 20, and less 15 for the booze leave 5. The second purchase
  // is made from node 14, where the slots sell the same drinks as in node 13 and slot 2 returns to
  // the hub.
  S().Money = 25;
  Open(13);
  Reply(0);
  EXPECT_EQ(Line(), "   Вот, держи! Бутылочка спасает нас в особо жаркие дни... (На данный момент у "
                    "тебя 20 монет)");
  Reply(1);
  EXPECT_EQ(Line(), "   Вот, держи! Бутылочка спасает нас в особо жаркие дни... (На данный момент у "
                    "тебя 5 монет)");
  EXPECT_EQ(Count(ItemBeer), 1);
  EXPECT_EQ(Count(ItemBooze), 1);
  Reply(2);
  EXPECT_EQ(S().TalkNode, 2);
}

// Fifty coins cover either drink, so only the full pack can stop the sale. A purchase has to be
// sure of a slot before it takes money or moves to another node.
TEST_F(Tavern, BobKeepsHisDrinkAndTheCoinsWhenThePackIsFull) {
  FillInventory(ItemStimpak);
  S().Money = 50;
  Open(13);
  Reply(0);
  EXPECT_EQ(Message(), "Нет места в инвентаре!");
  EXPECT_EQ(S().Money, 50);
  EXPECT_EQ(S().TalkNode, 13);
}

// The room's finds wait for a free slot instead of being lost with their cell set.
TEST_F(Tavern, TheGuestRoomsFindsWaitForRoomInThePack) {
  // The filler is none of the room's finds, so the later count of holodisks starts from zero.
  FillInventory(ItemRadAway);
  Open(23);
  for (int reply : {1, 3}) {  // the nightstand's three items, the table's holodisk
    Reply(reply);
    EXPECT_EQ(Message(), "Нет места в инвентаре!") << reply;
    EXPECT_EQ(S().TalkNode, 23) << reply;
    F().Image1_Click();
  }
  EXPECT_EQ(S().QuestFlags[FlagNightstandLooted], 0);
  EXPECT_EQ(S().QuestFlags[FlagHolodiskFound], 0);

  // One slot is enough for the holodisk, and it is the last of the 31, so the search for room has
  // to reach the end of the pack.
  S().InvItems[30] = 0;
  Reply(3);
  EXPECT_EQ(S().TalkNode, 27);
  EXPECT_EQ(Count(ItemHolodisk), 1);
  EXPECT_EQ(S().QuestFlags[FlagHolodiskFound], 1);
  Reply(0);  // to bed: the next visits to the table need no room
  // The pack is full again, now with the disk in slot 30. With its flag set the table gives
  // nothing, so no message appears and Intelligence goes from 5 to 6.
  Open(27);
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(S().Intelligence, 6);
}

TEST_F(Tavern, TheMagazineIsOfferedOnlyWhileCarriedAndEachShowingOfNode82TakesOne) {
  Open(81);
  EXPECT_EQ(Replies()[1], "");
  // An empty caption means the reply is not offered, and a click on its slot must leave the node
  // as it is.
  Reply(1);
  EXPECT_EQ(S().TalkNode, 81);

  S().HandItem = ItemAdultMagazine;  // the hand slot is never searched
  Open(81);
  EXPECT_EQ(Replies()[1], "");

  // Two magazines are needed, one for each showing of node 82: the count goes from 2 to 1 on the
  // reply and to 0 on the repeat.
  S().InvItems[29] = ItemAdultMagazine;
  S().InvItems[30] = ItemAdultMagazine;
  Open(81);
  EXPECT_EQ(Replies()[1], "* Может, тебя утешит свежий журнальчик из Нью-Рено?");
  Reply(1);
  EXPECT_EQ(S().TalkNode, 82);
  EXPECT_EQ(S().QuestFlags[FlagBobForgave], 1);
  EXPECT_EQ(Count(ItemAdultMagazine), 1);
  EXPECT_NE(Line().find("Ладно, Ким,"), std::string::npos);
  // The magazine is taken by showing the node, not by clicking the reply, so any code that redraws
  // node 82 also repeats its effect.
  F().ShowTalkNode();  // shown again: another magazine goes
  EXPECT_EQ(Count(ItemAdultMagazine), 0);
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);
}

TEST_F(Tavern, MaidasGreetingsMarkHerMetWithTheirReputations) {
  struct Case {
    int slot, rep, met;
    bool talkGoesOn;
  } cases[] = {{0, 2, 1, true}, {1, 3, 1, true}, {2, 1, 1, true}, {3, 0, 1, true}, {4, 0, 0, false}};
  for (const Case& c : cases) {
    // Reputation adds up and the flag stays set, so both are put back for each slot to be judged
    // alone. Slot 4 ends the talk and leaves Maida unmet, which is why node 16 still greets a
    // stranger after the loop.
    S().RepKlamath = 0;
    S().QuestFlags[FlagMetMaida] = 0;
    Open(16);
    Reply(c.slot);
    EXPECT_EQ(S().RepKlamath, c.rep) << c.slot;
    EXPECT_EQ(S().QuestFlags[FlagMetMaida], c.met) << c.slot;
    EXPECT_EQ(F().TalkFRM.Visible, c.talkGoesOn) << c.slot;
  }
  Open(16);
  // Captions are compared exactly, so the double space and the spelling here have to match the
  // node's text.
  EXPECT_EQ(Replies()[0], "* Спасибо за  комплемент, крошка. Я Ким, Рейнджер Новой Калифорнии.");
  Reply(0);
  EXPECT_EQ(Line(), "   Что я могу сделать для тебя, Ким?");
}

TEST_F(Tavern, MaidaTradesByStockRuleAWithTheKlamathBonus) {
  Form1& f = F();
  S().RepKlamath = 7;
  S().Money = 88;
  // Slots 7 to 10 start with a foreign item to tell clearing from leaving alone: the rule empties
  // 7, 8 and 9, and the 29 in slot 10 survives.
  for (int slot = 7; slot <= 10; ++slot) S().TraderStock[slot] = 29;  // an earlier trader's goods
  Open(17);
  // Reply clicks first and lets time pass afterwards, so a roll set right before it is the one the
  // trade sees. A roll of 1 gives the lowest row of the stock table.
  S().Roll10 = 1;
  Reply(3);
  EXPECT_TRUE(f.BarterFRM.Visible);
  EXPECT_EQ(Line(), "    Вот, смотри, что у нас есть...");
  EXPECT_EQ(S().TradeBonus, 7);
  EXPECT_EQ(f.BSMoney.Caption, "$88");
  // Opening the trade replaces the spoken line only; the talk stays on node 17 with its replies in
  // place.
  EXPECT_EQ(S().TalkNode, 17);
  EXPECT_EQ(Replies()[3], "* Что ты продаешь?");
  std::vector<int> stock;
  for (int slot = 0; slot <= 10; ++slot) stock.push_back(S().TraderStock[slot]);
  EXPECT_EQ(stock, (std::vector<int>{5, 6, 37, 23, 32, 33, 34, 0, 0, 0, 29}));  // slot 10 is never written

  // Every other way into her trade does the same.
  f.ReturnFromBarter();
  Open(18);
  Reply(2);
  EXPECT_TRUE(f.BarterFRM.Visible);
  EXPECT_EQ(S().TalkNode, 18);
  f.ReturnFromBarter();
  Open(41);
  EXPECT_NE(Line().find("Ким"), std::string::npos);
  Reply(0);
  EXPECT_TRUE(f.BarterFRM.Visible);
  EXPECT_EQ(Line(), "    Вот, смотри, что у нас есть...");
}

TEST_F(Tavern, StockRulesAAndBFollowTheDieSlotBySlot) {
  // The die is passed in directly, without the timer or Roll10. Both rules write into the same
  // stock one after the other, so each must set all ten slots or the other's goods would show
  // through.
  auto stock = [&](void (*rule)(GameState&, int), int d) {
    rule(S(), d);
    std::vector<int> out;
    for (int slot = 0; slot <= 9; ++slot) out.push_back(S().TraderStock[slot]);
    return out;
  };
  // Each row stands where a slot has changed. For Maida, slot 2 turns from 37 to 21 at a roll of
  // 4, slot 4 from 32 to 4 at 5, slot 0 from 5 to 26 at 6, slot 1 from 6 to 14 by 8, and slot 3
  // from 23 to 25 at 9. Sajag's slots turn at the same rows, with other goods.
  struct Case {
    int d;
    std::vector<int> maida, sajag;
  } cases[] = {
      {0, {5, 6, 37, 23, 32, 33, 34, 0, 0, 0}, {1, 9, 21, 28, 32, 35, 36, 0, 0, 0}},  // before the first tick
      {3, {5, 6, 37, 23, 32, 33, 34, 0, 0, 0}, {1, 9, 21, 28, 32, 35, 36, 0, 0, 0}},
      {4, {5, 6, 21, 23, 32, 33, 34, 0, 0, 0}, {1, 9, 22, 28, 32, 35, 36, 0, 0, 0}},
      {5, {5, 6, 21, 23, 4, 33, 34, 0, 0, 0}, {1, 9, 22, 28, 38, 35, 36, 0, 0, 0}},
      {6, {26, 6, 21, 23, 4, 33, 34, 0, 0, 0}, {5, 9, 22, 28, 38, 35, 36, 0, 0, 0}},
      {8, {26, 14, 21, 23, 4, 33, 34, 0, 0, 0}, {5, 11, 22, 28, 38, 35, 36, 0, 0, 0}},
      {9, {26, 14, 21, 25, 4, 33, 34, 0, 0, 0}, {5, 11, 22, 37, 38, 35, 36, 0, 0, 0}},
      {10, {26, 14, 21, 25, 4, 33, 34, 0, 0, 0}, {5, 11, 22, 37, 38, 35, 36, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stock(StockMaida, c.d), c.maida) << c.d;
    EXPECT_EQ(stock(StockSajag, c.d), c.sajag) << c.d;
  }
}

TEST_F(Tavern, RentingWithExactlyTwentyFiveLeavesNothingAndOneCoinLessOnlyExcuses) {
  S().Money = 25;
  Open(22);
  EXPECT_EQ(Line(), "   Да, конечно. Это будет стоить тебе  $25.");
  EXPECT_NE(Replies()[0], "");
  EXPECT_NE(Replies()[1], "");
  Reply(0);
  EXPECT_EQ(S().Money, 0);
  EXPECT_EQ(S().TalkNode, 23);

  S().Money = 25;
  Open(22);
  Reply(1);  // changed his mind
  EXPECT_EQ(S().Money, 25);
  EXPECT_EQ(S().TalkNode, 17);

  S().Money = 24;
  Open(22);
  // Slot 0 changes its meaning with the purse: with 25 coins it rents the room, with 24 it only
  // excuses the player and returns to node 17. The text is kept to be compared with the paying one
  // below.
  const std::string excuse = Replies()[0];
  EXPECT_EQ(Replies()[1], "");
  Reply(1);  // hidden without the money, and no handler for it then
  EXPECT_EQ(S().TalkNode, 22);
  Reply(0);
  EXPECT_EQ(S().Money, 24);
  EXPECT_EQ(S().TalkNode, 17);
  S().Money = 25;
  Open(22);
  EXPECT_NE(Replies()[0], excuse);
}

TEST_F(Tavern, TheNightstandGivesItsThreeThingsOnTheFirstSearchOnly) {
  EmptyInventory();
  Open(23);
  Reply(1);
  EXPECT_EQ(S().TalkNode, 25);
  // The finds fill the first free slots in this order, and the fourth stays empty.
  EXPECT_EQ((std::vector<int>{S().InvItems[0], S().InvItems[1], S().InvItems[2], S().InvItems[3]}),
            (std::vector<int>{ItemStimpak, ItemAmmoPack, ItemBeer, 0}));
  EXPECT_EQ(S().QuestFlags[FlagNightstandLooted], 1);
  const std::string first = Line();
  // Slot 1 of node 25 leads back to node 25, so the same node is shown with its flag already set:
  // it gives nothing and speaks of dust.
  Reply(1);  // again, from the nightstand itself
  EXPECT_EQ(S().TalkNode, 25);
  EXPECT_EQ(S().InvItems[3], 0);
  EXPECT_EQ(Line(), "   В тумбочке нет ничего, кроме пыли.");
  EXPECT_NE(Line(), first);
}

TEST_F(Tavern, TheTableGivesTheHolodiskOnceAndThenSharpensTheMindUpToTen) {
  EmptyInventory();
  S().Intelligence = 9;
  Open(23);
  Reply(3);
  EXPECT_EQ(S().TalkNode, 27);
  EXPECT_EQ(Count(ItemHolodisk), 1);
  EXPECT_EQ(Replies()[0], "* Взять голодиск и лечь в кровать.");
  EXPECT_EQ(S().Intelligence, 9);
  EXPECT_EQ(S().QuestFlags[FlagHolodiskFound], 1);

  // The first visit was the reply above, which gave the disk and left Intelligence at 9. Visit 2
  // raises it to 10 and visit 3 keeps it there.
  for (int visit = 2; visit <= 3; ++visit) {
    // The log is emptied so that it can be compared whole, which also shows that a visit logs
    // exactly one entry.
    F().MsgBoxLbl.Caption.clear();
    Open(27);
    EXPECT_EQ(S().Intelligence, 10) << visit;
    EXPECT_EQ(Log(), "* Интелект повысился на 1.\r\n");  // logged at the cap as well
    EXPECT_EQ(Replies()[0], "* Лечь в кровать.");
    EXPECT_EQ(Count(ItemHolodisk), 1);
  }
}

TEST_F(Tavern, EveryWayIntoTheNightHealsFully) {
  struct Way {
    int from, slot;
  } ways[] = {{23, 0}, {25, 0}, {26, 0}, {27, 0}, {28, 0}};
  for (const Way& w : ways) {
    S().HP = 3;
    // The label is set apart from the state, so reading 50 afterwards proves that the night
    // refreshes the screen as well as HP, which rises to the fixture's MaxHP.
    F().GameScreenHP.Caption = "3";
    Open(w.from);
    Reply(w.slot);
    EXPECT_EQ(S().TalkNode, 24) << w.from;
    EXPECT_EQ(S().HP, 50) << w.from;
    EXPECT_EQ(F().GameScreenHP.Caption, "50") << w.from;
  }
  Reply(1);
  EXPECT_FALSE(F().TalkFRM.Visible);
}

TEST_F(Tavern, TheRoomOffersTheSameFiveThingsFromEveryCorner) {
  Open(23);
  const std::vector<std::string> actions = Replies();
  // An empty caption would fail this too, so all five slots must be offered.
  for (const std::string& a : actions) EXPECT_EQ(a.substr(0, 2), "* ");
  // Node 27 is not compared, since its slot 0 is worded differently on the first showing and on
  // later ones.
  for (int node : {25, 26, 28}) {
    Open(node);
    EXPECT_EQ(Replies(), actions) << node;
  }
  // Indexed by reply slot. The loop starts at 1 because slot 0, the way to bed at node 24, is
  // covered by the healing test.
  const int next[] = {24, 25, 26, 27, 28};
  for (int slot = 1; slot <= 4; ++slot) {
    Open(26);
    Reply(slot);
    EXPECT_EQ(S().TalkNode, next[slot]) << slot;
  }
}

}  // namespace
}  // namespace korvessa::testing
