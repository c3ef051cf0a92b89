// The slowest pictures a file can be within the bounds the decoders keep,
// decoded from memory as the game decodes a file it has read. Each file is
// made once, before its first timing; `file_mib` says how large it is.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/decode.h"
#include "platform/picture_bounds.h"
#include "platform/still_decode.h"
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

// A JPEG decoded whole by libjpeg alone, past the game's bounds, in the
// game's pixel format: the scan work it did, counted as the game counts it
// (plat::JpegScanWork) as each scan comes in, but once, whatever the coding.
std::int64_t DecodeWithLibjpeg(const std::string& bytes) {
  struct Decoder {
    jpeg_decompress_struct d{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    int scans = 0;
    std::int64_t work = 0;
  } j;
  j.d.err = jpeg_std_error(&j.errors);
  jpeg_create_decompress(&j.d);
  j.d.client_data = &j;
  j.progress.progress_monitor = [](j_common_ptr c) {
    auto* d = reinterpret_cast<j_decompress_ptr>(c);
    auto& self = *static_cast<Decoder*>(c->client_data);
    if (d->input_scan_number <= self.scans) return;
    self.scans = d->input_scan_number;
    self.work += plat::JpegScanWork(*d);
  };
  j.d.progress = &j.progress;
  jpeg_mem_src(&j.d, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&j.d, TRUE);
  j.d.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&j.d);
  std::vector<JSAMPLE> row(std::size_t(j.d.output_width) * 4);
  JSAMPROW rows[] = {row.data()};
  while (j.d.output_scanline < j.d.output_height) jpeg_read_scanlines(&j.d, rows, 1);
  jpeg_finish_decompress(&j.d);
  jpeg_destroy_decompress(&j.d);
  return j.work;
}

// The CPU time of one unit of a JPEG's scan work (printed as "3.4ns"): what
// the bound on scan work and the weight of arithmetic coding are set from.
benchmark::Counter CpuPerUnitOfScanWork(std::int64_t work) {
  return benchmark::Counter(double(work), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Decode(benchmark::State& state, const std::string& bytes, bool animation) {
  for (auto _ : state) {
    bool missing = animation ? plat::DecodeAnimationBytes(bytes, "bench")->missing
                             : plat::DecodePictureBytes(bytes, "bench")->missing;
    if (missing) state.SkipWithError("the file was refused");
  }
  state.counters["file_mib"] = double(bytes.size()) / (1 << 20);
}

// A JPEG within the bounds decoded by the game, with its cost per unit of scan work.
void DecodeJpeg(benchmark::State& state, const std::string& bytes) {
  static std::map<const std::string*, std::int64_t> works;
  auto [it, made] = works.emplace(&bytes, 0);
  if (made) it->second = DecodeWithLibjpeg(bytes);
  Decode(state, bytes, false);
  state.counters["cpu_per_unit"] = CpuPerUnitOfScanWork(it->second);
}

void BM_SlowestJpeg(benchmark::State& state) {
  static std::string files[10];
  const int width = static_cast<int>(state.range(0));
  std::string& file = files[width];
  if (file.empty()) file = SlowestJpeg(width);
  DecodeJpeg(state, file);
}
BENCHMARK(BM_SlowestJpeg)->ArgName("width")->Arg(1)->Arg(4)->Arg(9)->Unit(benchmark::kMillisecond);

void BM_SlowestArithmeticJpeg(benchmark::State& state) {
  static std::string files[2];
  const bool progressive = state.range(0) != 0;
  std::string& file = files[progressive];
  if (file.empty()) file = SlowestArithmeticJpeg(progressive);
  DecodeJpeg(state, file);
  state.counters["side"] = plat::DecodePictureBytes(file, "bench")->Width();
}
BENCHMARK(BM_SlowestArithmeticJpeg)->ArgName("progressive")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 4096 x 4096 of noise in one arithmetic-coded scan, at quality Q, in colour
// at half resolution (C 3) or grey (C 1): past the bound, refused as its
// scan comes in; `drawn` says whether it was drawn after all.
// The noise files: colour at half resolution at quality 100 and 95, and grey.
void NoiseFiles(benchmark::internal::Benchmark* b) {
  b->ArgNames({"quality", "components"})->Args({100, 3})->Args({95, 3})->Args({100, 1});
}

const std::string& ArithmeticNoise(int quality, int components) {
  static std::string files[101][4];
  std::string& file = files[quality][components];
  if (file.empty())
    file = EncodeJpeg(kMaxSide, kMaxSide, false, {}, JpegSpec{components, true, quality, true, components == 3});
  return file;
}

void BM_ArithmeticNoiseJpeg(benchmark::State& state) {
  const int quality = static_cast<int>(state.range(0)), components = static_cast<int>(state.range(1));
  const std::string& file = ArithmeticNoise(quality, components);
  bool drawn = false;
  for (auto _ : state) drawn = !plat::DecodePictureBytes(file, "bench")->missing;
  state.counters["drawn"] = drawn;
  state.counters["file_mib"] = double(file.size()) / (1 << 20);
}
BENCHMARK(BM_ArithmeticNoiseJpeg)->Apply(NoiseFiles)->Unit(benchmark::kMillisecond);

// The same files decoded whole by libjpeg alone, as the game did when
// arithmetic coding counted four times: what the noise costs a unit of work.
void BM_ArithmeticNoiseJpegWhole(benchmark::State& state) {
  const int quality = static_cast<int>(state.range(0)), components = static_cast<int>(state.range(1));
  const std::string& file = ArithmeticNoise(quality, components);
  std::int64_t work = 0;
  for (auto _ : state) work = DecodeWithLibjpeg(file);
  state.counters["cpu_per_unit"] = CpuPerUnitOfScanWork(work);
}
BENCHMARK(BM_ArithmeticNoiseJpegWhole)->Apply(NoiseFiles)->Unit(benchmark::kMillisecond);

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
