#include "platform/gif_decode.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/picture_bounds.h"

namespace plat {

namespace {

struct Source {
  std::string_view bytes;
  std::size_t at = 0;
};

// giflib's input callback. `at` never passes the end, so the subtraction cannot wrap; once the
// bytes run out the count falls short, which giflib takes as a read error.
int Read(GifFileType* gif, GifByteType* buf, int len) {
  auto* s = static_cast<Source*>(gif->UserData);
  std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(len, 0)), s->bytes.size() - s->at);
  std::memcpy(buf, s->bytes.data() + s->at, n);
  s->at += n;
  return static_cast<int>(n);
}

struct Closer {
  void operator()(GifFileType* g) const {
    int err = 0;
    DGifCloseFile(g, &err);
  }
};

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

// A frame's box may reach past the canvas, so both ends are clamped: x = 8, w = 5 on a canvas 10
// wide clears columns 8 and 9. Zero is fully transparent.
void Clear(Surface& canvas, const Box& b) {
  for (int y = std::max(b.y, 0); y < std::min(b.y + b.h, canvas.Height()); ++y)
    for (int x = std::max(b.x, 0); x < std::min(b.x + b.w, canvas.Width()); ++x) canvas.Set(x, y, 0);
}

// Reads the pixels of the image just described, in the order they are stored:
// interlaced images come in four passes over the rows.
bool ReadRaster(GifFileType* gif, int w, int h, std::vector<GifPixelType>& raster) {
  raster.assign(static_cast<std::size_t>(w) * h, 0);
  auto row = [&](int y) { return DGifGetLine(gif, raster.data() + static_cast<std::size_t>(y) * w, w) == GIF_OK; };
  if (!gif->Image.Interlace) {
    for (int y = 0; y < h; ++y)
      if (!row(y)) return false;
    return true;
  }
  // With h = 10 the passes fill rows 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9, so each row is
  // written once.
  static const int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = kStart[pass]; y < h; y += kStep[pass])
      if (!row(y)) return false;
  return true;
}

// giflib's own word for what stopped it.
std::string Why(const GifFileType* gif) {
  const char* said = GifErrorString(gif->Error);
  return said ? said : "unknown fault";
}

}  // namespace

std::string DecodeGif(std::string_view bytes, bool animation, GifFrames& out,
                      const PixelReserve& reserve) {
  out = {};
  Source src{bytes};
  int err = 0;
  std::unique_ptr<GifFileType, Closer> gif(DGifOpen(&src, Read, &err));
  if (!gif) return "is a damaged GIF file";
  const int sw = gif->SWidth, sh = gif->SHeight;
  if (std::string why = CheckPictureSize(sw, sh); !why.empty()) return why;
  out.width = sw;
  out.height = sh;

  FrameBudget budget(std::int64_t(sw) * sh, animation);
  Surface canvas(sw, sh, 0);
  Surface beforeLast;  // the canvas as it was before the last frame, for its disposal
  Box lastBox;
  int lastDisposal = DISPOSAL_UNSPECIFIED;
  GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
  std::vector<GifPixelType> raster;
  // Damage between images: the frames before it are whole and are kept, and
  // the line says what was lost.
  auto damaged = [&] {
    out.damage = "what follows frame " + std::to_string(out.frames.size()) + " cannot be read (" +
                 Why(gif.get()) + ")";
  };

  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) {
      damaged();
      break;
    }
    if (type == TERMINATE_RECORD_TYPE) break;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* ext = nullptr;
      if (DGifGetExtension(gif.get(), &code, &ext) == GIF_ERROR) {
        damaged();
        break;
      }
      // The control block holds for the next image only.
      if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4) DGifExtensionToGCB(ext[0], ext + 1, &gcb);
      while (ext)
        if (DGifGetExtensionNext(gif.get(), &ext) == GIF_ERROR) break;
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) continue;
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR) {
      damaged();
      break;
    }
    const GifImageDesc& d = gif->Image;
    if (std::string why = budget.Add(d.Width, d.Height); !why.empty()) return why;
    // An image that cannot be drawn whole is a broken file, not a shorter
    // one: an animation without one of its frames would play wrong, and a
    // frame whose data holds no pixel (nothing but clear codes, say) would
    // be drawn as nothing at all.
    const std::string frame = "frame " + std::to_string(out.frames.size() + 1);
    const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
    if (!map) return "is a damaged GIF file (" + frame + " has no colours)";
    if (!ReadRaster(gif.get(), d.Width, d.Height, raster))
      return "is a damaged GIF file (" + frame + ": " + Why(gif.get()) + ")";

    // What the last frame asked to be done with its area before this one.
    if (lastDisposal == DISPOSE_BACKGROUND) Clear(canvas, lastBox);
    if (lastDisposal == DISPOSE_PREVIOUS && !beforeLast.Empty()) canvas = beforeLast;
    if (gcb.DisposalMode == DISPOSE_PREVIOUS) beforeLast = canvas;

    for (int y = 0; y < d.Height; ++y) {
      const int cy = d.Top + y;
      if (cy < 0 || cy >= sh) continue;
      for (int x = 0; x < d.Width; ++x) {
        const int cx = d.Left + x;
        if (cx < 0 || cx >= sw) continue;
        const int index = raster[static_cast<std::size_t>(y) * d.Width + x];
        if (index == gcb.TransparentColor) continue;
        std::uint32_t argb = 0xFF000000u;  // an index past the table is black
        if (index < map->ColorCount) {
          const GifColorType& c = map->Colors[index];
          argb |= std::uint32_t(c.Red) << 16 | std::uint32_t(c.Green) << 8 | c.Blue;
        }
        canvas.Set(cx, cy, argb);
      }
    }
    if (reserve) {
      std::int64_t kept = std::int64_t(out.frames.size() + 1) * sw * sh * 4;
      if (std::string why = reserve(kept); !why.empty()) return why;
    }
    out.frames.push_back(canvas);
    out.delaysMs.push_back(gcb.DelayTime * 10);
    lastDisposal = gcb.DisposalMode;
    lastBox = {d.Left, d.Top, d.Width, d.Height};
    gcb = {DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    if (!animation) break;
  }
  if (out.frames.empty())
    return out.damage.empty() ? "is a GIF file without an image" : "is a damaged GIF file (" + Why(gif.get()) + ")";
  return "";
}

}  // namespace plat
