// What a picture or animation file declares about its size, read from its
// headers before anything is decoded: a file of a few bytes can declare
// 65535 x 65535 pixels, and the decoder would try to allocate all of them.
// Nothing here needs SDL, so the fuzz target can drive it on bytes alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace plat {

// Far above any picture the game shows (its screens are 458 x 445) and any
// frame a player's own art could sensibly have.
inline constexpr int kMaxPictureSide = 4096;
inline constexpr std::int64_t kMaxFramePixels = 16 * 1024 * 1024;
// All frames of one animation together: 16 Mi pixels, 64 MiB once decoded to
// 32 bits a pixel, and no more frames than any figure would play.
inline constexpr std::int64_t kMaxAnimationPixels = 16 * 1024 * 1024;
inline constexpr int kMaxAnimationFrames = 1024;
// A file is read whole before it is decoded; none of the game's is near this.
inline constexpr std::size_t kMaxPictureFileBytes = 64 * 1024 * 1024;

// A JPEG is decoded scan by scan: a file may repeat its last scan thousands
// of times and hold the game for minutes. Real pictures use at most a dozen.
inline constexpr int kMaxJpegScans = 100;
// Each scan goes over every block of its components again, for the
// coefficients it holds: its work is counted as blocks x (coefficients + 6),
// the 6 for what a scan costs on each block whatever it holds, and
// kJpegArithmeticWeight times that with arithmetic coding. All scans
// together may do 480 times the work of one coefficient over the blocks of
// one component of the largest picture. A baseline picture of that size in
// full colour does 210; a progressive one of the usual ten scans does 303
// with its colour at half resolution, as cameras and editors store it, and
// 531 with none subsampled, which only a smaller picture may have. The
// slowest file within the bound decodes in under a second here
// (bench/README.md).
inline constexpr std::int64_t kMaxJpegScanWork = 480LL * (kMaxPictureSide / 8) * (kMaxPictureSide / 8);
// Arithmetic decoding spends a step on every bit of every coefficient, where
// Huffman's reads a whole code at once: a scan of coefficients of the
// largest magnitudes, in no order a coder could learn, costs about 145 ns a
// unit of the work above, against 4 for the slowest Huffman file within the bound
// (bench/README.md). Counted 32 times, the slowest arithmetic-coded file
// within the bound takes about as long as that Huffman one, and is at most
// 1088 x 1088 in full colour, 1896 x 1896 in grey: more than any of the
// game's screens, for a coding that is rare.
inline constexpr int kJpegArithmeticWeight = 32;

// Asked by a decoder before it allocates pixels, with the bytes of pixels the
// file being decoded holds so far, the new ones included; "" to go on, else
// why not (the total of pictures held at once is bounded, see App).
using PixelReserve = std::function<std::string(std::int64_t bytes)>;

enum class PictureFormat { Unknown, Png, Gif, Jpeg, Bmp };

struct PictureHeader {
  PictureFormat format = PictureFormat::Unknown;
  int width = 0, height = 0;  // the declared picture (for a GIF, its screen)
  int frames = 0;             // GIF: the images it holds; others: 1
  // What decoding every frame would produce, in pixels: for a GIF each frame
  // is composed on a canvas of the screen's size.
  std::int64_t decodedPixels = 0;
};

// "" when a picture or frame of w x h is within the bounds, else why not.
std::string CheckPictureSize(std::int64_t w, std::int64_t h);

// The frames of one file counted against the bounds as they are found: the
// header check and the GIF decoder share it, so they cannot disagree.
class FrameBudget {
 public:
  // canvasPixels: each frame is composed on a canvas of that many pixels.
  FrameBudget(std::int64_t canvasPixels, bool animation)
      : canvas_(canvasPixels), animation_(animation) {}
  // Counts a frame of fw x fh; "" while everything so far fits.
  std::string Add(std::int64_t fw, std::int64_t fh);
  int Frames() const { return frames_; }
  std::int64_t Pixels() const { return pixels_; }

 private:
  std::int64_t canvas_;
  bool animation_;
  int frames_ = 0;
  std::int64_t pixels_ = 0;
};

// The loader's name of the format ("PNG", "GIF", "JPG", "BMP").
const char* FormatName(PictureFormat f);

// Reads the declared size of a file's bytes. Returns "" when the file is one
// of the formats the game reads and within every bound, with `out` filled;
// otherwise why it is refused, for the line on stderr. `animation` applies the
// bounds of an animation (every frame of a GIF); a picture takes the first.
std::string CheckPictureBytes(std::string_view bytes, bool animation, PictureHeader& out);

}  // namespace plat
