// Character creation: the stat choice, the skill points, the refusals, and the
// new game it sets up; the sheet in view mode.
#include "tests/support/game_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

class Creation : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartToMainMenu();
    PressAndRelease(F().B1);
  }
  void Down(int index, int button = kLeftButton) {
    Press(F().SkillLbl[index], button);
    Release(F().SkillLbl[index], button);
  }
  void Name(const std::string& n) { F().YourName.Text = n; }
  std::string Text(const Label& l) { return l.Caption; }
};

TEST_F(Creation, NewGameOpensTheSheetInCreationModeAndClosesTheSplash) {
  EXPECT_TRUE(F().CharFRM.Visible);
  EXPECT_FALSE(F().MainMenu.Visible);
  EXPECT_EQ(S().CreatingChar, kTrue);
  EXPECT_EQ(S().NewGamePending, kTrue);
  EXPECT_EQ(S().MaxHP, 50);
  App().Settle();
  EXPECT_EQ(G().LoadedSplash(), nullptr);
}

TEST_F(Creation, ChoosingAStatSetsItToSevenAndTheOthersBackToFive) {
  Form1& f = F();
  Down(7);  // Сила
  EXPECT_EQ(Text(f.ST), "7");
  EXPECT_EQ(Text(f.CharHP), "70");
  EXPECT_EQ(Text(f.AC), "1");
  EXPECT_EQ(f.SkillLbl[7].ForeColor, Rgb(255, 255, 0));
  Down(8, kRightButton);  // any button chooses a stat
  EXPECT_EQ(Text(f.ST), "5");
  EXPECT_EQ(Text(f.AG), "7");
  EXPECT_EQ(Text(f.CharHP), "50");
  EXPECT_EQ(Text(f.AC), "3");
  EXPECT_EQ(f.SkillLbl[7].ForeColor, Rgb(0, 255, 0));
}

TEST_F(Creation, SkillPointsStayWithinEachSkillsBounds) {
  Form1& f = F();
  // Weapon skill: 4 at design, 3 to 8.
  for (int i = 0; i < 3; ++i) Down(0);
  EXPECT_EQ(Text(f.SkillWeapon), "7");
  EXPECT_EQ(Text(f.CharPoints), "0");
  Down(0);  // no points left
  EXPECT_EQ(Text(f.SkillWeapon), "7");
  for (int i = 0; i < 6; ++i) Down(0, kRightButton);
  EXPECT_EQ(Text(f.SkillWeapon), "3");  // not below its lowest
  EXPECT_EQ(Text(f.CharPoints), "4");
  // Lowering every skill to its lowest gives 3 + 7 = 10 points.
  for (int idx : {2, 3, 5, 6})
    for (int i = 0; i < 5; ++i) Down(idx, kRightButton);
  EXPECT_EQ(Text(f.CharPoints), "10");
  // Outdoors rises to 9 and no further, even with points left.
  for (int i = 0; i < 10; ++i) Down(6);
  EXPECT_EQ(Text(f.SkillOutdoors), "9");
  EXPECT_EQ(Text(f.CharPoints), "2");
  EXPECT_FALSE(f.MisgBox.Visible);  // limits give no message
}

TEST_F(Creation, OtherCaptionsAndModesDoNothingButRecolour) {
  Form1& f = F();
  Down(0);
  Down(12);  // Здоровье: only the colours are reset
  EXPECT_EQ(f.SkillLbl[0].ForeColor, Rgb(0, 255, 0));
  EXPECT_EQ(Text(f.SkillWeapon), "5");
  Down(0, kMiddleButton);
  EXPECT_EQ(Text(f.SkillWeapon), "5");
}

TEST_F(Creation, EachRefusalInItsOrder) {
  struct Case {
    std::string name;
    int stat;        // caption to press, 0 for none
    int weaponClicks;
    std::string message;
  } cases[] = {
      {"Vesk", 7, 3, "Недопустимое имя персонажа. Такой персонаж в игре уже есть."},
      {"Dromble", 0, 0, "Недопустимое имя персонажа. Такой персонаж в игре уже есть."},
      {"", 7, 3, "Недопустимое имя персонажа."},
      {"***", 7, 3, "Недопустимое имя персонажа."},
      {" ", 7, 3, "Недопустимое имя персонажа."},
      {"Ким", 0, 3, "Вы должны выбрать параметр персонажа (Сила, Ловкость, Удача...)"},
      {"Ким", 9, 2, "Вы должны истратить все очки умений."},
  };
  Form1& f = F();
  for (const Case& c : cases) {
    // Back to the design texts for each case.
    for (Label* l : {&f.ST, &f.AG, &f.CH, &f.INTG, &f.LK}) l->Caption = "5";
    f.SkillWeapon.Caption = "4";
    f.CharPoints.Caption = "3";
    f.MisgBox.Visible = false;
    Name(c.name);
    if (c.stat) Down(c.stat);
    for (int i = 0; i < c.weaponClicks; ++i) Down(0);
    PressAndRelease(f.CharOk);
    EXPECT_EQ(Message(), c.message) << c.name;
    EXPECT_TRUE(f.CharFRM.Visible) << "the sheet stays up for correction";
    EXPECT_EQ(S().HP, 0);
  }
}

TEST_F(Creation, OnlyTheExactTakenNamesAreRefused) {
  for (const char* name : {"vesk", "DROMBLE", "  ", "Vesk "}) {
    SetUp();  // a fresh program each time
    Name(name);
    Down(11);
    for (int i = 0; i < 3; ++i) Down(0);
    PressAndRelease(F().CharOk);
    EXPECT_EQ(Message(), "") << name;
    EXPECT_EQ(S().PlayerName, name);
  }
}

TEST_F(Creation, AValidCharacterSetsUpTheNewGameAndLeavesForTheIntro) {
  struct Case {
    int stat;
    int hp, ac, interval;
  } cases[] = {{7, 70, 1, 600}, {8, 50, 3, 560}, {11, 50, 1, 600}};
  for (const Case& c : cases) {
    SetUp();
    Form1& f = F();
    Name("Ким, \"Ёж\"");
    Down(c.stat);
    Down(2);
    Down(3);
    Down(5);
    PressAndRelease(f.CharOk);
    const GameState& s = S();
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(s.PlayerName, "Ким, \"Ёж\"");
    EXPECT_EQ(s.HP, c.hp);
    EXPECT_EQ(s.MaxHP, c.hp);
    EXPECT_EQ(s.ArmorClass, c.ac);
    EXPECT_EQ(s.EncounterRollEnd, 22 + s.Luck);
    EXPECT_EQ(f.AllowToShootTimer.Interval(), c.interval);
    EXPECT_EQ(s.WeaponDmgMin, 2);
    EXPECT_EQ(s.WeaponDmgMax, 6);
    EXPECT_EQ(s.Ammo, 30);
    EXPECT_EQ(f.GameScreenHP.Caption, std::to_string(c.hp));
    EXPECT_EQ(f.BoxAmmo.Caption, "30");
    EXPECT_EQ(s.TalkSkill, 3);
    EXPECT_EQ(s.ScienceSkill, 3);
    EXPECT_EQ(s.MedicSkill, 3);
    EXPECT_EQ(f.You.AnimSource(), f.YouShoot.AnimSource());
    EXPECT_FALSE(f.CharFRM.Visible);
    EXPECT_FALSE(f.YourName.Visible);
    EXPECT_TRUE(f.NameLabel.Visible);
    EXPECT_TRUE(f.RadLevel.Visible);
    EXPECT_FALSE(f.CharPoints.Visible);
    EXPECT_FALSE(f.win.Visible());
    EXPECT_EQ(f.win.Client().Picture(), nullptr);  // the wallpaper went
    ASSERT_NE(G().LoadedMovieWindow(), nullptr);
    EXPECT_TRUE(G().LoadedMovieWindow()->win.Visible());
  }
}

TEST_F(Creation, TheSheetInViewModeShowsTheStateAndChangesNothing) {
  Form1& f = F();
  Name("Ким");
  Down(8);
  for (int i = 0; i < 3; ++i) Down(0);
  PressAndRelease(f.CharOk);
  f.win.Show();
  f.GameBox.Visible = true;
  S().HP = 43;
  S().RadDose = 12;
  PressAndRelease(f.CharBtn);
  GameState before = S();
  EXPECT_EQ(S().CreatingChar, kFalse);
  EXPECT_TRUE(f.CharFRM.Visible);
  EXPECT_EQ(f.CharHP.Caption, "43\\50");
  EXPECT_EQ(f.RadLevel.Caption, "12");
  EXPECT_EQ(f.NameLabel.Caption, "Ким");
  EXPECT_EQ(f.SkillWeapon.Caption, "7");
  PressAndRelease(f.CharOk);
  EXPECT_FALSE(f.CharFRM.Visible);
  EXPECT_TRUE(S() == before);
}

// Names of 24 letters, the most a name takes: the widest letters, with a
// blank where it wraps worst, and names that fit the sheet's own size.
const std::string kNames[] = {
    "ШШШШШШШШШШШШШШШШШШШШШШШШ", "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", "ШЖШЖШЖШЖШЖШЖШЖШЖШЖШЖШЖШЖ",
    "Ш ШШШШШШШШШШШШШШШШШШШШШШ", "Константин Шереметьев-Ж", "Ким",
};

TEST_F(Creation, ALongNameShowsWholeOnTheSheetAfterCreation) {
  for (const std::string& name : kNames) {
    TearDown();
    SetUp();
    Form1& f = F();
    App().ClickOn(f.YourName);
    for (int i = 0; i < 3; ++i) App().InjectKey(kKeyBack);
    App().Type(name);
    ASSERT_EQ(f.YourName.Text, name);
    Down(8);
    for (int i = 0; i < 3; ++i) Down(0);
    PressAndRelease(f.CharOk);
    ASSERT_EQ(S().PlayerName, name);
    f.win.Show();
    f.GameBox.Visible = true;
    PressAndRelease(f.CharBtn);
    ExpectNameShownWhole(name);
  }
}

// Each letter typed shows at the box's end, beside the caret, however long
// the name grows.
TEST_F(Creation, TheNameBoxKeepsTheEndBeingTypedInView) {
  Form1& f = F();
  const TextBox& box = f.YourName;
  App().ClickOn(box);
  for (int i = 0; i < 3; ++i) App().InjectKey(kKeyBack);
  const Rect r = box.PixelRect();
  const std::string letters[] = {"Ш", "Ж"};
  for (int n = 1; n <= 24; ++n) {
    SCOPED_TRACE(n);
    App().Type(letters[n % 2]);
    const Surface shot = App().Render(f.win);
    // The caret: the one column of the box that the fore colour fills nearly
    // from top to bottom.
    int caret = -1;
    for (int x = r.x; x < r.x + r.w; ++x)
      if (CountNear(shot, {x, r.y, 1, r.h}, box.ForeColor, 40) >= r.h - 4) caret = x;
    ASSERT_GE(caret, r.x) << "no caret in the box";
    // The letter just typed, whole, right before it.
    const int letter = MeasureText(box.Font, letters[n % 2]);
    EXPECT_GT(CountNear(shot, {caret - letter - 1, r.y, letter + 1, r.h}, box.ForeColor, 40), 8);
    EXPECT_GE(caret - letter - 1, r.x);
  }
  EXPECT_EQ(box.Text.size(), 48u);  // 24 letters of two bytes
}

}  // namespace
}  // namespace korvessa::testing
