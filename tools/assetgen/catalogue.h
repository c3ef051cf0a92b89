// The default asset set: every file the game loads from its program folder,
// with the kind of file it is and, for pictures and animations, the size the
// generator gives it. The game's tests use this list to check that a program
// folder is complete; the generator uses it to know what to write.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace assetcat {

enum class Kind {
  Picture,    // PNG, no extension
  Animation,  // animated GIF89a, no extension (also readable as a still picture)
  Effect,     // WAV sound effect, no extension
  Music,      // WAV, the name carries ".wav"
  Text,       // UTF-8 text with CR LF lines
  Save,       // the save slot, written only when missing
};

struct Entry {
  // Relative to the program folder, '/'-separated, spelled as the game first
  // names it. Lookups ignore letter case, so this is also the one file of
  // every other spelling.
  std::string path;
  Kind kind;
  int width = 0, height = 0;  // pictures and animations, in pixels
  // Animations: the frame count the game's timing needs (0 = no bound).
  int minFrames = 0, maxFrames = 0;
};

// Every file, in a fixed order.
const std::vector<Entry>& Catalogue();

// The entry for a path given either as "Gfx/Maps/klamath1" or in the game's
// own form "\Gfx\Maps\klamath1"; letter case is ignored. nullptr if none.
const Entry* Find(std::string_view path);

// "\Gfx\Maps\klamath1": the literal the game puts after its program folder.
std::string GamePath(const Entry& e);

// Lower-cased ASCII path with '/' separators and no leading separator: the key
// under which two spellings of one file compare equal.
std::string FoldPath(std::string_view path);

const char* KindName(Kind k);

}  // namespace assetcat
