// The slot file's format: every saved member comes back exactly, the markers
// are told apart, and damaged files are refused without touching anything.
#include <gtest/gtest.h>

#include "core/save_slot.h"
#include "tests/support/repeated.h"

namespace korvessa {
namespace {

using testing::Repeated;

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// A game with nearly every saved member set, mostly to unlike values, so that two lines swapped or
// one skipped would show. Every value has to stay one ParseSlot accepts, because the damaged files
// are made from this record by spoiling a single place.
GameState Varied() {
  GameState s;
  s.SceneNo = 45;
  for (int i = 0; i <= 50; ++i) {
    // Item codes run from 0 to 40, and 41 is refused below, so the remainder by 41 keeps each
    // index valid: index 50 gets code 9.
    s.OwnShelfItems[i] = i % 41;
    s.OwnShelfRounds[i] = i * 3;
    s.ServiceShelfItems[i] = (i * 7) % 41;
    // Counts down where the first shelf counts up: 40 at index 0, 0 at index 40, then 40 again at
    // 41 and 31 at 50.
    s.HutShelfItems[i] = 40 - (i % 41);
    s.HutShelfRounds[i] = 50 - i;
    // Runs from -200 at index 0 to 350 at index 50, so flags of both signs are written.
    s.QuestFlags[i] = i * 11 - 200;
  }
  s.MarkerLeft = 2520;
  s.MarkerTop = 3120;
  s.RepDen = -17;
  s.RepKlamath = 12000;  // times the factor leaves the 16-bit range
  s.RepPatrol = -32768;
  s.EncounterPending = 1;
  // The ground and the tile are the last before the refused ones: 3 and 63 give an unfit slot
  // below.
  s.EncounterGround = 2;
  s.TargetTile = 62;
  s.SlaverPostState = 2;
  s.WeaponDmgMin = 6;
  s.WeaponDmgMax = 14;
  // HP and Ammo may be negative and must come back so, whereas a negative item code is refused.
  s.HP = -3;
  s.MaxHP = 95;
  s.Ammo = -1;
  // Outer blanks, quotes and a comma belong to the name. Blanks are skipped only around numbers,
  // so trimming this line would lose part of it.
  s.PlayerName = "  Ким, \"Ёж\" ,  ";
  s.Strength = 7; s.Agility = 5; s.Charisma = 4; s.Intelligence = 9; s.Luck = 10; s.ArmorClass = 3;
  s.WeaponSkill = 8; s.TalkSkill = 1; s.ScienceSkill = 6; s.RepairSkill = 2; s.MedicSkill = 12;
  s.OutdoorsSkill = 11;
  s.RadDose = 140;
  s.KillCount = 44; s.AvoidCount = 69; s.MedicCount = 3;
  s.Addictions = {2, 0, 5, 1};
  s.AddictTick = 7;
  for (int i = 0; i <= 30; ++i) {
    s.InvItems[i] = (i * 5) % 41;
    s.InvRounds[i] = i;
  }
  s.HandItem = 10;
  s.HandRounds = 9;
  s.Money = 32767;
  return s;
}

TEST(SlotFormat, ASaveReadBackRestoresEverySavedMemberExactly) {
  GameState saved = Varied();
  std::vector<std::string> lines = SlotLines(saved);
  ASSERT_EQ(lines.size(), 460u);
  EXPECT_EQ(lines[0], "#$@K-&OO7V^II+\\");
  EXPECT_EQ(lines[373], saved.PlayerName);  // line 374: the name as typed

  GameState start;
  start.Roll10 = 4;        // not saved: stays as the start state has it
  start.HealFatigue = 3;
  SlotRead r = ParseSlot(Join(lines), start);
  ASSERT_EQ(r.verdict, SlotVerdict::Ok);
  // Saved members come from the saved game and all others from the start record, so one comparison
  // catches both a member lost and an unsaved one overwritten.
  GameState expect = start;
  CopySavedMembers(saved, expect);
  EXPECT_TRUE(r.loaded == expect);
  // These checks name their members outright and so do not lean on CopySavedMembers, which built
  // the expected record.
  EXPECT_EQ(r.loaded.PlayerName, saved.PlayerName);
  EXPECT_EQ(r.loaded.RepKlamath, 12000);
  EXPECT_EQ(r.loaded.RepPatrol, -32768);
  EXPECT_EQ(r.loaded.Roll10, 4);
  EXPECT_EQ(r.loaded.HealFatigue, 3);
}

TEST(SlotFormat, NumbersCarryTheirTransformAndBlanksAroundThemAreSkipped) {
  GameState s;
  s.QuestFlags[10] = 0;
  s.InvItems[3] = 0;
  std::vector<std::string> lines = SlotLines(s);
  EXPECT_EQ(lines[319 + 10], "10");  // index added
  // An inventory entry takes two lines, so the item of entry 3 stands six lines after that of
  // entry 0. Its code 0 is written with the index added, as 3.
  EXPECT_EQ(lines[395 + 6], "3");
  lines[319 + 10] = "  10 ";
  EXPECT_EQ(ParseSlot(Join(lines), GameState{}).verdict, SlotVerdict::Ok);
}

TEST(SlotFormat, MarkersAndDamagedFilesAreToldApart) {
  std::vector<std::string> good = SlotLines(Varied());
  // Takes the line number counted from 1, as in the file, and spoils a copy, so each case has a
  // single fault.
  auto with = [&](int line, const std::string& text) {
    auto l = good;
    l[line - 1] = text;
    return Join(l);
  };
  auto shortened = [&](size_t n) {
    auto l = good;
    l.resize(n);
    return Join(l);
  };
  struct Case {
    const char* what;
    std::string bytes;
    SlotVerdict verdict;
  } cases[] = {
      {"the shipped slot", "Empty Slot\r\n", SlotVerdict::Empty},
      {"the older format", "#$@K-&7V^II+\\\r\n1\r\n2\r\n", SlotVerdict::Older},
      {"another file", "hello\r\n", SlotVerdict::Foreign},
      {"an empty file", "", SlotVerdict::Foreign},
      {"cut short", shortened(300), SlotVerdict::Unfit},
      {"one line short", shortened(459), SlotVerdict::Unfit},
      {"a word for a number", with(371, "many"), SlotVerdict::Unfit},
      {"a number with a tail", with(460, "12x"), SlotVerdict::Unfit},
      {"an item code past the catalogue", with(396, "41"), SlotVerdict::Unfit},
      {"a negative item code", with(3, "-1"), SlotVerdict::Unfit},
      {"a tile off the map", with(316, "63"), SlotVerdict::Unfit},
      {"a ground that does not exist", with(315, "3"), SlotVerdict::Unfit},
      {"an unknown scene", with(2, std::to_string(std::stol(good[1]) - 45 + 12)), SlotVerdict::Unfit},
      {"a marker off the grid", with(309, std::to_string(std::stol(good[308]) + 5)), SlotVerdict::Unfit},
      {"a reputation not a multiple of the factor", with(311, "1"), SlotVerdict::Unfit},
      {"a number too long to hold", with(460, "99999999999999999999"), SlotVerdict::Unfit},
      {"cut inside its last line", Join(good).substr(0, Join(good).size() - 3), SlotVerdict::Unfit},
      {"the last line without its line end", Join(good).substr(0, Join(good).size() - 2),
       SlotVerdict::Unfit},
      {"LF line ends", [&] {
         // Join writes CR LF only, so this text is built by hand; a bare LF must end a line just
         // as well.
         std::string s;
         for (const auto& l : good) s += l + "\n";
         return s;
       }(),
       SlotVerdict::Ok},
  };
  for (const Case& c : cases) {
    SlotRead r = ParseSlot(c.bytes, GameState{});
    EXPECT_EQ(r.verdict, c.verdict) << c.what;
    if (c.verdict != SlotVerdict::Ok) {
      // Whatever was read before the fault, the record stays the start state.
      GameState start;
      // The good lines hold the values of Varied(), so any of them copied into the record before
      // the refusal would make it differ from a default one.
      EXPECT_TRUE(r.loaded == start) << c.what;
    }
  }
}

TEST(SlotFormat, ANameThatIsNotUtf8IsReadAsTheWindowsCyrillicCodePage) {
  // 0xCA opens a two-byte letter in UTF-8, but 0xE8 cannot continue it, so the whole line is read
  // as Windows-1251, one letter to a byte.
  EXPECT_EQ(NameLineToUtf8("\xCA\xE8\xEC \xA8\xE6"), "Ким Ёж");
  EXPECT_EQ(NameLineToUtf8("Ким Ёж"), "Ким Ёж");
  EXPECT_EQ(NameLineToUtf8("Vesk"), "Vesk");
  std::vector<std::string> lines = SlotLines(GameState{});
  // The raw bytes go straight into the line, as an older game would have left them; this checks
  // that ParseSlot itself converts the name.
  lines[373] = "\xC2\xE5\xF1\xEA";
  EXPECT_EQ(ParseSlot(Join(lines), GameState{}).loaded.PlayerName, "Веск");
}

// Older games took longer names than the name box does: the name line is
// taken up to the letters whose slot still saves back within the file's bound,
// counted as letters whatever their bytes, and every such slot saves back and
// loads again with the whole name.
TEST(SlotFormat, ANameIsTakenAsLongAsItsSlotSavesBackWithinTheBound) {
  struct Case {
    const char* what;
    std::string line;
    bool ok;
  } cases[] = {
      {"25 Windows-1251 letters", Repeated("\xE6", 25), true},
      {"1,000 Windows-1251 letters", Repeated("\xC0\xE6", 500), true},
      {"the most Windows-1251 signs of three UTF-8 bytes each", Repeated("\x85", kMaxNameLetters), true},
      {"the most UTF-8 letters of four bytes", Repeated("\xF0\x9D\x84\x9E", kMaxNameLetters), true},
      {"the most ASCII letters", Repeated("x", kMaxNameLetters), true},
      {"one UTF-8 letter of four bytes too many", Repeated("\xF0\x9D\x84\x9E", kMaxNameLetters + 1), false},
      {"one Windows-1251 sign too many", Repeated("\x85", kMaxNameLetters + 1), false},
      {"100 KiB of Windows-1251", Repeated("\x85", 100 * 1024), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState game = Varied();  // its numbers include the widest written, -32768 times the factor
    game.PlayerName.clear();
    std::vector<std::string> lines = SlotLines(game);
    lines[373] = c.line;
    const std::string slot = Join(lines);
    ASSERT_LE(slot.size(), kMaxSlotBytes) << "within the file's bound: the letters decide";
    SlotRead r = ParseSlot(slot, GameState{});
    EXPECT_EQ(r.verdict, c.ok ? SlotVerdict::Ok : SlotVerdict::Unfit);
    if (!c.ok) continue;
    EXPECT_EQ(r.loaded.PlayerName, NameLineToUtf8(c.line));
    // The name is written as UTF-8 now, so the slot can grow: the sign 0x85 took one byte in the
    // first file and takes three here. The letter limit has to leave room for that.
    const std::string again = Join(SlotLines(r.loaded));
    EXPECT_LE(again.size(), kMaxSlotBytes);
    // This time the name line is already UTF-8 and must pass through unchanged, not be converted
    // again.
    SlotRead twice = ParseSlot(again, GameState{});
    EXPECT_EQ(twice.verdict, SlotVerdict::Ok);
    EXPECT_EQ(twice.loaded.PlayerName, r.loaded.PlayerName);
  }
  // The file's own bound holds for bytes in memory too, as the save checks them.
  EXPECT_EQ(ParseSlot(Join(SlotLines(GameState{})) + std::string(kMaxSlotBytes, '\n'), GameState{})
                .verdict,
            SlotVerdict::Unfit);
}

// Text cut at a byte bound loses only the part of a UTF-8 letter the cut split.
TEST(SlotFormat, ACutSplittingALetterDropsThatLettersFirstBytes) {
  struct Case {
    const char* what;
    std::string text, kept;
  } cases[] = {
      {"a two-byte letter split", "xж\xD0", "xж"},
      {"a three-byte letter cut after one byte", "x€\xE2", "x€"},
      {"a three-byte letter cut after two bytes", "x€\xE2\x82", "x€"},
      {"a four-byte letter cut after three bytes", "x\xF0\x9D\x84", "x"},
      {"whole letters", "xж€", "xж€"},
      {"ASCII", "abc", "abc"},
      {"nothing", "", ""},
      // Windows-1251: every byte is a letter, the last one too.
      {"Windows-1251 ending in a byte that could lead UTF-8", "\xCF\xF0\xE8\xE2\xE5\xF2", "\xCF\xF0\xE8\xE2\xE5\xF2"},
      {"Windows-1251 ending in two such bytes", "ab\xE6\xE6", "ab\xE6\xE6"},
      {"a lone continuation byte", "x\x80\x80\x80\x80", "x\x80\x80\x80\x80"},
  };
  // A tail goes only if it starts a letter and the text before it is whole UTF-8. In "ab\xE6\xE6"
  // the last byte could lead a letter, but the 0xE6 before it already breaks UTF-8, so nothing is
  // dropped.
  for (const Case& c : cases) EXPECT_EQ(WithoutSplitLetter(c.text), c.kept) << c.what;
}

TEST(SlotFormat, ALineBreakInANameCannotShiftTheLines) {
  GameState s;
  // Lines are known by their position alone. Written as it is, this name would fill two lines and
  // push every later value down by one.
  s.PlayerName = "A\r\nB";
  s.Money = 77;
  SlotRead r = ParseSlot(Join(SlotLines(s)), GameState{});
  ASSERT_EQ(r.verdict, SlotVerdict::Ok);
  EXPECT_EQ(r.loaded.PlayerName, "AB");
  // Money stands on the last line, 460, so a shift anywhere after the name would reach it.
  EXPECT_EQ(r.loaded.Money, 77);
}

}  // namespace
}  // namespace korvessa
