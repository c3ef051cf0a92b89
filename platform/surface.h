// Pixel surfaces, the pictures and animations read from files, and the raster blits.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/types.h"

namespace plat {

// Every pixel buffer is made here, so no decoder and no drawing code can ask
// for more than the largest picture the game reads, whatever a file declared.
class SurfaceTooLarge : public std::length_error {
 public:
  using std::length_error::length_error;
};

class Surface {
 public:
  Surface() = default;
  // Throws SurfaceTooLarge past the bounds of picture_bounds.h.
  Surface(int w, int h, std::uint32_t argb = 0xFF000000u);

  int Width() const { return w_; }
  int Height() const { return h_; }
  bool Empty() const { return w_ <= 0 || h_ <= 0; }
  std::uint32_t Get(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
  void Set(int x, int y, std::uint32_t argb) { px_[static_cast<size_t>(y) * w_ + x] = argb; }
  std::uint32_t* Row(int y) { return px_.data() + static_cast<size_t>(y) * w_; }
  const std::uint32_t* Row(int y) const { return px_.data() + static_cast<size_t>(y) * w_; }
  std::vector<std::uint32_t>& Pixels() { return px_; }
  const std::vector<std::uint32_t>& Pixels() const { return px_; }

  void Fill(std::uint32_t argb);
  void FillRect(Rect r, std::uint32_t argb, const Rect& clip);
  // Alpha-blends src at (dx, dy), clipped to clip and to this surface.
  void Draw(const Surface& src, int dx, int dy, const Rect& clip);
  // The same for a src known to have no transparent pixel: rows are copied.
  void Copy(const Surface& src, int dx, int dy, const Rect& clip);
  // Draws src with every opaque pixel tinted to argb (for rendered glyph masks).
  void DrawTinted(const Surface& src, int dx, int dy, std::uint32_t argb, const Rect& clip);
  // While a list is set, tinted draws are written into it instead of drawn, so
  // that a caption's layout is worked out once and then replayed.
  void RecordTintedInto(std::vector<struct TintedRun>* runs) { record_ = runs; }
  void DrawLine(int x1, int y1, int x2, int y2, std::uint32_t argb, int width, const Rect& clip);
  void FrameRect(Rect r, std::uint32_t argb, const Rect& clip);

 private:
  int w_ = 0, h_ = 0;
  std::vector<std::uint32_t> px_;
  std::vector<struct TintedRun>* record_ = nullptr;
};

// One tinted draw, as written down by a recording surface.
struct TintedRun {
  Surface mask;
  int x = 0, y = 0;
  std::uint32_t argb = 0;
};

// A picture read from a file. A picture that could not be read keeps its name
// and is drawn as a placeholder of whatever size the control has.
struct Picture {
  Surface image;
  std::string source;
  bool missing = false;
  // No pixel of the image is transparent, so drawing it copies rows and hides
  // whatever lies under it.
  bool opaque = false;
  int Width() const { return image.Width(); }
  int Height() const { return image.Height(); }
};
using PictureRef = std::shared_ptr<const Picture>;

// An animated picture: its frames already composed, with their delays in ms.
struct Animation {
  int width = 0, height = 0;
  std::vector<Surface> frames;
  std::vector<int> delays;
  std::vector<bool> opaque;  // each frame's, as Picture::opaque
  std::string source;
  bool missing = false;
  int FrameCount() const { return static_cast<int>(frames.size()); }
};
using AnimationRef = std::shared_ptr<const Animation>;

// Raster operations between surfaces; every rectangle is clipped at every edge
// of both surfaces, so a sprite may start above or left of its target.
enum class RasterOp { SrcCopy, MergePaint, SrcAnd };
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, RasterOp op);

}  // namespace plat
