// Moves between the screens of a location through the town panel's exits.
#include "tests/world/world_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

class MoveTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StartOnGameScreen();
  }
  // A town screen on show, as an arrival or an earlier move leaves it.
  void OnScene(int n) {
    Form1& f = F();
    f.BattleFRM.Visible = false;
    f.TownFRM.Visible = true;
    f.TownYou.Visible = true;
    S().SceneNo = n;
    f.SetupScene();
    Advance(1000);  // clicks apart, never a double click
  }
};

TEST_F(MoveTest, EachShownExitLeadsToTheScreenOfTheMoveTable) {
  const struct {
    int from, exit, to;
  } moves[] = {
      {1, 0, 2}, {1, 1, 3}, {2, 0, 1}, {3, 0, 1}, {4, 0, 5}, {4, 1, 6}, {5, 0, 4},
      {6, 0, 4}, {6, 1, 7}, {7, 0, 6}, {7, 1, 8}, {8, 0, 7}, {15, 1, 16}, {16, 1, 200},
  };
  Form1& f = F();
  S().QuestFlags[28] = 1;  // Becky's back room open
  for (auto m : moves) {
    SCOPED_TRACE(std::to_string(m.from) + " exit " + std::to_string(m.exit));
    OnScene(m.from);
    if (m.from == 16) f.ExitGrid[1].Visible = true;  // as Zane's conversation opens it
    ASSERT_TRUE(f.ExitGrid[m.exit].EffectivelyVisible());
    const int dose = S().RadDose;
    const std::string music = f.Music.SoundFile();
    Click(f.ExitGrid[m.exit]);
    EXPECT_EQ(S().SceneNo, m.to);
    EXPECT_EQ(S().RadDose, dose);
    EXPECT_EQ(f.Music.SoundFile(), music);
    if (m.to == 200) {
      EXPECT_FALSE(f.TownFRM.Visible);
      EXPECT_TRUE(f.BattleFRM.Visible);
      EXPECT_EQ(S().EnemyHP[1], 400);
    } else {
      EXPECT_TRUE(f.TownFRM.Visible);
    }
  }
}

TEST_F(MoveTest, EveryExitThatAScreenShowsLeadsSomewhereAndOthersDoNothing) {
  Form1& f = F();
  S().QuestFlags[28] = 1;
  for (int scene : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16}) {
    for (int exit = 0; exit <= 1; ++exit) {
      OnScene(scene);
      const bool shown = f.ExitGrid[exit].Visible;
      const std::string log = f.MsgBoxLbl.Caption;
      f.ExitGrid_Click(exit);
      if (shown) {
        EXPECT_NE(S().SceneNo, scene) << scene << " exit " << exit;
      } else if (scene != 16) {  // the tent's way on is opened by its conversation
        EXPECT_EQ(S().SceneNo, scene) << scene << " exit " << exit;
        EXPECT_EQ(f.MsgBoxLbl.Caption, log) << scene << " exit " << exit;
      }
    }
  }
  for (int scene : {0, 45, 46, 200}) {
    S().SceneNo = scene;
    f.ExitGrid_Click(0);
    f.ExitGrid_Click(1);
    EXPECT_EQ(S().SceneNo, scene);
  }
}

TEST_F(MoveTest, EnteringTheCasinoLogsItsLineAndTheHallHasNoneOfItsOwn) {
  Form1& f = F();
  OnScene(4);
  f.MsgBoxLbl.Caption = "* Прежде.\r\n";
  Click(f.ExitGrid[1]);
  EXPECT_EQ(S().SceneNo, 6);
  EXPECT_EQ(f.MsgBoxLbl.Caption,
            "* Прежде.\r\n* Ты входишь в казино. Здесь всегда людно шумно. Закажем выпивки?\r\n");
  // Coming back to the hall from the bar says nothing.
  Advance(1000);
  Click(f.ExitGrid[1]);
  Advance(1000);
  Click(f.ExitGrid[0]);
  EXPECT_EQ(S().SceneNo, 6);
  EXPECT_EQ(f.MsgBoxLbl.Caption,
            "* Прежде.\r\n* Ты входишь в казино. Здесь всегда людно шумно. Закажем выпивки?\r\n");
}

TEST_F(MoveTest, TheTentIsEnteredWithTheFigureShownAtItsPlace) {
  Form1& f = F();
  OnScene(15);
  Click(f.ExitGrid[1]);
  EXPECT_EQ(S().SceneNo, 16);
  EXPECT_TRUE(f.TownYou.Visible);
  EXPECT_EQ(f.TownYou.Left, 192);
  EXPECT_EQ(f.TownYou.Top, 120);
}

}  // namespace
}  // namespace korvessa::testing
