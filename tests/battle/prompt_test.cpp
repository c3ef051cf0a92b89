// Four seconds after a roll: the encounter forced or offered, the answers of
// the yes/no box, and the Outdoors gain that the prompts count towards.
#include "tests/battle/battle_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

// The skill must be strictly above the die for the question to come: 4 against 3 asks, while 4
// against 4 is forced. Even 10 against 10 is forced, so only a skill of 11 beats each die value in
// the table.
TEST_F(BattleTest, AnOutdoorsSkillAboveTheStoredDieAsksElseTheEncounterIsForced) {
  StartWalking();
  Form1& f = F();
  struct Case {
    int outdoors, avoidRoll;
    bool forced;
  } cases[] = {{4, 3, false}, {4, 4, true}, {4, 10, true}, {10, 9, false},
               {10, 10, true}, {11, 10, false}, {1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.outdoors) + " against " + std::to_string(c.avoidRoll));
    WalkOn();
    Roll(1, c.avoidRoll);
    S().OutdoorsSkill = c.outdoors;
    // Read afresh for each case, since the count carries over: a prompt adds one to it, a forced
    // meeting nothing.
    const int prompts = S().AvoidCount;
    // Stopping one millisecond short shows that the map is still up at 3999 and that the encounter
    // comes at 4000, not earlier.
    Advance(3999);
    ASSERT_TRUE(f.MapFrm.Visible);
    Advance(1);
    EXPECT_FALSE(f.EncountTimer.Enabled());
    EXPECT_EQ(f.LocPicture.Picture(), f.LocIco[0].Picture());
    EXPECT_EQ(f.ExitBox.Visible, !c.forced);
    EXPECT_EQ(f.BattleFRM.EffectivelyVisible(), c.forced);
    EXPECT_EQ(S().AvoidCount, prompts + (c.forced ? 0 : 1));
    if (!c.forced) {
      EXPECT_EQ(f.YNMsg.Caption, "Хотите встретить пару злобных работорговцев?");
      // The box also serves the quit question, so this flag must stay down for its answers to go
      // to the encounter.
      EXPECT_EQ(S().QuitAsked, kFalse);
    }
    // Hidden by hand so that the battle screen of a forced case cannot still be showing when the
    // next case expects only the question.
    f.GameBox.Visible = false;
    f.BattleFRM.Visible = false;
  }
}

// The way off depends on the skill alone, not on how the meeting began: 9 has it both asked and
// forced, while 8 (forced) and 11 (asked) have none.
TEST_F(BattleTest, OnlyAMiddlingWandererSeesAWayOffAHostileEncounterAndNobodyFiresFirst) {
  StartWalking();
  Form1& f = F();
  struct Case {
    int outdoors, r, ground;
    bool forced;
  } cases[] = {{8, 10, 2, true}, {9, 3, 0, false}, {9, 9, 2, true}, {10, 10, 2, true}, {11, 5, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.outdoors) + " against " + std::to_string(c.r));
    WalkOn();
    // The one die value does two jobs here: it is held against the skill and it goes with the
    // ground picture, 3 giving picture 0, 5 picture 1, and 9 and 10 picture 2.
    Roll(3, c.r);
    S().OutdoorsSkill = c.outdoors;
    Advance(4000);
    if (c.forced) {
      ASSERT_TRUE(f.BattleFRM.EffectivelyVisible());
    } else {
      ASSERT_TRUE(f.ExitBox.Visible);
      Click(f.Yea);
      EXPECT_FALSE(f.ExitBox.Visible);
    }
    EXPECT_EQ(S().EncounterPending, 1);
    EXPECT_TRUE(f.GameBox.Visible);
    EXPECT_FALSE(f.MapFrm.Visible);
    EXPECT_FALSE(f.MapFrmBox.Visible);
    EXPECT_EQ(f.BattleFRM.Picture(), f.Ground[c.ground].Picture());
    EXPECT_EQ(f.ExitGridToMap2.Visible, c.outdoors == 9 || c.outdoors == 10);
    EXPECT_EQ(LastLog(), "* Вы встретили грязных бандитов.");
    // The enemies wait for the player's first click.
    const int hp = S().HP;
    Advance(5000);
    EXPECT_EQ(S().HP, hp);
    EXPECT_FALSE(f.EnemyTimer.Enabled());
    EXPECT_FALSE(f.MapTimer.Enabled());
    EXPECT_FALSE(f.TimerForEncounter.Enabled());
    // Back to the map for the next case.
    f.GameBox.Visible = false;
    f.MapFrm.Visible = true;
  }
}

TEST_F(BattleTest, PeacefulFiguresAlwaysLeaveTheWayOpen) {
  StartWalking();
  Form1& f = F();
  // A skill of 4 lies outside the 9 to 10 that opens the way off hostile figures, so the exit seen
  // below is owed to the peaceful ones.
  S().OutdoorsSkill = 4;
  Meet(18, 9);
  EXPECT_TRUE(f.ExitGridToMap2.Visible);
  EXPECT_EQ(f.BattleFRM.Picture(), f.Ground[2].Picture());
  EXPECT_TRUE(f.Enemy[1].Visible);
  EXPECT_TRUE(f.Enemy[2].Visible);
  EXPECT_TRUE(f.You.AnimPlaying());
  EXPECT_EQ(LastLog(), "* Вы встретили отряд дикарей-туземцев.");
}

TEST_F(BattleTest, NoLetsTheWalkGoOnAndTheNextRollComesAFull3SecondsLater) {
  StartWalking();
  Form1& f = F();
  Roll(9, 4);
  S().OutdoorsSkill = 5;
  Advance(4000);
  ASSERT_TRUE(f.ExitBox.Visible);
  const int clicks = f.PipSound.Starts();
  const int left = f.LocPicture.Left;
  Click(f.Nope);
  // One sound more than a No that answers nothing, which starts it once.
  EXPECT_EQ(f.PipSound.Starts(), clicks + 2);
  EXPECT_FALSE(f.ExitBox.Visible);
  EXPECT_EQ(S().EncounterPending, 0);
  EXPECT_FALSE(f.Enemy[1].Visible);
  EXPECT_FALSE(f.Enemy[2].Visible);
  EXPECT_TRUE(f.MapTimer.Enabled());
  // The full interval counts from the answer, so time spent at the box does not shorten the wait
  // for the next roll.
  EXPECT_EQ(f.TimerForEncounter.Due(), App().Now() + 3000);
  // The declined encounter keeps its set-up.
  EXPECT_EQ(S().EncounterMode, 1);
  EXPECT_EQ(S().EnemyHP[1], 30);
  Advance(40);
  EXPECT_EQ(f.LocPicture.Left, left + 10);
  EXPECT_EQ(f.LocPicture.Picture(), f.LocIco[0].Picture());
}

// The sheet stays up over the map after a town's exit; the prompt comes
// over it, where its answers can be clicked.
TEST_F(BattleTest, ThePromptComesOverASheetLeftOpenOnTheMap) {
  StartWalking();
  Form1& f = F();
  f.ShowCharacterSheet();
  Roll(1, 3);
  S().OutdoorsSkill = 5;
  Advance(4000);
  ASSERT_TRUE(f.ExitBox.Visible);
  ASSERT_TRUE(f.CharFRM.Visible);
  ASSERT_EQ(f.YNMsg.Caption, "Хотите встретить пару злобных работорговцев?");
  const Rect box = f.ExitBox.PixelRect();
  // The topmost control at the box's centre may be a child of the box, so the loop climbs its
  // parents. Were the sheet on top, the climb would end at null and the check would fail.
  const Control* hit = f.win.HitTest(box.x + box.w / 2, box.y + box.h / 2);
  while (hit && hit != &f.ExitBox) hit = hit->Parent();
  EXPECT_EQ(hit, &f.ExitBox);
  Click(f.Yea);
  EXPECT_FALSE(f.ExitBox.Visible);
  EXPECT_TRUE(f.BattleFRM.EffectivelyVisible());
}

TEST_F(BattleTest, TheSeventiethPromptGivesTheOutdoorsGainAsTheBoxIsShown) {
  StartWalking();
  Form1& f = F();
  // Above the die of 1 in each pass, and it only grows, so each encounter is asked and counted.
  S().OutdoorsSkill = 6;
  // Also a count loaded from a slot beyond the mark gives the gain.
  for (int before : {68, 69, 80}) {
    SCOPED_TRACE(before);
    WalkOn();
    ClearLog();
    S().AvoidCount = before;
    // Taken inside the loop because an earlier gain has already raised it. From 68 the count
    // becomes 69 without a gain; from 69 it reaches 70, gives one point and returns to 0, as does
    // 80.
    const int skill = S().OutdoorsSkill;
    Roll(2, 1);
    Advance(4000);
    ASSERT_TRUE(f.ExitBox.Visible);
    const bool gain = before + 1 >= 70;
    EXPECT_EQ(S().AvoidCount, gain ? 0 : before + 1);
    EXPECT_EQ(S().OutdoorsSkill, skill + (gain ? 1 : 0));
    EXPECT_EQ(Logged("* Умение скитальца повысилось на 1."), gain);
    Click(f.Nope);
  }
  WalkOn();
  Roll(2, 1);
  Advance(4000);
  // The gain at 80 left the count at 0, so this prompt is the first of a new round.
  EXPECT_EQ(S().AvoidCount, 1);
}

TEST_F(BattleTest, TheQuitQuestionsAnswersOnTheSameBox) {
  StartWalking();
  Form1& f = F();
  Meet(4, 2);
  App().MoveOver(f.GameBox);
  Key(kKeyEscape);
  ASSERT_TRUE(f.ExitBox.Visible);
  EXPECT_EQ(S().EncounterPending, 0);
  // The game screen is locked while the question is up, and No has to unlock it or the battle
  // could not go on.
  EXPECT_FALSE(f.GameBox.Enabled);
  Click(f.Nope);
  EXPECT_FALSE(f.ExitBox.Visible);
  EXPECT_TRUE(f.GameBox.Enabled);
  EXPECT_EQ(S().QuitAsked, kFalse);
  EXPECT_TRUE(f.BattleFRM.EffectivelyVisible());

  // No with neither question up only clicks.
  const int clicks = f.PipSound.Starts();
  // Shown by hand with no question behind it, so No leaves it up and the test must hide it again
  // itself.
  f.ExitBox.Visible = true;
  Click(f.Nope);
  EXPECT_EQ(f.PipSound.Starts(), clicks + 1);
  EXPECT_TRUE(f.ExitBox.Visible);
  f.ExitBox.Visible = false;

  // Yes ends the program, in the middle of a battle too.
  Shoot(1, 9, 5);
  ASSERT_TRUE(f.EnemyTimer.Enabled());
  Key(kKeyEscape);
  Click(f.Yea);
  EXPECT_TRUE(App().Ended());
}

TEST_F(BattleTest, WithNothingSetUpToMeetTheWalkGoesOn) {
  StartWalking();
  Form1& f = F();
  Roll(7, 2);
  S().EncounterMode = 0;  // as no set-up of the game leaves it
  // Against the die of 2 this skill would force a meeting, so only the mode of 0 keeps the battle
  // screen away.
  S().OutdoorsSkill = 1;
  Advance(4000);
  EXPECT_FALSE(f.GameBox.Visible);
  EXPECT_TRUE(f.MapFrm.Visible);
  EXPECT_TRUE(f.MapTimer.Enabled());
  EXPECT_TRUE(f.TimerForEncounter.Enabled());
  EXPECT_EQ(f.LocPicture.Picture(), f.LocIco[0].Picture());
}

}  // namespace
}  // namespace korvessa::testing
