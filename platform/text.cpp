// Text with SDL2_ttf, whatever font a design names: the designs ask for
// Windows fonts that a Linux machine does not have. Liberation Sans has
// Arial's widths, which run close to the designs' MS Sans Serif, and covers
// Cyrillic; DejaVu stands in where it is missing, and draws the regular face.
#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <cmath>
#include <cerrno>
#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/app.h"
#include "platform/sdl_surface.h"

namespace plat {

namespace {

// Every label of the designs is bold. The regular face serves only the
// placeholders' small captions, and Liberation's thin regular stems come out
// faint at such sizes, so that stays DejaVu.
const char* const kRegular[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
};
const char* const kBold[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
};

// The distance from one line's top to the next. The fonts' own spacing (12
// pixels at the log's size) cuts the last line off the log when it holds the
// two longest entries; the size and a tenth still clears the descenders.
int LineSpacing(int pixelSize) { return static_cast<int>(std::lround(pixelSize * 1.1)); }

struct FontCache {
  bool ok = false;
  bool toldInit = false;
  bool closed = false;
  bool noneInstalled[2] = {false, false};  // regular, bold
  bool toldNone = false;
  struct Opened {
    TTF_Font* font = nullptr;
    bool told = false;  // its failure to open has had its line
  };
  std::map<std::pair<int, bool>, Opened> fonts;
  std::unordered_map<std::string, Surface> glyphRuns;

  // At the program's end the fonts are closed, and the library that only
  // this cache starts: nothing it opened outlives it.
  ~FontCache() {
    for (auto& [key, f] : fonts)
      if (f.font) TTF_CloseFont(f.font);
    fonts.clear();
    if (ok && TTF_WasInit()) TTF_Quit();
    closed = true;  // text asked for after this is not drawn
  }

  // A font that could not be opened (the library could not start, or a file
  // that is there could not be read, as when memory runs short) is tried
  // again when next asked for, with one line for its first failure; only
  // when none of the files is there at all is that face given up for good.
  TTF_Font* Get(const Font& f) {
    if (closed || noneInstalled[f.bold]) return nullptr;
    if (!ok) {
      ok = TTF_WasInit() || TTF_Init() == 0;
      if (!ok) {
        if (!toldInit) std::fprintf(stderr, "korvessa: no text for now: %s\n", TTF_GetError());
        toldInit = true;
        return nullptr;
      }
    }
    const int px = FontPixelSize(f);
    Opened& entry = fonts[std::make_pair(px, f.bold)];
    if (entry.font) return entry.font;
    const char* failed = nullptr;
    char why[256] = "";
    for (const char* path : f.bold ? kBold : kRegular) {
      entry.font = TTF_OpenFont(path, px);
      if (entry.font) return entry.font;
      if (::access(path, F_OK) != 0 && (errno == ENOENT || errno == ENOTDIR)) continue;
      if (!failed) {
        failed = path;
        std::snprintf(why, sizeof why, "%s", TTF_GetError());
      }
    }
    if (!failed) {
      noneInstalled[f.bold] = true;
      if (!toldNone)
        std::fprintf(stderr, "korvessa: neither Liberation Sans nor DejaVu is installed; text is not drawn\n");
      toldNone = true;
    } else if (!entry.told) {
      entry.told = true;
      std::fprintf(stderr, "korvessa: cannot open the font %s at %d pixels (%s); its text is not drawn for now\n",
                   failed, px, why);
    }
    return nullptr;
  }
};

FontCache& Cache() {
  static FontCache c;
  return c;
}

int Width(TTF_Font* font, const std::string& s) {
  if (s.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

size_t Utf8Len(unsigned char c) {
  return c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
}

// Breaks a caption into lines: at CR LF (or a lone CR or LF), then, where
// wrapping, at blanks so that each line fits the width. Leading blanks of a
// paragraph are kept, as the conversation lines begin with them.
std::vector<std::string> Lines(TTF_Font* font, const std::string& text, int width, bool wrap) {
  std::vector<std::string> paragraphs;
  std::string cur;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      paragraphs.push_back(cur);
      cur.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  paragraphs.push_back(cur);
  if (!wrap) return paragraphs;

  std::vector<std::string> out;
  // A word wider than the box is broken where it no longer fits, after what
  // its line already holds: the full pieces are lines, and the last piece
  // begins the next one.
  auto broken = [&](std::string piece, const std::string& word) {
    for (size_t k = 0; k < word.size();) {
      size_t n = Utf8Len(static_cast<unsigned char>(word[k]));
      std::string next = piece + word.substr(k, n);
      if (Width(font, next) > width && !piece.empty()) {
        out.push_back(piece);
        piece.clear();
        continue;
      }
      piece = next;
      k += n;
    }
    return piece;
  };
  for (const std::string& p : paragraphs) {
    std::string line;
    // Where the line's last word and the blanks before it begin.
    size_t lastWord = 0, lastBlanks = 0;
    size_t i = 0;
    while (i < p.size()) {
      size_t start = i;
      while (i < p.size() && p[i] == ' ') ++i;
      size_t wordStart = i;
      while (i < p.size() && p[i] != ' ') ++i;
      std::string spaces = p.substr(start, wordStart - start);
      std::string word = p.substr(wordStart, i - wordStart);
      std::string tryLine = line + spaces + word;
      if (Width(font, tryLine) > width && !line.empty() && lastBlanks > 0 && line.back() == ':' &&
          !word.empty() && word[0] >= '0' && word[0] <= '9') {
        // A caption ("Занято:") goes to the next line with its number.
        std::string carried = line.substr(lastWord) + spaces + word;
        if (Width(font, carried) <= width) {
          out.push_back(line.substr(0, lastBlanks));
          lastBlanks = 0;
          lastWord = 0;
          line = carried;
          continue;
        }
      }
      if (Width(font, tryLine) <= width || (line.empty() && word.empty())) {
        lastBlanks = line.size();
        lastWord = line.size() + spaces.size();
        line = tryLine;
      } else if (line.empty() || Width(font, word) > width) {
        // No line would hold the word whole: it fills the room left on this one.
        line = broken(line + spaces, word);
        lastBlanks = lastWord = 0;
      } else {
        out.push_back(line);
        line = word;
        lastBlanks = lastWord = 0;
      }
    }
    out.push_back(line);
  }
  return out;
}

const Surface* RenderRun(TTF_Font* font, const Font& f, const std::string& s) {
  FontCache& cache = Cache();
  std::string key = std::to_string(FontPixelSize(f)) + (f.bold ? "b|" : "r|") + s;
  auto it = cache.glyphRuns.find(key);
  if (it != cache.glyphRuns.end()) return &it->second;
  if (cache.glyphRuns.size() > 4000) cache.glyphRuns.clear();
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, s.c_str(), white);
  if (!rendered) return nullptr;
  Surface out = FromSdlSurface(rendered);
  SDL_FreeSurface(rendered);
  if (out.Empty()) return nullptr;
  auto [pos, _] = cache.glyphRuns.emplace(key, std::move(out));
  return &pos->second;
}

}  // namespace

int FontPixelSize(const Font& f) {
  // Points at 96 dots per inch, set a tenth smaller: at 8.25 points that is
  // 10 pixels, where every text of the game fits the label its design made
  // for it (at 11 the two longest log entries wrap to ten lines).
  return std::max(6, static_cast<int>(std::lround(f.points * 96.0 / 72.0 * 0.9)));
}

int MeasureText(const Font& f, const std::string& utf8) {
  TTF_Font* font = Cache().Get(f);
  return font ? Width(font, utf8) : 0;
}

std::vector<std::string> TextLines(const Font& f, const std::string& utf8, int width, bool wrap) {
  TTF_Font* font = Cache().Get(f);
  if (!font || utf8.empty()) return {};
  return Lines(font, utf8, width, wrap);
}

int MeasureTextHeight(const Font& f, const std::string& utf8, int width, bool wrap) {
  const int lines = static_cast<int>(TextLines(f, utf8, width, wrap).size());
  if (lines == 0) return 0;
  return (lines - 1) * LineSpacing(FontPixelSize(f)) + TTF_FontHeight(Cache().Get(f));
}

void DrawText(Surface& dst, const std::string& utf8, const Rect& box, const TextStyle& style,
              bool wrap, const Rect& clip) {
  if (utf8.empty()) return;
  TTF_Font* font = Cache().Get(style.font);
  if (!font) return;
  Rect c = clip.Intersect(box);
  if (c.Empty()) return;
  int skip = LineSpacing(FontPixelSize(style.font));
  int y = box.y;
  std::uint32_t color = ToArgb(style.color);
  for (const std::string& line : Lines(font, utf8, box.w, wrap)) {
    if (y >= c.y + c.h) break;
    if (!line.empty()) {
      const Surface* run = RenderRun(font, style.font, line);
      if (run) {
        int x = box.x;
        if (style.align == Align::Right) x = box.x + box.w - run->Width();
        if (style.align == Align::Center) x = box.x + (box.w - run->Width()) / 2;
        dst.DrawTinted(*run, x, y, color, c);
      }
    }
    y += skip;
  }
}

}  // namespace plat
