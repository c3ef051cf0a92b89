// The player's fire: hits, misses and the four critical events, the rounds
// they cost, kills, the Weapon skill gain, the victory and the pause.
#include "tests/battle/battle_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

class Fire : public BattleTest {
 protected:
  // The mobster and his moll, met on the road.
  void SetUp() override {
    BattleTest::SetUp();
    StartWalking();
    Meet(9, 5);
  }
  void Load(int rounds) {
    S().Ammo = rounds;
    S().HandRounds = rounds;
  }
};

TEST_F(Fire, AShotHitsOnTheSkillAndTheWeaponsRollAgainstTheDieDecidesTheCriticals) {
  Form1& f = F();
  struct Case {
    const char* what;
    int skill, luck, r, w;
    const char* talkBefore;
    int hpLost, rounds, luckAfter;
    const char* log;
    const char* talk;
  } cases[] = {
      {"hit", 5, 5, 3, 6, "", 8, 1, 5, "* Мобстер ранен на 8.", ""},
      {"hit at 1 hurts", 5, 5, 1, 5, "", 7, 1, 5, "* Мобстер ранен на 7.", "Аоу, больно!"},
      {"hit at 6 on the arm", 6, 5, 6, 3, "", 5, 1, 5, "* Мобстер ранен на 5.", "Моя рука!"},
      {"a remark waits for an empty label", 6, 5, 6, 3, "Эй!", 5, 1, 5, "* Мобстер ранен на 5.", "Эй!"},
      {"miss above the skill", 4, 5, 5, 6, "", 0, 1, 5, "* Ты промазал.", ""},
      {"miss at 1", 0, 5, 1, 3, "", 0, 1, 5, "* Ты промазал.", "Мазила!"},
      {"miss at 6", 4, 5, 6, 2, "", 0, 1, 5, "* Ты промазал.", "Помахнулся!"},
      {"critical hit", 5, 5, 5, 6, "", 8 + 29, 2, 5, "* Мобстер ранен на 29. Критический удар!", ""},
      {"critical hit without luck", 9, 2, 9, 10, "", 11 + 42, 2, 2, "* Мобстер ранен на 42. Критический удар!", ""},
      {"lucky shot", 5, 5, 4, 4, "Эй!", 6, 2, 6, "* Отличный выстрел! Тебе везет все больше и больше!",
       "Ау! Тебе везет..."},
      {"lucky shot at the top", 10, 10, 10, 10, "", 15, 2, 10,
       "* Отличный выстрел! Тебе везет все больше и больше!", "Ау! Тебе везет..."},
      {"even roll without luck", 7, 3, 7, 7, "", 8, 1, 3, "* Мобстер ранен на 8.", ""},
      {"luck lost", 6, 5, 6, 8, "Эй!", 0, 2, 4, "* Мобстер не ранен. Критический промах! Ты теряешь удачу.",
       "Ха-ха! Неудачник!"},
      {"luck never below 1", 10, 1, 4, 6, "", 0, 2, 1,
       "* Мобстер не ранен. Критический промах! Ты теряешь удачу.", "Ха-ха! Неудачник!"},
      {"two above with luck", 5, 5, 3, 5, "", 7, 1, 5, "* Мобстер ранен на 7.", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& s = S();
    s.EnemyHP[1] = 100;
    s.WeaponSkill = c.skill;
    s.Luck = c.luck;
    Load(10);
    f.EnemyTalk[1].Caption = c.talkBefore;
    const int shots = f.SoundP1.Starts();
    Shoot(1, c.r, c.w);
    EXPECT_EQ(s.EnemyHP[1], 100 - c.hpLost);
    EXPECT_EQ(s.Ammo, 10 - c.rounds);
    EXPECT_EQ(s.HandRounds, s.Ammo);
    EXPECT_EQ(f.GameScreenAmmo.Caption, std::to_string(10 - c.rounds));
    EXPECT_EQ(s.Luck, c.luckAfter);
    EXPECT_EQ(LastLog(), c.log);
    EXPECT_EQ(f.EnemyTalk[1].Caption, c.talk);
    EXPECT_EQ(s.CanShoot, kFalse);
    EXPECT_EQ(f.SoundP1.Starts(), shots + 1);
    EXPECT_TRUE(f.You.AnimPlaying());
  }
}

TEST_F(Fire, ACriticalMissThatLosesAllRoundsLeavesAnEmptyWeaponAndThreeLines) {
  Form1& f = F();
  S().WeaponSkill = 8;
  S().Luck = 5;
  Load(10);
  ClearLog();
  Shoot(1, 8, 7);
  EXPECT_EQ(S().EnemyHP[1], 30);
  EXPECT_EQ(S().Ammo, 0);
  EXPECT_EQ(S().HandRounds, 0);
  EXPECT_EQ(f.GameScreenAmmo.Caption, "0");
  // The log keeps the last two of the three.
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"* Неудачный удар! Ты потерял обойму!", "* Патроны кончились!"}));
}

TEST_F(Fire, WithoutRoundsOrBeforeTheNextTickOrOnADeadFigureAClickOnlyStartsTheTimers) {
  Form1& f = F();
  Load(0);
  Shoot(1, 3, 5);
  EXPECT_EQ(LastLog(), "* Патроны кончились!");
  EXPECT_EQ(S().CanShoot, kTrue);  // nothing was fired
  EXPECT_EQ(S().EnemyHP[1], 30);
  EXPECT_TRUE(f.EnemyTimer.Enabled());
  EXPECT_TRUE(f.AllowToShootTimer.Enabled());

  // A count left at -1 is the lost magazine of the last shot.
  Load(-1);
  ClearLog();
  Shoot(1, 3, 5);
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"* Неудачный удар! Ты потерял обойму!", "* Патроны кончились!"}));
  EXPECT_EQ(S().Ammo, 0);

  // One shot per tick of the fire-rate timer.
  Load(10);
  Shoot(1, 3, 5);
  ASSERT_EQ(S().Ammo, 9);
  f.EnemyTimer.Stop();
  f.AllowToShootTimer.Stop();
  Click(f.Enemy[1]);
  EXPECT_EQ(S().Ammo, 9);
  EXPECT_TRUE(f.EnemyTimer.Enabled());
  EXPECT_TRUE(f.AllowToShootTimer.Enabled());
  Advance(f.AllowToShootTimer.Interval());
  EXPECT_EQ(S().CanShoot, kTrue);

  S().EnemyHP[2] = 0;
  Shoot(2, 3, 5);
  EXPECT_EQ(S().Ammo, 9);
  EXPECT_EQ(S().CanShoot, kTrue);
}

TEST_F(Fire, AKillLaysTheFigureDownAndTheLastOneWinsTheBattle) {
  Form1& f = F();
  GameState& s = S();
  s.WeaponSkill = 5;
  s.Luck = 5;
  s.KillCount = 0;
  Load(3);
  const int cries = f.SoundEnemyDie.Starts();
  s.EnemyHP[2] = 3;
  Shoot(2, 3, 5);
  EXPECT_LT(s.EnemyHP[2], 1);
  EXPECT_EQ(LastLog(), "* Шаха мобстера ранен на 5 и убит.");  // the roll, not the wound of 7
  EXPECT_EQ(s.KillCount, 1);
  EXPECT_TRUE(Holds(f.Enemy[2], f.EnemyDie[2]));
  EXPECT_TRUE(f.Enemy[2].AnimPlaying());
  EXPECT_FALSE(f.Enemy[2].AnimRewind);
  EXPECT_EQ(f.SoundEnemyDie.Starts(), cries + 1);
  EXPECT_EQ(s.EncounterMode, 1);
  EXPECT_FALSE(f.ExitGridToMap2.Visible);

  // The body stays down on its last frame.
  Advance(3000);
  EXPECT_EQ(f.Enemy[2].AnimFrame(), f.Enemy[2].AnimSource()->FrameCount() - 1);

  // The last figure on the last round: the shot's round and the victory's.
  Load(1);
  s.EnemyHP[1] = 4;
  const int hpBefore = s.HP;
  ClearLog();
  Shoot(1, 3, 5);
  EXPECT_EQ(s.MaxHP, 50 + 2 + 10);  // both figures' damage minimums
  EXPECT_EQ(s.HP, hpBefore);
  EXPECT_EQ(LastLog(), "* За победу над врагами ты получил 12 HP.");
  EXPECT_EQ(s.EncounterMode, 0);
  EXPECT_TRUE(f.ExitGridToMap2.Visible);
  EXPECT_TRUE(Holds(f.You, f.YouStand));
  EXPECT_EQ(f.You.AnimLoops, 999);
  EXPECT_TRUE(f.You.AnimPlaying());
  // Both rounds are spent and the count shows empty, not below it.
  EXPECT_EQ(s.Ammo, 0);
  EXPECT_EQ(s.HandRounds, 0);
  EXPECT_EQ(f.GameScreenAmmo.Caption, "0");

  // After the victory the enemies' timer ticks idle.
  const int hp = s.HP;
  Advance(5000);
  EXPECT_EQ(s.HP, hp);
}

TEST_F(Fire, TheWeaponSkillGainComesOnceTheKillsReachTheMarkOfTheIntelligence) {
  GameState& s = S();
  s.WeaponSkill = 6;
  struct Case {
    int intelligence, killsBefore;
    bool gain;
  } cases[] = {{5, 48, false}, {5, 49, true}, {7, 39, true}, {10, 24, true},
               {10, 40, true},  // past the mark since Intelligence rose
               {1, 60, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.intelligence) + ", " + std::to_string(c.killsBefore));
    s.Intelligence = c.intelligence;
    s.KillCount = c.killsBefore;
    s.EnemyHP[2] = 1;
    Load(10);
    const int skill = s.WeaponSkill;
    ClearLog();
    Shoot(2, 3, 5);
    ASSERT_LT(s.EnemyHP[2], 1);
    EXPECT_EQ(s.KillCount, c.gain ? 0 : c.killsBefore + 1);
    EXPECT_EQ(s.WeaponSkill, skill + (c.gain ? 1 : 0));
    EXPECT_EQ(Logged("* Умение стрельбы повысилось на 1."), c.gain);
    EXPECT_EQ(s.Ammo, c.gain ? 8 : 9);
  }
}

TEST_F(Fire, AClickWhilePausedDoesNotSetTheEnemiesFiringAndAPauseEndsWithItsFight) {
  Form1& f = F();
  App().MoveOver(f.BattleFRM);  // the keys reach the game screen
  Shoot(1, 3, 5);
  ASSERT_TRUE(f.EnemyTimer.Enabled());
  Key(80);
  ASSERT_EQ(S().BattlePaused, kTrue);
  const int hp = S().HP;
  Click(f.Enemy[1]);
  Click(f.Enemy[2]);
  EXPECT_FALSE(f.EnemyTimer.Enabled());
  EXPECT_FALSE(f.AllowToShootTimer.Enabled());
  Advance(5000);
  EXPECT_EQ(S().HP, hp);
  EXPECT_EQ(S().CanShoot, kFalse);

  // Fled while paused, the next fight starts at its first click as usual.
  f.ExitGridToMap2.Visible = true;
  Click(f.ExitGridToMap2);
  EXPECT_EQ(S().BattlePaused, kFalse);
  WalkOn();
  Meet(2, 5);
  Click(f.Enemy[1]);
  EXPECT_TRUE(f.EnemyTimer.Enabled());
  EXPECT_TRUE(f.AllowToShootTimer.Enabled());
  // And key P pauses it.
  App().MoveOver(f.BattleFRM);
  Key(80);
  EXPECT_EQ(S().BattlePaused, kTrue);
  EXPECT_FALSE(f.EnemyTimer.Enabled());
}

}  // namespace
}  // namespace korvessa::testing
