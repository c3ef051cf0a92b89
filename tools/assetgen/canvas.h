// A plain ARGB drawing surface with the few shapes the asset art is made of.
// Everything is integer or plain float arithmetic in a fixed order, so the
// same calls always give the same pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace assetgen {

using Argb = std::uint32_t;

constexpr Argb Rgb(int r, int g, int b, int a = 255) {
  auto c = [](int v) { return static_cast<Argb>(v < 0 ? 0 : v > 255 ? 255 : v); };
  return (c(a) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
}
constexpr int R(Argb c) { return (c >> 16) & 0xFF; }
constexpr int G(Argb c) { return (c >> 8) & 0xFF; }
constexpr int B(Argb c) { return c & 0xFF; }
constexpr int A(Argb c) { return (c >> 24) & 0xFF; }
constexpr Argb kClear = 0;
constexpr Argb kBlackPx = Rgb(0, 0, 0);
constexpr Argb kWhitePx = Rgb(255, 255, 255);

// Scales the colour's brightness: 100 keeps it, below darkens, above lightens.
Argb Shade(Argb c, int percent);
// Mixes a toward b by t (0..256).
Argb Mix(Argb a, Argb b, int t);
Argb WithAlpha(Argb c, int a);

// A small deterministic generator for textures and scattered details.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  std::uint32_t Next();
  int Range(int lo, int hi);  // inclusive
 private:
  std::uint64_t s_;
};
std::uint64_t SeedOf(const char* text);

struct Pt {
  float x, y;
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int w, int h, Argb fill = kClear);

  int W() const { return w_; }
  int H() const { return h_; }
  Argb Get(int x, int y) const { return px_[static_cast<std::size_t>(y) * w_ + x]; }
  void Set(int x, int y, Argb c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<std::size_t>(y) * w_ + x] = c;
  }
  // Alpha-blends c over the pixel.
  void Blend(int x, int y, Argb c);
  const std::vector<Argb>& Pixels() const { return px_; }
  std::vector<Argb>& Pixels() { return px_; }

  void Fill(Argb c);
  void FillRect(int x, int y, int w, int h, Argb c);
  void FrameRect(int x, int y, int w, int h, Argb c, int thickness = 1);
  // Vertical gradient from top to bottom colour over the rectangle.
  void GradientV(int x, int y, int w, int h, Argb top, Argb bottom);
  void Line(int x0, int y0, int x1, int y1, Argb c);
  // A thick segment with round ends.
  void Capsule(float x0, float y0, float x1, float y1, float radius, Argb c);
  void Disc(float cx, float cy, float r, Argb c);
  void Ring(float cx, float cy, float r, float thickness, Argb c);
  void Ellipse(float cx, float cy, float rx, float ry, Argb c);
  void Polygon(const std::vector<Pt>& pts, Argb c);
  // Raised (or sunken) bevelled rectangle.
  void Bevel(int x, int y, int w, int h, Argb face, bool sunken, int depth = 2);
  // Adds random brightness noise of +-amount to opaque pixels in the rectangle.
  void Noise(int x, int y, int w, int h, int amount, Rng& rng);
  // Draws another canvas over this one with alpha.
  void Draw(const Canvas& src, int dx, int dy);
  // Replaces every pixel of colour from with to (exact match).
  void Recolor(Argb from, Argb to);

 private:
  int w_ = 0, h_ = 0;
  std::vector<Argb> px_;
};

}  // namespace assetgen
