// The keys of the game screen and the self-treatment.
#include "items/catalogue.h"
#include "tests/support/game_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

// Drives the game screen through key codes and mouse presses and reads the outcome back from the
// game state, the message log, captions and timers. SetUp puts a living, wounded player on a town
// screen and gives the screen the keyboard focus, without which no key would act. The tests then
// write their inputs straight into the shared state, dice roll included, so each result is fixed
// in advance. Much of the expected text rests on SetUp's numbers: in these cases a treatment heals
// medic skill plus roll plus 5.
class Keys : public GameTest {
 protected:
  // The base SetUp must run first, since F() and S() are used right after it. Tests that do not
  // set HP or MedicSkill themselves count on 20 of 50 and 4 here.
  void SetUp() override {
    GameTest::SetUp();
    StartOnGameScreen();
    Form1& f = F();
    f.TownFRM.Visible = true;  // a game in progress on a town screen
    GameState& s = S();
    s.HP = 20;
    s.MaxHP = 50;
    s.Strength = 5;
    s.Luck = 5;
    s.Intelligence = 5;
    s.MedicSkill = 4;
    App().MoveOver(f.GameBox);  // the keyboard focus follows the mouse onto the screen
  }
  // Returns the newest entry without its line end: it finds the last "\r\n", then searches back
  // from there for "* ". With "* A.\r\n* B.\r\n" the end is 10, the start 6 and the result "* B.".
  // The log must hold at least one "* ", or substr throws.
  std::string LastLog() {
    const std::string& log = F().MsgBoxLbl.Caption;
    size_t end = log.rfind("\r\n");
    size_t start = log.rfind("* ", end == std::string::npos ? std::string::npos : end - 1);
    return log.substr(start, end - start);
  }
  // The inventory has 31 slots, 0 to 30, and each comparison adds 1 or 0.
  int Count(int code) {
    int n = 0;
    for (int i = 0; i <= 30; ++i) n += S().InvItems[i] == code;
    return n;
  }
};

// Each blocking condition is set alone and lifted again before the next, so a failure points at
// one condition. The last press shows that the same key works once nothing blocks it.
TEST_F(Keys, KeysNeedTheFocusAndALivingPlayerAndNoMainMenu) {
  Form1& f = F();
  S().InvItems = {};
  // A single stimpak is the witness: a count of 1 means the key was ignored, 0 that it acted. Key
  // codes are those of the capital letters, so 83 is S and 77 is M.
  S().InvItems[0] = ItemStimpak;
  f.GameBox.Visible = false;  // the map: the game screen is hidden
  Key(83);
  EXPECT_EQ(Count(ItemStimpak), 1);
  f.GameBox.Visible = true;
  S().HP = 0;
  Key(83);
  EXPECT_EQ(Count(ItemStimpak), 1);
  S().HP = 20;
  f.MainMenu.Visible = true;
  Key(83);
  EXPECT_EQ(Count(ItemStimpak), 1);
  f.MainMenu.Visible = false;
  Key(83);
  EXPECT_EQ(Count(ItemStimpak), 0);
}

TEST_F(Keys, SelfTreatmentCases) {
  struct Case {
    const char* what;
    // hp1 and hp2 are the two enemies' health, hp the player's. Treatment is refused in mode 1
    // while both enemies live; with one at 0 it goes ahead.
    int mode, hp1, hp2, fatigue, medic, roll, hp;
    std::string log;
    int hpAfter, fatigueAfter;
  } cases[] = {
      {"under fire", 1, 5, 5, 0, 4, 1, 20, "* Какое лечение, когда в тебя стреляют!...", 20, 0},
      {"one figure left still treats", 1, 5, 0, 0, 4, 1, 20, "* Ты вылечил 10 очков здоровья.", 30, 1},
      {"too tired", 0, 0, 0, 10, 4, 1, 20, "* Ты слишком устал для того, чтобы лечить себя.", 20, 10},
      {"tired but not too", 0, 0, 0, 9, 4, 1, 20, "* Ты вылечил 10 очков здоровья.", 30, 10},
      {"skill 1 always fails", 0, 0, 0, 0, 1, 1, 20, "* Тебе неудалось вылечить свои раны.", 20, 1},
      {"skill 2 with a roll of 1", 0, 0, 0, 0, 2, 1, 20, "* Ты вылечил 8 очков здоровья.", 28, 1},
      {"skill 2 with a roll of 2", 0, 0, 0, 0, 2, 2, 20, "* Тебе неудалось вылечить свои раны.", 20, 1},
      {"never above the maximum", 0, 0, 0, 0, 4, 3, 45, "* Ты вылечил 12 очков здоровья.", 50, 1},
  };
  // The state carries over from row to row, so each row writes all the inputs it depends on.
  for (const Case& c : cases) {
    GameState& s = S();
    s.EncounterMode = c.mode;
    s.EnemyHP[1] = c.hp1;
    s.EnemyHP[2] = c.hp2;
    // The limit is 10: a fatigue of 9 still allows a treatment and becomes 10, while 10 refuses
    // and stays. A failed treatment tires too, a refused one does not.
    s.HealFatigue = c.fatigue;
    s.MedicSkill = c.medic;
    // The rows fit success when the roll is below the skill: skill 2 heals on a 1 and fails on a
    // 2, and skill 1 fails even on a 1.
    s.Roll10 = c.roll;
    s.HP = c.hp;
    Key(77);
    EXPECT_EQ(LastLog(), c.log) << c.what;
    EXPECT_EQ(s.HP, c.hpAfter) << c.what;
    EXPECT_EQ(s.HealFatigue, c.fatigueAfter) << c.what;
    // HP was assigned directly, so the caption is only compared after a treatment that healed.
    // Searching from position 0 makes this a test of the entry's beginning.
    if (c.log.rfind("* Ты вылечил", 0) == 0) {
      EXPECT_EQ(F().GameScreenHP.Caption, std::to_string(int(s.HP))) << c.what;
    }
  }
}

// The treatment brings the count from 54 to 55, which is 60 less Intelligence 5, so the skill goes
// from 4 to 5 and the count back to 0. Healing then uses the new skill: 5 + 1 + 5 = 11, where the
// old one would give 10.
TEST_F(Keys, TheSkillGainIsLoggedBeforeTheHealingWithTheRaisedSkill) {
  GameState& s = S();
  s.MedicCount = 54;  // one short of 60 - 5
  s.Roll10 = 1;
  Key(77);
  EXPECT_EQ(s.MedicSkill, 5);
  EXPECT_EQ(s.MedicCount, 0);
  EXPECT_EQ(F().MsgBoxLbl.Caption,
            "* Умение медицины повысилось на 1.\r\n* Ты вылечил 11 очков здоровья.\r\n");
  // A count already past the threshold (Intelligence rose meanwhile) still gains.
  s.MedicCount = 57;
  // The threshold is now 60 - 7 = 53, which 57 has already passed; a check for equality would miss
  // it.
  s.Intelligence = 7;
  Key(77);
  EXPECT_EQ(s.MedicSkill, 6);
}

TEST_F(Keys, TenTreatmentsInARowAndTheEleventhIsRefused) {
  S().Roll10 = 9;  // each one fails, but tires just the same
  for (int i = 0; i < 10; ++i) {
    Key(77);
    EXPECT_EQ(LastLog(), "* Тебе неудалось вылечить свои раны.") << i;
  }
  Key(77);
  EXPECT_EQ(LastLog(), "* Ты слишком устал для того, чтобы лечить себя.");
}

TEST_F(Keys, RightPressOnThePlayersFigureTreatsOtherButtonsDoNot) {
  Form1& f = F();
  f.TownYou.LoadAnimation("\\Gfx\\HMCmbtS1");
  S().Roll10 = 1;
  // Even a failed treatment would raise the fatigue, so 0 proves that the left button did not
  // start one.
  Press(f.TownYou, kLeftButton);
  Release(f.TownYou, kLeftButton);
  EXPECT_EQ(S().HealFatigue, 0);
  Press(f.TownYou, kRightButton);
  Release(f.TownYou, kRightButton);
  EXPECT_EQ(S().HealFatigue, 1);
  EXPECT_EQ(S().HP, 30);
  S().HP = 0;  // dead: no treatment
  Press(f.TownYou, kRightButton);
  Release(f.TownYou, kRightButton);
  EXPECT_EQ(S().HP, 0);
}

TEST_F(Keys, PauseHoldsAHostileFightOnly) {
  Form1& f = F();
  GameState& s = S();
  s.EncounterMode = 0;
  // The timer is started by hand so that an ignored pause key can be told from one that stopped
  // it.
  f.EnemyTimer.Start();
  Key(80);
  EXPECT_EQ(s.BattlePaused, kFalse);
  EXPECT_TRUE(f.EnemyTimer.Enabled());

  s.EncounterMode = 1;
  // Set to true beforehand, so that the false below can only come from the pause.
  s.CanShoot = kTrue;
  Key(80);
  EXPECT_EQ(s.BattlePaused, kTrue);
  EXPECT_FALSE(f.EnemyTimer.Enabled());
  EXPECT_FALSE(f.AllowToShootTimer.Enabled());
  EXPECT_EQ(s.CanShoot, kFalse);
  Advance(5000);
  EXPECT_EQ(s.CanShoot, kFalse);  // the fire-rate timer stays off
  // Resuming gives the shot back at once, with no time advanced in between.
  Key(80);
  EXPECT_EQ(s.BattlePaused, kFalse);
  EXPECT_TRUE(f.EnemyTimer.Enabled());
  EXPECT_TRUE(f.AllowToShootTimer.Enabled());
  EXPECT_EQ(s.CanShoot, kTrue);
}

// The draw is 15 but HP only goes from 45 to the maximum of 50; the log still names 15.
TEST_F(Keys, StimpakUsesOneAndTheLogNamesTheWholeDraw) {
  GameState& s = S();
  s.InvItems = {};
  s.InvItems[0] = ItemAmmoPack;
  s.InvItems[1] = ItemStimpak;
  s.InvItems[2] = ItemStimpak;
  s.HP = 45;
  s.Roll10 = 7;
  Key(83);
  EXPECT_EQ(Count(ItemStimpak), 1);
  EXPECT_EQ(s.HP, 50);
  EXPECT_EQ(LastLog(), "* Ты принял стимпакет. Вылечено 15 очков здоровья.");
  // The first of these two presses uses the last stimpak, the second finds none.
  Key(83);
  Key(83);
  EXPECT_EQ(LastLog(), "* Стимпаки закончились.");
  EXPECT_EQ(s.InvItems[0], ItemAmmoPack);
}

TEST_F(Keys, AmmoPackFillsTheHandWeaponsMagazine) {
  Form1& f = F();
  struct Case {
    // A pack fills the magazine up to its size and does not add to it: the M3A1 goes from 3 rounds
    // to 30, not 33.
    int hand, roundsBefore, roundsAfter;
  } cases[] = {
      {ItemM3A1, 3, 30},  {ItemWinchester, 0, 25}, {ItemCaws, 1, 25},  {ItemP90c, 0, 24},
      {ItemUzi, 0, 30},   {ItemFnFal, 0, 20},      {ItemSniperRifle, 2, 10},
      {ItemRemington, 0, 10}, {ItemUmp45, 0, 25},  {ItemThompson, 0, 50},
      {ItemSawedOff, 0, 2}, {ItemG11, 0, 30},      {ItemGaussRifle, 0, 10}, {ItemG11E, 0, 20},
      {ItemStimpak, 4, 4},  // a non-weapon in hand: the pack is spent, the rounds stay
  };
  for (const Case& c : cases) {
    GameState& s = S();
    s.InvItems = {};
    s.InvItems[0] = ItemAmmoPack;
    s.HandItem = c.hand;
    s.HandRounds = c.roundsBefore;
    // The sound's start count runs on through all rows, so each row compares with its own starting
    // value.
    int reloads = f.PipSound2.Starts();
    Key(65);
    EXPECT_EQ(s.HandRounds, c.roundsAfter) << c.hand;
    EXPECT_EQ(s.Ammo, c.roundsAfter) << c.hand;
    EXPECT_EQ(f.GameScreenAmmo.Caption, std::to_string(c.roundsAfter)) << c.hand;
    EXPECT_EQ(Count(ItemAmmoPack), 0) << c.hand;
    EXPECT_EQ(f.PipSound2.Starts(), reloads + 1);
    EXPECT_EQ(LastLog(), "* Оружие перезаряжено.");
  }
  Key(65);
  EXPECT_EQ(LastLog(), "* Нет патронов в инвертаре. С чем тебя и поздравляем.");
}

TEST_F(Keys, InventorySheetAndQuitQuestion) {
  Form1& f = F();
  S().InvItems = {};
  S().InvItems[0] = ItemStimpak;
  S().Money = 120;
  f.CharFRM.Visible = true;
  Key(73);
  EXPECT_TRUE(f.InvFRM.Visible);
  EXPECT_TRUE(f.CharFRM.Visible);  // key I leaves an open sheet as it is
  // One slot taken and 30 free add up to the 31 slots.
  EXPECT_EQ(f.ItemDescription.Caption,
            "Свободного места в инвенаре:30.         Занято: 1.               Деньги: 120 монет.");
  Key(67);
  EXPECT_FALSE(f.InvFRM.Visible);
  EXPECT_TRUE(f.CharFRM.Visible);
  EXPECT_EQ(f.CharHP.Caption, "20\\50");
  EXPECT_EQ(S().CreatingChar, kFalse);
  Key(27);
  EXPECT_TRUE(f.ExitBox.Visible);
  EXPECT_EQ(S().QuitAsked, kTrue);
  EXPECT_FALSE(f.GameBox.Enabled);
  // An accepted M would raise the fatigue whether it healed or failed, so an unchanged value shows
  // that the key did nothing.
  int before = S().HealFatigue;
  Key(77);  // the question disables the screen: no key acts
  EXPECT_EQ(S().HealFatigue, before);
}

// The sheet only shows the state: what changes while it is up stays when
// "Done" closes it.
TEST_F(Keys, DoneOnTheSheetKeepsWhatChangedWhileItWasUp) {
  Form1& f = F();
  GameState& s = S();
  s.MedicSkill = 5;
  // One short of 60 - 5 again: the treatment lifts the skill to 6 behind the open sheet, which
  // still showed 5, and heals 6 + 1 + 5 = 12.
  s.MedicCount = 54;
  Key(67);
  ASSERT_TRUE(f.CharFRM.Visible);
  ASSERT_EQ(f.SkillMedic.Caption, "5");
  s.Roll10 = 1;
  Key(77);
  EXPECT_EQ(LastLog(), "* Ты вылечил 12 очков здоровья.");
  EXPECT_NE(f.MsgBoxLbl.Caption.find("* Умение медицины повысилось на 1."), std::string::npos);
  ASSERT_EQ(s.MedicSkill, 6);
  // Whatever else changes meanwhile (a skill gained on the road, a drug, a
  // conversation) stays too.
  s.Strength = 8;
  s.Agility = 3;
  s.ArmorClass = 4;
  s.Charisma = 2;
  s.Intelligence = 9;
  s.Luck = 1;
  s.WeaponSkill = 11;
  s.TalkSkill = 7;
  s.ScienceSkill = 6;
  s.RepairSkill = 4;
  s.OutdoorsSkill = 10;
  // Copied after the last change and before "Done", so a sheet that wrote its old figures back
  // would break the comparison below.
  const GameState before = s;
  PressAndRelease(f.CharOk);
  EXPECT_FALSE(f.CharFRM.Visible);
  EXPECT_EQ(s.MedicSkill, 6);
  EXPECT_TRUE(s == before);
}

// A point's control and the panel it lies on.
bool Within(const Control* c, const Control& panel) {
  // Climbs from the control through its parents; the panel itself counts as inside, and a null
  // control gives false.
  for (; c; c = c->Parent())
    if (c == &panel) return true;
  return false;
}

TEST_F(Keys, TheQuitQuestionComesOverAnOpenSheet) {
  Form1& f = F();
  Key(67);
  ASSERT_TRUE(f.CharFRM.Visible);
  Key(27);
  ASSERT_TRUE(f.ExitBox.Visible);
  const Rect box = f.ExitBox.PixelRect();
  // The centre and a point near the corner are both tried, so an overlap by the sheet at either
  // place shows.
  EXPECT_TRUE(Within(f.win.HitTest(box.x + box.w / 2, box.y + box.h / 2), f.ExitBox));
  EXPECT_TRUE(Within(f.win.HitTest(box.x + 2, box.y + 2), f.ExitBox));
  // The answer is reached where it shows.
  Click(f.Nope);
  EXPECT_FALSE(f.ExitBox.Visible);
  EXPECT_TRUE(f.GameBox.Enabled);
  EXPECT_TRUE(f.CharFRM.Visible);
  // The message box still stands above it.
  Key(27);
  f.ShowMessage("Сообщение.");
  const Rect message = f.MisgBox.PixelRect();
  EXPECT_TRUE(Within(f.win.HitTest(message.x + message.w / 2, message.y + message.h / 2), f.MisgBox));
}

}  // namespace
}  // namespace korvessa::testing
