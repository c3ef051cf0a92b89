// The bar 'Золотой Гекко': Sajag's drinks, counter, paid answers and his
// formatting job; John Sullivan's spear.
#include "tests/talk/klamath_fixture.h"

namespace korvessa::testing {
namespace {

using namespace talk;

// Drives the talks of the bar's two speakers and checks what each reply costs, gives or unlocks.
// Most tables reset the shared game state, open a node, choose one slot and compare the results,
// while the longer tests follow one quest flag through several conversations. Some effects belong
// to the showing of a node and not to the reply that leads there, so opening or redrawing such a
// node counts as well.
constexpr int kSajag = 0, kSullivan = 1;
using GoldenGecko = KlamathTalk;

// Slots 0 to 3 mark Sajag as met, with reputation changes of 0, -1, +2 and -1. Slot 4 changes
// nothing, and as it is the last row, the talk after the loop must open at 83 again.
TEST_F(GoldenGecko, SajagsGreetingsMarkHimMetButLeavingDoesNot) {
  struct Case {
    int slot, rep, met;
  } cases[] = {{0, 0, 1}, {1, -1, 1}, {2, 2, 1}, {3, -1, 1}, {4, 0, 0}};
  for (const Case& c : cases) {
    S().RepKlamath = 0;
    S().QuestFlags[FlagMetSajag] = 0;
    ASSERT_TRUE(TalkTo(kBar, kSajag));
    EXPECT_EQ(S().TalkNode, 83);
    Reply(c.slot);
    EXPECT_EQ(S().RepKlamath, c.rep) << c.slot;
    EXPECT_EQ(S().QuestFlags[FlagMetSajag], c.met) << c.slot;
  }
  ASSERT_TRUE(TalkTo(kBar, kSajag));
  EXPECT_EQ(S().TalkNode, 83);  // the leaver is greeted again
  Reply(0);
  EXPECT_EQ(Line(), "Ким, рейнджер! Хочешь выпить?");
}

// Each price is tried at its edge: beer 5 against 4, booze 15 against 14, and 35 against 34 at
// node 98. The last price there is 58, since 57 is refused and 60 leaves 2. Node 88 is the
// refusal, and it keeps coins, pack and reputation as they were.
TEST_F(GoldenGecko, SajagChargesForDrinksOnlyWhatThePlayerHolds) {
  struct Case {
    int from, slot, money, node, left, item, count, rep;
  } cases[] = {
      {85, 0, 5, 87, 0, ItemBeer, 1, 0},    {85, 0, 4, 88, 4, ItemBeer, 0, 0},
      {85, 1, 15, 87, 0, ItemBooze, 1, 0},  {85, 1, 14, 88, 14, ItemBooze, 0, 0},
      {98, 0, 35, 86, 0, ItemNone, 0, -1},  {98, 0, 34, 88, 34, ItemNone, 0, 0},
      {98, 1, 57, 88, 57, ItemNone, 0, 0},  {98, 1, 60, 86, 2, ItemNone, 0, -1},
  };
  for (const Case& c : cases) {
    EmptyInventory();
    S().Money = c.money;
    S().RepKlamath = 0;
    Open(c.from);
    Reply(c.slot);
    EXPECT_EQ(S().TalkNode, c.node) << c.from << "/" << c.slot << " " << c.money;
    EXPECT_EQ(S().Money, c.left) << c.from << "/" << c.slot << " " << c.money;
    if (c.item) {
      EXPECT_EQ(Count(c.item), c.count) << c.money;
    }
    EXPECT_EQ(S().RepKlamath, c.rep) << c.from << "/" << c.slot << " " << c.money;
  }
  // The last row stopped at node 86 with reputation -1. Redrawing the node gives -2 and opening it
  // anew gives -3, so the loss hangs on the showing.
  F().ShowTalkNode();  // every retching costs the town's goodwill again
  EXPECT_EQ(S().RepKlamath, -2);
  Open(86);
  EXPECT_EQ(S().RepKlamath, -3);
}

// The roll picks the tip in bands: 1 to 3 beer, 4 to 6 booze, 7 to 9 the golden gecko and 10 the
// silver one. The rows take both ends of each band.
TEST_F(GoldenGecko, TheMenuEndsWithTheTipOfTheDay) {
  struct Case {
    int roll;
    const char* tip;
  } cases[] = {{1, "пиво"}, {3, "пиво"}, {4, "буз"}, {6, "буз"},
               {7, "золотого"}, {9, "золотого"}, {10, "серебряного"}};
  for (const Case& c : cases) {
    // The roll has to be set before the node opens, because the tip is part of the line shown.
    S().Roll10 = c.roll;
    Open(85);
    // A result of 0 from rfind with start 0 means that the line begins with this text; the tip may
    // follow anywhere.
    EXPECT_EQ(Line().rfind("Вот все, что у нас есть, Ким. Смотри, выбирай... ", 0), 0u) << c.roll;
    EXPECT_NE(Line().find(c.tip), std::string::npos) << c.roll << ": " << Line();
  }
}

TEST_F(GoldenGecko, EachAnswerCostsFiftyAndThePasswordHintOnlyStartsTheSearch) {
  S().Money = 49;
  Open(89);
  EXPECT_EQ(Replies()[1], "");
  Reply(1);
  EXPECT_EQ(S().TalkNode, 89);
  EXPECT_EQ(S().Money, 49);

  S().Money = 100;
  // With 100 coins two questions can be paid: 100 - 50 leaves 50, and the second takes exactly the
  // rest.
  Open(89);
  Reply(1);
  EXPECT_EQ(S().TalkNode, 90);
  EXPECT_EQ(S().Money, 50);
  EXPECT_EQ(Line(), "   О чем хотел спросить, Ким?...");
  Reply(1);
  EXPECT_EQ(S().TalkNode, 92);
  EXPECT_EQ(S().QuestFlags[FlagGatePassword], 1);
  Reply(0);
  EXPECT_EQ(S().TalkNode, 89);
  Reply(1);
  EXPECT_EQ(S().Money, 0);
  Reply(3);  // a stupid question
  EXPECT_EQ(S().TalkNode, 94);

  // Dean's hint and the name found in the card index are not taken back.
  for (int known : {0, 1, 2, 3}) {
    S().QuestFlags[FlagGatePassword] = known;
    Open(92);
    // Showing the hint lifts only 0 to 1; the values 1, 2 and 3 must come through unchanged.
    EXPECT_EQ(S().QuestFlags[FlagGatePassword], known == 0 ? 1 : known) << known;
  }
}

// The table covers the work reply of node 84. With nothing formatted, job 0 gets the offer at 95,
// while 1 and 2 stay at 84; with the computer formatted, 0 and 2 lead to 96. Job 1 with the
// computer formatted is the paying case, played out below.
TEST_F(GoldenGecko, SajagsJobRunsFromTheOfferToThePay) {
  struct Case {
    int job, formatted, node;
  } cases[] = {{0, 0, 95}, {0, 1, 96}, {2, 1, 96}, {1, 0, 84}, {2, 0, 84}};
  for (const Case& c : cases) {
    Cells({{FlagSajagJob, c.job}, {FlagBucknerComputerFormatted, c.formatted}});
    Open(84);
    Reply(3);
    EXPECT_EQ(S().TalkNode, c.node) << c.job << "/" << c.formatted;
  }

  // The table leaves the job at 2, so the flags are set back; FlagMetSajag at 1 skips the first
  // greeting.
  Cells({{FlagMetSajag, 1}, {FlagSajagJob, 0}, {FlagBucknerComputerFormatted, 0}});
  S().Money = 0;
  S().RepKlamath = 5;
  ASSERT_TRUE(TalkTo(kBar, kSajag));
  Reply(3);
  EXPECT_EQ(S().TalkNode, 95);
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);
  EXPECT_EQ(S().QuestFlags[FlagSajagJob], 1);
  EXPECT_TRUE(Logged("* Задание получено."));

  ASSERT_TRUE(TalkTo(kBar, kSajag));
  EXPECT_EQ(S().TalkNode, 84);  // not done yet
  S().QuestFlags[FlagBucknerComputerFormatted] = 1;
  ASSERT_TRUE(TalkTo(kBar, kSajag));
  EXPECT_EQ(S().TalkNode, 97);
  EXPECT_EQ(Line(), "   Отличная работа, Ким. Вот твои обещанные $2000. Если мне снова что-то понадобится, "
                    "то я тебе скажу...");
  // The pay comes with the opening of the talk, before any reply: 0 + 2000 coins, and reputation 5
  // - 3 = 2. Job 2 then keeps the next talk at 84 without a second payment.
  EXPECT_EQ(S().Money, 2000);  // paid once by the one showing
  EXPECT_EQ(S().RepKlamath, 2);
  EXPECT_EQ(S().QuestFlags[FlagSajagJob], 2);
  Reply(0);
  ASSERT_TRUE(TalkTo(kBar, kSajag));
  EXPECT_EQ(S().TalkNode, 84);
  EXPECT_EQ(S().Money, 2000);
}

TEST_F(GoldenGecko, SajagTradesByStockRuleBWithTheKlamathBonus) {
  S().RepKlamath = 7;
  S().Roll10 = 3;
  Open(84);
  Reply(2);
  EXPECT_TRUE(F().BarterFRM.Visible);
  EXPECT_EQ(Line(), "    Да, есть кое-что. Посмотри на прилавок...");
  // The bonus equals the reputation of 7 set above. The stock is compared slot by slot, so its
  // order matters too.
  EXPECT_EQ(S().TradeBonus, 7);
  const int expected[] = {ItemM3A1, ItemScoutMagazine, ItemLockpicks, ItemHerbPouch,
                          ItemAmmoPack, ItemSilverSkin, ItemGoldenSkin};
  for (int slot = 0; slot < 7; ++slot) EXPECT_EQ(S().TraderStock[slot], expected[slot]) << slot;
  EXPECT_EQ(S().TalkNode, 84);
}

TEST_F(GoldenGecko, JohnsGreetingsMarkHimMet) {
  struct Case {
    int slot, rep, met;
  } cases[] = {{0, 1, 1}, {1, 2, 1}, {2, 0, 0}};
  for (const Case& c : cases) {
    S().RepKlamath = 0;
    S().QuestFlags[FlagMetSullivan] = 0;
    ASSERT_TRUE(TalkTo(kBar, kSullivan));
    EXPECT_EQ(Replies()[0], "* Ким. Просто Ким.");
    Reply(c.slot);
    EXPECT_EQ(S().RepKlamath, c.rep) << c.slot;
    EXPECT_EQ(S().QuestFlags[FlagMetSullivan], c.met) << c.slot;
  }
}

// FlagSpearQuest goes from 1 when John asks, through 2 when the spear is bought, to 3 when he has
// it. The lesson adds 2 but stops at 10: 5 becomes 7, 9 becomes 10, and 10 stays with another
// message.
TEST_F(GoldenGecko, JohnsSpearIsAskedForOnceAndRewardedWithLessons) {
  Cells({{FlagMetSullivan, 1}});
  ASSERT_TRUE(TalkTo(kBar, kSullivan));
  EXPECT_EQ(Line(), "   Ну что ж, Ким. Давай побеседуем...");
  Reply(2);
  EXPECT_EQ(S().TalkNode, 105);
  EXPECT_NE(Line().find("копье"), std::string::npos);
  EXPECT_EQ(S().QuestFlags[FlagSpearQuest], 1);
  const std::string asked = Line();
  Reply(0);
  EXPECT_EQ(Line(), "   Как там с копьем, Ким?...");
  Reply(2);
  EXPECT_NE(Line(), asked);  // he needs nothing more
  EXPECT_EQ(S().QuestFlags[FlagSpearQuest], 1);

  struct Case {
    int skill, after;
    const char* logged;
  } cases[] = {
      {5, 7, "* Саливан - отличный наставник. (Ручное оружие +2)"},
      {9, 10, "* Саливан - отличный наставник. (Ручное оружие +2)"},
      {10, 10, "* Ты не узнал ничего нового из наставлений Джона Саливана."},
  };
  for (const Case& c : cases) {
    EmptyInventory();
    S().InvItems[30] = ItemSullivanSpear;
    // The round before ended at 3, so the flag must go back to 2 or John would not ask for the
    // spear again.
    S().QuestFlags[FlagSpearQuest] = 2;  // bought from Tubby
    S().WeaponSkill = c.skill;
    ASSERT_TRUE(TalkTo(kBar, kSullivan));
    // Cleared after the talk opens, because the log is later compared as a whole and may hold only
    // the lesson's message.
    F().MsgBoxLbl.Caption.clear();
    EXPECT_EQ(S().TalkNode, 107);
    EXPECT_EQ(Line(), "   Ким,  здорово. Как там насчет копья?...");
    Reply(0);
    EXPECT_EQ(S().TalkNode, 108);
    EXPECT_EQ(Count(ItemSullivanSpear), 0);
    EXPECT_EQ(S().QuestFlags[FlagSpearQuest], 3);
    Reply(0);
    EXPECT_FALSE(F().TalkFRM.Visible);
    EXPECT_EQ(S().WeaponSkill, c.after) << c.skill;
    EXPECT_EQ(Log(), std::string(c.logged) + "\r\n") << c.skill;
  }
  ASSERT_TRUE(TalkTo(kBar, kSullivan));
  EXPECT_EQ(Line(), "   Ким, конечно побазарим! Еще раз спасибо тебе за копье...");
  Reply(2);
  EXPECT_EQ(Line(), "   Мне больше ничего не нужно. Спасибо тебе за копье.");
  EXPECT_EQ(Replies()[0], "* Ладно, давай просто поговорим.");
  EXPECT_EQ(S().QuestFlags[FlagSpearQuest], 3);  // asked about work again, he asks for nothing
  Reply(0);
  EXPECT_EQ(S().TalkNode, 101);
  EXPECT_EQ(Line(), "   Ким, конечно побазарим! Еще раз спасибо тебе за копье...");
}

}  // namespace
}  // namespace korvessa::testing
