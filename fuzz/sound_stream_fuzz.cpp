// Feeds arbitrary bytes to a streamed track as the music's decoder thread
// plays it: written to a file, opened by SoundStream::Open and read a piece of
// an odd size at a time, play after play, while the file is cut, grown or
// rewritten under it. Whatever it holds, every read gives whole frames of the
// mixer's format, no more than asked, the plays read only go up, and once it
// has ended it gives nothing; its work is bounded, and the time limit of each
// input (-timeout) makes a file that is not a finding. The last bytes choose
// the mixer's format, the sizes of the reads, the play count and what is done
// to the file, so each seed is tried more than one way.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound_decode.h"

namespace {

constexpr plat::MixFormat kMixers[] = {
    {44100, 2, plat::kSigned16Samples},
    {48000, 6, 0x8120},  // 32-bit float samples
    {22050, 1, 0x0008},  // unsigned 8-bit samples
};

// The most of the stream read for one input: four seconds at 48 kHz in six
// channels of floats, so that any short track goes round a few times.
constexpr std::size_t kMostBytes = 4 * 48000 * 6 * 4;

const std::string& Path() {
  static const std::string path = "/tmp/korvessa-stream-fuzz-" + std::to_string(::getpid()) + ".wav";
  return path;
}

bool WriteAt(int fd, const std::uint8_t* data, std::size_t size, off_t at) {
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, size, at);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
    at += n;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto tail = [&](std::size_t back) -> unsigned { return size > back ? data[size - 1 - back] : 0; };
  const plat::MixFormat& mix = kMixers[tail(0) % 3];
  const unsigned readSeed = tail(1);
  const unsigned change = tail(2) % 4;  // none, cut, grow, rewrite
  const int plays = static_cast<int>(tail(3) % 4);  // 0: until stopped

  // Made for each input and gone after it, so that no run leaves it behind.
  const int fd = ::open(Path().c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return 0;
  struct Gone {
    int fd;
    ~Gone() {
      ::close(fd);
      ::unlink(Path().c_str());
    }
  } gone{fd};
  if (!WriteAt(fd, data, size, 0)) return 0;

  std::string why;
  auto sound = plat::SoundStream::Open(Path(), mix, plays, why);
  if (!sound) {
    if (why.empty()) __builtin_trap();
    return 0;
  }
  const std::size_t frame = static_cast<std::size_t>(mix.FrameBytes());
  std::vector<std::uint8_t> out(70000);
  std::size_t total = 0;
  std::int64_t playsRead = 0;
  // A read at a play's end may give nothing, and plays may be a frame long:
  // the reads are counted too.
  for (unsigned i = 0; total < kMostBytes && i < 20000; ++i) {
    // Sizes that are no whole number of frames, from one byte to 70,000.
    const std::size_t ask = 1 + (readSeed * 7919u + i * 104729u) % out.size();
    const std::size_t got = sound->Read(out.data(), ask);
    if (got > ask || got % frame != 0) __builtin_trap();
    if (sound->PlaysRead() < playsRead) __builtin_trap();
    playsRead = sound->PlaysRead();
    total += got;
    if (sound->Ended()) {
      if (sound->Read(out.data(), out.size()) != 0) __builtin_trap();
      break;
    }
    if (i == 2) {
      // Under it, between two reads, as a player might while it plays.
      if (change == 1) {
        if (::ftruncate(fd, static_cast<off_t>(size / 2)) != 0) break;
      } else if (change == 2) {
        WriteAt(fd, data, size, static_cast<off_t>(size));
      } else if (change == 3) {
        std::vector<std::uint8_t> reversed(data, data + size);
        for (std::size_t a = 0, b = size; a + 1 < b; ++a, --b) std::swap(reversed[a], reversed[b - 1]);
        WriteAt(fd, reversed.data(), size / 2, static_cast<off_t>(size / 4));
      }
    }
    if (i == 5) sound->SetPlaysLeft(plays == 0 ? 2 : 0);
  }
  return 0;
}
