#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace plat {

namespace {
fs::path g_folder = fs::current_path();

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// Splits a game path into the folder it starts from and its components.
std::pair<fs::path, std::vector<std::string>> Split(std::string_view path) {
  std::string p(path);
  std::string app = AppPath();
  fs::path base = g_folder;
  if (!app.empty() && p.size() >= app.size() && p.compare(0, app.size(), app) == 0) {
    p.erase(0, app.size());
  } else if (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':') {
    base = "/";  // a drive path names the host's own file system
    p.erase(0, 2);
  } else if (!p.empty() && p[0] == '/') {
    base = "/";  // a host path, as tests and the platform itself give them
  }
  std::vector<std::string> parts;
  std::string cur;
  for (char c : p) {
    if (c == '\\' || c == '/') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return {base, parts};
}

// Gives `fn` the name of each entry of a folder (but "." and "..") until it
// answers true. The folder is read with readdir: the standard library's
// directory iterator ends the program when memory runs short, as it builds
// each entry's path where it may not throw; here that throws bad_alloc.
template <class Fn>
void ForEachEntry(const fs::path& dir, Fn&& fn) {
  std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(dir.c_str()), ::closedir);
  if (!folder) return;
  while (const dirent* e = ::readdir(folder.get())) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    if (fn(name)) return;
  }
}

// Finds an entry of dir named `part`, in any letter case.
std::optional<fs::path> Match(const fs::path& dir, const std::string& part) {
  std::error_code ec;
  fs::path exact = dir / part;
  if (fs::exists(exact, ec)) return exact;
  const std::string want = Lower(part);
  std::optional<fs::path> found;
  ForEachEntry(dir, [&](std::string_view name) {
    if (Lower(name) != want) return false;
    found = dir / name;
    return true;
  });
  return found;
}
}  // namespace

void SetProgramFolder(const fs::path& folder) {
  std::error_code ec;
  fs::path abs = fs::absolute(folder, ec);
  g_folder = ec ? folder : abs.lexically_normal();
  std::string s = g_folder.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  g_folder = s;
}

const fs::path& ProgramFolder() { return g_folder; }

std::string AppPath() { return g_folder.string(); }

bool InProgramFolder(const fs::path& file, std::string_view folder) {
  const fs::path rel = file.lexically_normal().lexically_relative(g_folder);
  auto it = rel.begin();
  for (const std::string& part : Split(folder).second) {
    if (it == rel.end() || Lower(it->string()) != Lower(part)) return false;
    ++it;
  }
  return it != rel.end();
}

std::optional<fs::path> ResolveExisting(std::string_view path) {
  auto [dir, parts] = Split(path);
  if (parts.empty()) return std::nullopt;
  for (const auto& part : parts) {
    auto next = Match(dir, part);
    if (!next) return std::nullopt;
    dir = *next;
  }
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return std::nullopt;
  return dir;
}

fs::path ResolveForWrite(std::string_view path) {
  auto [dir, parts] = Split(path);
  for (size_t i = 0; i < parts.size(); ++i) {
    auto next = Match(dir, parts[i]);
    dir = next ? *next : dir / parts[i];
  }
  return dir;
}

namespace {

// Opens a regular file for reading, never waiting: opening a FIFO for reading
// would wait for a writer, so it is opened without blocking and refused by
// what fstat says. -1, with the fault, for anything else.
int OpenRegular(std::string_view path, struct stat& st, ReadFault& fault) {
  auto p = ResolveExisting(path);
  if (!p) {
    fault = ReadFault::Missing;
    return -1;
  }
  int fd = ::open(p->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    fault = errno == ENOENT ? ReadFault::Missing : ReadFault::Unreadable;
    return -1;
  }
  if (::fstat(fd, &st) != 0)
    fault = ReadFault::Unreadable;
  else if (!S_ISREG(st.st_mode))
    fault = ReadFault::NotAFile;
  else
    return fd;
  ::close(fd);
  return -1;
}

// Reads a regular file. At most `limit` bytes are read; a file longer than
// that is refused, or, where `firstPart`, cut there.
FileBytes ReadRegular(std::string_view path, std::size_t limit, bool firstPart) {
  FileBytes r;
  struct stat st {};
  int fd = OpenRegular(path, st, r.fault);
  if (fd < 0) return r;
  if (!firstPart && static_cast<std::uintmax_t>(st.st_size) > limit) {
    r.fault = ReadFault::TooLarge;
  } else {
    // The file may grow while it is read: a byte past the bound tells.
    const std::size_t want = firstPart || limit == SIZE_MAX ? limit : limit + 1;
    r.bytes.resize(static_cast<std::size_t>(
        std::min<std::uintmax_t>(static_cast<std::uintmax_t>(st.st_size) + 1, want)));
    std::size_t got = 0;
    while (got < want) {
      if (got == r.bytes.size()) r.bytes.resize(std::min(std::max<std::size_t>(got * 2, 4096), want));
      ssize_t n = ::read(fd, r.bytes.data() + got, r.bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        r.fault = ReadFault::Unreadable;
        break;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (r.fault == ReadFault::None && got > limit) r.fault = ReadFault::TooLarge;
    r.bytes.resize(got);
  }
  ::close(fd);
  if (!r.Ok()) r.bytes.clear();
  return r;
}

}  // namespace

FileBytes ReadFileBounded(std::string_view path, std::size_t maxBytes) {
  return ReadRegular(path, maxBytes, false);
}

namespace {

std::string WordsFor(ReadFault fault, std::size_t maxBytes) {
  switch (fault) {
    case ReadFault::None: break;
    case ReadFault::Missing: return "not found";
    case ReadFault::NotAFile: return "not a regular file";
    case ReadFault::TooLarge: return "larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MiB";
    case ReadFault::Unreadable: return "cannot be read";
  }
  return "";
}

}  // namespace

std::optional<std::string> ReadAssetFile(std::string_view path, std::size_t maxBytes, std::string& why) {
  FileBytes file = ReadFileBounded(path, maxBytes);
  if (file.Ok()) return std::move(file.bytes);
  why = WordsFor(file.fault, maxBytes);
  return std::nullopt;
}

int OpenAssetFile(std::string_view path, std::size_t maxBytes, std::string& why) {
  struct stat st {};
  ReadFault fault = ReadFault::None;
  int fd = OpenRegular(path, st, fault);
  if (fd >= 0 && static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    ::close(fd);
    fd = -1;
    fault = ReadFault::TooLarge;
  }
  if (fd < 0) why = WordsFor(fault, maxBytes);
  return fd;
}

std::optional<std::string> ReadWholeFile(std::string_view path, size_t limit) {
  FileBytes r = ReadRegular(path, limit, true);
  if (!r.Ok()) return std::nullopt;
  return std::move(r.bytes);
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Temporary files beside a target are named after it: "<name>.tmp", or,
// where that is taken, "<name>.tmp-" and eight hexadecimal digits.
constexpr std::string_view kTempSuffix = ".tmp";
constexpr int kTempTagDigits = 8;

bool IsTempName(std::string_view name, std::string_view target) {
  if (name.size() < target.size() + kTempSuffix.size() || name.substr(0, target.size()) != target)
    return false;
  name.remove_prefix(target.size());
  if (name.substr(0, kTempSuffix.size()) != kTempSuffix) return false;
  name.remove_prefix(kTempSuffix.size());
  if (name.empty()) return true;
  if (name.size() != 1 + kTempTagDigits || name[0] != '-') return false;
  return std::all_of(name.begin() + 1, name.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A new file beside `target`, created by this call: O_EXCL refuses any name
// that exists, a link included, so nothing left there can be written through.
// A name that is taken makes way for another one.
int CreateFresh(const fs::path& target, fs::path& temp) {
  static std::mt19937_64 names{std::random_device{}()};
  for (int attempt = 0; attempt < 32; ++attempt) {
    temp = target;
    temp += kTempSuffix;
    if (attempt > 0) {
      char suffix[20];
      std::snprintf(suffix, sizeof suffix, "-%0*llx", kTempTagDigits,
                    static_cast<unsigned long long>(names() & 0xFFFFFFFFu));
      temp += suffix;
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// A write killed before its rename leaves its temporary file behind, and
// each kill one more. They go before the next write to the same target: only
// files by CreateFresh's own names, and of those only what CreateFresh makes,
// a plain file with no other name. A link, a folder, a FIFO or a file linked
// elsewhere at such a name was put there by someone else and stays; the write
// takes another name past it.
void RemoveStaleTemps(const fs::path& target) {
  const std::string name = target.filename().string();
  const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  ForEachEntry(dir, [&](std::string_view entry) {
    if (!IsTempName(entry, name)) return false;
    const fs::path stale = dir / entry;
    struct stat st {};
    if (::lstat(stale.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1)
      ::unlink(stale.c_str());
    return false;
  });
}

// Flushes a folder, so that a rename in it survives a power loss. Some file
// systems cannot flush a folder at all; the rename has happened either way.
void SyncFolder(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Fills a fresh temporary file through `fill` and renames it over `target`.
// What needs memory is had before the temporary file is made or after it is
// gone, so a write that runs out throws with the target as it was and nothing
// left beside it; from the rename on, nothing can throw.
bool WriteReplacing(const fs::path& target, const std::function<bool(int fd)>& fill) {
  RemoveStaleTemps(target);
  const fs::path folder = target.parent_path();
  fs::path temp;
  int fd = CreateFresh(target, temp);
  if (fd < 0) return false;
  // The new bytes are on the disk before they take the old ones' place, and
  // the folder after, so a power loss leaves one of the two whole.
  bool ok = false;
  try {
    ok = fill(fd) && ::fsync(fd) == 0;
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(temp.c_str(), target.c_str()) == 0) {
    SyncFolder(folder);
    return true;
  }
  ::unlink(temp.c_str());
  return false;
}

}  // namespace

bool ReplaceFile(const fs::path& target, std::string_view bytes) {
  return WriteReplacing(target, [bytes](int fd) { return WriteAll(fd, bytes); });
}

bool CopyFileReplacing(std::string_view from, std::string_view to, std::size_t maxBytes) {
  struct stat st {};
  ReadFault fault = ReadFault::None;
  int in = OpenRegular(from, st, fault);
  if (in < 0) return false;
  // The source passes through one small buffer, whatever its size; a source
  // that grows past the bound while it is copied is refused as well.
  std::unique_ptr<int, void (*)(int*)> closeIn(&in, [](int* fd) { ::close(*fd); });
  std::vector<char> buffer(64 * 1024);
  bool ok = static_cast<std::uintmax_t>(st.st_size) <= maxBytes &&
            WriteReplacing(ResolveForWrite(to), [in, maxBytes, &buffer](int out) {
              std::size_t copied = 0;
              for (;;) {
                ssize_t n = ::read(in, buffer.data(), buffer.size());
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) return n == 0;
                copied += static_cast<std::size_t>(n);
                if (copied > maxBytes ||
                    !WriteAll(out, std::string_view(buffer.data(), static_cast<std::size_t>(n))))
                  return false;
              }
            });
  return ok;
}

TextWriter::TextWriter(std::string_view path) : target_(ResolveForWrite(path)) {}

void TextWriter::PrintLine(std::string_view text) {
  text_.append(text);
  text_.append("\r\n");
}

void TextWriter::PrintNumber(long value) { PrintLine(std::to_string(value)); }

bool TextWriter::Commit() {
  ok_ = ok_ && ReplaceFile(target_, text_);
  return ok_;
}

TextReader::TextReader(std::string_view path, size_t limit) {
  // One byte past the bound tells a cut file from one that ends there.
  auto data = ReadWholeFile(path, limit == SIZE_MAX ? limit : limit + 1);
  if (data) {
    data_ = std::move(*data);
    ok_ = true;
    cut_ = data_.size() > limit;
    if (cut_) data_.resize(limit);
  }
}

bool TextReader::Eof() const { return pos_ >= data_.size(); }

std::string TextReader::ReadLine() {
  std::string line;
  while (pos_ < data_.size()) {
    char c = data_[pos_++];
    if (c == '\n') break;
    if (c == '\r') {
      if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
      break;
    }
    line += c;
  }
  return line;
}

std::string TextReader::ReadValue() {
  while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
  std::string value;
  bool quoted = pos_ < data_.size() && data_[pos_] == '"';
  if (quoted) {
    ++pos_;
    while (pos_ < data_.size() && data_[pos_] != '"' && data_[pos_] != '\n' && data_[pos_] != '\r')
      value += data_[pos_++];
    if (pos_ < data_.size() && data_[pos_] == '"') ++pos_;
  }
  while (pos_ < data_.size()) {
    char c = data_[pos_];
    if (c == ',') {
      ++pos_;
      break;
    }
    if (c == '\n' || c == '\r') {
      ++pos_;
      if (c == '\r' && pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
      break;
    }
    if (!quoted) value += c;
    ++pos_;
  }
  if (!quoted) {
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
  }
  return value;
}

}  // namespace plat
