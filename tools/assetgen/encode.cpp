/*
 * Turns canvases and samples into complete PNG, GIF and WAV files held in memory. Each encoder
 * hands its library a set of callbacks that write into a Bytes buffer instead of a file: MemOut
 * for SDL_image, GifWrite for giflib, SfMem for libsndfile. The output is usable only after the
 * library has closed its stream, since closing may still write. A failure at any step gives an
 * empty result, not a partial file.
 */
#include "tools/assetgen/encode.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gif_lib.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace assetgen {
namespace {

// --- memory RWops for SDL_image ---------------------------------------------

struct MemOut {
  // Points at the caller's buffer and does not own it.
  Bytes* data;
  Sint64 pos;
};

Sint64 MemSize(SDL_RWops* rw) {
  return static_cast<Sint64>(static_cast<MemOut*>(rw->hidden.unknown.data1)->data->size());
}
Sint64 MemSeek(SDL_RWops* rw, Sint64 off, int whence) {
  auto* m = static_cast<MemOut*>(rw->hidden.unknown.data1);
  Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? m->pos
                                                                  : static_cast<Sint64>(m->data->size());
  const Sint64 p = base + off;
  // A seek before the start fails and leaves pos alone. One past the end is allowed; the next
  // write fills the gap with zeros through resize.
  if (p < 0) return -1;
  m->pos = p;
  return p;
}
// The stream is write-only, so reads report nothing.
size_t MemRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t MemWrite(SDL_RWops* rw, const void* src, size_t size, size_t n) {
  auto* m = static_cast<MemOut*>(rw->hidden.unknown.data1);
  const size_t len = size * n;
  const size_t end = static_cast<size_t>(m->pos) + len;
  // Grows only when needed, so writing after a seek back overwrites bytes in place without cutting
  // off what follows.
  if (m->data->size() < end) m->data->resize(end);
  std::memcpy(m->data->data() + m->pos, src, len);
  m->pos = static_cast<Sint64>(end);
  // SDL2 expects the number of objects written here, not bytes.
  return n;
}
int MemClose(SDL_RWops* rw) {
  // Frees only the SDL_RWops; the bytes stay with EncodePng.
  SDL_FreeRW(rw);
  return 0;
}

// --- giflib output -------------------------------------------------------------

int GifWrite(GifFileType* gif, const GifByteType* data, int len) {
  auto* out = static_cast<Bytes*>(gif->UserData);
  out->insert(out->end(), data, data + len);
  return len;
}

// --- libsndfile virtual IO ------------------------------------------------------

struct SfMem {
  Bytes data;
  sf_count_t pos = 0;
};
sf_count_t SfLen(void* u) { return static_cast<sf_count_t>(static_cast<SfMem*>(u)->data.size()); }
sf_count_t SfSeek(sf_count_t off, int whence, void* u) {
  auto* m = static_cast<SfMem*>(u);
  sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->pos
                                                               : static_cast<sf_count_t>(m->data.size());
  if (base + off < 0) return -1;
  m->pos = base + off;
  return m->pos;
}
sf_count_t SfRead(void* ptr, sf_count_t count, void* u) {
  auto* m = static_cast<SfMem*>(u);
  // Held at 0 so that a position past the end reads nothing instead of giving a negative count.
  const sf_count_t avail = std::max<sf_count_t>(0, static_cast<sf_count_t>(m->data.size()) - m->pos);
  const sf_count_t n = std::min(count, avail);
  if (n > 0) std::memcpy(ptr, m->data.data() + m->pos, static_cast<size_t>(n));
  m->pos += n;
  return n;
}
sf_count_t SfWrite(const void* ptr, sf_count_t count, void* u) {
  auto* m = static_cast<SfMem*>(u);
  const size_t end = static_cast<size_t>(m->pos + count);
  if (m->data.size() < end) m->data.resize(end);
  std::memcpy(m->data.data() + m->pos, ptr, static_cast<size_t>(count));
  m->pos += count;
  return count;
}
sf_count_t SfTell(void* u) { return static_cast<SfMem*>(u)->pos; }

}  // namespace

Bytes EncodePng(const Canvas& c) {
  Bytes out;
  if (c.W() <= 0 || c.H() <= 0) return out;
  // A fully opaque canvas is saved without an alpha channel. Both formats use the same 32-bit
  // pixel layout, so only the format constant differs.
  bool opaque = true;
  for (Argb p : c.Pixels())
    if (A(p) != 255) { opaque = false; break; }
  // SDL uses this memory without copying it, so px must outlive the surface; the copy also
  // provides the non-const pointer SDL asks for.
  std::vector<Argb> px = c.Pixels();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
      px.data(), c.W(), c.H(), 32, c.W() * 4,
      opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
  if (!s) return out;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    SDL_FreeSurface(s);
    return out;
  }
  MemOut mem{&out, 0};
  rw->size = MemSize;
  rw->seek = MemSeek;
  rw->read = MemRead;
  rw->write = MemWrite;
  rw->close = MemClose;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &mem;
  // The last argument makes SDL_image close rw, which runs MemClose, so rw must not be used or
  // freed after this.
  const int rc = IMG_SavePNG_RW(s, rw, 1);
  SDL_FreeSurface(s);
  if (rc != 0) out.clear();
  return out;
}

Bytes EncodeGif(const std::vector<GifFrame>& frames, bool loop) {
  Bytes out;
  if (frames.empty()) return out;
  const int w = frames[0].image.W(), h = frames[0].image.H();
  if (w <= 0 || h <= 0) return out;

  // One palette for all frames: index 0 is the transparent colour. Art with
  // more than 255 colours loses low bits until it fits.
  auto opaqueColours = [&](unsigned mask) {
    std::map<Argb, int> idx;
    for (const auto& f : frames)
      for (Argb p : f.image.Pixels())
        if (A(p) >= 128) idx.emplace((p & 0x00FFFFFFu) & mask, 0);
    return idx;
  };
  unsigned mask = 0x00FFFFFFu;
  auto colours = opaqueColours(mask);
  // Each pass drops one more low bit per channel for all frames: at bits = 3 the mask is 0xF8 and
  // 0x37 becomes 0x30. By bits = 7 at most 8 colours can remain, so the limit of 255 is met.
  for (int bits = 1; colours.size() > 255 && bits < 8; ++bits) {
    const unsigned m = (0xFFu << bits) & 0xFFu;
    mask = (m << 16) | (m << 8) | m;
    colours = opaqueColours(mask);
  }
  int n = 1;
  std::vector<GifColorType> pal(256, GifColorType{0, 0, 0});
  // The map is sorted by colour, so the same frames give the same palette. Its values now become
  // palette indices from 1 up, leaving 0 for transparency.
  for (auto& [col, i] : colours) {
    i = n;
    pal[n] = GifColorType{static_cast<GifByteType>(R(col)), static_cast<GifByteType>(G(col)),
                          static_cast<GifByteType>(B(col))};
    ++n;
  }
  // giflib accepts only power-of-two palettes: n = 5 gives 8, and an all-transparent animation
  // still gets 2.
  int size = 2;
  while (size < n) size *= 2;
  ColorMapObject* cmap = GifMakeMapObject(size, pal.data());
  if (!cmap) return out;

  int err = 0;
  GifFileType* gif = EGifOpen(&out, GifWrite, &err);
  if (!gif) {
    GifFreeMapObject(cmap);
    return {};
  }
  // Must come before the screen descriptor, which writes the header; the loop and transparency
  // extensions belong to GIF89a.
  EGifSetGifVersion(gif, true);
  bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, cmap) == GIF_OK;
  if (ok && loop) {
    static const char app[] = "NETSCAPE2.0";
    unsigned char sub[3] = {1, 0, 0};  // loop for ever
    ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, app) == GIF_OK &&
         EGifPutExtensionBlock(gif, 3, sub) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
  }
  std::vector<GifPixelType> row(static_cast<size_t>(w));
  for (const auto& f : frames) {
    if (!ok) break;
    GraphicsControlBlock gcb{};
    // Clears each frame before the next, or the old picture would show through transparent pixels.
    gcb.DisposalMode = DISPOSE_BACKGROUND;
    gcb.UserInputFlag = false;
    // The file stores the delay in 16 bits, and zero is raised to one hundredth of a second.
    gcb.DelayTime = std::clamp(f.delayCs, 1, 65535);
    gcb.TransparentColor = 0;
    GifByteType ext[4];
    const size_t len = EGifGCBToExtension(&gcb, ext);
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(len), ext) == GIF_OK &&
         EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // The first frame sets the size: smaller frames are padded with transparent pixels, larger
        // ones cropped.
        const Argb p = (x < f.image.W() && y < f.image.H()) ? f.image.Get(x, y) : kClear;
        row[static_cast<size_t>(x)] =
            A(p) >= 128 ? static_cast<GifPixelType>(colours[(p & 0x00FFFFFFu) & mask]) : 0;
      }
      ok = EGifPutLine(gif, row.data(), w) == GIF_OK;
    }
  }
  // Runs even after a failure, because closing also releases gif; it writes the file trailer too,
  // so its result counts.
  if (EGifCloseFile(gif, &err) != GIF_OK) ok = false;
  GifFreeMapObject(cmap);
  if (!ok) out.clear();
  return out;
}

Bytes EncodeWav(const std::vector<float>& samples) {
  SfMem mem;
  SF_VIRTUAL_IO io{SfLen, SfSeek, SfRead, SfWrite, SfTell};
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* f = sf_open_virtual(&io, SFM_WRITE, &info, &mem);
  if (!f) return {};
  std::vector<short> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const float v = std::clamp(samples[i], -1.f, 1.f);
    // The two halves scale differently because 16-bit samples reach from -32768 to 32767: -1 and 1
    // hit those ends exactly, and 0.5 is cut to 16383.
    pcm[i] = static_cast<short>(v < 0 ? v * 32768.f : v * 32767.f);
  }
  const sf_count_t wrote = sf_write_short(f, pcm.data(), static_cast<sf_count_t>(pcm.size()));
  // Must precede any use of mem.data, as closing completes the header.
  const int rc = sf_close(f);
  if (wrote != static_cast<sf_count_t>(pcm.size()) || rc != 0) return {};
  // A member is not moved automatically on return, so without std::move the whole sound would be
  // copied.
  return std::move(mem.data);
}

}  // namespace assetgen
