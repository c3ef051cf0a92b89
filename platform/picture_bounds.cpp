/*
 * Recognises a picture file by its leading signature and reads its declared size straight from the
 * header bytes. CheckPictureBytes limits the file's length, picks the format and hands over to
 * that format's checker, which fills the PictureHeader and ends in CheckPictureSize. GIF alone is
 * walked further, with a FrameBudget adding up its images. The byte readers do no bounds checks,
 * so each checker compares the length with the offsets it needs before it reads.
 */
#include "platform/picture_bounds.h"

#include <algorithm>

namespace plat {

std::string CheckPictureSize(std::int64_t w, std::int64_t h) {
  auto size = [](std::int64_t a, std::int64_t b) { return std::to_string(a) + " x " + std::to_string(b); };
  if (w <= 0 || h <= 0) return "declares an empty picture (" + size(w, h) + ")";
  // The sides are tested first, so the product is formed only when both are at most 4096. It then
  // reaches 16777216 at most, which equals the frame limit and passes.
  if (w > kMaxPictureSide || h > kMaxPictureSide || w * h > kMaxFramePixels)
    return "declares " + size(w, h) + " pixels, more than the game reads (" +
           std::to_string(kMaxPictureSide) + " on a side, " + std::to_string(kMaxFramePixels) +
           " in all)";
  return "";
}

std::string FrameBudget::Add(std::int64_t fw, std::int64_t fh) {
  // A frame refused for its own size returns here and is not counted in the totals.
  if (std::string why = CheckPictureSize(fw, fh); !why.empty()) return "has a frame that " + why;
  ++frames_;
  // Charges the larger of canvas and frame: a 10 x 10 image on a 100 x 100 screen costs 10000
  // pixels, not 100.
  pixels_ += std::max(canvas_, fw * fh);
  if (!animation_) return "";
  if (frames_ > kMaxAnimationFrames)
    return "has more than " + std::to_string(kMaxAnimationFrames) + " frames";
  if (pixels_ > kMaxAnimationPixels)
    return "has frames of " + std::to_string(pixels_) + " pixels in all, more than the game reads (" +
           std::to_string(kMaxAnimationPixels) + ")";
  return "";
}

namespace {

using Bytes = std::string_view;

// The cast matters where char is signed: 0xFF would otherwise widen to a huge unsigned value
// instead of 255.
unsigned Byte(Bytes b, std::size_t at) { return static_cast<unsigned char>(b[at]); }
unsigned Le16(Bytes b, std::size_t at) { return Byte(b, at) | Byte(b, at + 1) << 8; }
unsigned Be16(Bytes b, std::size_t at) { return Byte(b, at) << 8 | Byte(b, at + 1); }
std::uint32_t Le32(Bytes b, std::size_t at) { return Le16(b, at) | std::uint32_t(Le16(b, at + 2)) << 16; }
std::uint32_t Be32(Bytes b, std::size_t at) { return std::uint32_t(Be16(b, at)) << 16 | Be16(b, at + 2); }

std::string CheckPng(Bytes b, PictureHeader& out) {
  // The signature, then the first chunk, which must be the header.
  if (b.size() < 24 || b.substr(12, 4) != "IHDR") return "is a PNG file without its header";
  std::int64_t w = Be32(b, 16), h = Be32(b, 20);
  // Capped at 4097, one past the limit: the value fits an int and still shows as too large.
  out.width = static_cast<int>(std::min<std::int64_t>(w, kMaxPictureSide + 1));
  out.height = static_cast<int>(std::min<std::int64_t>(h, kMaxPictureSide + 1));
  out.frames = 1;
  out.decodedPixels = w * h;
  return CheckPictureSize(w, h);
}

std::string CheckBmp(Bytes b, PictureHeader& out) {
  // The height field of the longer header ends at byte 26; the old header's sizes end at 22, so
  // one test covers both.
  if (b.size() < 26) return "is a BMP file without its header";
  std::int64_t w, h;
  if (Le32(b, 14) == 12) {  // the old OS/2 header: 16-bit sizes
    w = Le16(b, 18);
    h = Le16(b, 20);
  } else {
    w = static_cast<std::int32_t>(Le32(b, 18));
    h = static_cast<std::int32_t>(Le32(b, 22));
    // Negated in 64 bits, where even the lowest 32-bit value has a positive counterpart. A
    // negative width is left alone and refused as empty.
    if (h < 0) h = -h;  // stored top-down
  }
  out.width = static_cast<int>(std::clamp<std::int64_t>(w, 0, kMaxPictureSide + 1));
  out.height = static_cast<int>(std::clamp<std::int64_t>(h, 0, kMaxPictureSide + 1));
  out.frames = 1;
  out.decodedPixels = w * h;
  return CheckPictureSize(w, h);
}

std::string CheckJpeg(Bytes b, PictureHeader& out) {
  // Markers after the start of image, up to the first frame header, which
  // holds the size; the ones without a length stand alone.
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (Byte(b, at) != 0xFF) return "is a JPEG file with a damaged header";
    unsigned marker = Byte(b, at + 1);
    if (marker == 0xFF) {  // fill byte
      // Moves one byte only, since the second 0xFF may itself begin the marker.
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) break;  // end of image or scan data before any frame
    std::size_t len = Be16(b, at + 2);
    // The length counts its own two bytes, so less than 2 cannot be right. A length of 16 moves
    // `at` by 18, marker included.
    if (len < 2) return "is a JPEG file with a damaged header";
    // C4, C8 and CC lie within the range of frame headers but are not: they are Huffman tables, a
    // reserved marker and arithmetic coding conditions.
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                 marker != 0xCC;
    if (frame) {
      // Marker, length, precision, height and width take 9 bytes; height comes before width.
      if (at + 9 > b.size()) break;
      std::int64_t h = Be16(b, at + 5), w = Be16(b, at + 7);
      out.width = static_cast<int>(w);
      out.height = static_cast<int>(h);
      out.frames = 1;
      out.decodedPixels = w * h;
      return CheckPictureSize(w, h);
    }
    at += 2 + len;
  }
  return "is a JPEG file that declares no size";
}

// A GIF is walked block by block without decoding any image: the screen's
// size, then every image descriptor, skipping the data sub-blocks.
std::string CheckGif(Bytes b, bool animation, PictureHeader& out) {
  if (b.size() < 13) return "is a GIF file without its header";
  std::int64_t sw = Le16(b, 6), sh = Le16(b, 8);
  out.width = static_cast<int>(sw);
  out.height = static_cast<int>(sh);
  if (std::string why = CheckPictureSize(sw, sh); !why.empty()) return why;
  std::size_t at = 13;
  // The low three bits n give 2^(n+1) colours of three bytes each: n = 7 skips 3 << 8 = 768 bytes.
  if (Byte(b, 10) & 0x80) at += 3u << ((Byte(b, 10) & 7) + 1);
  // Stops after the zero length byte that ends the chain. A length may carry `at` past the end of
  // the data, so every later read is preceded by a comparison with the size.
  auto skipSubBlocks = [&] {
    while (at < b.size()) {
      unsigned n = Byte(b, at++);
      if (n == 0) return;
      at += n;
    }
  };
  FrameBudget budget(sw * sh, animation);
  std::string why;
  while (at < b.size() && why.empty()) {
    unsigned kind = Byte(b, at++);
    if (kind == 0x3B) break;  // trailer
    if (kind == 0x21) {       // an extension: its label, then sub-blocks
      ++at;
      skipSubBlocks();
      continue;
    }
    if (kind != 0x2C) break;  // damaged: the decoder stops here too
    if (at + 9 > b.size()) {
      // A descriptor cut short counts as a frame of the screen's size.
      why = budget.Add(sw, sh);
      break;
    }
    unsigned flags = Byte(b, at + 8);
    // The descriptor holds left, top, width and height, two bytes each, then the flags at offset
    // 8.
    why = budget.Add(Le16(b, at + 4), Le16(b, at + 6));
    at += 9;
    if (!animation) break;  // a still picture is the first image alone
    if (flags & 0x80) at += 3u << ((flags & 7) + 1);  // the local colour table
    ++at;                                            // the code size
    skipSubBlocks();
  }
  // Filled in before the refusal is returned, so the caller also gets the counts of a refused
  // file.
  out.frames = budget.Frames();
  out.decodedPixels = budget.Pixels();
  if (!why.empty()) return why;
  if (out.frames == 0) return "is a GIF file without an image";
  return "";
}

}  // namespace

const char* FormatName(PictureFormat f) {
  switch (f) {
    case PictureFormat::Png: return "PNG";
    case PictureFormat::Gif: return "GIF";
    case PictureFormat::Jpeg: return "JPG";
    case PictureFormat::Bmp: return "BMP";
    default: return "";
  }
}

std::string CheckPictureBytes(std::string_view b, bool animation, PictureHeader& out) {
  // Cleared first, so a file refused before its signature is matched reports Unknown and zero
  // sizes.
  out = {};
  if (b.size() > kMaxPictureFileBytes)
    return "is " + std::to_string(b.size()) + " bytes long, more than the game reads";
  // Taking substr from 0 shortens instead of throwing on a short file, which then just fails to
  // match.
  if (b.substr(0, 8) == "\x89PNG\r\n\x1a\n") {
    out.format = PictureFormat::Png;
    return CheckPng(b, out);
  }
  if (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a") {
    out.format = PictureFormat::Gif;
    return CheckGif(b, animation, out);
  }
  // The third byte already belongs to the first marker, which is why CheckJpeg starts at offset 2.
  if (b.substr(0, 3) == "\xFF\xD8\xFF") {
    out.format = PictureFormat::Jpeg;
    return CheckJpeg(b, out);
  }
  if (b.substr(0, 2) == "BM") {
    out.format = PictureFormat::Bmp;
    return CheckBmp(b, out);
  }
  if (b.empty()) return "is empty";
  return "is not a PNG, GIF, JPEG or BMP picture";
}

}  // namespace plat
