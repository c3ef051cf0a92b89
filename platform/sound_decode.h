// The one door every sound file passes: what it declares about its length is
// read from its header and checked before a sample is decoded. An effect is
// then decoded and converted to the mixer's own format no further than that;
// a few bytes of tracker module, MIDI or a WAV at 1 Hz would otherwise decode
// to gigabytes. Music is streamed from its file instead. Nothing in this
// interface needs SDL, so the fuzz target and the tests drive it on bytes and
// files alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// The one line a sound gets that plays, but holds less than its header said,
// whether decoded whole or streamed.
void TellCutShort(const std::string& path);

// The largest file a track may be. A streamed file is read a block at a time
// and never held whole, so the bound on the files read into memory does not
// apply; the formats themselves bound it instead. A RIFF or FORM header counts
// the bytes after its first eight in 32 bits, so no WAV or AIFF is longer than
// 4 GiB and 8 bytes, and what a longer file holds past that no header of
// theirs can account for. (FLAC has no such field, but 4 GiB of FLAC is hours
// of music.)
inline constexpr std::size_t kMaxStreamFileBytes = (std::size_t{1} << 32) + 8;

// What a file may make its decoder do, whatever it holds.
//
// A header walked block by block (a FLAC's metadata blocks, a WAV's or an
// AIFF's chunks) is walked by libsndfile and libFLAC at a cost of each block,
// however small: a file is refused when its header holds more blocks, or its
// blocks before the sound more bytes, than these. No real file comes near
// either (a FLAC has a handful of blocks; a cover picture of a few MiB is the
// largest), and within them an open costs a few milliseconds.
inline constexpr int kMaxHeaderBlocks = 1024;
inline constexpr std::int64_t kMaxHeaderBytes = 16 * 1024 * 1024;
// The most bytes one read or one seek of the decoder may take from the file
// without a frame of sound coming of it. libFLAC looks for a frame, or reads
// a damaged one's codes, for as long as the file goes on: a hole or a flood
// of garbage would be read to its end (seconds a GiB). The largest honest
// frame is 65,535 frames of 8 channels of 32-bit samples stored verbatim,
// 2,097,120 bytes and a few dozen of headers: twice that covers a read that
// finishes one such frame and reads the next, and a seek that reads one to
// find its place. PCM, whatever its format, takes at most 256 KiB a read.
inline constexpr std::int64_t kMaxBytesWithoutSound = 4 * 1024 * 1024;
// The decoder's work a stream may cost: a share of one core for every
// second of sound it gives, and the most it may spend ahead of that. As the
// device takes ten seconds of sound in ten seconds, and the decoder is less
// than one ahead, no ten seconds of a track cost more than 5% of a core. The
// costliest honest track, 192 kHz in 8 channels stored verbatim, costs a
// fifth of the share on a desktop of today (bench/music_memory); a file whose
// every play gives a frame and makes the decoder read a block runs out of it
// in its first few plays, and ends.
inline constexpr double kDecodeShare = 0.04;
inline constexpr double kDecodeCreditSeconds = 0.05;

// A sound played from its file as it plays: the same formats, rates and
// channel counts as a decoded one, of any length, read a few thousand frames
// at a time and converted to the mixer's format, so that what it holds in
// memory is the same whatever its length. It goes back to the top at the end
// of each play but the last; it also ends when a play gives nothing, when the
// file holds a stretch that yields no sound (past kMaxBytesWithoutSound), or
// when it costs more work than its sound is worth. Not safe to use from two
// threads at once.
class SoundStream {
 public:
  // Opens the file and reads its first block; nullptr with `why` when it
  // cannot be played. `plays` as SetPlaysLeft.
  static std::unique_ptr<SoundStream> Open(std::string_view path, const MixFormat& mix, int plays,
                                           std::string& why);
  ~SoundStream();
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  // How many plays are left, the one under way included; 0 or less: it plays
  // from the top again until stopped.
  void SetPlaysLeft(int plays);
  // Fills `out` with whole frames, at most `bytes`, never past the end of
  // the play under way: the end of a play but the last is always at the end
  // of what a read gives, and a read there may give nothing. Only Ended()
  // says there is nothing more.
  std::size_t Read(std::uint8_t* out, std::size_t bytes);
  // The plays read to their end, but the last.
  std::int64_t PlaysRead() const;
  bool Ended() const;
  // The file held fewer frames than its header declared, or a stretch of no
  // sound: found when it is opened, or as it plays.
  bool CutShort() const;
  // It ended for costing more to decode than its sound is worth.
  bool Overworked() const;

 private:
  struct State;
  explicit SoundStream(std::unique_ptr<State> s);
  std::unique_ptr<State> s_;
};

}  // namespace plat
