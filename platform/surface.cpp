/*
 * Rectangle arithmetic and the pixel operations of a surface: fills, blended and plain copies,
 * tinted masks, lines and raster blits. A surface's size is checked before its buffer is
 * allocated. Row and Set do no bounds checks, so an operation that takes a position first cuts its
 * area to the surfaces involved and only then touches pixels. Blending treats the target as solid
 * and writes alpha 255. A surface with a record list set stores tinted draws there and leaves its
 * pixels alone.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstdlib>

#include "platform/picture_bounds.h"

namespace plat {

// Right and bottom edges are exclusive, so rectangles that only touch share nothing: x 0 width 10
// against x 10 gives x0 = x1 = 10, an empty result.
Rect Rect::Intersect(const Rect& o) const {
  int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Rect::Union(const Rect& o) const {
  // Without these two returns an empty rectangle's position would still stretch the result.
  if (Empty()) return o;
  if (o.Empty()) return *this;
  int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  return {x0, y0, std::max(x + w, o.x + o.w) - x0, std::max(y + h, o.y + o.h) - y0};
}

namespace {
// Throws from inside the constructor's initializer list, before the buffer exists. A zero or
// negative side skips the check, as such a surface gets no pixels.
int Side(int side, int other) {
  if (side > 0 && other > 0) {
    if (std::string why = CheckPictureSize(side, other); !why.empty()) throw SurfaceTooLarge(why);
  }
  return std::max(0, side);
}
}  // namespace

// The members initialize in declaration order, w_ and h_ before px_, so the buffer uses the
// checked, non-negative sides; the product is taken in size_t.
Surface::Surface(int w, int h, std::uint32_t argb)
    : w_(Side(w, h)), h_(std::max(0, h)), px_(static_cast<size_t>(w_) * h_, argb) {}

void Surface::Fill(std::uint32_t argb) { std::fill(px_.begin(), px_.end(), argb); }

void Surface::FillRect(Rect r, std::uint32_t argb, const Rect& clip) {
  Rect c = r.Intersect(clip).Intersect({0, 0, w_, h_});
  if (c.Empty()) return;
  std::uint32_t a = argb >> 24;
  for (int y = c.y; y < c.y + c.h; ++y) {
    std::uint32_t* row = Row(y);
    if (a == 255) {
      std::fill(row + c.x, row + c.x + c.w, argb);
    } else {
      for (int x = c.x; x < c.x + c.w; ++x) {
        std::uint32_t d = row[x];
        auto mix = [&](int shift) {
          std::uint32_t s = (argb >> shift) & 0xFF, t = (d >> shift) & 0xFF;
          // Weighted average per channel: source 255 over 0 at alpha 128 gives 255 * 128 / 255 =
          // 128.
          return ((s * a + t * (255 - a)) / 255) << shift;
        };
        row[x] = 0xFF000000u | mix(16) | mix(8) | mix(0);
      }
    }
  }
}

namespace {
inline std::uint32_t Blend(std::uint32_t s, std::uint32_t d) {
  std::uint32_t a = s >> 24;
  if (a == 255) return s;
  if (a == 0) return d;
  auto mix = [&](int shift) {
    std::uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
    return ((sc * a + dc * (255 - a)) / 255) << shift;
  };
  return 0xFF000000u | mix(16) | mix(8) | mix(0);
}
}  // namespace

void Surface::Draw(const Surface& src, int dx, int dy, const Rect& clip) {
  Rect c = Rect{dx, dy, src.w_, src.h_}.Intersect(clip).Intersect({0, 0, w_, h_});
  if (c.Empty()) return;
  for (int y = c.y; y < c.y + c.h; ++y) {
    // Target column c.x shows source column c.x - dx: with dx = -5 and c.x = 0 the row starts at
    // source column 5.
    const std::uint32_t* s = src.Row(y - dy) + (c.x - dx);
    std::uint32_t* d = Row(y) + c.x;
    // Runs of opaque pixels are copied and clear ones skipped; only the edges
    // in between are blended.
    for (int x = 0; x < c.w;) {
      std::uint32_t a = s[x] >> 24;
      // A run is at least one pixel long, so the loop always advances, also past a single blended
      // pixel.
      int run = x + 1;
      if (a == 255) {
        while (run < c.w && (s[run] >> 24) == 255) ++run;
        std::copy(s + x, s + run, d + x);
      } else if (a == 0) {
        while (run < c.w && (s[run] >> 24) == 0) ++run;
      } else {
        d[x] = Blend(s[x], d[x]);
      }
      x = run;
    }
  }
}

void Surface::Copy(const Surface& src, int dx, int dy, const Rect& clip) {
  Rect c = Rect{dx, dy, src.w_, src.h_}.Intersect(clip).Intersect({0, 0, w_, h_});
  if (c.Empty()) return;
  for (int y = c.y; y < c.y + c.h; ++y) {
    const std::uint32_t* s = src.Row(y - dy) + (c.x - dx);
    std::copy(s, s + c.w, Row(y) + c.x);
  }
}

void Surface::DrawTinted(const Surface& src, int dx, int dy, std::uint32_t argb, const Rect& clip) {
  if (record_) {
    // The run holds its own copy of the mask, so it stays valid if src is later destroyed. The
    // clip is not stored; whoever replays the run supplies one.
    record_->push_back({src, dx, dy, argb});
    return;
  }
  Rect c = Rect{dx, dy, src.w_, src.h_}.Intersect(clip).Intersect({0, 0, w_, h_});
  if (c.Empty()) return;
  std::uint32_t rgb = argb & 0x00FFFFFFu;
  for (int y = c.y; y < c.y + c.h; ++y) {
    const std::uint32_t* s = src.Row(y - dy) + (c.x - dx);
    std::uint32_t* d = Row(y) + c.x;
    for (int x = 0; x < c.w; ++x) {
      std::uint32_t a = s[x] & 0xFF000000u;
      if (a == 0) continue;  // most of a glyph's box is clear
      // The mask gives only the coverage and argb only the colour; argb's own alpha is ignored.
      d[x] = a == 0xFF000000u ? 0xFF000000u | rgb : Blend(a | rgb, d[x]);
    }
  }
}

void Surface::DrawLine(int x1, int y1, int x2, int y2, std::uint32_t argb, int width,
                       const Rect& clip) {
  // Set does not check its position, so every pixel of the brush is tested against this rectangle.
  Rect c = clip.Intersect({0, 0, w_, h_});
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  // The brush is a square around the line's point: width 3 covers offsets -1 to 1, width 2 covers
  // -1 to 0.
  int half = std::max(1, width) / 2;
  for (int guard = 0; guard < 100000; ++guard) {
    for (int oy = -half; oy <= (std::max(1, width) - 1) - half; ++oy)
      for (int ox = -half; ox <= (std::max(1, width) - 1) - half; ++ox)
        if (c.Contains(x1 + ox, y1 + oy)) Set(x1 + ox, y1 + oy, argb);
    if (x1 == x2 && y1 == y2) break;
    // Both tests use the error from before either step, so one pass can move diagonally.
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x1 += sx; }
    if (e2 <= dx) { err += dx; y1 += sy; }
  }
}

void Surface::FrameRect(Rect r, std::uint32_t argb, const Rect& clip) {
  FillRect({r.x, r.y, r.w, 1}, argb, clip);
  FillRect({r.x, r.y + r.h - 1, r.w, 1}, argb, clip);
  FillRect({r.x, r.y, 1, r.h}, argb, clip);
  FillRect({r.x + r.w - 1, r.y, 1, r.h}, argb, clip);
}

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op) {
  // Clip the destination rectangle to both surfaces, moving the source corner along.
  if (x < 0) { sx -= x; w += x; x = 0; }
  if (y < 0) { sy -= y; h += y; y = 0; }
  // Only raises x and y, so the target corner stays non-negative after the steps above.
  if (sx < 0) { x -= sx; w += sx; sx = 0; }
  if (sy < 0) { y -= sy; h += sy; sy = 0; }
  w = std::min({w, dst.Width() - x, src.Width() - sx});
  h = std::min({h, dst.Height() - y, src.Height() - sy});
  if (w <= 0 || h <= 0) return;
  for (int row = 0; row < h; ++row) {
    const std::uint32_t* s = src.Row(sy + row) + sx;
    std::uint32_t* d = dst.Row(y + row) + x;
    switch (op) {
      case RasterOp::SrcCopy:
        for (int i = 0; i < w; ++i) d[i] = 0xFF000000u | s[i];
        break;
      case RasterOp::MergePaint:  // dest = (NOT source) OR dest
        // A white source pixel keeps the target and a black one turns it white; alpha is forced to
        // 255.
        for (int i = 0; i < w; ++i) d[i] = 0xFF000000u | ((~s[i] | d[i]) & 0x00FFFFFFu);
        break;
      case RasterOp::SrcAnd:  // dest = source AND dest
        // A white source pixel keeps the target and a black one turns it black.
        for (int i = 0; i < w; ++i) d[i] = 0xFF000000u | ((s[i] & d[i]) & 0x00FFFFFFu);
        break;
    }
  }
}

}  // namespace plat
