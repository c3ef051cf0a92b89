#include "platform/sound_decode.h"

#include <SDL.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <new>

#include "platform/cpu_time.h"
#include "platform/files.h"

namespace plat {

static_assert(kSigned16Samples == AUDIO_S16LSB);

namespace {

// Moves a reader's place within `size` bytes; a seek past either end fails.
sf_count_t SeekWithin(sf_count_t& pos, sf_count_t size, sf_count_t off, int whence) {
  const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? pos : size;
  if (off < -base || off > size - base) return -1;
  pos = base + off;
  return pos;
}

sf_count_t NoWrite(const void*, sf_count_t, void*) { return 0; }

// What libsndfile reads a file through: the bytes in memory or a file on
// disk, from a place of its own.
struct Source {
  sf_count_t size = 0;
  sf_count_t pos = 0;
  // Bytes given since the decoder last began a read or a seek; once it is
  // bounded, reads past kMaxBytesWithoutSound give nothing, as at the end of
  // the file, and say so.
  sf_count_t sinceStart = 0;
  bool bounded = false;
  bool starved = false;

  // How much of a read of `count` bytes may be given.
  sf_count_t Allow(sf_count_t count) {
    count = std::clamp<sf_count_t>(count, 0, std::max<sf_count_t>(0, size - pos));
    if (!bounded) return count;
    const sf_count_t left = kMaxBytesWithoutSound - sinceStart;
    if (count > left) {
      starved = true;
      count = std::max<sf_count_t>(0, left);
    }
    return count;
  }
  void Took(sf_count_t n) {
    pos += n;
    sinceStart += n;
  }
};

sf_count_t SourceLength(void* u) { return static_cast<Source*>(u)->size; }
sf_count_t SourceSeek(sf_count_t off, int whence, void* u) {
  auto* s = static_cast<Source*>(u);
  return SeekWithin(s->pos, s->size, off, whence);
}
sf_count_t SourceTell(void* u) { return static_cast<Source*>(u)->pos; }

// libsndfile reads the bytes already in memory through these.
struct MemoryFile : Source {
  std::string_view bytes;
};

sf_count_t MemRead(void* ptr, sf_count_t count, void* u) {
  auto* m = static_cast<MemoryFile*>(u);
  const sf_count_t n = m->Allow(count);
  if (n > 0) std::memcpy(ptr, m->bytes.data() + m->pos, static_cast<std::size_t>(n));
  m->Took(n);
  return n;
}

// ... and a streamed file through these, so that nothing else moving the
// descriptor's own offset can disturb them. The size is the one the file had
// when it was opened: a file that grows plays no further, one that shrinks
// reads short.
struct DiskFile : Source {
  int fd = -1;
  DiskFile() = default;
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;
  ~DiskFile() {
    if (fd >= 0) ::close(fd);
  }
};

// A read error ends the read as the file's end does: the sound plays as far
// as it was read.
sf_count_t DiskRead(void* ptr, sf_count_t count, void* u) {
  auto* d = static_cast<DiskFile*>(u);
  const sf_count_t allowed = d->Allow(count);
  sf_count_t got = 0;
  while (got < allowed) {
    const ssize_t n =
        ::pread(d->fd, static_cast<char*>(ptr) + got, static_cast<std::size_t>(allowed - got), d->pos + got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += n;
  }
  d->Took(got);
  return got;
}

constexpr SF_VIRTUAL_IO kMemoryIo{SourceLength, SourceSeek, MemRead, NoWrite, SourceTell};
constexpr SF_VIRTUAL_IO kDiskIo{SourceLength, SourceSeek, DiskRead, NoWrite, SourceTell};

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
// The most of a file ContainerOf looks at.
constexpr std::size_t kHeadBytes = 12;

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

// The header of the file `io` reads, walked block by block as its decoder
// would walk it before its first frame, and the coding of its sound: "" when
// neither is more than the game takes, else why. Only the codings a fuzz
// seed reaches get to libsndfile's decoders.
class HeaderWalk {
 public:
  HeaderWalk(const SF_VIRTUAL_IO& io, void* user) : io_(io), user_(user) {}

  std::string Walk(int container) {
    std::string why = container == SF_FORMAT_FLAC ? Flac() : Chunks(container == SF_FORMAT_WAV);
    io_.seek(0, SEEK_SET, user_);
    return why;
  }

 private:
  // The bytes at `pos`, as many as there are of the `n` asked.
  std::size_t At(std::int64_t pos, unsigned char* buf, std::size_t n) {
    if (io_.seek(pos, SEEK_SET, user_) != pos) return 0;
    return static_cast<std::size_t>(std::max<sf_count_t>(0, io_.read(buf, static_cast<sf_count_t>(n), user_)));
  }
  static std::string TooManyBlocks() {
    return "its header holds more than " + std::to_string(kMaxHeaderBlocks) + " blocks";
  }

  // libFLAC reads every metadata block up to the one marked last.
  std::string Flac() {
    std::int64_t pos = 4;
    for (int n = 0;; ++n) {
      unsigned char b[4];
      if (At(pos, b, 4) < 4) return "";  // damaged, as libFLAC finds
      if (n >= kMaxHeaderBlocks) return TooManyBlocks();
      pos += 4 + ((b[1] << 16) | (b[2] << 8) | b[3]);
      if (pos > kMaxHeaderBytes)
        return "its header holds more than " + std::to_string(kMaxHeaderBytes / (1024 * 1024)) + " MiB";
      if (b[0] & 0x80) return "";
    }
  }

  // libsndfile walks a RIFF's or a FORM's chunks to the end of the file,
  // past the sound's own, and stops where a chunk's name is no name.
  std::string Chunks(bool riff) {
    std::int64_t pos = 12;
    const std::int64_t size = io_.get_filelen(user_);
    bool coding = false;
    for (int n = 0; pos + 8 <= size; ++n) {
      unsigned char b[8 + 40] = {};
      const std::size_t got = At(pos, b, sizeof b);
      if (got < 8) break;
      const std::string_view id(reinterpret_cast<const char*>(b), 4);
      if (!std::all_of(id.begin(), id.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) break;
      if (n >= kMaxHeaderBlocks) return TooManyBlocks();
      const std::uint32_t len = riff ? b[4] | (b[5] << 8) | (b[6] << 16) | (std::uint32_t{b[7]} << 24)
                                     : (std::uint32_t{b[4]} << 24) | (b[5] << 16) | (b[6] << 8) | b[7];
      if (!coding && id == (riff ? "fmt " : "COMM")) {
        std::string why = riff ? WavCoding(b + 8, std::min<std::size_t>(len, got - 8))
                               : AiffCoding(b + 8, std::min<std::size_t>(len, got - 8));
        if (!why.empty()) return why;
        coding = true;
      }
      pos += 8 + std::int64_t{len} + (len & 1);
    }
    // A file whose coding is not where libsndfile looks is damaged, as it
    // would find too.
    return coding ? "" : "damaged: no format in its header";
  }

  static std::string Refused(const std::string& coding) {
    return "holds " + coding + ", which the game does not play";
  }

  // PCM, IEEE float, A-law, mu-law, MS, IMA and NMS ADPCM, GSM 6.10 and
  // G.721, and the first four as the extensible format's sub-formats. Not MP3:
  // libsndfile would hand it to a decoder of its own that looks for frames
  // through whatever it is given, and no WAV of the game holds it.
  static std::string WavCoding(const unsigned char* fmt, std::size_t len) {
    if (len < 2) return "damaged: its format is cut short";
    unsigned tag = fmt[0] | (fmt[1] << 8);
    if (tag == 0xFFFE && len >= 26) tag = fmt[24] | (fmt[25] << 8);
    for (unsigned ok : {0x0001u, 0x0002u, 0x0003u, 0x0006u, 0x0007u, 0x0011u, 0x0031u, 0x0038u, 0x0040u})
      if (tag == ok) return "";
    if (tag == 0x0055 || tag == 0x0050) return Refused("MPEG audio");
    char name[16];
    std::snprintf(name, sizeof name, "0x%04X", tag);
    return Refused(std::string("sound coded as ") + name);
  }

  // Uncompressed (of either byte order and any width), float, A-law, mu-law,
  // IMA ADPCM, GSM 6.10 and DWVW. An AIFF that is not AIFC has no coding field.
  static std::string AiffCoding(const unsigned char* comm, std::size_t len) {
    if (len < 22) return "";
    const std::string_view coding(reinterpret_cast<const char*>(comm) + 18, 4);
    for (std::string_view ok : {"NONE", "twos", "sowt", "raw ", "in24", "42ni", "in32", "23ni", "fl32", "FL32",
                                "fl64", "FL64", "ulaw", "ULAW", "alaw", "ALAW", "ima4", "GSM ", "DWVW"})
      if (coding == ok) return "";
    std::string name;
    for (char c : coding) name += c >= 0x20 && c < 0x7F ? c : '?';
    return Refused("sound coded as '" + name + "'");
  }

  SF_VIRTUAL_IO io_;
  void* user_;
};

// Opens what `src` reads through `io` and checks its header; `head`, its
// first bytes, names its container. On success `file` reads it.
std::string OpenSound(SF_VIRTUAL_IO io, Source& src, std::string_view head, const MixFormat& mix, SoundHeader& h,
                      SndFile& file) {
  h = {};
  if (mix.rate <= 0 || mix.channels <= 0 || mix.channels > kMaxSoundChannels || mix.FrameBytes() <= 0)
    return "the sound device plays no format the game can convert to";
  const int container = ContainerOf(head);
  if (container == 0) return "not a sound whose length its header tells (WAV, AIFF or FLAC)";
  std::string why = HeaderWalk(io, &src).Walk(container);
  if (!why.empty()) return why;
  SF_INFO info{};
  file.reset(sf_open_virtual(&io, SFM_READ, &info, &src));
  if (!file) return std::string("damaged: ") + sf_strerror(nullptr);
  // From here on, a stretch of the file that yields no sound is bounded.
  src.bounded = true;
  const int type = info.format & SF_FORMAT_TYPEMASK;
  if (type != container && !(container == SF_FORMAT_WAV && type == SF_FORMAT_WAVEX))
    return "its header names one format and its contents another";
  h.rate = info.samplerate;
  h.channels = info.channels;
  h.frames = info.frames;
  if (h.channels < 1 || h.channels > kMaxSoundChannels) return "has " + std::to_string(h.channels) + " channels";
  if (h.rate < kMinSoundRate || h.rate > kMaxSoundRate) return "is sampled at " + std::to_string(h.rate) + " Hz";
  if (h.frames <= 0) return "holds no sound";
  return "";
}

// What `frames` of the file take in the mixer's format, in whole frames
// rounded up.
std::int64_t MixBytesOf(std::int64_t frames, int rate, const MixFormat& mix) {
  return (frames * mix.rate + rate - 1) / rate * mix.FrameBytes();
}

// The bound on a sound decoded whole: "" with h.mixBytes filled in, or why
// it is too long.
std::string CheckLength(const MixFormat& mix, SoundHeader& h) {
  // Six minutes at the highest rate are 2^26 frames: past 2^40 the product
  // could overflow, and the sound is far too long anyway.
  constexpr std::int64_t kFarTooLong = std::int64_t{1} << 40;
  const std::int64_t bytes = MixBytesOf(std::min(h.frames, kFarTooLong), h.rate, mix);
  if (bytes > static_cast<std::int64_t>(kMaxSoundBytes))
    return "would take " + std::to_string(bytes / (1024 * 1024)) + " MiB once decoded, over the " +
           std::to_string(kMaxSoundBytes / (1024 * 1024)) + " MiB a sound may take";
  h.mixBytes = static_cast<std::size_t>(bytes);
  return "";
}

// An open sound read on and converted to the mixer's format, a block at a
// time and play after play: a decoded sound is one play of it read to its
// end, a stream the same read as the device asks, until it is stopped.
class Converter {
 public:
  // `src`: what the file reads through. `plays` as SetPlaysLeft. `limit`: the most bytes it gives in all.
  std::string Start(SndFile file, Source& src, const SoundHeader& h, const MixFormat& mix, int plays,
                    std::int64_t limit) {
    file_ = std::move(file);
    src_ = &src;
    h_ = h;
    mix_ = mix;
    limit_ = limit;
    SetPlaysLeft(plays);
    convert_.reset(SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(h.channels), h.rate, mix.samples,
                                      static_cast<Uint8>(mix.channels), mix.rate));
    if (!convert_) return std::string("cannot be converted: ") + SDL_GetError();
    block_.assign(static_cast<std::size_t>(kBlockFrames * h.channels), 0.0f);
    cutShort_ = DataCutShort(file_.get());
    return "";
  }
  void SetPlaysLeft(int plays) { playsLeft_ = std::max(0, plays); }
  // From now on, the work of each block read is paid for out of a credit
  // earned by the sound given out (kDecodeShare); when it runs out, the
  // sound ends. Counted block by block, since a resampler gives nothing for
  // its first few hundred frames, which one-frame plays take as many reads
  // to make.
  void Budget() {
    budgeted_ = true;
    paidBytes_ = outBytes_;
  }

  std::size_t Read(std::uint8_t* out, std::size_t bytes) {
    const std::int64_t frame = mix_.FrameBytes();
    const std::int64_t want = static_cast<std::int64_t>(bytes) / frame * frame;
    std::int64_t got = 0;
    while (got < want && !ended_) {
      if (!playEnds_.empty() && outBytes_ >= playEnds_.front()) {
        playEnds_.pop_front();
        ++playsRead_;
        break;
      }
      std::int64_t room = std::min(want - got, (lastBytes_ >= 0 ? lastBytes_ : limit_) - outBytes_);
      if (!playEnds_.empty()) room = std::min(room, playEnds_.front() - outBytes_);
      std::int64_t take = std::min<std::int64_t>(room, std::max(0, SDL_AudioStreamAvailable(convert_.get())));
      take -= take % frame;
      if (take > 0) {
        const int n = SDL_AudioStreamGet(convert_.get(), out + got, static_cast<int>(take));
        if (n <= 0) {
          Fail();
          break;
        }
        got += n;
        outBytes_ += n;
        ended_ = lastBytes_ >= 0 && outBytes_ >= lastBytes_;
      } else if (lastBytes_ >= 0 || room <= 0 || !PaidFeed()) {
        // The last play is given out (what the resampler rounds past its
        // length is dropped, never given), or the limit is reached.
        ended_ = true;
      }
    }
    return static_cast<std::size_t>(got);
  }

  // Puts the next block of the file into the converter, going back to the
  // top at the end of a play that is not the last; at the end of the last,
  // pushes out what the converter holds back. False when nothing more comes.
  bool Feed() {
    if (lastBytes_ >= 0 || !error_.empty()) return false;
    for (;;) {
      const sf_count_t want = std::min<sf_count_t>(kBlockFrames, h_.frames - playFrames_);
      src_->sinceStart = 0;
      const sf_count_t n = want > 0 && !src_->starved ? sf_readf_float(file_.get(), block_.data(), want) : 0;
      if (n > 0) {
        playFrames_ += n;
        inFrames_ += n;
        return Put(n);
      }
      // A stretch that yields no sound ends the track where it begins.
      if (playFrames_ < h_.frames || src_->starved) cutShort_ = true;
      // A play that reads nothing is the last: it would go round for ever.
      if (playFrames_ > 0 && playsLeft_ != 1 && !src_->starved && Rewind()) {
        if (playsLeft_ > 1) --playsLeft_;
        playEnds_.push_back(MixBytesOf(inFrames_, h_.rate, mix_));
        playFrames_ = 0;
        continue;
      }
      // SDL's resampler holds back its last few hundred input frames until
      // more arrive: silence pushes them out, and the length the frames read
      // convert to cuts the silence off again.
      std::fill(block_.begin(), block_.end(), 0.0f);
      if (h_.rate != mix_.rate && !Put(kBlockFrames)) return false;
      if (SDL_AudioStreamFlush(convert_.get()) != 0) return Fail();
      lastBytes_ = std::min(limit_, MixBytesOf(inFrames_, h_.rate, mix_));
      return true;
    }
  }

  bool Ended() const { return ended_; }
  bool CutShort() const { return cutShort_; }
  bool Overworked() const { return overworked_; }
  std::int64_t FramesRead() const { return inFrames_; }
  std::int64_t PlaysRead() const { return playsRead_; }
  // Why a conversion failed; "" while none has.
  const std::string& Error() const { return error_; }

 private:
  static constexpr sf_count_t kBlockFrames = 4096;

  bool PaidFeed() {
    if (!budgeted_) return Feed();
    const double second = static_cast<double>(mix_.rate) * mix_.FrameBytes();
    credit_ = std::min(kDecodeCreditSeconds, credit_ + kDecodeShare * static_cast<double>(outBytes_ - paidBytes_) / second);
    paidBytes_ = outBytes_;
    const double before = ThreadCpuSeconds();
    const bool fed = Feed();
    credit_ -= ThreadCpuSeconds() - before;
    if (credit_ >= 0) return fed;
    overworked_ = true;
    return false;
  }
  bool Rewind() {
    src_->sinceStart = 0;
    return sf_seek(file_.get(), 0, SEEK_SET) == 0 && !src_->starved;
  }
  bool Put(sf_count_t frames) {
    if (SDL_AudioStreamPut(convert_.get(), block_.data(), static_cast<int>(frames * h_.channels * sizeof(float))) == 0)
      return true;
    return Fail();
  }
  bool Fail() {
    error_ = std::string("cannot be converted: ") + SDL_GetError();
    ended_ = true;
    return false;
  }

  SndFile file_;
  Source* src_ = nullptr;
  std::unique_ptr<SDL_AudioStream, StreamFreer> convert_;
  SoundHeader h_;
  MixFormat mix_;
  std::vector<float> block_;
  std::int64_t limit_ = 0;
  int playsLeft_ = 1;            // the one under way included; 0: until stopped
  std::int64_t playFrames_ = 0;  // read of the play under way
  std::int64_t inFrames_ = 0;    // read of all plays
  std::int64_t outBytes_ = 0;    // given out
  std::int64_t lastBytes_ = -1;  // once the last play is read: all it may give out
  // Where the plays read to their end but not yet given out end, in bytes
  // given out: a resampler holds back a few hundred frames, so one-frame
  // plays may be read ahead by as many.
  std::deque<std::int64_t> playEnds_;
  std::int64_t playsRead_ = 0;
  bool cutShort_ = false;
  bool ended_ = false;
  std::string error_;
  bool budgeted_ = false;
  bool overworked_ = false;
  double credit_ = kDecodeCreditSeconds;  // CPU seconds it may still spend ahead of its sound
  std::int64_t paidBytes_ = 0;            // given out when the credit was last earned
};

}  // namespace

std::string CheckSoundBytes(std::string_view bytes, const MixFormat& mix, SoundHeader& h) {
  MemoryFile mem;
  mem.bytes = bytes;
  mem.size = static_cast<sf_count_t>(bytes.size());
  SndFile file;
  std::string why = OpenSound(kMemoryIo, mem, bytes, mix, h, file);
  return why.empty() ? CheckLength(mix, h) : why;
}

std::optional<DecodedSound> DecodeSoundBytes(std::string_view bytes, const MixFormat& mix, std::string& why) {
  MemoryFile mem;
  mem.bytes = bytes;
  mem.size = static_cast<sf_count_t>(bytes.size());
  SndFile file;
  SoundHeader h;
  why = OpenSound(kMemoryIo, mem, bytes, mix, h, file);
  if (why.empty()) why = CheckLength(mix, h);
  if (!why.empty()) return std::nullopt;
  try {
    Converter sound;
    why = sound.Start(std::move(file), mem, h, mix, 1, static_cast<std::int64_t>(h.mixBytes));
    if (!why.empty()) return std::nullopt;
    DecodedSound out;
    // Grown as frames arrive, so a header that declares more than the file
    // holds costs no more than what is there; in whole frames, as the
    // converter gives them.
    const std::size_t frame = static_cast<std::size_t>(mix.FrameBytes());
    const std::size_t first = (1024 * 1024) / frame * frame;
    while (out.pcm.size() < h.mixBytes) {
      const std::size_t at = out.pcm.size();
      const std::size_t grow = std::min(h.mixBytes - at, std::max(at, first));
      out.pcm.reserve(at + grow);
      out.pcm.resize(at + grow);
      const std::size_t got = sound.Read(out.pcm.data() + at, grow);
      out.pcm.resize(at + got);
      if (got < grow || sound.Ended()) break;
    }
    if (!sound.Error().empty()) {
      why = sound.Error();
      return std::nullopt;
    }
    if (out.pcm.empty()) {
      why = "damaged: no sound decodes from it";
      return std::nullopt;
    }
    out.cutShort = sound.CutShort();
    if (out.pcm.capacity() - out.pcm.size() > out.pcm.size() / 8) out.pcm.shrink_to_fit();
    return out;
  } catch (const std::bad_alloc&) {
    why = "no memory to decode it";
    return std::nullopt;
  }
}

void TellCutShort(const std::string& path) {
  std::fprintf(stderr, "korvessa: %s is cut short: it plays as far as it decodes\n", path.c_str());
}

struct SoundStream::State {
  DiskFile disk;  // outlives the converter, whose file reads through it
  Converter sound;
};

SoundStream::SoundStream(std::unique_ptr<State> s) : s_(std::move(s)) {}
SoundStream::~SoundStream() = default;

std::unique_ptr<SoundStream> SoundStream::Open(std::string_view path, const MixFormat& mix, int plays,
                                               std::string& why) {
  try {
    auto s = std::make_unique<State>();
    DiskFile& disk = s->disk;
    disk.fd = OpenAssetFile(path, kMaxStreamFileBytes, why);
    if (disk.fd < 0) return nullptr;
    disk.size = ::lseek(disk.fd, 0, SEEK_END);
    if (disk.size < 0) {
      why = "cannot be read";
      return nullptr;
    }
    char head[kHeadBytes];
    const sf_count_t headBytes = DiskRead(head, sizeof head, &disk);
    disk.pos = 0;
    SndFile file;
    SoundHeader h;
    why = OpenSound(kDiskIo, disk, std::string_view(head, static_cast<std::size_t>(headBytes)), mix, h, file);
    if (why.empty())
      why = s->sound.Start(std::move(file), disk, h, mix, plays, std::numeric_limits<std::int64_t>::max());
    if (!why.empty()) return nullptr;
    // The first block is read here, and a file of which nothing decodes is
    // silence at once; what it costs is bounded with the open's.
    s->sound.Feed();
    if (!s->sound.Error().empty()) {
      why = s->sound.Error();
      return nullptr;
    }
    if (s->sound.FramesRead() == 0) {
      why = "damaged: no sound decodes from it";
      return nullptr;
    }
    s->sound.Budget();
    return std::unique_ptr<SoundStream>(new SoundStream(std::move(s)));
  } catch (const std::bad_alloc&) {
    why = "no memory to play it";
    return nullptr;
  }
}

std::size_t SoundStream::Read(std::uint8_t* out, std::size_t bytes) { return s_->sound.Read(out, bytes); }
void SoundStream::SetPlaysLeft(int plays) { s_->sound.SetPlaysLeft(plays); }
std::int64_t SoundStream::PlaysRead() const { return s_->sound.PlaysRead(); }
bool SoundStream::Ended() const { return s_->sound.Ended(); }
bool SoundStream::CutShort() const { return s_->sound.CutShort(); }
bool SoundStream::Overworked() const { return s_->sound.Overworked(); }

}  // namespace plat
