// Leaving a screen: the town exit to the map, the battle screen's exit back to
// the walk, and the one-way chain through Arroyo into the slavers' camp.
#include "tests/world/world_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

constexpr int kStepMs = 40;

TEST_F(WorldTest, TheTownExitLeavesTheMarkerStandingOnTheTownAndADayPassesForHayson) {
  StartOnMap();
  Form1& f = F();
  const struct {
    int before, after;
  } hayson[] = {{0, 0}, {1, 4}, {2, 3}, {3, 3}, {4, 4}};
  for (auto h : hayson) {
    Advance(1000);  // a second click this soon would be a double click
    ArriveAt(23);
    S().QuestFlags[30] = h.before;
    S().HP = 44;
    S().Ammo = 17;
    const int dose = S().RadDose;
    S().Roll10 = 3;
    Click(f.ExitGridToMap);
    EXPECT_EQ(S().QuestFlags[30], h.after);
    EXPECT_EQ(S().RadDose, dose + 3);
    EXPECT_EQ(S().SceneNo, 0);
    EXPECT_TRUE(f.MapFrm.Visible);
    EXPECT_TRUE(f.MapFrmBox.Visible);
    EXPECT_FALSE(f.GameBox.Visible);
    EXPECT_EQ(f.BoxHP.Caption, "44");
    EXPECT_EQ(f.BoxAmmo.Caption, "17");
    EXPECT_EQ(f.Music.SoundFile(), "\\Sound\\Music\\07desert.wav");
    EXPECT_FALSE(f.MapTimer.Enabled());
    EXPECT_FALSE(f.TimerForEncounter.Enabled());
  }
  // The marker still stands on Klamath: a press enters it again.
  Enter();
  EXPECT_EQ(S().SceneNo, 1);
  EXPECT_TRUE(f.TownFRM.EffectivelyVisible());
}

TEST_F(WorldTest, LeavingAWastelandTileStandsTheMarkerOnItAtTheFirstStep) {
  StartOnMap();
  Form1& f = F();
  ArriveAt(30);
  S().QuestFlags[30] = 1;
  Click(f.ExitGridToMap2);
  EXPECT_TRUE(f.MapFrm.Visible);
  EXPECT_FALSE(f.GameBox.Visible);
  EXPECT_FALSE(f.ExitGridToMap2.Visible);
  EXPECT_TRUE(f.EnemyTalk[1].Visible);
  EXPECT_EQ(S().QuestFlags[30], 4);
  EXPECT_TRUE(f.MapTimer.Enabled());
  EXPECT_TRUE(f.TimerForEncounter.Enabled());
  Advance(kStepMs);
  EXPECT_TRUE(f.LocPicture.Enabled);
  EXPECT_TRUE(Shows(f.LocPicture, 3));
  EXPECT_FALSE(f.MapTimer.Enabled());
  EXPECT_FALSE(f.TimerForEncounter.Enabled());
  EXPECT_EQ(f.LocPicture.Left, StandLeft(30));
}

TEST_F(WorldTest, FleeingAnEncounterResumesTheWalkWithTheTilesOpenAndTheNextRoll3sLater) {
  StartOnMap();
  NoEncounters();
  StandOn(39);
  Form1& f = F();
  Click(f.Tile[53]);
  Advance(kStepMs * 50);
  // The walk paused by an encounter and its battle screen, as a roll leaves them.
  f.MapTimer.Stop();
  f.TimerForEncounter.Stop();
  f.LocPicture.SetPicture(f.LocIco[1].Picture());
  f.MapFrm.Visible = f.MapFrmBox.Visible = false;
  f.GameBox.Visible = f.BattleFRM.Visible = f.ExitGridToMap2.Visible = true;
  f.Enemy[1].Visible = true;
  S().EncounterMode = 1;
  const int left = f.LocPicture.Left, top = f.LocPicture.Top;
  EXPECT_EQ(left, 2520 + 500);

  Click(f.ExitGridToMap2);
  EXPECT_EQ(S().EncounterMode, 0);
  EXPECT_FALSE(f.Enemy[1].Visible);
  EXPECT_TRUE(f.TimerForEncounter.Enabled());
  EXPECT_EQ(f.TimerForEncounter.Due(), App().Now() + 3000);
  for (auto& [k, t] : f.Tile.Cells()) ASSERT_TRUE(t->Enabled) << k;
  Advance(kStepMs);
  EXPECT_EQ(f.LocPicture.Left, left + 10);
  EXPECT_EQ(f.LocPicture.Top, top + 10);
  // The open tiles take a new target.
  Click(f.Tile[23]);
  EXPECT_EQ(S().TargetTile, 23);
}

TEST_F(WorldTest, AfterThePostsFightIsLeftItLiesInRuinsUnlessTheSquadsRaidHasBeenSettled) {
  StartOnMap();
  Form1& f = F();
  ArriveAt(53);
  ASSERT_EQ(S().SlaverPostState, 1);
  // The victory opens the exit.
  S().EncounterMode = 0;
  f.ExitGridToMap2.Visible = true;
  Click(f.ExitGridToMap2);
  EXPECT_EQ(S().SlaverPostState, 2);
  EXPECT_EQ(f.Music.SoundFile(), "\\Sound\\Music\\desert07.wav");  // the post's track goes on
  Advance(kStepMs);
  ASSERT_TRUE(f.LocPicture.Enabled);

  Advance(1000);
  Enter();
  EXPECT_EQ(f.BattleFRM.Picture(), Pic("\\Gfx\\Maps\\sa1"));
  Click(f.ExitGridToMap2);
  Advance(kStepMs);
  S().QuestFlags[36] = 3;
  Enter();
  EXPECT_EQ(S().SceneNo, 11);
  EXPECT_TRUE(f.TownFRM.Visible);
}

TEST_F(WorldTest, EveryExitCostsARadiationStepAndTheMapStripShowsTheHitPointsAfterIt) {
  StartOnMap();
  Form1& f = F();
  S().Strength = 5;
  struct Case {
    const char* name;
    int tile;
    int scene;  // the screen the exit is used on
    Image* exit;
  };
  const Case cases[] = {
      {"town", 23, 1, &f.ExitGridToMap},
      {"wasteland", 30, 0, &f.ExitGridToMap2},
      {"gate", 19, 45, &f.ExitGridToMap2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Advance(1000);  // a second click this soon would be a double click
    S().RadDose = 0;
    ArriveAt(c.tile);
    ASSERT_EQ(S().SceneNo, c.scene);
    c.exit->Visible = true;
    S().RadDose = 200;
    S().HP = 40;
    S().Roll10 = 6;
    Click(*c.exit);
    EXPECT_EQ(S().HP, 34);
    EXPECT_EQ(S().RadDose, 206);
    EXPECT_EQ(f.GameScreenHP.Caption, "34");
    EXPECT_EQ(f.BoxHP.Caption, "34");
    EXPECT_TRUE(f.MsgBoxLbl.Caption.find("* Ты потерял 6 очков здоровья.\r\n") != std::string::npos);
  }
}

TEST_F(WorldTest, ArroyoLeadsOneWayFromTheGateToTheTurretsIntoTheCampTheTentAndTheRobot) {
  StartOnMap();
  Form1& f = F();
  ArriveAt(19);
  ASSERT_EQ(S().SceneNo, 45);
  EXPECT_FALSE(f.ExitGridToMap2.Visible);  // the sentries have to let the player pass
  f.ExitGridToMap2.Visible = true;
  const int dose = S().RadDose;
  S().Roll10 = 2;
  Click(f.ExitGridToMap2);
  EXPECT_EQ(S().SceneNo, 46);
  EXPECT_EQ(S().RadDose, dose + 2);
  EXPECT_TRUE(f.BattleFRM.Visible);
  EXPECT_EQ(f.BattleFRM.Picture(), Pic("\\Gfx\\Maps\\Arroyo2"));
  EXPECT_TRUE(f.You.Visible);
  EXPECT_FALSE(f.ExitGridToMap2.Visible);
  EXPECT_FALSE(f.EnemyTimer.Enabled());
  EXPECT_EQ(S().EncounterMode, 1);
  EXPECT_FALSE(f.MapFrm.Visible);

  Advance(1000);
  f.ExitGridToMap2.Visible = true;  // as the victory over the turrets shows it
  S().Roll10 = 4;
  Click(f.ExitGridToMap2);
  EXPECT_EQ(S().SceneNo, 15);
  EXPECT_EQ(S().RadDose, dose + 6);
  EXPECT_FALSE(f.BattleFRM.Visible);
  EXPECT_TRUE(f.TownFRM.Visible);
  EXPECT_EQ(f.TownFRM.Picture(), Pic("\\Gfx\\Maps\\ZadeCamp2"));
  EXPECT_FALSE(f.ExitGridToMap.Visible);
  EXPECT_TRUE(f.MsgBoxLbl.Caption.find("* Кажется это и есть палатка, в которой живет главарь слеверов.") !=
              std::string::npos);

  Click(f.ExitGrid[1]);
  EXPECT_EQ(S().SceneNo, 16);
  EXPECT_TRUE(f.TownYou.Visible);
  EXPECT_EQ(f.TownYou.Left, 192);
  EXPECT_EQ(f.TownYou.Top, 120);
  EXPECT_FALSE(f.ExitGridToMap.Visible);
  EXPECT_FALSE(f.ExitGrid[1].Visible);
  Advance(1000);
  f.ExitGrid[1].Visible = true;  // as Zane's conversation opens it
  Click(f.ExitGrid[1]);
  EXPECT_EQ(S().SceneNo, 200);
  EXPECT_FALSE(f.TownFRM.Visible);
  EXPECT_TRUE(f.BattleFRM.Visible);
  EXPECT_EQ(S().EnemyName[1], "Охранный бот");
  EXPECT_EQ(S().RadDose, dose + 6);  // moves between screens cost nothing
}

}  // namespace
}  // namespace korvessa::testing
