// The peaceful figures of the road, talked to on the battle screen: trade,
// robbery and the fights it starts, gifts, lessons, skins and departures.
#include "items/catalogue.h"
#include "talk/quest_cells.h"
#include "tests/battle/battle_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

class RoadTalk : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartWalking();
    S().HP = 40;
  }
  // A click on a figure; the node it opened, 0 for none.
  int TalkTo(int figure) {
    F().TalkFRM.Visible = false;
    S().TalkNode = 0;
    Click(F().Enemy[figure]);
    Advance(600);
    return F().TalkFRM.Visible ? int(S().TalkNode) : 0;
  }
  // A reply clicked with the die at `r`; then the moment passes.
  void Answer(int slot, int r = 5) {
    S().Roll10 = r;
    Click(F().Phrase[slot]);
    Advance(600);
  }
  std::string Caption(int slot) { return F().Phrase[slot].Caption; }
  int Count(int item) {
    int n = 0;
    for (int slot = 0; slot <= 30; ++slot) n += S().InvItems[slot] == item;
    return n;
  }
};

TEST_F(RoadTalk, TheMerchantTradesOnTheDieOfTheClickAndHisGuardHasNothingToSay) {
  Form1& f = F();
  Meet(12, 5);
  EXPECT_EQ(TalkTo(1), 0);
  EXPECT_EQ(TalkTo(2), 320);
  EXPECT_EQ(S().Money, 300 + 7 + 55);  // the presses took the guard's and the merchant's coins
  // The click that talks also sets the enemies' timer going, idle in peace.
  EXPECT_TRUE(f.EnemyTimer.Enabled());
  Advance(3000);
  EXPECT_EQ(S().HP, 40);

  S().TalkSkill = 2;
  S().TraderStock[8] = ItemG11;
  Answer(0, 3);
  EXPECT_TRUE(f.BarterFRM.Visible);
  EXPECT_EQ(S().TalkNode, 320);
  EXPECT_EQ(f.NPCTalkLbl.Caption, "    Торговля - это хорошо. Смотри, выбирай.");
  EXPECT_EQ(S().TradeBonus, 2 + 3);
  EXPECT_EQ(f.BSMoney.Caption, "$362");
  const int stock[] = {ItemStimpak, ItemUzi, ItemMutantFruit, ItemScienceBook, ItemAmmoPack, ItemBeer, ItemBooze};
  for (int slot = 0; slot <= 6; ++slot) EXPECT_EQ(S().TraderStock[slot], stock[slot]) << slot;
  EXPECT_EQ(S().TraderStock[8], 0);
}

TEST_F(RoadTalk, RobbingTheMerchantTurnsTheEncounterIntoAFightThatWaitsForTheFirstShot) {
  Form1& f = F();
  Meet(13, 5);
  ASSERT_EQ(TalkTo(2), 320);
  Answer(1);
  EXPECT_EQ(S().TalkNode, 321);
  EXPECT_EQ(LastLog(), "* Торговец стал врагом!");
  EXPECT_EQ(Caption(0), "* [Далее]");
  Answer(0);
  EXPECT_FALSE(f.TalkFRM.Visible);
  EXPECT_EQ(S().EncounterMode, 1);
  EXPECT_FALSE(f.ExitGridToMap2.Visible);
  EXPECT_TRUE(Holds(f.Enemy[2], f.EnemyShoot[2]));
  EXPECT_EQ(f.Enemy[2].AnimLoops, 1);
  EXPECT_FALSE(f.Enemy[2].AnimPlaying());
  EXPECT_TRUE(Holds(f.Enemy[1], f.EnemyShoot[1]));  // the guard kept his aim
  EXPECT_TRUE(Holds(f.You, f.YouShoot));
  EXPECT_FALSE(f.You.AnimPlaying());
  // Nobody fires before the player does.
  EXPECT_FALSE(f.EnemyTimer.Enabled());
  Advance(5000);
  EXPECT_EQ(S().HP, 40);
  EXPECT_EQ(S().EnemyShots[1], 20);

  Shoot(2, 3, 5);
  EXPECT_EQ(S().Ammo, 29);
  EXPECT_EQ(S().EnemyHP[2], 40 - 7);
  EXPECT_TRUE(f.EnemyTimer.Enabled());
  Advance(f.EnemyTimer.Interval());
  EXPECT_EQ(S().EnemyShots[1], 19);
  EXPECT_EQ(S().EnemyShots[2], 9);
}

TEST_F(RoadTalk, TheGhoulGivesAStimpakAndGoesOrFightsWhenRobbed) {
  Form1& f = F();
  Meet(15, 5);
  EXPECT_EQ(TalkTo(2), 0);  // hidden: there is no second figure
  ASSERT_EQ(TalkTo(1), 326);
  Answer(0);
  EXPECT_EQ(S().TalkNode, 339);
  const int stimpaks = Count(ItemStimpak);
  Answer(0);
  EXPECT_EQ(S().TalkNode, 327);
  EXPECT_EQ(Count(ItemStimpak), stimpaks + 1);
  EXPECT_FALSE(f.Enemy[1].Visible);
  Answer(0);
  EXPECT_FALSE(f.TalkFRM.Visible);
  EXPECT_EQ(S().EncounterMode, 2);
  EXPECT_TRUE(f.ExitGridToMap2.Visible);

  WalkOn();
  Meet(15, 5);
  ASSERT_EQ(TalkTo(1), 326);
  Answer(1);
  EXPECT_FALSE(f.TalkFRM.Visible);
  EXPECT_EQ(S().EncounterMode, 1);
  EXPECT_FALSE(f.ExitGridToMap2.Visible);
  EXPECT_TRUE(Holds(f.Enemy[1], f.EnemyShoot[1]));
  EXPECT_EQ(f.EnemyShoot[1].AnimSource(), Anim("\\Gfx\\NMGhulA1"));
  EXPECT_FALSE(f.EnemyTimer.Enabled());
}

TEST_F(RoadTalk, TheHermitTeachesABeginnerForCoinsAndPrayerCleansesForMore) {
  Form1& f = F();
  Meet(20, 5);
  EXPECT_EQ(TalkTo(2), 0);
  S().MedicSkill = 2;
  S().Money = 310;
  ASSERT_EQ(TalkTo(1), 322);
  EXPECT_FALSE(Caption(2).empty());
  Answer(2);
  ASSERT_EQ(S().TalkNode, 318);
  Answer(1);
  EXPECT_EQ(S().TalkNode, 319);
  EXPECT_EQ(S().Money, 10);
  EXPECT_EQ(S().MedicSkill, 3);
  Answer(0);
  EXPECT_FALSE(f.TalkFRM.Visible);

  // Past the beginner's level the lesson is neither offered nor answered.
  ASSERT_EQ(TalkTo(1), 322);
  EXPECT_EQ(Caption(2), "");
  Answer(2);
  EXPECT_EQ(S().TalkNode, 322);

  // The prayer: $1000, and the radiation is gone.
  S().RadDose = 250;
  for (int money : {999, 1000}) {
    SCOPED_TRACE(money);
    S().Money = money;
    ASSERT_EQ(TalkTo(1), 322);
    for (int slot : {0, 0, 1, 1}) Answer(slot);
    ASSERT_EQ(S().TalkNode, 456);
    EXPECT_EQ(Caption(1).empty(), money < 1000);
    Answer(1);
  }
  EXPECT_EQ(S().TalkNode, 457);
  EXPECT_EQ(S().Money, 0);
  EXPECT_EQ(S().RadDose, 0);
}

TEST_F(RoadTalk, TrappersSellSkinsOneAfterAnotherWhileTheCoinsLast) {
  Form1& f = F();
  Meet(16, 5);
  S().Money = 150;
  EXPECT_EQ(TalkTo(2), 328);
  ASSERT_EQ(TalkTo(1), 328);
  Answer(2);
  ASSERT_EQ(S().TalkNode, 330);
  EXPECT_EQ(Caption(0), "* Золотые (100)");
  EXPECT_EQ(Caption(1), "* Серебрянные (50)");
  Answer(0);
  EXPECT_EQ(S().Money, 50);
  EXPECT_EQ(Count(ItemGoldenSkin), 1);
  EXPECT_EQ(LastLog(), "* Ты купил шкуру золотого гекко.");
  Answer(0);
  EXPECT_EQ(S().Money, 50);
  EXPECT_EQ(Count(ItemGoldenSkin), 1);
  Answer(1);
  EXPECT_EQ(S().Money, 0);
  EXPECT_EQ(Count(ItemSilverSkin), 1);
  EXPECT_EQ(LastLog(), "* Ты купил шкуру серебрянного гекко.");
  EXPECT_EQ(S().TalkNode, 330);
  EXPECT_TRUE(f.TalkFRM.Visible);
}

TEST_F(RoadTalk, TheSavagesRunBehindARockAndTheWayOffStaysOpen) {
  Form1& f = F();
  for (int answer : {0, 1}) {
    SCOPED_TRACE(answer);
    WalkOn();
    Meet(19, 5);
    ASSERT_EQ(TalkTo(2 - answer), 331);
    for (int step = 0; step < 5; ++step) Answer(0);
    ASSERT_EQ(S().TalkNode, 336);
    Answer(answer);
    EXPECT_EQ(S().TalkNode, 337 + answer);
    Answer(0);
    EXPECT_FALSE(f.TalkFRM.Visible);
    EXPECT_FALSE(f.Enemy[1].Visible);
    EXPECT_FALSE(f.Enemy[2].Visible);
    EXPECT_EQ(S().EncounterMode, 2);
    EXPECT_TRUE(f.ExitGridToMap2.Visible);
  }
}

TEST_F(RoadTalk, ThePaladinGivesOneGiftAGameAndTakesAMockeryOutOfTheTalkSkill) {
  Form1& f = F();
  S().Luck = 10;
  Meet(21, 5);
  EXPECT_EQ(TalkTo(2), 0);  // the gecko
  const int charisma = S().Charisma, armour = S().ArmorClass;
  ASSERT_EQ(TalkTo(1), 400);
  EXPECT_EQ(Caption(0), "* Да, вы отлиные ребята. Меня зовут Ким. Раз уж встретились... поболтаем?");
  EXPECT_EQ(Caption(4), "");
  Answer(0);
  ASSERT_EQ(S().TalkNode, 370);
  Answer(1);
  ASSERT_EQ(S().TalkNode, 372);
  EXPECT_EQ(S().Charisma, charisma + 2);
  EXPECT_EQ(S().QuestFlags[FlagPaladinGift], 1);
  const std::string thanks = Caption(0);
  Answer(0);
  EXPECT_FALSE(f.TalkFRM.Visible);
  EXPECT_FALSE(f.Enemy[1].Visible);

  // Met again (the other kind that brings him): no more gifts.
  WalkOn();
  Meet(14, 5);
  ASSERT_EQ(TalkTo(1), 400);
  Answer(1);
  Answer(2);
  ASSERT_EQ(S().TalkNode, 373);
  EXPECT_EQ(S().ArmorClass, armour);
  EXPECT_NE(Caption(0), thanks);
  EXPECT_EQ(Caption(0), "* Пока.");

  // The mockery costs a point of the talk skill every time; he stays.
  S().TalkSkill = 1;
  for (int left : {0, -1}) {
    ASSERT_EQ(TalkTo(1), 400);
    Answer(2);
    EXPECT_EQ(S().TalkSkill, left);
    EXPECT_EQ(LastLog(), "* Разговор понизился на 1.");
    EXPECT_FALSE(f.TalkFRM.Visible);
    EXPECT_TRUE(f.Enemy[1].Visible);
    EXPECT_TRUE(f.Enemy[2].Visible);
  }

  // Who has heard of Liein's book has a joke for him.
  S().QuestFlags[FlagLieinBook] = 1;
  ASSERT_EQ(TalkTo(1), 400);
  EXPECT_FALSE(Caption(4).empty());
  Answer(4);
  EXPECT_EQ(S().TalkNode, 362);
  EXPECT_NE(f.NPCTalkLbl.Caption.find("Ким"), std::string::npos);
}

}  // namespace
}  // namespace korvessa::testing
