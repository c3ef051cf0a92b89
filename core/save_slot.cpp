/*
 * Turns a game state into the text lines of a slot file and back, refusing bytes that break its
 * rules. One table gives each saved member its line, transform and range; the writer, the reader
 * and the copy all walk it. SlotLines encodes a state, while ParseSlot judges the marker line and
 * decodes into a private copy, handed out only when the checks have passed. CopySavedMembers then
 * puts the saved members into the running game. The save button runs ParseSlot on its own text
 * before committing, so both directions must change together.
 */
#include "core/save_slot.h"

#include <charconv>
#include <functional>

#include "core/letters.h"

namespace korvessa {

namespace {

// The constants added per line and the factor for reputations. They only make
// the file less inviting to edit by hand; any values serve as long as saving
// and loading agree.
constexpr int kRepFactor = 3;
int LineConstant(int line) { return 100 + (line * 37) % 400; }

// One saved member per line (or a block of array cells), with its transform.
// The same list drives writing, reading and copying, so they cannot drift apart.
enum class Kind { Raw, Constant, Factor, Index, Text };
struct Field {
  int line;
  Kind kind;
  // Returns a reference, so one accessor serves both reading and writing. It is empty for Text, so
  // the kind must be tested before it is called.
  std::function<I16&(GameState&)> num;
  int index = 0;  // for Index fields: the cell index added
  // Bounds of the decoded value, not of the stored number. Only Decode checks them; Encode writes
  // whatever the state holds.
  int min = -32768, max = 32767;
};

// The highest item code a slot may hold, 0 being an empty cell. An item with a higher code needs
// this raised, or games holding it are refused.
constexpr int kItemMax = 40;

std::vector<Field> BuildFields() {
  std::vector<Field> f;
  auto add = [&](int line, Kind k, std::function<I16&(GameState&)> m, int index = 0,
                 int lo = -32768, int hi = 32767) { f.push_back({line, k, std::move(m), index, lo, hi}); };
  add(2, Kind::Constant, [](GameState& s) -> I16& { return s.SceneNo; });
  for (int i = 0; i <= 50; ++i) {
    int base = 3 + 6 * i;
    add(base, Kind::Index, [i](GameState& s) -> I16& { return s.OwnShelfItems[i]; }, i, 0, kItemMax);
    add(base + 1, Kind::Index, [i](GameState& s) -> I16& { return s.OwnShelfRounds[i]; }, i);
    add(base + 2, Kind::Index, [i](GameState& s) -> I16& { return s.ServiceShelfItems[i]; }, i, 0, kItemMax);
    add(base + 3, Kind::Index, [i](GameState& s) -> I16& { return s.ServiceShelfRounds[i]; }, i);
    add(base + 4, Kind::Index, [i](GameState& s) -> I16& { return s.HutShelfItems[i]; }, i, 0, kItemMax);
    add(base + 5, Kind::Index, [i](GameState& s) -> I16& { return s.HutShelfRounds[i]; }, i);
  }
  add(309, Kind::Constant, [](GameState& s) -> I16& { return s.MarkerLeft; });
  add(310, Kind::Constant, [](GameState& s) -> I16& { return s.MarkerTop; });
  add(311, Kind::Factor, [](GameState& s) -> I16& { return s.RepDen; });
  add(312, Kind::Factor, [](GameState& s) -> I16& { return s.RepKlamath; });
  add(313, Kind::Factor, [](GameState& s) -> I16& { return s.RepPatrol; });
  add(314, Kind::Raw, [](GameState& s) -> I16& { return s.EncounterPending; }, 0, 0, 1);
  // The load uses this value as an index into Ground, hence the narrow range.
  add(315, Kind::Raw, [](GameState& s) -> I16& { return s.EncounterGround; }, 0, 0, 2);
  add(316, Kind::Raw, [](GameState& s) -> I16& { return s.TargetTile; }, 0, 0, 62);
  add(317, Kind::Constant, [](GameState& s) -> I16& { return s.SlaverPostState; });
  add(318, Kind::Constant, [](GameState& s) -> I16& { return s.WeaponDmgMin; });
  add(319, Kind::Constant, [](GameState& s) -> I16& { return s.WeaponDmgMax; });
  for (int i = 0; i <= 50; ++i)
    add(320 + i, Kind::Index, [i](GameState& s) -> I16& { return s.QuestFlags[i]; }, i);
  add(371, Kind::Constant, [](GameState& s) -> I16& { return s.HP; });
  add(372, Kind::Constant, [](GameState& s) -> I16& { return s.MaxHP; });
  add(373, Kind::Constant, [](GameState& s) -> I16& { return s.Ammo; });
  add(374, Kind::Text, nullptr);
  // The order here fixes the lines: Strength is on 375, OutdoorsSkill on 386. Swapping two entries
  // would swap those stats in games already saved.
  I16 GameState::*stats[] = {&GameState::Strength, &GameState::Agility, &GameState::Charisma,
                             &GameState::Intelligence, &GameState::Luck, &GameState::ArmorClass,
                             &GameState::WeaponSkill, &GameState::TalkSkill, &GameState::ScienceSkill,
                             &GameState::RepairSkill, &GameState::MedicSkill, &GameState::OutdoorsSkill};
  for (int k = 0; k < 12; ++k) {
    I16 GameState::*m = stats[k];
    add(375 + k, Kind::Constant, [m](GameState& s) -> I16& { return s.*m; });
  }
  add(387, Kind::Raw, [](GameState& s) -> I16& { return s.RadDose; });
  add(388, Kind::Constant, [](GameState& s) -> I16& { return s.KillCount; });
  add(389, Kind::Constant, [](GameState& s) -> I16& { return s.AvoidCount; });
  add(390, Kind::Constant, [](GameState& s) -> I16& { return s.MedicCount; });
  for (int i = 0; i <= 3; ++i)
    add(391 + i, Kind::Raw, [i](GameState& s) -> I16& { return s.Addictions[i]; });
  add(395, Kind::Raw, [](GameState& s) -> I16& { return s.AddictTick; });
  for (int i = 0; i <= 30; ++i) {
    add(396 + 2 * i, Kind::Index, [i](GameState& s) -> I16& { return s.InvItems[i]; }, i, 0, kItemMax);
    add(397 + 2 * i, Kind::Index, [i](GameState& s) -> I16& { return s.InvRounds[i]; }, i);
  }
  add(458, Kind::Constant, [](GameState& s) -> I16& { return s.HandItem; }, 0, 0, kItemMax);
  add(459, Kind::Constant, [](GameState& s) -> I16& { return s.HandRounds; });
  add(460, Kind::Constant, [](GameState& s) -> I16& { return s.Money; });
  return f;
}

// Built at the first call and kept, so saves and loads share one table.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = BuildFields();
  return fields;
}

// Written exactly, even where the transform leaves the 16-bit range (a large
// reputation times the factor): the reader takes the wider number back.
long Encode(const Field& f, int v) {
  switch (f.kind) {
    case Kind::Constant: return long(v) + LineConstant(f.line);
    case Kind::Factor: return long(v) * kRepFactor;
    case Kind::Index: return long(v) + f.index;
    default: return v;
  }
}

// Undoes Encode. The range is checked on the wide number before it is narrowed, because storing it
// in an I16 would silently saturate it. `v` is set only on success.
bool Decode(const Field& f, long stored, int& v) {
  long value = stored;
  switch (f.kind) {
    case Kind::Constant: value = stored - LineConstant(f.line); break;
    case Kind::Factor:
      // A stored reputation must be a multiple of 3: 98301 gives 32767, while 100 is refused
      // rather than rounded.
      if (stored % kRepFactor != 0) return false;
      value = stored / kRepFactor;
      break;
    case Kind::Index: value = stored - f.index; break;
    default: break;
  }
  if (value < f.min || value > f.max) return false;
  v = static_cast<int>(value);
  return true;
}

// Takes one whole decimal number with blanks around it. A blank line, trailing characters as in
// "12x", or a number too large for long is refused.
bool ParseNumber(std::string_view s, long& out) {
  size_t b = s.find_first_not_of(" \t");
  size_t e = s.find_last_not_of(" \t");
  if (b == std::string_view::npos) return false;
  s = s.substr(b, e - b + 1);
  // from_chars accepts a minus sign but no plus.
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// CR, LF and CR LF each end one line. The views point into `bytes`, which must outlive them, and a
// final line end adds no empty line after it.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      lines.push_back(bytes.substr(start, i - start));
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

// The bytes of the UTF-8 letter that `c` begins, or 0 when no letter begins so.
size_t LetterBytes(unsigned char c) {
  return c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
}

bool ValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = LetterBytes(c);
    // A stray continuation byte has length 0, which would also keep the loop from advancing; a
    // letter running past the end is refused before its bytes are read.
    if (n == 0 || i + n > s.size()) return false;
    if (n == 2 && c < 0xC2) return false;  // overlong
    for (size_t k = 1; k < n; ++k)
      if (!IsContinuationByte(static_cast<unsigned char>(s[i + k]))) return false;
    i += n;
  }
  return true;
}

}  // namespace

// The codes have gaps: 12 to 14 are refused, for instance. A new scene must be added here, or a
// game on it can be neither saved nor loaded.
bool IsSceneCode(int scene) {
  return (scene >= 0 && scene <= 11) || scene == 15 || scene == 16 || scene == 45 ||
         scene == 46 || scene == 200;
}

std::string NameLineToUtf8(std::string_view line) {
  // UTF-8 is tried first, since the fallback below accepts any bytes and would garble a name that
  // is already UTF-8.
  if (ValidUtf8(line)) return std::string(line);
  // Windows-1251, 0x80..0xBF (the letters and signs outside the two alphabets).
  static const char16_t kHigh[64] = {
      0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
      0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
      0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
      0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
      0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};
  std::string out;
  for (unsigned char c : line) {
    // The two alphabets are contiguous in both encodings, so an offset is enough: 0xCF becomes
    // 0x041F, written as the bytes D0 9F.
    char32_t u = c < 0x80 ? c : c >= 0xC0 ? char32_t(0x0410 + (c - 0xC0)) : char32_t(kHigh[c - 0x80]);
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

// Drops a last letter whose bytes were cut short: 41 D0 becomes 41, as D0 needs two bytes. Text
// whose last letter is complete, or whose earlier part is not UTF-8, comes back unchanged.
std::string_view WithoutSplitLetter(std::string_view text) {
  // The last letter begins at most three bytes before the end.
  size_t start = text.size();
  while (start > 0 && text.size() - start < 3 &&
         IsContinuationByte(static_cast<unsigned char>(text[start - 1])))
    --start;
  if (start == 0) return text;
  --start;
  const size_t need = LetterBytes(static_cast<unsigned char>(text[start]));
  if (need <= text.size() - start || !ValidUtf8(text.substr(0, start))) return text;
  return text.substr(0, start);
}

std::vector<std::string> SlotLines(const GameState& state) {
  // The accessors need a state they could change, so they are given a copy.
  GameState s = state;
  std::vector<std::string> lines(kSlotLines);
  lines[0] = std::string(kSlotMarker);
  for (const Field& f : Fields()) {
    if (f.kind == Kind::Text) {
      // One line holds the name: a name cannot break it.
      std::string name;
      for (char c : s.PlayerName)
        if (c != '\r' && c != '\n') name += c;
      lines[f.line - 1] = name;
    } else {
      lines[f.line - 1] = std::to_string(Encode(f, f.num(s)));
    }
  }
  return lines;
}

// On each refusal `loaded` is still `start`; the decoded state replaces it only at the end.
// Members outside the table come from `start`.
SlotRead ParseSlot(std::string_view bytes, const GameState& start) {
  SlotRead r;
  r.loaded = start;
  if (bytes.size() > kMaxSlotBytes) {
    r.verdict = SlotVerdict::Unfit;
    return r;
  }
  std::vector<std::string_view> lines = SplitLines(bytes);
  // With no lines, or with an unknown marker below, the verdict is the one SlotRead starts with.
  if (lines.empty()) return r;
  r.marker = std::string(lines[0]);
  if (r.marker == kEmptySlotMarker) {
    r.verdict = SlotVerdict::Empty;
    return r;
  }
  if (r.marker == kOlderSlotMarker) {
    r.verdict = SlotVerdict::Older;
    return r;
  }
  if (r.marker != kSlotMarker) return r;
  // From here the marker is right, so each early return means Unfit. Lines beyond kSlotLines are
  // ignored.
  r.verdict = SlotVerdict::Unfit;
  if (lines.size() < static_cast<size_t>(kSlotLines)) return r;
  // The save ends every line, the last one too: a file that stops inside a
  // line was cut, and its last number may be a prefix of the one written.
  if (bytes.back() != '\n' && bytes.back() != '\r') return r;
  GameState s = start;
  for (const Field& f : Fields()) {
    std::string_view text = lines[f.line - 1];
    if (f.kind == Kind::Text) {
      s.PlayerName = NameLineToUtf8(text);
      // Counted after conversion and in letters, so a Cyrillic name is not charged two for each
      // letter.
      if (Letters(s.PlayerName) > static_cast<size_t>(kMaxNameLetters)) return r;
      continue;
    }
    long stored = 0;
    int value = 0;
    if (!ParseNumber(text, stored) || !Decode(f, stored, value)) return r;
    f.num(s) = value;
  }
  // A saved game is on a screen that exists, with the marker on the map's grid.
  if (!IsSceneCode(s.SceneNo)) return r;
  // Left may be 0 to 6580 and top 0 to 4920, both in steps of 10.
  auto onGrid = [](int v, int top) { return v >= 0 && v <= top && v % 10 == 0; };
  if (!onGrid(s.MarkerLeft, 7065 - 480) || !onGrid(s.MarkerTop, 5400 - 480)) return r;
  // The table lets InvRounds have the full 16-bit range, so negative counts are refused here.
  for (int i = 0; i <= 30; ++i)
    if (s.InvRounds[i] < 0) return r;
  r.verdict = SlotVerdict::Ok;
  r.loaded = std::move(s);
  return r;
}

// Members outside the table keep their value in `to`: the load sets SaveMarker before this call
// and it survives. Values derived from saved ones, such as EncounterRollEnd from Luck, must be set
// again afterwards.
void CopySavedMembers(const GameState& from, GameState& to) {
  GameState src = from;
  for (const Field& f : Fields()) {
    if (f.kind == Kind::Text)
      to.PlayerName = src.PlayerName;
    else
      f.num(to) = static_cast<int>(f.num(src));
  }
}

}  // namespace korvessa
