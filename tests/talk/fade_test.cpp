// Fade the trapper: his greeting, the beer and his story, the debt he trusts
// the player with, and his thanks once Tubby is paid.
#include "tests/talk/klamath_fixture.h"

namespace korvessa::testing {
namespace {

using namespace talk;

// Plays Fade's conversation reply by reply and checks the node reached, the coins, the reputation
// and the quest flags after each choice. A test enters either through TalkTo, where the flags pick
// the opening node, or through Open, which starts at a given node. FlagFadeDebt carries the main
// thread: 1 after the loan, 2 once Tubby is paid, 3 when Fade names the reward and 4 when it is
// handed over.
constexpr int kFade = 1;
using Fade = KlamathTalk;

TEST_F(Fade, TheGreetingsMarkHimMet) {
  struct Case {
    int slot, rep, met;
    bool goesOn;
  } cases[] = {{0, 0, 1, true}, {1, 2, 1, true}, {2, 0, 0, false}};
  for (const Case& c : cases) {
    // The cases share one game state, so both values go back to 0; otherwise the reputation would
    // add up and a met Fade would not open at node 64.
    S().RepKlamath = 0;
    S().QuestFlags[FlagMetFade] = 0;
    ASSERT_TRUE(TalkTo(kTavern, kFade));
    EXPECT_EQ(S().TalkNode, 64);
    Reply(c.slot);
    EXPECT_EQ(S().RepKlamath, c.rep) << c.slot;
    EXPECT_EQ(S().QuestFlags[FlagMetFade], c.met) << c.slot;
    EXPECT_EQ(F().TalkFRM.Visible, c.goesOn) << c.slot;
  }
  S().QuestFlags[FlagMetFade] = 1;
  ASSERT_TRUE(TalkTo(kTavern, kFade));
  EXPECT_EQ(Line(), "   Хорошо, Ким, приятель. Я постараюсь ответить на пару твоих вопросов.");
}

// The beer needs 10 coins: 9 gets the excuse and stays at 65 with 9 left, 30 leaves 20, and
// exactly 10 leaves 0. FlagMetMaida only changes how the order is worded.
TEST_F(Fade, TheBeerCostsTenAndHisStoryMarksItHeard) {
  struct Case {
    int money, metMaida;
    const char* caption;
    int node, left;
  } cases[] = {
      {9, 1, "* Я забыл деньги на базе. Давай просто поговорим.", 65, 9},
      {30, 0, "* Эй, девушка! Дай-ка нам с Фейдом по бутылочке пивка...", 73, 20},
      {10, 1, "* Майда, дай-ка нам с Фейдом по бутылочке пивка...", 73, 0},
  };
  for (const Case& c : cases) {
    S().Money = c.money;
    S().QuestFlags[FlagMetMaida] = c.metMaida;
    Open(65);
    Reply(2);
    EXPECT_EQ(Replies()[0], c.caption);
    Reply(0);
    EXPECT_EQ(S().TalkNode, c.node) << c.money;
    EXPECT_EQ(S().Money, c.left) << c.money;
  }
  // Continues from the table's last case, which must therefore be one that ends at node 73.
  for (int n = 0; n < 5; ++n) Reply(0);  // the Brotherhood, from 73 to 78
  EXPECT_EQ(S().TalkNode, 78);
  EXPECT_EQ(S().QuestFlags[FlagFadeStoryHeard], 1);
  Reply(0);
  EXPECT_EQ(S().TalkNode, 65);
}

// Any one cause is enough: reputation 10, the story heard, or talk 8 together with charisma 7. The
// rows 8/6 and 7/10 show that neither skill makes up for the other.
TEST_F(Fade, HeTrustsThePlayerWithHisDebtOnlyForCause) {
  struct Case {
    int rep, story, talk, charisma, node;
  } cases[] = {
      {10, 0, 0, 0, 71}, {9, 0, 0, 0, 72},  {0, 1, 0, 0, 71},
      {0, 0, 8, 6, 72},  {0, 0, 7, 10, 72}, {0, 0, 8, 7, 71},
  };
  for (const Case& c : cases) {
    S().Money = 0;
    S().RepKlamath = c.rep;
    S().QuestFlags[FlagFadeStoryHeard] = c.story;
    S().QuestFlags[FlagFadeDebt] = 0;
    S().TalkSkill = c.talk;
    S().Charisma = c.charisma;
    Open(66);
    Reply(0);
    EXPECT_EQ(S().TalkNode, 67);
    Reply(0);
    EXPECT_EQ(S().TalkNode, c.node);
    const bool trusted = c.node == 71;
    EXPECT_EQ(S().Money, trusted ? 4000 : 0);
    EXPECT_EQ(S().QuestFlags[FlagFadeDebt], trusted ? 1 : 0);
  }
  // Works only because the last row ended in trust: node 71 has already paid 4000, and showing it
  // again makes 8000.
  F().ShowTalkNode();  // every showing of his trust pays again
  EXPECT_EQ(S().Money, 8000);
}

TEST_F(Fade, TheDebtRunsFromTheLoanToHisReward) {
  EmptyInventory();
  S().Money = 0;
  Cells({{FlagMetFade, 1}, {FlagFadeDebt, 1}});
  ASSERT_TRUE(TalkTo(kTavern, kFade));
  EXPECT_EQ(S().TalkNode, 79);
  EXPECT_EQ(Line(), "   О, Ким! Ты отнес Табби мой долг?...");
  // An empty caption marks a reply that is not on offer; choosing it must leave the node as it is.
  EXPECT_EQ(Replies()[1], "");
  Reply(1);  // not paid yet: nothing to tell
  EXPECT_EQ(S().TalkNode, 79);
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);

  S().QuestFlags[FlagFadeDebt] = 2;  // Tubby is paid
  ASSERT_TRUE(TalkTo(kTavern, kFade));
  EXPECT_EQ(S().TalkNode, 79);
  Reply(1);
  EXPECT_EQ(S().TalkNode, 80);
  EXPECT_EQ(S().QuestFlags[FlagFadeDebt], 3);
  EXPECT_NE(Line().find("1500"), std::string::npos);
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);
  EXPECT_EQ(S().Money, 1500);
  EXPECT_EQ(Count(ItemSilverSkin), 2);
  EXPECT_EQ(Count(ItemGoldenSkin), 2);
  EXPECT_EQ(S().QuestFlags[FlagFadeDebt], 4);

  ASSERT_TRUE(TalkTo(kTavern, kFade));
  EXPECT_EQ(S().TalkNode, 80);
  EXPECT_EQ(Line().find("1500"), std::string::npos);
  EXPECT_EQ(Replies()[0], "* Отлично.");
  Reply(0);  // the reward was given once
  EXPECT_FALSE(F().TalkFRM.Visible);
  EXPECT_EQ(S().Money, 1500);
  EXPECT_EQ(Count(ItemSilverSkin) + Count(ItemGoldenSkin), 4);
}

// Needs the engine's full-pack rule: a reply whose gifts the pack cannot hold
// changes nothing.
TEST_F(Fade, HisRewardWaitsForRoomForAllFourSkins) {
  S().Money = 0;
  S().QuestFlags[FlagFadeDebt] = 3;
  // Three free slots for four skins: the coins and the flag must wait too, or the reward would be
  // given in part.
  PackFullBut(3);
  Open(80);
  Reply(0);
  EXPECT_EQ(Message(), "Нет места в инвентаре!");
  EXPECT_EQ(S().TalkNode, 80);
  EXPECT_TRUE(F().TalkFRM.Visible);
  EXPECT_EQ(S().Money, 0);
  EXPECT_EQ(S().QuestFlags[FlagFadeDebt], 3);
  EXPECT_EQ(Count(ItemSilverSkin) + Count(ItemGoldenSkin), 0);

  PressAndRelease(F().Image1);  // the message box's OK
  PackFullBut(4);
  Advance(600);
  Reply(0);
  EXPECT_EQ(S().Money, 1500);
  EXPECT_EQ(Count(ItemSilverSkin) + Count(ItemGoldenSkin), 4);
  EXPECT_EQ(S().QuestFlags[FlagFadeDebt], 4);
}

}  // namespace
}  // namespace korvessa::testing
