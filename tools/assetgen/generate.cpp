/*
 * Turns a catalogue entry into file bytes: the entry's kind picks a maker, the maker gets the last
 * part of the path, and its result is encoded, or refused as empty bytes when it breaks the
 * entry's size or frame limits. A picture can also be drawn just to learn which rectangles it
 * marks; Note collects those through a thread-local pointer that the Mark functions append to.
 * InitArt comes before any drawing that needs fonts, and ShutdownArt after the last.
 */
#include "tools/assetgen/generate.h"

#include <SDL.h>
#include <SDL_image.h>

#include "tools/assetgen/art.h"
#include "tools/assetgen/text.h"

namespace assetgen {
namespace {

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A picture at the size the catalogue promises: anything drawn at another
// size is a fault of the art, so it is refused rather than written.
Bytes Picture(const std::optional<Canvas>& c, const assetcat::Entry& e) {
  if (!c || c->W() != e.width || c->H() != e.height) return {};
  return EncodePng(*c);
}

// What a picture drew, noted while it is drawn for WaysOutOf or ShelvesOf.
struct Noted {
  std::vector<Drawn> ways, shelves;
};
// Null except while Note is drawing, so marks made during ordinary generation are ignored. One
// pointer per thread keeps pictures drawn in parallel out of each other's lists.
thread_local Noted* tNoted = nullptr;

// Draws the whole picture and discards the canvas, so each call costs a full drawing. A path
// outside the two folders gives empty lists.
Noted Note(const std::string& path) {
  Noted noted;
  const std::string name = path.substr(path.find_last_of('/') + 1);
  tNoted = &noted;
  if (StartsWith(path, "Gfx/Maps/"))
    MakeBackground(name);
  else if (StartsWith(path, "Gfx/Ui/"))
    MakeUiPicture(name);
  // Later marks on this thread must not reach a list that has been handed to the caller.
  tNoted = nullptr;
  return noted;
}

}  // namespace

void MarkWayOut(int x, int y, int w, int h) {
  if (tNoted) tNoted->ways.push_back({x, y, w, h});
}
void MarkShelf(int x, int y, int w, int h) {
  if (tNoted) tNoted->shelves.push_back({x, y, w, h});
}

std::vector<Drawn> WaysOutOf(const std::string& path) { return Note(path).ways; }
std::vector<Drawn> ShelvesOf(const std::string& path) { return Note(path).shelves; }

bool InitArt(std::string* why) {
  if (SDL_Init(0) != 0) {
    if (why) *why = std::string("SDL: ") + SDL_GetError();
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  return OpenFonts(why);
}

void ShutdownArt() {
  CloseFonts();
  IMG_Quit();
  SDL_Quit();
}

Bytes Produce(const assetcat::Entry& e) {
  const std::string& p = e.path;
  // Without a slash, npos + 1 wraps to 0, so "Slot.sav" is kept whole.
  const std::string name = p.substr(p.find_last_of('/') + 1);
  switch (e.kind) {
    case assetcat::Kind::Save: {
      static const char kEmpty[] = "Empty Slot\r\n";
      // The - 1 leaves out the terminating NUL, giving 12 bytes.
      return Bytes(kEmpty, kEmpty + sizeof kEmpty - 1);
    }
    case assetcat::Kind::Text: {
      const auto t = MakeText(name);
      return t ? Bytes(t->begin(), t->end()) : Bytes{};
    }
    case assetcat::Kind::Effect: {
      const auto s = MakeEffect(name);
      return s && !s->empty() ? EncodeWav(*s) : Bytes{};
    }
    case assetcat::Kind::Music: {
      const auto s = MakeMusic(name);
      return s && !s->empty() ? EncodeWav(*s) : Bytes{};
    }
    case assetcat::Kind::Animation: {
      const auto frames = MakeAnimation(name);
      if (!frames || frames->empty()) return {};
      for (const GifFrame& f : *frames)
        if (f.image.W() != e.width || f.image.H() != e.height) return {};
      const int n = static_cast<int>(frames->size());
      // With the limits 2 and 15 of Gfx/MABoss, 15 frames pass and 16 are refused.
      if (n < e.minFrames || (e.maxFrames > 0 && n > e.maxFrames)) return {};
      // Standing poses loop; shots and deaths play once.
      const bool idle = EndsWith(name, "S") || EndsWith(name, "S1") || EndsWith(name, "S2");
      return EncodeGif(*frames, idle);
    }
    case assetcat::Kind::Picture:
      if (StartsWith(p, "Gfx/Maps/")) return Picture(MakeBackground(name), e);
      if (StartsWith(p, "Gfx/Ui/")) return Picture(MakeUiPicture(name), e);
      return Picture(MakeGfxPicture(name), e);
  }
  return {};
}

}  // namespace assetgen
