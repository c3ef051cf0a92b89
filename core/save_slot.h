// The one save slot: the saved members of the game state as 460 lines of text,
// one value per line, CR LF. Most numbers are stored with a small transform
// (a constant added per line, a factor, or the slot index added), undone on
// reading. Reading parses and checks the whole file before anything of the
// running game is touched.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace korvessa {

inline constexpr std::string_view kSlotMarker = "#$@K-&OO7V^II+\\";
inline constexpr std::string_view kOlderSlotMarker = "#$@K-&7V^II+\\";
inline constexpr std::string_view kEmptySlotMarker = "Empty Slot";
inline constexpr int kSlotLines = 460;
// A slot is a few kilobytes; anything far larger is not one, and is refused
// before it is read.
inline constexpr std::size_t kMaxSlotBytes = 256 * 1024;
// The most bytes a slot's lines take beside the name's own: the marker, and
// 458 numbers each at most as wide as the widest, -32768 times the
// reputations' factor ("-98304"), every line with its CR LF.
inline constexpr std::size_t kMostBytesBesideTheName =
    kSlotMarker.size() + 2 + std::size_t(kSlotLines - 2) * (6 + 2) + 2;
// The name line holds at most this many letters (code points once read as
// UTF-8, whatever their bytes). Older games took longer names than the name
// box does, so the bound is the file's own, not the box's: a slot the load
// accepts must save again within kMaxSlotBytes, or its player could never
// save that game. Saved again, the name is written as UTF-8: a letter read as
// UTF-8 keeps its bytes, at most four, and a Windows-1251 byte grows to at most
// three. So at most four bytes a letter, and the bound leaves room for about
// 64,600 letters, whatever the numbers beside them.
inline constexpr int kMaxNameLetters = int((kMaxSlotBytes - kMostBytesBesideTheName) / 4);
static_assert(std::size_t(kMaxNameLetters) * 4 + kMostBytesBesideTheName <= kMaxSlotBytes);

// The 460 lines for the saved members of a state, without line ends.
std::vector<std::string> SlotLines(const GameState& s);

enum class SlotVerdict {
  Ok,       // a complete current-format file: `loaded` holds it
  Empty,    // the empty-slot marker
  Older,    // the marker of the older format
  Foreign,  // any other first line: not a slot of this game
  Unfit,    // the current marker, but the rest is short, cut inside its last line,
            // not a number or out of range
};

struct SlotRead {
  SlotVerdict verdict = SlotVerdict::Foreign;
  std::string marker;  // the first line as read
  GameState loaded;    // the start state given, with every saved member from the file
};

// Parses a slot file's bytes over `start` (the members that are not saved keep
// its values). Never throws; anything unexpected is Unfit or Foreign. The save
// runs the same checks on what it is about to write.
SlotRead ParseSlot(std::string_view bytes, const GameState& start);

// The saved members of `from` copied into `to`.
void CopySavedMembers(const GameState& from, GameState& to);

// A line of text as UTF-8: valid UTF-8 stays; anything else is taken as the
// Windows Cyrillic code page, in which older saves wrote the player's name.
std::string NameLineToUtf8(std::string_view line);

// Text cut at a byte bound, less the first bytes of a UTF-8 letter the cut
// split. Text that is no UTF-8 before them is left whole: read as Windows-1251,
// every byte of it is a whole letter.
std::string_view WithoutSplitLetter(std::string_view text);

// Scenes a saved game may be on.
bool IsSceneCode(int scene);

}  // namespace korvessa
