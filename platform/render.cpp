// Composes a window from its controls; both backends use it, so what a test
// renders headless is what the player sees. A window is first turned into its
// list of drawing steps, which the loop compares with the last frame's, and
// then painted.
#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "platform/scene.h"

namespace plat {

namespace {

void DrawPlaceholder(Surface& dst, const Rect& r, const std::string& name, const Rect& clip) {
  dst.FillRect(r, 0xFF5A1E5A, clip);
  dst.FrameRect(r, 0xFFFF40FF, clip);
  dst.DrawLine(r.x, r.y, r.x + r.w - 1, r.y + r.h - 1, 0xFFFF40FF, 1, clip);
  dst.DrawLine(r.x + r.w - 1, r.y, r.x, r.y + r.h - 1, 0xFFFF40FF, 1, clip);
  if (r.w >= 24 && r.h >= 12) {
    std::string shown = name;
    auto slash = shown.find_last_of("/\\");
    if (slash != std::string::npos) shown = shown.substr(slash + 1);
    TextStyle st{Font{"MS Sans Serif", 7, false}, kWhite, Align::Center};
    DrawText(dst, shown, {r.x + 1, r.y + r.h / 2 - 6, r.w - 2, 14}, st, false, clip.Intersect(r));
  }
}

void DrawStretched(Surface& dst, const Surface& src, const Rect& r, const Rect& clip) {
  Rect c = r.Intersect(clip).Intersect({0, 0, dst.Width(), dst.Height()});
  for (int y = c.y; y < c.y + c.h; ++y) {
    int sy = (y - r.y) * src.Height() / r.h;
    for (int x = c.x; x < c.x + c.w; ++x) {
      int sx = (x - r.x) * src.Width() / r.w;
      std::uint32_t s = src.Get(sx, sy);
      if ((s >> 24) == 255) dst.Set(x, y, s);
    }
  }
}

// A caption's glyph runs, placed from its box's corner: laying text out
// (shaping, measuring, wrapping) costs far more than drawing it, and captions
// change seldom.
const std::vector<TintedRun>& LayoutOf(const DrawStep& s) {
  static std::unordered_map<std::string, std::vector<TintedRun>> known;
  static size_t knownPixels = 0;
  // Conversations bring new captions all game long; the layouts kept are
  // bounded (a few megabytes) and worked out again after a clear.
  constexpr size_t kMostPixels = 2 << 20;
  const Font& f = s.style.font;
  std::string key = f.name + '|' + std::to_string(f.points) + (f.bold ? "b|" : "r|") +
                    std::to_string(s.style.color) + '|' +
                    std::to_string(static_cast<int>(s.style.align)) + (s.wrap ? "w|" : "n|") +
                    std::to_string(s.box.w) + 'x' + std::to_string(s.box.h) + '|' + s.text;
  auto it = known.find(key);
  if (it != known.end()) return it->second;
  std::vector<TintedRun> runs;
  Surface recorder;
  recorder.RecordTintedInto(&runs);
  const Rect box{0, 0, s.box.w, s.box.h};
  DrawText(recorder, s.text, box, s.style, s.wrap, box);
  size_t pixels = 0;
  for (const TintedRun& r : runs) pixels += r.mask.Pixels().size();
  if (knownPixels + pixels > kMostPixels) {
    known.clear();
    knownPixels = 0;
  }
  knownPixels += pixels;
  return known.emplace(std::move(key), std::move(runs)).first->second;
}

class Composer {
 public:
  explicit Composer(Scene& out) : out_(out) {}

  void Control(const plat::Control& c, const Rect& parentClip) {
    Rect r = c.PixelRect();
    Rect clip = r.Intersect(parentClip);
    if (c.Kind() == ControlKind::Line) {
      const auto& l = static_cast<const plat::Line&>(c);
      Rect p = l.Parent()->PixelRect();
      int f = l.Parent()->ChildScale() == Scale::Twips ? kTwipsPerPixel : 1;
      DrawStep& s = Add(DrawStep::Line, {}, parentClip);
      s.x1 = p.x + FloorDiv(l.X1, f);
      s.y1 = p.y + FloorDiv(l.Y1, f);
      s.x2 = p.x + FloorDiv(l.X2, f);
      s.y2 = p.y + FloorDiv(l.Y2, f);
      s.argb = ToArgb(l.BorderColor);
      s.width = l.BorderWidth;
      return;
    }
    if (clip.Empty()) return;
    switch (c.Kind()) {
      case ControlKind::PictureBox: {
        const auto& pb = static_cast<const PictureBox&>(c);
        Fill(r, ToArgb(pb.BackColor), clip);
        if (pb.HasImage()) {
          DrawStep& s = Add(DrawStep::Blit, r, clip);
          s.src = &const_cast<PictureBox&>(pb).ShownImage();
          s.version = pb.ImageVersion();
        } else {
          Picture(pb.Picture(), r, clip, false);
        }
        if (pb.BorderStyle) Add(DrawStep::Frame, r, clip).argb = 0xFF404040;
        Children(c, clip);
        break;
      }
      case ControlKind::Frame: {
        const auto& fr = static_cast<const plat::Frame&>(c);
        if (!fr.Transparent) Fill(r, ToArgb(fr.BackColor), clip);
        Children(c, clip);
        break;
      }
      case ControlKind::Image: {
        const auto& im = static_cast<const plat::Image&>(c);
        Picture(im.Picture(), r, clip, im.Stretch);
        break;
      }
      case ControlKind::Label: {
        const auto& lb = static_cast<const Label&>(c);
        if (!lb.Transparent) Fill(r, ToArgb(lb.BackColor), clip);
        Text(lb.Caption, r, TextStyle{lb.Font, lb.ForeColor, lb.Alignment}, !lb.AutoSize, clip);
        break;
      }
      case ControlKind::TextBox: {
        const auto& tb = static_cast<const TextBox&>(c);
        Fill(r, ToArgb(tb.BackColor), clip);
        if (tb.BorderStyle) Add(DrawStep::Frame, r, clip).argb = 0xFF808080;
        Rect inner{r.x + 2, r.y + 1, r.w - 4, r.h - 1};
        // The end being typed stays in view: a text wider than the box is
        // shifted left, and what goes past the box's left edge is cut.
        const int width = MeasureText(tb.Font, tb.Text);
        const int shift = std::max(0, width + 2 - inner.w);
        Text(tb.Text, {inner.x - shift, inner.y, inner.w + shift, inner.h},
             TextStyle{tb.Font, tb.ForeColor, Align::Left}, false, clip.Intersect(inner));
        if (tb.HasFocus()) {
          int cx = inner.x - shift + width + 1;
          Fill({cx, inner.y + 1, 1, std::max(1, inner.h - 2)}, ToArgb(tb.ForeColor), clip);
        }
        break;
      }
      case ControlKind::AniGif: {
        const auto& ag = static_cast<const AniGif&>(c);
        if (ag.AnimBackOpaque) Fill(r, ToArgb(ag.AnimBackColor), clip);
        if (const PictureRef& bg = ag.AnimBackground(); bg && !bg->missing) {
          // The ground behind a figure lines up with the panel it stands on.
          Rect p = ag.Parent() ? ag.Parent()->PixelRect() : Rect{};
          Blit(bg->image, bg, bg->opaque, p.x, p.y, clip);
        }
        AnimationRef a = ag.AnimSource();
        if (a) {
          if (a->missing || a->FrameCount() == 0) {
            Placeholder(r, a->source, clip);
          } else {
            int f = std::clamp(ag.AnimFrame(), 0, a->FrameCount() - 1);
            bool opaque = static_cast<size_t>(f) < a->opaque.size() && a->opaque[f];
            Blit(a->frames[f], a, opaque, r.x, r.y, clip);
            out_.back().figure = &ag;
          }
        }
        break;
      }
      case ControlKind::Line:
        break;
    }
  }

 private:
  DrawStep& Add(DrawStep::Kind kind, const Rect& box, const Rect& clip) {
    DrawStep& s = out_.emplace_back();
    s.kind = kind;
    s.box = box;
    s.clip = clip;
    return s;
  }
  void Fill(const Rect& r, std::uint32_t argb, const Rect& clip) { Add(DrawStep::Fill, r, clip).argb = argb; }
  void Blit(const Surface& src, std::shared_ptr<const void> keep, bool opaque, int x, int y,
            const Rect& clip) {
    DrawStep& s = Add(DrawStep::Blit, {x, y, src.Width(), src.Height()}, clip);
    s.src = &src;
    s.opaque = opaque;
    s.keep = std::move(keep);
  }
  void Placeholder(const Rect& r, const std::string& name, const Rect& clip) {
    Add(DrawStep::Placeholder, r, clip).text = name;
  }
  void Text(const std::string& text, const Rect& box, const TextStyle& style, bool wrap,
            const Rect& clip) {
    if (text.empty()) return;
    DrawStep& s = Add(DrawStep::Text, box, clip);
    s.text = text;
    s.style = style;
    s.wrap = wrap;
  }
  void Picture(const PictureRef& pic, const Rect& r, const Rect& clip, bool stretch) {
    if (!pic) return;
    if (pic->missing) {
      Placeholder(r, pic->source, clip);
      return;
    }
    if (!stretch || (pic->Width() == r.w && pic->Height() == r.h) || pic->Width() == 0 ||
        pic->Height() == 0) {
      Blit(pic->image, pic, pic->opaque, r.x, r.y, clip);
      return;
    }
    DrawStep& s = Add(DrawStep::Stretch, r, clip);
    s.src = &pic->image;
    s.keep = pic;
  }
  void Children(const plat::Control& c, const Rect& clip) {
    for (const plat::Control* k : c.Children())
      if (k->Visible) Control(*k, clip);
  }

  Scene& out_;
};

}  // namespace

bool DrawStep::operator==(const DrawStep& o) const {
  return kind == o.kind && box.x == o.box.x && box.y == o.box.y && box.w == o.box.w &&
         box.h == o.box.h && clip.x == o.clip.x && clip.y == o.clip.y && clip.w == o.clip.w &&
         clip.h == o.clip.h && argb == o.argb && src == o.src && version == o.version &&
         text == o.text && style.font == o.style.font && style.color == o.style.color &&
         style.align == o.style.align && wrap == o.wrap && x1 == o.x1 && y1 == o.y1 &&
         x2 == o.x2 && y2 == o.y2 && width == o.width;
}

Rect DrawStep::Extent(int frameW, int frameH) const {
  // Text is drawn inside its box as everything else is; a line reaches past
  // its end points by its width.
  Rect reach = box;
  if (kind == Line) {
    int half = std::max(1, width);
    reach = {std::min(x1, x2) - half, std::min(y1, y2) - half, std::abs(x2 - x1) + 2 * half + 1,
             std::abs(y2 - y1) + 2 * half + 1};
  }
  return reach.Intersect(clip).Intersect({0, 0, frameW, frameH});
}

namespace {
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Panels lie over panels: which steps, within `limit`, touch nothing or only
// pixels that a later opaque fill or picture paints over. Only large covers
// are worth asking about.
std::vector<bool> PaintedOver(const Scene& scene, int frameW, int frameH, const Rect& limit) {
  constexpr int kLargeFill = 64 * 64;
  std::vector<std::pair<size_t, Rect>> covers;
  for (size_t i = 0; i < scene.size(); ++i) {
    const DrawStep& s = scene[i];
    bool opaque = (s.kind == DrawStep::Fill && (s.argb >> 24) == 255) ||
                  (s.kind == DrawStep::Blit && s.opaque);
    if (!opaque) continue;
    Rect e = s.Extent(frameW, frameH).Intersect(limit);
    if (e.w * e.h >= kLargeFill) covers.emplace_back(i, e);
  }
  std::vector<bool> over(scene.size(), false);
  size_t firstCover = 0;
  for (size_t i = 0; i < scene.size(); ++i) {
    while (firstCover < covers.size() && covers[firstCover].first <= i) ++firstCover;
    Rect reach = scene[i].Extent(frameW, frameH).Intersect(limit);
    bool covered = reach.Empty();
    for (size_t c = firstCover; c < covers.size() && !covered; ++c)
      covered = Inside(reach, covers[c].second);
    over[i] = covered;
  }
  return over;
}
}  // namespace

void Compose(const Window& w, Scene& out) {
  out.clear();
  const Rect whole{0, 0, w.PixelWidth(), w.PixelHeight()};
  Composer(out).Control(w.Client(), whole);
  // What lies wholly under an opaque panel (the town under the inventory or a
  // conversation) is left out of the list, so that its changes, a figure's
  // next frame among them, neither count as a change on screen nor keep the
  // figure seen.
  std::vector<bool> over = PaintedOver(out, whole.w, whole.h, whole);
  size_t kept = 0;
  for (size_t i = 0; i < out.size(); ++i)
    if (!over[i]) {
      if (kept != i) out[kept] = std::move(out[i]);
      ++kept;
    }
  out.resize(kept);
}

void Paint(const Scene& scene, Surface& dst, const Rect& limit) {
  // Within the area painted, a step may be under a cover that leaves part of
  // it showing elsewhere; such a step is left out here.
  std::vector<bool> over = PaintedOver(scene, dst.Width(), dst.Height(), limit);
  for (size_t i = 0; i < scene.size(); ++i) {
    const DrawStep& s = scene[i];
    Rect clip = s.clip.Intersect(limit);
    if (clip.Empty() || over[i]) continue;
    switch (s.kind) {
      case DrawStep::Fill: dst.FillRect(s.box, s.argb, clip); break;
      case DrawStep::Frame: dst.FrameRect(s.box, s.argb, clip); break;
      case DrawStep::Blit:
        if (s.opaque)
          dst.Copy(*s.src, s.box.x, s.box.y, clip);
        else
          dst.Draw(*s.src, s.box.x, s.box.y, clip);
        break;
      case DrawStep::Stretch: DrawStretched(dst, *s.src, s.box, clip); break;
      case DrawStep::Placeholder: DrawPlaceholder(dst, s.box, s.text, clip); break;
      case DrawStep::Text: {
        Rect inBox = clip.Intersect(s.box);
        for (const TintedRun& run : LayoutOf(s))
          dst.DrawTinted(run.mask, s.box.x + run.x, s.box.y + run.y, run.argb, inBox);
        break;
      }
      case DrawStep::Line:
        dst.DrawLine(s.x1, s.y1, s.x2, s.y2, s.argb, s.width, clip);
        break;
    }
  }
}

std::vector<Rect> Damage(const Scene& before, const Scene& after, int frameW, int frameH) {
  // Steps that stay the same at both ends leave their pixels as they were; the
  // steps in between, old and new, mark where the frame must be painted again.
  size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
    ++tail;
  std::vector<Rect> out;
  auto add = [&](Rect r) {
    if (r.Empty()) return;
    // Overlapping or touching areas become one; a few areas at most are kept.
    for (bool merged = true; merged;) {
      merged = false;
      for (size_t i = 0; i < out.size(); ++i) {
        const Rect& o = out[i];
        if (r.x <= o.x + o.w && o.x <= r.x + r.w && r.y <= o.y + o.h && o.y <= r.y + r.h) {
          r = r.Union(o);
          out.erase(out.begin() + static_cast<long>(i));
          merged = true;
          break;
        }
      }
    }
    out.push_back(r);
  };
  for (size_t i = head; i < before.size() - tail; ++i) add(before[i].Extent(frameW, frameH));
  for (size_t i = head; i < after.size() - tail; ++i) add(after[i].Extent(frameW, frameH));
  constexpr size_t kMostAreas = 6;
  if (out.size() > kMostAreas) {
    Rect all = out[0];
    for (const Rect& r : out) all = all.Union(r);
    out.assign(1, all);
  }
  return out;
}

Surface App::Render(const Window& w) const {
  Scene scene;
  Compose(w, scene);
  Surface out(w.PixelWidth(), w.PixelHeight(), 0xFF000000u);
  Paint(scene, out, {0, 0, out.Width(), out.Height()});
  return out;
}

}  // namespace plat
