// Files beside the program. Every file is named by a literal "\"-path under the
// program's folder ("\Gfx\MMWallP"); lookups ignore letter case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

void SetProgramFolder(const std::filesystem::path& folder);
const std::filesystem::path& ProgramFolder();
// The program folder as text, to be followed by a "\"-path.
std::string AppPath();

// Whether `file` lies under `folder` ("\Sound\Music") of the program folder,
// matching each component regardless of letter case.
bool InProgramFolder(const std::filesystem::path& file, std::string_view folder);

// Turns "\Gfx\X" or "<AppPath>\Gfx\X" (the program folder), "C:\X" or "/x/y"
// (host paths) into the file
// that exists, matching each component regardless of letter case.
std::optional<std::filesystem::path> ResolveExisting(std::string_view path);
// Where a file of that name is written: an existing file of any letter case,
// or a new one spelled as given, under existing folders where their case differs.
std::filesystem::path ResolveForWrite(std::string_view path);

// Copies a regular file of at most maxBytes, replacing the target as
// ReplaceFile does, through a buffer of a fixed size. False when the source is
// missing, no regular file, over the bound or unreadable, or the target cannot
// be written whole; the target is then left as it was and nothing half-written
// stays beside it.
bool CopyFileReplacing(std::string_view from, std::string_view to, std::size_t maxBytes);

// Puts `bytes` in the place of `target` so that, whatever happens on the way
// (a full disk, a crash, a power loss), the target holds either its old bytes
// or the new ones. They go to a freshly created file beside it first, which is
// never one that was there before and never reached through a link, so a
// planted "Slot.sav.tmp" cannot redirect the write; temporary files that
// killed writes to the same target left behind are removed first. False if
// anything failed; the target is then as it was and no temporary file is left.
bool ReplaceFile(const std::filesystem::path& target, std::string_view bytes);

// A sequential text file for output. Lines end in CR LF. Nothing reaches the
// disk before Commit, which replaces the target whole (ReplaceFile).
class TextWriter {
 public:
  explicit TextWriter(std::string_view path);
  bool Ok() const { return ok_; }
  void PrintLine(std::string_view text);
  void PrintNumber(long value);
  // The lines printed so far, as Commit would write them.
  std::string_view Text() const { return text_; }
  // Writes the lines in the target's place. False if that failed.
  bool Commit();

 private:
  std::filesystem::path target_;
  std::string text_;
  bool ok_ = true;
};

// A sequential text file for input.
class TextReader {
 public:
  // At most `limit` bytes of the file are read.
  explicit TextReader(std::string_view path, size_t limit = SIZE_MAX);
  bool Ok() const { return ok_; }
  bool Eof() const;
  // The file held more than `limit` bytes, so its last value read may be cut.
  bool Cut() const { return cut_; }
  // One value: leading blanks skipped, ends at a comma or a line end (a value
  // in double quotes may hold commas); trailing blanks dropped.
  std::string ReadValue();
  // A whole line without its line end.
  std::string ReadLine();

 private:
  std::string data_;
  size_t pos_ = 0;
  bool ok_ = false;
  bool cut_ = false;
};

// Why a file was not read.
enum class ReadFault {
  None,
  Missing,     // no such file (or a folder)
  NotAFile,    // a FIFO, a device, a socket, or a link to one
  TooLarge,    // over the bound the caller gave
  Unreadable,  // it is there but cannot be read
};
struct FileBytes {
  std::string bytes;
  ReadFault fault = ReadFault::None;
  bool Ok() const { return fault == ReadFault::None; }
};

// Reads a whole regular file of at most maxBytes, and nothing else: a FIFO is
// refused without waiting for a writer, a device without reading from it, and
// a file over the bound before any of it is read.
FileBytes ReadFileBounded(std::string_view path, std::size_t maxBytes);

// An art or sound file's bytes, or why there are none, in words for the
// terminal: a FIFO or a device is refused without waiting on it, and a file
// past the bound before it is read.
std::optional<std::string> ReadAssetFile(std::string_view path, std::size_t maxBytes, std::string& why);

// Opens an art or sound file of at most maxBytes for reading, by the same rules
// as ReadAssetFile, for a reader that takes it a piece at a time: its file
// descriptor, or -1 with why not.
int OpenAssetFile(std::string_view path, std::size_t maxBytes, std::string& why);

// Reads a whole regular file, or its first `limit` bytes; nullopt when it
// cannot be read or is no regular file (never waiting on a FIFO).
std::optional<std::string> ReadWholeFile(std::string_view path, size_t limit = SIZE_MAX);

}  // namespace plat
