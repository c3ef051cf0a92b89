// Composes a window from its controls into one surface; both backends use it,
// so what a test renders headless is what the player sees.
#include <algorithm>

#include "platform/app.h"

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

void DrawPicture(Surface& dst, const PictureRef& pic, const Rect& r, const Rect& clip,
                 bool stretch) {
  if (!pic) return;
  if (pic->missing) {
    DrawPlaceholder(dst, r, pic->source, clip);
    return;
  }
  if (!stretch || (pic->Width() == r.w && pic->Height() == r.h) || pic->Width() == 0 ||
      pic->Height() == 0) {
    dst.Draw(pic->image, r.x, r.y, clip);
    return;
  }
  Rect c = r.Intersect(clip).Intersect({0, 0, dst.Width(), dst.Height()});
  for (int y = c.y; y < c.y + c.h; ++y) {
    int sy = (y - r.y) * pic->Height() / r.h;
    for (int x = c.x; x < c.x + c.w; ++x) {
      int sx = (x - r.x) * pic->Width() / r.w;
      std::uint32_t s = pic->image.Get(sx, sy);
      if ((s >> 24) == 255) dst.Set(x, y, s);
    }
  }
}

void DrawControl(Surface& dst, const Control& c, const Rect& parentClip);

void DrawChildren(Surface& dst, const Control& c, const Rect& clip) {
  for (const Control* k : c.Children())
    if (k->Visible) DrawControl(dst, *k, clip);
}

void DrawControl(Surface& dst, const Control& c, const Rect& parentClip) {
  Rect r = c.PixelRect();
  Rect clip = r.Intersect(parentClip);
  if (c.Kind() == ControlKind::Line) {
    const auto& l = static_cast<const Line&>(c);
    Rect p = l.Parent()->PixelRect();
    int f = l.Parent()->ChildScale() == Scale::Twips ? kTwipsPerPixel : 1;
    dst.DrawLine(p.x + FloorDiv(l.X1, f), p.y + FloorDiv(l.Y1, f), p.x + FloorDiv(l.X2, f),
                 p.y + FloorDiv(l.Y2, f), ToArgb(l.BorderColor), l.BorderWidth, parentClip);
    return;
  }
  if (clip.Empty()) return;
  switch (c.Kind()) {
    case ControlKind::PictureBox: {
      const auto& pb = static_cast<const PictureBox&>(c);
      dst.FillRect(r, ToArgb(pb.BackColor), clip);
      if (pb.HasImage())
        dst.Draw(const_cast<PictureBox&>(pb).Image(), r.x, r.y, clip);
      else
        DrawPicture(dst, pb.Picture(), r, clip, false);
      if (pb.BorderStyle) dst.FrameRect(r, 0xFF404040, clip);
      DrawChildren(dst, c, clip);
      break;
    }
    case ControlKind::Frame: {
      const auto& fr = static_cast<const Frame&>(c);
      if (!fr.Transparent) dst.FillRect(r, ToArgb(fr.BackColor), clip);
      DrawChildren(dst, c, clip);
      break;
    }
    case ControlKind::Image: {
      const auto& im = static_cast<const Image&>(c);
      DrawPicture(dst, im.Picture(), r, clip, im.Stretch);
      break;
    }
    case ControlKind::Label: {
      const auto& lb = static_cast<const Label&>(c);
      if (!lb.Transparent) dst.FillRect(r, ToArgb(lb.BackColor), clip);
      DrawText(dst, lb.Caption, r, TextStyle{lb.Font, lb.ForeColor, lb.Alignment}, !lb.AutoSize,
               clip);
      break;
    }
    case ControlKind::TextBox: {
      const auto& tb = static_cast<const TextBox&>(c);
      dst.FillRect(r, ToArgb(tb.BackColor), clip);
      if (tb.BorderStyle) dst.FrameRect(r, 0xFF808080, clip);
      Rect inner{r.x + 2, r.y + 1, r.w - 4, r.h - 1};
      DrawText(dst, tb.Text, inner, TextStyle{tb.Font, tb.ForeColor, Align::Left}, false, clip);
      if (tb.HasFocus()) {
        int cx = inner.x + MeasureText(tb.Font, tb.Text) + 1;
        dst.FillRect({cx, inner.y + 1, 1, std::max(1, inner.h - 2)}, ToArgb(tb.ForeColor), clip);
      }
      break;
    }
    case ControlKind::AniGif: {
      const auto& ag = static_cast<const AniGif&>(c);
      if (ag.AnimBackOpaque) dst.FillRect(r, ToArgb(ag.AnimBackColor), clip);
      if (const PictureRef& bg = ag.AnimBackground(); bg && !bg->missing) {
        // The ground behind a figure lines up with the panel it stands on.
        Rect p = ag.Parent() ? ag.Parent()->PixelRect() : Rect{};
        dst.Draw(bg->image, p.x, p.y, clip);
      }
      AnimationRef a = ag.AnimSource();
      if (a) {
        if (a->missing || a->FrameCount() == 0) {
          DrawPlaceholder(dst, r, a->source, clip);
        } else {
          int f = std::clamp(ag.AnimFrame(), 0, a->FrameCount() - 1);
          dst.Draw(a->frames[f], r.x, r.y, clip);
        }
      }
      break;
    }
    case ControlKind::Line:
      break;
  }
}

}  // namespace

Surface App::Render(const Window& w) const {
  Surface out(w.PixelWidth(), w.PixelHeight(), 0xFF000000u);
  DrawControl(out, w.Client(), {0, 0, out.Width(), out.Height()});
  return out;
}

}  // namespace plat
