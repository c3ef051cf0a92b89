#include "talk/host_files.h"

#include "core/form1.h"
#include "platform/files.h"

namespace korvessa::talk {

namespace {

// Windows-1251 from 0x80 up; 0x98 is no character and shows as U+FFFD.
constexpr char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

char32_t Cp1251(unsigned char c) {
  if (c < 0x80) return c;
  if (c >= 0xC0) return 0x0410 + (c - 0xC0);  // А..я
  return kCp1251High[c - 0x80];
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The length of the well-formed UTF-8 sequence at `i`, 0 when there is none.
size_t Utf8At(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char c = b(0);
  if (c < 0x80) return 1;
  size_t n;
  char32_t cp, least;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, cp = c & 0x1F, least = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, cp = c & 0x0F, least = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, cp = c & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((b(k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(k) & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::string ShowableText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    if (size_t n = Utf8At(bytes, i)) {
      out.append(bytes.substr(i, n));
      i += n;
    } else {
      AppendUtf8(out, Cp1251(static_cast<unsigned char>(bytes[i++])));
    }
  }
  return out;
}

bool ListFile(Form1& f, const FileListing& listing) {
  GameState& s = f.gs;
  s.ListingText = std::string(listing.heading) + "\r\n";
  plat::TextReader file(listing.path, kListingLimit);
  if (!file.Ok() || file.Eof()) {
    s.ListingText += listing.missing;
  } else {
    do {
      s.ListingLine = ShowableText(file.ReadValue());
      s.ListingText += s.ListingLine;
    } while (!file.Eof());
  }
  f.NPCTalkLbl.Caption = s.ListingText;
  return true;
}

bool CopyFile(Form1& f, const FileCopy& copy) {
  if (!plat::CopyFileReplacing(copy.from, copy.to)) {
    f.Log(copy.failed);
    return false;
  }
  f.Log(copy.done);
  if (copy.blankSlot >= 0) f.Phrase[copy.blankSlot].Caption.clear();
  return true;
}

}  // namespace korvessa::talk
