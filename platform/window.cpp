/*
 * Builds and tears down a window's tree of controls, finds the control under a pixel, and arms the
 * window's timers and sound players. The window owns all three kinds of object through unique_ptr,
 * while parent, child and focus links are raw pointers into those lists. Timers and players go
 * through the window to reach the App's clock and audio. Once the destructor sets closing_, a
 * timer can no longer be enabled nor a sound started.
 */
#include "platform/window.h"

#include <algorithm>
#include <cmath>

#include "platform/app.h"
#include "platform/files.h"
#include "platform/show.h"

namespace plat {

// Out of memory, what is made is owned before anything else can throw, so a
// window that cannot be built whole leaks nothing and leaves no control behind.
Window::Window(App& app, std::string name) : Caption(name), app_(&app), name_(std::move(name)) {
  std::unique_ptr<PictureBox> root(new PictureBox(*this, nullptr, name_, -1));
  root->Width = 6870;
  root->Height = 6675;
  root->ScaleMode = Scale::Twips;
  root_ = root.get();
  controls_.push_back(std::move(root));
  // Registered last: a constructor that throws runs no destructor, so an earlier failure must not
  // leave the App holding this window.
  app_->AddWindow(this);
}

Window::~Window() {
  closing_ = true;
  // Stop everything that could still call into the window before freeing it.
  for (auto& t : timers_) t->enabled_ = false;
  for (auto& p : players_) p->StopSound();
  for (auto& c : controls_) app_->RemoveControl(c.get());
  app_->RemoveWindow(this);
  // Each player's destructor closes its channel through form_ and app_, so the players go while
  // both still work.
  players_.clear();
  timers_.clear();
  controls_.clear();
}

int Window::PixelWidth() const { return FloorDiv(root_->Width, kTwipsPerPixel); }
int Window::PixelHeight() const { return FloorDiv(root_->Height, kTwipsPerPixel); }

void Window::Show() {
  visible_ = true;
  app_->BringToFront(this);
}

void Window::Hide() {
  visible_ = false;
  app_->BringToFront(nullptr);
}

Timer& Window::AddTimer(std::string name, int intervalMs, bool enabled, Ticks kind) {
  std::unique_ptr<Timer> owned(new Timer(*this, std::move(name), kind));
  Timer* t = owned.get();
  timers_.push_back(std::move(owned));
  // The interval goes first, since SetEnabled reads interval_ to work out the due time.
  t->SetInterval(intervalMs);
  t->SetEnabled(enabled);
  return *t;
}

MediaPlayer& Window::AddPlayer(std::string name) {
  std::unique_ptr<MediaPlayer> owned(new MediaPlayer(*this, std::move(name)));
  MediaPlayer* p = owned.get();
  players_.push_back(std::move(owned));
  return *p;
}

// controls_ owns the control; the parent's children_ only points at it, in the order of adding,
// which Hit reads as bottom to top.
void Window::Adopt(std::unique_ptr<Control> c) {
  Control* raw = c.get();
  controls_.push_back(std::move(c));
  if (!raw->parent_) return;
  try {
    raw->parent_->children_.push_back(raw);
  } catch (...) {
    controls_.pop_back();  // the parent never lists a control that is gone
    throw;
  }
}

Control& Window::CloneCell(const Control& cell, int newIndex) {
  std::unique_ptr<Control> c = cell.Clone(newIndex);
  c->Visible = false;
  Control* raw = c.get();
  Adopt(std::move(c));
  return *raw;
}

Control* Window::Find(std::string_view name, int index) const {
  for (const auto& c : controls_)
    if (c->Name() == name && c->Index() == index) return c.get();
  return nullptr;
}

Timer* Window::FindTimer(std::string_view name) const {
  for (const auto& t : timers_)
    if (t->Name() == name) return t.get();
  return nullptr;
}

MediaPlayer* Window::FindPlayer(std::string_view name) const {
  for (const auto& p : players_)
    if (p->Name() == name) return p.get();
  return nullptr;
}

// Null clears the focus. A hidden or disabled control is ignored and the old focus stays; asking
// again for the focused control raises no second event.
void Window::SetFocusTo(Control* c) {
  if (c && (!c->EffectivelyVisible() || !c->EffectivelyEnabled())) return;
  if (focus_ == c) return;
  focus_ = c;
  if (c && c->GotFocus) {
    int idx = c->Index();
    // The handler is tested again because it may have been cleared between the posting and the
    // call.
    app_->Post([c, idx] { if (c->GotFocus) c->GotFocus(idx); }, c->LifeToken());
  }
}

namespace {
// The clip shrinks at each level, so a child is hit only where its ancestors show it: in a parent
// spanning 0 to 100, a child spanning 80 to 130 is missed at 110.
Control* Hit(Control* c, int px, int py, const Rect& clip) {
  Rect r = c->PixelRect().Intersect(clip);
  if (!r.Contains(px, py)) return nullptr;
  if (c->IsContainer()) {
    const auto& kids = c->Children();
    // Backwards, so that of overlapping children the last added wins.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      Control* k = *it;
      if (!k->Visible || !k->ReceivesMouse()) continue;
      if (Control* h = Hit(k, px, py, r)) return h;
    }
  }
  return c;
}
}  // namespace

Control* Window::HitTest(int px, int py) const {
  if (!visible_) return nullptr;
  return Hit(root_, px, py, {0, 0, PixelWidth(), PixelHeight()});
}

// ---- Timer

Timer::Timer(Window& form, std::string name, Ticks kind)
    : form_(&form), name_(std::move(name)), kind_(kind) {}
Timer::~Timer() = default;

// Restarts the wait even on a running timer. An interval of 0 or less still falls due 1 ms from
// now, though interval_ keeps the value given.
void Timer::SetInterval(int ms) {
  interval_ = ms;
  due_ = form_->Application().Now() + std::max(1, ms);
  late_ = form_->Application().DrawLateness(*this);
}

void Timer::SetEnabled(bool on) {
  if (form_->Closing()) on = false;
  // Only a change from off to on restarts the wait. With an interval of 500, enabling at 2000
  // gives 2500, and enabling again at 2300 leaves it there.
  if (on && !enabled_) {
    due_ = form_->Application().Now() + std::max(1, interval_);
    late_ = form_->Application().DrawLateness(*this);
  }
  enabled_ = on;
}

// ---- MediaPlayer

namespace {
// Turns hundredths of a decibel into an amplitude factor, never above 1: -2000 is -20 dB, so 10 to
// the power -1, or 0.1.
double GainOf(int hundredthsDb) {
  if (hundredthsDb >= 0) return 1.0;
  return std::pow(10.0, hundredthsDb / 100.0 / 20.0);
}
}  // namespace

MediaPlayer::MediaPlayer(Window& form, std::string name) : form_(&form), name_(std::move(name)) {
  channel_ = form_->Application().Audio().OpenChannel();
}

MediaPlayer::~MediaPlayer() {
  AudioSink& a = form_->Application().Audio();
  a.Stop(channel_);
  a.CloseChannel(channel_);
}

void MediaPlayer::SetSoundRepeat(int count) {
  repeat_ = count;
  if (Playing()) form_->Application().Audio().SetPlaysLeft(channel_, count >= 999 ? 0 : count);
}

// A sound is only for show: one that cannot be started (out of memory for its
// name, its file's lookup or its samples) is silence, and whatever the handler
// does after it still happens.
void MediaPlayer::SetSoundFile(std::string_view path) {
  if (!DoForShow(ShowWork::Sound, path, [&] { file_.assign(path); }, false)) {
    // Rather than go on with the last file, the player falls silent.
    file_.clear();
    // With file_ empty, PlaySound does nothing until another name is set.
    StopSound();
    return;
  }
  if (AutoStart) PlaySound();
}

void MediaPlayer::PlaySound() {
  if (form_->Closing() || file_.empty()) return;
  AudioSink& audio = form_->Application().Audio();
  const bool started = DoForShow(ShowWork::Sound, file_, [&] {
    auto resolved = ResolveExisting(file_);
    // A name the lookup cannot resolve is passed on as it stands.
    audio.Play(channel_, resolved ? resolved->string() : file_,
               repeat_ >= 999 ? 0 : std::max(1, repeat_), GainOf(volume_));
  });
  if (started)
    ++starts_;
  else
    audio.Stop(channel_);  // half started, it is not left to seem playing
}

void MediaPlayer::StopSound() { form_->Application().Audio().Stop(channel_); }

// Starts the sound over with its full repeat count; a silent player stays silent.
void MediaPlayer::RewindSound() {
  if (Playing()) PlaySound();
}

void MediaPlayer::SetVolume(int hundredthsDb) {
  volume_ = hundredthsDb;
  form_->Application().Audio().SetGain(channel_, GainOf(volume_));
}

bool MediaPlayer::Playing() const { return form_->Application().Audio().Playing(channel_); }

}  // namespace plat
