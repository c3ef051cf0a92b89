// The scene set-up: every town screen's background, figure, hot spots, exits
// and description, the extra figure's rules, the quiet set-up after a load,
// the stance in the camp, and the three fixed battle screens.
#include <optional>
#include <set>

#include "tests/world/world_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

// Runs SetupScene for one scene number after another and checks what it leaves on the controls and
// in the game state. A test first plants something the set-up should change or leave alone, such
// as a remark, a hidden panel, a quest flag or a die roll, then calls Scene and compares. The
// scenes share one set of controls, so what one leaves carries into the next. Several tests follow
// such chains (6 to 7, 16 to 9, 45 to 46 to 200), and there the order of the calls is part of the
// expectation.
struct Box {
  int l, t, w, h;  // w 0: placed off the panel, only Left given
};

struct TownExpect {
  int scene;
  const char* background;
  int youLeft, youTop;
  std::array<Box, 4> units;
  std::array<std::optional<Box>, 2> exits;  // nullopt: hidden
  std::optional<Box> toMap;
  const char* line;
};

// Scene runs the set-up on the state as it stands, so a test has to set the quest flags, Roll10,
// HandItem or QuietScene it depends on before the call.
class SceneTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StartToMainMenu();
    // The player's poses, as the weapon set-up loads them.
    F().YouShoot.LoadAnimation("\\Gfx\\HMCmbtA1");
    // The two poses differ, so the checks on You can tell whether a battle screen took YouStand,
    // as 45 does, or YouShoot, as 46 and 200 do.
    F().YouStand.LoadAnimation("\\Gfx\\HMCmbtSmgS");
  }
  void Scene(int n) {
    S().SceneNo = n;
    F().SetupScene();
  }
  static std::vector<int> Rect(const Control& c) { return {c.Left, c.Top, c.Width, c.Height}; }
  static std::vector<int> Rect(const Box& b) { return {b.l, b.t, b.w, b.h}; }
};

// Every town screen as the player meets it on arrival: a picture of its own,
// the figure standing on the panel, every person and thing placed on the panel
// within reach of a right press, which opens the unit menu for it (the tent
// keeps its terminal and shelf closed), and the old remark gone.
TEST_F(SceneTest, EveryTownScreenShowsItsOwnPictureAndEachUnitOnItAnswersAPress) {
  Form1& f = F();
  // The fixture stops at the main menu, so the panels are switched by hand; otherwise the presses
  // below would not land on the town.
  f.MainMenu.Visible = false;
  f.GameBox.Visible = true;
  f.BattleFRM.Visible = false;
  f.TownFRM.Visible = true;
  std::set<const void*> backgrounds;
  // Scene 16 has to stay last. It hides MapUnit 0 and 1, and a scene set up afterwards does not
  // bring them back, so a screen placed behind it could fall short of the three units demanded
  // below.
  for (int scene : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16}) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    f.NPCMsg.Caption = "Эй!";
    Scene(scene);
    Advance(1000);
    EXPECT_EQ(f.NPCMsg.Caption, "");
    // insert reports false for an address already in the set, so two screens sharing one picture
    // object fail here.
    EXPECT_TRUE(backgrounds.insert(f.TownFRM.Picture().get()).second);
    EXPECT_TRUE(f.TownYou.Visible);
    EXPECT_GE(f.TownYou.Left, 0);
    EXPECT_GE(f.TownYou.Top, 0);
    EXPECT_LT(f.TownYou.Left, f.TownFRM.Width);
    EXPECT_LT(f.TownYou.Top, f.TownFRM.Height);
    int onPanel = 0;
    for (int unit = 0; unit <= 3; ++unit) {
      const Control& u = f.MapUnit[unit];
      // Placed off the panel, or closed as in the tent: nothing there to press.
      if (u.Left >= f.TownFRM.Width || !u.Visible) continue;
      ++onPanel;
      EXPECT_LE(u.Left + u.Width, f.TownFRM.Width) << "unit " << unit;
      EXPECT_LE(u.Top + u.Height, f.TownFRM.Height) << "unit " << unit;
      // No unit has the index -1, so the value read after the press must come from this press and
      // not from the one before.
      S().SelectedUnit = -1;
      PressAndRelease(u, kRightButton);
      EXPECT_EQ(S().SelectedUnit, unit);
      EXPECT_TRUE(f.UnitMenu.EffectivelyVisible()) << "unit " << unit;
      f.UnitCancel_Click();  // low on the screen the menu runs past its edge
      Advance(1000);
      // Cancelling has to hand the panel back, because the next unit is pressed on the same panel.
      EXPECT_TRUE(f.TownFRM.Enabled);
    }
    // Guards against the loop passing by skipping everything: one of the four units may be off the
    // panel, while the tent may have none to press.
    EXPECT_GE(onPanel, scene == 16 ? 0 : 3);
  }
}

// The description a screen logs on arrival, and the screens that say nothing.
TEST_F(SceneTest, ADescribedScreenLogsItsLineOnArrivalAndTheOthersLogNothing) {
  const struct {
    int scene;
    const char* line;
  } cases[] = {
      {2, "* Ты в баре 'Золотой Гекко'. Оглядевшись, ты понимаешь, что это самый обыкновенный бар."},
      {9, "* Ты находишься на северо-западном аванпосте рейнджеров."},
      {15, "* Кажется это и есть палатка, в которой живет главарь слеверов."},
      {1, nullptr},
      {6, nullptr},
  };
  for (const auto& c : cases) {
    F().MsgBoxLbl.Caption = "* Прежде.\r\n";
    Scene(c.scene);
    // Text already in the log stays in front. For scene 2 the description and a line break follow
    // it; for scene 1, with nullptr, the log must be exactly what it was.
    EXPECT_EQ(F().MsgBoxLbl.Caption, "* Прежде.\r\n" + (c.line ? std::string(c.line) + "\r\n" : ""))
        << c.scene;
  }
}

TEST_F(SceneTest, ScenesOutsideTheTableOnlyEmptyTheRemarkAndHideTheExtraFigure) {
  Form1& f = F();
  // Gives the panel a known picture, figure place and log, against which any change by the numbers
  // below would show. The 288 expected there is the place this scene gives the figure.
  Scene(9);
  const PictureRef background = f.TownFRM.Picture();
  const std::string log = f.MsgBoxLbl.Caption;
  // The numbers lie below the table (-3, 0), in its gaps (12, 14, 17, 44) and between the battle
  // screens 46 and 200 (99).
  for (int n : {0, 12, 14, 17, 44, 99, -3}) {
    f.NPCMsg.Caption = "Эй!";
    f.AddictMan.Visible = true;
    Scene(n);
    EXPECT_EQ(f.NPCMsg.Caption, "") << n;
    EXPECT_FALSE(f.AddictMan.Visible) << n;
    EXPECT_EQ(f.TownFRM.Picture(), background) << n;
    EXPECT_EQ(f.TownYou.Left, 288) << n;
    EXPECT_EQ(f.MsgBoxLbl.Caption, log) << n;
  }
}

TEST_F(SceneTest, PatrickStandsInKlamathFromStage2OnAndBegsInTubbysShopAtStage1) {
  Form1& f = F();
  for (int stage = 0; stage <= 4; ++stage) {
    S().QuestFlags[21] = stage;
    Scene(1);
    // One AddictMan control serves both screens, so each stage is tried on both: at 0 he is on
    // neither, at 1 only in scene 5, and from 2 on only in scene 1.
    EXPECT_EQ(f.AddictMan.Visible, stage > 1) << stage;
    if (stage > 1) {
      EXPECT_EQ(f.AddictMan.Picture(), Pic("\\Gfx\\HMAdctS1"));
      EXPECT_EQ(f.AddictMan.Left, 64);
      EXPECT_EQ(f.AddictMan.Top, 208);
    }
    Scene(5);
    EXPECT_EQ(f.AddictMan.Visible, stage == 1) << stage;
    if (stage == 1) {
      EXPECT_EQ(f.AddictMan.Left, 120);
      EXPECT_EQ(f.AddictMan.Top, 88);
    }
  }
  EXPECT_TRUE(f.NPCTalkTimer.Enabled());  // Tubby's shop starts the chatter
}

TEST_F(SceneTest, KorganIsAtTheOutpostUnlessHisSquadsAreOutOrLost) {
  Form1& f = F();
  for (int raid = 0; raid <= 5; ++raid) {
    S().QuestFlags[36] = raid;
    Scene(9);
    EXPECT_EQ(f.AddictMan.Visible, raid != 2 && raid != 4) << raid;
  }
  // The loop ended on raid 5, a stage that shows him, so the picture and place read here belong to
  // a figure on show.
  EXPECT_EQ(f.AddictMan.Picture(), Pic("\\Gfx\\HMCmbtSmgS"));
  EXPECT_EQ(f.AddictMan.Left, 168);
  EXPECT_EQ(f.AddictMan.Top, 128);
}

TEST_F(SceneTest, TheCaravaneerFollowsFromTheHallToTheBarOnlyStraightFromHisSeat) {
  Form1& f = F();
  S().Roll10 = 1;
  Scene(6);
  EXPECT_TRUE(f.AddictMan.Visible);
  EXPECT_EQ(f.AddictMan.Picture(), Pic("\\Gfx\\HMMaxS1"));
  EXPECT_EQ(f.AddictMan.Left, 352);
  EXPECT_EQ(f.AddictMan.Top, 128);
  Scene(7);
  EXPECT_TRUE(f.AddictMan.Visible);
  EXPECT_EQ(f.AddictMan.Left, 200);
  EXPECT_EQ(f.AddictMan.Top, 160);
  // Roll10 is still 1, so the die cannot be what hides him in the bar this time; the detour
  // through scene 8 breaks the chain from the hall.
  Scene(8);
  Scene(7);
  EXPECT_FALSE(f.AddictMan.Visible);

  S().Roll10 = 4;
  Scene(6);
  EXPECT_FALSE(f.AddictMan.Visible);
  // A roll of 4 hides him but still moves the control, so its place alone does not tell whether he
  // is there.
  EXPECT_EQ(f.AddictMan.Left, 100);
  EXPECT_EQ(f.AddictMan.Top, 128);
  Scene(7);
  EXPECT_FALSE(f.AddictMan.Visible);
}

TEST_F(SceneTest, TheBarsDoorToTheBackRoomShowsOnlyWhileBeckyWaitsForTheStill) {
  Form1& f = F();
  for (int still = 0; still <= 3; ++still) {
    S().QuestFlags[28] = still;
    Scene(7);
    EXPECT_EQ(f.ExitGrid[1].Visible, still == 1) << still;
    // The exit's box is expected at every stage, shown or hidden; only Visible depends on the
    // flag.
    EXPECT_EQ(Rect(f.ExitGrid[1]), (std::vector<int>{224, 72, 33, 73}));
  }
}

TEST_F(SceneTest, AfterALoadTheFirstDescribedSceneIsSilentAndTheNextOneSpeaks) {
  Form1& f = F();
  // A quietAfter of 0 marks a scene that uses the flag up, -1 one that leaves it as it was set.
  // Scene 2 has a description to suppress and spends the flag; scene 1 has none and passes it on.
  const struct {
    int scene;
    int quietAfter;
  } loads[] = {{2, 0}, {3, 0}, {5, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}, {15, 0},
               {1, -1}, {4, -1}, {6, -1}, {7, -1}, {16, 0}, {45, 0}, {46, -1}, {200, -1}};
  for (auto l : loads) {
    f.MsgBoxLbl.Caption = "* Загружено.\r\n";
    // Raised again for each row, since the row before may have spent it.
    S().QuietScene = kTrue;
    Scene(l.scene);
    EXPECT_EQ(f.MsgBoxLbl.Caption, "* Загружено.\r\n") << l.scene;
    EXPECT_EQ(S().QuietScene, l.quietAfter) << l.scene;
  }
  // A load into the street, then the house, is silent, and the bar speaks.
  S().QuietScene = kTrue;
  Scene(1);
  // Scene 1 left QuietScene at -1; this one stays silent and takes it to 0, so the bar that
  // follows may speak.
  Scene(3);
  EXPECT_EQ(f.MsgBoxLbl.Caption, "* Загружено.\r\n");
  Scene(2);
  EXPECT_NE(f.MsgBoxLbl.Caption.find("Золотой Гекко"), std::string::npos);
}

TEST_F(SceneTest, InTheCampAndTheTentTheFigureTakesTheStanceOfTheWeaponInHand) {
  Form1& f = F();
  const struct {
    int hand;
    const char* stance;  // nullptr: the figure keeps its animation
  } cases[] = {{13, "\\Gfx\\HMCmbtRflS"}, {1, "\\Gfx\\HMCmbtSmgS"}, {2, "\\Gfx\\HMCmbtRflS"},
               {16, "\\Gfx\\HMCmbtRflS"}, {17, "\\Gfx\\HMCmbtSmgS"}, {5, nullptr}, {0, nullptr}};
  for (int scene : {15, 16}) {
    for (auto c : cases) {
      // Put back before each case to an animation that no stance in the table uses. A nullptr row
      // then proves the figure was left alone, and the other rows cannot pass on the stance of the
      // case before.
      f.TownYou.LoadAnimation("\\Gfx\\HMCmbtS2");
      S().HandItem = c.hand;
      Scene(scene);
      EXPECT_EQ(f.TownYou.AnimSource(), Anim(c.stance ? c.stance : "\\Gfx\\HMCmbtS2"))
          << scene << " " << c.hand;
    }
  }
  // Elsewhere the stance is the weapon set-up's.
  f.TownYou.LoadAnimation("\\Gfx\\HMCmbtS2");
  // Item 13 changes the stance in the camp, so an unchanged figure in scene 2 shows that the rule
  // belongs to scenes 15 and 16.
  S().HandItem = 13;
  Scene(2);
  EXPECT_EQ(f.TownYou.AnimSource(), Anim("\\Gfx\\HMCmbtS2"));
}

TEST_F(SceneTest, TheTentKeepsTheTerminalTheShelfAndTheWayOnClosedAndShowsZaneAndTheFigure) {
  Form1& f = F();
  Scene(15);
  EXPECT_TRUE(f.TownFRM.Visible);
  // Turned on so that the second set-up of scene 15 has a battle panel to hide.
  f.BattleFRM.Visible = true;
  Scene(15);
  EXPECT_FALSE(f.BattleFRM.Visible);
  // Hidden first, so that scene 16 has to show the figure itself.
  f.TownYou.Visible = false;
  Scene(16);
  EXPECT_FALSE(f.MapUnit[0].Visible);
  EXPECT_FALSE(f.MapUnit[1].Visible);
  EXPECT_FALSE(f.ExitGrid[1].Visible);
  EXPECT_TRUE(f.TownYou.Visible);
  EXPECT_TRUE(f.AddictMan.Visible);
  EXPECT_EQ(f.AddictMan.Picture(), Pic("\\Gfx\\HMZeinS1"));
  EXPECT_EQ(f.AddictMan.Left, 160);
  EXPECT_EQ(f.AddictMan.Top, 64);
  // Other scenes do not open them again.
  Scene(9);
  EXPECT_FALSE(f.MapUnit[0].Visible);
}

TEST_F(SceneTest, TheRaidsAftermathScreensShowTheTownPanelAndStandTheMarker) {
  Form1& f = F();
  for (int scene : {10, 11}) {
    f.TownFRM.Visible = false;
    // The marker starts on another icon and the panel hidden, so both checks below see the
    // set-up's own change and not a leftover.
    f.LocPicture.SetPicture(f.LocIco[4].Picture());
    Scene(scene);
    EXPECT_TRUE(f.TownFRM.Visible) << scene;
    EXPECT_TRUE(Shows(f.LocPicture, 3)) << scene;
  }
}

// Copies one figure's loot into a vector, so that all its slots compare in one expectation and a
// failure prints the whole list.
std::vector<int> Loot(const GameState& s, int fig) {
  return std::vector<int>(s.EnemyLoot[fig].begin(), s.EnemyLoot[fig].end());
}

TEST_F(SceneTest, TheGateSetsUpTwoPeacefulSentriesWithTheirMoneyFromTheDie) {
  Form1& f = F();
  f.TownFRM.Visible = true;
  S().QuietScene = kTrue;
  // Two rolls tell a sum that follows the die from a fixed one: 1 gives 3 and 51, 10 gives 12 and
  // 60. The second pass sets the gate up over the first, and everything below is read after that
  // repeat.
  for (int roll : {1, 10}) {
    S().Roll10 = roll;
    Scene(45);
    EXPECT_EQ(S().EnemyMoney[1], roll + 2);
    EXPECT_EQ(S().EnemyMoney[2], roll + 50);
  }
  const GameState& s = S();
  EXPECT_EQ(s.QuietScene, 0);
  EXPECT_EQ(s.EncounterMode, 2);
  EXPECT_FALSE(f.TownFRM.Visible);
  EXPECT_TRUE(f.BattleFRM.Visible);
  EXPECT_EQ(f.BattleFRM.Picture(), Pic("\\Gfx\\Maps\\Arroyo1"));
  EXPECT_EQ(s.EnemyName[1], "Постовой работорговец");
  EXPECT_EQ(s.EnemyName[2], "Постовой работорговец");
  EXPECT_EQ((std::vector<int>{s.EnemyHP[1], s.EnemyHP[2], s.EnemyShots[1], s.EnemyShots[2]}),
            (std::vector<int>{100, 80, 20, 10}));
  EXPECT_EQ((std::vector<int>{s.EnemyDmgMin[1], s.EnemyDmgMax[1], s.EnemyDmgMin[2], s.EnemyDmgMax[2]}),
            (std::vector<int>{6, 23, 5, 14}));
  EXPECT_EQ(Loot(s, 1), (std::vector<int>{7, 5, 5, 32, 29, 32}));
  EXPECT_EQ(Loot(s, 2), (std::vector<int>{12, 5, 32, 5, 32, 32}));
  EXPECT_EQ(f.EnemyShoot[1].AnimSource(), Anim("\\Gfx\\NMLthrA1"));
  EXPECT_EQ(f.EnemyShoot[2].AnimSource(), Anim("\\Gfx\\HMLthrA1"));
  EXPECT_EQ(f.EnemyDie[1].AnimSource(), Anim("\\Gfx\\NMLthrD1"));
  EXPECT_EQ(f.EnemyDie[2].AnimSource(), Anim("\\Gfx\\HMLthrD1"));
  EXPECT_EQ(f.SoundP2.SoundFile(), "\\Sound\\Sfx\\S2");
  EXPECT_EQ(f.SoundP3.SoundFile(), "\\Sound\\Sfx\\S");
  EXPECT_EQ(f.SoundEnemyDie.SoundFile(), "\\Sound\\Sfx\\D");
  EXPECT_EQ(f.EnemyTimer.Interval(), 800);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_TRUE(f.Enemy[i].Visible);
    // A sentry at rest wears its shooting animation, loaded but not playing, with one loop. The
    // player, by contrast, is already running the standing animation with 999 loops.
    EXPECT_EQ(f.Enemy[i].AnimSource(), f.EnemyShoot[i].AnimSource());
    EXPECT_EQ(f.Enemy[i].AnimLoops, 1);
    EXPECT_FALSE(f.Enemy[i].AnimPlaying());
    EXPECT_EQ(f.Enemy[i].AnimBackground(), Pic("\\Gfx\\Maps\\ArGround1"));
  }
  EXPECT_EQ((std::vector<int>{f.Enemy[1].Left, f.Enemy[1].Top, f.Enemy[2].Left, f.Enemy[2].Top}),
            (std::vector<int>{232, 56, 312, 80}));
  // Each speech label starts 32 to the left of its speaker: 232 - 32 = 200 and 312 - 32 = 280.
  EXPECT_EQ(f.EnemyTalk[1].Left, 200);
  EXPECT_EQ(f.EnemyTalk[2].Left, 280);
  EXPECT_EQ(f.EnemyTalk[1].Caption, "Стоять, падла! Кто такой?");
  EXPECT_EQ(f.You.Top, 152);
  EXPECT_EQ(f.You.AnimSource(), f.YouStand.AnimSource());
  EXPECT_EQ(f.You.AnimLoops, 999);
  EXPECT_TRUE(f.You.AnimPlaying());
  EXPECT_EQ(f.You.AnimBackground(), Pic("\\Gfx\\Maps\\ArGround1"));
  EXPECT_EQ(Rect(f.ExitGridToMap2), (std::vector<int>{104, 0, 145, 33}));
  EXPECT_FALSE(f.ExitGridToMap2.Visible);  // the sentries' conversation opens it
}

// The screens are set up in the order 45, 46, 200, because the expectations for each later one
// include values left over from those before it.
TEST_F(SceneTest, TheTurretsAndThenTheRobotTakeOverTheFigureRecord) {
  Form1& f = F();
  // Fixes the sentries' coins at 3 + 2 = 5 and 3 + 50 = 53. Scene 46 must not touch either sum,
  // and the 53 is still looked for after scene 200.
  S().Roll10 = 3;
  Scene(45);
  f.TownFRM.Visible = true;  // 46 leaves the panels as they are
  Scene(46);
  const GameState& s = S();
  EXPECT_TRUE(f.TownFRM.Visible);
  EXPECT_EQ(s.EncounterMode, 1);
  EXPECT_EQ(f.EnemyTimer.Interval(), 1400);
  EXPECT_EQ(f.BattleFRM.Picture(), Pic("\\Gfx\\Maps\\Arroyo2"));
  EXPECT_EQ(s.EnemyName[1], "Пулеметная туррель");
  EXPECT_EQ(s.EnemyName[2], "Пулеметная туррель");
  EXPECT_EQ((std::vector<int>{s.EnemyHP[1], s.EnemyHP[2], s.EnemyShots[1], s.EnemyShots[2]}),
            (std::vector<int>{180, 120, 50, 50}));
  EXPECT_EQ((std::vector<int>{s.EnemyDmgMin[1], s.EnemyDmgMax[1], s.EnemyDmgMin[2], s.EnemyDmgMax[2]}),
            (std::vector<int>{10, 35, 10, 35}));
  EXPECT_EQ(s.EnemyMoney[1], 5);  // the sentries' coins, if left untaken
  EXPECT_EQ(s.EnemyMoney[2], 53);
  // Unlike the money, the loot is overwritten: the sentries' lists give way to six zeros.
  EXPECT_EQ(Loot(s, 1), std::vector<int>(6, 0));
  EXPECT_EQ(Loot(s, 2), std::vector<int>(6, 0));
  EXPECT_EQ(f.SoundP2.SoundFile(), "\\Sound\\Sfx\\gun5");
  EXPECT_EQ(f.SoundP3.SoundFile(), "\\Sound\\Sfx\\gun5");
  EXPECT_EQ(f.SoundEnemyDie.SoundFile(), "\\Sound\\Sfx\\td2");
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(f.EnemyShoot[i].AnimSource(), Anim("\\Gfx\\MAGunA1"));
    EXPECT_EQ(f.EnemyDie[i].AnimSource(), Anim("\\Gfx\\MAGunD1"));
    EXPECT_EQ(f.Enemy[i].AnimSource(), f.EnemyShoot[i].AnimSource());
    EXPECT_TRUE(f.Enemy[i].Visible);
    EXPECT_FALSE(f.EnemyTalk[i].Visible);
    EXPECT_EQ(f.Enemy[i].AnimBackground(), Pic("\\Gfx\\Maps\\ArGround2"));
  }
  EXPECT_EQ(f.Enemy[1].Left, 232);
  // The gate left the player running the standing animation; here he must be switched to the
  // shooting one and stopped.
  EXPECT_EQ(f.You.AnimSource(), f.YouShoot.AnimSource());
  EXPECT_EQ(f.You.AnimLoops, 1);
  EXPECT_FALSE(f.You.AnimPlaying());

  // A mark in the second figure's loot; finding the 9 again after scene 200 proves that the
  // robot's set-up leaves that list alone.
  S().EnemyLoot[2][3] = 9;
  S().EnemyMoney[1] = 0;
  // Cleared for the second figure only. Scene 200 must leave it empty, while the first figure
  // still has the ground picture.
  f.Enemy[2].SetAnimBackground("");
  Scene(200);
  EXPECT_FALSE(f.TownFRM.Visible);
  EXPECT_TRUE(f.BattleFRM.Visible);
  EXPECT_EQ(f.BattleFRM.Picture(), Pic("\\Gfx\\Maps\\Arroyo3"));
  EXPECT_EQ(f.EnemyTimer.Interval(), 2000);
  EXPECT_EQ(s.EnemyName[1], "Охранный бот");
  EXPECT_EQ(s.EnemyName[2], "Пулеметная туррель");
  // Of the second figure's numbers only the hit points change, from 120 to 0. Its 50 shots, its
  // damage of 10 to 35 and its name are still the turret's from scene 46, and the figure itself is
  // hidden.
  EXPECT_EQ((std::vector<int>{s.EnemyHP[1], s.EnemyHP[2], s.EnemyShots[1], s.EnemyShots[2]}),
            (std::vector<int>{400, 0, 100, 50}));
  EXPECT_EQ((std::vector<int>{s.EnemyDmgMin[1], s.EnemyDmgMax[1], s.EnemyDmgMin[2], s.EnemyDmgMax[2]}),
            (std::vector<int>{20, 50, 10, 35}));
  EXPECT_EQ(Loot(s, 2), (std::vector<int>{0, 0, 0, 9, 0, 0}));
  EXPECT_EQ(s.EnemyMoney[2], 53);
  EXPECT_EQ(f.EnemyShoot[1].AnimSource(), Anim("\\Gfx\\MABoss"));
  EXPECT_EQ(f.EnemyDie[1].AnimSource(), Anim("\\Gfx\\MABossD1"));
  EXPECT_EQ(f.EnemyShoot[2].AnimSource(), Anim("\\Gfx\\MAGunA1"));
  EXPECT_EQ(f.SoundP2.SoundFile(), "\\Sound\\Sfx\\gun5");
  EXPECT_EQ(f.SoundEnemyDie.SoundFile(), "\\Sound\\Sfx\\td2");
  EXPECT_TRUE(f.Enemy[1].Visible);
  EXPECT_EQ(f.Enemy[1].AnimSource(), f.EnemyShoot[1].AnimSource());
  EXPECT_EQ((std::vector<int>{f.Enemy[1].Left, f.Enemy[1].Top}), (std::vector<int>{304, 56}));
  EXPECT_FALSE(f.Enemy[2].Visible);
  EXPECT_EQ(f.Enemy[2].AnimBackground(), nullptr);
  EXPECT_EQ(f.Enemy[1].AnimBackground(), Pic("\\Gfx\\Maps\\ArGround2"));
  EXPECT_TRUE(f.You.Visible);
  EXPECT_EQ((std::vector<int>{f.You.Left, f.You.Top}), (std::vector<int>{64, 208}));
  EXPECT_EQ(f.You.AnimSource(), f.YouShoot.AnimSource());
  EXPECT_FALSE(f.You.AnimPlaying());
}

}  // namespace
}  // namespace korvessa::testing
