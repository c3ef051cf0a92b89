// One fight played through as a player plays it: a tile clicked, the walk
// stopped by an encounter, the prompt answered, the figure shot down, its
// coins and body taken, and the walk resumed to its tile.
#include "items/catalogue.h"
#include "tests/battle/battle_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

TEST_F(BattleTest, FromTheMapToVictoryAndBackOnTheRoad) {
  StartOnMap();
  Form1& f = F();
  Advance(40 * 228);  // the first walk reaches the outpost
  ASSERT_TRUE(f.LocPicture.Enabled);

  // A sure shot who cannot be hurt, and never forced into a meeting.
  GameState& s = S();
  s.WeaponSkill = 10;
  s.Luck = 10;
  s.ArmorClass = 20;
  s.OutdoorsSkill = 11;
  // The road holds a lone bandit: the encounter counter kept on 4.
  s.EncounterRollMin = 4;
  s.EncounterRollEnd = 5;

  Click(f.Tile[53]);
  Advance(2999);
  ASSERT_TRUE(f.MapTimer.Enabled());
  Advance(1);
  EXPECT_FALSE(f.MapTimer.Enabled());
  EXPECT_EQ(f.LocPicture.Picture(), f.LocIco[1].Picture());
  const int stoppedAt = f.LocPicture.Left;

  Advance(4000);
  ASSERT_TRUE(f.ExitBox.Visible);
  EXPECT_EQ(f.YNMsg.Caption, "Хотите встретить бандита-одиночку?");
  EXPECT_EQ(f.LocPicture.Left, stoppedAt);
  Click(f.Yea);
  ASSERT_TRUE(f.BattleFRM.EffectivelyVisible());
  EXPECT_TRUE(f.Enemy[1].EffectivelyVisible());
  EXPECT_FALSE(f.Enemy[2].Visible);
  EXPECT_FALSE(f.ExitGridToMap2.Visible);
  EXPECT_EQ(LastLog(), "* Вы встретили бандита-одиночку.");
  const int bandit = s.EnemyHP[1];
  EXPECT_EQ(bandit, 25);
  const int coins = s.EnemyMoney[1];
  const int money = s.Money;

  Advance(2000);  // he waits for the first shot
  EXPECT_EQ(s.EnemyShots[1], 20);
  int clicks = 0;
  while (s.EnemyHP[1] > 0 && clicks < 20) {
    App().MoveOver(f.Enemy[1]);
    Click(f.Enemy[1]);
    ++clicks;
    Advance(1000);
  }
  ASSERT_LT(s.EnemyHP[1], 1) << "after " << clicks << " clicks";
  EXPECT_GE(clicks, 2);
  EXPECT_LT(s.EnemyShots[1], 20);  // he fired back, into the armour
  EXPECT_EQ(s.HP, 50);
  EXPECT_EQ(s.Money, money + coins);  // the first press took his coins
  EXPECT_EQ(s.EncounterMode, 0);
  EXPECT_EQ(s.MaxHP, 55);
  EXPECT_TRUE(f.ExitGridToMap2.Visible);
  EXPECT_TRUE(Holds(f.Enemy[1], f.EnemyDie[1]));
  EXPECT_TRUE(Holds(f.You, f.YouStand));
  EXPECT_EQ(f.GameScreenAmmo.Caption, std::to_string(int(s.Ammo)));
  EXPECT_EQ(s.HandRounds, s.Ammo);

  PressAndRelease(f.Enemy[1], kRightButton);
  ASSERT_TRUE(f.ShelfTakerFRM.Visible);
  EXPECT_EQ(f.ShelfInv[0].Picture(), f.InvPic[ItemP90c].Picture());
  EXPECT_EQ(f.ShelfInv[1].Picture(), f.InvPic[ItemStimpak].Picture());
  EXPECT_EQ(f.ShelfInv[2].Picture(), f.InvPic[ItemJet].Picture());
  EXPECT_EQ(LastLog(), "* Ты обыскиваешь труп.");

  // The stimpak taken, the body closed: it keeps the rest.
  auto stimpaks = [&] {
    int n = 0;
    for (int slot = 0; slot <= 30; ++slot) n += s.InvItems[slot] == ItemStimpak;
    return n;
  };
  const int carried = stimpaks();
  Click(f.ShelfInv[1]);
  EXPECT_EQ(stimpaks(), carried + 1);
  PressAndRelease(f.ShelfExitBtn);
  EXPECT_FALSE(f.ShelfTakerFRM.Visible);
  EXPECT_EQ(s.EnemyLoot[1][0], ItemP90c);
  EXPECT_EQ(s.EnemyLoot[1][1], ItemJet);
  // The road is clear now.
  s.EncounterRollMin = 22;
  s.EncounterRollEnd = 23;
  Click(f.ExitGridToMap2);
  ASSERT_TRUE(f.MapFrm.Visible);
  EXPECT_FALSE(f.GameBox.Visible);
  EXPECT_TRUE(f.MapTimer.Enabled());
  Advance(40);
  EXPECT_EQ(f.LocPicture.Left, stoppedAt + 10);
  Advance(40 * 400);
  EXPECT_TRUE(f.LocPicture.Enabled);
  EXPECT_EQ(f.LocPicture.Left, StandLeft(53));
  EXPECT_EQ(f.LocPicture.Top, StandTop(53));
}

}  // namespace
}  // namespace korvessa::testing
