// The two friends' chatter in Tubby's shop on the virtual clock: its steps
// and places, its wrap, its count while the player is away, and a remark
// cutting in.
#include "talk/quest_cells.h"
#include "tests/support/game_fixture.h"

namespace korvessa::testing {
namespace {

class Chatter : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartOnGameScreen();
  }
  void Scene(int n) {
    S().SceneNo = n;
    F().SetupScene();
  }
  void Tick() { Advance(3000); }
  std::vector<int> Where() { return {F().NPCMsg.Left, F().NPCMsg.Top}; }
};

TEST_F(Chatter, StartsThreeSecondsIntoTheFirstVisitAndTakesTurns) {
  Form1& f = F();
  Scene(5);
  EXPECT_EQ(S().ChatterStep, 0);
  Advance(2990);
  EXPECT_EQ(f.NPCMsg.Caption, "");
  Advance(10);
  EXPECT_EQ(S().ChatterStep, 1);
  EXPECT_EQ(f.NPCMsg.Caption, "Ты был на последней вечеринке?");
  EXPECT_EQ(Where(), (std::vector<int>{120, 32}));  // the thin friend
  EXPECT_TRUE(f.NPCMsgTimer.Enabled());
  Tick();
  EXPECT_EQ(S().ChatterStep, 2);
  EXPECT_EQ(f.NPCMsg.Caption, "Спрашиваешь! Как я мог пропустить?");
  EXPECT_EQ(Where(), (std::vector<int>{104, 0}));  // the fat friend
}

TEST_F(Chatter, ASilentStepLetsTheLastLineClearAndTheLoopWrapsAfterItsLastStep) {
  Form1& f = F();
  Scene(5);
  S().ChatterStep = 21;
  Tick();
  EXPECT_EQ(f.NPCMsg.Caption, "Это мы еще посмотрим.");
  Tick();  // step 23 says nothing
  EXPECT_EQ(S().ChatterStep, 23);
  EXPECT_EQ(f.NPCMsg.Caption, "");
  EXPECT_EQ(Where(), (std::vector<int>{120, 32}));  // cleared where it was said
  Tick();
  EXPECT_EQ(f.NPCMsg.Caption, "Ты был на вчерашней потасовке?");

  S().ChatterStep = 41;
  Tick();
  EXPECT_EQ(f.NPCMsg.Caption, "Ой!");
  Tick();
  Tick();
  EXPECT_EQ(S().ChatterStep, 44);
  EXPECT_EQ(f.NPCMsg.Caption, "");
  Tick();
  EXPECT_EQ(S().ChatterStep, 1);
  EXPECT_EQ(f.NPCMsg.Caption, "Ты был на последней вечеринке?");
}

TEST_F(Chatter, KeepsCountingAwayFromTheShopWithoutTouchingTheLabelAndGoesOnOnReturn) {
  Form1& f = F();
  Scene(5);
  Tick();
  Scene(4);  // out into Den street
  EXPECT_TRUE(f.NPCTalkTimer.Enabled());
  Tick();  // the last line's clearing
  f.NPCMsg.Caption = "чужое";
  f.NPCMsg.Move(10, 20);
  for (int tick = 0; tick < 400; ++tick) {
    Tick();
    ASSERT_GE(S().ChatterStep, 1);
    ASSERT_LE(S().ChatterStep, 44);
  }
  EXPECT_EQ(S().ChatterStep, 6);  // 402 steps in all: nine loops of 44, then six
  EXPECT_EQ(f.NPCMsg.Caption, "чужое");
  EXPECT_EQ(Where(), (std::vector<int>{10, 20}));

  Scene(5);
  S().ChatterStep = 5;
  Tick();
  EXPECT_EQ(f.NPCMsg.Caption, "Что, прямо там?!");
  EXPECT_EQ(Where(), (std::vector<int>{120, 32}));
}

TEST_F(Chatter, ARemarkReplacesTheLineUntilTheNextStep) {
  Form1& f = F();
  Scene(5);
  Tick();
  Advance(1000);
  S().SelectedUnit = 2;
  S().Roll10 = 3;
  f.StartTalk();
  EXPECT_EQ(f.NPCMsg.Caption, "Эй парень! Отличная пушка.");
  EXPECT_EQ(Where(), (std::vector<int>{96, 0}));
  Advance(2000);
  EXPECT_EQ(f.NPCMsg.Caption, "Спрашиваешь! Как я мог пропустить?");
  EXPECT_EQ(Where(), (std::vector<int>{104, 0}));
  // The remark's own clearing was put off by the line.
  Advance(1100);
  EXPECT_EQ(f.NPCMsg.Caption, "Спрашиваешь! Как я мог пропустить?");
}

TEST_F(Chatter, AtTheOutpostTheClearedLabelIsParkedAtItsOwnPlace) {
  Form1& f = F();
  Scene(9);
  f.SayOverHead(112, 96);
  f.NPCMsg.Caption = "Эй ты! А ну отойди от моего ящика!";
  Advance(2990);
  EXPECT_EQ(Where(), (std::vector<int>{112, 96}));
  Advance(10);
  EXPECT_EQ(f.NPCMsg.Caption, "");
  EXPECT_EQ(Where(), (std::vector<int>{280, 16}));
  EXPECT_FALSE(f.NPCMsgTimer.Enabled());
}

}  // namespace
}  // namespace korvessa::testing
