// What a window shows, as the list of drawing steps that make its frame. Two
// lists that are equal give the same pixels, so the loop composes and presents
// only when the list has changed, and then only where it has.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/app.h"

namespace plat {

struct DrawStep {
  enum Kind : std::uint8_t { Fill, Frame, Blit, Stretch, Placeholder, Text, Line } kind = Fill;
  Rect box;   // Fill, Frame, Stretch, Placeholder, Text: the box; Blit: the place and size
  Rect clip;  // nothing outside it is touched
  std::uint32_t argb = 0;
  const Surface* src = nullptr;  // Blit, Stretch
  // Keeps the picture alive while the list is, so that an equal pointer in the
  // next list is the same picture and not a new one at the old address.
  std::shared_ptr<const void> keep;
  std::uint64_t version = 0;  // a picture box's own image changes under the same pointer
  bool opaque = false;        // Blit: the picture has no transparent pixel
  std::string text;           // Text, Placeholder
  TextStyle style;
  bool wrap = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 1;  // Line
  // The animated figure whose frame this step shows; not part of what the
  // step paints, so not compared.
  const AniGif* figure = nullptr;

  bool operator==(const DrawStep& o) const;
  // The pixels the step can touch on a frame of this size.
  Rect Extent(int frameW, int frameH) const;
};

using Scene = std::vector<DrawStep>;

// The steps that draw a window, back to front, less those that a later opaque
// step paints over whole.
void Compose(const Window& w, Scene& out);
// Runs the steps, touching no pixel outside `limit`.
void Paint(const Scene& scene, Surface& dst, const Rect& limit);
// Where two lists for frames of this size can differ; empty when they cannot.
std::vector<Rect> Damage(const Scene& before, const Scene& after, int frameW, int frameH);

}  // namespace plat
