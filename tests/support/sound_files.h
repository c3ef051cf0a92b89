// Sound files for the sound tests and benchmarks, made from bytes: short WAVs
// in memory, and long ones written to disk with their silence left as a hole,
// so that hours of sound take neither memory nor disk. And the process's own
// memory, which the sound tests watch.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace korvessa::testing {

inline void Put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
inline void Put32(std::string& s, std::uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

// The 44 bytes of a PCM WAV's header before `dataLen` bytes of samples.
inline std::string WavHeader(int rate, int channels, int bits, std::uint32_t dataLen, std::uint32_t riffLen) {
  std::string s = "RIFF";
  Put32(s, riffLen);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);
  Put16(s, channels);
  Put32(s, rate);
  Put32(s, rate * channels * bits / 8);
  Put16(s, channels * bits / 8);
  Put16(s, bits);
  s += "data";
  Put32(s, dataLen);
  return s;
}

// A PCM WAV of `data` bytes of samples; `declared` replaces the data chunk's
// length when it is given.
inline std::string Wav(int rate, int channels, int bits, const std::string& data,
                       std::optional<std::uint32_t> declared = std::nullopt) {
  const std::uint32_t dataLen = declared.value_or(static_cast<std::uint32_t>(data.size()));
  return WavHeader(rate, channels, bits, dataLen, declared ? 0xFFFFFFF0u : 36 + dataLen) + data;
}

inline std::string Noise(std::size_t bytes) {
  std::string s(bytes, '\0');
  for (std::size_t i = 0; i < bytes; ++i) s[i] = static_cast<char>((i * 37 + (i >> 7)) & 0xFF);
  return s;
}

// Writes a 16-bit WAV of `seconds` at `rate`: a second of noise, then silence
// that is a hole in the file, not bytes written.
inline bool WriteLongWav(const std::filesystem::path& path, int rate, int channels, int seconds) {
  const std::uint64_t frameBytes = 2u * static_cast<unsigned>(channels);
  const std::uint64_t dataLen = std::uint64_t(seconds) * unsigned(rate) * frameBytes;
  if (dataLen > 0xFFFFFFFFu - 36) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << WavHeader(rate, channels, 16, static_cast<std::uint32_t>(dataLen), static_cast<std::uint32_t>(36 + dataLen))
      << Noise(static_cast<std::size_t>(unsigned(rate) * frameBytes));
  out.seekp(static_cast<std::streamoff>(44 + dataLen - 1));
  out.put('\0');
  return static_cast<bool>(out);
}

// A line of /proc/self/status in kB: "VmRSS:" now, "VmHWM:" the peak so far.
inline long long StatusKb(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.starts_with(field)) return std::stoll(line.substr(field.size()));
  return 0;
}

}  // namespace korvessa::testing
