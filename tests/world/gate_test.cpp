// The gate of Arroyo: the sentries let a player with the password pass and
// fight any other, and a game saved at the gate loads into a gate that works.
#include "talk/quest_cells.h"
#include "tests/world/world_fixture.h"

namespace korvessa::testing {
namespace {

class Gate : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StartOnMap();
    ArriveAt(19);
    ASSERT_EQ(S().SceneNo, 45);
  }
  // A click on the first sentry, who does the talking.
  void Hail() {
    Click(F().Enemy[1]);
    ASSERT_TRUE(F().TalkFRM.Visible);
    ASSERT_EQ(S().TalkNode, 450);
    // The click set the timers going; the talk's outcome is what counts.
    F().EnemyTimer.Stop();
    F().AllowToShootTimer.Stop();
  }
  // Back at the gate afresh, as a new arrival sets it up.
  void Return() {
    F().EnemyTimer.Stop();
    F().AllowToShootTimer.Stop();
    S().HP = 50;
    S().EncounterMode = 0;  // as the way back to the map leaves it
    F().TalkFRM.Visible = false;
    ArriveAt(19);
    ASSERT_EQ(S().SceneNo, 45);
  }
  void Reply(int slot) {
    Click(F().Phrase[slot]);
    Advance(600);
  }
  void SaveAndLoad() {
    PressAndRelease(F().GameScreenSaveBtn);
    ASSERT_NE(F().MsgBoxLbl.Caption.find("* Игра успешно сохранена."), std::string::npos);
    G().UnloadMainWindow();
    App().Settle();
    G().ShowMainWindow();
    PressAndRelease(F().LoadBtn);
    ASSERT_EQ(S().SceneNo, 45);
    ASSERT_TRUE(F().BattleFRM.Visible);
  }
  void ExpectFight() {
    Form1& f = F();
    EXPECT_FALSE(f.TalkFRM.Visible);
    EXPECT_EQ(S().EncounterMode, 1);
    EXPECT_TRUE(f.EnemyTimer.Enabled());
    EXPECT_TRUE(f.AllowToShootTimer.Enabled());
    EXPECT_EQ(f.You.AnimSource(), f.YouShoot.AnimSource());
    EXPECT_FALSE(f.ExitGridToMap2.Visible);
    const int shots = S().EnemyShots[1];
    S().HP = 1000;  // to live through the volley
    Advance(3000);
    EXPECT_LT(S().EnemyShots[1], shots);  // they open fire without waiting for the player
  }
  void ExpectPassed() {
    Form1& f = F();
    EXPECT_FALSE(f.TalkFRM.Visible);
    EXPECT_EQ(S().EncounterMode, 2);
    EXPECT_TRUE(f.ExitGridToMap2.Visible);
    EXPECT_TRUE(f.Enemy[1].Visible);
  }
};

TEST_F(Gate, ThePasswordPassesAndEveryOtherAnswerEndsInAFightOrNothing) {
  enum Outcome { Fight, Pass, Nothing };
  struct Case {
    int password, slot;
    Outcome outcome;
  } cases[] = {
      {0, 0, Fight}, {0, 1, Fight}, {0, 2, Nothing}, {2, 2, Nothing}, {3, 0, Fight}, {3, 1, Fight}, {3, 2, Pass},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "password " << c.password << ", reply " << c.slot);
    Return();
    S().QuestFlags[FlagGatePassword] = c.password;
    Hail();
    EXPECT_EQ(F().Phrase[2].Caption,
              c.password == 3 ? "* Не твоего ума дело, ублюдок. Я к Зейну. Пароль - 'Ивона'." : "");
    Reply(c.slot);
    if (c.outcome == Nothing) {
      EXPECT_EQ(S().TalkNode, 450);
      EXPECT_TRUE(F().TalkFRM.Visible);
      continue;
    }
    EXPECT_EQ(S().TalkNode, c.outcome == Pass ? 452 : c.slot == 0 ? 451 : 453);
    Reply(0);
    if (c.outcome == Fight) ExpectFight();
    if (c.outcome == Pass) ExpectPassed();
  }
  // Past the gate the way leads on to the turrets.
  Click(F().ExitGridToMap2);
  EXPECT_EQ(S().SceneNo, 46);
}

TEST_F(Gate, AGameSavedAtTheGateLoadsIntoAGateThatCanBePassedOrFought) {
  S().QuestFlags[FlagGatePassword] = 3;
  Hail();
  Reply(2);
  Reply(0);
  ExpectPassed();
  SaveAndLoad();
  Hail();
  Reply(2);
  Reply(0);
  ExpectPassed();
  Click(F().ExitGridToMap2);
  EXPECT_EQ(S().SceneNo, 46);

  // Without the password, and after the radio has been used up.
  Return();
  S().QuestFlags[FlagGatePassword] = 2;
  S().QuestFlags[FlagSlaverRadio] = 101;
  SaveAndLoad();
  Hail();
  Reply(1);
  Reply(0);
  ExpectFight();
}

}  // namespace
}  // namespace korvessa::testing
