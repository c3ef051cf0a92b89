// FLAC files made from bytes for the sound tests, the benchmarks and the fuzz
// seeds: a stream header that says what the test wants it to say, then frames
// of verbatim 16-bit noise, the costliest kind to decode for their size, or of
// silence coded as an encoder codes it. The header need not agree with the
// frames, as a hostile file's does not.
#pragma once

#include <cstdint>
#include <string>

namespace korvessa::testing {

struct FlacShape {
  int rate = 44100;
  int channels = 2;
  int blockFrames = 4096;          // frames of each block, 16 to 65535
  int blocks = 1;                  // blocks written
  std::int64_t declared = -1;      // the frames the header declares; -1: what the blocks hold
  std::uint32_t emptyBlocks = 0;   // empty metadata blocks (padding) after the stream info
};

namespace flac_detail {

inline std::uint8_t Crc8(const std::string& s) {
  std::uint8_t crc = 0;
  for (char ch : s) {
    crc ^= static_cast<std::uint8_t>(ch);
    for (int b = 0; b < 8; ++b) crc = static_cast<std::uint8_t>(crc & 0x80 ? (crc << 1) ^ 0x07 : crc << 1);
  }
  return crc;
}

inline std::uint16_t Crc16(const std::string& s) {
  std::uint16_t crc = 0;
  for (char ch : s) {
    crc ^= static_cast<std::uint16_t>(static_cast<std::uint8_t>(ch) << 8);
    for (int b = 0; b < 8; ++b) crc = static_cast<std::uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x8005 : crc << 1);
  }
  return crc;
}

inline void PutBig(std::string& s, std::uint64_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The header of frame `number`: a fixed block size given at its end, the
// rate from the stream info, independent channels of 16 bits.
inline std::string FrameHeader(int blockFrames, int channels, std::uint32_t number) {
  std::string s = "\xFF\xF8\x70";
  s += static_cast<char>(((channels - 1) << 4) | (0x4 << 1));
  // The frame number, coded in the manner of UTF-8.
  if (number < 0x80) {
    s += static_cast<char>(number);
  } else {
    const int extra = number < 0x800 ? 1 : number < 0x10000 ? 2 : number < 0x200000 ? 3 : number < 0x4000000 ? 4 : 5;
    s += static_cast<char>((0xFF00u >> (extra + 1)) | (number >> (6 * extra)));
    for (int i = extra - 1; i >= 0; --i) s += static_cast<char>(0x80 | ((number >> (6 * i)) & 0x3F));
  }
  PutBig(s, static_cast<std::uint64_t>(blockFrames - 1), 2);
  s += static_cast<char>(Crc8(s));
  return s;
}

}  // namespace flac_detail

// "fLaC", the stream info and the empty blocks of `f`.
inline std::string FlacHeader(const FlacShape& f) {
  using namespace flac_detail;
  const std::int64_t declared = f.declared >= 0 ? f.declared : std::int64_t{f.blockFrames} * f.blocks;
  std::string s = "fLaC";
  s += static_cast<char>(f.emptyBlocks == 0 ? 0x80 : 0x00);  // the stream info, the last block or not
  PutBig(s, 34, 3);
  PutBig(s, static_cast<std::uint64_t>(f.blockFrames), 2);
  PutBig(s, static_cast<std::uint64_t>(f.blockFrames), 2);
  PutBig(s, 0, 6);  // frame sizes unknown
  // 20 bits of rate, 3 of channels - 1, 5 of bits - 1, 36 of frames.
  const std::uint64_t bits = (std::uint64_t(f.rate) << 44) | (std::uint64_t(f.channels - 1) << 41) |
                             (std::uint64_t{15} << 36) | (static_cast<std::uint64_t>(declared) & 0xFFFFFFFFFull);
  PutBig(s, bits, 8);
  s += std::string(16, '\0');  // no checksum
  std::string empty = "\x01";  // padding of no bytes
  empty += std::string(3, '\0');
  s.reserve(s.size() + 4 * std::size_t{f.emptyBlocks});
  for (std::uint32_t i = 0; i < f.emptyBlocks; ++i) {
    if (i + 1 == f.emptyBlocks) empty[0] = '\x81';
    s += empty;
  }
  return s;
}

// Frame `number` of `f`: verbatim 16-bit noise in every channel.
inline std::string FlacFrame(const FlacShape& f, std::uint32_t number) {
  using namespace flac_detail;
  std::string s = FrameHeader(f.blockFrames, f.channels, number);
  std::uint32_t seed = number * 2654435761u + 1;
  for (int c = 0; c < f.channels; ++c) {
    s += '\x02';  // verbatim, no wasted bits
    for (int i = 0; i < f.blockFrames; ++i) {
      seed = seed * 1103515245u + 12345u;
      PutBig(s, (seed >> 16) & 0x3FFF, 2);  // a quarter of full scale
    }
  }
  PutBig(s, Crc16(s), 2);
  return s;
}

// Frame `number` of `f` as silence: each channel predicted with order 0 and
// its residual in Rice codes of one bit a sample. Cut inside its residual and
// followed by zeros, the code runs on to the end of the file.
inline std::string FlacSilentFrame(const FlacShape& f, std::uint32_t number) {
  using namespace flac_detail;
  std::string s = FrameHeader(f.blockFrames, f.channels, number);
  std::uint32_t acc = 0;
  int bits = 0;
  auto put = [&](std::uint32_t v, int n) {
    for (int i = n - 1; i >= 0; --i) {
      acc = (acc << 1) | ((v >> i) & 1);
      if (++bits == 8) {
        s += static_cast<char>(acc);
        acc = 0;
        bits = 0;
      }
    }
  };
  for (int c = 0; c < f.channels; ++c) {
    put(0x10, 8);                                        // fixed, order 0, no wasted bits
    put(0, 2 + 4 + 4);                                   // Rice, one partition, parameter 0
    for (int i = 0; i < f.blockFrames; ++i) put(1, 1);  // every residual 0
  }
  if (bits > 0) put(0, 8 - bits);
  PutBig(s, Crc16(s), 2);
  return s;
}

// `f` whole: its header and its blocks of noise.
inline std::string Flac(const FlacShape& f) {
  std::string s = FlacHeader(f);
  for (int i = 0; i < f.blocks; ++i) s += FlacFrame(f, static_cast<std::uint32_t>(i));
  return s;
}

}  // namespace korvessa::testing
