// Text with SDL2_ttf, whatever font a design names: the designs ask for
// Windows fonts that a Linux machine does not have. Liberation Sans has
// Arial's widths, which run close to the designs' MS Sans Serif, and covers
// Cyrillic; DejaVu stands in where it is missing, and draws the regular face.
#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/app.h"
#include "platform/most_that_fit.h"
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
  std::unordered_map<std::string, int> pieceWidths;  // by font and piece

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

// The most letters handed to the text library at once. Its shaping costs the
// square of a run of letters it passes over, such as marks or letters that
// draw nothing (a run of 64,000 variation selectors takes seconds), so a text
// of more letters is measured and drawn as pieces of this many, side by side.
// No line of the game's texts comes near it (the longest, in the widest box,
// has about 100 letters), and text up to it is shaped whole, as it always was.
constexpr size_t kPieceLetters = 256;

bool StartsLetter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Where the letter after the one at `at` begins, or the end.
size_t NextLetter(std::string_view s, size_t at) {
  while (++at < s.size() && !StartsLetter(s[at])) {
  }
  return at;
}

// Where the piece of text beginning at `at` ends: after kPieceLetters letters,
// or at the end.
size_t PieceEnd(std::string_view s, size_t at) {
  for (size_t n = 0; n < kPieceLetters && at < s.size(); ++n) at = NextLetter(s, at);
  return at;
}

int LibraryWidth(TTF_Font* font, std::string_view s) {
  if (s.empty()) return 0;
  const std::string piece(s);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, piece.c_str(), &w, &h) != 0) return 0;
  return w;
}

// A whole piece is measured once: a long text is laid out again for each size
// tried and for each box, and its pieces are the same each time. (Fonts stay
// open, each at its address, for the program's life.)
int PieceWidth(TTF_Font* font, std::string_view piece) {
  FontCache& cache = Cache();
  std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(font)) + '|';
  key += piece;
  auto it = cache.pieceWidths.find(key);
  if (it != cache.pieceWidths.end()) return it->second;
  if (cache.pieceWidths.size() > 4000) cache.pieceWidths.clear();
  const int w = LibraryWidth(font, piece);
  cache.pieceWidths.emplace(std::move(key), w);
  return w;
}

// The width of a text as it is drawn: the library's own for up to
// kPieceLetters letters, else the sum of its pieces'.
int Width(TTF_Font* font, std::string_view s) {
  size_t end = PieceEnd(s, 0);
  if (end == s.size()) return LibraryWidth(font, s);
  long long w = 0;
  for (size_t at = 0; at < s.size(); at = end, end = PieceEnd(s, at))
    w += end == s.size() ? LibraryWidth(font, s.substr(at)) : PieceWidth(font, s.substr(at, end - at));
  return static_cast<int>(std::min<long long>(w, std::numeric_limits<int>::max()));
}

// Whether pieces of one paragraph that begin at one place fit a width, as
// Width measures them. The whole pieces' widths are summed once for that
// place; each question then measures only the part after the last whole
// piece, and a question past where the sum went over the width measures
// nothing.
class FitFrom {
 public:
  FitFrom(TTF_Font* font, std::string_view text, int width, size_t from)
      : font_(font), text_(text), width_(width), from_(from) {}
  size_t From() const { return from_; }

  // Whether text_[from_, end) fits.
  bool Fits(size_t end) {
    // Whole pieces up to `end`, while their sum is within the width.
    while (!over_ && Reached() < end) {
      const size_t at = Reached();
      const size_t pieceEnd = PieceEnd(text_, at);
      if (pieceEnd > end) break;
      sum_ += PieceWidth(font_, text_.substr(at, pieceEnd - at));
      ends_.push_back(pieceEnd);
      sums_.push_back(sum_);
      over_ = sum_ > width_;
    }
    // The whole pieces that end by `end`, and what follows them.
    const size_t whole = std::upper_bound(ends_.begin(), ends_.end(), end) - ends_.begin();
    const long long before = whole ? sums_[whole - 1] : 0;
    if (before > width_) return false;
    const size_t at = whole ? ends_[whole - 1] : from_;
    return before + LibraryWidth(font_, text_.substr(at, end - at)) <= width_;
  }

 private:
  size_t Reached() const { return ends_.empty() ? from_ : ends_.back(); }

  TTF_Font* font_;
  std::string_view text_;
  int width_;
  size_t from_;
  std::vector<size_t> ends_;    // where each whole piece from from_ ends
  std::vector<long long> sums_;  // the widths of the whole pieces up to each end
  long long sum_ = 0;
  bool over_ = false;
};

// Breaks a caption into lines: at CR LF (or a lone CR or LF), then, where
// wrapping, at blanks so that each line fits the width. Leading blanks of a
// paragraph are kept, as the conversation lines begin with them. Stops once
// `most` lines are out, for a caller that needs no more.
std::vector<std::string> Lines(TTF_Font* font, const std::string& text, int width, bool wrap,
                               size_t most = std::numeric_limits<size_t>::max()) {
  std::vector<std::string_view> paragraphs;
  std::string_view rest(text);
  for (;;) {
    const size_t cut = rest.find_first_of("\r\n");
    if (cut == std::string_view::npos) break;
    paragraphs.push_back(rest.substr(0, cut));
    rest.remove_prefix(cut + (rest[cut] == '\r' && cut + 1 < rest.size() && rest[cut + 1] == '\n' ? 2 : 1));
  }
  paragraphs.push_back(rest);
  std::vector<std::string> out;
  if (!wrap) {
    for (size_t i = 0; i < paragraphs.size() && out.size() < most; ++i) out.emplace_back(paragraphs[i]);
    return out;
  }

  for (std::string_view p : paragraphs) {
    if (out.size() >= most) break;
    // The paragraph's words, each with the blanks before it.
    struct Token {
      size_t blanks, word, end;
    };
    std::vector<Token> tokens;
    for (size_t i = 0; i < p.size();) {
      Token t{i, 0, 0};
      while (i < p.size() && p[i] == ' ') ++i;
      t.word = i;
      while (i < p.size() && p[i] != ' ') ++i;
      t.end = i;
      tokens.push_back(t);
    }
    auto emit = [&](size_t from, size_t to) { out.emplace_back(p.substr(from, to - from)); };
    // The line is p[line.From(), end); where its last word and the blanks
    // before it begin, counted from its start (0 when it took no word yet).
    FitFrom line(font, p, width, 0);
    size_t end = 0, lastWord = 0, lastBlanks = 0;
    auto restart = [&](size_t from) {
      if (line.From() != from) line = FitFrom(font, p, width, from);
      lastBlanks = lastWord = 0;
    };
    // A paragraph of blanks alone is one line of them, however wide.
    if (tokens.size() == 1 && tokens[0].word == tokens[0].end) {
      emit(0, p.size());
      continue;
    }
    for (size_t t = 0; t < tokens.size() && out.size() < most;) {
      // The words that fit on the line as it stands.
      const size_t taken =
          MostThatFit(tokens.size() - t, [&](size_t k) { return line.Fits(tokens[t + k - 1].end); });
      if (taken > 0) {
        const Token& last = tokens[t + taken - 1];
        lastBlanks = last.blanks - line.From();
        lastWord = last.word - line.From();
        end = last.end;
        t += taken;
        if (t == tokens.size()) break;
      }
      const Token& next = tokens[t];
      const std::string_view word = p.substr(next.word, next.end - next.word);
      const bool lineEmpty = end == line.From();
      if (!lineEmpty && lastBlanks > 0 && p[end - 1] == ':' && !word.empty() && word[0] >= '0' &&
          word[0] <= '9') {
        // A caption ("Занято:") goes to the next line with its number.
        const size_t carried = line.From() + lastWord;
        if (Width(font, p.substr(carried, next.end - carried)) <= width) {
          emit(line.From(), line.From() + lastBlanks);
          restart(carried);
          end = next.end;
          ++t;
          continue;
        }
      }
      FitFrom alone(font, p, width, next.word);
      if (lineEmpty || !alone.Fits(next.end)) {
        // No line would hold the word whole: it fills the room left on this
        // one, and lines of it follow; the last piece begins the next line.
        std::vector<size_t> letterEnds;
        for (size_t at = next.word; at < next.end;) letterEnds.push_back(at = NextLetter(p, at));
        auto endOf = [&](size_t letters) { return letters ? letterEnds[letters - 1] : next.word; };
        for (size_t done = 0; done < letterEnds.size() && out.size() < most;) {
          // The first letter of a line is taken whatever its width.
          if (endOf(done) == line.From()) ++done;
          done += MostThatFit(letterEnds.size() - done,
                              [&](size_t n) { return line.Fits(letterEnds[done + n - 1]); });
          if (done == letterEnds.size()) break;
          emit(line.From(), endOf(done));
          restart(endOf(done));
        }
        end = next.end;
        restart(line.From());
        ++t;
      } else {
        emit(line.From(), end);
        line = std::move(alone);
        lastBlanks = lastWord = 0;
        end = next.end;
        ++t;
      }
    }
    if (out.size() < most) emit(line.From(), end);
  }
  return out;
}

// A run of glyphs, drawn once and kept: captions change seldom.
const Surface* RenderRun(TTF_Font* font, const Font& f, std::string_view s) {
  FontCache& cache = Cache();
  std::string key = std::to_string(FontPixelSize(f)) + (f.bold ? "b|" : "r|");
  key += s;
  auto it = cache.glyphRuns.find(key);
  if (it != cache.glyphRuns.end()) return &it->second;
  if (cache.glyphRuns.size() > 4000) cache.glyphRuns.clear();
  SDL_Color white{255, 255, 255, 255};
  const std::string run(s);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, run.c_str(), white);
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

namespace {
int HeightOfLines(TTF_Font* font, const Font& f, size_t lines) {
  if (lines == 0) return 0;
  return static_cast<int>(lines - 1) * LineSpacing(FontPixelSize(f)) + TTF_FontHeight(font);
}
}  // namespace

int MeasureTextHeight(const Font& f, const std::string& utf8, int width, bool wrap) {
  TTF_Font* font = Cache().Get(f);
  if (!font || utf8.empty()) return 0;
  return HeightOfLines(font, f, Lines(font, utf8, width, wrap).size());
}

bool TextFits(const Font& f, const std::string& utf8, int width, int height, bool wrap) {
  TTF_Font* font = Cache().Get(f);
  if (!font || utf8.empty()) return 0 <= height;
  // Laid out only as far as one line more than the height holds.
  size_t most = 1;
  while (HeightOfLines(font, f, most) <= height) ++most;
  return HeightOfLines(font, f, Lines(font, utf8, width, wrap, most).size()) <= height;
}

void DrawText(Surface& dst, const std::string& utf8, const Rect& box, const TextStyle& style,
              bool wrap, const Rect& clip) {
  if (utf8.empty()) return;
  TTF_Font* font = Cache().Get(style.font);
  if (!font) return;
  Rect c = clip.Intersect(box);
  if (c.Empty()) return;
  const int skip = LineSpacing(FontPixelSize(style.font));
  // Lines that begin below the clip are not laid out.
  const size_t shown = static_cast<size_t>((c.y + c.h - box.y + skip - 1) / skip);
  int y = box.y;
  std::uint32_t color = ToArgb(style.color);
  for (const std::string& line : Lines(font, utf8, box.w, wrap, shown)) {
    if (y >= c.y + c.h) break;
    // A line of more than a piece's letters is drawn piece by piece, each
    // where the last ended, as Width measures it.
    std::vector<std::pair<const Surface*, int>> runs;  // with where each begins
    int width = 0;
    for (size_t at = 0, end; at < line.size(); at = end) {
      end = PieceEnd(line, at);
      const std::string_view piece = std::string_view(line).substr(at, end - at);
      if (at == 0 && end == line.size()) {
        const Surface* run = RenderRun(font, style.font, piece);
        runs.emplace_back(run, 0);
        width = run ? run->Width() : 0;
        break;
      }
      // A piece of no width draws nothing, and is not shaped again to find that out.
      const int pieceWidth = PieceWidth(font, piece);
      if (pieceWidth > 0) runs.emplace_back(RenderRun(font, style.font, piece), width);
      width += pieceWidth;
    }
    int x = box.x;
    if (style.align == Align::Right) x = box.x + box.w - width;
    if (style.align == Align::Center) x = box.x + (box.w - width) / 2;
    for (const auto& [run, offset] : runs)
      if (run) dst.DrawTinted(*run, x + offset, y, color, c);
    y += skip;
  }
}

}  // namespace plat
