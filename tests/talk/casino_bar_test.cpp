// The casino's bar room: Becky's drinks, her story and her still, Hayson's jet
// and his buffout order, Liein's story and the caravaneer's goods.
#include "tests/talk/casino_fixture.h"

namespace korvessa::testing {
namespace {

using namespace talk;

using Bar = CasinoTest;

// Unit numbers for TalkTo. The caravaneer keeps number 11 in the hall as well as in the bar, and
// his test uses it with both scenes.
constexpr int kBecky = 0, kLiein = 1, kHayson = 2, kCaravaneer = 11;

TEST_F(Bar, BeckyIsMetOnlyWhenThePlayerGivesHisName) {
  struct Case {
    const char* path;
    // Reply slots clicked in order from Becky's first node. The lists live as long as this array
    // because it is initialised in place; a Case filled later by assignment would keep a list that
    // is already gone.
    std::initializer_list<int> slots;
    // The node is checked even where the talk has closed: TalkNode keeps the last node shown, so
    // 229 and 220 are expected together with a hidden panel.
    int node, rep, met;
    bool open;
  } cases[] = {
      {"glad to meet", {0}, 226, 1, 1, true},
      {"ranger", {1}, 226, 2, 1, true},
      {"good day, Miss", {2}, 226, 2, 1, true},
      {"slave traders first", {3, 0}, 230, 0, 0, true},
      {"the great-grandfather's milk", {3, 1, 1, 0, 0}, 226, 0, 0, true},
      {"the stain that is a star", {3, 1, 1, 0, 0, 0, 1, 1}, 229, 0, 1, false},
      {"no time", {4}, 220, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The rows share one game, so the flag and the reputation of the previous walk have to go, or
    // the greeting would start at 230 instead of 220.
    S().QuestFlags[FlagMetBecky] = 0;
    S().RepDen = 0;
    ASSERT_EQ(TalkTo(kBar, kBecky), 220);
    Through(c.slots);
    EXPECT_EQ(S().TalkNode, c.node);
    EXPECT_EQ(S().RepDen, c.rep);
    EXPECT_EQ(S().QuestFlags[FlagMetBecky], c.met);
    EXPECT_EQ(F().TalkFRM.Visible, c.open);
    // The flag is also tested by its effect: greeting her again gives 230 once she knows the name,
    // and the introduction at 220 otherwise.
    EXPECT_EQ(TalkTo(kBar, kBecky), c.met ? 230 : 220);
    if (c.met) {
      EXPECT_EQ(Line(), "    Что я могу для тебя сделать, Ким?");
    }
  }
}

TEST_F(Bar, BeckysDrinksCostTheirPriceOrShowTheShortOfMoneyNodeWhichChargesNothing) {
  // Node 231 has the full prices 15, 20 and 25, node 253 the reduced 3, 8 and 10. Each drink is
  // tried with the exact sum, which leaves 0, and with one coin less, which leaves the money as it
  // was. Item 0 stands for nothing handed over: whisky is drunk on the spot.
  struct Case {
    int node, slot, money, next, moneyAfter, item;
    bool whisky;
  } cases[] = {
      {231, 0, 15, 232, 0, ItemBeer, false},   {231, 0, 14, 233, 14, 0, false},
      {231, 1, 20, 232, 0, ItemBooze, false},  {231, 1, 19, 233, 19, 0, false},
      {231, 2, 25, 232, 0, 0, true},           {231, 2, 24, 233, 24, 0, false},
      {253, 0, 3, 254, 0, ItemBeer, false},    {253, 0, 2, 255, 2, 0, false},
      {253, 1, 8, 254, 0, ItemBooze, false},   {253, 1, 7, 255, 7, 0, false},
      {253, 2, 10, 254, 0, 0, true},           {253, 2, 9, 255, 9, 0, false},
  };
  for (const Case& c : cases) {
    // Written from the global namespace because inside korvessa::testing a plain testing:: would
    // mean this namespace and not the test library.
    SCOPED_TRACE(::testing::Message() << c.node << "/" << c.slot << " with " << c.money);
    EmptyInventory();
    F().MsgBoxLbl.Caption.clear();
    S().Money = c.money;
    Open(c.node);
    Reply(c.slot);
    EXPECT_EQ(S().TalkNode, c.next);
    EXPECT_EQ(S().Money, c.moneyAfter);
    // The sum of both drinks catches a wrong one handed over as well as a missing one; the count
    // below then tells which of the two it was.
    EXPECT_EQ(Count(ItemBeer) + Count(ItemBooze), c.item ? 1 : 0);
    if (c.item) {
      EXPECT_EQ(Count(c.item), 1);
    }
    EXPECT_EQ(Logged("* Ты выпил виски. Твое сознание уплывает..."), c.whisky);
  }
}

TEST_F(Bar, BeckysStoryTellsTheGuildTruthOnceAndHerBasementOpensFromDenReputation3) {
  // The story raises the flag from 0 to 1 but must not lower it: a player who already stands at 2
  // stays there.
  for (int truth : {0, 2}) {
    S().QuestFlags[FlagGuildTruth] = truth;
    Open(231);
    Through({3, 0, 0, 0, 0, 0});
    ASSERT_EQ(S().TalkNode, 239);
    EXPECT_EQ(S().QuestFlags[FlagGuildTruth], truth == 0 ? 1 : 2);
  }
  // The story's short form answers by what the player has heard.
  const struct {
    int truth;
    const char* caption;
  } captions[] = {{0, "* Мне надо серьезно поговорить с начальником поста."},
                  {1, "* Да, ты говорила, что это был Избранный."},
                  {2, ""}};
  for (auto c : captions) {
    S().QuestFlags[FlagGuildTruth] = c.truth;
    Open(230);
    Reply(1);
    ASSERT_EQ(S().TalkNode, 243);
    EXPECT_EQ(Replies()[0], c.caption);
    // With truth 2 the caption is blank, yet the slot still has to lead on to 244, or the talk
    // would be stuck.
    Reply(0);
    EXPECT_EQ(S().TalkNode, 244) << c.truth;
  }

  // Reputation 2 is refused at 241 and the flag stays 0; 3 is let in at 242 and sets it to 1. The
  // order matters: the greeting after the loop relies on the 1 left by the second round.
  for (int rep : {2, 3}) {
    S().RepDen = rep;
    S().QuestFlags[FlagBeckyStill] = 0;
    Open(240);
    Reply(0);
    EXPECT_EQ(S().TalkNode, rep < 3 ? 241 : 242);
    EXPECT_EQ(S().QuestFlags[FlagBeckyStill], rep < 3 ? 0 : 1);
  }
  EXPECT_EQ(TalkTo(kBar, kBecky), 247);
  EXPECT_EQ(Replies()[1], "");  // not repaired yet
  Reply(1);
  EXPECT_EQ(S().TalkNode, 247);
}

// The door opens while she says so: the player need not leave the bar and come
// back, and nothing else of the room is laid out again (the caravaneer who
// followed from the hall stays on his seat).
TEST_F(Bar, BeckyOpensTheBackRoomDoorAsSheLetsThePlayerIn) {
  S().RepDen = 3;
  S().QuestFlags[FlagMetBecky] = 1;
  S().Roll10 = 1;  // the caravaneer sits in the hall
  ShowScene(kHall);
  // The exits are reused from scene to scene: number 1 leads from the hall to the bar here, and in
  // the bar the same control is the back room door, hidden until Becky opens it.
  Click(F().ExitGrid[1]);
  ASSERT_EQ(S().SceneNo, kBar);
  ASSERT_TRUE(F().AddictMan.Visible);
  // Remembered before the talk, since laying out the whole room again to show the door could move
  // or hide him.
  const int caravaneerLeft = F().AddictMan.Left, caravaneerTop = F().AddictMan.Top;
  EXPECT_FALSE(F().ExitGrid[1].Visible);

  ASSERT_EQ(TalkTo(kBar, kBecky), 230);
  Through({0, 3, 0, 0, 0, 0, 0, 0, 0});  // 231, 234 .. 240, the still
  ASSERT_EQ(S().TalkNode, 242);
  EXPECT_EQ(S().QuestFlags[FlagBeckyStill], 1);
  EXPECT_TRUE(F().ExitGrid[1].Visible);
  EXPECT_EQ(F().ExitGrid[1].Left, 224);
  EXPECT_EQ(F().ExitGrid[1].Top, 72);
  Reply(0);
  ASSERT_FALSE(F().TalkFRM.Visible);
  EXPECT_TRUE(F().AddictMan.Visible);
  EXPECT_EQ(F().AddictMan.Left, caravaneerLeft);
  EXPECT_EQ(F().AddictMan.Top, caravaneerTop);

  // Being visible is not enough: the door must also lead on, to scene 8.
  Click(F().ExitGrid[1]);
  EXPECT_EQ(S().SceneNo, 8);
}

TEST_F(Bar, BeckyAsksAboutDeanOnlyOfWhoeverIsAfterThePassword) {
  // Only the value 1 brings up the question. For 0, 2 and 3 the slot is blank, and clicking it
  // stays at 230 without giving Dean's description away.
  for (int password : {0, 1, 2, 3}) {
    S().QuestFlags[FlagGatePassword] = password;
    Open(230);
    EXPECT_EQ(Replies()[4].empty(), password != 1);
    Reply(4);
    EXPECT_EQ(S().TalkNode, password == 1 ? 246 : 230) << password;
    EXPECT_EQ(Line().find("в красной футболке") != std::string::npos, password == 1) << password;
  }
}

TEST_F(Bar, TheRepairedStillIsRewardedOnceByThePlayersChoice) {
  // Reputation is the 5 set below, 3 that come with any choice, and the choice's own share: 3 with
  // the 2000 coins, 5 with the G11, 10 for taking nothing. The totals are 11, 13 and 18.
  struct Case {
    int slot, money, g11, rep;
  } cases[] = {{0, 2000, 0, 5 + 3 + 3}, {1, 0, 1, 5 + 3 + 5}, {2, 0, 0, 5 + 3 + 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    EmptyInventory();
    S().Money = 0;
    S().RepDen = 5;
    S().QuestFlags[FlagMetBecky] = 1;
    S().QuestFlags[FlagBeckyStill] = 2;
    ASSERT_EQ(TalkTo(kBar, kBecky), 247);
    EXPECT_EQ(Line(), "    Ким, ты починил самогонный аппарат?");
    Reply(1);
    EXPECT_EQ(Line(), "    Ким, ты мой герой. Чем я могу отблагодарить тебя?");
    Reply(c.slot);
    // The three replies lead to consecutive nodes, so slot 2 ends at 251.
    EXPECT_EQ(S().TalkNode, 249 + c.slot);
    EXPECT_EQ(S().Money, c.money);
    EXPECT_EQ(Count(ItemG11), c.g11);
    EXPECT_EQ(S().RepDen, c.rep);
    // At 3 the reward is spent: the next greeting is 252 and no longer 247, where it could be
    // claimed again.
    EXPECT_EQ(S().QuestFlags[FlagBeckyStill], 3);
    Reply(0);
    EXPECT_FALSE(F().TalkFRM.Visible);
    EXPECT_EQ(TalkTo(kBar, kBecky), 252);
  }
  // Still reads the greeting from the last round of the loop, so nothing may open another node in
  // between.
  EXPECT_EQ(Line(), "    Еще раз спасибо за помощь, Ким. Выпьешь что-нибудь?");
  Open(251);
  EXPECT_EQ(Line(), "    Тогда ОГРОМНОЕ тебе спасибо. Теперь весь Ден узнает, что пиво в казино Ребеки "
                    "подешевело благодаря рейнджеру по имени Ким!");
}

TEST_F(Bar, APurchaseWithoutRoomTakesNoCoins) {
  // 100 coins cover all of these prices, so a refusal can come only from the full inventory.
  // Whisky is left out because it needs no slot.
  const struct {
    int node, slot, price;
  } cases[] = {{231, 0, 15}, {231, 1, 20}, {253, 0, 3}, {253, 1, 8}, {258, 0, 40}};
  for (auto c : cases) {
    SCOPED_TRACE(c.node);
    FillInventory(ItemStimpak);
    S().Money = 100;
    Open(c.node);
    Reply(c.slot);
    EXPECT_EQ(Message(), "Нет места в инвентаре!");
    EXPECT_EQ(S().Money, 100);
    EXPECT_EQ(S().TalkNode, c.node);
    // Dismisses the message and lets time run on before the next row, which expects a message of
    // its own.
    Click(F().Image1);
    Advance(600);
  }
}

// A gift that the node after the click hands over: with no room the click
// changes nothing and the talk stays where it is.
TEST_F(Bar, AGiftWithoutRoomLeavesTheRewardAndTheBuffoutOrderAsTheyWere) {
  FillInventory(ItemStimpak);
  S().RepDen = 5;
  S().QuestFlags[FlagBeckyStill] = 2;
  Open(248);
  // Read after the node is open, not taken as the 5 set above, so that only a change made by the
  // click itself would show.
  const int rep = S().RepDen;
  Reply(1);
  EXPECT_EQ(Message(), "Нет места в инвентаре!");
  EXPECT_EQ(S().TalkNode, 248);
  EXPECT_EQ(S().QuestFlags[FlagBeckyStill], 2);
  EXPECT_EQ(S().RepDen, rep);
  EXPECT_EQ(Count(ItemG11), 0);
  Click(F().Image1);
  Advance(600);

  // The pack freed by the buffout has room for one magazine, not two.
  S().InvItems[7] = ItemBuffout;
  S().QuestFlags[FlagHaysonBuffout] = 1;
  Open(266);
  Reply(1);
  EXPECT_EQ(Message(), "Нет места в инвентаре!");
  EXPECT_EQ(S().TalkNode, 266);
  EXPECT_EQ(Count(ItemBuffout), 1);
  EXPECT_EQ(Count(ItemGunsMagazine), 0);
  EXPECT_EQ(S().QuestFlags[FlagHaysonBuffout], 1);
  Click(F().Image1);
  Advance(600);

  // One free slot beside it, and the buffout's own slot takes the second magazine.
  S().InvItems[8] = 0;
  // The refused click left the talk at 266, so the same reply can be tried again without greeting
  // him anew.
  Reply(1);
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(S().TalkNode, 267);
  EXPECT_EQ(Count(ItemBuffout), 0);
  EXPECT_EQ(Count(ItemGunsMagazine), 2);
  EXPECT_EQ(S().QuestFlags[FlagHaysonBuffout], 2);
}

TEST_F(Bar, HaysonSellsJetForFortyAndNoCoinLess) {
  // 40 buys one jet and leaves 0; 39 leads to node 260 with the money kept and nothing handed
  // over.
  for (int money : {40, 39}) {
    EmptyInventory();
    S().Money = money;
    Open(258);
    Reply(0);
    EXPECT_EQ(S().TalkNode, money == 40 ? 259 : 260);
    EXPECT_EQ(S().Money, money == 40 ? 0 : 39);
    EXPECT_EQ(Count(ItemJet), money == 40 ? 1 : 0);
  }
  Open(258);
  EXPECT_EQ(Line(), "    Дури здесь полно, были бы деньги. Я и сам торгую джетом. Всего $40.");
}

TEST_F(Bar, HaysonsBuffoutIsHandedOverOnePackAClick) {
  S().QuestFlags[FlagMetHayson] = 1;
  S().RepDen = 0;
  ASSERT_EQ(TalkTo(kBar, kHayson), 257);
  Through({0, 1, 0, 0, 0});
  EXPECT_EQ(S().TalkNode, 265);
  EXPECT_EQ(S().QuestFlags[FlagHaysonBuffout], 1);
  Reply(0);
  ASSERT_EQ(TalkTo(kBar, kHayson), 266);
  EXPECT_EQ(Replies()[1], "");  // no buffout carried
  Reply(1);
  EXPECT_EQ(S().TalkNode, 266);

  S().HandItem = ItemBuffout;  // the hand is not searched
  // The captions are written when the node is shown, so he is greeted again after each change to
  // what the player carries.
  TalkTo(kBar, kHayson);
  EXPECT_EQ(Replies()[1], "");
  S().InvItems[12] = ItemBuffout;
  S().InvItems[20] = ItemBuffout;
  TalkTo(kBar, kHayson);
  EXPECT_EQ(Replies()[1], "* Да, вот он.");
  Reply(1);
  EXPECT_EQ(S().TalkNode, 267);
  // One click takes one of the packs in slots 12 and 20 and leaves the other; the two magazines
  // are for a single pack.
  EXPECT_EQ(Count(ItemBuffout), 1);
  EXPECT_EQ(Count(ItemGunsMagazine), 2);
  EXPECT_EQ(S().QuestFlags[FlagHaysonBuffout], 2);
  EXPECT_EQ(S().RepDen, 3);
  EXPECT_NE(Line().find("Мы квиты, Ким."), std::string::npos);
  Reply(0);
  EXPECT_EQ(TalkTo(kBar, kHayson), 268);
}

TEST_F(Bar, HaysonsOrderTurnsWhenThePlayerLeavesTheDenForTheMap) {
  struct Case {
    bool delivered;
    int before, after, node;
    const char* line;
  } cases[] = {
      {false, 1, 4, 270, "    Ты опаздал. Нас уже надели. Ты подвел меня, Ким. Мне не о чем говорить."},
      {true, 2, 3, 269, "    Это была отличная стрела. Куда только что летело. Буффаут сделал свое дело и я "
                        "был просто неотразим. Еще раз спасибо, Ким."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    F().GameBox.Visible = true;  // back in the Den
    S().QuestFlags[FlagHaysonBuffout] = 0;
    S().QuestFlags[FlagMetHayson] = 1;
    // The pack is given in both rows, so in the first one the order fails by the player's choice
    // and not for want of buffout.
    S().InvItems[3] = ItemBuffout;
    TalkTo(kBar, kHayson);
    Through({0, 1, 0, 0, 0, 0});
    ASSERT_EQ(TalkTo(kBar, kHayson), 266);
    Reply(c.delivered ? 1 : 0);
    // A delivery shows one more node, 267, which has to be closed before the walk; the other reply
    // needs no second click.
    if (c.delivered) Reply(0);
    // A walk between the casino's rooms and the street is no day's passing.
    for (int scene : {kBar, kHall, 4}) ShowScene(scene);
    EXPECT_EQ(S().QuestFlags[FlagHaysonBuffout], c.before);
    // Only leaving for the map moves the flag on: an open order goes from 1 to 4 and is lost, a
    // delivered one from 2 to 3 and is thanked for.
    Click(F().ExitGridToMap);
    EXPECT_EQ(S().SceneNo, 0);
    EXPECT_EQ(S().QuestFlags[FlagHaysonBuffout], c.after);
    EXPECT_EQ(TalkTo(kBar, kHayson), c.node);
    EXPECT_EQ(Line(), c.line);
    Reply(0);
    Advance(1000);
  }
}

TEST_F(Bar, LieinsStoryForABeerRaisesTheTalkSkillByTwoUpTo10) {
  // The skill gains 2 but stops at 10. From 8 it lands exactly on 10 and no cap is mentioned; from
  // 9 the sum would be 11, so both lines are logged.
  struct Case {
    int talk, after;
    bool capped;
  } cases[] = {{5, 7, false}, {8, 10, false}, {9, 10, true}, {10, 10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.talk);
    S().TalkSkill = c.talk;
    S().Money = 15;
    S().QuestFlags[FlagLieinBook] = 0;
    S().QuestFlags[FlagMetLiein] = 1;
    ASSERT_EQ(TalkTo(kBar, kLiein), 276);
    EXPECT_EQ(Line(), "   Угости меня пивом, Ким. Ато моя бутылка уже выдохлась.");
    Reply(0);
    EXPECT_EQ(S().Money, 0);
    EXPECT_EQ(Line(), "   Спасибо, Ким. Теперь, если хочешь я расскажу тебе одну историю.");
    Through({0, 0, 0, 0, 0});
    EXPECT_EQ(S().TalkNode, 283);
    EXPECT_EQ(S().TalkSkill, c.after);
    EXPECT_TRUE(Logged("* Ваше умение разговора повысилось на 2."));
    EXPECT_EQ(Logged("* Умение разговора не может быть больше 10."), c.capped);
    // The flag for her book is checked only after two more replies past the node that raises the
    // skill; from then on she greets with 286.
    Through({0, 0});
    EXPECT_EQ(S().QuestFlags[FlagLieinBook], 1);
    Reply(0);
    EXPECT_EQ(Line(), "   Спасибо, что выслушал мой рассказ,  Ким.");
    Reply(0);
    EXPECT_EQ(TalkTo(kBar, kLiein), 286);
  }
  // Her book is what the paladin on the road would hear of.
  Open(400);
  // Depends on the book flag that the last round of the loop left at 1.
  EXPECT_NE(Replies()[4], "");
  // Fourteen coins buy no beer and no story.
  S().Money = 14;
  Open(276);
  Reply(0);
  EXPECT_EQ(S().TalkNode, 277);
  EXPECT_EQ(S().Money, 14);
}

TEST_F(Bar, LieinsGreetingsMarkHerMet) {
  const struct {
    int slot, rep, met;
  } cases[] = {{0, 2, 1}, {1, 1, 1}, {2, 0, 0}};
  for (auto c : cases) {
    S().RepDen = 0;
    S().QuestFlags[FlagMetLiein] = 0;
    ASSERT_EQ(TalkTo(kBar, kLiein), 275);
    // The slot decides both values: 0 gives two points, 1 gives one, 2 gives none and leaves her a
    // stranger, so that the next greeting is 275 again.
    Reply(c.slot);
    EXPECT_EQ(S().RepDen, c.rep) << c.slot;
    EXPECT_EQ(TalkTo(kBar, kLiein), c.met ? 276 : 275) << c.slot;
  }
}

TEST_F(Bar, TheCaravaneerTradesByTheDieOfTheClickWithTheTalkBonusInTheHallAndTheBar) {
  // The slots turn at different rolls. At 4 the first three already hold what they hold at 10,
  // while the last four still hold what they hold at 1.
  const struct {
    int scene, die;
    std::array<int, 7> goods;
  } cases[] = {
      {kBar, 1, {ItemFnFal, ItemRemington, ItemGunsMagazine, ItemDynamite, ItemGeigerCounter, ItemRadAway,
                 ItemAmmoPack}},
      {kHall, 10, {ItemSniperRifle, ItemG11, ItemProLockpicks, ItemScienceBook, ItemEmptySyringe, ItemBuffout,
                   ItemP90c}},
      {kBar, 4, {ItemSniperRifle, ItemG11, ItemProLockpicks, ItemDynamite, ItemGeigerCounter, ItemRadAway,
                 ItemAmmoPack}},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.die);
    S().TalkSkill = 6;
    // Filling slots 0 to 10 shows which ones he touches: 0 to 6 get his goods, 7 to 9 are cleared,
    // and 10 keeps the jet.
    for (int slot = 0; slot <= 10; ++slot) S().TraderStock[slot] = ItemJet;  // an earlier trader's
    ASSERT_EQ(TalkTo(c.scene, kCaravaneer), 287);
    // Set between the greeting and the click, because the roll that counts is the one at the
    // moment he shows his goods.
    S().Roll10 = c.die;
    Reply(0);
    EXPECT_TRUE(F().BarterFRM.Visible);
    EXPECT_EQ(S().TalkNode, 287);
    EXPECT_EQ(Line(), "    О'кей. Вот, смотри, что я привез...");
    EXPECT_EQ(S().TradeBonus, 6);
    for (int slot = 0; slot <= 6; ++slot) EXPECT_EQ(S().TraderStock[slot], c.goods[slot]) << slot;
    for (int slot = 7; slot <= 9; ++slot) EXPECT_EQ(S().TraderStock[slot], 0) << slot;
    EXPECT_EQ(S().TraderStock[10], ItemJet);
    // Barter opens while the talk stays at 287, so it has to be closed, and some time let pass,
    // before the talk takes the next reply.
    Click(F().BarterOkBtn);
    Advance(600);
    EXPECT_FALSE(F().BarterFRM.Visible);
    Reply(1);
    EXPECT_EQ(S().TalkNode, 288);
    Reply(0);
    EXPECT_FALSE(F().TalkFRM.Visible);
  }
}

}  // namespace
}  // namespace korvessa::testing
