// Feeds arbitrary bytes to the picture and animation decoders, as files read
// into memory: whatever the headers check lets through must decode within the
// bounds, and anything else must be refused without decoding. libFuzzer's
// memory limits catch a decoder that allocates for a size nobody checked.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/decode.h"
#include "platform/picture_bounds.h"

namespace {

bool WithinBounds(int w, int h) {
  return w >= 0 && h >= 0 && w <= plat::kMaxPictureSide && h <= plat::kMaxPictureSide &&
         std::int64_t(w) * h <= plat::kMaxFramePixels;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A refused or damaged file is reported on stderr, one line each: millions
  // of them would bury the fuzzer's own report, which does not go through the
  // C stream and still reaches the terminal.
  if (std::FILE* quiet = std::fopen("/dev/null", "w")) stderr = quiet;
  return 0;
}

// What a decoder asks of the budget before it allocates is within the
// bounds of one file, whatever the file declared.
plat::PixelReserve Within(std::int64_t most) {
  return [most](std::int64_t bytes) {
    if (bytes <= 0 || bytes > most * 4) __builtin_trap();
    return std::string();
  };
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  plat::PictureHeader h;
  if (plat::CheckPictureBytes(bytes, false, h).empty()) {
    if (!WithinBounds(h.width, h.height)) __builtin_trap();
    plat::PictureRef p = plat::DecodePictureBytes(bytes, "fuzz", Within(plat::kMaxFramePixels));
    if (!p->missing && !WithinBounds(p->Width(), p->Height())) __builtin_trap();
  }
  if (plat::CheckPictureBytes(bytes, true, h).empty()) {
    if (h.frames > plat::kMaxAnimationFrames || h.decodedPixels > plat::kMaxAnimationPixels)
      __builtin_trap();
    plat::AnimationRef a = plat::DecodeAnimationBytes(bytes, "fuzz", Within(plat::kMaxAnimationPixels));
    if (!a->missing) {
      // The decoder finds no more frames than the check counted, none larger.
      if (a->FrameCount() > h.frames) __builtin_trap();
      std::int64_t pixels = 0;
      for (const plat::Surface& f : a->frames) {
        if (!WithinBounds(f.Width(), f.Height())) __builtin_trap();
        pixels += std::int64_t(f.Width()) * f.Height();
      }
      if (pixels > plat::kMaxAnimationPixels) __builtin_trap();
    }
  }
  return 0;
}
