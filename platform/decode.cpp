// Pictures and animations from files: GIF with giflib, the other formats with
// SDL2_image. The game's files carry no extension: the format is told from
// the content, by the same header check that bounds the size.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "platform/app.h"
#include "platform/decode.h"
#include "platform/files.h"
#include "platform/gif_decode.h"
#include "platform/picture_bounds.h"
#include "platform/sdl_surface.h"

namespace plat {

Surface FromSdlSurface(SDL_Surface* s) {
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!conv) return {};
  Surface out(conv->w, conv->h, 0);
  SDL_LockSurface(conv);
  for (int y = 0; y < conv->h; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(conv->pixels) +
                                                      y * conv->pitch);
    std::copy(row, row + conv->w, out.Row(y));
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  return out;
}

namespace {

std::string ImgError() {
  const char* e = IMG_GetError();
  return e && *e ? e : "cannot be decoded";
}

void Refused(const char* what, const std::string& name, const std::string& why) {
  std::fprintf(stderr, "korvessa: cannot read %s %s: %s\n", what, name.c_str(), why.c_str());
}

bool NoTransparentPixel(const Surface& s) {
  return !s.Empty() && std::all_of(s.Pixels().begin(), s.Pixels().end(),
                                   [](std::uint32_t p) { return (p >> 24) == 255; });
}

// Decodes as the format the header check found.
SDL_Surface* LoadChecked(std::string_view bytes, const PictureHeader& h) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return rw ? IMG_LoadTyped_RW(rw, 1, FormatName(h.format)) : nullptr;
}

}  // namespace

PictureRef DecodePictureBytes(std::string_view bytes, const std::string& shownName) {
  auto pic = std::make_shared<Picture>();
  pic->source = shownName;
  pic->missing = true;
  PictureHeader h;
  if (std::string why = CheckPictureBytes(bytes, false, h); !why.empty()) {
    Refused("picture", shownName, why);
    return pic;
  }
  if (h.format == PictureFormat::Gif) {
    GifFrames gif;
    if (std::string why = DecodeGif(bytes, false, gif); !why.empty()) {
      Refused("picture", shownName, why);
      return pic;
    }
    pic->image = std::move(gif.frames.front());
  } else {
    SDL_Surface* s = LoadChecked(bytes, h);
    if (!s) {
      Refused("picture", shownName, ImgError());
      return pic;
    }
    pic->image = FromSdlSurface(s);
    SDL_FreeSurface(s);
  }
  pic->missing = pic->image.Empty();
  pic->opaque = NoTransparentPixel(pic->image);
  return pic;
}

PictureRef DecodePicture(const std::string& path) {
  std::string why;
  if (auto bytes = ReadAssetFile(path, kMaxPictureFileBytes, why))
    return DecodePictureBytes(*bytes, path);
  Refused("picture", path, why);
  auto pic = std::make_shared<Picture>();
  pic->source = path;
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

namespace {

// What a file that is refused or cannot be decoded plays: one blank frame, so
// that whoever waits for the end of a play still gets it.
AnimationRef MissingAnimation(std::shared_ptr<Animation> anim, const std::string& why) {
  Refused("animation", anim->source, why);
  anim->frames.assign(1, Surface(1, 1, 0));
  anim->delays.assign(1, 100);
  anim->width = anim->height = 0;
  anim->missing = true;
  return anim;
}

}  // namespace

AnimationRef DecodeAnimationBytes(std::string_view bytes, const std::string& shownName) {
  auto anim = std::make_shared<Animation>();
  anim->source = shownName;
  PictureHeader h;
  if (std::string why = CheckPictureBytes(bytes, true, h); !why.empty())
    return MissingAnimation(anim, why);
  if (h.format == PictureFormat::Gif) {
    GifFrames gif;
    if (std::string why = DecodeGif(bytes, true, gif); !why.empty()) return MissingAnimation(anim, why);
    anim->width = gif.width;
    anim->height = gif.height;
    anim->frames = std::move(gif.frames);
    // Frames without a delay would race; they get a tenth of a second, as
    // other players of these files do.
    for (int ms : gif.delaysMs) anim->delays.push_back(ms > 10 ? ms : 100);
  } else if (SDL_Surface* s = LoadChecked(bytes, h)) {
    // A still picture plays as an animation of one frame.
    anim->frames.push_back(FromSdlSurface(s));
    anim->delays.push_back(100);
    anim->width = s->w;
    anim->height = s->h;
    SDL_FreeSurface(s);
  }
  if (anim->frames.empty()) return MissingAnimation(anim, ImgError());
  for (const Surface& f : anim->frames) anim->opaque.push_back(NoTransparentPixel(f));
  return anim;
}

AnimationRef DecodeAnimation(const std::string& path) {
  std::string why;
  if (auto bytes = ReadAssetFile(path, kMaxPictureFileBytes, why))
    return DecodeAnimationBytes(*bytes, path);
  auto anim = std::make_shared<Animation>();
  anim->source = path;
  return MissingAnimation(anim, why);
}

}  // namespace plat
