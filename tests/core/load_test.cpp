// Loading the slot from the main menu: a save comes back exactly onto its
// screen; refused and damaged slots leave the menu and the state untouched.
#include <fstream>

#include "core/effects.h"
#include "core/letters.h"
#include "core/save_slot.h"
#include "items/catalogue.h"
#include "platform/cpu_time.h"
#include "talk/quest_cells.h"
#include "tests/support/file_faults.h"
#include "tests/support/game_fixture.h"
#include "tests/support/repeated.h"

namespace korvessa::testing {
namespace {

class Loading : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartToMainMenu();
  }
  void WriteSlot(const std::string& bytes) {
    std::ofstream(folder_ / "Slot.sav", std::ios::binary | std::ios::trunc) << bytes;
  }
  static std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
  }
  // A game in progress, saved through the save button.
  GameState SaveAGame(int scene, const std::string& name = " Ким, \"Ёж\" ") {
    Form1& f = F();
    f.MainMenu.Visible = false;
    f.GameBox.Visible = true;
    GameState& s = S();
    s.SceneNo = scene;
    s.PlayerName = name;
    s.HP = 41; s.MaxHP = 77; s.Ammo = 12; s.HandItem = 10; s.HandRounds = 12;
    s.RepDen = -40; s.RepKlamath = 15; s.RepPatrol = -3;
    s.Strength = 5; s.Agility = 7; s.Luck = 4; s.Intelligence = 6;
    s.WeaponSkill = 6; s.MedicSkill = 3; s.OutdoorsSkill = 5;
    s.MarkerLeft = 3240; s.MarkerTop = 1680; s.TargetTile = 22;
    s.EncounterGround = 1; s.QuestFlags[7] = 3; s.QuestFlags[36] = 5;
    s.OwnShelfItems[0] = 12; s.OwnShelfRounds[0] = 7;
    s.InvItems[3] = 16; s.InvRounds[3] = 4;
    s.Addictions[2] = 3; s.AddictTick = 5; s.RadDose = 33; s.Money = 1234;
    s.KillCount = 9; s.WeaponDmgMin = 10; s.WeaponDmgMax = 28;
    PressAndRelease(f.GameScreenSaveBtn);
    return s;
  }
  // A game saved whose slot then has this name line, as an older game wrote it.
  void SaveWithNameLine(const std::string& line) {
    SaveAGame(9);
    ASSERT_EQ(Message(), "");
    std::vector<std::string> lines = SlotLines(S());
    lines[373] = line;
    WriteSlot(Join(lines));
  }
  // The program started again, at its main menu.
  void Restart() {
    G().UnloadMainWindow();
    App().Settle();
    G().ShowMainWindow();
  }
};

TEST_F(Loading, ASaveComesBackExactlyAndTheUnsavedStayAtTheirStart) {
  GameState saved = SaveAGame(9);
  Restart();
  GameState start = S();
  PressAndRelease(F().LoadBtn);
  EXPECT_EQ(Message(), "");
  GameState expect = start;
  CopySavedMembers(saved, expect);
  GameState got = S();
  // What the load itself sets beyond the saved members.
  expect.EncounterRollEnd = 21 + saved.Luck;
  expect.SaveMarker = got.SaveMarker;
  expect.QuietScene = got.QuietScene;
  expect.LoopIdx = got.LoopIdx;
  expect.LogLen = got.LogLen;
  expect.LogStarCount = got.LogStarCount;
  expect.LogChar = got.LogChar;
  expect.LogKeepLen = got.LogKeepLen;
  EXPECT_TRUE(got == expect);
  EXPECT_EQ(got.PlayerName, " Ким, \"Ёж\" ");
  EXPECT_EQ(got.RepDen, -40);
  EXPECT_EQ(got.EncounterRollEnd, 25);
  EXPECT_EQ(got.HealFatigue, 0);
  EXPECT_EQ(got.TalkNode, 0);
  Form1& f = F();
  EXPECT_FALSE(f.MainMenu.Visible);
  EXPECT_TRUE(f.GameBox.Visible);
  EXPECT_TRUE(f.TownFRM.Visible);
  EXPECT_FALSE(f.BattleFRM.Visible);
  EXPECT_EQ(f.MsgBoxLbl.Caption, "* Korvessa-II.\r\n* Игра загружена.\r\n");
  EXPECT_EQ(f.LocPicture.Left, 3240);
  EXPECT_EQ(f.LocPicture.Top, 1680);
  EXPECT_EQ(f.GameScreenHP.Caption, "41");
  EXPECT_EQ(f.GameScreenAmmo.Caption, "12");
  EXPECT_EQ(f.Music.SoundFile(), "\\sound\\music\\16follow.wav");
  EXPECT_TRUE(f.AddictTimer.Enabled());
  // The sniper rifle's fire interval less Agility: the weapon set-up ran.
  EXPECT_EQ(f.AllowToShootTimer.Interval(), 1200 - 7 * 20);
}

TEST_F(Loading, OntoTheWastelandScreenAndTheGate) {
  SaveAGame(0);
  Restart();
  PressAndRelease(F().LoadBtn);
  Form1& f = F();
  EXPECT_TRUE(f.BattleFRM.Visible);
  EXPECT_FALSE(f.TownFRM.Visible);
  EXPECT_EQ(f.BattleFRM.Picture(), f.Ground[1].Picture());
  EXPECT_TRUE(f.ExitGridToMap2.Visible);
  EXPECT_EQ(f.You.AnimSource(), f.YouStand.AnimSource());
  EXPECT_EQ(f.Music.SoundFile(), "\\sound\\music\\07desert.wav");
  EXPECT_EQ(f.MsgBoxLbl.Caption, "* Korvessa-II.\r\n* Игра загружена.\r\n");

  Restart();
  S().EnemyHP[1] = 10;  // the sentries live: the gate can be saved
  S().EncounterMode = 2;
  SaveAGame(45);
  ASSERT_EQ(Message(), "");
  Restart();
  PressAndRelease(F().LoadBtn);
  EXPECT_TRUE(F().BattleFRM.Visible);
  EXPECT_FALSE(F().TownFRM.Visible);
  EXPECT_EQ(F().Music.SoundFile(), "\\sound\\music\\Arroyo.wav");
  EXPECT_EQ(S().SceneNo, 45);
}

// A loaded game never passed through creation, yet its sheet names the hero,
// whether opened by key C or by the sheet button, and again after "Done".
TEST_F(Loading, TheSheetOfALoadedGameShowsTheName) {
  SaveAGame(9);
  Restart();
  PressAndRelease(F().LoadBtn);
  ASSERT_EQ(Message(), "");
  Form1& f = F();
  App().MoveOver(f.GameBox);  // the keyboard focus follows the mouse onto the screen
  Key(67);  // C
  ASSERT_TRUE(f.CharFRM.Visible);
  EXPECT_TRUE(f.NameLabel.Visible);
  EXPECT_EQ(f.NameLabel.Caption, " Ким, \"Ёж\" ");
  EXPECT_FALSE(f.YourName.Visible);
  PressAndRelease(f.CharOk);
  EXPECT_FALSE(f.CharFRM.Visible);
  PressAndRelease(f.CharBtn);
  ASSERT_TRUE(f.CharFRM.Visible);
  EXPECT_TRUE(f.NameLabel.Visible);
  EXPECT_EQ(f.NameLabel.Caption, " Ким, \"Ёж\" ");
}

// A name of 24 wide letters comes back whole on the sheet of the loaded game.
TEST_F(Loading, ALongNameShowsWholeOnTheSheetAfterALoad) {
  const std::string name = "ЖШЖШЖШЖШЖШЖШЖШЖШЖШЖШЖШЖШ";
  SaveAGame(9, name);
  Restart();
  PressAndRelease(F().LoadBtn);
  ASSERT_EQ(Message(), "");
  App().MoveOver(F().GameBox);
  Key(67);  // C
  ExpectNameShownWhole(name);
}

// A slot of an older game, whose name is longer than the name box takes,
// loads; the sheet shows the name inside its label, cut where it must be;
// saved again the slot keeps the whole name, not the cut one, and loads again.
TEST_F(Loading, AnOlderGamesLongNameLoadsShowsOnTheSheetAndSavesBackWhole) {
  struct Case {
    const char* what;
    std::string line;  // as the older game wrote it, in Windows-1251
    bool cut;
  } cases[] = {
      {"25 Windows-1251 letters", Repeated("\xEA", 25), false},
      {"25 of the widest", Repeated("\xD8", 25), true},
      {"1,000 Windows-1251 letters", Repeated("\xD8\xE8\xEC\xEA\xE0", 200), true},
      {"1,000 letters after a short word", "\xCA\xE8\xEC " + Repeated("\xE6", 996), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    SaveWithNameLine(c.line);
    const std::string name = NameLineToUtf8(c.line);
    ASSERT_NE(name, c.line);

    Restart();
    PressAndRelease(F().LoadBtn);
    ASSERT_EQ(Message(), "");
    EXPECT_EQ(S().PlayerName, name);
    App().MoveOver(F().GameBox);
    Key(67);  // C
    if (c.cut)
      ExpectNameShownCut(name);
    else
      ExpectNameShownWhole(name);
    PressAndRelease(F().CharOk);

    PressAndRelease(F().GameScreenSaveBtn);
    ASSERT_EQ(Message(), "");
    SlotRead saved = ParseSlot(ReadBytes(folder_ / "Slot.sav"), GameState{});
    ASSERT_EQ(saved.verdict, SlotVerdict::Ok);
    EXPECT_EQ(saved.loaded.PlayerName, name);

    Restart();
    PressAndRelease(F().LoadBtn);
    ASSERT_EQ(Message(), "");
    EXPECT_EQ(S().PlayerName, name);
  }
}

// AddressSanitizer makes the game's own code about three times slower and the
// text library not at all; there the bound is three times as wide, still a
// thousandth of what the names took when they were laid out letter by letter.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kMostCpuSeconds = 0.3;
#else
constexpr double kMostCpuSeconds = 0.1;
#endif

// A name the slot takes whole is laid out in time proportional to its
// letters, whatever their widths: letters the text library draws with no
// width or passes over slowly, marks on every letter, letters the font
// lacks. The sheet opens, and a conversation that says the name is drawn,
// each within a tenth of a second of CPU; letter by letter it took minutes.
TEST_F(Loading, ANameOfAnyLettersAtTheBoundOpensTheSheetAndIsSaidAtOnce) {
  const std::string invisible = "\xF3\xA0\x84\x80";  // U+E0100, a variation selector
  const std::string acute = "\xCC\x81";              // U+0301, a combining mark
  const std::string lacking = "\xF0\x9D\x84\x9E";    // U+1D11E, in neither font
  const std::string cantillation = "\xD6\x91";       // U+0591, a Hebrew mark the shaper passes over
  const std::string zeroWidthSpace = "\xE2\x80\x8B";
  const int most = kMaxNameLetters;
  auto cutTo = [&](const std::string& pattern) {
    return std::string(FirstLetters(Repeated(pattern, most / int(Letters(pattern)) + 1), most));
  };
  // Variation selectors U+E0100 to U+E01EF in no order, so that no two
  // stretches of the name are alike.
  std::string unalike;
  for (unsigned i = 0, x = 1; i < unsigned(most - 20); ++i) {
    x = x * 1103515245u + 12345u;
    const unsigned k = (x >> 16) % 240;
    unalike += {'\xF3', '\xA0', char(0x84 + k / 64), char(0x80 + k % 64)};
  }
  enum class Shown { Whole, Cut, Nothing };
  const struct {
    const char* what;
    std::string name;
    Shown shown;
  } cases[] = {
      {"zero-width letters, then visible ones", Repeated(invisible, most - 20) + Repeated("Ким", 6) + "Ёж",
       Shown::Whole},
      {"zero-width letters alone", Repeated(invisible, most), Shown::Nothing},
      {"zero-width letters each unlike the last, then visible ones", unalike + Repeated("Ким", 6) + "Ёж",
       Shown::Whole},
      {"a mark on every letter", cutTo("и" + acute), Shown::Cut},
      {"letters the font lacks", Repeated(lacking, most), Shown::Cut},
      {"marks the shaper passes over, on no letter", Repeated(cantillation, most), Shown::Cut},
      {"a mix, with blanks", cutTo(Repeated(invisible, 300) + "Ж" + Repeated(acute, 40) + lacking + " " +
                                   Repeated(zeroWidthSpace, 500) + Repeated(cantillation, 700) + "ё "),
       Shown::Cut},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Letters(c.name), size_t(most));
    Restart();
    SaveWithNameLine(c.name);
    Restart();
    PressAndRelease(F().LoadBtn);
    ASSERT_EQ(Message(), "");
    ASSERT_EQ(S().PlayerName, c.name);
    App().PresentChanges();

    double start = plat::ThreadCpuSeconds();
    PressAndRelease(F().CharBtn);
    App().PresentChanges();
    const double sheet = plat::ThreadCpuSeconds() - start;
    EXPECT_LT(sheet, kMostCpuSeconds);
    if (c.shown == Shown::Whole) ExpectNameShownWhole(c.name);
    if (c.shown == Shown::Cut) ExpectNameShownCut(c.name);
    if (c.shown == Shown::Nothing) {
      EXPECT_TRUE(F().CharFRM.Visible);
      EXPECT_TRUE(F().NameLabel.Caption == c.name);
    }
    PressAndRelease(F().CharOk);

    start = plat::ThreadCpuSeconds();
    F().ShowTalkNodeNumber(1);  // Whisky Bob's greeting, answered with the name
    F().TalkFRM.Visible = true;
    App().PresentChanges();
    const double talk = plat::ThreadCpuSeconds() - start;
    EXPECT_LT(talk, kMostCpuSeconds);
    EXPECT_EQ(F().Phrase[0].Caption,
              "* Меня зовут " + effects::SpokenName(S()) + ". Я - Рейнджер Новой Калифорнии.");
    for (const plat::Label* label : {&F().Phrase[0], &F().Phrase[1]})
      EXPECT_LE(InkDepth(*label), label->PixelRect().h);
  }
}

// The damaged files come from a game unlike the running one, so a load that
// wrote any of a refused file's values into the game would show.
TEST_F(Loading, RefusedAndDamagedSlotsLeaveTheMenuAndTheStateAsTheyWere) {
  GameState other = S();
  other.SceneNo = 9;
  other.PlayerName = "Другой";
  other.HP = 41; other.MaxHP = 77; other.Money = 4321;
  other.RepDen = -40; other.RepKlamath = 15; other.Intelligence = 9; other.Luck = 2;
  other.MarkerLeft = 3240; other.MarkerTop = 1680; other.TargetTile = 22;
  other.QuestFlags[FlagFadeDebt] = 3; other.QuestFlags[FlagSlaverPostRaid] = 5; other.QuestFlags[50] = 1;
  other.InvItems[0] = ItemGaussRifle; other.InvRounds[0] = 4; other.InvItems[30] = ItemBeer;
  other.OwnShelfItems[0] = 12; other.OwnShelfRounds[0] = 7;
  other.Addictions[2] = 3; other.RadDose = 33;
  const std::vector<std::string> good = SlotLines(other);
  ASSERT_NE(good, SlotLines(S()));
  auto with = [&](int line, const std::string& text) {
    auto l = good;
    l[line - 1] = text;
    return Join(l);
  };
  struct Case {
    const char* what;
    std::optional<std::string> bytes;  // nullopt: no slot file at all
    std::string message;
  } cases[] = {
      {"the shipped slot", "Empty Slot\r\n", "Нет сохраненной игры."},
      {"no file", std::nullopt, "Нет сохраненной игры."},
      {"the older format", "#$@K-&7V^II+\\\r\n", "Уберите это от меня! Издеваетесь? Это же beta-save!!!"},
      {"something else", "PK\x03\x04 binary", "Файл сохраненной игры не подходит для этой версии."},
      {"cut short", Join({good.begin(), good.begin() + 200}), "Файл сохраненной игры не подходит для этой версии."},
      {"cut before its last line", Join({good.begin(), good.end() - 1}),
       "Файл сохраненной игры не подходит для этой версии."},
      {"a non-number", with(460, "много"), "Файл сохраненной игры не подходит для этой версии."},
      {"an unknown item", with(458, "1000"), "Файл сохраненной игры не подходит для этой версии."},
      {"an unknown scene", with(2, "9999"), "Файл сохраненной игры не подходит для этой версии."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    if (c.bytes)
      WriteSlot(*c.bytes);
    else
      std::filesystem::remove(folder_ / "Slot.sav");
    const GameState before = S();
    const std::string log = F().MsgBoxLbl.Caption;
    PressAndRelease(F().LoadBtn);
    EXPECT_EQ(Message(), c.message);
    EXPECT_TRUE(F().MainMenu.EffectivelyVisible());
    EXPECT_FALSE(F().GameBox.Visible);
    EXPECT_EQ(F().MsgBoxLbl.Caption, log);
    GameState after = S();
    after.SaveMarker = before.SaveMarker;  // a read marker is all that may change
    // Saved member by saved member, then every member at once.
    EXPECT_EQ(SlotLines(after), SlotLines(before));
    EXPECT_TRUE(after == before);
  }

  // The same file undamaged loads, and every member it holds shows.
  Restart();
  WriteSlot(Join(good));
  PressAndRelease(F().LoadBtn);
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(SlotLines(S()), good);
}

}  // namespace
}  // namespace korvessa::testing
