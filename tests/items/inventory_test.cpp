// The inventory screen: opening, descriptions, scrolling, and the weapon set-up
// that closing it applies.
#include "tests/items/items_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

// Press and Release are checked apart: the click sound, the summary and the pictures are tested
// after the press, the switch from the character panel to the inventory after the release.
TEST_F(ItemsTest, TheInventoryButtonOpensTheScreenWithTheSummaryAndEveryCellDrawn) {
  Form1& f = F();
  f.CharFRM.Visible = true;
  S().Money = 1234;
  SetInventory({32, 5, 5, 18});
  // Cells drawn only at the opening: the state changed without a refresh.
  int clicks = f.PipSound.Starts();
  Press(f.InvBtn);
  EXPECT_EQ(f.PipSound.Starts(), clicks + 1);
  EXPECT_EQ(f.InvBtn.Picture(), f.Pics[3].Picture());
  // The inventory has 31 slots and four are filled, so 31 - 4 = 27 are free, and the summary's two
  // counts add up to 31.
  EXPECT_EQ(S().FreeSlots, 27);
  EXPECT_EQ(Description(),
            "Свободного места в инвенаре:27.         Занято: 4.               Деньги: 1234 монет.");
  EXPECT_EQ(f.Inv[3].Picture(), Pic(18));
  // Slot 4 is the first empty one, and an empty cell shows the picture of item 0.
  EXPECT_EQ(f.Inv[4].Picture(), Pic(0));
  EXPECT_EQ(f.HandSlot.Picture(), Pic(1));
  Release(f.InvBtn);
  EXPECT_EQ(f.InvBtn.Picture(), f.Pics[2].Picture());
  EXPECT_FALSE(f.CharFRM.Visible);
  EXPECT_TRUE(f.InvFRM.EffectivelyVisible());
  EXPECT_TRUE(f.Inv[0].EffectivelyVisible());
}

TEST_F(ItemsTest, AFullInventoryOpensWithNoneFreeAndAllTaken) {
  FillInventory(5);
  OpenInventory();
  EXPECT_EQ(Description(), "Свободного места в инвенаре:0.         Занято: 31.               Деньги: 300 монет.");
}

TEST_F(ItemsTest, ClickingACellOrTheHandSlotShowsItsDescriptionWithItsRounds) {
  // The second list gives the rounds slot by slot, so item 10 in slot 0 holds 3.
  SetInventory({10, 5, 0}, {3, 0, 0});
  S().HandItem = 13;
  S().HandRounds = 42;
  OpenInventory();
  Click(F().Inv[0]);
  EXPECT_EQ(Description(), *InventoryText(10, 3));
  Advance(1000);
  Click(F().Inv[1]);
  EXPECT_EQ(Description(), *InventoryText(5, 0));
  Advance(1000);
  Click(F().Inv[2]);  // empty: nothing changes
  EXPECT_EQ(Description(), *InventoryText(5, 0));
  Click(F().HandSlot);
  EXPECT_EQ(Description(), *HandText(13, 42));
  // A hand item without a hand-slot text leaves the description.
  S().HandItem = 35;
  Advance(1000);
  // Codes above 32 have no hand text, so the click on item 35 keeps the words for item 13 with its
  // 42 rounds.
  Click(F().HandSlot);
  EXPECT_EQ(Description(), *HandText(13, 42));
}

TEST_F(ItemsTest, TheListScrollsOneRowPerPressBetweenItsEndsAndKeepsItsPlace) {
  Form1& f = F();
  OpenInventory();
  PressAndRelease(f.InvUp);  // already at the top
  EXPECT_EQ(f.Inv[0].Top, 0);
  Press(f.InvDown);
  EXPECT_EQ(f.InvDown.Picture(), f.Pics[9].Picture());
  Release(f.InvDown);
  EXPECT_EQ(f.InvDown.Picture(), f.Pics[7].Picture());
  EXPECT_EQ(f.Inv[0].Top, -720);
  // All cells move together: the last one starts at 30 * 720 = 21600 and stands at 20880 after one
  // press.
  EXPECT_EQ(f.Inv[30].Top, 30 * 720 - 720);
  for (int i = 0; i < 40; ++i) PressAndRelease(f.InvDown);
  EXPECT_EQ(f.Inv[30].Top, 1440);  // 28 presses reach the last row, then it stops
  // 21600 - 28 * 720 = 1440, so 28 of the 41 presses move the list and the rest change nothing.
  EXPECT_EQ(f.Inv[0].Top, -28 * 720);
  CloseInventory();
  OpenInventory();
  // Neither closing nor opening puts the list back to the top.
  EXPECT_EQ(f.Inv[30].Top, 1440);
  Press(f.InvUp);
  EXPECT_EQ(f.InvUp.Picture(), f.Pics[8].Picture());
  Release(f.InvUp);
  EXPECT_EQ(f.InvUp.Picture(), f.Pics[6].Picture());
  EXPECT_EQ(f.Inv[30].Top, 1440 + 720);
}

TEST_F(ItemsTest, ClosingSetsTheFireIntervalFromTheHandWeaponAndAgility) {
  struct Case {
    int hand, agility, interval;
  };
  // With weapon 1, agility 7 instead of 5 shortens the interval from 600 to 560.
  const Case cases[] = {{1, 5, 600}, {1, 7, 560}, {10, 5, 1100}, {14, 7, 860}};
  for (const Case& c : cases) {
    S().HandItem = c.hand;
    S().Agility = c.agility;
    // The second round shows that the interval is worked out afresh at each closing. Taking the
    // agility bonus off the timer's current value would shorten it again.
    for (int twice = 0; twice < 2; ++twice) {
      OpenInventory();
      Press(F().InvExitBtn);
      EXPECT_EQ(F().InvExitBtn.Picture(), F().Pics[1].Picture());
      Release(F().InvExitBtn);
      EXPECT_EQ(F().InvExitBtn.Picture(), F().Pics[0].Picture());
      EXPECT_FALSE(F().InvFRM.Visible);
      EXPECT_EQ(F().AllowToShootTimer.Interval(), c.interval) << c.hand << " " << c.agility;
    }
  }
}

TEST_F(ItemsTest, ClosingAppliesTheHandWeaponsGroupSoundAndPose) {
  struct Case {
    int hand;
    int encounterMode, enemy1, enemy2;
    const char* sound;
    const char* shoot;
    const char* stand;
    const char* town;
    bool shooting;
  };
  // The last column expects the shooting pose only in encounter mode 1 with an enemy above 0 HP.
  // The first two rows have one living enemy each, in either place; the third has both alive but
  // mode 2; the fourth has mode 1 with enemies at 0 and -4.
  const Case cases[] = {
      {1, 1, 10, 0, "\\Sound\\Sfx\\S", "\\Gfx\\HMCmbtA1", "\\Gfx\\HMCmbtSmgS", "\\Gfx\\HMCmbtS1", true},
      {13, 1, 0, 3, "\\Sound\\Sfx\\S2", "\\Gfx\\HMCmbtRA1", "\\Gfx\\HMCmbtRflS", "\\Gfx\\HMCmbtS2", true},
      {10, 2, 10, 10, "\\Sound\\Sfx\\S3", "\\Gfx\\HMCmbtRA1", "\\Gfx\\HMCmbtRflS", "\\Gfx\\HMCmbtS2", false},
      {17, 1, 0, -4, "\\Sound\\Sfx\\S", "\\Gfx\\HMCmbtA1", "\\Gfx\\HMCmbtSmgS", "\\Gfx\\HMCmbtS1", false},
  };
  Form1& f = F();
  for (const Case& c : cases) {
    S().HandItem = c.hand;
    S().EncounterMode = c.encounterMode;
    S().EnemyHP[1] = c.enemy1;
    S().EnemyHP[2] = c.enemy2;
    OpenInventory();
    CloseInventory();
    EXPECT_EQ(f.SoundP1.SoundFile(), c.sound) << c.hand;
    // Animations are compared by reference, so loading the same path again has to give an equal
    // one.
    EXPECT_EQ(f.YouShoot.AnimSource(), App().LoadAnimation(c.shoot)) << c.hand;
    EXPECT_EQ(f.YouDie.AnimSource(), App().LoadAnimation("\\Gfx\\HMCmbtD1")) << c.hand;
    EXPECT_EQ(f.YouStand.AnimSource(), App().LoadAnimation(c.stand)) << c.hand;
    EXPECT_EQ(f.TownYou.AnimSource(), App().LoadAnimation(c.town)) << c.hand;
    // The figure takes one of the two animations just set for the weapon, so it has to be chosen
    // after them.
    EXPECT_EQ(f.You.AnimSource(), c.shooting ? f.YouShoot.AnimSource() : f.YouStand.AnimSource()) << c.hand;
  }
  EXPECT_EQ(f.SoundP1.Starts(), 0);  // selected, not played
}

TEST_F(ItemsTest, ANonWeaponInTheHandKeepsTheIntervalSoundAndAnimations) {
  Form1& f = F();
  OpenInventory();
  CloseInventory();  // the G3A1
  // The first closing has applied the starting weapon, so there is a known sound and animation for
  // the second closing to leave alone.
  const AnimationRef shoot = f.YouShoot.AnimSource();
  S().HandItem = 39;
  // 950 is set by hand and differs from the 600 that weapon 1 gives at agility 5, so a
  // recalculated interval would be noticed.
  f.AllowToShootTimer.SetInterval(950);
  OpenInventory();
  CloseInventory();
  EXPECT_EQ(f.AllowToShootTimer.Interval(), 950);
  EXPECT_EQ(f.SoundP1.SoundFile(), "\\Sound\\Sfx\\S");
  EXPECT_EQ(f.YouShoot.AnimSource(), shoot);
}

}  // namespace
}  // namespace korvessa::testing
