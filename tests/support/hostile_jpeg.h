// JPEG and PNG files made by the libraries' own encoders and then spliced,
// for the shapes a header check alone cannot see: damage inside the data,
// scans without end, chunks by the hundred thousand. Whoever includes this
// links libjpeg and libpng.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// libjpeg's header wants the standard types declared before it.
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "tests/support/hostile_pictures.h"

namespace korvessa::testing {

// libjpeg's compressor writing into memory; Finish hands over its bytes.
struct MemoryJpeg {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  unsigned char* out = nullptr;
  unsigned long size = 0;
  MemoryJpeg() {
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_mem_dest(&c, &out, &size);
  }
  MemoryJpeg(const MemoryJpeg&) = delete;
  MemoryJpeg& operator=(const MemoryJpeg&) = delete;
  ~MemoryJpeg() {
    jpeg_destroy_compress(&c);
    std::free(out);
  }
  void UseScans(const std::vector<jpeg_scan_info>& scans) {
    if (scans.empty()) return;
    c.scan_info = scans.data();
    c.num_scans = static_cast<int>(scans.size());
  }
  std::string Finish() {
    jpeg_finish_compress(&c);
    return std::string(reinterpret_cast<char*>(out), size);
  }
};

// A w x h JPEG, grey (one component), in colour (three) or in the inks of
// print (four, CMYK), of a diagonal ramp or, with `noise`, of pixels no
// coder can shrink. No component is subsampled unless `subsampled` halves
// the colour's resolution both ways, as cameras store it. `scans` is
// libjpeg's scan script (none: one baseline scan); `progressive` asks for
// the library's own script.
struct JpegSpec {
  int components = 1;
  bool noise = false;
  int quality = 75;
  bool arithmetic = false;  // arithmetic coding in place of Huffman's
  bool subsampled = false;
  bool ycck = false;  // four components stored as YCCK, as Adobe's programs do
};
inline std::string EncodeJpeg(int w, int h, bool progressive = false,
                              const std::vector<jpeg_scan_info>& scans = {}, JpegSpec spec = {}) {
  MemoryJpeg m;
  jpeg_compress_struct& c = m.c;
  c.image_width = static_cast<JDIMENSION>(w);
  c.image_height = static_cast<JDIMENSION>(h);
  c.input_components = spec.components;
  c.in_color_space = spec.components == 1 ? JCS_GRAYSCALE : spec.components == 3 ? JCS_RGB : JCS_CMYK;
  jpeg_set_defaults(&c);
  if (spec.ycck) jpeg_set_colorspace(&c, JCS_YCCK);
  jpeg_set_quality(&c, spec.quality, TRUE);
  for (int i = 0; i < c.num_components; ++i)
    c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = spec.subsampled && i == 0 ? 2 : 1;
  c.arith_code = spec.arithmetic ? TRUE : FALSE;
  if (progressive) jpeg_simple_progression(&c);
  m.UseScans(scans);
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(w) * spec.components);
  std::uint32_t seed = 12345;
  while (c.next_scanline < c.image_height) {
    for (std::size_t x = 0; x < row.size(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      row[x] = static_cast<unsigned char>(spec.noise ? seed >> 24 : (x / spec.components + c.next_scanline) * 7);
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  return m.Finish();
}

// A side x side JPEG, grey or in colour with none subsampled, written from
// its coefficients rather than from pixels: every coefficient of every block
// is drawn at random up to `most` in magnitude (16383 is the most an
// arithmetic decoder takes), so no coder can learn or skip any of them. It
// is the costliest data a scan can hold. `scans` as for EncodeJpeg.
inline std::string JpegOfCoefficients(int side, int components, bool arithmetic, int most,
                                      const std::vector<jpeg_scan_info>& scans = {}) {
  MemoryJpeg m;
  jpeg_compress_struct& c = m.c;
  c.image_width = c.image_height = static_cast<JDIMENSION>(side);
  c.input_components = components;
  c.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 100, TRUE);
  for (int i = 0; i < c.num_components; ++i) c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
  c.arith_code = arithmetic ? TRUE : FALSE;
  m.UseScans(scans);
  const JDIMENSION blocks = static_cast<JDIMENSION>((side + 7) / 8);
  std::vector<jvirt_barray_ptr> arrays(static_cast<std::size_t>(components));
  for (auto& a : arrays) a = c.mem->request_virt_barray(reinterpret_cast<j_common_ptr>(&c), JPOOL_IMAGE, FALSE, blocks, blocks, 1);
  c.mem->realize_virt_arrays(reinterpret_cast<j_common_ptr>(&c));
  std::uint32_t seed = 99;
  auto draw = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
  for (jvirt_barray_ptr a : arrays)
    for (JDIMENSION y = 0; y < blocks; ++y) {
      JBLOCKARRAY row = c.mem->access_virt_barray(reinterpret_cast<j_common_ptr>(&c), a, y, 1, TRUE);
      for (JDIMENSION x = 0; x < blocks; ++x)
        for (JCOEF& k : row[0][x]) {
          const int m = 1 + static_cast<int>(draw() % static_cast<std::uint32_t>(most));
          k = static_cast<JCOEF>(draw() & 1 ? m : -m);
        }
    }
  jpeg_write_coefficients(&c, arrays.data());
  return m.Finish();
}

// A legal progression of many scans for one grey component: the DC in one
// scan, then every AC coefficient on its own, first its high bits and then
// its last one: 1 + 63 * 2 scans.
inline std::string JpegOfManyScans(int w, int h) {
  std::vector<jpeg_scan_info> scans;
  scans.push_back({1, {0}, 0, 0, 0, 0});
  for (int k = 1; k < 64; ++k) scans.push_back({1, {0}, k, k, 0, 1});
  for (int k = 1; k < 64; ++k) scans.push_back({1, {0}, k, k, 1, 0});
  return EncodeJpeg(w, h, true, scans);
}

// A progressive JPEG whose last scan comes `repeats` times more.
inline std::string JpegWithRepeatedScan(int w, int h, int repeats) {
  std::string j = EncodeJpeg(w, h, true);
  const std::size_t last = j.rfind("\xFF\xDA");
  const std::size_t end = j.size() - 2;  // the end-of-image marker
  const std::string scan = j.substr(last, end - last);
  std::string out = j.substr(0, end);
  for (int i = 0; i < repeats; ++i) out += scan;
  return out + "\xFF\xD9";
}

// "FF 00" after the start of image is fill to libjpeg, which skips it, but a
// segment with a length to a walk of the markers. That length lands inside
// the next segment, an APP1, on a small frame header; libjpeg skips the APP1
// whole and reads the frame header after it.
inline std::string JpegFillHidingTheFrame(unsigned w, unsigned h) {
  using namespace hostile_detail;
  auto segment = [](unsigned marker, const std::string& payload) {
    return std::string{'\xFF', char(marker)} + Be16(static_cast<unsigned>(payload.size() + 2)) + payload;
  };
  auto frame = [&](unsigned fw, unsigned fh) {
    return segment(0xC0, "\x08" + Be16(fh) + Be16(fw) + std::string("\x01\x01\x11\x00", 4));
  };
  const std::string tables = segment(0xDB, std::string(1, '\0') + std::string(64, '\x01'));
  const std::string scan = segment(0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6));
  return std::string("\xFF\xD8\xFF\x00", 4) + Be16(6) + segment(0xE1, frame(16, 16)) + tables +
         frame(w, h) + scan + std::string(64, '\0') + "\xFF\xD9";
}

// A w x h PNG of RGB or RGBA pixels, rows one after the other, as libpng
// writes it at the given compression level with the given filters. With a
// depth of 16 each sample is two bytes, the high one first.
inline std::string EncodePng(int w, int h, bool alpha, bool interlaced, const std::vector<png_byte>& pixels,
                             int level = 6, int filters = PNG_ALL_FILTERS, int depth = 8) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &bytes,
      [](png_structp p, png_bytep data, png_size_t n) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), n);
      },
      nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), depth,
               alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, level);
  png_set_filter(png, 0, filters);
  const std::size_t stride = static_cast<std::size_t>(w) * (alpha ? 4 : 3) * (depth / 8);
  std::vector<png_bytep> rows(static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(pixels.data()) + y * stride;
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

// A w x h PNG of transparent black: 4096 x 4096 is 64 MiB decoded from a
// file of some tens of kilobytes.
inline std::string EncodeZeroPng(int w, int h) {
  return EncodePng(w, h, true, false, std::vector<png_byte>(static_cast<std::size_t>(w) * h * 4, 0), 9);
}

// A good PNG with `chunks` text chunks whose checksums are wrong, after its
// header: every one of them is a complaint of libpng's.
inline std::string PngWithBadTextChunks(int chunks) {
  using namespace hostile_detail;
  const std::string good = EncodeZeroPng(4, 4);
  const std::size_t afterHeader = 8 + 25;
  std::string bad = Be32(4) + "tEXt" + std::string("a\0bc", 4) + Be32(0);
  std::string out = good.substr(0, afterHeader);
  out.reserve(good.size() + bad.size() * static_cast<std::size_t>(chunks));
  for (int i = 0; i < chunks; ++i) out += bad;
  return out + good.substr(afterHeader);
}

// A w x h PNG of transparent black whose one data chunk goes on inflating
// zeros after the picture's rows, to about `fileBytes` in all: the same piece
// of a megabyte of zeros, deflated after a full flush so that it stands
// alone, over and over (1,000 times its size once inflated), then a proper
// end of the stream. Made in milliseconds, whatever its size.
inline std::string PngInflatingPastItsRows(int w, int h, std::size_t fileBytes) {
  using namespace hostile_detail;
  z_stream z{};
  deflateInit(&z, 9);
  auto deflated = [&z](const std::string& in, int flush) {
    std::string out(deflateBound(&z, static_cast<uLong>(in.size())) + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, flush);
    out.resize(out.size() - z.avail_out);
    return out;
  };
  const std::string rows(static_cast<std::size_t>(h) * (1 + 4 * static_cast<std::size_t>(w)), '\0');
  const std::string zeros(1 << 20, '\0');
  std::string data = deflated(rows, Z_FULL_FLUSH);
  const std::string piece = deflated(zeros, Z_FULL_FLUSH);
  std::string end = deflated("", Z_FINISH);
  deflateEnd(&z);
  const uLong rowsSum = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(rows.data()),
                                     static_cast<uInt>(rows.size()));
  const uLong zerosSum = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(zeros.data()),
                                      static_cast<uInt>(zeros.size()));
  uLong sum = rowsSum;
  data.reserve(fileBytes + piece.size());
  while (data.size() + piece.size() + end.size() + 64 < fileBytes) {
    data += piece;
    sum = adler32_combine(sum, zerosSum, static_cast<z_off_t>(zeros.size()));
  }
  end.replace(end.size() - 4, 4, Be32(static_cast<std::uint32_t>(sum)));
  data += end;
  const std::string type = "IDAT";
  uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(type.data()), 4);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
  return std::string("\x89PNG\r\n\x1a\n", 8) +
         PngChunk("IHDR", Be32(static_cast<std::uint32_t>(w)) + Be32(static_cast<std::uint32_t>(h)) +
                              std::string("\x08\x06\x00\x00\x00", 5)) +
         Be32(static_cast<std::uint32_t>(data.size())) + type + data + Be32(static_cast<std::uint32_t>(crc)) +
         PngChunk("IEND", "");
}

}  // namespace korvessa::testing
