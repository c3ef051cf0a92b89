#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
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

// Finds an entry of dir named `part`, in any letter case.
std::optional<fs::path> Match(const fs::path& dir, const std::string& part) {
  std::error_code ec;
  fs::path exact = dir / part;
  if (fs::exists(exact, ec)) return exact;
  std::string want = Lower(part);
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    if (Lower(it->path().filename().string()) == want) return it->path();
  }
  return std::nullopt;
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

// Reads a regular file, never waiting: opening a FIFO for reading would wait
// for a writer, so it is opened without blocking and refused by what fstat
// says. At most `limit` bytes are read; a file longer than that is refused,
// or, where `firstPart`, cut there.
FileBytes ReadRegular(std::string_view path, std::size_t limit, bool firstPart) {
  FileBytes r;
  auto p = ResolveExisting(path);
  if (!p) {
    r.fault = ReadFault::Missing;
    return r;
  }
  int fd = ::open(p->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    r.fault = errno == ENOENT ? ReadFault::Missing : ReadFault::Unreadable;
    return r;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    r.fault = ReadFault::Unreadable;
  } else if (!S_ISREG(st.st_mode)) {
    r.fault = ReadFault::NotAFile;
  } else if (!firstPart && static_cast<std::uintmax_t>(st.st_size) > limit) {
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

std::optional<std::string> ReadAssetFile(std::string_view path, std::size_t maxBytes, std::string& why) {
  FileBytes file = ReadFileBounded(path, maxBytes);
  switch (file.fault) {
    case ReadFault::None: return std::move(file.bytes);
    case ReadFault::Missing: why = "not found"; break;
    case ReadFault::NotAFile: why = "not a regular file"; break;
    case ReadFault::TooLarge: why = "larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MiB"; break;
    case ReadFault::Unreadable: why = "cannot be read"; break;
  }
  return std::nullopt;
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

// A new file beside `target`, created by this call: O_EXCL refuses any name
// that exists, a link included, so nothing left there can be written through.
// A name that is taken makes way for another one.
int CreateFresh(const fs::path& target, fs::path& temp) {
  static std::mt19937_64 names{std::random_device{}()};
  for (int attempt = 0; attempt < 32; ++attempt) {
    temp = target;
    temp += ".tmp";
    if (attempt > 0) {
      char suffix[20];
      std::snprintf(suffix, sizeof suffix, "-%08llx",
                    static_cast<unsigned long long>(names() & 0xFFFFFFFFu));
      temp += suffix;
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Flushes a folder, so that a rename in it survives a power loss. Some file
// systems cannot flush a folder at all; the rename has happened either way.
void SyncFolder(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool ReplaceFile(const fs::path& target, std::string_view bytes) {
  fs::path temp;
  int fd = CreateFresh(target, temp);
  if (fd < 0) return false;
  // The new bytes are on the disk before they take the old ones' place, and
  // the folder after, so a power loss leaves one of the two whole.
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(temp.c_str(), target.c_str()) == 0) {
    SyncFolder(target.parent_path());
    return true;
  }
  ::unlink(temp.c_str());
  return false;
}

bool CopyFileReplacing(std::string_view from, std::string_view to) {
  auto data = ReadWholeFile(from);
  return data && ReplaceFile(ResolveForWrite(to), *data);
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
  auto data = ReadWholeFile(path, limit);
  if (data) {
    data_ = std::move(*data);
    ok_ = true;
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
