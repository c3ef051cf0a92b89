// The enemies' fire against the armour, the head shot, the player's death,
// the figures' coins and bodies, and the robot's end.
#include "items/catalogue.h"
#include "movies/intro_form.h"
#include "tests/battle/battle_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

class EnemyFire : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartWalking();
    Meet(10, 5);  // two ghouls
    S().HP = 40;
    S().ArmorClass = 3;
    S().Luck = 5;
  }
  // One tick of the enemies' fire with the die and the damage rolls at these values.
  void Tick(int r, int roll1, int roll2, int weaponRoll = 0) {
    S().Roll10 = r;
    S().EnemyDmgRoll[1] = roll1;
    S().EnemyDmgRoll[2] = roll2;
    S().WeaponDmgRoll = weaponRoll;
    F().EnemyTimer_Timer();
  }
};

TEST_F(EnemyFire, EachLivingFigureFiresAndArmourStrongerThanTheShotEndsTheTick) {
  Form1& f = F();
  struct Case {
    const char* what;
    int r, roll1, roll2;
    int hpLost;
    int shotsOf2;  // shots the second figure spent
  } cases[] = {
      {"both hit", 3, 10, 7, 7 + 4, 1},
      {"figure 1 misses at 4", 4, 10, 7, 4, 1},
      {"figure 2 misses at 6", 6, 10, 7, 7, 1},
      {"armour equal to the shot costs nothing and the tick goes on", 3, 3, 5, 0 + 2, 1},
      {"armour above figure 1's shot silences figure 2", 3, 2, 20, 0, 0},
      {"armour above figure 2's shot", 3, 5, 2, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    S().HP = 40;
    S().EnemyShots[1] = S().EnemyShots[2] = 15;
    const int sounds1 = f.SoundP2.Starts(), sounds2 = f.SoundP3.Starts();
    Tick(c.r, c.roll1, c.roll2);
    EXPECT_EQ(S().HP, 40 - c.hpLost);
    EXPECT_EQ(f.GameScreenHP.Caption, std::to_string(40 - c.hpLost));
    EXPECT_EQ(S().EnemyShots[1], 14);
    EXPECT_EQ(f.SoundP2.Starts(), sounds1 + 1);
    EXPECT_EQ(S().EnemyShots[2], 15 - c.shotsOf2);
    EXPECT_EQ(f.SoundP3.Starts(), sounds2 + c.shotsOf2);
    EXPECT_TRUE(f.Enemy[1].AnimPlaying());
  }
}

TEST_F(EnemyFire, TauntsGoIntoEmptyLabelsAndTheTextTimerEmptiesThem) {
  Form1& f = F();
  Tick(8, 5, 5);
  EXPECT_EQ(f.EnemyTalk[1].Caption, "Приятно, да?!");
  EXPECT_EQ(f.EnemyTalk[2].Caption, "Больно, да?!");
  Tick(5, 5, 5);  // the labels are taken
  EXPECT_EQ(f.EnemyTalk[1].Caption, "Приятно, да?!");
  f.TextTimer_Timer();
  EXPECT_EQ(f.EnemyTalk[1].Caption, "");
  Tick(5, 5, 5);
  EXPECT_EQ(f.EnemyTalk[1].Caption, "Получай, ублюдок!");
  EXPECT_EQ(f.EnemyTalk[2].Caption, "Что, дорогой, обыдно, да!");
  // On the real clock every 5 s, on any screen.
  Advance(5000);
  EXPECT_EQ(f.EnemyTalk[1].Caption, "");
  EXPECT_EQ(f.EnemyTalk[2].Caption, "");
}

TEST_F(EnemyFire, TheSecondFigureCanHitTheHeadEvenWhenTheArmourStopsTheShot) {
  Form1& f = F();
  struct Case {
    int intelligence, luck, r, weaponRoll;
    int intelligenceAfter;
  } cases[] = {{5, 5, 7, 9, 4}, {1, 5, 7, 9, 1}, {5, 7, 7, 9, 5}, {5, 5, 7, 8, 5}, {5, 1, 6, 8, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.r) + " " + std::to_string(c.weaponRoll));
    S().Intelligence = c.intelligence;
    S().Luck = c.luck;
    S().HP = 40;
    f.EnemyTalk[2].Caption = "Эй!";
    ClearLog();
    Tick(c.r, 5, 1, c.weaponRoll);  // the armour stops the second shot
    EXPECT_EQ(S().Intelligence, c.intelligenceAfter);
    const bool head = c.r != 6 && c.weaponRoll == c.r + 2 && c.luck < c.r;
    EXPECT_EQ(f.EnemyTalk[2].Caption, head ? "Head-Shot!!!" : "Эй!");
    EXPECT_EQ(Logged("* Ты ранен в голову."), head);
    EXPECT_EQ(S().HP, 40 - 2);
  }
}

TEST_F(EnemyFire, AFigureOutOfShotsIsSilent) {
  Form1& f = F();
  S().EnemyShots[1] = 0;
  S().EnemyShots[2] = 1;
  Tick(3, 10, 10);
  EXPECT_EQ(S().HP, 40 - 7);
  const int sounds1 = f.SoundP2.Starts(), sounds2 = f.SoundP3.Starts();
  f.Enemy[1].StopAnimation();
  f.Enemy[2].StopAnimation();
  Tick(3, 10, 10);
  EXPECT_EQ(S().HP, 40 - 7);
  EXPECT_EQ(f.SoundP2.Starts(), sounds1);
  EXPECT_EQ(f.SoundP3.Starts(), sounds2);
  EXPECT_FALSE(f.Enemy[1].AnimPlaying());
  EXPECT_FALSE(f.Enemy[2].AnimPlaying());
  EXPECT_EQ(S().EnemyShots[2], 0);
}

TEST_F(EnemyFire, AtNoHitPointsThePlayerDiesAndOnlyTheExitButtonStillActs) {
  Form1& f = F();
  App().MoveOver(f.BattleFRM);
  Shoot(1, 3, 5);  // the fight is on
  f.InvFRM.Visible = true;
  S().HP = 14;
  const int cries = f.DieSound.Starts();
  Tick(5, 10, 10);  // exactly 0 left
  EXPECT_EQ(S().HP, 0);
  EXPECT_EQ(f.EnemyTalk[1].Caption, "Ха-ха! Здох, падла!");
  EXPECT_EQ(f.EnemyTalk[2].Caption, "Можно обыскивать.");
  EXPECT_EQ(LastLog(), "* Ты убит.");
  EXPECT_FALSE(f.InvFRM.Visible);
  EXPECT_TRUE(Holds(f.You, f.YouDie));
  EXPECT_TRUE(f.You.AnimPlaying());
  EXPECT_FALSE(f.You.AnimRewind);
  EXPECT_EQ(f.DieSound.Starts(), cries + 1);
  EXPECT_FALSE(f.EnemyTimer.Enabled());
  EXPECT_FALSE(f.AllowToShootTimer.Enabled());
  EXPECT_EQ(S().CanShoot, kFalse);
  for (Control* c : std::initializer_list<Control*>{&f.BattleFRM, &f.InvBtn, &f.CharBtn, &f.GameScreenSaveBtn})
    EXPECT_FALSE(c->Enabled) << c->Name();

  // Nothing else answers: the figures, the keys, the buttons.
  const int money = S().Money;
  Click(f.Enemy[1]);
  Key(77);
  Key(kKeyEscape);
  Click(f.InvBtn);
  Advance(3000);
  EXPECT_EQ(S().Money, money);
  EXPECT_FALSE(f.ExitBox.Visible);
  EXPECT_FALSE(f.InvFRM.Visible);
  EXPECT_EQ(S().HP, 0);
  // The body stays down.
  EXPECT_EQ(f.You.AnimFrame(), f.You.AnimSource()->FrameCount() - 1);
  // The exit ends the program without a question.
  PressAndRelease(f.GameScreenExitBtn);
  EXPECT_TRUE(App().Ended());
}

TEST_F(EnemyFire, LastWordsAtDeathComeFromTheLivingOnly) {
  Form1& f = F();
  S().EnemyHP[1] = 0;
  S().HP = 1;
  f.EnemyTalk[1].Caption = "";
  f.EnemyTalk[2].Caption = "Эй!";
  Tick(8, 10, 10);
  EXPECT_LE(S().HP, 0);
  EXPECT_EQ(f.EnemyTalk[1].Caption, "");
  EXPECT_EQ(f.EnemyTalk[2].Caption, "Вот ты и подох!");
}

TEST_F(EnemyFire, APressTakesAFiguresCoinsOnceAndARightPressAfterTheVictoryOpensItsBody) {
  Form1& f = F();
  GameState& s = S();
  const int money = s.Money;
  // Coins of the living, by any button.
  Press(f.Enemy[2], kRightButton);
  Release(f.Enemy[2], kRightButton);
  EXPECT_EQ(s.Money, money + 7);
  EXPECT_EQ(s.EnemyMoney[2], 0);
  PressAndRelease(f.Enemy[2], kRightButton);
  EXPECT_EQ(s.Money, money + 7);
  EXPECT_FALSE(f.ShelfTakerFRM.Visible);

  // A body while the other figure lives gives only its coins (here taken by
  // the press of the shot).
  s.WeaponSkill = 10;
  s.EnemyHP[1] = 1;
  Shoot(1, 3, 5);
  ASSERT_LT(s.EnemyHP[1], 1);
  Advance(1000);
  PressAndRelease(f.Enemy[1], kRightButton);
  EXPECT_EQ(s.Money, money + 7 + 6);
  EXPECT_FALSE(f.ShelfTakerFRM.Visible);

  s.EnemyHP[2] = 1;
  Shoot(2, 3, 5);
  ASSERT_EQ(s.EncounterMode, 0);
  // A left press on a body takes nothing more and opens nothing.
  PressAndRelease(f.Enemy[2]);
  EXPECT_FALSE(f.ShelfTakerFRM.Visible);

  // The working copy and both lists start at their tops.
  s.ShelfItems[40] = ItemBeer;
  s.ShelfScroll = 7;
  for (auto& [k, cell] : f.YourShelfInv.Cells()) cell->Top -= 1440;
  PressAndRelease(f.Enemy[2], kRightButton);
  EXPECT_TRUE(f.ShelfTakerFRM.Visible);
  EXPECT_EQ(s.ShelfKind, 4);
  EXPECT_EQ(s.ShelfScroll, 0);
  EXPECT_EQ(f.YourShelfInv[0].Top, 0);
  EXPECT_EQ(f.YourShelfInv[30].Top, 30 * 720);
  const int body[6] = {ItemStimpak, ItemAmmoPack, ItemHerbPouch, ItemMentats, 0, 0};
  for (int slot = 0; slot <= 50; ++slot) EXPECT_EQ(s.ShelfItems[slot], slot < 6 ? body[slot] : 0) << slot;
  EXPECT_EQ(f.ShelfInv[0].Picture(), f.InvPic[ItemStimpak].Picture());
  EXPECT_EQ(f.ShelfInv[2].Picture(), f.InvPic[ItemHerbPouch].Picture());
  EXPECT_EQ(LastLog(), "* Ты обыскиваешь труп.");

  // The other body has its own six slots.
  f.ShelfTakerFRM.Visible = false;
  s.EnemyLootRounds[1][0] = 12;  // the shotgun's rounds, as the container screen wrote them back
  PressAndRelease(f.Enemy[1], kRightButton);
  EXPECT_EQ(s.ShelfKind, 3);
  EXPECT_EQ(s.ShelfItems[0], ItemCaws);
  EXPECT_EQ(s.ShelfRounds[0], 12);
  EXPECT_EQ(s.ShelfItems[4], ItemRadAway);
}

TEST_F(EnemyFire, LeavingTheScreenWithABodyOpenWritesItBackFirst) {
  Form1& f = F();
  GameState& s = S();
  s.WeaponSkill = 10;
  s.EnemyHP[1] = 1;
  s.EnemyHP[2] = 1;
  Shoot(1, 3, 5);
  Advance(1000);
  Shoot(2, 3, 5);
  ASSERT_EQ(s.EncounterMode, 0);
  f.ExitGridToMap2.Visible = true;
  PressAndRelease(f.Enemy[2], kRightButton);
  ASSERT_TRUE(f.ShelfTakerFRM.Visible);
  s.ShelfItems[0] = ItemBeer;  // the body as the player changed it
  Click(f.ExitGridToMap2);
  // Closed and written back on the way out, so no old working copy is left to
  // be written over the next battle's figures.
  EXPECT_FALSE(f.ShelfTakerFRM.Visible);
  EXPECT_EQ(s.EnemyLoot[2][0], ItemBeer);
  EXPECT_EQ(s.EnemyLoot[2][1], ItemAmmoPack);
}

class FinalFight : public BattleTest {
 protected:
  // The robot's screen as the tent's back exit leads to it.
  void SetUp() override {
    BattleTest::SetUp();
    StartOnMap();
    Form1& f = F();
    f.MapFrm.Visible = f.MapFrmBox.Visible = false;
    f.GameBox.Visible = true;
    f.Music.SetSoundFile("\\Sound\\Music\\Arroyo.wav");
    S().SceneNo = 200;
    f.SetupScene();
    S().WeaponSkill = 10;
    S().Luck = 10;
    ASSERT_TRUE(f.BattleFRM.EffectivelyVisible());
  }
  void KillTheRobot() {
    S().EnemyHP[1] = 1;
    Shoot(1, 3, 5);
    ASSERT_LT(S().EnemyHP[1], 1);
  }
};

TEST_F(FinalFight, TheRobotsWreckGoingDownHandsTheGameToTheEndMovie) {
  Form1& f = F();
  KillTheRobot();
  EXPECT_FALSE(f.BattleFRM.Enabled);
  EXPECT_FALSE(f.GameBox.Enabled);
  EXPECT_TRUE(f.ExitGridToMap2.Visible);
  EXPECT_FALSE(f.ExitGridToMap2.EffectivelyEnabled());  // shown, but out of reach
  Advance(1500);
  EXPECT_TRUE(f.win.Visible());
  EXPECT_EQ(G().LoadedMovieWindow(), nullptr);
  Advance(200);  // frame 16 of the death, 1.6 s after the kill
  EXPECT_EQ(f.LK.Caption, "100");
  EXPECT_FALSE(f.Music.Playing());
  EXPECT_FALSE(f.win.Visible());
  ASSERT_NE(G().LoadedMovieWindow(), nullptr);
  EXPECT_TRUE(G().LoadedMovieWindow()->win.Visible());
  // The rest of the death does not start the movie again.
  IntroForm* movie = G().LoadedMovieWindow();
  Advance(1000);
  EXPECT_EQ(G().LoadedMovieWindow(), movie);
}

// The wreck's fall hands over at its frame even where nothing of it is seen:
// the game listens to the robot's frames, so they keep their times under a
// panel, though none of them is drawn.
TEST_F(FinalFight, TheWreckFallingUnderAPanelStillHandsOverAtItsFrame) {
  Form1& f = F();
  KillTheRobot();
  f.InvFRM.Visible = true;  // the inventory over the fight
  for (int t = 0; t < 15; ++t) {
    App().PresentChanges();
    ASSERT_FALSE(App().Seen(&f.Enemy[1]));
    Advance(100);
  }
  EXPECT_NE(f.LK.Caption, "100");
  Advance(200);  // frame 16 of the death, 1.6 s after the kill
  EXPECT_EQ(f.LK.Caption, "100");
  EXPECT_FALSE(f.win.Visible());
}

TEST_F(FinalFight, OnlyTheRobotsDeathEndsTheGame) {
  Form1& f = F();
  // A long attack animation on the living robot shows a frame 16 too.
  f.Enemy[1].SetAnimSource(Anim("\\Gfx\\Hmis24"));
  f.Enemy[1].AnimLoops = 1;
  f.Enemy[1].PlayAnimation();
  Advance(3000);
  ASSERT_GE(f.Enemy[1].AnimSource()->FrameCount(), 17);
  EXPECT_TRUE(f.win.Visible());
  EXPECT_NE(f.LK.Caption, "100");

  // A death too short to reach frame 16 ends the game on its last frame.
  f.EnemyDie[1].LoadAnimation("\\Gfx\\HMLthrD1");
  KillTheRobot();
  Advance(500);
  EXPECT_TRUE(f.win.Visible());
  Advance(1500);
  EXPECT_EQ(f.LK.Caption, "100");
  EXPECT_FALSE(f.win.Visible());
}

}  // namespace
}  // namespace korvessa::testing
