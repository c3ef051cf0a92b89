/*
 * Works out where controls sit and whether they can be seen and used, keeps the drawing surface of
 * picture boxes, edits typed text and steps animated figures along the app's clock. Position,
 * visibility and enabling are found on demand by walking up the parents. A figure registers with
 * the app when it starts and withdraws when it ends; in between, Advance and StepToClock both move
 * it through Step. The figures' events are posted to the app's queue, not called while stepping.
 */
#include "platform/controls.h"

#include <algorithm>
#include <climits>

#include "platform/app.h"
#include "platform/window.h"

namespace plat {

namespace {
int ToPixels(int v, Scale s) { return s == Scale::Twips ? FloorDiv(v, kTwipsPerPixel) : v; }
}  // namespace

Control::Control(ControlKind kind, Window& form, Control* parent, std::string name, int index)
    : kind_(kind), form_(&form), parent_(parent), name_(std::move(name)), index_(index) {}

// The copy shares the form and parent, but is not entered in the parent's children_ here; until it
// is, ZOrder leaves it where it is.
Control::Control(const Control& o, int newIndex)
    : Left(o.Left), Top(o.Top), Width(o.Width), Height(o.Height), Visible(o.Visible),
      Enabled(o.Enabled), MouseIcon(o.MouseIcon), MouseDown(o.MouseDown), MouseUp(o.MouseUp),
      MouseMove(o.MouseMove), Click(o.Click), DblClick(o.DblClick), KeyDown(o.KeyDown),
      GotFocus(o.GotFocus), kind_(o.kind_), form_(o.form_), parent_(o.parent_), name_(o.name_),
      index_(newIndex) {}

Control::~Control() = default;

Scale Control::ChildScale() const {
  return parent_ ? parent_->ChildScale() : Scale::Twips;
}

void Control::SetFocus() { form_->SetFocusTo(this); }
bool Control::HasFocus() const { return form_->Focused() == this; }

// Position 0 moves the control to the end of its parent's list, any other value to the start;
// there are no places in between.
void Control::ZOrder(int position) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  auto it = std::find(sib.begin(), sib.end(), this);
  if (it == sib.end()) return;
  sib.erase(it);
  if (position == 0)
    sib.push_back(this);
  else
    sib.insert(sib.begin(), this);
}

bool Control::EffectivelyVisible() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->Visible) return false;
  return form_->Visible();
}

bool Control::EffectivelyEnabled() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->Enabled) return false;
  return true;
}

// Both edges are converted and the size is their difference, so neighbours that share an edge in
// twips share it in pixels. At 15 twips to the pixel, Left 10 and Width 20 give edges 0 and 2, a
// width of 2, where 20 converted alone would give 1.
Rect Control::PixelRect() const {
  if (!parent_) return {0, 0, form_->PixelWidth(), form_->PixelHeight()};
  Rect p = parent_->PixelRect();
  Scale s = parent_->ChildScale();
  int x0 = ToPixels(Left, s), y0 = ToPixels(Top, s);
  int x1 = ToPixels(Left + Width, s), y1 = ToPixels(Top + Height, s);
  return {p.x + x0, p.y + y0, x1 - x0, y1 - y0};
}

Scale Frame::ChildScale() const {
  if (ScaleMode) return *ScaleMode;
  return Parent() ? Parent()->ChildScale() : Scale::Twips;
}

// ---- PictureBox

void PictureBox::FitToPicture() {
  if (!AutoSize || !picture_ || picture_->missing) return;
  Scale s = Parent() ? Parent()->ChildScale() : Scale::Twips;
  int f = s == Scale::Twips ? kTwipsPerPixel : 1;
  Width = picture_->Width() * f;
  Height = picture_->Height() * f;
}

void PictureBox::SetPicture(PictureRef picture) {
  picture_ = std::move(picture);
  // Fitting comes before Cls, which sizes the surface from the box's current rectangle.
  FitToPicture();
  if (image_) Cls();
}

void PictureBox::LoadPicture(std::string_view path) {
  if (path.empty()) {
    ClearPicture();
    return;
  }
  SetPicture(Form().Application().LoadPicture(path));
}

namespace {
// One count for every box, so that a new box at a freed box's address never
// looks like the old one.
std::uint64_t g_imageVersions = 0;
}  // namespace

void PictureBox::Cls() {
  imageVersion_ = ++g_imageVersions;
  Rect r = PixelRect();
  image_ = std::make_unique<Surface>(std::max(1, r.w), std::max(1, r.h), ToArgb(BackColor));
  if (picture_ && !picture_->missing)
    image_->Draw(picture_->image, 0, 0, {0, 0, image_->Width(), image_->Height()});
}

const Surface& PictureBox::ShownImage() {
  Rect r = PixelRect();
  // The same minimum of 1 as in Cls; without it a box of no size would never match its surface and
  // would be wiped at each call.
  if (!image_ || image_->Width() != std::max(1, r.w) || image_->Height() != std::max(1, r.h)) Cls();
  return *image_;
}

// The caller may draw on the result, so the version goes up at each call. The reference is good
// only until the next Cls, which replaces the surface.
Surface& PictureBox::Image() {
  ShownImage();
  imageVersion_ = ++g_imageVersions;
  return *image_;
}

// ---- Image

void Image::SetPicture(PictureRef picture) { picture_ = std::move(picture); }

void Image::LoadPicture(std::string_view path) {
  if (path.empty()) {
    ClearPicture();
    return;
  }
  SetPicture(Form().Application().LoadPicture(path));
}

// ---- TextBox

void TextBox::Type(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length of the UTF-8 sequence: 0xC3 >> 5 is 6, so two bytes. A stray
    // continuation byte is taken alone.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (c < 0x20) {
      ++i;
      continue;
    }
    if (MaxLength > 0) {
      int count = 0;
      // MaxLength counts characters, not bytes, so continuation bytes (10xxxxxx) are passed over.
      for (unsigned char t : Text)
        if ((t & 0xC0) != 0x80) ++count;
      if (count >= MaxLength) return;
    }
    Text.append(utf8.substr(i, len));
    i += len;
  }
}

void TextBox::Backspace() {
  if (Text.empty()) return;
  // Steps back to the lead byte so that a whole character goes: 61 C3 A9 is cut at index 1,
  // leaving 61.
  size_t i = Text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(Text[i]) & 0xC0) == 0x80) --i;
  Text.erase(i);
}

// ---- AniGif

AniGif::AniGif(const AniGif& o, int i)
    : Control(o, i), AnimLoops(o.AnimLoops), AnimRewind(o.AnimRewind), AnimRepeat(o.AnimRepeat),
      AutoPlay(o.AutoPlay), AnimBackColor(o.AnimBackColor), AnimBackOpaque(o.AnimBackOpaque),
      FrameShown(o.FrameShown), AnimationDone(o.AnimationDone), AnimClick(o.AnimClick),
      AnimMouseDown(o.AnimMouseDown), anim_(o.anim_), background_(o.background_) {}

void AniGif::LoadAnimation(std::string_view path) {
  SetAnimSource(Form().Application().LoadAnimation(path));
}

void AniGif::SetAnimSource(AnimationRef anim) {
  // The old play ends before the swap, while frame_ and due_ still belong to the old animation.
  StopAnimation();
  anim_ = std::move(anim);
  frame_ = 0;
  if (anim_ && AutoPlay) Start();
}

void AniGif::SetAnimBackground(std::string_view path) {
  background_ = path.empty() ? nullptr : Form().Application().LoadPicture(path);
}

void AniGif::PlayAnimation() {
  if (!anim_ || anim_->FrameCount() == 0) return;
  Start();
}

void AniGif::StopAnimation() {
  CatchUp();  // it stops on the frame the clock has brought it to
  if (!playing_) return;
  playing_ = false;
  Form().Application().AnimationStopped(this);
}

void AniGif::SetAnimFrame(int frame) {
  if (!anim_ || anim_->FrameCount() == 0) return;
  CatchUp();
  frame_ = std::clamp(frame, 0, anim_->FrameCount() - 1);
}

void AniGif::Start() {
  if (!anim_ || anim_->FrameCount() == 0) return;
  App& app = Form().Application();
  frame_ = 0;
  pass_ = 0;
  playing_ = true;
  due_ = app.Now() + anim_->delays[0];
  app.AnimationScheduled(this);
  int idx = Index();
  // Posted with the life token, so it is dropped if the figure is destroyed before its turn.
  app.Post([this, idx] { if (FrameShown) FrameShown(idx); }, LifeToken());
}

void AniGif::Advance() {
  // Every figure keeps its frames on its own clock, however late the loop
  // woke for them: figures started together stay in step and share each wake
  // and each frame. One the game listens to is given every frame it missed,
  // one per call, so that its events keep their order.
  if (Listened())
    Step(due_);
  else
    StepToClock();
}

// A figure neither seen nor listened to asks for no wake; StepToClock can make up its frames
// later.
long long AniGif::WakeAt(bool seen) const {
  return playing_ && (seen || Listened()) ? due_ : LLONG_MAX;
}

void AniGif::StepToClock() {
  // A figure the game listens to is stepped by the app alone, each frame at
  // its time, so that its events keep their order with the timers'.
  if (!playing_ || Listened() || !anim_ || anim_->FrameCount() == 0) return;
  const long long now = Form().Application().Now();
  if (due_ > now) return;
  // Whole passes that went by unseen are skipped at once; the passes before
  // the last one end nothing.
  long long cycle = 0;
  for (int i = 0; i < anim_->FrameCount(); ++i) cycle += anim_->delays[i];
  if (cycle > 0 && now - due_ >= cycle) {
    long long passes = (now - due_) / cycle;
    // Leaves the last pass to Step, which alone ends the play. With three 100 ms frames, AnimLoops
    // 3, due_ 100 and now 1050, three passes fit but two are skipped: due_ becomes 700, and Step
    // ends the play at 900.
    if (!AnimRepeat) passes = std::min<long long>(passes, std::max(1, AnimLoops) - 1 - pass_);
    if (passes > 0) {
      // A play without end counts no passes.
      if (!AnimRepeat) pass_ += static_cast<int>(passes);
      // Whole passes come back to the same frame, so frame_ stays as it is.
      due_ += passes * cycle;
    }
  }
  while (playing_ && due_ <= now) Step(due_);
}

void AniGif::Step(long long from) {
  App& app = Form().Application();
  int idx = Index();
  int count = anim_ ? anim_->FrameCount() : 0;
  if (count == 0) {
    playing_ = false;
    app.AnimationStopped(this);
    return;
  }
  const bool tell = Listened();
  ++frame_;
  if (frame_ >= count) {
    ++pass_;
    // AnimLoops below 1 still plays one pass.
    if (!AnimRepeat && pass_ >= std::max(1, AnimLoops)) {
      frame_ = AnimRewind ? 0 : count - 1;
      playing_ = false;
      app.AnimationStopped(this);
      if (tell) app.Post([this, idx] { if (AnimationDone) AnimationDone(idx); }, LifeToken());
      return;
    }
    frame_ = 0;
  }
  // Counted from the time passed in, which both callers give as the old due_, so a late wake does
  // not add up: a frame due at 100 and stepped at 130 with a 100 ms delay is next due at 200, not
  // 230.
  due_ = from + anim_->delays[frame_];
  if (tell) app.Post([this, idx] { if (FrameShown) FrameShown(idx); }, LifeToken());
}

}  // namespace plat
