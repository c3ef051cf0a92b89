// The message log with its trim, the message box and the quit question.
#include "tests/support/game_fixture.h"

namespace korvessa::testing {
namespace {

class LogTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartToMainMenu();
  }
};

TEST_F(LogTest, TheFirstEntryJoinsTheStartTextAndThenTheTwoNewestStay) {
  Form1& f = F();
  f.Log("* Один.");
  EXPECT_EQ(f.MsgBoxLbl.Caption, "* Игра загружена...* Один.\r\n");
  f.Log("* Два.");
  EXPECT_EQ(f.MsgBoxLbl.Caption, "* Один.\r\n* Два.\r\n");
  f.Log("* Три.");
  EXPECT_EQ(f.MsgBoxLbl.Caption, "* Два.\r\n* Три.\r\n");
}

TEST_F(LogTest, TrimDropsAtMostTheOldestEntryAndCountsEveryStar) {
  Form1& f = F();
  struct Case {
    std::string before, after;
  } cases[] = {
      {"* a\r\n* b\r\n", "* a\r\n* b\r\n"},                       // two marks: kept
      {"* a\r\n* b\r\n* c\r\n", "* b\r\n* c\r\n"},                // three: the oldest goes
      {"* a\r\n* b\r\n* c\r\n* d\r\n", "* b\r\n* c\r\n* d\r\n"},  // only one per call
      {"* a*b\r\n* c\r\n", "*b\r\n* c\r\n"},                       // a star inside counts too
      {"", ""},
  };
  for (const auto& c : cases) {
    f.MsgBoxLbl.Caption = c.before;
    f.TrimLog();
    EXPECT_EQ(f.MsgBoxLbl.Caption, c.after) << c.before;
  }
  f.MsgBoxLbl.Caption = "* Ты ранен.\r\n";
  f.TrimLog();
  EXPECT_EQ(S().LoopIdx, 14);  // the length in characters, plus one
}

TEST_F(LogTest, MessageBoxClosesOnlyOnItsOkMark) {
  Form1& f = F();
  f.ShowMessage("Нет места в инвентаре!");
  EXPECT_EQ(Message(), "Нет места в инвентаре!");
  App().ClickOn(f.MsgBoxMsg);  // the text, not the OK mark
  EXPECT_TRUE(f.MisgBox.Visible);
  f.ShowMessage("Второе");  // a second message replaces the first
  EXPECT_EQ(Message(), "Второе");
  App().ClickOn(f.Image1);
  EXPECT_FALSE(f.MisgBox.Visible);
}

TEST_F(LogTest, QuitQuestionWhileAliveAndAtOnceWhenDead) {
  Form1& f = F();
  f.MainMenu.Visible = false;
  f.GameBox.Visible = true;
  S().HP = 10;
  PressAndRelease(f.GameScreenExitBtn);
  EXPECT_FALSE(App().Ended());
  EXPECT_TRUE(f.ExitBox.Visible);
  EXPECT_EQ(f.YNMsg.Caption, "Вы точно хотите выйти?");
  EXPECT_EQ(S().QuitAsked, kTrue);
  EXPECT_EQ(S().EncounterPending, 0);
  EXPECT_FALSE(f.GameBox.Enabled);
  EXPECT_EQ(f.GameScreenExitBtn.Picture(), f.Pics[10].Picture());

  f.ExitBox.Visible = false;
  f.GameBox.Enabled = true;
  S().HP = 0;
  PressAndRelease(f.GameScreenExitBtn);
  EXPECT_TRUE(App().Ended());
}

}  // namespace
}  // namespace korvessa::testing
