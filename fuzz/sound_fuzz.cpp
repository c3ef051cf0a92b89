// Feeds arbitrary bytes to the sound door, as files read into memory: what the
// header check lets through must decode within the length it allowed, in whole
// frames of the mixer's format, and what it refuses must never be decoded.
// The last byte picks the mixer's format, so the conversion bound is tried for
// rates and channel counts other than the usual device's.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sound_decode.h"

namespace {

constexpr plat::MixFormat kMixers[] = {
    {44100, 2, plat::kSigned16Samples},
    {48000, 6, 0x8120},  // 32-bit float samples
    {22050, 1, 0x0008},  // unsigned 8-bit samples
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const plat::MixFormat& mix = kMixers[size ? data[size - 1] % 3 : 0];
  plat::SoundHeader h;
  const bool accepted = plat::CheckSoundBytes(bytes, mix, h).empty();
  if (accepted) {
    if (h.mixBytes > plat::kMaxSoundBytes || h.rate < plat::kMinSoundRate || h.rate > plat::kMaxSoundRate ||
        h.channels < 1 || h.channels > plat::kMaxSoundChannels || h.frames <= 0)
      __builtin_trap();
  }
  std::string why;
  auto decoded = plat::DecodeSoundBytes(bytes, mix, why);
  if (decoded) {
    if (!accepted) __builtin_trap();
    if (decoded->pcm.empty() || decoded->pcm.size() > h.mixBytes ||
        decoded->pcm.size() % static_cast<std::size_t>(mix.FrameBytes()) != 0)
      __builtin_trap();
  } else if (why.empty()) {
    __builtin_trap();
  }
  return 0;
}
