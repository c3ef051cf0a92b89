// The encounter roll on the road and the set-up of each kind's figures.
#include <set>

#include "items/catalogue.h"
#include "talk/quest_cells.h"
#include "tests/battle/battle_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

TEST_F(BattleTest, OnlyRolls1To21AreEncountersAndLuckWidensTheEmptyEndOfTheCounter) {
  StartOnMap();
  Form1& f = F();
  // Made with Luck 5, the counter runs over 1 .. 26: five values in 26 find nothing.
  ASSERT_EQ(S().Luck, 5);
  std::set<int> seen;
  // Sampling 52 ticks of 1 ms gives twice as many samples as there are values, so the set can fill
  // wherever in its range the counter happens to start.
  for (int ms = 0; ms < 52; ++ms) {
    Advance(1);
    seen.insert(S().EncounterRoll);
  }
  // 26 distinct values with 1 as the smallest and 26 as the largest leave no room for a gap or a
  // stray value.
  EXPECT_EQ(seen.size(), 26u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 26);

  // These are the remaining steps of StartWalking, done separately so that the counter could be
  // sampled on the map first.
  NoEncounters();
  WalkOn();
  // 0 and 22 lie just outside the range 1 to 21 on either side, and 26 is the top of the counter
  // at Luck 5.
  for (int roll : {0, 22, 26}) {
    SCOPED_TRACE(roll);
    Roll(roll, 3);
    EXPECT_TRUE(f.MapTimer.Enabled());
    EXPECT_TRUE(f.TimerForEncounter.Enabled());
    EXPECT_FALSE(f.EncountTimer.Enabled());
    EXPECT_EQ(S().EncounterPending, 0);
  }
  for (int kind = 1; kind <= 21; ++kind) {
    SCOPED_TRACE(kind);
    // The encounter of the previous pass stopped both timers, so each kind needs a walk under way
    // again before the checks below can tell that this roll stopped them.
    WalkOn();
    S().Luck = 10;  // the paladin shows himself
    // Read before the roll, because the encounter has to record the place where the marker stood
    // at that moment.
    const int left = f.LocPicture.Left, top = f.LocPicture.Top;
    Roll(kind, 7);
    EXPECT_FALSE(f.MapTimer.Enabled());
    EXPECT_FALSE(f.TimerForEncounter.Enabled());
    EXPECT_TRUE(f.EncountTimer.Enabled());
    EXPECT_EQ(f.LocPicture.Picture(), f.LocIco[1].Picture());
    EXPECT_EQ(S().EncounterKind, kind);
    EXPECT_EQ(S().EncounterPending, 1);
    // The die is copied when the encounter is found, so the value kept is the 7 of this roll,
    // whatever the die does afterwards.
    EXPECT_EQ(S().AvoidRoll, 7);
    EXPECT_EQ(S().EncounterGround, 2);
    EXPECT_EQ(S().MarkerLeft, left);
    EXPECT_EQ(S().MarkerTop, top);
    // The mode changes between kinds 11 and 12: the mercenary of kind 11 still gets 1, and the
    // merchant of kind 13 gets 2.
    EXPECT_EQ(S().EncounterMode, kind <= 11 ? 1 : 2);
    // The world map stays on show until the prompt.
    EXPECT_TRUE(f.MapFrm.Visible);
    EXPECT_FALSE(f.GameBox.Visible);
  }
}

TEST_F(BattleTest, TheWalkRollsEvery3SecondsAndTheRealCounterStopsItOnAnEncounter) {
  StartWalking();
  Form1& f = F();
  // The counter pinned to one value: the next tick of the roll reads it.
  S().EncounterRollMin = 9;
  // The end of the range is exclusive, so 9 to 10 leaves 9 as the one possible value.
  S().EncounterRollEnd = 10;
  // WalkOn has already used 200 ms, but a full period covers one tick wherever the timer stands in
  // it.
  Advance(3000);
  EXPECT_FALSE(f.MapTimer.Enabled());
  EXPECT_EQ(S().EncounterKind, 9);
  EXPECT_EQ(S().EnemyName[1], "Мобстер");
  const int left = f.LocPicture.Left;
  // One second is well inside the 4 s after which the encounter is forced, so the map is still the
  // screen to look at.
  Advance(1000);
  EXPECT_EQ(f.LocPicture.Left, left);  // the marker stands
}

TEST_F(BattleTest, TheDieShapesTheFiguresAndMaxHPTheirHitPoints) {
  // Rows of the same kind sit on both sides of a turn of the die. Kind 1 at 5 arms the second
  // figure with an Uzi and damage 2 to 10; at 6 he has a Remington and 1 to 12, with another
  // attack pose and shot sound, while his 16 hit points stay. Money can follow the die as well:
  // kind 3 gives 6 and 8 at 5, then 7 and 9 at 6.
  struct Case {
    int kind, r;
    int hp1, hp2;
    int min1, max1, min2, max2;
    int money1, money2;
    int loot1slot0, loot2slot0;
    const char* attack2;
    const char* shot2;
  } cases[] = {
      {1, 5, 12, 16, 2, 10, 2, 10, 5, 5, ItemUzi, ItemUzi, "\\Gfx\\HMMaxA1", "\\Sound\\Sfx\\S"},
      {1, 6, 12, 16, 2, 10, 1, 12, 6, 6, ItemUzi, ItemRemington, "\\Gfx\\NMLthrA1", "\\Sound\\Sfx\\S2"},
      {3, 5, 12, 12, 5, 10, 2, 6, 6, 8, ItemP90c, ItemM3A1, "\\Gfx\\HMMaxA1", "\\Sound\\Sfx\\S"},
      {3, 6, 12, 12, 5, 10, 3, 8, 7, 9, ItemP90c, ItemUzi, "\\Gfx\\HMLthrA1", "\\Sound\\Sfx\\S2"},
      {9, 2, 30, 16, 2, 9, 10, 28, 52, 17, ItemThompson, ItemSniperRifle, "\\Gfx\\NMLthrA1", "\\Sound\\Sfx\\S3"},
      {10, 3, 63, 16, 5, 16, 3, 12, 4, 5, ItemCaws, ItemStimpak, "\\Gfx\\NMGhulA1", "\\Sound\\Sfx\\S2"},
  };
  StartWalking();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " with " + std::to_string(c.r));
    // The expected hit points hold for this maximum only, so a change in how the character is made
    // stops the test here instead of failing row by row.
    ASSERT_EQ(S().MaxHP, 50);
    // No fresh walk is needed between rows: Roll calls the handler directly, and each set-up is
    // written over the one before.
    Roll(c.kind, c.r);
    const GameState& s = S();
    EXPECT_EQ(s.EnemyHP[1], c.hp1);
    EXPECT_EQ(s.EnemyHP[2], c.hp2);
    EXPECT_EQ(s.EnemyDmgMin[1], c.min1);
    EXPECT_EQ(s.EnemyDmgMax[1], c.max1);
    EXPECT_EQ(s.EnemyDmgMin[2], c.min2);
    EXPECT_EQ(s.EnemyDmgMax[2], c.max2);
    EXPECT_EQ(s.EnemyMoney[1], c.money1);
    EXPECT_EQ(s.EnemyMoney[2], c.money2);
    EXPECT_EQ(s.EnemyLoot[1][0], c.loot1slot0);
    EXPECT_EQ(s.EnemyLoot[2][0], c.loot2slot0);
    EXPECT_EQ(F().EnemyShoot[2].AnimSource(), Anim(c.attack2));
    EXPECT_EQ(F().SoundP3.SoundFile(), c.shot2);
    // Hostile figures stand on their attack poses, the player aims.
    for (int i = 1; i <= 2; ++i) {
      EXPECT_TRUE(F().Enemy[i].Visible);
      // Holds also requires a loaded animation, so two empty figures would not pass as a match.
      EXPECT_TRUE(Holds(F().Enemy[i], F().EnemyShoot[i]));
      EXPECT_FALSE(F().Enemy[i].AnimPlaying());
      EXPECT_EQ(F().Enemy[i].AnimLoops, 1);
    }
    EXPECT_TRUE(Holds(F().You, F().YouShoot));
    EXPECT_FALSE(F().You.AnimPlaying());
  }
}

TEST_F(BattleTest, OneFigureKindsAndTheMercenarysTurnOfTheDie) {
  StartWalking();
  Form1& f = F();
  // The cultist: MaxHP - 30; the second figure is gone but keeps its record.
  Roll(1, 5);
  // With MaxHP 50 the cultist gets 50 - 30 = 20. Zero hit points mark the second figure as gone,
  // while his name and minimum damage of 2 are still those of the slaver from kind 1.
  Roll(5, 5);
  EXPECT_EQ(S().EnemyHP[1], 20);
  EXPECT_EQ(S().EnemyHP[2], 0);
  EXPECT_EQ(S().EnemyName[1], "Враждебный сектант");
  EXPECT_EQ(S().EnemyName[2], "Работорговец");
  EXPECT_EQ(S().EnemyDmgMin[2], 2);
  EXPECT_EQ(S().EnemyLoot[1][5], 0);

  // Two separate turns of the die: hit points go from 30 to 100 between 4 and 5, the gun and its
  // damage change between 5 and 6. The middle row has the new hit points with the old gun.
  struct Mercenary {
    int r, hp, min, max, gun;
  } mercenaries[] = {{4, 30, 4, 10, ItemUmp45}, {5, 100, 4, 10, ItemUmp45}, {6, 100, 6, 23, ItemG11}};
  for (const Mercenary& m : mercenaries) {
    SCOPED_TRACE(m.r);
    f.Enemy[2].Visible = true;
    Roll(11, m.r);
    EXPECT_EQ(S().EnemyHP[1], m.hp);
    EXPECT_EQ(S().EnemyDmgMin[1], m.min);
    EXPECT_EQ(S().EnemyDmgMax[1], m.max);
    EXPECT_EQ(S().EnemyLoot[1][0], m.gun);
    EXPECT_FALSE(f.Enemy[2].Visible);  // hidden, not merely left alone
  }

  // The lone bandit takes one pass per shot like everyone else, also after
  // a peaceful encounter left his figure looping.
  f.Enemy[1].AnimLoops = 999;
  Roll(4, 5);
  EXPECT_EQ(S().EnemyHP[1], 25);
  EXPECT_EQ(f.Enemy[1].AnimLoops, 1);
  EXPECT_EQ(f.SoundEnemyDie.SoundFile(), "\\Sound\\Sfx\\BabyD");

  // Flowers do not speak and carry nothing.
  Roll(6, 8);
  EXPECT_EQ(S().EnemyHP[1], 28);
  EXPECT_EQ(S().EnemyHP[2], 28);
  EXPECT_EQ(S().EnemyMoney[1], 0);
  EXPECT_FALSE(f.EnemyTalk[1].Visible);
  EXPECT_FALSE(f.EnemyTalk[2].Visible);
  for (int slot = 0; slot <= 5; ++slot) EXPECT_EQ(S().EnemyLoot[2][slot], 0);
}

TEST_F(BattleTest, ALootSlotThatTakesANewItemDoesNotKeepTheRoundsOfTheOldOne) {
  StartWalking();
  GameState& s = S();
  // An earlier body as the container screen wrote it back: a loaded Uzi in
  // slot 0 and a loaded Remington in slot 4.
  for (int i = 1; i <= 2; ++i) {
    s.EnemyLoot[i] = {ItemUzi, 0, 0, 0, ItemRemington, 0};
    s.EnemyLootRounds[i] = {17, 0, 0, 0, 9, 0};
  }
  Roll(2, 5);
  EXPECT_EQ(s.EnemyLoot[1][0], ItemP90c);
  // Items and rounds lie in parallel arrays, so writing the item alone would leave the P90c with
  // the 17 rounds of the Uzi.
  EXPECT_EQ(s.EnemyLootRounds[1][0], 0);
  // Slots the kind leaves alone keep their item with its own rounds.
  EXPECT_EQ(s.EnemyLoot[1][4], ItemRemington);
  EXPECT_EQ(s.EnemyLootRounds[1][4], 9);
  EXPECT_EQ(s.EnemyLoot[2][0], ItemUzi);
  EXPECT_EQ(s.EnemyLootRounds[2][0], 17);
}

TEST_F(BattleTest, TheMerchantTradesFromAllSixSlotsHisGuardFromThree) {
  StartWalking();
  Form1& f = F();
  // Every slot starts with a filler, so the three zeros expected at the end show that the set-up
  // clears the slots the guard does not use.
  S().EnemyLoot[1] = {9, 9, 9, 9, 9, 9};
  Roll(13, 5);
  // Cells<5> is indexed 0 to 5 and so holds six values.
  EXPECT_EQ(S().EnemyLoot[1], (Cells<5>{ItemP90c, ItemStimpak, ItemAmmoPack, 0, 0, 0}));
  EXPECT_EQ(S().EnemyLoot[2],
            (Cells<5>{ItemUzi, ItemStimpak, ItemScoutMagazine, ItemGeigerCounter, ItemRadAway, ItemBooze}));
  EXPECT_EQ(S().EnemyHP[1], 30);
  EXPECT_EQ(S().EnemyHP[2], 40);
  EXPECT_EQ(S().EnemyMoney[2], 55);
  // The guard aims, the merchant loops his own stance, the player stands at ease.
  EXPECT_TRUE(Holds(f.Enemy[1], f.EnemyShoot[1]));
  EXPECT_FALSE(f.Enemy[1].AnimPlaying());
  EXPECT_EQ(f.Enemy[2].AnimSource(), Anim("\\Gfx\\NMBsnmS1"));
  EXPECT_TRUE(f.Enemy[2].AnimPlaying());
  EXPECT_EQ(f.Enemy[2].AnimLoops, 999);
  EXPECT_EQ(f.EnemyShoot[2].AnimSource(), Anim("\\Gfx\\NMBsnmA1"));
  EXPECT_TRUE(Holds(f.You, f.YouStand));
  EXPECT_TRUE(f.You.AnimPlaying());
}

TEST_F(BattleTest, PeacefulKindsKeepTheFightingRecordOfTheLastSetUp) {
  StartWalking();
  Form1& f = F();
  Roll(9, 2);
  // Kind 17 renames the first figure and raises the second from the 16 hit points of kind 9 to 40.
  // The second name, the Thompson and the shot sound are left over from kind 9, so the order of
  // these two rolls matters.
  Roll(17, 2);
  const GameState& s = S();
  EXPECT_EQ(s.EncounterText, "отряд трапперов");
  EXPECT_EQ(s.EnemyName[1], "Траппер");
  EXPECT_EQ(s.EnemyName[2], "Шаха мобстера");
  EXPECT_EQ(s.EnemyHP[1], 30);
  EXPECT_EQ(s.EnemyHP[2], 40);
  EXPECT_EQ(s.EnemyShots[1], 50);
  EXPECT_EQ(s.EnemyLoot[1][0], ItemThompson);
  EXPECT_EQ(f.SoundP3.SoundFile(), "\\Sound\\Sfx\\S3");
  EXPECT_EQ(f.Enemy[1].AnimSource(), Anim("\\Gfx\\NFLthrSprS1"));
  EXPECT_EQ(f.Enemy[2].AnimSource(), Anim("\\Gfx\\NMPeasS1"));

  // The hermit sits alone, and the player stands still beside him.
  f.Enemy[2].Visible = false;
  Roll(20, 2);
  EXPECT_EQ(f.Enemy[1].AnimSource(), Anim("\\Gfx\\MARobedS1"));
  EXPECT_TRUE(f.Enemy[1].AnimPlaying());
  // The figure was hidden before the roll, so this holds that kind 20 does not bring it back.
  EXPECT_FALSE(f.Enemy[2].Visible);
  EXPECT_TRUE(Holds(f.You, f.YouStand));
  EXPECT_FALSE(f.You.AnimPlaying());
}

TEST_F(BattleTest, ThePaladinMeetsOnlyTheLuckyAndAnyoneElseWalksOn) {
  StartWalking();
  Form1& f = F();
  for (int kind : {14, 21}) {
    SCOPED_TRACE(kind);
    S().Luck = 5;
    // A marker value: if it is still 3 after the roll, the refused meeting has not touched the
    // record.
    S().EncounterKind = 3;
    // A die of 6 is above Luck 5, so there is no meeting; the 5 rolled further down equals Luck
    // and is enough.
    Roll(kind, 6);
    EXPECT_TRUE(f.MapTimer.Enabled());
    EXPECT_TRUE(f.TimerForEncounter.Enabled());
    EXPECT_FALSE(f.EncountTimer.Enabled());
    EXPECT_EQ(S().EncounterKind, 3);
    EXPECT_EQ(f.LocPicture.Picture(), f.LocIco[0].Picture());

    Roll(kind, 5);
    EXPECT_FALSE(f.MapTimer.Enabled());
    EXPECT_EQ(S().EncounterKind, kind);
    EXPECT_EQ(S().EncounterText, "странного геккопаса");
    EXPECT_EQ(S().EnemyName[1], "TRVolds");
    EXPECT_EQ(f.Enemy[1].AnimSource(), Anim("\\Gfx\\HMVoldS1"));
    EXPECT_EQ(f.Enemy[2].AnimSource(), Anim("\\Gfx\\MABrimS1"));
    // The meeting stopped the walk, and the next kind begins by expecting the timers to run.
    WalkOn();
  }
}

TEST_F(BattleTest, ASquadOnItsWayIsSettledByARollThatFindsAnEncounter) {
  StartWalking();
  // At 22 and 26 nothing is found and the flag stays 2, even with a die of 1 against Luck 10.
  // Otherwise a die up to Luck gives 3 and a higher one gives 4. In the last row the die of 5 is
  // above Luck 4, so the paladin of kind 21 does not appear, yet the squad is still settled.
  struct Case {
    int roll, luck, r, raid;
  } cases[] = {{22, 5, 5, 2}, {26, 10, 1, 2}, {3, 5, 5, 3}, {3, 5, 6, 4}, {21, 4, 5, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    // Set again on each pass, since a settled squad leaves 3 or 4 here and the next roll would
    // find none on its way.
    S().QuestFlags[FlagSlaverPostRaid] = 2;
    S().Luck = c.luck;
    Roll(c.roll, c.r);
    EXPECT_EQ(S().QuestFlags[FlagSlaverPostRaid], c.raid);
  }
}

}  // namespace
}  // namespace korvessa::testing
