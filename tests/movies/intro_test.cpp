// The intro: the typed captions and their timing, the briefing stepped with
// Enter and when Enter counts, the blinking prompt, the attack with its frame
// cues, the aftermath and the hand-over to the map.
#include "tests/movies/movie_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

// The length matters as much as the words: 48 letters at 100 ms each take 4.8 s, and ToBase waits
// 48 * 100 + 1000 ms to get past this caption. A changed text needs that wait and the numbers in
// the first test changed with it.
const std::string kFirstCaption = "New California Republic. 2.07.2241. Ranger Base.";
// 39 letters, the same as the morning caption, so ToAttack waits 39 * 100 + 1000 ms for either of
// them.
const std::string kCampCaption = "12.08.2241. Camp in Desert... 9:00 p.m.";
const std::string kMorningCaption = "13.08.2241. Camp in Desert... 4:30 a.m.";

using Intro = MovieTest;

// The clock is stopped just before and just after each change, so a timer that runs one tick early
// or late fails here. The whole run is 4800 ms of typing plus a 1000 ms pause.
TEST_F(Intro, ACaptionIsTypedOneLetterPerTickWithItsSoundAndTheBaseComesASecondLater) {
  StartIntro();
  IntroForm& m = M();
  EXPECT_FALSE(F().win.Visible());
  EXPECT_EQ(App().FrontWindow(), &m.win);
  EXPECT_EQ(m.PipSound.SoundFile(), "\\Sound\\Sfx\\p2");
  EXPECT_EQ(m.PipSound.SoundRepeat(), 999);
  EXPECT_TRUE(m.PipSound.Playing());
  EXPECT_EQ(m.DieSound.SoundFile(), "\\Sound\\Sfx\\dethclaw3");
  EXPECT_EQ(m.DieSound.Starts(), 0);
  EXPECT_EQ(m.L1.Caption, "");

  Advance(100);
  EXPECT_EQ(m.L1.Caption, "N");
  // 100 + 4600 ms make 47 ticks, one letter short of the full caption, and the typing sound must
  // still be on.
  Advance(4600);
  EXPECT_EQ(m.L1.Caption, kFirstCaption.substr(0, 47));
  EXPECT_TRUE(m.PipSound.Playing());
  Advance(100);  // the 48th letter
  EXPECT_EQ(m.L1.Caption, kFirstCaption);
  EXPECT_FALSE(m.PipSound.Playing());
  EXPECT_FALSE(m.Timer1.Enabled());
  // The count goes back to zero as soon as the caption is complete, so the next caption starts
  // from its first letter.
  EXPECT_EQ(m.TypedLen, 0);
  // One millisecond short of the pause: the picture must still be empty and disabled, which is
  // also what keeps Enter from counting.
  Advance(999);
  EXPECT_FALSE(m.IntroPic.Enabled);
  EXPECT_EQ(m.IntroPic.Picture(), nullptr);

  Advance(1);  // the base
  EXPECT_EQ(m.L1.Caption, "");
  EXPECT_TRUE(Shows(m.IntroPic, "\\Gfx\\Maps\\I1"));
  // Left and Top of each figure at the base. The attack moves some of them, so the test of a
  // second new game checks one of these values again.
  const int place[5][2] = {{72, 96}, {120, 104}, {16, 104}, {48, 128}, {152, 88}};
  for (int i = 0; i <= 4; ++i) {
    EXPECT_TRUE(m.Image1[i].Visible) << i;
    EXPECT_TRUE(Shows(m.Image1[i], i == 4 ? "\\Gfx\\hmis2" : "\\Gfx\\hmis1")) << i;
    EXPECT_EQ(m.Image1[i].Left, place[i][0]) << i;
    EXPECT_EQ(m.Image1[i].Top, place[i][1]) << i;
  }
  EXPECT_EQ(F().Music.SoundFile(), "\\Sound\\Music\\16follow.wav");
  EXPECT_TRUE(F().Music.Playing());
  EXPECT_EQ(m.CommanderDialog.Caption, "Итак, сопли пустыни, отныне я - ваш командир...");
  EXPECT_TRUE(m.IntroPic.Enabled);
  EXPECT_TRUE(m.L2.Visible);
  EXPECT_TRUE(m.EnterTimer.Enabled());
  EXPECT_FALSE(m.Timer2.Enabled());
}

// After 1000 ms ten of the 48 letters are out. Enter reaches the briefing through the focused
// picture, and the picture stays disabled until the base appears.
TEST_F(Intro, EnterDoesNothingWhileACaptionIsTyped) {
  StartIntro();
  IntroForm& m = M();
  Advance(1000);
  MouseOverPicture();  // a disabled picture takes no focus
  Key(kKeyReturn);
  EXPECT_EQ(m.BriefingStep, 0);
  EXPECT_FALSE(m.IntroPic.HasFocus());
}

TEST_F(Intro, AtTheBaseEnterCountsOnlyOnceTheMouseHasBeenOverTheWindow) {
  struct Way {
    const char* what;
    int x, y;
  } ways[] = {{"over the picture", 20, 80}, {"over the window's frame", 5, 5}};
  // Each way needs its own fresh game, since the focus and the step left by the first way would
  // make the first check of the second one fail.
  for (const Way& way : ways) {
    SetUp();
    ToBase();
    IntroForm& m = M();
    // Without the focus on the picture this Enter is lost. The same key counts after the mouse
    // move below, which shows that the move made the difference.
    Key(kKeyReturn);
    EXPECT_EQ(m.BriefingStep, 0) << way.what;
    App().InjectMouseMove(way.x, way.y);
    EXPECT_TRUE(m.IntroPic.HasFocus()) << way.what;
    Key(kKeyReturn);
    EXPECT_EQ(m.BriefingStep, 1) << way.what;
    EXPECT_EQ(m.CommanderDialog.Caption, "Вы - Рейнджеры Новой Клифорнии.") << way.what;
  }
}

TEST_F(Intro, TheBriefingStepsOneLinePerEnterAndOtherKeysNeverAdvanceIt) {
  ToBase();
  IntroForm& m = M();
  MouseOverPicture();
  // One entry per Enter: the text, then the Left and Top it is shown at. The position changes with
  // the speaker's lines at entries 4 and 5 and holds in between.
  struct Line {
    const char* text;
    int left, top;
  } lines[] = {
      {"Вы - Рейнджеры Новой Клифорнии.", 104, 24},
      {"Здесь из вас сделают настоящих парней, сражающихся за свободу и правду.", 104, 24},
      {"Это всем понято?", 104, 24},
      {"Сэр, да, сэр!", 8, 56},
      {"Вам выпал отличный шанс проявить себя в реальном деле.", 88, 32},
      {"Я думаю это послужит вам отличной тренеровкой.", 88, 32},
      {"Только что мы получили информацию...", 88, 32},
      {"... о разгроме гильдии работорговцев  в Дене.", 88, 32},
      {"Теперь эти недоноски рассыпались по всему северо-западу.", 88, 32},
      {"Задача нашего отряда - уничтожить крысят до того, как они восстановятся.", 88, 32},
      {"Путь от НКР до нашего северо-западного аванпоста неблизкий.", 88, 32},
      {"Всем как следует отдохнуть. Выходим на рассвете...", 88, 32},
  };
  int step = 0;
  for (const Line& line : lines) {
    // Other keys are tried before every Enter, with the picture focused, so a line that reacts to
    // the wrong key shows up at its own step.
    for (int key : {int(kKeySpace), int(kKeyA), int(kKeyEscape)}) Key(key);
    EXPECT_EQ(m.BriefingStep, step);
    Key(kKeyReturn);
    ++step;
    EXPECT_EQ(m.BriefingStep, step);
    EXPECT_EQ(m.CommanderDialog.Caption, line.text) << step;
    EXPECT_EQ(m.CommanderDialog.Left, line.left) << step;
    EXPECT_EQ(m.CommanderDialog.Top, line.top) << step;
    if (step == 4) {
      // The recruits' shout, once.
      EXPECT_EQ(m.PipSound.SoundFile(), "\\Sound\\Sfx\\sys");
      EXPECT_EQ(m.PipSound.SoundRepeat(), 1);
      EXPECT_TRUE(m.PipSound.Playing());
    }
    // The shout borrowed the typing sound's control. The next line must put back the file and the
    // endless repeat without starting it, or the camp caption would be typed to the shout.
    if (step == 5) {
      EXPECT_EQ(m.PipSound.SoundFile(), "\\Sound\\Sfx\\p2");
      EXPECT_EQ(m.PipSound.SoundRepeat(), 999);
      EXPECT_FALSE(m.PipSound.Playing());
    }
  }
}

TEST_F(Intro, HeldEnterEndsTheBriefingAtLine13AndTheCampTakesTheFocusByItself) {
  ToBase();
  IntroForm& m = M();
  MouseOverPicture();
  // A held key repeats: every repeat past line 13 is lost on the disabled picture.
  for (int i = 0; i < 20; ++i) Key(kKeyReturn);
  // Of the 20 Enters 13 count. The thirteenth disables the picture, so the other seven change
  // nothing and cannot skip the camp.
  EXPECT_EQ(m.BriefingStep, 13);
  EXPECT_FALSE(m.IntroPic.Enabled);
  for (int i = 0; i <= 4; ++i) EXPECT_FALSE(m.Image1[i].Visible) << i;
  EXPECT_EQ(m.CommanderDialog.Caption, "");
  EXPECT_EQ(m.IntroPic.Picture(), nullptr);
  EXPECT_FALSE(m.L2.Visible);
  EXPECT_TRUE(m.PipSound.Playing());
  // The camp caption starts typing within the same key press, so the waits below count from here:
  // 3800 ms give 38 letters and 100 ms more the last one.
  EXPECT_TRUE(m.Timer1.Enabled());

  Advance(3800);
  EXPECT_EQ(m.L1.Caption, kCampCaption.substr(0, 38));
  Advance(100);
  EXPECT_EQ(m.L1.Caption, kCampCaption);
  Advance(1000);  // the camp
  EXPECT_EQ(m.L1.Caption, "");
  EXPECT_TRUE(Shows(m.IntroPic, "\\Gfx\\Maps\\I2"));
  EXPECT_EQ(m.CommanderDialog.Caption,
            "Очередной привал, молокососы. Завтра подьем в шесть утра...");
  for (int i = 0; i <= 4; ++i) EXPECT_TRUE(m.Image1[i].Visible) << i;
  EXPECT_TRUE(Shows(m.Image1[4], "\\Gfx\\hmis2"));
  EXPECT_TRUE(m.L2.Visible);
  EXPECT_TRUE(m.EnterTimer.Enabled());
  // Disabling the picture took it out of play for keys, so the camp has to give it the focus
  // again. Unlike at the base, the mouse has not moved since.
  EXPECT_TRUE(m.IntroPic.HasFocus());

  Key(kKeyReturn);  // no mouse needed here
  // The first Enter already moved to step 14 and disabled the picture, so this second one must be
  // lost.
  Key(kKeyReturn);
  EXPECT_EQ(m.BriefingStep, 14);
  EXPECT_FALSE(m.IntroPic.Enabled);
  Advance(3900);
  EXPECT_EQ(m.L1.Caption, kMorningCaption);
}

// What the player sees of the prompt over three rounds: a dark green that
// brightens smoothly to nearly white and fades back the same way, then a dark
// pause, round after round alike.
TEST_F(Intro, ThePromptPulsesForASecondAndStaysDarkForHalfASecond) {
  ToBase();
  IntroForm& m = M();
  const Color dark = Rgb(0, 64, 0);
  EXPECT_EQ(m.L2.ForeColor, dark);
  // One colour per 100 ms tick. A round lasts 15 ticks, so 46 samples hold the dark one at the
  // start and three full rounds.
  std::vector<Color> seen;
  for (int tick = 0; tick < 46; ++tick) {
    Advance(100);
    seen.push_back(m.L2.ForeColor);
  }
  // Sum of the three colour bytes, from 0 for black to 765 for white. The dark prompt gives 64 and
  // full green 255, so a sum above 255 needs red or blue mixed in.
  auto light = [](Color c) { return (c & 0xFF) + (c >> 8 & 0xFF) + (c >> 16 & 0xFF); };
  // Runs of lit and of dark ticks, after the dark tick at the start.
  std::vector<std::pair<bool, int>> runs;
  // Starts at sample 1, because the dark sample 0 would otherwise form a run of its own with a
  // length of 1.
  for (size_t i = 1; i < seen.size(); ++i) {
    const bool lit = seen[i] != dark;
    if (runs.empty() || runs.back().first != lit) runs.push_back({lit, 0});
    ++runs.back().second;
  }
  ASSERT_GE(runs.size(), 5u);
  // The last run is left out, as the sampling may end before that run does.
  for (size_t r = 0; r + 1 < runs.size(); ++r)
    EXPECT_EQ(runs[r].second, runs[r].first ? 9 : 6) << "run " << r;  // 0.9 s lit, 0.6 s dark
  // Each pulse rises to its lightest in the middle and falls back the same way.
  for (size_t start = 1; start + 9 <= seen.size(); start += 15) {
    // Pulses start at samples 1, 16 and 31. Within one, sample 4 is the peak and k pairs with 8 -
    // k, so 0 must equal 8 and 3 must equal 5.
    const Color* pulse = &seen[start];
    for (int k = 0; k < 4; ++k) {
      EXPECT_LT(light(pulse[k]), light(pulse[k + 1])) << start + k;
      EXPECT_EQ(pulse[k], pulse[8 - k]) << start + k;
    }
    EXPECT_GT(light(pulse[4]), light(Rgb(0, 255, 0)));  // past full green towards white
    EXPECT_GT(light(pulse[0]), light(dark));
  }
  // Compares samples 0 to 30 with those 15 ticks later, which covers the dark stretches that the
  // pulse checks skip.
  for (size_t i = 0; i + 15 < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i + 15]) << "tick " << i + 1;
}

TEST_F(Intro, TheAttackRoarsAtFrame6AndEndsAfterOnePass) {
  ToAttack();
  IntroForm& m = M();
  EXPECT_FALSE(m.IntroPic.Enabled);
  EXPECT_TRUE(Shows(m.IntroPic, "\\Gfx\\Maps\\I2"));
  // A null picture stands for a figure that stays visible but has no image. Those two entries also
  // expect the position 0, 0.
  struct Figure {
    int left, top;
    const char* picture;
  } figures[] = {{16, 120, "\\Gfx\\hmis22"},
                 {16, 232, "\\Gfx\\hmis23"},
                 {0, 0, nullptr},
                 {0, 0, nullptr},
                 {144, 184, "\\Gfx\\hmis21"}};
  for (int i = 0; i <= 4; ++i) {
    EXPECT_TRUE(m.Image1[i].Visible) << i;
    EXPECT_EQ(m.Image1[i].Left, figures[i].left) << i;
    EXPECT_EQ(m.Image1[i].Top, figures[i].top) << i;
    if (figures[i].picture)
      EXPECT_TRUE(Shows(m.Image1[i], figures[i].picture)) << i;
    else
      EXPECT_EQ(m.Image1[i].Picture(), nullptr) << i;
  }
  EXPECT_EQ(m.CommanderDialog.Caption, "Командир... А-а-гр...");
  EXPECT_EQ(m.CommanderDialog.Left, 152);
  EXPECT_EQ(m.CommanderDialog.Top, 48);
  EXPECT_EQ(m.CommanderDialog.Width, 161);
  EXPECT_EQ(m.CommanderDialog.Height, 17);
  EXPECT_TRUE(m.IntroAnime.Visible);
  EXPECT_EQ(m.IntroAnime.AnimSource(), App().LoadAnimation("\\Gfx\\Hmis24"));
  EXPECT_FALSE(m.L2.Visible);
  EXPECT_FALSE(m.EnterTimer.Enabled());
  EXPECT_FALSE(m.Timer2.Enabled());
  // The picture is disabled during the attack, so Enter can neither cut it short nor raise the
  // step past 14.
  Key(kKeyReturn);
  EXPECT_EQ(m.BriefingStep, 14);

  // Eight frames of 100 ms: frame 6 shows at 600 ms, the pass ends at 800 ms.
  Advance(599);
  EXPECT_EQ(m.DieSound.Starts(), 0);
  Advance(1);
  EXPECT_EQ(m.DieSound.Starts(), 1);
  // 599 + 1 + 199 is 799 ms, the last moment of the pass: figures and music must still be there,
  // and one millisecond later they go together.
  Advance(199);
  EXPECT_TRUE(m.IntroAnime.Visible);
  EXPECT_TRUE(F().Music.Playing());
  Advance(1);
  EXPECT_EQ(m.DieSound.Starts(), 1);
  for (int i = 0; i <= 4; ++i) EXPECT_FALSE(m.Image1[i].Visible) << i;
  EXPECT_FALSE(m.IntroAnime.Visible);
  EXPECT_EQ(m.CommanderDialog.Caption, "");
  EXPECT_EQ(m.IntroPic.Picture(), nullptr);
  EXPECT_FALSE(F().Music.Playing());
  // The end of the pass starts the timer that drives the aftermath. Its step stays 0 until the
  // first tick, 3 s from now.
  EXPECT_TRUE(m.Timer3.Enabled());
  EXPECT_EQ(m.AftermathStep, 0);
}

// Thirteen ticks of 3000 ms make the 39 s. Where a check falls between ticks, the next wait is
// shortened to match, as in 1000 + 2000, so later checks stay on the tick.
TEST_F(Intro, TheAftermathRunsEvery3SecondsAndHandsOverToTheMap39SecondsAfterTheAttack) {
  ToAttack();
  IntroForm& m = M();
  Advance(800);  // the end of the attack
  ASSERT_TRUE(m.Timer3.Enabled());

  Advance(3000);  // 1
  EXPECT_EQ(m.IntroAnime.AnimSource(), App().LoadAnimation("\\Gfx\\Hmis99"));
  EXPECT_EQ(m.IntroAnime.Left, 248);
  EXPECT_EQ(m.IntroAnime.Top, 68);
  // The new animation is loaded while hidden and stopped, and the next step brings it into view.
  EXPECT_FALSE(m.IntroAnime.Visible);
  EXPECT_FALSE(m.IntroAnime.AnimPlaying());

  Advance(3000);  // 2
  EXPECT_EQ(F().Music.SoundFile(), "\\Sound\\Music\\07desert.wav");
  EXPECT_TRUE(F().Music.Playing());
  EXPECT_TRUE(Shows(m.IntroPic, "\\Gfx\\Maps\\I2"));
  EXPECT_TRUE(m.IntroAnime.Visible);
  for (int i = 0; i <= 4; ++i) EXPECT_TRUE(m.Image1[i].Visible) << i;
  // At the base this figure stood at 96, so 120 shows that the aftermath keeps the attack's
  // arrangement.
  EXPECT_EQ(m.Image1[0].Top, 120);  // as arranged for the attack

  Advance(3000);  // 3
  EXPECT_EQ(m.CommanderDialog.Caption, "Черт! Мои ребра...");
  EXPECT_EQ(m.CommanderDialog.Left, 216);
  EXPECT_EQ(m.CommanderDialog.Top, 50);

  Advance(3000);  // 4: the survivor stirs and the animation holds at frame 4
  EXPECT_EQ(m.CommanderDialog.Caption, "");
  // Frame 4 comes up after 400 ms with the fixture's 100 ms frames. Looking at 1000 ms proves that
  // it is held, since all six frames would have run out by 600 ms.
  Advance(1000);
  EXPECT_EQ(m.IntroAnime.AnimFrame(), 4);
  EXPECT_FALSE(m.IntroAnime.AnimPlaying());

  Advance(2000);  // 5
  EXPECT_EQ(m.CommanderDialog.Caption, "Вроде все на месте...");
  Advance(3000);  // 6: one whole pass, whose end changes nothing
  EXPECT_TRUE(m.IntroAnime.AnimPlaying());
  // Six frames of 100 ms are over by now. The end of the attack's pass hid the figures and stopped
  // the music, and the checks below make sure that this pass does not do the same.
  Advance(1000);
  EXPECT_FALSE(m.IntroAnime.AnimPlaying());
  EXPECT_TRUE(m.IntroAnime.Visible);
  EXPECT_TRUE(m.Image1[0].Visible);
  EXPECT_TRUE(F().Music.Playing());
  EXPECT_EQ(m.AftermathStep, 6);
  EXPECT_EQ(m.DieSound.Starts(), 1);  // no second roar either

  Advance(2000);  // 7
  EXPECT_EQ(m.CommanderDialog.Caption, "Коготь смерти ушел. Наверное подумал, что я уже труп.");
  EXPECT_EQ(m.CommanderDialog.Left, 210);
  EXPECT_EQ(m.CommanderDialog.Top, 27);
  EXPECT_EQ(m.CommanderDialog.Width, 161);
  EXPECT_EQ(m.CommanderDialog.Height, 80);
  // Spoken lines alternate with empty ones, so each odd step here also checks that the text before
  // it was cleared.
  const char* later[] = {"", "Как же мне теперь добраться до аванпоста?...", "",
                         "Эге... Кажется у командира где-то была карта.", ""};
  for (const char* line : later) {
    Advance(3000);  // 8 to 12
    EXPECT_EQ(m.CommanderDialog.Caption, line) << m.AftermathStep;
  }

  // 13, the hand-over: 39 s after the attack ended.
  Advance(2999);
  ASSERT_NE(G().LoadedMovieWindow(), nullptr);
  EXPECT_FALSE(F().win.Visible());
  Advance(1);
  // The movie window is unloaded at the hand-over, so a reference from M() must not be used from
  // here on.
  EXPECT_EQ(G().LoadedMovieWindow(), nullptr);
  Form1& f = F();
  EXPECT_TRUE(f.win.Visible());
  EXPECT_EQ(App().FrontWindow(), &f.win);
  EXPECT_TRUE(f.MapFrm.EffectivelyVisible());
  EXPECT_TRUE(f.MapFrmBox.EffectivelyVisible());
  EXPECT_FALSE(f.GameBox.Visible);
  for (auto& [i, tile] : f.Tile.Cells()) EXPECT_FALSE(tile->Enabled) << i;
  EXPECT_TRUE(f.MapTimer.Enabled());
  EXPECT_FALSE(f.TimerForEncounter.Enabled());
  // The track begun at aftermath step 2 plays on over the map.
  EXPECT_EQ(f.Music.SoundFile(), "\\Sound\\Music\\07desert.wav");
  EXPECT_TRUE(f.Music.Playing());
}

TEST_F(Intro, ASecondNewGameInTheSameRunPlaysTheIntroFromItsFirstCaption) {
  PlayIntroToMap();
  // Won, the credits clicked away: a fresh main menu.
  Win();
  // 71,000 ms in all: 51,000 + 3,100 + 10,000 + 6,900, the same span from the win to the credits
  // as in the ending test.
  Advance(17 * 3000 + 62 * 50 + 10000 + 6900);
  Click(G().LoadedSplash()->castlabel);
  ASSERT_TRUE(F().MainMenu.EffectivelyVisible());
  CreateCharacter();
  // Fetched anew, since the window of the first intro was unloaded at its hand-over. The values
  // below were all changed by the first run, so any leftover shows.
  IntroForm& m = M();
  EXPECT_EQ(m.BriefingStep, 0);
  EXPECT_EQ(m.AftermathStep, 0);
  EXPECT_EQ(m.TypedLen, 0);
  EXPECT_EQ(m.TypedText, kFirstCaption);
  EXPECT_EQ(m.PipSound.Starts(), 1);
  EXPECT_EQ(m.CommanderDialog.Left, 104);
  EXPECT_EQ(m.CommanderDialog.Caption, "");
  // The attack in the first run moved this figure to 120.
  EXPECT_EQ(m.Image1[0].Top, 96);
  EXPECT_FALSE(m.IntroAnime.Visible);
  Advance(100);
  EXPECT_EQ(m.L1.Caption, "N");
  // With the 100 ms above this makes 5800 ms: 4800 for the letters and 1000 for the pause.
  Advance(5700);
  EXPECT_TRUE(Shows(m.IntroPic, "\\Gfx\\Maps\\I1"));
}

// The same cues on the art the build generates rather than the fixture's.
class IntroOnBuiltArt : public MovieTest {
 protected:
  // Calls the base set-up directly and so skips MovieTest::SetUp, which would put the fixture's
  // animations in place of the built ones.
  void SetUp() override { GameTest::SetUp(); }
  // Adds up the delays of the first frames, which gives the moment the frame with that zero-based
  // number appears. With delays of 100 ms, 6 gives 600 ms, when frame 6 shows.
  static long long Duration(const AnimationRef& a, int frames) {
    long long ms = 0;
    for (int i = 0; i < frames; ++i) ms += a->delays[i];
    return ms;
  }
};

TEST_F(IntroOnBuiltArt, TheAttackRoarsAndEndsAfterOnePassAndTheSurvivorHoldsAtFrame4) {
  ToAttack();
  IntroForm& m = M();
  AnimationRef attack = m.IntroAnime.AnimSource();
  ASSERT_FALSE(attack->missing);
  // Frame 6 is the seventh, so a shorter animation would never reach the roar.
  ASSERT_GE(attack->FrameCount(), 7);
  // Both times are read from the art itself, so new delays in the built animation do not break the
  // test as long as the frame numbers hold.
  const long long roar = Duration(attack, 6), pass = Duration(attack, attack->FrameCount());
  Advance(roar - 1);
  EXPECT_EQ(m.DieSound.Starts(), 0);
  Advance(1);
  EXPECT_EQ(m.DieSound.Starts(), 1);
  Advance(pass - roar - 1);
  EXPECT_FALSE(m.Timer3.Enabled());
  Advance(1);
  EXPECT_TRUE(m.Timer3.Enabled());

  Advance(4 * 3000);
  ASSERT_EQ(m.AftermathStep, 4);
  AnimationRef survivor = m.IntroAnime.AnimSource();
  ASSERT_FALSE(survivor->missing);
  ASSERT_GE(survivor->FrameCount(), 5);
  // Frame 4 has just appeared at this moment, and playing must already have stopped.
  Advance(Duration(survivor, 4));
  EXPECT_EQ(m.IntroAnime.AnimFrame(), 4);
  EXPECT_FALSE(m.IntroAnime.AnimPlaying());
  EXPECT_EQ(m.DieSound.Starts(), 1);
}

}  // namespace
}  // namespace korvessa::testing
