// Pictures and animations from files: GIF with giflib, PNG with libpng, JPEG
// with libjpeg, BMP with SDL's own loader. The game's files carry no
// extension: the format is told from the content, by the same header check
// that is the first, cheap filter of the size. Each decoder checks again the
// size it reads itself, and the Surface the pixels go into checks it once more.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>

#include "platform/app.h"
#include "platform/decode.h"
#include "platform/files.h"
#include "platform/gif_decode.h"
#include "platform/picture_bounds.h"
#include "platform/sdl_surface.h"
#include "platform/still_decode.h"

namespace plat {

Surface FromSdlSurface(SDL_Surface* s) {
  // Straight into our pixels where SDL can convert them so; a palette or a
  // colour key needs SDL's own surface conversion first.
  if (!s->format->palette && !SDL_HasColorKey(s)) {
    Surface out(s->w, s->h, 0);
    if (SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch,
                          SDL_PIXELFORMAT_ARGB8888, out.Pixels().data(), s->w * 4) == 0)
      return out;
  }
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!conv) return {};
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> own(conv, SDL_FreeSurface);
  Surface out(conv->w, conv->h, 0);
  SDL_LockSurface(conv);
  for (int y = 0; y < conv->h; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(conv->pixels) +
                                                      y * conv->pitch);
    std::copy(row, row + conv->w, out.Row(y));
  }
  SDL_UnlockSurface(conv);
  return out;
}

namespace {

void Refused(const char* what, const std::string& name, const std::string& why) {
  std::fprintf(stderr, "korvessa: cannot read %s %s: %s\n", what, name.c_str(), why.c_str());
}

bool NoTransparentPixel(const Surface& s) {
  return !s.Empty() && std::all_of(s.Pixels().begin(), s.Pixels().end(),
                                   [](std::uint32_t p) { return (p >> 24) == 255; });
}

// SDL's loader reads the size from the same two header fields as the check
// (16-bit in the oldest header, 32-bit in every later one); what it made is
// compared with the check once more before it is copied.
std::string DecodeBmp(std::string_view bytes, const PictureHeader& h, const PixelReserve& reserve,
                      Surface& out) {
  if (reserve)
    if (std::string why = reserve(std::int64_t(h.width) * h.height * 4); !why.empty()) return why;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = rw ? SDL_LoadBMP_RW(rw, 1) : nullptr;
  if (!s) return std::string("is a damaged BMP file (") + SDL_GetError() + ")";
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> own(s, SDL_FreeSurface);
  if (s->w != h.width || s->h != h.height) return "decodes to another size than it declares";
  out = FromSdlSurface(s);
  if (out.Empty()) return std::string("cannot be converted (") + SDL_GetError() + ")";
  return "";
}

struct Decoded {
  int width = 0, height = 0;
  std::vector<Surface> frames;
  std::vector<int> delaysMs;
  std::string damage;  // what was wrong with a file that still decoded
};

std::string DecodeAs(std::string_view bytes, bool animation, const PixelReserve& reserve,
                     Decoded& out) {
  PictureHeader h;
  if (std::string why = CheckPictureBytes(bytes, animation, h); !why.empty()) return why;
  if (h.format == PictureFormat::Gif) {
    GifFrames gif;
    if (std::string why = DecodeGif(bytes, animation, gif, reserve); !why.empty()) return why;
    out.width = gif.width;
    out.height = gif.height;
    out.frames = std::move(gif.frames);
    out.delaysMs = std::move(gif.delaysMs);
    out.damage = std::move(gif.damage);
    return "";
  }
  Surface one;
  std::string why = h.format == PictureFormat::Png    ? DecodePng(bytes, reserve, one, out.damage)
                    : h.format == PictureFormat::Jpeg ? DecodeJpeg(bytes, reserve, one)
                                                      : DecodeBmp(bytes, h, reserve, one);
  if (!why.empty()) return why;
  out.width = one.Width();
  out.height = one.Height();
  out.frames.push_back(std::move(one));
  out.delaysMs.push_back(0);
  return "";
}

// A failed allocation, or a size that only the Surface caught, refuses the
// file like any other fault: the game goes on without the picture.
std::string Decode(std::string_view bytes, bool animation, const PixelReserve& reserve, Decoded& out) {
  try {
    return DecodeAs(bytes, animation, reserve, out);
  } catch (const SurfaceTooLarge& e) {
    out = {};
    return e.what();
  } catch (const std::bad_alloc&) {
    out = {};
    return "not enough memory to decode it";
  }
}

// The file's bytes, or nullopt with the line written.
std::optional<std::string> ReadPictureFile(const char* what, const std::string& path) {
  std::string why;
  try {
    if (auto bytes = ReadAssetFile(path, kMaxPictureFileBytes, why)) return bytes;
  } catch (const std::bad_alloc&) {
    why = "not enough memory to read it";
  }
  Refused(what, path, why);
  return std::nullopt;
}

}  // namespace

PictureRef DecodePictureBytes(std::string_view bytes, const std::string& shownName,
                              const PixelReserve& reserve) {
  auto pic = std::make_shared<Picture>();
  pic->source = shownName;
  pic->missing = true;
  Decoded d;
  if (std::string why = Decode(bytes, false, reserve, d); !why.empty()) {
    Refused("picture", shownName, why);
    return pic;
  }
  if (!d.damage.empty())
    std::fprintf(stderr, "korvessa: picture %s is damaged but shown: %s\n", shownName.c_str(),
                 d.damage.c_str());
  pic->image = std::move(d.frames.front());
  pic->missing = pic->image.Empty();
  pic->opaque = NoTransparentPixel(pic->image);
  return pic;
}

PictureRef DecodePicture(const std::string& path, const PixelReserve& reserve) {
  if (auto bytes = ReadPictureFile("picture", path)) return DecodePictureBytes(*bytes, path, reserve);
  return MissingPicture(path);
}

PictureRef MissingPicture(const std::string& shownName) {
  auto pic = std::make_shared<Picture>();
  pic->source = shownName;
  pic->missing = true;
  return pic;
}

bool SavePng(const Surface& s, const std::string& path) {
  if (s.Empty()) return false;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(s.Pixels().data()), s.Width(), s.Height(), 32, s.Width() * 4,
      SDL_PIXELFORMAT_ARGB8888);
  if (!out) return false;
  bool ok = IMG_SavePNG(out, path.c_str()) == 0;
  SDL_FreeSurface(out);
  return ok;
}

// One blank frame, so that whoever waits for the end of a play still gets it.
AnimationRef MissingAnimation(const std::string& shownName) {
  auto anim = std::make_shared<Animation>();
  anim->source = shownName;
  anim->frames.assign(1, Surface(1, 1, 0));
  anim->delays.assign(1, 100);
  anim->missing = true;
  return anim;
}

AnimationRef DecodeAnimationBytes(std::string_view bytes, const std::string& shownName,
                                  const PixelReserve& reserve) {
  Decoded d;
  if (std::string why = Decode(bytes, true, reserve, d); !why.empty()) {
    Refused("animation", shownName, why);
    return MissingAnimation(shownName);
  }
  auto anim = std::make_shared<Animation>();
  anim->source = shownName;
  if (!d.damage.empty())
    std::fprintf(stderr, "korvessa: animation %s is damaged but shown: %s\n", shownName.c_str(),
                 d.damage.c_str());
  anim->width = d.width;
  anim->height = d.height;
  anim->frames = std::move(d.frames);
  // Frames without a delay would race; they get a tenth of a second, as
  // other players of these files do. A still picture plays as one such frame.
  for (int ms : d.delaysMs) anim->delays.push_back(ms > 10 ? ms : 100);
  for (const Surface& f : anim->frames) anim->opaque.push_back(NoTransparentPixel(f));
  return anim;
}

AnimationRef DecodeAnimation(const std::string& path, const PixelReserve& reserve) {
  if (auto bytes = ReadPictureFile("animation", path)) return DecodeAnimationBytes(*bytes, path, reserve);
  return MissingAnimation(path);
}

}  // namespace plat
