// Picture files that declare whatever size a test asks for, a few bytes each:
// the headers are valid, so a decoder that trusts them allocates it all.
#pragma once

#include <cstdint>
#include <string>

namespace korvessa::testing {

namespace hostile_detail {
inline std::string Le16(unsigned v) { return {char(v & 0xFF), char(v >> 8 & 0xFF)}; }
inline std::string Le32(std::uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }
inline std::string Be16(unsigned v) { return {char(v >> 8 & 0xFF), char(v & 0xFF)}; }
inline std::string Be32(std::uint32_t v) { return Be16(v >> 16) + Be16(v & 0xFFFF); }

inline std::uint32_t Crc32(const std::string& s) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : s) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return ~c;
}

inline std::string PngChunk(const std::string& type, const std::string& data) {
  return Be32(static_cast<std::uint32_t>(data.size())) + type + data + Be32(Crc32(type + data));
}
}  // namespace hostile_detail

// A PNG whose header declares w x h, RGBA, with one empty data chunk.
inline std::string Png(std::uint32_t w, std::uint32_t h) {
  using namespace hostile_detail;
  return std::string("\x89PNG\r\n\x1a\n", 8) +
         PngChunk("IHDR", Be32(w) + Be32(h) + std::string("\x08\x06\x00\x00\x00", 5)) +
         PngChunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + PngChunk("IEND", "");
}

// A GIF of the given screen with `frames` images of fw x fh, each a minimal
// data block. With a 65535 x 65535 screen and one frame, it is 35 bytes.
inline std::string Gif(unsigned sw, unsigned sh, int frames, unsigned fw, unsigned fh) {
  using namespace hostile_detail;
  std::string g = "GIF89a" + Le16(sw) + Le16(sh) + std::string("\x80\x00\x00", 3) +
                  std::string("\x00\x00\x00\xff\xff\xff", 6);
  for (int i = 0; i < frames; ++i)
    g += "\x2C" + Le16(0) + Le16(0) + Le16(fw) + Le16(fh) + std::string("\x00\x02\x02\x4C\x01\x00", 6);
  return g + "\x3B";
}

// An image of w x h at the screen's corner whose data is nothing but clear
// codes, 680 of them (code size 2, three bits each): it holds no pixel. It
// goes before a GIF's trailer.
inline std::string GifImageOfClearCodes(unsigned w, unsigned h) {
  using namespace hostile_detail;
  std::string clears;
  for (int i = 0; i < 85; ++i) clears += "\x24\x49\x92";  // eight clear codes, 100 in three bits
  return "\x2C" + Le16(0) + Le16(0) + Le16(w) + Le16(h) + std::string("\x00\x02\xFF", 3) + clears +
         std::string(1, '\0');
}

// A baseline JPEG whose frame header declares w x h.
inline std::string Jpeg(unsigned w, unsigned h) {
  using namespace hostile_detail;
  return std::string("\xFF\xD8\xFF\xE0", 4) + Be16(16) + std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14) +
         std::string("\xFF\xC0", 2) + Be16(17) + "\x08" + Be16(h) + Be16(w) +
         std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10) + std::string("\xFF\xD9", 2);
}

// A 24-bit BMP header of w x h (a negative height is stored top-down).
inline std::string Bmp(std::int32_t w, std::int32_t h) {
  using namespace hostile_detail;
  return "BM" + Le32(54) + Le32(0) + Le32(54) + Le32(40) + Le32(static_cast<std::uint32_t>(w)) +
         Le32(static_cast<std::uint32_t>(h)) + Le16(1) + Le16(24) + std::string(24, '\0');
}

}  // namespace korvessa::testing
