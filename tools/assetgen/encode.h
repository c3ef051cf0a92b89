// Turns canvases and samples into the bytes of PNG, GIF89a and WAV files.
// Everything is encoded in memory, so the caller can compare the result with
// what is already on disk before writing anything.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"

namespace assetgen {

using Bytes = std::vector<unsigned char>;

// PNG: RGB when every pixel is opaque, RGBA otherwise. Empty on failure.
Bytes EncodePng(const Canvas& c);

struct GifFrame {
  Canvas image;      // full-size frame; pixels with alpha below 128 are transparent
  int delayCs = 10;  // hundredths of a second
};
// GIF89a with one global palette, index 0 transparent, every frame the full
// size and cleared to transparent before the next. loop: add the looping
// extension (idle poses); one-shot animations play once in ordinary viewers.
Bytes EncodeGif(const std::vector<GifFrame>& frames, bool loop);

constexpr int kSampleRate = 22050;
// 16-bit mono PCM WAV at 22050 Hz from samples in -1..1 (clipped).
Bytes EncodeWav(const std::vector<float>& samples);

}  // namespace assetgen
