// PNG and JPEG files decoded by their own libraries straight into the game's
// pixels. The size that is checked is the one the library itself reads from
// the file, before a pixel is allocated; the libraries' complaints never reach
// the terminal, they become the one line the file gets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/picture_bounds.h"
#include "platform/surface.h"

struct jpeg_decompress_struct;

namespace plat {

// "" with `out` filled, else why the file is refused. A PNG that libpng can
// still decode whole despite damage to its side chunks is kept, and `damage`
// says what libpng found (the first complaint and how many there were).
std::string DecodePng(std::string_view bytes, const PixelReserve& reserve, Surface& out,
                      std::string& damage);

// A JPEG is refused at the first damage libjpeg finds (a truncated file would
// otherwise be filled grey), and past kMaxJpegScans scans.
std::string DecodeJpeg(std::string_view bytes, const PixelReserve& reserve, Surface& out);

// The work of the scan the decoder is about to read, in the units of
// kMaxJpegScanWork and before arithmetic coding's weight: its blocks, each
// by the coefficients it codes and a few steps more.
std::int64_t JpegScanWork(const jpeg_decompress_struct& d);

}  // namespace plat
