// The Klamath bar's Elsa and Silius: her goods, her son and her reward; his
// jet, his jet deal, his threat and what he sells of the slavers.
#include "tests/talk/klamath_fixture.h"

namespace korvessa::testing {
namespace {

using namespace talk;

// Unit numbers in the bar's screen, passed to TalkTo together with kBar.
constexpr int kSilius = 2, kElsa = 3;
using ElsaSilius = KlamathTalk;

// Reply 2 needs a talk skill above 5. At 6 it brings 4 reputation; at 5 it has no caption, and
// clicking it anyway must leave her unmet at node 110. The three greetings that work all lead to
// 111 and mark her as met, differing only in reputation.
TEST_F(ElsaSilius, ElsasGreetingsAndTheEloquentOne) {
  struct Case {
    int slot, talk, rep, met;
  } cases[] = {{0, 0, 1, 1}, {1, 0, 0, 1}, {2, 6, 4, 1}, {2, 5, 0, 0}};
  for (const Case& c : cases) {
    S().RepKlamath = 0;
    S().TalkSkill = c.talk;
    S().QuestFlags[FlagMetElsa] = 0;
    ASSERT_TRUE(TalkTo(kBar, kElsa));
    EXPECT_EQ(S().TalkNode, 110);
    EXPECT_EQ(Replies()[2], c.talk > 5 ? "* Меня зовут Ким, мадам Уинкар. Искренне  рад знакомству." : "");
    Reply(c.slot);
    EXPECT_EQ(S().RepKlamath, c.rep) << c.slot << "/" << c.talk;
    EXPECT_EQ(S().QuestFlags[FlagMetElsa], c.met) << c.slot << "/" << c.talk;
    EXPECT_EQ(S().TalkNode, c.met ? 111 : 110);
  }
  Open(110);
  EXPECT_EQ(Replies()[0], "* Люди зовут меня Ким. Я - Рейнджер новой калифорнии.");
  Reply(1);
  EXPECT_EQ(Line(), "   Я могу ответить на пару твоих вопросов, рейнджер Ким.");
}

// The fruit costs 7 and the pouch 38. Exactly the price buys and leads to 121; one coin less leads
// to 120 with nothing taken. Here the lack of coins has a node of its own, where other sellers
// hide the reply.
TEST_F(ElsaSilius, ElsaSellsForExactlyThePrice) {
  struct Case {
    int slot, money, node, left, item, count;
  } cases[] = {
      {0, 7, 121, 0, ItemMutantFruit, 1}, {0, 6, 120, 6, ItemMutantFruit, 0},
      {1, 38, 121, 0, ItemHerbPouch, 1},  {1, 37, 120, 37, ItemHerbPouch, 0},
  };
  for (const Case& c : cases) {
    EmptyInventory();
    S().Money = c.money;
    Open(113);
    Reply(c.slot);
    EXPECT_EQ(S().TalkNode, c.node) << c.money;
    EXPECT_EQ(S().Money, c.left) << c.money;
    EXPECT_EQ(Count(c.item), c.count) << c.money;
  }
  Open(121);
  Reply(0);
  EXPECT_EQ(S().TalkNode, 113);
}

// The coins would cover the pouch, so only the full pack can stop the sale. Room has to be settled
// before the charge, or the player would pay for nothing.
TEST_F(ElsaSilius, APurchaseThePackCannotHoldCostsNothing) {
  PackFullBut(0);
  S().Money = 100;
  Open(113);
  Reply(1);
  EXPECT_EQ(Message(), "Нет места в инвентаре!");
  EXPECT_EQ(S().Money, 100);
  EXPECT_EQ(S().TalkNode, 113);
}

// The quest cell is set on reaching node 115 and from then on picks the node she opens with: 109
// at 1, 111 at 2, 116 at 3 and 122 at 4. The loop writes the cell directly, so each entry is
// checked without playing the quest through.
TEST_F(ElsaSilius, ElsasRequestOpensThePatrickQuestAndHerEntryFollowsIt) {
  Cells({{FlagMetElsa, 1}});
  ASSERT_TRUE(TalkTo(kBar, kElsa));
  Reply(1);
  EXPECT_EQ(S().TalkNode, 114);
  Reply(0);
  EXPECT_EQ(S().TalkNode, 115);
  EXPECT_EQ(S().QuestFlags[FlagPatrickQuest], 1);
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);

  struct Case {
    int quest, node;
  } cases[] = {{1, 109}, {2, 111}, {3, 116}, {4, 122}};
  for (const Case& c : cases) {
    S().QuestFlags[FlagPatrickQuest] = c.quest;
    ASSERT_TRUE(TalkTo(kBar, kElsa));
    EXPECT_EQ(S().TalkNode, c.node) << c.quest;
  }
  // Asked again while Patrick is found but not cured: the request starts over,
  // and Patrick's own talk leads back to the cure.
  S().QuestFlags[FlagPatrickQuest] = 2;
  // At 2 she opens with her ordinary node 111, so the same two clicks as before reach 115, which
  // writes 1 over the 2.
  ASSERT_TRUE(TalkTo(kBar, kElsa));
  Reply(1);
  Reply(0);
  EXPECT_EQ(S().QuestFlags[FlagPatrickQuest], 1);
}

// The three rewards exclude each other: 1000 coins, three pouches, or the rifle with 5 reputation.
// Each moves the quest cell from 3 to 4, and it is this step that keeps the reward from being
// claimed twice, since her next talk then opens at 122.
TEST_F(ElsaSilius, ElsaRewardsPatricksReturnOnce) {
  struct Case {
    int slot, money, pouches, rifles, rep;
  } cases[] = {{0, 1000, 0, 0, 0}, {1, 0, 3, 0, 0}, {2, 0, 0, 1, 5}};
  for (const Case& c : cases) {
    EmptyInventory();
    S().Money = 0;
    S().RepKlamath = 0;
    Cells({{FlagMetElsa, 1}, {FlagPatrickQuest, 3}});
    ASSERT_TRUE(TalkTo(kBar, kElsa));
    EXPECT_EQ(S().TalkNode, 116);
    Reply(c.slot);
    EXPECT_EQ(S().QuestFlags[FlagPatrickQuest], 4) << c.slot;
    EXPECT_EQ(S().Money, c.money) << c.slot;
    EXPECT_EQ(Count(ItemHerbPouch), c.pouches) << c.slot;
    EXPECT_EQ(Count(ItemFnFal), c.rifles) << c.slot;
    EXPECT_EQ(S().RepKlamath, c.rep) << c.slot;
    Reply(0);
    EXPECT_FALSE(F().TalkFRM.Visible);
    ASSERT_TRUE(TalkTo(kBar, kElsa));
    EXPECT_EQ(S().TalkNode, 122);
  }
  // Her late husband's rifle comes unloaded.
  for (int slot = 0; slot <= 30; ++slot)
    if (S().InvItems[slot] == ItemFnFal) {
      // The last case took the rifle and nothing has emptied the pack since, so the loop does find
      // one to check.
      EXPECT_EQ(S().InvRounds[slot], 0);
    }
}

// Needs the engine's full-pack rule: a reply whose next node gives what the
// pack cannot hold changes nothing.
TEST_F(ElsaSilius, TheRewardWaitsForRoomInThePack) {
  // Each case is one slot short: three pouches against two free slots, one rifle against none. The
  // coins are left out, as they take no slot.
  struct Case {
    int slot, free;
  } cases[] = {{1, 2}, {2, 0}};
  for (const Case& c : cases) {
    PackFullBut(c.free);
    S().RepKlamath = 0;
    S().QuestFlags[FlagPatrickQuest] = 3;
    Open(116);
    Reply(c.slot);
    EXPECT_EQ(Message(), "Нет места в инвентаре!") << c.slot;
    EXPECT_EQ(S().TalkNode, 116) << c.slot;
    EXPECT_EQ(S().QuestFlags[FlagPatrickQuest], 3) << c.slot;
    EXPECT_EQ(S().RepKlamath, 0) << c.slot;
    // With two slots free a careless hand-over could still give two pouches, so the count must be
    // zero, not merely below three.
    EXPECT_EQ(Count(ItemHerbPouch) + Count(ItemFnFal), 0) << c.slot;
    PressAndRelease(F().Image1);
  }
}

// Slot 2 costs a point of reputation but still counts as meeting him; slot 3 alone leaves the cell
// at 0, so he would greet the player as a stranger again.
TEST_F(ElsaSilius, SiliussGreetingsAndTheOneThatLeaves) {
  struct Case {
    int slot, rep, met;
  } cases[] = {{0, 2, 1}, {1, 0, 1}, {2, -1, 1}, {3, 0, 0}};
  for (const Case& c : cases) {
    S().RepKlamath = 0;
    S().QuestFlags[FlagMetSilius] = 0;
    ASSERT_TRUE(TalkTo(kBar, kSilius));
    EXPECT_EQ(S().TalkNode, 123);
    Reply(c.slot);
    EXPECT_EQ(S().RepKlamath, c.rep) << c.slot;
    EXPECT_EQ(S().QuestFlags[FlagMetSilius], c.met) << c.slot;
  }
  // Once the cell is set he skips the introductions and addresses the player by name.
  S().QuestFlags[FlagMetSilius] = 1;
  ASSERT_TRUE(TalkTo(kBar, kSilius));
  EXPECT_EQ(Line(), "   Что ты хотел, Ким?");
}

TEST_F(ElsaSilius, SiliusSellsJetAtFiveHundred) {
  S().Money = 499;
  Open(126);
  EXPECT_EQ(Replies()[1], "");
  Reply(1);
  EXPECT_EQ(S().TalkNode, 126);
  EXPECT_EQ(Count(ItemJet), 0);

  S().Money = 500;
  Open(126);
  Reply(1);
  EXPECT_EQ(S().TalkNode, 125);
  EXPECT_EQ(S().Money, 0);
  EXPECT_EQ(Count(ItemJet), 1);
  EXPECT_TRUE(Logged("* Упаковка джета куплена."));

  // 600 coins are more than the price, so the refusal can only come from the pack.
  PackFullBut(0);
  S().Money = 600;
  // The successful purchase above logged the same line that must be absent below.
  F().MsgBoxLbl.Caption.clear();
  Open(126);
  Reply(1);
  EXPECT_EQ(Message(), "Нет места в инвентаре!");
  EXPECT_EQ(S().Money, 600);
  EXPECT_FALSE(Logged("* Упаковка джета куплена."));
}

// The packs lie in slots 4 and 9 to show which goes first: the lower slot is emptied and the other
// left alone. The reply needs both the deal and a pack in the inventory.
TEST_F(ElsaSilius, TheJetDealBuysOnePackAConversation) {
  EmptyInventory();
  S().InvItems[4] = ItemJet;
  S().InvItems[9] = ItemJet;
  S().Money = 0;
  S().QuestFlags[FlagMetSilius] = 1;
  ASSERT_TRUE(TalkTo(kBar, kSilius));
  EXPECT_EQ(Replies()[4], "");  // no deal yet
  // Two packs in hand are not enough without the deal: the hidden reply neither moves the talk nor
  // takes a pack.
  Reply(4);
  EXPECT_EQ(S().TalkNode, 124);
  EXPECT_EQ(Count(ItemJet), 2);

  Reply(0);  // what he does
  Reply(0);  // his jet
  Reply(0);  // the Den's price
  Reply(0);  // often there
  Reply(0);  // agreed
  EXPECT_EQ(S().TalkNode, 129);
  EXPECT_EQ(S().QuestFlags[FlagSiliusJetDeal], 1);
  Reply(0);
  EXPECT_EQ(S().TalkNode, 124);
  Reply(4);
  EXPECT_EQ(S().TalkNode, 130);
  EXPECT_EQ(Line(), "   Ага. Принес-таки. Ну, что ж, Ким, вот обещанные $70.");
  EXPECT_EQ(Count(ItemJet), 1);
  EXPECT_EQ(S().InvItems[4], 0);
  EXPECT_EQ(S().Money, 70);
  // His answer after the payment ends the talk, so a second pack has to wait for a new
  // conversation.
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);

  ASSERT_TRUE(TalkTo(kBar, kSilius));
  Reply(4);
  EXPECT_EQ(Count(ItemJet), 0);
  EXPECT_EQ(S().Money, 140);
  ASSERT_TRUE(TalkTo(kBar, kSilius));
  // The deal still stands, but with both packs sold the reply has lost its caption again.
  EXPECT_EQ(Replies()[4], "");
  Reply(4);
  EXPECT_EQ(S().TalkNode, 124);
}

// The threat succeeds when the roll is at most half the sum of luck and charisma. With 5 and 5 a
// roll of 5 works and 6 fails. With 1 and 2 the half is 1.5, and a roll of 2 fails, so it is not
// rounded up. With both at 0 even a roll of 1 fails.
TEST_F(ElsaSilius, TheThreatWorksForHalfOfLuckAndCharisma) {
  struct Case {
    int luck, charisma, roll, node;
  } cases[] = {{5, 5, 5, 135}, {5, 5, 6, 136}, {5, 5, 1, 135}, {1, 2, 1, 135},
               {1, 2, 2, 136}, {10, 10, 10, 135}, {0, 0, 1, 136}};
  for (const Case& c : cases) {
    S().Luck = c.luck;
    S().Charisma = c.charisma;
    Open(134);
    // Set after the node is shown and right before the click that makes the threat.
    S().Roll10 = c.roll;
    Reply(1);
    EXPECT_EQ(S().TalkNode, c.node) << c.luck << "+" << c.charisma << " " << c.roll;
  }
}

// Node 135 is where a successful threat leads, hence the lower price there. One coin short, at 69
// or 39, the click changes neither node nor money.
TEST_F(ElsaSilius, WhatHeKnowsCostsSeventyOrFortyAtGunpoint) {
  struct Case {
    int from, slot, money, node, left;
  } cases[] = {{134, 2, 70, 137, 0}, {134, 2, 69, 134, 69}, {135, 1, 40, 137, 0}, {135, 1, 39, 135, 39}};
  for (const Case& c : cases) {
    S().Money = c.money;
    Open(c.from);
    Reply(c.slot);
    EXPECT_EQ(S().TalkNode, c.node) << c.from << " " << c.money;
    EXPECT_EQ(S().Money, c.left) << c.from << " " << c.money;
  }
}

// The answer depends on the raid cell and the state of the post together. Only a cell of 0 with
// the post standing moves it to 1. With the post destroyed it stays at 0, and cells already past 0
// keep their value, so asking again cannot set the raid back.
TEST_F(ElsaSilius, TheSlaversPostIsTippedOnlyWhileNewsToThePlayer) {
  const std::string there = "   Есть место. К востоку от Дена.";
  const std::string destroyed = "   Было одно место к востоку от Дена, но по моему его разгромили рейнджеры...";
  const std::string told = "   Я уже сказал тебе все, что я знаю об их местах.";
  struct Case {
    int raid, post;
    const std::string& line;
    int raidAfter;
  } cases[] = {{0, 0, there, 1},     {0, 1, destroyed, 0}, {1, 0, told, 1},
               {2, 0, there, 2},     {3, 1, told, 3},      {5, 1, told, 5}};
  for (const Case& c : cases) {
    S().QuestFlags[FlagSlaverPostRaid] = c.raid;
    S().SlaverPostState = c.post;
    Open(137);
    Reply(0);
    EXPECT_EQ(S().TalkNode, 138);
    // Only the beginning is compared, so the line may go on after the expected text.
    EXPECT_EQ(Line().substr(0, c.line.size()), c.line) << c.raid << "/" << c.post;
    EXPECT_EQ(S().QuestFlags[FlagSlaverPostRaid], c.raidAfter) << c.raid << "/" << c.post;
  }
}

// The reply appears once the cell is above 6. Taking it writes 100 outright rather than adding to
// the cell: 7 becomes 100, and so does 101.
TEST_F(ElsaSilius, TheRadioTipNeedsTheRadioFound) {
  struct Case {
    int radio, node, after;
  } cases[] = {{6, 137, 6}, {7, 139, 100}, {100, 139, 100}, {101, 139, 100}};
  for (const Case& c : cases) {
    S().QuestFlags[FlagSlaverRadio] = c.radio;
    Open(137);
    EXPECT_EQ(Replies()[4].empty(), c.radio <= 6) << c.radio;
    Reply(4);
    EXPECT_EQ(S().TalkNode, c.node) << c.radio;
    EXPECT_EQ(S().QuestFlags[FlagSlaverRadio], c.after) << c.radio;
  }
  // The last case ended at node 139, so its line is still on show here.
  EXPECT_NE(Line().find("103.5"), std::string::npos);
}

}  // namespace
}  // namespace korvessa::testing
