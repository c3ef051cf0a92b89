/*
 * Does the pixel work behind Canvas, plus the colour arithmetic and random numbers it draws with.
 * The shapes work out which pixels they cover and pass them to Blend, which clips to the canvas
 * and composites; FillRect and Noise clip for themselves so they can write px_ directly. Coverage
 * is all or nothing, with round shapes and polygons judged at pixel centres, so edges are not
 * smoothed. Later calls paint over earlier ones, so call order decides the picture.
 */
#include "tools/assetgen/canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Above 100, the excess is the share of the way to 255: at 160 a channel of 100 becomes 100 + 155
// * 60 / 100 = 193, while at 45 it becomes 45. Alpha is kept, and Rgb clamps any overshoot past
// 200 percent.
Argb Shade(Argb c, int percent) {
  auto s = [&](int v) {
    if (percent <= 100) return v * percent / 100;
    return v + (255 - v) * (percent - 100) / 100;
  };
  return Rgb(s(R(c)), s(G(c)), s(B(c)), A(c));
}

Argb Mix(Argb a, Argb b, int t) {
  // Dividing by 256 lets t = 256 give exactly y.
  auto m = [&](int x, int y) { return x + (y - x) * t / 256; };
  return Rgb(m(R(a), R(b)), m(G(a), G(b)), m(B(a), B(b)), m(A(a), A(b)));
}

Argb WithAlpha(Argb c, int a) { return (c & 0x00FFFFFFu) | (static_cast<Argb>(a & 0xFF) << 24); }

std::uint32_t Rng::Next() {
  // splitmix64
  std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}

int Rng::Range(int lo, int hi) {
  // An empty or reversed range returns lo without calling Next, so the sequence does not advance.
  if (hi <= lo) return lo;
  return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1));
}

std::uint64_t SeedOf(const char* text) {
  std::uint64_t h = 1469598103934665603ull;
  // The unsigned cast keeps the hash of bytes above 127 the same whether char is signed or not.
  for (const char* p = text; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
  return h;
}

Canvas::Canvas(int w, int h, Argb fill)
    : w_(std::max(w, 0)), h_(std::max(h, 0)), px_(static_cast<size_t>(w_) * h_, fill) {}

void Canvas::Blend(int x, int y, Argb c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  const int a = A(c);
  if (a == 0) return;
  Argb& d = px_[static_cast<size_t>(y) * w_ + x];
  // Both cases just take c; over an empty pixel the formula below would give the same result.
  if (a == 255 || A(d) == 0) {
    d = c;
    return;
  }
  const int da = A(d);
  // Source-over with colours not premultiplied: weights are a and the share of da still showing
  // through, and dividing by oa restores plain colour. Red 255 at alpha 128 over opaque black
  // gives oa = 255 and red 128.
  const int oa = a + da * (255 - a) / 255;
  auto ch = [&](int s, int t) { return (s * a + t * da * (255 - a) / 255) / std::max(oa, 1); };
  d = Rgb(ch(R(c), R(d)), ch(G(c), G(d)), ch(B(c), B(d)), oa);
}

void Canvas::Fill(Argb c) { std::fill(px_.begin(), px_.end(), c); }

void Canvas::FillRect(int x, int y, int w, int h, Argb c) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, w_), y1 = std::min(y + h, h_);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) {
      // The loop bounds are already clipped, so an opaque colour can skip Blend.
      if (A(c) == 255) px_[static_cast<size_t>(yy) * w_ + xx] = c;
      else Blend(xx, yy, c);
    }
}

void Canvas::FrameRect(int x, int y, int w, int h, Argb c, int t) {
  FillRect(x, y, w, t, c);
  FillRect(x, y + h - t, w, t, c);
  // The sides leave out the top and bottom strips, so a translucent colour is not blended twice in
  // the corners.
  FillRect(x, y + t, t, h - 2 * t, c);
  FillRect(x + w - t, y + t, t, h - 2 * t, c);
}

void Canvas::GradientV(int x, int y, int w, int h, Argb top, Argb bottom) {
  for (int i = 0; i < h; ++i) {
    // Dividing by h - 1 makes the last row exactly bottom: five rows get t = 0, 64, 128, 192, 256.
    // A single row is all top.
    const int t = h > 1 ? i * 256 / (h - 1) : 0;
    FillRect(x, y + i, w, 1, Mix(top, bottom, t));
  }
}

void Canvas::Line(int x0, int y0, int x1, int y1, Argb c) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Blend(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    // Both tests use the error from before either step, which allows a diagonal move. From (0,0)
    // to (2,1) this plots (0,0), (1,1), (2,1).
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

void Canvas::Capsule(float x0, float y0, float x1, float y1, float r, Argb c) {
  const int bx0 = static_cast<int>(std::floor(std::min(x0, x1) - r - 1));
  const int by0 = static_cast<int>(std::floor(std::min(y0, y1) - r - 1));
  const int bx1 = static_cast<int>(std::ceil(std::max(x0, x1) + r + 1));
  const int by1 = static_cast<int>(std::ceil(std::max(y0, y1) + r + 1));
  const float vx = x1 - x0, vy = y1 - y0;
  const float len2 = vx * vx + vy * vy;
  const float r2 = r * r;
  for (int y = std::max(by0, 0); y <= std::min(by1, h_ - 1); ++y)
    for (int x = std::max(bx0, 0); x <= std::min(bx1, w_ - 1); ++x) {
      const float px = x + 0.5f - x0, py = y + 0.5f - y0;
      // t is the nearest point along the segment. Clamping it to 0..1 rounds the ends, and a
      // zero-length segment stays at t = 0, which is how Disc works.
      float t = len2 > 0 ? (px * vx + py * vy) / len2 : 0.f;
      t = std::clamp(t, 0.f, 1.f);
      const float dx = px - t * vx, dy = py - t * vy;
      if (dx * dx + dy * dy <= r2) Blend(x, y, c);
    }
}

void Canvas::Disc(float cx, float cy, float r, Argb c) { Capsule(cx, cy, cx, cy, r, c); }

void Canvas::Ring(float cx, float cy, float r, float t, Argb c) {
  // A thickness of r or more makes the inner radius 0, giving a full disc.
  const float ro = r * r, ri = std::max(r - t, 0.f) * std::max(r - t, 0.f);
  for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
    for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = dx * dx + dy * dy;
      if (d <= ro && d >= ri) Blend(x, y, c);
    }
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Argb c) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
    for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1.f) Blend(x, y, c);
    }
}

void Canvas::Polygon(const std::vector<Pt>& pts, Argb c) {
  if (pts.size() < 3) return;
  float minY = pts[0].y, maxY = pts[0].y;
  for (const Pt& p : pts) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  std::vector<float> xs;
  for (int y = std::max(static_cast<int>(std::floor(minY)), 0);
       y <= std::min(static_cast<int>(std::ceil(maxY)), h_ - 1); ++y) {
    const float sy = y + 0.5f;
    xs.clear();
    for (size_t i = 0; i < pts.size(); ++i) {
      const Pt& a = pts[i];
      const Pt& b = pts[(i + 1) % pts.size()];
      // Half-open test: a vertex lying on the scanline counts for one side only, so crossings come
      // in pairs, and horizontal edges are skipped, which keeps the division below from being by
      // zero.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
        xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    // Filling between alternate pairs is the even-odd rule, so doubly covered areas become holes.
    // Crossings at 2.0 and 5.0 fill pixels 2 to 4, whose centres lie between them.
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      const int x0 = static_cast<int>(std::ceil(xs[i] - 0.5f));
      const int x1 = static_cast<int>(std::floor(xs[i + 1] - 0.5f));
      for (int x = std::max(x0, 0); x <= std::min(x1, w_ - 1); ++x) Blend(x, y, c);
    }
  }
}

void Canvas::Bevel(int x, int y, int w, int h, Argb face, bool sunken, int depth) {
  FillRect(x, y, w, h, face);
  const Argb light = Shade(face, 160), dark = Shade(face, 45);
  const Argb tl = sunken ? dark : light, br = sunken ? light : dark;
  for (int i = 0; i < depth; ++i) {
    FillRect(x + i, y + i, w - 2 * i, 1, tl);
    FillRect(x + i, y + i, 1, h - 2 * i, tl);
    // Drawn after the tl edges, so br takes the two corners they share.
    FillRect(x + i, y + h - 1 - i, w - 2 * i, 1, br);
    FillRect(x + w - 1 - i, y + i, 1, h - 2 * i, br);
  }
}

void Canvas::Noise(int x, int y, int w, int h, int amount, Rng& rng) {
  for (int yy = std::max(y, 0); yy < std::min(y + h, h_); ++yy)
    for (int xx = std::max(x, 0); xx < std::min(x + w, w_); ++xx) {
      Argb& p = px_[static_cast<size_t>(yy) * w_ + xx];
      // Empty pixels draw no random number, so what is already on the canvas affects the noise
      // sequence. Other pixels get one offset for all three channels and keep their alpha.
      if (A(p) == 0) continue;
      const int d = rng.Range(-amount, amount);
      p = Rgb(R(p) + d, G(p) + d, B(p) + d, A(p));
    }
}

void Canvas::Draw(const Canvas& src, int dx, int dy) {
  for (int y = 0; y < src.H(); ++y)
    for (int x = 0; x < src.W(); ++x) Blend(dx + x, dy + y, src.Get(x, y));
}

void Canvas::Recolor(Argb from, Argb to) {
  // The comparison includes alpha, so the same colour at another opacity is left alone.
  for (Argb& p : px_)
    if (p == from) p = to;
}

}  // namespace assetgen
