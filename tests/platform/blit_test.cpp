// The three raster operations, pixel-exact, clipped at every edge.
#include <gtest/gtest.h>

#include "platform/surface.h"

using namespace plat;

namespace {

constexpr std::uint32_t W = 0xFFFFFFFF, K = 0xFF000000, R = 0xFFFF0000, G = 0xFF00FF00,
                        B = 0xFF0000FF, Y = 0xFFFFFF00;

Surface Make(int w, int h, std::initializer_list<std::uint32_t> px) {
  Surface s(w, h);
  int i = 0;
  for (auto p : px) s.Set(i % w, i / w, p), ++i;
  return s;
}

std::vector<std::uint32_t> Pixels(const Surface& s) { return s.Pixels(); }

TEST(BitBlt, EachOperationOnEveryPixel) {
  Surface src = Make(2, 2, {W, K, R, 0xFF0F0F0F});
  struct Case {
    RasterOp op;
    std::vector<std::uint32_t> expect;
  } cases[] = {
      {RasterOp::SrcCopy, {W, K, R, 0xFF0F0F0F}},
      // (NOT src) OR dst over a dst of G: white gives dst, black gives white.
      {RasterOp::MergePaint, {G, W, 0xFF00FFFF, 0xFFF0FFF0}},
      // src AND dst over a dst of G.
      {RasterOp::SrcAnd, {G, K, K, 0xFF000F00}},
  };
  for (const auto& c : cases) {
    Surface dst(2, 2, G);
    BitBlt(dst, 0, 0, 2, 2, src, 0, 0, c.op);
    EXPECT_EQ(Pixels(dst), c.expect) << static_cast<int>(c.op);
  }
}

TEST(BitBlt, MaskThenSpriteDrawsTheFigureOverTheBackground) {
  // Mask: black over the figure, white around it; sprite: white around the figure.
  Surface mask = Make(3, 1, {W, K, W});
  Surface sprite = Make(3, 1, {W, R, W});
  Surface background = Make(3, 1, {B, G, Y});
  Surface dst(3, 1, K);
  BitBlt(dst, 0, 0, 3, 1, background, 0, 0, RasterOp::SrcCopy);
  BitBlt(dst, 0, 0, 3, 1, mask, 0, 0, RasterOp::MergePaint);
  BitBlt(dst, 0, 0, 3, 1, sprite, 0, 0, RasterOp::SrcAnd);
  EXPECT_EQ(Pixels(dst), (std::vector<std::uint32_t>{B, R, Y}));
}

TEST(BitBlt, ClipsAtNegativeCoordinatesAndFarEdges) {
  Surface src = Make(3, 3, {R, G, B, Y, W, K, B, G, R});
  {
    // A sprite starting above and left of the surface: only its lower right shows.
    Surface dst(3, 3, K);
    BitBlt(dst, -1, -2, 3, 3, src, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(Pixels(dst), (std::vector<std::uint32_t>{G, R, K, K, K, K, K, K, K}));
  }
  {
    // Past the right and bottom edges of the target and of the source.
    Surface dst(3, 3, K);
    BitBlt(dst, 2, 1, 5, 5, src, 1, 1, RasterOp::SrcCopy);
    EXPECT_EQ(Pixels(dst), (std::vector<std::uint32_t>{K, K, K, K, K, W, K, K, G}));
  }
  {
    // A negative source corner moves the target corner along.
    Surface dst(3, 3, K);
    BitBlt(dst, 0, 0, 3, 3, src, -1, -1, RasterOp::SrcCopy);
    EXPECT_EQ(Pixels(dst), (std::vector<std::uint32_t>{K, K, K, K, R, G, K, Y, W}));
  }
  {
    // Entirely outside: nothing changes.
    Surface dst(3, 3, K);
    BitBlt(dst, -5, 0, 3, 3, src, 0, 0, RasterOp::SrcAnd);
    BitBlt(dst, 0, 7, 3, 3, src, 0, 0, RasterOp::MergePaint);
    EXPECT_EQ(Pixels(dst), std::vector<std::uint32_t>(9, K));
  }
}

}  // namespace
