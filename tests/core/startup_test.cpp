// The program's start: the splash fade, the main window's load and its start
// state, the main menu's buttons, the credits from the main menu.
#include "tests/support/game_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

TEST_F(GameTest, SplashPlaysItsSoundAndFadesInOver85TicksThenShowsTheMainWindow) {
  G().Start();
  Form2& splash = *G().LoadedSplash();
  EXPECT_TRUE(splash.win.Visible());
  EXPECT_EQ(splash.Sound1.Starts(), 1);
  EXPECT_EQ(splash.Sound1.SoundFile(), "\\sound\\sfx\\bom");
  EXPECT_EQ(G().LoadedMainWindow(), nullptr);

  Advance(10);
  EXPECT_EQ(splash.Label1.ForeColor, Rgb(0, 3, 2));
  Advance(830);  // 84 ticks
  EXPECT_EQ(G().LoadedMainWindow(), nullptr);
  Advance(10);  // the 85th
  EXPECT_EQ(splash.Label1.ForeColor, Rgb(0, 255, 170));
  ASSERT_NE(G().LoadedMainWindow(), nullptr);
  EXPECT_TRUE(F().win.Visible());
  EXPECT_EQ(App().FrontWindow(), &F().win);
  EXPECT_FALSE(splash.Timer1.Enabled());
  // The splash stays open behind the main window.
  EXPECT_TRUE(splash.win.Visible());
}

TEST_F(GameTest, MainWindowLoadBuildsTheStartState) {
  StartToMainMenu();
  const GameState& s = S();
  EXPECT_EQ(s.TargetTile, 39);
  EXPECT_EQ(s.HandItem, 1);
  EXPECT_EQ(s.HandRounds, 30);
  EXPECT_EQ(s.Money, 300);
  EXPECT_EQ(s.HP, 0);
  EXPECT_EQ(s.MaxHP, 0);
  EXPECT_EQ((std::vector<int>{s.InvItems[0], s.InvItems[1], s.InvItems[2], s.InvItems[3]}),
            (std::vector<int>{32, 5, 5, 0}));
  EXPECT_EQ((std::vector<int>{s.ServiceShelfItems[0], s.ServiceShelfItems[1], s.ServiceShelfItems[2]}),
            (std::vector<int>{5, 32, 18}));
  // The tent shelf: 24 items without a gap, slot 9 item 10 and slot 19 item 19.
  for (int i = 0; i < 24; ++i) EXPECT_NE(s.HutShelfItems[i], 0) << i;
  EXPECT_EQ(s.HutShelfItems[24], 0);
  EXPECT_EQ(s.HutShelfItems[9], 10);
  EXPECT_EQ(s.HutShelfItems[19], 19);
  EXPECT_EQ(s.EncounterRollMin, 1);
  EXPECT_EQ(s.EncounterRollEnd, 22);
  // Only the wallpaper and the main menu show.
  Form1& f = F();
  EXPECT_TRUE(f.MainMenu.EffectivelyVisible());
  for (Control* panel : {static_cast<Control*>(&f.GameBox), static_cast<Control*>(&f.MapFrm),
                         static_cast<Control*>(&f.MapFrmBox), static_cast<Control*>(&f.CharFRM),
                         static_cast<Control*>(&f.InvFRM), static_cast<Control*>(&f.ShelfTakerFRM),
                         static_cast<Control*>(&f.ExitBox), static_cast<Control*>(&f.MisgBox)})
    EXPECT_FALSE(panel->Visible) << panel->Name();
  EXPECT_EQ(f.MsgBoxLbl.Caption, "* Игра загружена...");
  EXPECT_EQ(f.PipSound2.Starts(), 1);  // the reload sounds at every load
  EXPECT_EQ(f.SoundP1.SoundFile(), "\\Sound\\Sfx\\s");
  EXPECT_EQ(f.PipSound.SoundFile(), "\\Sound\\Sfx\\p");
}

TEST_F(GameTest, ASecondLoadOfTheMainWindowGivesTheSameStartState) {
  StartToMainMenu();
  GameState first = S();
  // Play a little, then let the window go and come back as the end movie's credits do.
  S().Money = 5;
  S().QuestFlags[7] = 3;
  S().OwnShelfItems[0] = 12;
  S().TalkNode = 44;
  G().UnloadMainWindow();
  App().Settle();
  ASSERT_EQ(G().LoadedMainWindow(), nullptr);
  G().ShowMainWindow();
  EXPECT_TRUE(S() == first);
}

TEST_F(GameTest, MainMenuButtonsPressAndReleaseWithTheClickSound) {
  StartToMainMenu();
  Form1& f = F();
  int clicks = f.PipSound.Starts();
  Press(f.B3);
  EXPECT_EQ(f.PipSound.Starts(), clicks + 1);
  EXPECT_EQ(f.B3.Picture(), f.Pics[1].Picture());
  Release(f.B3);
  EXPECT_EQ(f.B3.Picture(), f.Pics[0].Picture());
}

TEST_F(GameTest, ExitInTheMainMenuEndsAtOnceWithoutAQuestion) {
  StartToMainMenu();
  PressAndRelease(F().B4);
  EXPECT_TRUE(App().Ended());
  EXPECT_EQ(App().FrontWindow(), nullptr);
}

TEST_F(GameTest, CreditsFromTheMainMenuStartAtTheBottomEachTimeAndReturnToTheSameMenu) {
  StartToMainMenu();
  Form1* menuWindow = &F();
  for (int round = 0; round < 2; ++round) {
    PressAndRelease(F().B3);
    Form2& credits = *G().LoadedSplash();
    EXPECT_EQ(App().FrontWindow(), &credits.win);
    EXPECT_FALSE(F().win.Visible());
    EXPECT_TRUE(credits.castlabel.Visible);
    EXPECT_FALSE(credits.Label1.Visible);
    EXPECT_EQ(credits.castlabel.Top, 6555);
    EXPECT_EQ(F().Music.SoundFile(), "\\sound\\music\\07desert.wav");
    EXPECT_TRUE(F().Music.Playing());
    Advance(1000);
    EXPECT_EQ(credits.castlabel.Top, 6555 - 400);  // 400 twips a second
    App().ClickOn(credits.castlabel);
    EXPECT_FALSE(credits.Timer2.Enabled());
    EXPECT_FALSE(F().Music.Playing());
    EXPECT_EQ(&F(), menuWindow);  // the same main window, still at its menu
    EXPECT_TRUE(F().MainMenu.EffectivelyVisible());
  }
}

TEST_F(GameTest, CreditsHave91LinesAndTheScrollStopsOnceTheTextHasLeft) {
  EXPECT_EQ(Form2::CreditLines(), 91);
  StartToMainMenu();
  PressAndRelease(F().B3);
  Form2& credits = *G().LoadedSplash();
  // 40 twips a tick from the bottom, until the label's end is past the top.
  const int ticks = (6555 + credits.castlabel.Height) / 40 + 1;
  Advance((ticks - 1) * 100);
  EXPECT_GE(credits.castlabel.Top + credits.castlabel.Height, 0);
  EXPECT_TRUE(credits.Timer2.Enabled());
  Advance(100);
  EXPECT_LT(credits.castlabel.Top + credits.castlabel.Height, 0);
  EXPECT_FALSE(credits.Timer2.Enabled());
}

// The last line, alone after the blank lines before it, comes up from the
// bottom of the window and leaves it at the top, as every line before it.
TEST_F(GameTest, TheCreditsLastLineScrollsThroughTheWindowAndOut) {
  StartToMainMenu();
  PressAndRelease(F().B3);
  Form2& credits = *G().LoadedSplash();
  Label& cast = credits.castlabel;
  const int windowHeight = credits.win.PixelHeight();
  // The last line's own ink, drawn alone at the label's width.
  const std::string last = Form2::kCredits[Form2::CreditLines() - 1];
  Surface alone(cast.PixelRect().w, 40, 0xFF000000u);
  DrawText(alone, last, {0, 0, alone.Width(), alone.Height()}, TextStyle{cast.Font, kWhite, cast.Alignment},
           true, {0, 0, alone.Width(), alone.Height()});
  const int lastInk = alone.Width() * alone.Height() - CountNear(alone, {0, 0, alone.Width(), alone.Height()},
                                                                 kBlack, 0);
  ASSERT_GT(lastInk, 100);
  // The text's ink in the window: where the window differs with it hidden.
  auto ink = [&](int& top, int& bottom) {
    Surface with = App().Render(credits.win);
    cast.Visible = false;
    Surface without = App().Render(credits.win);
    cast.Visible = true;
    int n = 0;
    top = windowHeight;
    bottom = -1;
    for (int y = 0; y < with.Height(); ++y)
      for (int x = 0; x < with.Width(); ++x)
        if (with.Get(x, y) != without.Get(x, y)) {
          ++n;
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    return n;
  };
  bool wholeLowDown = false, wholeAtTheTop = false;
  int lastSeen = -1;
  for (int tick = 0; tick < 800 && credits.Timer2.Enabled(); ++tick) {
    Advance(100);
    // Near the end the last line is all there is left of the text.
    if (cast.Top + cast.Height > 20 * kTwipsPerPixel + windowHeight * kTwipsPerPixel / 2) continue;
    int top = 0, bottom = 0;
    const int n = ink(top, bottom);
    if (n == 0) continue;
    lastSeen = tick;
    ASSERT_LE(bottom - top, 20) << "one line at tick " << tick;
    if (n == lastInk && top > windowHeight / 2) wholeLowDown = true;
    if (n == lastInk && top < 20) wholeAtTheTop = true;
  }
  EXPECT_TRUE(wholeLowDown);
  EXPECT_TRUE(wholeAtTheTop);
  EXPECT_GT(lastSeen, 0);
  int top = 0, bottom = 0;
  EXPECT_EQ(ink(top, bottom), 0);  // and then it has left
}

}  // namespace
}  // namespace korvessa::testing
