// GIF files decoded with giflib, which reads the blocks as the format lays
// them out and stops at the first that is not one: every frame's size is
// counted against the bounds (picture_bounds.h) before its pixels are read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/picture_bounds.h"
#include "platform/surface.h"

namespace plat {

struct GifFrames {
  int width = 0, height = 0;   // the screen, which every frame is composed on
  std::vector<Surface> frames;  // ARGB, transparent where no image has drawn
  std::vector<int> delaysMs;    // as the file gives them
  std::string damage;           // what was lost of a file that still decoded
};

// Decodes every frame (or, for a still picture, the first) of a GIF in
// memory. "" on success, else why the file is refused. A frame that cannot
// be read whole refuses the file; damage between frames, after the first,
// keeps the frames before it and says so in `damage`. `reserve` is asked
// before each frame is kept, with the bytes of all frames so far.
std::string DecodeGif(std::string_view bytes, bool animation, GifFrames& out,
                      const PixelReserve& reserve = {});

}  // namespace plat
