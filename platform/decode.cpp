// Pictures and animations from files with SDL2_image, which tells the format
// from the content (the game's files carry no extension).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "platform/app.h"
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
std::string Why() {
  const char* e = IMG_GetError();
  return e && *e ? e : "not found";
}
}  // namespace

PictureRef DecodePicture(const std::string& path) {
  auto pic = std::make_shared<Picture>();
  pic->source = path;
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) {
    std::fprintf(stderr, "korvessa: cannot read picture %s: %s\n", path.c_str(), Why().c_str());
    pic->missing = true;
    return pic;
  }
  pic->image = FromSdlSurface(s);
  SDL_FreeSurface(s);
  if (pic->image.Empty()) pic->missing = true;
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

AnimationRef DecodeAnimation(const std::string& path) {
  auto anim = std::make_shared<Animation>();
  anim->source = path;
  if (IMG_Animation* a = IMG_LoadAnimation(path.c_str())) {
    anim->width = a->w;
    anim->height = a->h;
    for (int i = 0; i < a->count; ++i) {
      anim->frames.push_back(FromSdlSurface(a->frames[i]));
      // Frames without a delay would race; they get a tenth of a second, as
      // other players of these files do.
      anim->delays.push_back(a->delays[i] > 10 ? a->delays[i] : 100);
    }
    IMG_FreeAnimation(a);
  } else if (SDL_Surface* s = IMG_Load(path.c_str())) {
    // A still picture plays as an animation of one frame.
    anim->frames.push_back(FromSdlSurface(s));
    anim->delays.push_back(100);
    anim->width = s->w;
    anim->height = s->h;
    SDL_FreeSurface(s);
  }
  if (anim->frames.empty()) {
    std::fprintf(stderr, "korvessa: cannot read animation %s: %s\n", path.c_str(), Why().c_str());
    anim->missing = true;
    // One blank frame, so that whoever waits for the end of a play still gets it.
    anim->frames.emplace_back(1, 1, 0);
    anim->delays.push_back(100);
  }
  return anim;
}

}  // namespace plat
