// Conversation effects that reach files beside the program: a text file listed
// into the speaker's line, and a file copied at the player's word. Tables use
// them through Do(ListInto<kSomeListing>) and Do(CopyOver<kSomeCopy>).
#pragma once

#include <cstddef>
#include <string_view>

namespace korvessa {
class Form1;
}

namespace korvessa::talk {

// The file is looked up in the program's folder, whatever its letter case.
struct FileListing {
  std::string_view path;     // "\name"-path in the program's folder
  std::string_view heading;  // the line above the listing
  std::string_view missing;  // said under the heading when there is nothing to list
};

struct FileCopy {
  std::string_view from, to;  // "\name"-paths in the program's folder
  std::string_view done;      // logged once the copy stands in place
  std::string_view failed;    // logged when it could not be made
  int blankSlot = -1;         // the reply slot that goes blank once done (-1: none)
};

// No more than this much of a listed file is read.
constexpr std::size_t kListingLimit = 64 * 1024;
// A copied file is one of the game's art files, which are never larger.
constexpr std::size_t kCopyLimit = 64 * 1024 * 1024;

// Lists the file value by value (a value ends at a comma or a line end, and
// loses its double quotes) into the speaker's line, under the heading. A
// value that is not UTF-8 is read as Windows-1251. A file past the bound is
// cut at a letter's boundary.
bool ListFile(Form1& f, const FileListing& listing);
// Copies the file over the target through a temporary file. A failed copy (a
// source that is missing, no plain file, past kCopyLimit or unreadable, or a
// target that cannot be written whole) logs its line and changes nothing else:
// the rest of the effects are skipped.
bool CopyFile(Form1& f, const FileCopy& copy);

template <const FileListing& L>
bool ListInto(Form1& f) {
  return ListFile(f, L);
}
template <const FileCopy& C>
bool CopyOver(Form1& f) {
  return CopyFile(f, C);
}

}  // namespace korvessa::talk
