#include "platform/sound_decode.h"

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace plat {

static_assert(kSigned16Samples == AUDIO_S16LSB);

namespace {

// libsndfile reads the bytes already in memory through these.
struct MemoryFile {
  std::string_view bytes;
  sf_count_t pos = 0;
};

sf_count_t MemLength(void* u) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(u)->bytes.size()); }
sf_count_t MemSeek(sf_count_t off, int whence, void* u) {
  auto* m = static_cast<MemoryFile*>(u);
  const sf_count_t size = static_cast<sf_count_t>(m->bytes.size());
  const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->pos : size;
  if (off < -base || off > size - base) return -1;
  m->pos = base + off;
  return m->pos;
}
sf_count_t MemRead(void* ptr, sf_count_t count, void* u) {
  auto* m = static_cast<MemoryFile*>(u);
  const sf_count_t avail = static_cast<sf_count_t>(m->bytes.size()) - m->pos;
  const sf_count_t n = std::clamp<sf_count_t>(count, 0, std::max<sf_count_t>(0, avail));
  if (n > 0) std::memcpy(ptr, m->bytes.data() + m->pos, static_cast<std::size_t>(n));
  m->pos += n;
  return n;
}
sf_count_t MemWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t MemTell(void* u) { return static_cast<MemoryFile*>(u)->pos; }

struct SndCloser {
  void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndFile = std::unique_ptr<SNDFILE, SndCloser>;

struct StreamFreer {
  void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};

// The container a file's first bytes name, as libsndfile calls it; 0 for any
// other. libsndfile itself would also open a dozen formats no sound of this
// game comes in, so only these reach its parsers.
int ContainerOf(std::string_view b) {
  auto at = [&](std::size_t off, std::string_view magic) { return b.substr(off, magic.size()) == magic; };
  if (b.size() >= 12 && at(0, "RIFF") && at(8, "WAVE")) return SF_FORMAT_WAV;
  if (b.size() >= 12 && at(0, "FORM") && (at(8, "AIFF") || at(8, "AIFC"))) return SF_FORMAT_AIFF;
  if (at(0, "fLaC")) return SF_FORMAT_FLAC;
  // Not Ogg: libsndfile's Vorbis reader leaks what it set up for a damaged
  // stream, once for every such file.
  return 0;
}

// libsndfile plays a WAV or AIFF whose data chunk runs past the end of the
// file as far as it goes, and says so only in its log.
bool DataCutShort(SNDFILE* f) {
  char log[4096] = {};
  sf_command(f, SFC_GET_LOG_INFO, log, sizeof log - 1);
  for (std::string_view rest(log); !rest.empty();) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    if ((line.starts_with("data") || line.starts_with("SSND")) && line.find("(should be") != line.npos) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

// Opens the bytes and checks the header; on success `file` reads them.
std::string Open(MemoryFile& mem, const MixFormat& mix, SoundHeader& h, SndFile& file) {
  h = {};
  if (mix.rate <= 0 || mix.channels <= 0 || mix.channels > kMaxSoundChannels || mix.FrameBytes() <= 0)
    return "the sound device plays no format the game can convert to";
  const int container = ContainerOf(mem.bytes);
  if (container == 0) return "not a sound whose length its header tells (WAV, AIFF or FLAC)";
  SF_VIRTUAL_IO io{MemLength, MemSeek, MemRead, MemWrite, MemTell};
  SF_INFO info{};
  file.reset(sf_open_virtual(&io, SFM_READ, &info, &mem));
  if (!file) return std::string("damaged: ") + sf_strerror(nullptr);
  const int type = info.format & SF_FORMAT_TYPEMASK;
  if (type != container && !(container == SF_FORMAT_WAV && type == SF_FORMAT_WAVEX))
    return "its header names one format and its contents another";
  h.rate = info.samplerate;
  h.channels = info.channels;
  h.frames = info.frames;
  if (h.channels < 1 || h.channels > kMaxSoundChannels) return "has " + std::to_string(h.channels) + " channels";
  if (h.rate < kMinSoundRate || h.rate > kMaxSoundRate) return "is sampled at " + std::to_string(h.rate) + " Hz";
  if (h.frames <= 0) return "holds no sound";
  // Six minutes at the highest rate are 2^26 frames: past 2^40 the products
  // below could overflow, and the sound is far too long anyway.
  constexpr std::int64_t kFarTooLong = std::int64_t{1} << 40;
  const std::int64_t outFrames =
      h.frames >= kFarTooLong ? kFarTooLong : (h.frames * mix.rate + h.rate - 1) / h.rate;
  const std::int64_t bytes = outFrames * mix.FrameBytes();
  if (bytes > static_cast<std::int64_t>(kMaxSoundBytes))
    return "would take " + std::to_string(bytes / (1024 * 1024)) + " MiB once decoded, over the " +
           std::to_string(kMaxSoundBytes / (1024 * 1024)) + " MiB a sound may take";
  h.mixBytes = static_cast<std::size_t>(bytes);
  return "";
}

// Moves what the stream has converted into `out`, never past `cap` bytes.
bool Drain(SDL_AudioStream* s, std::vector<std::uint8_t>& out, std::size_t cap, int frameBytes) {
  for (;;) {
    const int avail = SDL_AudioStreamAvailable(s);
    if (avail <= 0) return true;
    const std::size_t room = cap > out.size() ? cap - out.size() : 0;
    std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(avail), room);
    take -= take % static_cast<std::size_t>(frameBytes);
    if (take == 0) {
      // The resampler's rounding may run a few frames past the length the
      // check allowed: they are dropped, never stored.
      SDL_AudioStreamClear(s);
      return true;
    }
    const std::size_t at = out.size();
    if (at + take > out.capacity()) out.reserve(std::min(cap, std::max(out.capacity() * 2, at + take)));
    out.resize(at + take);
    const int got = SDL_AudioStreamGet(s, out.data() + at, static_cast<int>(take));
    if (got < 0) return false;
    out.resize(at + static_cast<std::size_t>(got));
    if (got == 0) return true;
  }
}

}  // namespace

std::string CheckSoundBytes(std::string_view bytes, const MixFormat& mix, SoundHeader& h) {
  MemoryFile mem{bytes};
  SndFile file;
  return Open(mem, mix, h, file);
}

std::optional<DecodedSound> DecodeSoundBytes(std::string_view bytes, const MixFormat& mix, std::string& why) {
  MemoryFile mem{bytes};
  SndFile file;
  SoundHeader h;
  why = Open(mem, mix, h, file);
  if (!why.empty()) return std::nullopt;
  std::unique_ptr<SDL_AudioStream, StreamFreer> stream(SDL_NewAudioStream(
      AUDIO_F32SYS, static_cast<Uint8>(h.channels), h.rate, mix.samples, static_cast<Uint8>(mix.channels), mix.rate));
  if (!stream) {
    why = std::string("cannot be converted: ") + SDL_GetError();
    return std::nullopt;
  }
  try {
    DecodedSound out;
    // Grown as frames arrive, so a header that declares more than the file
    // holds costs no more than what is there.
    out.pcm.reserve(std::min<std::size_t>(h.mixBytes, 1024 * 1024));
    constexpr sf_count_t kBlockFrames = 4096;
    std::vector<float> block(static_cast<std::size_t>(kBlockFrames * h.channels));
    std::int64_t left = h.frames;
    while (left > 0) {
      const sf_count_t n = sf_readf_float(file.get(), block.data(), std::min<sf_count_t>(left, kBlockFrames));
      if (n <= 0) break;
      left -= n;
      if (SDL_AudioStreamPut(stream.get(), block.data(), static_cast<int>(n * h.channels * sizeof(float))) != 0 ||
          !Drain(stream.get(), out.pcm, h.mixBytes, mix.FrameBytes())) {
        why = std::string("cannot be converted: ") + SDL_GetError();
        return std::nullopt;
      }
    }
    // SDL's resampler holds back its last few hundred input frames until more
    // arrive: silence pushes them out, and the cap at the length the frames
    // read convert to cuts the silence off again.
    const std::int64_t read = h.frames - left;
    const std::size_t whole =
        std::min(h.mixBytes, static_cast<std::size_t>((read * mix.rate + h.rate - 1) / h.rate) * mix.FrameBytes());
    std::fill(block.begin(), block.end(), 0.0f);
    if (h.rate != mix.rate &&
        SDL_AudioStreamPut(stream.get(), block.data(), static_cast<int>(block.size() * sizeof(float))) != 0) {
      why = std::string("cannot be converted: ") + SDL_GetError();
      return std::nullopt;
    }
    if (SDL_AudioStreamFlush(stream.get()) != 0 || !Drain(stream.get(), out.pcm, whole, mix.FrameBytes())) {
      why = std::string("cannot be converted: ") + SDL_GetError();
      return std::nullopt;
    }
    if (out.pcm.empty()) {
      why = "damaged: no sound decodes from it";
      return std::nullopt;
    }
    out.cutShort = left > 0 || DataCutShort(file.get());
    if (out.pcm.capacity() - out.pcm.size() > out.pcm.size() / 8) out.pcm.shrink_to_fit();
    return out;
  } catch (const std::bad_alloc&) {
    why = "no memory to decode it";
    return std::nullopt;
  }
}

}  // namespace plat
