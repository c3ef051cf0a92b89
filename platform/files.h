// Files beside the program. Every file is named by a literal "\"-path under the
// program's folder ("\Gfx\MMWallP"); lookups ignore letter case.
#pragma once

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

// Turns "\Gfx\X" or "<AppPath>\Gfx\X" (the program folder), "C:\X" or "/x/y"
// (host paths) into the file
// that exists, matching each component regardless of letter case.
std::optional<std::filesystem::path> ResolveExisting(std::string_view path);
// Where a file of that name is written: an existing file of any letter case,
// or a new one spelled as given, under existing folders where their case differs.
std::filesystem::path ResolveForWrite(std::string_view path);

// Copies a file, replacing the target. False when the source cannot be read or
// the target not written; the target is then left as it was.
bool CopyFileReplacing(std::string_view from, std::string_view to);

// A sequential text file for output. Lines end in CR LF. Written to a temporary
// file beside the target and moved over it only by Commit, so an interrupted
// write never leaves a half-written file in the target's place.
class TextWriter {
 public:
  explicit TextWriter(std::string_view path);
  ~TextWriter();
  bool Ok() const { return ok_; }
  void PrintLine(std::string_view text);
  void PrintNumber(long value);
  // Flushes and renames over the target. False if anything failed.
  bool Commit();
  // Drops the temporary file; the target stays as it was.
  void Abandon();
  const std::filesystem::path& TempPath() const { return temp_; }

 private:
  std::filesystem::path target_, temp_;
  std::ofstream out_;
  bool ok_ = false;
  bool done_ = false;
};

// A sequential text file for input.
class TextReader {
 public:
  // At most `limit` bytes of the file are read.
  explicit TextReader(std::string_view path, size_t limit = SIZE_MAX);
  bool Ok() const { return ok_; }
  bool Eof() const;
  // One value: leading blanks skipped, ends at a comma or a line end (a value
  // in double quotes may hold commas); trailing blanks dropped.
  std::string ReadValue();
  // A whole line without its line end.
  std::string ReadLine();

 private:
  std::string data_;
  size_t pos_ = 0;
  bool ok_ = false;
};

// Reads a whole file, or its first `limit` bytes; nullopt when it cannot be
// read or is no regular file.
std::optional<std::string> ReadWholeFile(std::string_view path, size_t limit = SIZE_MAX);

}  // namespace plat
