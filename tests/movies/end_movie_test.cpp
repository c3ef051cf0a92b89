// The end movie: the signal that chooses it, the script's steps and their
// timing, the descent with its landing, the composed sprite, the flash, the
// credits and the fresh main window after them.
#include <algorithm>

#include "tests/movies/movie_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

// The constants count milliseconds from the showing of the movie window, the same origin as
// shownAt_. The descent begins at 51000, the landing is at 54100 and the flash at 64100, so a
// change to one step's timing shifts the later ones.
class EndMovie : public MovieTest {
 protected:
  void StartEndMovie() {
    StartToMainMenu();
    Win();
  }
  // The descent starts with step 17, 51 s after the movie window was shown.
  static constexpr long long kDescent = 17 * 3000;
  // The first frame at rest: the 62nd frame of 50 ms.
  static constexpr long long kLanding = kDescent + 62 * 50;
  // Two pauses of 5 s follow the landing: the first ends in step 99, the second in step 100 with
  // the flash.
  static constexpr long long kFlash = kLanding + 10000;
};

TEST_F(EndMovie, OnlyALuckLabelReading100PlaysTheEndMovie) {
  struct Case {
    const char* caption;
    bool endMovie;
  } cases[] = {{"100", true},  {" 100", true},  {"5", false}, {"7", false},   {"99", false},
               {"101", false}, {"1000", false}, {"", false},  {"сто", false}, {"-100", false}};
  for (const Case& c : cases) {
    // Builds a new game for the case, since the window shown in the previous one has already
    // chosen its movie.
    SetUp();
    StartToMainMenu();
    // The caption is what chooses the movie, and it counts as a number: \" 100\" with a leading
    // blank is accepted, while 1000 and -100 are not.
    F().LK.Caption = c.caption;
    G().ShowMovieWindow();
    IntroForm& m = M();
    EXPECT_EQ(m.EndMovieBeginTimer.Enabled(), c.endMovie) << c.caption;
    EXPECT_EQ(m.PipSound.Starts(), c.endMovie ? 0 : 1) << c.caption;  // the typewriter
    EXPECT_EQ(m.DieSound.SoundFile(),
              c.endMovie ? "\\Sound\\Music\\07desert.wav" : "\\Sound\\Sfx\\dethclaw3")
        << c.caption;
  }
}

TEST_F(EndMovie, TheSceneIsSetUpAndTheIntrosTimerAndCuesStayQuiet) {
  StartEndMovie();
  IntroForm& m = M();
  EXPECT_EQ(App().FrontWindow(), &m.win);
  EXPECT_FALSE(m.L2.Visible);
  EXPECT_EQ(m.DieSound.SoundFile(), "\\Sound\\Music\\07desert.wav");
  EXPECT_EQ(m.DieSound.SoundRepeat(), 999);
  EXPECT_TRUE(m.DieSound.Playing());
  EXPECT_TRUE(Shows(m.IntroPic, "\\Gfx\\Maps\\ZadeCamp2"));
  EXPECT_EQ(m.IntroAnime.AnimSource(), App().LoadAnimation("\\Gfx\\MARobedS1"));
  EXPECT_EQ(m.IntroAnime.AnimBackground(), nullptr);
  EXPECT_EQ(m.IntroAnime.Left, 112);
  EXPECT_EQ(m.IntroAnime.Top, 128);
  EXPECT_TRUE(m.IntroAnime.Visible);
  EXPECT_TRUE(m.IntroAnime.AnimPlaying());
  EXPECT_TRUE(Shows(m.Image1[3], "\\Gfx\\HMCmbtSmgS"));
  EXPECT_EQ(m.Image1[3].Left, 48);
  EXPECT_EQ(m.Image1[3].Top, 208);
  EXPECT_TRUE(Shows(m.Image1[2], "\\Gfx\\NMWarS1"));
  EXPECT_EQ(m.Image1[2].Left, 16);
  EXPECT_EQ(m.Image1[2].Top, 120);
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(m.Image1[i].Visible, i == 2 || i == 3) << i;
  EXPECT_TRUE(Shows(m.picDestination, "\\Gfx\\b1"));
  EXPECT_FALSE(m.picDestination.Visible);
  EXPECT_EQ(m.picDestination.Width, kBackWidth);  // sized to its picture
  EXPECT_EQ(m.CommanderDialog.Left, 48);
  EXPECT_EQ(m.CommanderDialog.Top, 64);
  EXPECT_EQ(m.ManX, 45);
  // The figure starts 150 pixels above the top of its picture and has come down completely when
  // ManY reaches 0.
  EXPECT_EQ(m.ManY, -150);
  EXPECT_EQ(m.ManWidth, kManWidth);
  EXPECT_EQ(m.ManHeight, kManHeight);
  EXPECT_EQ(m.FallStep, 10);
  EXPECT_EQ(m.ManLanded, kFalse);
  EXPECT_EQ(m.EndMovieStep, 0);

  // The elder's animation passes frame 6 and loops without end; the typewriter
  // has nothing to type and stops at its first tick.
  Advance(2000);
  EXPECT_FALSE(m.Timer1.Enabled());
  EXPECT_FALSE(m.Timer2.Enabled());
  EXPECT_EQ(m.L1.Caption, "");
  EXPECT_TRUE(m.IntroAnime.AnimPlaying());
  EXPECT_EQ(m.DieSound.Starts(), 1);  // the music only, no roar
  EXPECT_EQ(m.DieSound.SoundFile(), "\\Sound\\Music\\07desert.wav");
  EXPECT_FALSE(m.Timer3.Enabled());
}

TEST_F(EndMovie, TheEldersSpeechComesOneStepEvery3SecondsThenTheDescentBegins) {
  StartEndMovie();
  IntroForm& m = M();
  const std::string l3 =
      "Ты посеял надежду в наши души. Жители Арройо никогда не забудут этого дня.";
  const std::string l6 = "Я, старейшина Арройо, от имени всего нашего племини, благодарю тебя.";
  const std::string l9 =
      "Люди нашего племини не забывают добра. Как только Избранный вернется с ГЕКК,";
  const std::string l13 = "Еще раз спасибо тебе, Спаситель. Пусть духи добра всегда охраняют тебя.";
  // The line on show after each step; 4, 7, 10 and 14 change nothing.
  const std::string shown[] = {"",
                               "Хвала тебе! О, храбрый незнакомец.",
                               "",
                               l3,
                               l3,
                               "",
                               l6,
                               l6,
                               "",
                               l9,
                               l9,
                               "Ты будешь щедро одарен.",
                               "",
                               l13,
                               l13,
                               "",
                               "Это еще что за...",
                               ""};
  // One millisecond short of the first step, so that this Advance and the next pin the 3 s
  // interval exactly.
  Advance(2999);
  EXPECT_EQ(m.EndMovieStep, 0);
  Advance(1);
  // The index into shown is the step number, and entry 0 merely fills the place before the first
  // step. Step 1 has already been reached above, so the waiting starts with step 2.
  for (int step = 1; step <= 17; ++step) {
    if (step > 1) Advance(3000);
    EXPECT_EQ(m.EndMovieStep, step);
    EXPECT_EQ(m.CommanderDialog.Caption, shown[step]) << step;
    // Step 14 must leave the speech's layout and the elder in place, which shows that the changes
    // checked next belong to step 15.
    if (step == 14) {
      EXPECT_EQ(m.CommanderDialog.Left, 48);
      EXPECT_EQ(m.CommanderDialog.Alignment, Align::Center);
      EXPECT_TRUE(m.IntroAnime.Visible);
      EXPECT_FALSE(m.picDestination.Visible);
    }
    // The dialogue label moves one step before its next line appears in step 16. The new sound
    // takes over the player of the music, hence its second start.
    if (step == 15) {
      EXPECT_EQ(m.DieSound.SoundFile(), "\\Gfx\\HMcast");
      EXPECT_EQ(m.DieSound.Starts(), 2);
      EXPECT_EQ(m.DieSound.SoundRepeat(), 1);
      EXPECT_EQ(m.CommanderDialog.Left, 96);
      EXPECT_EQ(m.CommanderDialog.Top, 216);
      EXPECT_EQ(m.CommanderDialog.Alignment, Align::Left);
    }
  }
  EXPECT_FALSE(m.IntroAnime.Visible);
  for (int i = 0; i <= 4; ++i) EXPECT_FALSE(m.Image1[i].Visible) << i;
  EXPECT_TRUE(Shows(m.IntroPic, "\\Gfx\\ndes2"));
  EXPECT_TRUE(m.picDestination.Visible);
  EXPECT_TRUE(m.EndMovieTimer.Enabled());
}

TEST_F(EndMovie, TheSpriteFallsSlowerEachFrameLandsOnceAndTheFlashComes10SecondsLater) {
  StartEndMovie();
  IntroForm& m = M();
  Advance(kDescent);
  std::vector<int> fallSteps, manYs, backFrames;
  for (int frame = 1; frame <= 64; ++frame) {
    Advance(50);
    fallSteps.push_back(m.FallStep);
    manYs.push_back(static_cast<int>(m.ManY));
    backFrames.push_back(m.BackFrame);
    EXPECT_LE(m.ManY, 0) << frame;
    // ManY reaches 0 on frame 61, but the landing is noted one frame later, when a frame begins
    // with the figure already at rest.
    EXPECT_EQ(m.ManLanded, frame >= 62 ? kTrue : kFalse) << frame;
  }
  // FallStep is lowered before it is added to ManY and stops at 2. The first frame therefore makes
  // it 9 and moves the figure from -150 to -141.
  std::vector<int> wantFall = {9, 8, 7, 6, 5, 4, 3, 2};
  wantFall.resize(64, 2);
  EXPECT_EQ(fallSteps, wantFall);
  // The slowing takes eight frames, down to -106. The other 106 pixels go at 2 a frame, which is
  // 53 more frames and makes 61 in all.
  std::vector<int> wantY = {-141, -133, -126, -120, -115, -111, -108, -106};
  while (wantY.back() < 0) wantY.push_back(wantY.back() + 2);
  ASSERT_EQ(wantY.size(), 61u);  // at rest on the 61st frame
  wantY.resize(64, 0);
  EXPECT_EQ(manYs, wantY);
  // Every other frame while falling, every frame at rest.
  std::vector<int> wantBack = {2, 4};
  while (wantBack.size() < 61) wantBack.push_back(wantBack.size() % 2 == 0 ? 1 : 3);
  // In the fall the number rises by 2 and starts over at 1 when it passes 4, which gives 2, 4, 1,
  // 3, 1, 3 and so on, with 1 on frame 61. At rest it rises by 1.
  for (int b : {2, 3, 4}) wantBack.push_back(b);
  EXPECT_EQ(backFrames, wantBack);

  // The landing set the pause once; frames at rest go on without restarting it.
  EXPECT_EQ(m.EndMovieStep, 98);
  EXPECT_EQ(m.EndMovieBeginTimer.Interval(), 5000);
  // The loop above ran two frames past the landing, so the wait is worked out from the clock: 4899
  // ms remain until one millisecond before the pause ends.
  Advance(kLanding + 4999 - (App().Now() - shownAt_));
  EXPECT_EQ(m.EndMovieStep, 98);
  EXPECT_TRUE(m.EndMovieTimer.Enabled());  // the background keeps moving
  Advance(1);
  EXPECT_EQ(m.EndMovieStep, 99);
  EXPECT_TRUE(Shows(m.IntroPic, "\\Gfx\\ndes"));
  EXPECT_TRUE(m.picDestination.Visible);

  Advance(4999);
  EXPECT_EQ(m.PipSound.Starts(), 0);
  Advance(1);  // the flash
  EXPECT_EQ(App().Now() - shownAt_, kFlash);
  EXPECT_EQ(m.EndMovieStep, 100);
  EXPECT_EQ(m.EndMovieBeginTimer.Interval(), 100);
  EXPECT_EQ(m.PipSound.SoundFile(), "\\Sound\\Sfx\\bom");
  EXPECT_EQ(m.PipSound.SoundRepeat(), 1);
  EXPECT_EQ(m.PipSound.Starts(), 1);
  EXPECT_FALSE(m.picDestination.Visible);
  EXPECT_FALSE(m.EndMovieTimer.Enabled());
  EXPECT_EQ(m.IntroPic.Picture(), nullptr);
  EXPECT_EQ(m.IntroPic.BackColor, kWhite);
  // Reads a rendered pixel inside the scene, whose picture begins at 14, 66 in the window. It
  // shows that the white really reaches the screen once the pictures are gone.
  EXPECT_EQ(App().Render(m.win).Get(14 + 200, 66 + 150), 0xFFFFFFFFu);
  EXPECT_EQ(m.ManY, 0);
}

TEST_F(EndMovie, ThePicturesAfterTheFlashAndTheCredits6point9SecondsAfterIt) {
  StartEndMovie();
  IntroForm& m = M();
  Advance(kFlash);
  ASSERT_EQ(m.EndMovieStep, 100);
  // The steps that change the picture; the others leave it on show.
  const std::pair<int, const char*> kChanges[] = {{101, "\\Gfx\\arbrd"},
                                                  {150, "\\Gfx\\arbrd2"},
                                                  {151, "\\Gfx\\arbrd3"},
                                                  {153, "\\Gfx\\arbrd4"},
                                                  {154, "\\Gfx\\arbrd5"}};
  const char* picture = nullptr;
  for (int step = 101; step <= 168; ++step) {
    Advance(100);
    ASSERT_EQ(m.EndMovieStep, step);
    // Carries the last picture forward: arbrd, set at step 101, has to stay up to step 149. Since
    // the first entry matches the first pass, picture is no longer null when it is compared.
    for (const auto& [from, file] : kChanges)
      if (from == step) picture = file;
    EXPECT_TRUE(Shows(m.IntroPic, picture)) << step;
    EXPECT_EQ(m.IntroPic.BackColor, kWhite) << step;
    EXPECT_EQ(m.CommanderDialog.Caption, "") << step;
  }
  EXPECT_EQ(App().Now() - shownAt_, kFlash + 6800);
  // The main window is still loaded one step before the end. It goes in the same step that brings
  // up the credits.
  ASSERT_NE(G().LoadedMainWindow(), nullptr);
  EXPECT_EQ(App().FrontWindow(), &m.win);

  Advance(100);  // 169, 6.9 s after the flash
  EXPECT_EQ(G().LoadedMainWindow(), nullptr);
  Form2& credits = *G().LoadedSplash();
  EXPECT_EQ(App().FrontWindow(), &credits.win);
  EXPECT_TRUE(credits.castlabel.Visible);
  EXPECT_EQ(credits.castlabel.Top, 6555);
  EXPECT_FALSE(credits.Label1.Visible);
  EXPECT_FALSE(credits.Timer1.Enabled());
  EXPECT_TRUE(credits.Timer2.Enabled());
  ASSERT_EQ(G().LoadedMovieWindow(), &m);  // hidden, until the credits end
  EXPECT_FALSE(m.win.Visible());
  EXPECT_FALSE(m.EndMovieBeginTimer.Enabled());
  // With its timer off the script must stand still, so ten more seconds leave the step at 169.
  Advance(10000);
  EXPECT_EQ(m.EndMovieStep, 169);
}

TEST_F(EndMovie, AfterNewGameClosedTheSplashTheCreditsReopenItWithItsSound) {
  PlayIntroToMap();
  ASSERT_EQ(G().LoadedSplash(), nullptr);
  Win();
  Advance(kFlash + 6900);
  Form2* credits = G().LoadedSplash();
  ASSERT_NE(credits, nullptr);
  EXPECT_EQ(credits->Sound1.Starts(), 1);
  EXPECT_EQ(credits->Sound1.SoundFile(), "\\sound\\sfx\\bom");
  EXPECT_TRUE(credits->castlabel.Visible);
  EXPECT_FALSE(credits->Label1.Visible);
  // The fade of a fresh splash must not bring a main window back by itself.
  Advance(2000);
  EXPECT_EQ(G().LoadedMainWindow(), nullptr);
  EXPECT_EQ(App().FrontWindow(), &credits->win);
}

TEST_F(EndMovie, TheCreditsClickGivesAFreshStartAndASecondEndMovieStartsAfresh) {
  StartToMainMenu();
  const GameState start = S();
  // These values are moved away from the start state on purpose, so that the comparison after the
  // credits fails if any of them survives.
  S().Money = 5;
  S().QuestFlags[7] = 3;
  S().HP = 12;
  Win();
  Advance(kFlash + 6900);
  Form2& credits = *G().LoadedSplash();
  Click(credits.castlabel);
  App().Settle();
  EXPECT_EQ(G().LoadedMovieWindow(), nullptr);
  ASSERT_NE(G().LoadedMainWindow(), nullptr);
  EXPECT_TRUE(S() == start);
  // The label no longer reads 100, so the signal that chose the end movie does not outlast it.
  EXPECT_EQ(F().LK.Caption, "5");
  EXPECT_TRUE(F().MainMenu.EffectivelyVisible());
  EXPECT_EQ(App().FrontWindow(), &F().win);

  Win();
  IntroForm& again = M();
  EXPECT_EQ(again.EndMovieStep, 0);
  EXPECT_EQ(again.ManY, -150);
  EXPECT_EQ(again.ManLanded, kFalse);
  EXPECT_EQ(again.BackFrame, 0);
  EXPECT_EQ(again.FallStep, 10);
  EXPECT_FALSE(again.picDestination.Visible);
  Advance(3000);
  EXPECT_EQ(again.CommanderDialog.Caption, "Хвала тебе! О, храбрый незнакомец.");
}

TEST_F(EndMovie, EachFrameComposesTheFigureOverTheBackgroundPixelExact) {
  StartEndMovie();
  IntroForm& m = M();
  Advance(kDescent);
  // Partly above the top edge (frames 1, 8 and 40), at rest (61), and at rest
  // again on the next background frames (62, 63).
  const int checkAt[] = {1, 8, 40, 61, 62, 63};
  int frame = 0;
  for (int at : checkAt) {
    // Moves on by the difference, as checkAt counts frames from the start of the descent. From
    // frame 8 to 40, for example, that is 32 frames or 1600 ms.
    Advance((at - frame) * 50);
    frame = at;
    // The expected picture is built from the form's own BackFrame and ManY. This test thus checks
    // the drawing alone, and the numbers themselves are checked in the test of the fall.
    Surface want = ExpectedComposition(m.BackFrame, 45, static_cast<int>(m.ManY));
    const Surface& got = m.picDestination.Image();
    ASSERT_EQ(got.Width(), kBackWidth);
    ASSERT_EQ(got.Height(), kBackHeight);
    EXPECT_TRUE(got.Pixels() == want.Pixels()) << "frame " << at << " at y " << m.ManY;
    // And on screen, where picDestination lies over the top of the scene.
    Surface shown = App().Render(m.win);
    // Wrong pixels are counted and checked once, so a shifted picture gives one failure instead of
    // thousands.
    int wrong = 0;
    for (int y = 0; y < kBackHeight; ++y)
      for (int x = 0; x < kBackWidth; ++x) wrong += shown.Get(14 + x, 66 + y) != want.Get(x, y);
    EXPECT_EQ(wrong, 0) << "frame " << at;
  }
  // The figure itself is drawn at rest: a pixel inside it and one beside it.
  EXPECT_EQ(m.picDestination.Image().Get(45 + 2, 2), Sprite().Get(2, 2));
  // Pixel 3, 0 of the sprite is not drawn, so the background must show through. With the figure at
  // x 45 and y 0 that is the background's own pixel 48, 0.
  EXPECT_EQ(m.picDestination.Image().Get(45 + 3, 0), BackgroundFrame(m.BackFrame).Get(48, 0));
}

TEST_F(EndMovie, TheSixFilesAreReadOnceForTheWholeDescent) {
  StartEndMovie();
  IntroForm& m = M();
  // One frame into the descent, so that the sprite's picture is loaded before its pointer is
  // remembered.
  Advance(kDescent + 50);
  const Picture* frames[5] = {};
  const Picture* man = m.picMan.Picture().get();
  // Eighty more frames run well past the landing on frame 62, so the four backgrounds come round
  // repeatedly both in the fall and at rest.
  for (int i = 0; i < 80; ++i) {
    Advance(50);
    const Picture* p = m.picSource.Picture().get();
    EXPECT_EQ(m.picDestination.Picture().get(), p);
    // Remembers the picture object at the first sight of a background number, which runs from 1 to
    // 4. The same pointer at later sights means that the picture was kept and not loaded again.
    if (!frames[m.BackFrame]) frames[m.BackFrame] = p;
    EXPECT_EQ(frames[m.BackFrame], p) << "frame picture read again";
    EXPECT_EQ(m.picMan.Picture().get(), man) << "sprite read again";
  }
}

}  // namespace
}  // namespace korvessa::testing
