// The screen backgrounds, drawn with the people and things that the town
// screens' click areas stand on, and the movies' pictures.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assetgen/art.h"
#include "tools/assetgen/figures.h"
#include "tools/assetgen/text.h"

namespace assetgen {
namespace {

constexpr int kW = 429, kH = 293;

struct Box {
  int x, y, w, h;
};

// --- painting helpers --------------------------------------------------------------

void Sky(Canvas& c, int horizon, Argb top, Argb bottom) { c.GradientV(0, 0, c.W(), horizon, top, bottom); }

void Ground(Canvas& c, int top, Argb near, Argb far, const char* seed) {
  c.GradientV(0, top, c.W(), c.H() - top, far, near);
  Rng rng(SeedOf(seed));
  c.Noise(0, top, c.W(), c.H() - top, 6, rng);
  for (int k = 0; k < 90; ++k) {
    const int y = rng.Range(top + 2, c.H() - 1);
    const float r = 0.6f + (y - top) / 90.f;
    c.Ellipse(static_cast<float>(rng.Range(0, c.W())), static_cast<float>(y), r * 1.6f, r, Shade(near, 72));
  }
}

void Mesas(Canvas& c, int base, Argb col, const char* seed) {
  Rng rng(SeedOf(seed));
  int x = -20;
  while (x < c.W()) {
    const int w = rng.Range(50, 120), h = rng.Range(12, 34);
    c.Polygon({{static_cast<float>(x), static_cast<float>(base)}, {x + w * 0.15f, static_cast<float>(base - h)},
               {x + w * 0.8f, static_cast<float>(base - h)}, {static_cast<float>(x + w), static_cast<float>(base)}},
              col);
    x += w + rng.Range(-10, 30);
  }
}

void Sun(Canvas& c, float x, float y, float r, Argb col) {
  c.Disc(x, y, r + 6, WithAlpha(col, 60));
  c.Disc(x, y, r, col);
}

void Planks(Canvas& c, int x, int y, int w, int h, Argb wood, const char* seed, bool vertical = true) {
  Rng rng(SeedOf(seed));
  c.FillRect(x, y, w, h, wood);
  if (vertical)
    for (int px = x; px < x + w; px += 7) {
      c.FillRect(px, y, 1, h, Shade(wood, 60));
      c.FillRect(px + 1, y, 6, h, Shade(wood, rng.Range(88, 112)));
    }
  else
    for (int py = y; py < y + h; py += 6) {
      c.FillRect(x, py, w, 1, Shade(wood, 60));
      c.FillRect(x, py + 1, w, 5, Shade(wood, rng.Range(88, 112)));
    }
  c.Noise(x, y, w, h, 4, rng);
}

void Shack(Canvas& c, int x, int y, int w, int h, Argb wood, const char* seed) {
  Planks(c, x, y, w, h, wood, seed);
  c.Polygon({{x - 6.f, static_cast<float>(y)}, {x + w / 2.f, y - 18.f}, {x + w + 6.f, static_cast<float>(y)}},
            Shade(wood, 55));
  c.FrameRect(x, y, w, h, Shade(wood, 45));
}

// Every door, gap, road and path below is a way off the screen, and the frame
// and all of it stay inside the box it is given (an exit's rectangle).

// A door into the dark inside of the next room; a closed one has a knob.
void Door(Canvas& c, Box b, Argb frame, bool open = true) {
  MarkWayOut(b.x, b.y, b.w, b.h);
  c.FillRect(b.x, b.y, b.w, b.h, frame);
  c.FillRect(b.x + 3, b.y + 3, b.w - 6, b.h - 3, open ? Rgb(18, 14, 10) : Shade(frame, 130));
  if (!open) {
    c.FrameRect(b.x + 6, b.y + 7, b.w - 12, b.h / 2 - 8, Shade(frame, 100));
    c.FrameRect(b.x + 6, b.y + b.h / 2 + 3, b.w - 12, b.h / 2 - 10, Shade(frame, 100));
    c.Disc(b.x + b.w - 7.f, b.y + b.h / 2.f, 1.8f, Rgb(200, 180, 90));
  }
}

// A door standing open onto the street or the desert: the daylight outside,
// with the track that leads away, shows through it.
void Doorway(Canvas& c, Box b, Argb frame, Argb sky, Argb ground) {
  MarkWayOut(b.x, b.y, b.w, b.h);
  c.FillRect(b.x, b.y, b.w, b.h, frame);
  c.FrameRect(b.x, b.y, b.w, b.h, Shade(frame, 55));
  const int x = b.x + 4, y = b.y + 4, w = b.w - 8, h = b.h - 7;
  const int horizon = y + h * 2 / 5;
  c.GradientV(x, y, w, horizon - y, Shade(sky, 85), sky);
  c.GradientV(x, horizon, w, y + h - horizon, ground, Shade(ground, 85));
  const float mid = x + w / 2.f;
  c.Polygon({{mid - 1.5f, static_cast<float>(horizon)}, {mid + 1.5f, static_cast<float>(horizon)},
             {x + w * 0.8f, static_cast<float>(y + h)}, {x + w * 0.2f, static_cast<float>(y + h)}},
            Mix(ground, kWhitePx, 60));
  // The door leaf swung in against the jamb, and the worn threshold.
  c.FillRect(b.x + 1, b.y + 1, 3, b.h - 2, Shade(frame, 70));
  c.FillRect(b.x, b.y + b.h - 3, b.w, 3, Shade(frame, 65));
}

// A road or path that leaves the screen: packed earth with its edges and two
// ruts, ending at the picture's edge.
void Track(Canvas& c, const std::vector<Pt>& edge, Argb earth) {
  float lo = 1e9f, hi = -1e9f, top = 1e9f, bottom = -1e9f;
  for (const Pt& p : edge) lo = std::min(lo, p.x), hi = std::max(hi, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  const int x0 = static_cast<int>(std::floor(lo)), y0 = static_cast<int>(std::floor(top));
  MarkWayOut(x0, y0, static_cast<int>(std::ceil(hi)) - x0 + 1, static_cast<int>(std::ceil(bottom)) - y0 + 1);
  c.Polygon(edge, earth);
  const size_t n = edge.size();
  for (size_t k = 0; k < n; ++k) {
    const Pt a = edge[k], b = edge[(k + 1) % n];
    c.Line(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y), Shade(earth, 80));
  }
  // The ruts: a third and two thirds of the way between the first two and the last two corners.
  if (n >= 4) {
    const Pt a0 = edge[0], a1 = edge[1], b0 = edge[n - 1], b1 = edge[n - 2];
    for (float t : {0.33f, 0.67f}) {
      const Pt p{a0.x + (b0.x - a0.x) * t, a0.y + (b0.y - a0.y) * t};
      const Pt q{a1.x + (b1.x - a1.x) * t, a1.y + (b1.y - a1.y) * t};
      c.Capsule(p.x, p.y, q.x, q.y, 0.8f, Shade(earth, 82));
    }
  }
}

// A post with a blank arrow board pointing the way (dx -1 left, 1 right).
void Signpost(Canvas& c, int x, int y, int dx, Argb wood) {
  c.FillRect(x - 1, y, 3, 22, Shade(wood, 60));
  const float tip = x + dx * 14.f, back = x - dx * 6.f;
  c.Polygon({{back, y + 2.f}, {tip - dx * 4.f, y + 2.f}, {tip, y + 6.f}, {tip - dx * 4.f, y + 10.f}, {back, y + 10.f}}, wood);
  c.Line(static_cast<int>(back), y + 6, static_cast<int>(tip - dx * 5), y + 6, Shade(wood, 70));
}

void Window(Canvas& c, int x, int y, int w, int h, Argb glass) {
  c.FillRect(x - 1, y - 1, w + 2, h + 2, Rgb(30, 24, 18));
  c.FillRect(x, y, w, h, glass);
  c.FillRect(x + w / 2, y, 1, h, Rgb(30, 24, 18));
}

void Sign(Canvas& c, Box b, const char* text, Argb board, Argb ink, int size = 9) {
  c.FillRect(b.x, b.y, b.w, b.h, Shade(board, 50));
  c.FillRect(b.x + 1, b.y + 1, b.w - 2, b.h - 2, board);
  TextStyle st;
  st.size = size;
  st.color = ink;
  st.align = Align::Center;
  DrawTextBox(c, b.x + 2, b.y, b.w - 4, b.h, text, st);
}

}  // namespace

// The battle screen's way back to the map, the picture of its exit strip
// (25 x 225 at the screen's right edge, of which the 21 columns left of that
// edge show): a trodden path that bends off the edge, with a post pointing
// along it. It is drawn only while the strip is there to take the player, so
// the grounds show no way of their own; it darkens whatever lies under it
// rather than covering it, and so lies on every ground. The words of the
// second figure run over the strip's top (y 48 to 81), where it is clear.
Canvas WayOffTheRightEdge() {
  Canvas c(25, 225);
  // The path's middle line, from its near end at the strip's foot, where it
  // fades into the ground, round to its far end beyond the edge.
  auto at = [](float t) {
    const float u = 1 - t;
    return Pt{u * u * 3 + 2 * u * t * 5 + t * t * 28, u * u * 230 + 2 * u * t * 150 + t * t * 126};
  };
  constexpr int kSteps = 240;
  int x0 = c.W(), y0 = c.H(), x1 = -1, y1 = -1;
  for (int y = 0; y < c.H(); ++y)
    for (int x = 0; x < c.W(); ++x) {
      float best = 1e9f, bestT = 0;
      for (int k = 0; k <= kSteps; ++k) {
        const float t = static_cast<float>(k) / kSteps;
        const Pt p = at(t);
        const float d = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
        if (d < best) best = d, bestT = t;
      }
      const float d = std::sqrt(best), half = 10.f - 4.f * bestT;
      if (d > half) continue;
      int alpha = 74;
      if (d > half - 1.2f) alpha += 34;                      // the trodden edge
      if (std::fabs(d - half * 0.45f) < 0.7f) alpha += 22;   // the ruts
      alpha = static_cast<int>(alpha * std::min(1.f, bestT / 0.3f));
      if (alpha <= 0) continue;
      c.Blend(x, y, Rgb(40, 26, 12, alpha));
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  MarkWayOut(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  Signpost(c, 7, 110, 1, Rgb(90, 66, 42));
  return c;
}

// The battle figures' taunts show at (224, 24) and (312, 48): a rock ridge
// across the top of the ground, in its own shadow, keeps them on a deep and
// even band.
void RidgeInShadow(Canvas& c, int groundKind) {
  const Argb rock = Shade(GroundTone(groundKind), 38);
  Rng rng(SeedOf("ridge"));
  // The crest, broken against the far ground and lit along its edge.
  std::vector<Pt> crest{{0, 16}};
  for (int x = 0; x <= c.W(); x += 10) crest.push_back({static_cast<float>(x), 6.f + rng.Range(0, 7)});
  crest.push_back({static_cast<float>(c.W()), 16});
  c.Polygon(crest, Shade(GroundTone(groundKind), 64));
  for (Pt& p : crest) p.y += 2;
  c.Polygon(crest, rock);
  c.FillRect(0, 15, c.W(), 76, rock);
  // Faint strata in the shade, too faint to stand out behind the words.
  for (int y = 30; y < 88; y += 13)
    for (int x = rng.Range(-40, 0); x < c.W(); x += rng.Range(50, 90))
      c.FillRect(x, y + rng.Range(-2, 2), rng.Range(20, 44), 1, Shade(rock, 88));
  std::vector<Pt> foot{{0, 90}};
  for (int x = 0; x <= c.W(); x += 12) foot.push_back({static_cast<float>(x), 90.f + rng.Range(0, 6)});
  foot.push_back({static_cast<float>(c.W()), 90});
  c.Polygon(foot, rock);
}

namespace {

// A room seen from its doorway: back wall, floor, side walls.
void Room(Canvas& c, Argb wall, Argb floor, int wallBottom, const char* seed) {
  c.GradientV(0, 0, kW, wallBottom, Shade(wall, 80), wall);
  c.GradientV(0, wallBottom, kW, kH - wallBottom, Shade(floor, 85), floor);
  Rng rng(SeedOf(seed));
  c.Noise(0, 0, kW, kH, 5, rng);
  for (int x = 0; x < kW; x += 18) c.Line(x, wallBottom, x + (x - kW / 2) / 3, kH, Shade(floor, 80));
  c.FillRect(0, wallBottom - 3, kW, 3, Shade(wall, 55));
}

void Crate(Canvas& c, int x, int y, int w, int h, Argb wood) {
  c.FillRect(x, y, w, h, Shade(wood, 50));
  c.FillRect(x + 1, y + 1, w - 2, h - 2, wood);
  c.Line(x + 1, y + 1, x + w - 2, y + h - 2, Shade(wood, 65));
  c.Line(x + w - 2, y + 1, x + 1, y + h - 2, Shade(wood, 65));
  c.FrameRect(x + 1, y + 1, w - 2, h - 2, Shade(wood, 70));
}

void Barrel(Canvas& c, int x, int y, int w, int h, Argb col) {
  c.FillRect(x, y, w, h, Shade(col, 50));
  c.FillRect(x + 1, y + 1, w - 2, h - 2, col);
  c.FillRect(x + 1, y + h / 4, w - 2, 2, Shade(col, 60));
  c.FillRect(x + 1, y + h * 3 / 4, w - 2, 2, Shade(col, 60));
  c.FillRect(x + 2, y + 2, 2, h - 4, Shade(col, 130));
}

void Cactus(Canvas& c, Box b) {
  const Argb g = Rgb(70, 120, 60), d = Rgb(30, 60, 30);
  const float cx = b.x + b.w / 2.f;
  c.Capsule(cx, b.y + 4.f, cx, b.y + b.h - 2.f, b.w * 0.22f + 1, d);
  c.Capsule(cx, b.y + 4.f, cx, b.y + b.h - 2.f, b.w * 0.22f, g);
  c.Capsule(cx, b.y + b.h * 0.5f, cx - b.w * 0.4f, b.y + b.h * 0.45f, 2.5f, g);
  c.Capsule(cx - b.w * 0.4f, b.y + b.h * 0.45f, cx - b.w * 0.4f, b.y + b.h * 0.25f, 2.5f, g);
  c.Capsule(cx, b.y + b.h * 0.4f, cx + b.w * 0.4f, b.y + b.h * 0.38f, 2.5f, g);
  c.Capsule(cx + b.w * 0.4f, b.y + b.h * 0.38f, cx + b.w * 0.4f, b.y + b.h * 0.15f, 2.5f, g);
}

void Campfire(Canvas& c, Box b) {
  const float cx = b.x + b.w / 2.f, by = b.y + b.h - 3.f;
  for (int k = 0; k < 5; ++k) c.Capsule(cx - 12 + k * 6.f, by + 1, cx + 8 - k * 4.f, by - 2, 1.6f, Rgb(80, 50, 30));
  c.Polygon({{cx - 9, by}, {cx - 3, by - 14}, {cx, by - 7}, {cx + 4, by - 16}, {cx + 9, by}}, Rgb(230, 110, 30));
  c.Polygon({{cx - 5, by}, {cx - 1, by - 9}, {cx + 5, by}}, Rgb(255, 220, 90));
}

void Pot(Canvas& c, Box b, bool fruit) {
  const float cx = b.x + b.w / 2.f, cy = b.y + b.h * 0.62f;
  c.Ellipse(cx, cy, b.w * 0.46f + 1, b.h * 0.36f + 1, Rgb(50, 26, 14));
  c.Ellipse(cx, cy, b.w * 0.46f, b.h * 0.36f, Rgb(170, 90, 50));
  c.FillRect(static_cast<int>(cx - b.w * 0.25f), b.y + static_cast<int>(b.h * 0.2f), static_cast<int>(b.w * 0.5f), 3,
             Rgb(140, 70, 40));
  if (fruit)
    for (int k = 0; k < 3; ++k) c.Disc(cx - 6 + k * 6.f, b.y + b.h * 0.2f, 3.5f, k == 1 ? Rgb(130, 60, 140) : Rgb(200, 140, 40));
}

void Shelf(Canvas& c, Box b, Argb wood, const char* seed) {
  MarkShelf(b.x, b.y, b.w, b.h);
  Rng rng(SeedOf(seed));
  c.FillRect(b.x, b.y, b.w, b.h, Shade(wood, 45));
  c.FillRect(b.x + 2, b.y + 2, b.w - 4, b.h - 4, Shade(wood, 70));
  for (int y = b.y + b.h / 3; y < b.y + b.h; y += b.h / 3) {
    c.FillRect(b.x + 1, y - 2, b.w - 2, 3, wood);
    for (int x = b.x + 4; x < b.x + b.w - 6; x += rng.Range(6, 11))
      c.FillRect(x, y - 2 - rng.Range(4, 8), rng.Range(3, 6), 0 + rng.Range(4, 8),
                 Rgb(rng.Range(80, 200), rng.Range(60, 160), rng.Range(40, 120)));
  }
}

void Counter(Canvas& c, int x, int y, int w, int h, Argb wood) {
  Planks(c, x, y + 4, w, h - 4, wood, "counter", false);
  c.FillRect(x - 3, y, w + 6, 5, Shade(wood, 130));
  c.FillRect(x - 3, y + 4, w + 6, 1, Shade(wood, 50));
}

void Table(Canvas& c, float cx, float top, float w, Argb wood) {
  c.Ellipse(cx, top, w / 2, w / 7, Shade(wood, 50));
  c.Ellipse(cx, top - 1, w / 2 - 1, w / 7 - 1, wood);
  c.FillRect(static_cast<int>(cx - 2), static_cast<int>(top), 4, static_cast<int>(w / 3), Shade(wood, 60));
}

void Bottles(Canvas& c, int x, int y, int n) {
  for (int k = 0; k < n; ++k) {
    const Argb g = k % 3 == 0 ? Rgb(60, 120, 60) : k % 3 == 1 ? Rgb(130, 80, 40) : Rgb(150, 150, 160);
    c.FillRect(x + k * 7, y, 5, 11, g);
    c.FillRect(x + k * 7 + 1, y - 4, 3, 4, g);
  }
}

void Lamp(Canvas& c, int x, int y) {
  c.Line(x, 0, x, y, Rgb(40, 36, 30));
  c.Disc(static_cast<float>(x), static_cast<float>(y + 3), 9, Rgb(255, 220, 140, 50));
  c.Disc(static_cast<float>(x), static_cast<float>(y + 3), 3.5f, Rgb(255, 230, 160));
}

void Skulls(Canvas& c, Box b) {
  const Argb wood = Rgb(100, 70, 40), bone = Rgb(226, 218, 196);
  c.Capsule(b.x + 2.f, b.y + 2.f, b.x + 2.f, b.y + b.h - 1.f, 1.4f, wood);
  c.Capsule(b.x + b.w - 2.f, b.y + 2.f, b.x + b.w - 2.f, b.y + b.h - 1.f, 1.4f, wood);
  for (int k = 0; k < 4; ++k) {
    const float y = b.y + 8.f + k * (b.h - 12) / 4.f;
    c.Capsule(b.x + 1.f, y - 4, b.x + b.w - 1.f, y - 4, 0.8f, wood);
    c.Disc(b.x + b.w / 2.f, y, 4.f, bone);
    c.Set(b.x + b.w / 2 - 2, static_cast<int>(y), Rgb(30, 20, 10));
    c.Set(b.x + b.w / 2 + 1, static_cast<int>(y), Rgb(30, 20, 10));
  }
}

// A computer; a broken one has a dead screen and dark lamps.
void Terminal(Canvas& c, Box b, bool working = true) {
  c.FillRect(b.x, b.y + b.h / 4, b.w, b.h * 3 / 4, Rgb(20, 22, 24));
  c.FillRect(b.x + 1, b.y + b.h / 4 + 1, b.w - 2, b.h * 3 / 4 - 2, working ? Rgb(96, 100, 104) : Rgb(52, 56, 60));
  c.FillRect(b.x + 5, b.y, b.w - 10, b.h / 2, Rgb(20, 22, 24));
  c.FillRect(b.x + 7, b.y + 2, b.w - 14, b.h / 2 - 4, working ? Rgb(30, 90, 50) : Rgb(26, 36, 30));
  if (!working) return;
  for (int y = b.y + 4; y < b.y + b.h / 2 - 3; y += 3) c.FillRect(b.x + 9, y, (b.w - 20) * ((y % 7) + 3) / 10, 1, Rgb(120, 240, 140));
  for (int k = 0; k < 5; ++k) c.FillRect(b.x + 4 + k * (b.w - 8) / 5, b.y + b.h * 3 / 4, 3, 3, k % 2 ? Rgb(230, 60, 40) : Rgb(60, 200, 80));
}

// A figure stood in a click area: as tall as the area, feet on its bottom.
void Person(Canvas& c, Box b, Look look, int facing, Held held = Held::None) {
  look.held = held;
  Look unit = look;
  unit.scale = 1.f;
  look.scale = b.h / BodyHeight(unit) * 0.97f;
  Pose p = held == Held::None ? StandPose(look, b.x + b.w / 2.f, b.y + b.h - 1.f) : HoldPose(look, b.x + b.w / 2.f, b.y + b.h - 1.f);
  DrawFigure(c, look, p, facing);
}

// A body lying along a click area.
void Body(Canvas& c, Box b, Look look, int facing, bool blood) {
  look.scale = b.w / 48.f;
  Canvas tmp(b.w + 60, b.h + 40);
  Pose p = LyingPose(look, tmp.W() / 2.f, tmp.H() - 4.f);
  DrawFigure(tmp, look, p, facing);
  int lo = tmp.W(), hi = -1, top = tmp.H(), bottom = -1;
  for (int y = 0; y < tmp.H(); ++y)
    for (int x = 0; x < tmp.W(); ++x)
      if (A(tmp.Get(x, y))) lo = std::min(lo, x), hi = std::max(hi, x), top = std::min(top, y), bottom = std::max(bottom, y);
  if (hi < lo) return;
  const int dx = b.x + (b.w - (hi - lo + 1)) / 2 - lo, dy = b.y + b.h - 1 - bottom;
  if (blood) c.Ellipse(b.x + b.w / 2.f, b.y + b.h - 3.f, b.w * 0.5f, 4.f, Rgb(110, 20, 14, 200));
  c.Draw(tmp, dx, dy);
}

// The place's name in large type on a dark plate.
void Caption(Canvas& c, const std::string& text, int cx, int top, Align align = Align::Center) {
  const int size = 16;
  const int tw = TextWidth(text, size, true), th = TextHeight(size, true);
  int left = align == Align::Center ? cx - tw / 2 : align == Align::Left ? cx : cx - tw;
  left = std::clamp(left, 4, c.W() - tw - 4);
  c.FillRect(left - 6, top, tw + 12, th + 4, Rgb(0, 0, 0, 150));
  c.FrameRect(left - 6, top, tw + 12, th + 4, Rgb(230, 200, 120, 160));
  TextStyle st;
  st.size = size;
  st.color = Rgb(250, 232, 170);
  st.shadow = Rgb(0, 0, 0);
  DrawText(c, left, top + 2, text, st);
}
void TownCaption(Canvas& c, const std::string& text) { Caption(c, text, kW / 2, 266); }
void FightCaption(Canvas& c, const std::string& text) { Caption(c, text, 8, 6, Align::Left); }

Look Townsman(Argb shirt, Argb pants, Gear gear = Gear::None, Argb gearCol = Rgb(90, 80, 60)) {
  Look l;
  l.shirt = shirt;
  l.pants = pants;
  l.headGear = gear;
  l.gear = gearCol;
  return l;
}

Look Woman(Argb dress, Argb hair, bool robe = true) {
  Look l;
  l.female = true;
  l.robe = robe;
  l.shirt = dress;
  l.pants = Shade(dress, 70);
  l.hair = hair;
  l.headGear = Gear::LongHair;
  l.skin = Rgb(228, 186, 152);
  return l;
}

Look Ranger() {
  Look l;
  l.shirt = Rgb(96, 104, 64);
  l.pants = Rgb(72, 78, 52);
  l.headGear = Gear::Helmet;
  l.gear = Rgb(78, 86, 58);
  return l;
}

Look Slaver() {
  Look l;
  l.shirt = Rgb(118, 74, 40);
  l.pants = Rgb(74, 52, 36);
  l.hair = l.skin;
  return l;
}

// --- the screens -----------------------------------------------------------------------

Canvas KlamathStreet() {
  Canvas c(kW, kH);
  // The street runs away to the top left, where the bar stands at its far end.
  Sky(c, 40, Rgb(120, 160, 196), Rgb(224, 206, 170));
  Mesas(c, 40, Rgb(170, 130, 100), "k1m");
  Ground(c, 40, Rgb(196, 160, 106), Rgb(214, 184, 134), "k1g");
  // The bar's front, its roof above the picture: the sign and the door under
  // it are the way in (0, 0, 113 x 57); it stands on a boardwalk.
  Planks(c, 0, 0, 118, 58, Rgb(124, 88, 56), "k1bar");
  c.FrameRect(0, -1, 118, 59, Rgb(60, 40, 24));
  c.FillRect(0, 57, 122, 4, Rgb(96, 68, 42));
  Sign(c, {4, 2, 106, 14}, "Золотой Гекко", Rgb(60, 40, 24), Rgb(250, 210, 90), 8);
  Window(c, 10, 26, 20, 16, Rgb(70, 90, 100));
  Window(c, 86, 26, 20, 16, Rgb(70, 90, 100));
  Door(c, {42, 18, 32, 39}, Rgb(70, 46, 28));
  // The Buckners' house at the right with its sign and its door (384, 88).
  Shack(c, 296, 60, 133, 130, Rgb(150, 112, 76), "k1house");
  Window(c, 318, 110, 22, 18, Rgb(90, 120, 140));
  Door(c, {384, 88, 25, 73}, Rgb(90, 60, 36), false);
  c.Capsule(331, 22, 331, 60, 1.5f, Rgb(60, 40, 24));
  Sign(c, {304, 28, 57, 40}, "Дом Бакнеров", Rgb(210, 190, 150), Rgb(60, 30, 20), 9);
  // A broken fire installation from before the war (232, 40, 17 x 41).
  c.FillRect(236, 50, 9, 31, Rgb(40, 20, 16));
  c.FillRect(237, 51, 7, 29, Rgb(176, 40, 32));
  c.Disc(240.5f, 48, 5, Rgb(150, 30, 24));
  c.FillRect(232, 60, 17, 4, Rgb(150, 30, 24));
  c.Line(244, 68, 248, 74, Rgb(120, 110, 100));
  // A pot of fruit (32, 240).
  Pot(c, {32, 240, 33, 33}, true);
  // The road out of town, off the bottom right corner (320, 232, 113 x 65).
  Track(c, {{352, 234}, {324, 292}, {428, 292}, {396, 234}}, Rgb(176, 140, 96));
  Signpost(c, 412, 238, 1, Rgb(110, 80, 50));
  Barrel(c, 130, 150, 16, 22, Rgb(110, 80, 50));
  Crate(c, 96, 156, 24, 18, Rgb(150, 110, 70));
  TownCaption(c, "Кламат");
  return c;
}

Canvas KlamathBar() {
  Canvas c(kW, kH);
  Room(c, Rgb(120, 86, 56), Rgb(100, 72, 46), 130, "k3");
  Planks(c, 0, 0, kW, 130, Rgb(116, 82, 52), "k3wall");
  Lamp(c, 120, 30);
  Lamp(c, 300, 26);
  // The bar counter with bottles behind it, the manager at its end (328, 88).
  Shelf(c, {250, 26, 150, 56}, Rgb(110, 74, 44), "k3shelf");
  Bottles(c, 262, 60, 8);
  Counter(c, 240, 124, 189, 40, Rgb(130, 90, 56));
  Person(c, {328, 88, 33, 49}, Townsman(Rgb(190, 180, 160), Rgb(70, 60, 50)), -1);
  // The guests.
  Table(c, 130, 160, 60, Rgb(120, 84, 50));
  Table(c, 200, 170, 50, Rgb(120, 84, 50));
  Person(c, {104, 112, 25, 57}, Townsman(Rgb(120, 110, 80), Rgb(80, 70, 55), Gear::Hat, Rgb(110, 90, 60)), 1);
  Person(c, {192, 128, 25, 41}, Woman(Rgb(150, 90, 110), Rgb(160, 150, 140)), -1);
  Person(c, {72, 184, 33, 33}, Townsman(Rgb(90, 60, 40), Rgb(60, 50, 40)), 1);
  // The way out to the street (320, 240, 113 x 57).
  Doorway(c, {324, 240, 105, 53}, Rgb(90, 62, 38), Rgb(150, 180, 206), Rgb(206, 172, 118));
  TownCaption(c, "Бар 'Золотой Гекко'");
  return c;
}

Canvas BucknerHouse() {
  Canvas c(kW, kH);
  Room(c, Rgb(150, 120, 90), Rgb(110, 84, 60), 120, "k2");
  Planks(c, 0, 0, kW, 120, Rgb(140, 110, 80), "k2wall", false);
  Window(c, 200, 30, 40, 32, Rgb(140, 170, 190));
  Shelf(c, {330, 20, 80, 70}, Rgb(110, 76, 48), "k2shelf");
  Lamp(c, 150, 20);
  Table(c, 150, 190, 70, Rgb(120, 86, 56));
  Counter(c, 240, 150, 110, 30, Rgb(130, 94, 60));
  Person(c, {264, 112, 25, 65}, Woman(Rgb(90, 120, 160), Rgb(60, 40, 30)), -1);
  Person(c, {136, 184, 25, 41}, Townsman(Rgb(120, 130, 90), Rgb(80, 70, 50), Gear::Cap, Rgb(90, 100, 70)), 1);
  Look bob = Townsman(Rgb(170, 150, 120), Rgb(90, 80, 60));
  bob.bulky = true;
  Person(c, {48, 160, 17, 33}, bob, 1);
  Person(c, {112, 160, 9, 57}, Woman(Rgb(110, 90, 80), Rgb(190, 190, 190)), 1);
  // The door back to the street (0, 208, 41 x 89).
  Doorway(c, {0, 208, 41, 85}, Rgb(90, 60, 36), Rgb(150, 180, 206), Rgb(206, 172, 118));
  TownCaption(c, "Дом Бакнеров");
  return c;
}

Canvas DenStreet(bool ambush) {
  Canvas c(kW, kH);
  Sky(c, 36, ambush ? Rgb(60, 30, 40) : Rgb(150, 150, 160), ambush ? Rgb(150, 70, 50) : Rgb(200, 180, 150));
  Mesas(c, 36, ambush ? Rgb(90, 50, 50) : Rgb(150, 130, 110), "d1m");
  Ground(c, 36, Rgb(130, 112, 90), Rgb(150, 134, 110), "d1g");
  // The way out to the desert, top left (0, 0, 113 x 65): the road leaves the
  // street for the horizon, a signpost at its side.
  Track(c, {{18, 37}, {2, 64}, {104, 64}, {34, 37}}, Rgb(170, 150, 116));
  for (int k = 0; k < 8; ++k) c.FillRect(0, 56 + k, 110, 1, Rgb(142, 124, 100, 20 + k * 22));  // it fades into the street
  Signpost(c, 84, 38, -1, Rgb(100, 76, 50));
  // Ruined brick buildings along the street.
  Planks(c, 124, 10, 120, 94, Rgb(120, 70, 56), "d1bricks", false);
  for (int k = 0; k < 3; ++k) Window(c, 138 + k * 36, 30, 18, 22, Rgb(40, 40, 46));
  // The casino at the right, its doors the way in (392, 64, 41 x 73).
  Planks(c, 330, 10, 99, 150, Rgb(90, 40, 50), "d1casino", false);
  Sign(c, {336, 16, 86, 22}, "КАЗИНО", Rgb(40, 10, 16), Rgb(255, 80, 90), 12);
  Door(c, {392, 64, 37, 73}, Rgb(160, 130, 40));
  // Tubby's shop, bottom left, its door the way in (0, 224, 41 x 73).
  Planks(c, 0, 170, 80, 123, Rgb(100, 90, 70), "d1shop");
  Sign(c, {4, 176, 72, 16}, "Лавка Табби", Rgb(50, 40, 30), Rgb(230, 210, 150), 8);
  Door(c, {0, 224, 40, 69}, Rgb(70, 56, 40));
  // A broken paper-vending machine (264, 32).
  c.FillRect(270, 32, 38, 49, Rgb(30, 40, 60));
  c.FillRect(272, 34, 34, 45, Rgb(60, 90, 140));
  c.FillRect(276, 40, 26, 14, Rgb(180, 190, 200));
  c.Line(276, 40, 302, 54, Rgb(40, 40, 40));
  Sign(c, {275, 58, 28, 10}, "ГАЗЕТЫ", Rgb(200, 190, 120), Rgb(40, 30, 20), 6);
  // Julius, a small boy (360, 96), and the junkie healer (16, 80).
  Person(c, {360, 112, 9, 25}, Townsman(Rgb(170, 60, 40), Rgb(70, 70, 90)), -1);
  Person(c, {16, 80, 17, 45}, Townsman(Rgb(90, 100, 70), Rgb(60, 60, 50)), 1);
  Barrel(c, 240, 150, 16, 24, Rgb(90, 90, 96));
  Crate(c, 200, 160, 26, 20, Rgb(120, 96, 60));
  if (ambush) {
    // The ambush: men with knives and guns out of the casino.
    const Look thug = Townsman(Rgb(60, 56, 50), Rgb(40, 36, 34), Gear::Bandana, Rgb(150, 30, 30));
    for (int k = 0; k < 6; ++k)
      Person(c, {300 + (k % 3) * 36 - (k / 3) * 20, 120 + (k / 3) * 40, 22, 60}, thug, -1, k % 2 ? Held::Smg : Held::Pistol);
    c.FillRect(0, 0, kW, kH, Rgb(120, 0, 0, 50));
    TownCaption(c, "Ден - засада");
  } else {
    TownCaption(c, "Ден");
  }
  return c;
}

Canvas TubbyShop() {
  Canvas c(kW, kH);
  // The two friends' words show over their heads, from (96, 0) to (265, 65):
  // the wall there is bare, dim panelling, the shelves and the lamp keep to
  // the sides, and the friend who stands in it is dressed in dark colours.
  Room(c, Rgb(70, 62, 48), Rgb(90, 80, 64), 130, "d2");
  Shelf(c, {10, 20, 82, 90}, Rgb(100, 80, 56), "d2shelf1");
  Shelf(c, {270, 10, 148, 80}, Rgb(100, 80, 56), "d2shelf2");
  Lamp(c, 40, 10);
  // Tubby (32, 56) behind his counter, his friends (187, 64) and (152, 16),
  // and the table of goods (232, 104).
  Person(c, {32, 56, 17, 49}, Townsman(Rgb(150, 130, 100), Rgb(80, 70, 60)), 1);
  Counter(c, 10, 100, 100, 26, Rgb(120, 96, 64));
  Person(c, {187, 64, 17, 57}, Townsman(Rgb(190, 50, 40), Rgb(60, 60, 70)), -1);
  Look fat = Townsman(Rgb(58, 54, 50), Rgb(48, 42, 38), Gear::Hat, Rgb(40, 34, 28));
  fat.skin = Rgb(122, 88, 62);
  fat.bulky = true;
  Person(c, {152, 16, 25, 41}, fat, 1);
  c.FillRect(232, 118, 57, 20, Rgb(70, 50, 30));
  c.FillRect(234, 116, 53, 4, Rgb(140, 104, 64));
  Rng rng(SeedOf("d2goods"));
  for (int k = 0; k < 6; ++k)
    c.FillRect(236 + k * 8, 108 + rng.Range(0, 4), 6, 8 - rng.Range(0, 3), Rgb(rng.Range(90, 200), rng.Range(80, 180), rng.Range(60, 160)));
  // The door out to the street (312, 184, 41 x 65).
  Doorway(c, {312, 184, 41, 65}, Rgb(70, 56, 40), Rgb(170, 168, 170), Rgb(150, 134, 110));
  TownCaption(c, "Лавка Табби");
  return c;
}

Canvas CasinoHall() {
  Canvas c(kW, kH);
  Room(c, Rgb(90, 30, 40), Rgb(60, 20, 26), 120, "d3");
  for (int x = 0; x < kW; x += 30) c.FillRect(x, 0, 12, 120, Rgb(110, 40, 50));
  Lamp(c, 110, 28);
  Lamp(c, 240, 24);
  // The roulette table and its croupier (88, 128); the players.
  c.Ellipse(130, 170, 60, 18, Rgb(30, 60, 30));
  c.Ellipse(130, 168, 57, 16, Rgb(40, 110, 50));
  c.Disc(120, 166, 9, Rgb(90, 50, 30));
  c.Disc(120, 166, 6, Rgb(180, 30, 30));
  c.Disc(120, 166, 2, Rgb(230, 220, 120));
  Person(c, {88, 128, 17, 33}, Townsman(Rgb(230, 230, 230), Rgb(30, 30, 30)), 1);
  Person(c, {200, 136, 17, 57}, Townsman(Rgb(110, 110, 150), Rgb(50, 50, 60)), -1);
  Person(c, {184, 200, 17, 49}, Townsman(Rgb(140, 120, 90), Rgb(70, 60, 50), Gear::Hat, Rgb(60, 50, 40)), -1);
  Person(c, {40, 160, 17, 25}, Townsman(Rgb(200, 40, 40), Rgb(60, 60, 70)), 1);
  // The doors: back to the street (0, 208) and on to the bar (392, 0).
  Doorway(c, {0, 208, 41, 85}, Rgb(160, 130, 40), Rgb(170, 168, 170), Rgb(150, 134, 110));
  Door(c, {392, 0, 37, 217}, Rgb(160, 130, 40));
  Sign(c, {397, 96, 27, 14}, "БАР", Rgb(40, 10, 14), Rgb(255, 200, 100), 7);
  TownCaption(c, "Казино - игровой зал");
  return c;
}

Canvas CasinoBar() {
  Canvas c(kW, kH);
  Room(c, Rgb(80, 34, 40), Rgb(56, 24, 28), 120, "d4");
  Shelf(c, {260, 20, 150, 70}, Rgb(80, 50, 36), "d4shelf");
  Bottles(c, 270, 58, 9);
  Lamp(c, 330, 14);
  Counter(c, 250, 166, 179, 40, Rgb(110, 60, 40));
  // Becky (288, 136), Liein with her beer (240, 192), Hayson (144, 200).
  Person(c, {288, 136, 17, 33}, Woman(Rgb(200, 180, 60), Rgb(150, 40, 30)), -1);
  Person(c, {240, 192, 17, 57}, Woman(Rgb(70, 130, 150), Rgb(220, 190, 100), false), -1, Held::Bottle);
  Person(c, {144, 200, 17, 49}, Townsman(Rgb(100, 100, 90), Rgb(60, 60, 54), Gear::Cap, Rgb(40, 40, 40)), 1);
  // The back room's door (224, 72) and the way back to the hall (0, 128).
  Door(c, {224, 72, 33, 73}, Rgb(90, 60, 40), false);
  Door(c, {0, 128, 25, 165}, Rgb(160, 130, 40));
  TownCaption(c, "Казино - бар");
  return c;
}

Canvas DarkRoom() {
  Canvas c(kW, kH);
  Room(c, Rgb(40, 36, 34), Rgb(30, 28, 26), 130, "d5");
  // Light from the door back to the bar (72, 80).
  c.Polygon({{72, 80}, {185, 80}, {260, 293}, {20, 293}}, Rgb(220, 180, 120, 40));
  MarkWayOut(72, 80, 113, 65);
  c.FillRect(72, 80, 113, 65, Rgb(50, 36, 24));
  c.GradientV(75, 83, 107, 62, Rgb(170, 120, 80), Rgb(220, 180, 120));
  for (int k = 0; k < 4; ++k) c.FillRect(75, 100 + k * 11, 107, 3, Rgb(120, 84, 50));  // the stairs up to the bar
  // The broken still (208, 104) and the boxes (256, 224) and (296, 176).
  c.FillRect(212, 120, 26, 50, Rgb(50, 40, 30));
  c.Ellipse(225, 130, 14, 16, Rgb(140, 100, 60));
  c.Ellipse(225, 126, 10, 8, Rgb(170, 130, 80));
  c.Capsule(225, 110, 240, 104, 2, Rgb(150, 120, 80));
  c.Capsule(240, 104, 240, 150, 1.5f, Rgb(150, 120, 80));
  Crate(c, 258, 226, 46, 22, Rgb(110, 90, 60));
  Crate(c, 298, 180, 30, 36, Rgb(90, 76, 52));
  Crate(c, 328, 186, 32, 30, Rgb(100, 80, 56));
  c.FillRect(0, 0, kW, kH, Rgb(0, 0, 0, 60));
  TownCaption(c, "Задняя комната");
  return c;
}

Canvas Outpost() {
  Canvas c(kW, kH);
  // A dim bunker: Korgan's words at his locker show over the computer, from
  // (112, 96) to (257, 129), so the wall, the dead screen and the metal there
  // are deep and even.
  Room(c, Rgb(66, 68, 62), Rgb(86, 86, 76), 130, "rb");
  for (int x = 0; x < kW; x += 40) c.FillRect(x, 0, 2, 130, Rgb(54, 56, 50));
  Sign(c, {150, 14, 120, 20}, "АВАНПОСТ", Rgb(50, 60, 90), Rgb(230, 230, 240), 11);
  // Korgan's locker (248, 40), the own shelf (344, 112), the computer
  // (152, 88) and the service shelf (80, 80).
  c.FillRect(248, 40, 25, 81, Rgb(30, 34, 30));
  c.FillRect(250, 42, 21, 77, Rgb(62, 78, 62));
  for (int y = 48; y < 60; y += 3) c.FillRect(254, y, 13, 1, Rgb(50, 60, 50));
  c.FillRect(266, 80, 3, 6, Rgb(200, 190, 120));
  Shelf(c, {344, 112, 41, 57}, Rgb(110, 90, 60), "rbown");
  Terminal(c, {152, 88, 73, 33}, false);
  c.FillRect(150, 121, 77, 24, Rgb(70, 60, 44));
  Shelf(c, {80, 80, 49, 73}, Rgb(100, 84, 56), "rbservice");
  // The door out to the desert (368, 216, 65 x 81).
  Doorway(c, {368, 216, 61, 77}, Rgb(70, 72, 64), Rgb(150, 176, 200), Rgb(206, 176, 126));
  // A banner of the patrol.
  c.FillRect(20, 20, 40, 50, Rgb(60, 90, 160));
  c.Polygon({{40, 30}, {52, 50}, {28, 50}}, Rgb(230, 210, 120));
  TownCaption(c, "Аванпост рейнджеров");
  return c;
}

Canvas SlaverPostAfter(bool won) {
  Canvas c(kW, kH);
  // A high horizon: the fallen lie all over the yard, up to its far edge.
  Sky(c, 34, won ? Rgb(150, 170, 190) : Rgb(110, 90, 90), won ? Rgb(220, 200, 160) : Rgb(180, 130, 100));
  Mesas(c, 34, Rgb(150, 110, 90), "sbm");
  Ground(c, 34, Rgb(170, 136, 96), Rgb(190, 160, 120), won ? "sbsd" : "sbrd");
  // The post: a shack, a cage, burnt timbers.
  Shack(c, 30, 60, 110, 70, Rgb(110, 80, 50), "sbshack");
  for (int k = 0; k < 6; ++k) c.FillRect(150 + k * 8, 80, 2, 50, Rgb(60, 50, 40));
  c.FillRect(150, 80, 42, 2, Rgb(60, 50, 40));
  for (int k = 0; k < 6; ++k) c.Disc(80.f + k * 4, 46.f - k * 6, 6.f + k, Rgb(70, 66, 64, 140));
  // The fallen: rangers after the lost raid, slavers after the won one.
  const Box lost[4] = {{256, 40, 65, 33}, {272, 144, 73, 33}, {166, 176, 73, 33}, {96, 144, 49, 33}};
  const Box winners[4] = {{296, 96, 65, 33}, {240, 174, 57, 33}, {192, 216, 41, 33}, {120, 176, 49, 33}};
  for (int k = 0; k < 4; ++k) Body(c, won ? winners[k] : lost[k], won ? Slaver() : Ranger(), k % 2 ? 1 : -1, true);
  // The way back to the map, off the bottom right corner (368, 216, 65 x 81).
  Track(c, {{398, 218}, {370, 292}, {428, 292}, {428, 218}}, Rgb(160, 128, 90));
  Signpost(c, 412, 222, 1, Rgb(100, 76, 50));
  TownCaption(c, won ? "Торговая точка: победа рейнджеров" : "Торговая точка: отряд пал");
  return c;
}

Canvas SlaverCamp() {
  Canvas c(kW, kH);
  // Dusk: the end movie's yellow lines stand in the dark sky at the top left
  // (48, 64) and over the ashes round the fire (96, 216), so both are deep
  // and even; the low sun and the lit tents keep to the right.
  Sky(c, 122, Rgb(22, 18, 40), Rgb(56, 36, 50));
  Sun(c, 372, 114, 14, Rgb(220, 110, 60));
  Mesas(c, 122, Rgb(40, 28, 34), "zc2m");
  Ground(c, 122, Rgb(150, 114, 80), Rgb(112, 86, 66), "zc2g");
  c.Ellipse(150, 238, 100, 28, Rgb(46, 38, 34));  // the trodden ashes round the fire
  // Tents; the chief's tent is the way on (144, 128, 33 x 73).
  c.Polygon({{232, 124}, {290, 62}, {350, 124}}, Rgb(120, 84, 52));
  c.Polygon({{-10, 124}, {18, 86}, {44, 124}}, Rgb(96, 70, 46));
  c.Polygon({{110, 201}, {160, 122}, {210, 201}}, Rgb(140, 52, 36));
  c.Polygon({{114, 201}, {160, 128}, {206, 201}}, Rgb(160, 66, 44));
  MarkWayOut(144, 130, 33, 71);
  c.Polygon({{144, 201}, {160, 130}, {177, 201}}, Rgb(30, 16, 10));
  Sign(c, {124, 204, 72, 11}, "Палатка главаря", Rgb(60, 30, 20), Rgb(240, 200, 120), 7);
  // A clay pot (272, 224), the campfire (136, 232) in its ashes, skulls on a
  // frame (80, 112), a cactus (384, 96).
  Pot(c, {272, 224, 17, 17}, false);
  Campfire(c, {136, 236, 33, 13});
  Skulls(c, {80, 124, 17, 69});
  Cactus(c, {384, 96, 25, 89});
  TownCaption(c, "Лагерь работорговцев");
  return c;
}

Canvas ChiefTent() {
  Canvas c(kW, kH);
  Room(c, Rgb(150, 70, 44), Rgb(110, 80, 56), 130, "zc");
  for (int x = 0; x < kW; x += 26) c.Line(x, 0, kW / 2, -40, Rgb(120, 50, 30));
  for (int x = 0; x < kW; x += 26) c.FillRect(x, 0, 3, 130, Rgb(130, 56, 36));
  // Rugs, a chest, the robot's terminal (184, 48) and the shelf (232, 80).
  c.Ellipse(214, 220, 130, 40, Rgb(120, 40, 30));
  c.Ellipse(214, 220, 120, 34, Rgb(150, 110, 50));
  Terminal(c, {184, 48, 49, 65});
  Shelf(c, {232, 80, 49, 41}, Rgb(110, 80, 50), "zcshelf");
  Crate(c, 320, 150, 40, 30, Rgb(120, 84, 50));
  // The passage out to the compound (0, 152, 33 x 145).
  Door(c, {0, 152, 33, 141}, Rgb(90, 40, 24));
  TownCaption(c, "Палатка главаря");
  return c;
}

// Battle screens: open ground for the figures, the scene behind them.
Canvas Outdoor(const char* seed, int groundKind, Argb skyTop, Argb skyBottom, int horizon) {
  Canvas c(kW, kH);
  Canvas g = DesertGround(groundKind, kW, kH);
  c.Draw(g, 0, 0);
  Sky(c, horizon, skyTop, skyBottom);
  Mesas(c, horizon, Shade(GroundTone(groundKind), 70), seed);
  return c;
}

// A palisade across the top of a battle screen, with an open gate where the
// way on leaves the screen (104, 0, 145 x 33), and what lies beyond seen
// through it.
void PalisadeWithGate(Canvas& c, Argb wood, bool campBeyond) {
  for (int x = 0; x < kW; x += 9) {
    c.FillRect(x, 0, 9, 34, Shade(wood, 80 + (x * 7) % 30));
    c.FillRect(x, 0, 1, 34, Shade(wood, 50));
    c.Polygon({{x + 0.f, 34}, {x + 4.5f, 37}, {x + 9.f, 34}}, Shade(wood, 70));
  }
  c.FillRect(0, 8, kW, 2, Shade(wood, 45));
  c.FillRect(0, 24, kW, 2, Shade(wood, 45));
  const Box gate{118, 0, 116, 33};
  MarkWayOut(gate.x, gate.y, gate.w, gate.h);
  c.FillRect(gate.x, gate.y, gate.w, gate.h, Rgb(30, 22, 14));
  c.FillRect(gate.x + 6, gate.y, gate.w - 12, gate.h, Rgb(46, 36, 26));
  // The sunlit ground beyond, and the path going on through the gate; its
  // right side stays in the gatepost's shade, under the sentry's words.
  c.GradientV(gate.x + 6, gate.y, 84, 20, Rgb(150, 124, 88), Rgb(110, 90, 64));
  c.Polygon({{gate.x + 46.f, 4}, {gate.x + 58.f, 4}, {gate.x + 76.f, 33}, {gate.x + 22.f, 33}}, Rgb(160, 132, 92));
  if (campBeyond)  // the slavers' tents behind the wall
    for (int k = 0; k < 3; ++k) {
      const float x = gate.x + 14.f + k * 34;
      c.Polygon({{x, 18}, {x + 10, 6}, {x + 20, 18}}, Rgb(96, 44, 30));
    }
  // The gate's leaves, swung open against the wall.
  c.FillRect(gate.x - 10, 0, 10, 33, Shade(wood, 60));
  c.FillRect(gate.x + gate.w, 0, 10, 33, Shade(wood, 60));
  c.FillRect(gate.x - 4, 0, 4, 34, Rgb(40, 26, 14));
  c.FillRect(gate.x + gate.w, 0, 4, 34, Rgb(40, 26, 14));
}

// The gate of Arroyo. The sentries speak at (200, 24) and (280, 48): the
// palisade and its long shadow on the ground keep that band deep and even,
// and the village's name hangs on the wall away from them.
Canvas ArroyoGateScreen(bool withCaption) {
  Canvas c = DesertGround(1, kW, kH);
  c.FillRect(0, 34, kW, 56, Rgb(58, 48, 38));
  c.GradientV(0, 90, kW, 8, Rgb(58, 48, 38), Rgb(58, 48, 38, 0));
  PalisadeWithGate(c, Rgb(84, 58, 34), false);
  Sign(c, {14, 6, 70, 18}, "АРРОЙО", Rgb(50, 30, 16), Rgb(240, 210, 140), 9);
  if (withCaption) Caption(c, "Арройо - ворота", 8, 266, Align::Left);
  return c;
}
Canvas ArroyoGate() { return ArroyoGateScreen(true); }

// The turrets before the camp; the way on is the camp's gate at the top.
Canvas ArroyoTurretsScreen(bool withCaption) {
  // The same ground as the robot's yard: both fights draw ArGround2 behind the figures.
  Canvas c = DesertGround(2, kW, kH);
  PalisadeWithGate(c, Rgb(100, 72, 46), true);
  // A wall of sandbags with the two turrets' nests.
  for (int k = 0; k < 22; ++k) {
    c.Ellipse(12.f + k * 20, 118, 12, 7, Rgb(60, 50, 36));
    c.Ellipse(12.f + k * 20, 118, 11, 6, Rgb(156, 136, 96));
  }
  for (int k = 0; k < 2; ++k) {
    const float x = k == 0 ? 256 : 336, y = k == 0 ? 128 : 152;
    c.Ellipse(x, y, 30, 10, Rgb(60, 50, 36));
    c.Ellipse(x, y, 28, 8, Rgb(140, 120, 86));
  }
  if (withCaption) Caption(c, "Арройо - пулеметные туррели", 8, 266, Align::Left);
  return c;
}
Canvas ArroyoTurrets() { return ArroyoTurretsScreen(true); }

Canvas ArroyoRobot() {
  Canvas c = Outdoor("ar3", 2, Rgb(90, 90, 100), Rgb(170, 160, 140), 70);
  // The compound: blank concrete walls, no way through.
  c.FillRect(180, 0, 249, 100, Rgb(110, 110, 104));
  for (int y = 10; y < 100; y += 16) c.FillRect(180, y, 249, 1, Rgb(80, 80, 76));
  c.FillRect(180, 96, 249, 4, Rgb(200, 170, 40));
  Sign(c, {236, 40, 56, 24}, "ОХРАНЯЕМАЯ ЗОНА", Rgb(200, 170, 40), Rgb(30, 20, 10), 7);
  FightCaption(c, "Арройо - охранный бот");
  return c;
}

// Drawn behind the figures: the gate's own picture without its caption, and
// the bare ground of the turrets' and the robot's yards, so that the part of
// it behind a figure matches the screen there.
Canvas ArroyoGroundTile(int kind) { return kind == 1 ? ArroyoGateScreen(false) : DesertGround(2, kW, kH); }

Canvas TradingPost(bool ruins) {
  // A low, stormy sky, dark where the figures' taunts show (224 to 425, 24 to 81).
  Canvas c = DesertGround(0, kW, kH);
  Sky(c, 92, Rgb(40, 44, 62), Rgb(78, 68, 72));
  Mesas(c, 92, Rgb(54, 46, 50), ruins ? "sa1" : "SA");
  if (ruins) {
    for (int k = 0; k < 8; ++k) c.Capsule(60.f + k * 14, 96.f - (k % 3) * 10, 70.f + k * 12, 118.f, 2.f, Rgb(40, 30, 24));
    c.Ellipse(120, 118, 80, 10, Rgb(50, 44, 40));
    for (int k = 0; k < 5; ++k) c.Disc(110.f + k * 6, 70.f - k * 9, 6.f + k * 2, Rgb(90, 86, 84, 120));
    FightCaption(c, "Руины торговой точки");
  } else {
    Shack(c, 40, 60, 120, 60, Rgb(120, 86, 54), "sashack");
    Window(c, 90, 88, 20, 14, Rgb(40, 32, 26));  // shuttered: the post has no door this side
    for (int k = 0; k < 3; ++k) c.FillRect(88, 90 + k * 5, 24, 2, Rgb(100, 72, 44));
    Sign(c, {50, 66, 100, 14}, "ТОРГОВЛЯ", Rgb(60, 40, 24), Rgb(230, 200, 120), 8);
    for (int k = 0; k < 6; ++k) c.FillRect(176 + k * 8, 64, 2, 50, Rgb(60, 50, 40));
    c.FillRect(176, 64, 42, 2, Rgb(60, 50, 40));
    Barrel(c, 22, 96, 14, 22, Rgb(110, 80, 50));
    FightCaption(c, "Торговая точка");
  }
  return c;
}

// The commander's yellow lines run over the top of the sky, from y 24 down
// to about 100: that band is an even, deep early-morning blue, and the sun,
// the flag and the barracks stay below it.
Canvas IntroBase() {
  Canvas c(kW, kH);
  constexpr int kBandBottom = 100;
  c.GradientV(0, 0, kW, kBandBottom, Rgb(30, 44, 78), Rgb(54, 74, 112));
  c.GradientV(0, kBandBottom, kW, 150 - kBandBottom, Rgb(54, 74, 112), Rgb(230, 214, 180));
  Sun(c, 424, 122, 10, Rgb(255, 240, 200));
  Mesas(c, 150, Rgb(170, 140, 110), "i1m");
  Ground(c, 150, Rgb(190, 156, 104), Rgb(210, 180, 130), "i1g");
  // Barracks and a flag.
  Planks(c, 230, 104, 180, 46, Rgb(120, 120, 110), "i1barracks", false);
  for (int k = 0; k < 4; ++k) Window(c, 244 + k * 42, 116, 18, 14, Rgb(80, 100, 120));
  c.Line(210, 104, 210, 150, Rgb(50, 50, 50));
  c.FillRect(211, 104, 30, 18, Rgb(60, 90, 160));
  c.Polygon({{226, 107}, {233, 119}, {219, 119}}, Rgb(230, 210, 120));
  // An ammunition chest in the near corner, dark and plain where the
  // "[Enter]" prompt blinks (376, 264).
  c.FillRect(362, 254, 67, 39, Rgb(30, 32, 22));
  c.FillRect(364, 256, 65, 37, Rgb(46, 50, 34));
  c.FillRect(364, 256, 65, 2, Rgb(70, 76, 52));
  Caption(c, "База рейнджеров", 8, 266, Align::Left);
  return c;
}

// The night camp. The commander's and the survivor's lines run over the sky
// from x 88 to 377 and y 27 to 107: no star or moon shines there.
Canvas IntroCamp() {
  Canvas c(kW, kH);
  Sky(c, 140, Rgb(8, 10, 30), Rgb(50, 40, 60));
  Rng rng(SeedOf("i2stars"));
  for (int k = 0; k < 90; ++k) {
    const int x = rng.Range(0, kW - 1), y = rng.Range(0, 120);
    if (x >= 80 && x <= 385 && y >= 20 && y <= 114) continue;
    c.Set(x, y, Rgb(220, 220, 240));
  }
  c.Disc(40, 40, 12, Rgb(230, 230, 210));
  Mesas(c, 140, Rgb(40, 30, 40), "i2m");
  Ground(c, 140, Rgb(70, 56, 50), Rgb(60, 50, 50), "i2g");
  Campfire(c, {190, 196, 40, 24});
  c.Disc(210, 210, 60, Rgb(255, 150, 60, 30));
  c.Polygon({{300, 200}, {340, 150}, {380, 200}}, Rgb(90, 80, 60));
  Caption(c, "Лагерь в пустыне", 8, 266, Align::Left);
  return c;
}

// --- the end movie --------------------------------------------------------------------

// The sky over Arroyo, four frames of slowly turning light.
Canvas SkyFrame(int n) {
  Canvas c(kW, kH);
  c.GradientV(0, 0, kW, kH, Rgb(30, 20, 60), Rgb(200, 120, 80));
  const float phase = (n - 1) * 1.5708f;
  for (int k = 0; k < 5; ++k) {  // light shafts that sweep with the frame
    const float a = phase + k * 1.2566f;
    const float x = 214 + std::cos(a) * 150;
    c.Polygon({{214, -20}, {x - 14, 293}, {x + 14, 293}}, Rgb(255, 240, 190, 40));
  }
  Rng rng(SeedOf("clouds"));
  for (int k = 0; k < 9; ++k) {  // clouds drifting a quarter turn per frame
    const float x = std::fmod(rng.Range(0, kW) + n * 36.f, kW + 80.f) - 40;
    const float y = static_cast<float>(rng.Range(30, 200));
    c.Ellipse(x, y, 40, 10, Rgb(220, 170, 160, 90));
    c.Ellipse(x + 18, y - 5, 26, 8, Rgb(240, 200, 190, 90));
  }
  c.Disc(214, 40, 18.f + n * 3, Rgb(255, 255, 230, 120));
  c.Polygon({{0, 293}, {0, 260}, {90, 240}, {200, 256}, {320, 236}, {429, 250}, {429, 293}}, Rgb(40, 24, 30));
  return c;
}

// The figure that comes down from the sky, and its mask for the three
// raster copies of the descent: the sprite's surroundings are white, the
// mask is black over the figure and white around it.
Canvas Visitor(bool mask) {
  Canvas fig(100, 150);
  Look l;
  l.robe = true;
  l.shirt = Rgb(230, 230, 240);
  l.accent = Rgb(120, 160, 230);
  l.headGear = Gear::Hood;
  l.gear = Rgb(200, 210, 230);
  l.skin = Rgb(210, 200, 190);
  l.held = Held::Staff;
  l.weapon = Rgb(200, 170, 80);
  l.scale = 2.3f;
  Pose p = StandPose(l, 50, 146);
  p.armU[0] = 130, p.armL[0] = 150;  // an arm raised in greeting
  p.armU[1] = 30, p.armL[1] = 60, p.heldAngle = 180;
  fig.Ellipse(50, 70, 46, 72, Rgb(170, 200, 255, 255));  // the glow around it
  fig.Ellipse(50, 70, 40, 66, Rgb(210, 225, 255, 255));
  DrawFigure(fig, l, p, 1);
  Canvas out(100, 150, kWhitePx);
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 100; ++x) {
      const Argb px = fig.Get(x, y);
      if (A(px) < 128) continue;
      // The sprite never uses pure white inside the figure, so that the
      // mask and the sprite agree exactly on what is figure.
      out.Set(x, y, mask ? kBlackPx : (px & 0x00FFFFFFu) == 0x00FFFFFFu ? Rgb(250, 250, 250) : (px | 0xFF000000u));
    }
  return out;
}

Canvas EndPicture(const std::string& name) {
  Canvas c(kW, kH);
  if (name == "ndes2" || name == "ndes") {
    c = SkyFrame(name == "ndes" ? 3 : 1);
    if (name == "ndes") {
      Canvas v = Visitor(false);
      for (int y = 0; y < v.H(); ++y)
        for (int x = 0; x < v.W(); ++x)
          if (v.Get(x, y) != kWhitePx) c.Set(45 + x, y, v.Get(x, y));
    }
    Caption(c, name == "ndes" ? "Гость спустился" : "Небо над Арройо", 8, 266, Align::Left);
    return c;
  }
  if (name == "arbrd") {  // the flash: everything burnt white and gold
    c.GradientV(0, 0, kW, kH, Rgb(255, 255, 240), Rgb(255, 200, 120));
    c.Disc(214, 146, 120, Rgb(255, 255, 255, 160));
    Caption(c, "Вспышка", 8, 266, Align::Left);
    return c;
  }
  // arbrd2 .. arbrd5: Arroyo after the flash, the smoke thinning toward dawn.
  const int step = name.back() - '2';  // 0..3
  c.GradientV(0, 0, kW, 150, Mix(Rgb(90, 40, 30), Rgb(140, 170, 200), step * 85),
              Mix(Rgb(200, 90, 40), Rgb(240, 210, 170), step * 85));
  Ground(c, 150, Rgb(90, 70, 50), Rgb(110, 84, 60), "arbrdg");
  for (int k = 0; k < 6; ++k) {  // huts of the village, charred
    const float x = 30.f + k * 66, y = 170.f + (k % 2) * 16;
    c.Polygon({{x, y}, {x + 24, y - 30}, {x + 48, y}}, Shade(Rgb(90, 64, 40), 100 - (3 - step) * 15));
    for (int s = 0; s < 4 - step; ++s) c.Disc(x + 24 + s * 3, y - 36.f - s * 12, 8.f + s * 3, Rgb(60, 56, 56, 120));
  }
  static const char* const kTitles[4] = {"Арройо в дыму", "Пепелище", "Тишина", "Рассвет над Арройо"};
  Caption(c, kTitles[std::clamp(step, 0, 3)], 8, 266, Align::Left);
  return c;
}

// --- movie and town stills ----------------------------------------------------------------

Canvas Recruit(bool commander) {
  Look l = Ranger();
  if (commander) {
    l.headGear = Gear::Beret;
    l.gear = Rgb(120, 30, 30);
    l.shirt = Rgb(70, 76, 50);
    l.bulky = true;
  } else {
    l.headGear = Gear::Cap;
    l.gear = Rgb(110, 116, 80);
  }
  const int w = commander ? 36 : 32, h = commander ? 60 : 56;
  Look unit = l;
  unit.scale = 1.f;
  l.scale = (h - 3) / BodyHeight(unit);
  return FigureStill(w, h, l, commander ? -1 : 1);
}

// Someone asleep in a bedroll, seen from the side.
Canvas Sleeper(int w, int h, Argb roll, Argb skin, bool beret) {
  Canvas c(w, h);
  c.Ellipse(w * 0.55f, h - 7.f, w * 0.42f, 6.5f, Shade(roll, 45));
  c.Ellipse(w * 0.55f, h - 7.f, w * 0.41f - 1, 5.5f, roll);
  c.Capsule(w * 0.2f, h - 10.f, w * 0.9f, h - 10.f, 0.8f, Shade(roll, 130));
  c.Disc(w * 0.12f, h - 9.f, 5.f, Rgb(30, 22, 16));
  c.Disc(w * 0.12f, h - 9.f, 4.2f, skin);
  if (beret) c.Ellipse(w * 0.1f, h - 13.f, 5, 2.5f, Rgb(120, 30, 30));
  return c;
}

}  // namespace

std::optional<Canvas> MakeBackground(const std::string& name) {
  if (name == "klamath1") return KlamathStreet();
  if (name == "klamath3") return KlamathBar();
  if (name == "klamath2") return BucknerHouse();
  if (name == "den1") return DenStreet(false);
  if (name == "Den1Hop") return DenStreet(true);
  if (name == "den2") return TubbyShop();
  if (name == "den3") return CasinoHall();
  if (name == "den4") return CasinoBar();
  if (name == "den5") return DarkRoom();
  if (name == "rb") return Outpost();
  if (name == "sbrd") return SlaverPostAfter(false);
  if (name == "sbsd") return SlaverPostAfter(true);
  if (name == "ZadeCamp2") return SlaverCamp();
  if (name == "ZadeCamp") return ChiefTent();
  if (name == "Arroyo1") return ArroyoGate();
  if (name == "Arroyo2") return ArroyoTurrets();
  if (name == "Arroyo3") return ArroyoRobot();
  if (name == "ArGround1") return ArroyoGroundTile(1);
  if (name == "ArGround2") return ArroyoGroundTile(2);
  if (name == "SA") return TradingPost(false);
  if (name == "sa1") return TradingPost(true);
  if (name == "I1") return IntroBase();
  if (name == "I2") return IntroCamp();
  return std::nullopt;
}

std::optional<Canvas> MakeGfxPicture(const std::string& name) {
  if (name == "MMWallP") {
    Canvas c(458, 445);
    c.GradientV(0, 0, 458, 260, Rgb(40, 30, 50), Rgb(210, 120, 70));
    Sun(c, 70, 230, 30, Rgb(255, 190, 110));
    Mesas(c, 260, Rgb(70, 40, 40), "mmw");
    c.Draw(DesertGround(0, 458, 185), 0, 260);
    c.FillRect(0, 260, 458, 185, Rgb(60, 30, 20, 90));
    // Ruins on the skyline left of the menu.
    c.FillRect(20, 150, 26, 110, Rgb(40, 26, 28));
    c.Polygon({{46, 150}, {70, 150}, {70, 200}, {58, 186}, {46, 204}}, Rgb(40, 26, 28));
    c.FillRect(84, 190, 40, 70, Rgb(46, 30, 30));
    TextStyle st;
    st.size = 22;
    st.color = Rgb(240, 200, 120);
    st.shadow = Rgb(0, 0, 0);
    st.align = Align::Center;
    DrawText(c, 290, 380, "KORVESSA II", st);
    return c;
  }
  if (name == "HMAdctS1") {  // Patrick, a young junkie
    Look l = Townsman(Rgb(120, 140, 80), Rgb(70, 64, 60));
    l.skin = Rgb(220, 196, 170);
    l.hair = Rgb(150, 110, 60);
    l.scale = kFigureScale;
    return FigureStill(40, 72, l, 1);
  }
  if (name == "HMMaxS1") {  // the caravaneer, resting
    Look l = Townsman(Rgb(60, 82, 134), Rgb(52, 60, 92), Gear::Cap, Rgb(128, 104, 60));
    l.scale = kFigureScale;
    return FigureStill(40, 72, l, -1);
  }
  if (name == "HMZeinS1") {  // the slavers' chief
    Look l = Slaver();
    l.shirt = Rgb(40, 30, 26);
    l.accent = Rgb(170, 30, 30);
    l.bulky = true;
    l.scale = kFigureScale;
    return FigureStill(40, 72, l, 1);
  }
  if (name == "hmis1") return Recruit(false);
  if (name == "hmis2") return Recruit(true);
  if (name == "hmis21") return Sleeper(72, 28, Rgb(90, 96, 64), Rgb(220, 176, 134), true);
  if (name == "hmis22") return Sleeper(64, 24, Rgb(110, 100, 70), Rgb(210, 166, 124), false);
  if (name == "hmis23") return Sleeper(64, 24, Rgb(80, 90, 70), Rgb(196, 150, 110), false);
  if (name.size() == 2 && name[0] == 'b' && name[1] >= '1' && name[1] <= '4') return SkyFrame(name[1] - '0');
  if (name == "MAVer") return Visitor(false);
  if (name == "MAVerMsk") return Visitor(true);
  if (name == "ndes" || name == "ndes2" || name == "arbrd" || name == "arbrd2" || name == "arbrd3" ||
      name == "arbrd4" || name == "arbrd5")
    return EndPicture(name);
  return std::nullopt;
}

}  // namespace assetgen
