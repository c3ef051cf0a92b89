// Letters of UTF-8 text: code points, whatever their bytes. Names and typed
// captions are counted and cut in letters, never inside one.
#pragma once

#include <cstddef>
#include <string_view>

namespace korvessa {

inline bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// Every byte but the continuation bytes begins a letter.
inline std::size_t Letters(std::string_view utf8) {
  std::size_t n = 0;
  for (char c : utf8) n += !IsContinuationByte(static_cast<unsigned char>(c));
  return n;
}

// The first `n` letters (the whole text when it has no more).
inline std::string_view FirstLetters(std::string_view utf8, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t seen = 0; i < utf8.size(); ++i)
    if (!IsContinuationByte(static_cast<unsigned char>(utf8[i])) && seen++ == n) break;
  return utf8.substr(0, i);
}

}  // namespace korvessa
