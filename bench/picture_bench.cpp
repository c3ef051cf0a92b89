// The slowest pictures a file can be within the bounds the decoders keep,
// decoded from memory as the game decodes a file it has read. Each file is
// made once, before its first timing; `file_mib` says how large it is.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/decode.h"
#include "platform/picture_bounds.h"
#include "tests/support/hostile_jpeg.h"

namespace {

using korvessa::testing::EncodeJpeg;
using korvessa::testing::JpegSpec;
constexpr int kMaxSide = plat::kMaxPictureSide;

std::uint32_t Noise(std::uint32_t& seed) {
  seed = seed * 1664525u + 1013904223u;
  return seed >> 24;
}

// 4096 x 4096 in colour, no subsampling, noise: as many coefficients as a
// picture can have, in as many scans as kMaxJpegScanWork allows: the DC in
// two, then the AC coefficients of each component, `width` to a scan, their
// high bits first. A width of 1 makes the most scans (87), 9 the fewest.
std::string SlowestJpeg(int width) {
  std::vector<jpeg_scan_info> scans;
  scans.push_back({3, {0, 1, 2}, 0, 0, 0, 1});
  scans.push_back({3, {0, 1, 2}, 0, 0, 1, 0});
  const std::int64_t blocks = std::int64_t(kMaxSide / 8) * (kMaxSide / 8);
  std::int64_t work = 2 * 3 * blocks * (1 + 6);
  for (int pass = 0; pass < 2; ++pass)
    for (int k = 1; k < 64; k += width)
      for (int c = 0; c < 3; ++c) {
        const int last = std::min(63, k + width - 1);
        const std::int64_t more = blocks * (last - k + 1 + 6);
        if (work + more > plat::kMaxJpegScanWork || int(scans.size()) == plat::kMaxJpegScans) continue;
        work += more;
        scans.push_back({1, {c}, k, last, pass, 1 - pass});
      }
  return EncodeJpeg(kMaxSide, kMaxSide, true, scans, JpegSpec{3, true, 85, false});
}

// Arithmetic coding costs the most on coefficients of the largest magnitudes
// in no order its coder could learn, all in one scan, and is counted
// kJpegArithmeticWeight times: the largest square picture in full colour
// whose work fits the bound, sequential, or progressive with its DC in one
// scan and then all of each component's AC in one.
std::string SlowestArithmeticJpeg(bool progressive) {
  std::vector<jpeg_scan_info> scans;
  if (progressive) {
    scans.push_back({3, {0, 1, 2}, 0, 0, 0, 0});
    for (int c = 0; c < 3; ++c) scans.push_back({1, {c}, 1, 63, 0, 0});
  }
  const std::int64_t perBlock = progressive ? 3 * (1 + 6) + 3 * (63 + 6) : 3 * (64 + 6);
  int side = kMaxSide;
  while (std::int64_t(side / 8) * (side / 8) * perBlock * plat::kJpegArithmeticWeight > plat::kMaxJpegScanWork)
    side -= 8;
  return korvessa::testing::JpegOfCoefficients(side, 3, true, 16383, scans);
}

// 4096 x 4096 of colour noise, interlaced (seven passes), stored with the
// least compression and the slowest filter to undo: the most data the
// inflater and the filters see.
std::string SlowestPng() {
  std::vector<png_byte> pixels(std::size_t(kMaxSide) * kMaxSide * 3);
  std::uint32_t seed = 7;
  for (auto& p : pixels) p = static_cast<png_byte>(Noise(seed));
  return korvessa::testing::EncodePng(kMaxSide, kMaxSide, false, true, pixels, 1, PNG_FILTER_PAETH);
}

// The most frames an animation may have, each of noise in 256 colours, all
// of them together exactly the pixels an animation may hold.
std::string SlowestGif() {
  const int w = 64, h = static_cast<int>(plat::kMaxAnimationPixels / plat::kMaxAnimationFrames / 64);
  std::string bytes;
  int err = 0;
  GifFileType* gif = EGifOpen(&bytes,
                              [](GifFileType* g, const GifByteType* data, int n) {
                                static_cast<std::string*>(g->UserData)->append(
                                    reinterpret_cast<const char*>(data), static_cast<std::size_t>(n));
                                return n;
                              },
                              &err);
  std::vector<GifColorType> colors(256);
  for (int i = 0; i < 256; ++i) colors[i] = {GifByteType(i), GifByteType(255 - i), GifByteType(i * 7)};
  ColorMapObject* map = GifMakeMapObject(256, colors.data());
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, w, h, 8, 0, map);
  std::vector<GifPixelType> row(w);
  std::uint32_t seed = 3;
  for (int f = 0; f < plat::kMaxAnimationFrames; ++f) {
    EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr);
    for (int y = 0; y < h; ++y) {
      for (auto& p : row) p = static_cast<GifPixelType>(Noise(seed));
      EGifPutLine(gif, row.data(), w);
    }
  }
  GifFreeMapObject(map);
  EGifCloseFile(gif, &err);
  return bytes;
}

void Decode(benchmark::State& state, const std::string& bytes, bool animation) {
  for (auto _ : state) {
    bool missing = animation ? plat::DecodeAnimationBytes(bytes, "bench")->missing
                             : plat::DecodePictureBytes(bytes, "bench")->missing;
    if (missing) state.SkipWithError("the file was refused");
  }
  state.counters["file_mib"] = double(bytes.size()) / (1 << 20);
}

void BM_SlowestJpeg(benchmark::State& state) {
  static std::string files[10];
  const int width = static_cast<int>(state.range(0));
  std::string& file = files[width];
  if (file.empty()) file = SlowestJpeg(width);
  Decode(state, file, false);
}
BENCHMARK(BM_SlowestJpeg)->ArgName("width")->Arg(1)->Arg(4)->Arg(9)->Unit(benchmark::kMillisecond);

void BM_SlowestArithmeticJpeg(benchmark::State& state) {
  static std::string files[2];
  const bool progressive = state.range(0) != 0;
  std::string& file = files[progressive];
  if (file.empty()) file = SlowestArithmeticJpeg(progressive);
  Decode(state, file, false);
  state.counters["side"] = plat::DecodePictureBytes(file, "bench")->Width();
}
BENCHMARK(BM_SlowestArithmeticJpeg)->ArgName("progressive")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 4096 x 4096 of noise in one arithmetic-coded scan, at quality Q, in colour
// at half resolution (C 3) or grey (C 1): past the bound, refused as its
// scan comes in; `drawn` says whether it was drawn after all.
void BM_ArithmeticNoiseJpeg(benchmark::State& state) {
  const int quality = static_cast<int>(state.range(0)), components = static_cast<int>(state.range(1));
  static std::string files[101][4];
  std::string& file = files[quality][components];
  if (file.empty())
    file = EncodeJpeg(kMaxSide, kMaxSide, false, {}, JpegSpec{components, true, quality, true, components == 3});
  bool drawn = false;
  for (auto _ : state) drawn = !plat::DecodePictureBytes(file, "bench")->missing;
  state.counters["drawn"] = drawn;
  state.counters["file_mib"] = double(file.size()) / (1 << 20);
}
BENCHMARK(BM_ArithmeticNoiseJpeg)
    ->ArgNames({"quality", "components"})
    ->Args({100, 3})
    ->Args({95, 3})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond);

void BM_SlowestPng(benchmark::State& state) {
  static const std::string file = SlowestPng();
  Decode(state, file, false);
}
BENCHMARK(BM_SlowestPng)->Unit(benchmark::kMillisecond);

void BM_SlowestGifAnimation(benchmark::State& state) {
  static const std::string file = SlowestGif();
  Decode(state, file, true);
}
BENCHMARK(BM_SlowestGifAnimation)->Unit(benchmark::kMillisecond);

// 16 x 16 pixels whose stream goes on with 60 GB of zeros after the rows, in
// a file of 60 MiB: only the rows are inflated.
void BM_PngInflatingPastItsRows(benchmark::State& state) {
  static const std::string file = korvessa::testing::PngInflatingPastItsRows(16, 16, 60u << 20);
  Decode(state, file, false);
}
BENCHMARK(BM_PngInflatingPastItsRows)->Unit(benchmark::kMillisecond);

// The file of the memory probe: 64 MiB of pixels from a few kilobytes.
void BM_ZeroPng(benchmark::State& state) {
  static const std::string file = korvessa::testing::EncodeZeroPng(kMaxSide, kMaxSide);
  Decode(state, file, false);
}
BENCHMARK(BM_ZeroPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
