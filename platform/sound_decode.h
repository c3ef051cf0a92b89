// The one door every sound file passes: what it declares about its length is
// read from its header and checked before a sample is decoded, and the sound
// is then decoded and converted to the mixer's own format no further than
// that. A few bytes of tracker module, MIDI or a WAV at 1 Hz would otherwise
// decode to gigabytes. Nothing in this interface needs SDL, so the fuzz target
// and the tests drive it on bytes alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// One decoded sound in the mixer's format: about six minutes of CD-quality
// stereo, longer than any track of the game.
inline constexpr std::size_t kMaxSoundBytes = 64 * 1024 * 1024;
// Every decoded sound held at once.
inline constexpr std::size_t kSoundBudgetBytes = 128 * 1024 * 1024;
// Rates and channel counts real sound files have; past them a file is no
// sound of this game, and resampling it would be all the file does.
inline constexpr int kMinSoundRate = 4000;
inline constexpr int kMaxSoundRate = 192000;
inline constexpr int kMaxSoundChannels = 8;

// The audio library's code of signed 16-bit little-endian samples (the low
// byte is the bits per sample).
inline constexpr std::uint16_t kSigned16Samples = 0x8010;

// What the mixer plays: rate, channels and the sample code as the audio
// library names it.
struct MixFormat {
  int rate = 44100;
  int channels = 2;
  std::uint16_t samples = kSigned16Samples;
  int FrameBytes() const { return channels * ((samples & 0xFF) / 8); }
};

struct SoundHeader {
  int rate = 0, channels = 0;
  std::int64_t frames = 0;   // as the file declares them
  std::size_t mixBytes = 0;  // their length once converted to the mixer's format
};

// "" with `h` filled in when the bytes are a sound whose header declares its
// length (WAV, AIFF, FLAC) at a sane rate and channel count and whose
// length in the mixer's format is within kMaxSoundBytes; else why not.
std::string CheckSoundBytes(std::string_view bytes, const MixFormat& mix, SoundHeader& h);

struct DecodedSound {
  std::vector<std::uint8_t> pcm;  // in the mixer's format, whole frames
  bool cutShort = false;          // fewer frames decoded than the header declared
};

// Checks the bytes as above, then decodes and converts them, never past the
// length the check allowed; nullopt with `why` when the sound cannot be played.
std::optional<DecodedSound> DecodeSoundBytes(std::string_view bytes, const MixFormat& mix, std::string& why);

}  // namespace plat
