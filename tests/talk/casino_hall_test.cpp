// The casino's gaming hall: Dean Jeist and the gate password, Karl Ons and his
// tip, and the roulette.
#include "tests/talk/casino_fixture.h"

namespace korvessa::testing {
namespace {

using namespace talk;

using Hall = CasinoTest;

// Unit numbers within the hall screen. TalkTo passes them on with kHall, and StartTalk picks the
// opening node from the pair.
constexpr int kCroupier = 0, kKarl = 2, kDean = 3;

// The gate password cell drives the whole talk: at 1 reply 1 is offered, at 2 his line changes,
// and at 0 and 3 neither happens. Where the caption is empty the click is made all the same, to
// prove that a hidden reply leaves the talk at 190.
TEST_F(Hall, DeanTalksOfThePasswordOnlyToWhoeverKnowsTheGateWantsOne) {
  for (int password : {0, 1, 2, 3}) {
    S().QuestFlags[FlagGatePassword] = password;
    ASSERT_EQ(TalkTo(kHall, kDean), 190);
    EXPECT_EQ(Replies()[1].empty(), password != 1) << password;
    EXPECT_EQ(Line().find("Мы с тобой уже все решили") != std::string::npos, password == 2) << password;
    Reply(1);
    EXPECT_EQ(S().TalkNode, password == 1 ? 191 : 190) << password;
    EXPECT_TRUE(F().TalkFRM.Visible);
  }
  // Threatened, he gives the hint, and then names the slavers' ally.
  S().QuestFlags[FlagGatePassword] = 1;
  TalkTo(kHall, kDean);
  // Five clicks from the opening node, the first on the reply that only cell value 1 offers. The
  // cell must read 2 by node 195, before he has named the ally.
  Through({1, 0, 0, 0, 0});
  EXPECT_EQ(S().TalkNode, 195);
  EXPECT_EQ(S().QuestFlags[FlagGatePassword], 2);
  EXPECT_NE(Line().find("имя жены их главаря"), std::string::npos);
  Through({0, 0});
  EXPECT_EQ(S().TalkNode, 197);
  EXPECT_NE(Line().find("Гарагран"), std::string::npos);
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);
  // Next time he only sends the player away.
  TalkTo(kHall, kDean);
  // Nothing resets the cell between the two talks, so this checks the 2 which the conversation
  // itself wrote.
  EXPECT_EQ(Replies()[1], "");
  EXPECT_NE(Line().find("Мы с тобой уже все решили"), std::string::npos);
}

// Each path is a list of reply slots clicked in order from node 200. All end at hub 212, but the
// last one reaches it without setting the met cell, so the next talk starts at 200 again instead
// of at the hub. The tip costs 100 on both paths that buy it: 130 leaves 30, and 100 leaves 0.
TEST_F(Hall, KarlsIntroductionsEndAtHisHubAndOnlyTheNamedOnesMarkHimMet) {
  struct Case {
    const char* path;
    std::initializer_list<int> slots;
    int money, met, rep, moneyAfter;
  } cases[] = {
      {"name", {1}, 0, 1, 1, 0},
      {"ranger", {2}, 0, 1, 2, 0},
      {"not guessed", {0, 0, 0, 0}, 0, 1, 0, 0},
      {"bought the tip", {0, 0, 0, 1, 0, 1, 1, 1}, 130, 1, 0, 30},
      {"bought it and asked whose side he is on", {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}, 100, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The game state outlives a pass of the loop, so what the previous path earned is cleared
    // first.
    S().QuestFlags[FlagMetKarl] = 0;
    S().RepDen = 0;
    S().Money = c.money;
    ASSERT_EQ(TalkTo(kHall, kKarl), 200);
    Through(c.slots);
    EXPECT_EQ(S().TalkNode, 212);
    EXPECT_EQ(Line(), "   Ким, дург, чем могу помочь тебе?");
    EXPECT_EQ(S().QuestFlags[FlagMetKarl], c.met);
    EXPECT_EQ(S().RepDen, c.rep);
    EXPECT_EQ(S().Money, c.moneyAfter);
    Reply(3);
    EXPECT_EQ(TalkTo(kHall, kKarl), c.met ? 212 : 200);
  }
}

TEST_F(Hall, KarlsTipIsNotOfferedBelowAHundredCoins) {
  S().Money = 99;
  Open(206);
  EXPECT_EQ(Replies()[1], "");
  // The click on the empty caption must be refused too, with the 99 coins untouched.
  Reply(1);
  EXPECT_EQ(S().TalkNode, 206);
  EXPECT_EQ(S().Money, 99);
  S().Money = 100;
  // Opened again because captions are settled when a node is shown; the new sum alone would not
  // bring the reply back.
  Open(206);
  EXPECT_EQ(Replies()[1], "* Вот деньги. Так что там у тебя?");
  Reply(1);
  EXPECT_EQ(S().TalkNode, 207);
  EXPECT_EQ(S().Money, 0);
  EXPECT_NE(Line().find("газетный автомат"), std::string::npos);
}

// Every row fits one rule: the spin wins when the die is at most luck less 4, whatever the stake.
// Luck 10 wins on 6 and loses on 7; luck 4 cannot win even on 1. The sector number is twice the
// die plus one, black for a win and red for a loss, so die 6 gives B13. A win adds the stake and a
// loss takes it. Coins stop at 32767: 32760 and a win of 50 would make 32810, yet the line still
// names 50.
TEST_F(Hall, TheRoulettePaysByLuckAgainstTheDie) {
  struct Case {
    int luck, money, slot, die;
    bool won;
    int moneyAfter, luckAfter;
    const char* line;
  } cases[] = {
      {4, 100, 3, 1, false, 50, 4, "   Выиграл сектор: красный, R3."},
      {10, 100, 0, 6, true, 105, 10, "   Выиграл сектор: черный, B13. Выигрыш: 5."},
      {10, 100, 0, 7, false, 95, 10, "   Выиграл сектор: красный, R15."},
      {7, 10, 1, 2, true, 20, 7, "   Выиграл сектор: черный, B5. Выигрыш: 10."},
      {5, 25, 2, 1, true, 50, 5, "   Выиграл сектор: черный, B3. Выигрыш: 25."},
      {5, 25, 2, 2, false, 0, 5, "   Выиграл сектор: красный, R5."},
      {9, 50, 3, 5, true, 100, 10, "   Выиграл сектор: черный, B11. Выигрыш: 50."},
      {10, 50, 3, 1, true, 100, 10, "   Выиграл сектор: черный, B3. Выигрыш: 50."},
      {10, 32760, 3, 1, true, 32767, 10, "   Выиграл сектор: черный, B3. Выигрыш: 50."},
      {6, 60, 3, 10, false, 10, 6, "   Выиграл сектор: красный, R21."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    S().Luck = c.luck;
    S().Money = c.money;
    // Emptied so that the luck message looked for below can only come from this spin.
    F().MsgBoxLbl.Caption.clear();
    ASSERT_EQ(TalkTo(kHall, kCroupier), 216);
    Reply(c.slot);
    EXPECT_EQ(S().TalkNode, 217);
    EXPECT_EQ(Line(), "   Ставки сделаны. начало игры.");
    // Set after the stake is placed: the spin reads the die at the next click, not at the bet.
    S().Roll10 = c.die;
    Reply(0);
    EXPECT_EQ(S().TalkNode, 218);
    EXPECT_EQ(Line(), c.line);
    EXPECT_EQ(Replies()[0], c.won ? "* Я выиграл!" : "* Нет. Эти игры не для меня.");
    EXPECT_EQ(S().Money, c.moneyAfter);
    EXPECT_EQ(S().Luck, c.luckAfter);
    // A won $50 stake logs the raise even at luck 10, where the value itself stays at 10.
    EXPECT_EQ(Logged("* Удача повысилась на 1."), c.won && c.slot == 3);
    Reply(0);
    EXPECT_EQ(S().TalkNode, 216);
  }
}

TEST_F(Hall, TheStakesOfferedFollowTheCoinsAndALostLastFiveLeavesOnlyTheWayOut) {
  S().Luck = 4;
  S().Money = 5;
  TalkTo(kHall, kCroupier);
  EXPECT_EQ(Replies(), (std::vector<std::string>{"* Поставить $5.", "", "", "", "* Я пока не буду ставить."}));
  Reply(1);  // no $10 stake to take
  EXPECT_EQ(S().TalkNode, 216);
  EXPECT_EQ(S().Money, 5);
  Reply(0);
  EXPECT_EQ(S().RouletteStake, 5);
  // With luck 4 no die wins, so the last five coins are sure to go. The two clicks spin the wheel
  // and return to the stakes.
  S().Roll10 = 3;
  Through({0, 0});
  EXPECT_EQ(S().Money, 0);
  EXPECT_EQ(S().TalkNode, 216);
  EXPECT_EQ(Replies(), (std::vector<std::string>{"", "", "", "", "* Я пока не буду ставить."}));
  Reply(0);
  EXPECT_EQ(S().TalkNode, 216);
  Reply(4);
  EXPECT_FALSE(F().TalkFRM.Visible);

  // Exactly 50 coins are enough for the highest stake, so all four are offered.
  S().Money = 50;
  TalkTo(kHall, kCroupier);
  EXPECT_EQ(Replies(), (std::vector<std::string>{"* Поставить $5.", "* Поставить $10.", "* Поставить $25.",
                                                 "* Поставить $50.", "* Я пока не буду ставить."}));
}

}  // namespace
}  // namespace korvessa::testing
