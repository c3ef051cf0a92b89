// Winning at the robot's terminal: Zane's speech opens the tent, the cracked
// terminal takes its codes, the fourth ends the game in the end movie and the
// credits, and the game after them starts clean.
#include "talk/quest_cells.h"
#include "tests/movies/movie_fixture.h"

namespace korvessa::testing {
namespace {

class Ending : public MovieTest {
 protected:
  // The end movie's script up to the credits, on the fixture's art.
  static constexpr long long kToCredits = 17 * 3000 + 62 * 50 + 10000 + 6900;

  // A new game made as usual and put in the slavers' camp behind the turrets.
  void StartInTheCamp() {
    StartToMainMenu();
    start_ = S();
    CreateCharacter();
    G().UnloadMovieWindow();
    App().Settle();
    F().win.Show();
    F().MapFrm.Visible = false;
    F().GameBox.Visible = true;
    S().SceneNo = 15;
    F().SetupScene();
    F().TownFRM.Visible = true;
  }
  void Reply(int slot) {
    Click(F().Phrase[slot]);
    Advance(600);
  }
  GameState start_;
};

TEST_F(Ending, ZaneOpensTheTentAndTheFourthCodeEndsTheGameInTheCredits) {
  StartInTheCamp();
  Form1& f = F();
  Click(f.ExitGrid[1]);
  ASSERT_EQ(S().SceneNo, 16);
  EXPECT_FALSE(f.MapUnit[0].Visible);
  EXPECT_FALSE(f.ExitGrid[1].Visible);
  PressAndRelease(f.AddictMan);
  ASSERT_EQ(S().TalkNode, 500);
  EXPECT_NE(f.NPCTalkLbl.Caption.find("'StealthBoy'"), std::string::npos);
  EXPECT_TRUE(f.MapUnit[0].Visible);
  EXPECT_TRUE(f.MapUnit[1].Visible);
  EXPECT_TRUE(f.ExitGrid[1].Visible);
  EXPECT_FALSE(f.AddictMan.Visible);
  Reply(0);
  EXPECT_FALSE(f.TalkFRM.Visible);

  // The password cracked by a left click on the terminal.
  S().ScienceSkill = 8;
  S().Luck = 10;
  Click(f.MapUnit[0]);
  ASSERT_EQ(S().TalkNode, 501);
  ASSERT_TRUE(f.TalkFRM.Visible);
  EXPECT_NE(f.MsgBoxLbl.Caption.find("* Пароль взломан.\r\n"), std::string::npos);
  EXPECT_EQ(f.NPCTalkLbl.Caption.rfind("   Введен пароль 'Gimlet'. \r\n", 0), 0u);
  struct Case {
    int slot, node;
    const char* first;
  } cases[] = {
      {0, 502, "   Неверный код действия.\r\n"},
      {1, 503, "   Код самоуничтожения бота No A58G4I2 недоступен...\r\n"},
      {2, 502, "   Неверный код действия.\r\n"},
      {1, 503, "   Код самоуничтожения бота No A58G4I2 недоступен...\r\n"},
  };
  for (const Case& c : cases) {
    Reply(c.slot);
    EXPECT_EQ(S().TalkNode, c.node) << c.slot;
    EXPECT_EQ(f.NPCTalkLbl.Caption.rfind(c.first, 0), 0u) << c.slot;
    EXPECT_EQ(f.Phrase[3].Caption, "* RUW-865-1093-7402-81");
  }
  Reply(4);
  EXPECT_FALSE(f.TalkFRM.Visible);
  Click(f.MapUnit[0]);
  ASSERT_EQ(S().TalkNode, 501);
  Reply(3);
  ASSERT_EQ(S().TalkNode, 504);
  EXPECT_EQ(f.Phrase[0].Caption, "* Уф...(Отойти от терминала)");
  Reply(0);
  EXPECT_FALSE(f.TalkFRM.Visible);
  EXPECT_EQ(f.LK.Caption, "100");
  EXPECT_FALSE(f.Music.Playing());
  EXPECT_FALSE(f.win.Visible());
  ASSERT_NE(G().LoadedMovieWindow(), nullptr);
  EXPECT_TRUE(M().PlayingEndMovie);
  EXPECT_TRUE(M().win.Visible());

  Advance(kToCredits);
  Form2* credits = G().LoadedSplash();
  ASSERT_NE(credits, nullptr);
  EXPECT_EQ(App().FrontWindow(), &credits->win);
  Click(credits->castlabel);
  App().Settle();
  ASSERT_NE(G().LoadedMainWindow(), nullptr);
  EXPECT_TRUE(F().MainMenu.EffectivelyVisible());
  EXPECT_TRUE(S() == start_);

  // The next game knows nothing of the last: Zane waits in his tent again.
  CreateCharacter();
  G().UnloadMovieWindow();
  App().Settle();
  F().win.Show();
  for (int cell = 0; cell <= 50; ++cell) EXPECT_EQ(S().QuestFlags[cell], 0) << cell;
  F().GameBox.Visible = true;
  S().SceneNo = 16;
  F().SetupScene();
  F().TownFRM.Visible = true;
  EXPECT_TRUE(F().AddictMan.Visible);
  EXPECT_FALSE(F().MapUnit[0].Visible);
  EXPECT_FALSE(F().ExitGrid[1].Visible);
  PressAndRelease(F().AddictMan);
  EXPECT_EQ(S().TalkNode, 500);
}

}  // namespace
}  // namespace korvessa::testing
