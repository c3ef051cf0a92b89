/*
 * Measures, wraps and draws UTF-8 text on a Canvas through SDL_ttf. OpenFonts finds the two font
 * files and starts SDL_ttf; after that, fonts are opened on demand and cached by size and weight.
 * The public functions that reach the cache directly take one shared mutex, while WrapText and
 * DrawTextBox take no lock of their own and go through TextWidth, TextHeight and DrawText, which
 * lock once per call.
 */
#include "tools/assetgen/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace assetgen {
namespace {

struct Fonts {
  std::string regular, bold;
  std::map<std::pair<int, bool>, TTF_Font*> open;
  bool ttfUp = false;
};
Fonts& F() {
  static Fonts f;
  return f;
}
// The font cache and SDL_ttf are shared by the threads that make the files.
std::mutex& Lock() {
  static std::mutex m;
  return m;
}

std::string FindFont(const char* file) {
  const char* dirs[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                        "/usr/local/share/fonts/", "/usr/share/fonts/TTF/"};
  for (const char* d : dirs) {
    std::error_code ec;
    const std::string p = std::string(d) + file;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return {};
}

// Call only with Lock() held, since it reads and changes the shared map. Sizes below 4 become 4,
// so sizes 1 and 4 share one entry.
TTF_Font* Font(int size, bool bold) {
  if (size < 4) size = 4;
  auto& f = F();
  auto key = std::make_pair(size, bold);
  auto it = f.open.find(key);
  if (it != f.open.end()) return it->second;
  TTF_Font* font = TTF_OpenFont((bold ? f.bold : f.regular).c_str(), size);
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // A failed open is stored as null too, so the same size is not tried again until CloseFonts
  // empties the map.
  f.open[key] = font;
  return font;
}

// Blends an SDL surface's glyph coverage onto the canvas in colour c.
void BlitGlyphs(Canvas& cv, SDL_Surface* s, int x, int y, Argb c, bool smooth) {
  if (!s) return;
  // Brings both render modes to one 32-bit layout with the coverage in the top byte; the Solid
  // renderer delivers 8-bit palette indices.
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!conv) return;
  SDL_LockSurface(conv);
  for (int yy = 0; yy < conv->h; ++yy) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(conv->pixels) +
                                                             yy * conv->pitch);
    for (int xx = 0; xx < conv->w; ++xx) {
      int a = static_cast<int>(row[xx] >> 24);
      // Hard-edged text has no partial coverage: 127 becomes 0 and 128 becomes 255.
      if (!smooth) a = a >= 128 ? 255 : 0;
      if (a == 0) continue;
      // Coverage scales the colour's own alpha: an alpha of 128 at coverage 128 gives 128 * 128 /
      // 255 = 64.
      cv.Blend(x + xx, y + yy, WithAlpha(c, A(c) * a / 255));
    }
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
}

}  // namespace

bool OpenFonts(std::string* why) {
  std::lock_guard<std::mutex> guard(Lock());
  auto& f = F();
  if (f.ttfUp) return true;
  f.bold = FindFont("DejaVuSans-Bold.ttf");
  f.regular = FindFont("DejaVuSans.ttf");
  if (f.bold.empty() || f.regular.empty()) {
    if (why) *why = "the DejaVu fonts (DejaVuSans.ttf, DejaVuSans-Bold.ttf) were not found";
    return false;
  }
  if (TTF_Init() != 0) {
    if (why) *why = std::string("SDL_ttf: ") + TTF_GetError();
    return false;
  }
  f.ttfUp = true;
  if (!Font(12, true) || !Font(12, false)) {
    if (why) *why = std::string("cannot open the fonts: ") + TTF_GetError();
    CloseFonts();
    return false;
  }
  return true;
}

void CloseFonts() {
  std::lock_guard<std::mutex> guard(Lock());
  auto& f = F();
  for (auto& [k, font] : f.open)
    if (font) TTF_CloseFont(font);
  f.open.clear();
  if (f.ttfUp) TTF_Quit();
  f.ttfUp = false;
}

int TextWidth(std::string_view utf8, int size, bool bold) {
  std::lock_guard<std::mutex> guard(Lock());
  TTF_Font* font = Font(size, bold);
  if (!font || utf8.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h);
  return w;
}

int TextHeight(int size, bool bold) {
  std::lock_guard<std::mutex> guard(Lock());
  TTF_Font* font = Font(size, bold);
  return font ? TTF_FontHeight(font) : size;
}

void DrawText(Canvas& c, int x, int y, std::string_view utf8, const TextStyle& st) {
  std::lock_guard<std::mutex> guard(Lock());
  TTF_Font* font = Font(st.size, st.bold);
  if (!font || utf8.empty()) return;
  const std::string s(utf8);
  // BlitGlyphs reads only the alpha of the surface, so one white rendering serves the outline, the
  // shadow and the text.
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surf = st.smooth ? TTF_RenderUTF8_Blended(font, s.c_str(), white)
                                : TTF_RenderUTF8_Solid(font, s.c_str(), white);
  if (!surf) return;
  int left = x;
  if (st.align == Align::Center) left = x - surf->w / 2;
  else if (st.align == Align::Right) left = x - surf->w;
  // Outline first, then shadow, then the text, so that the glyphs end up on top. The outline is
  // the same surface drawn at its eight neighbouring offsets.
  if (A(st.outline))
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dx || dy) BlitGlyphs(c, surf, left + dx, y + dy, st.outline, st.smooth);
  if (A(st.shadow)) BlitGlyphs(c, surf, left + 1, y + 1, st.shadow, st.smooth);
  BlitGlyphs(c, surf, left, y, st.color, st.smooth);
  SDL_FreeSurface(surf);
}

std::vector<std::string> WrapText(std::string_view utf8, int size, bool bold, int maxWidth) {
  std::vector<std::string> lines;
  std::string cur;
  size_t i = 0;
  while (i <= utf8.size()) {
    size_t j = utf8.find(' ', i);
    if (j == std::string_view::npos) j = utf8.size();
    const std::string word(utf8.substr(i, j - i));
    if (!word.empty()) {
      const std::string trial = cur.empty() ? word : cur + " " + word;
      // The first word of a line is taken unmeasured, so an over-wide word does not push an empty
      // line.
      if (cur.empty() || TextWidth(trial, size, bold) <= maxWidth) cur = trial;
      else {
        lines.push_back(cur);
        cur = word;
      }
    }
    i = j + 1;
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

int DrawTextBox(Canvas& c, int x, int y, int w, int h, std::string_view utf8, const TextStyle& st,
                int lineGap) {
  const auto lines = WrapText(utf8, st.size, st.bold, w);
  const int lh = TextHeight(st.size, st.bold) + lineGap;
  // lh already holds the gap, and the one after the last line is taken off: three lines of 14 with
  // a gap of 2 give 48 - 2 = 46. In a box 100 high the text starts 27 below y; text taller than
  // the box starts above it.
  const int total = lh * static_cast<int>(lines.size()) - lineGap;
  int ty = y + (h - total) / 2;
  TextStyle s = st;
  int tx = x;
  if (st.align == Align::Center) tx = x + w / 2;
  else if (st.align == Align::Right) tx = x + w;
  for (const auto& l : lines) {
    DrawText(c, tx, ty, l, s);
    ty += lh;
  }
  return static_cast<int>(lines.size());
}

}  // namespace assetgen
