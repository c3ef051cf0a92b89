#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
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

std::optional<std::string> ReadWholeFile(std::string_view path, size_t limit) {
  auto p = ResolveExisting(path);
  if (!p) return std::nullopt;
  // A pipe or a device in a file's place would never end.
  std::error_code ec;
  if (!fs::is_regular_file(*p, ec)) return std::nullopt;
  std::ifstream in(*p, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data;
  char buf[16384];
  while (data.size() < limit) {
    size_t want = std::min(sizeof buf, limit - data.size());
    in.read(buf, static_cast<std::streamsize>(want));
    data.append(buf, static_cast<size_t>(in.gcount()));
    if (!in) break;
  }
  if (in.bad()) return std::nullopt;
  return data;
}

bool CopyFileReplacing(std::string_view from, std::string_view to) {
  auto data = ReadWholeFile(from);
  if (!data) return false;
  fs::path target = ResolveForWrite(to);
  fs::path temp = target;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(data->data(), static_cast<std::streamsize>(data->size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

TextWriter::TextWriter(std::string_view path) : target_(ResolveForWrite(path)) {
  temp_ = target_;
  temp_ += ".tmp";
  out_.open(temp_, std::ios::binary | std::ios::trunc);
  ok_ = static_cast<bool>(out_);
}

TextWriter::~TextWriter() {
  if (!done_) Abandon();
}

void TextWriter::PrintLine(std::string_view text) {
  if (!ok_) return;
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  out_.write("\r\n", 2);
  if (!out_) ok_ = false;
}

void TextWriter::PrintNumber(long value) { PrintLine(std::to_string(value)); }

bool TextWriter::Commit() {
  if (done_) return false;
  done_ = true;
  if (ok_) out_.flush();
  ok_ = ok_ && static_cast<bool>(out_);
  out_.close();
  std::error_code ec;
  if (!ok_) {
    fs::remove(temp_, ec);
    return false;
  }
  fs::rename(temp_, target_, ec);
  if (ec) {
    fs::remove(temp_, ec);
    ok_ = false;
    return false;
  }
  return true;
}

void TextWriter::Abandon() {
  done_ = true;
  if (out_.is_open()) out_.close();
  std::error_code ec;
  fs::remove(temp_, ec);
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
