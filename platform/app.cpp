#include "platform/app.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <exception>

#include "platform/files.h"
#include "platform/scene.h"
#include "platform/show.h"

namespace plat {

namespace {
App* g_current = nullptr;
constexpr long long kNever = LLONG_MAX;
constexpr long long kDoubleClickMs = 500;
// Catch-up timers are given at most this many ticks at once, so a machine that
// slept for hours does not stall on its return.
constexpr long long kMaxCatchUpTicks = 600000;
}  // namespace

App::App(std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)),
      unloadedPicture_(MissingPicture("")),
      unloadedAnimation_(MissingAnimation("")) {
  g_current = this;
  now_ = backend_->NowMs();
}

App::~App() {
  if (g_current == this) g_current = nullptr;
}

// An App must exist when this is called. The one built last is returned, and destroying it leaves
// none current even if an older one lives.
App& App::Current() { return *g_current; }

// The false flag matters: an empty weak_ptr counts as expired, so without it DrainQueue would drop
// this entry.
void App::Post(std::function<void()> fn) { queue_.push_back({std::move(fn), {}, false}); }

void App::Post(std::function<void()> fn, std::weak_ptr<int> alive) {
  queue_.push_back({std::move(fn), std::move(alive), true});
}

// With no handler running there is nothing to wait for, so the call happens at once. Otherwise it
// waits until depth_ is back at 0, which keeps a window from being unloaded under its own handler.
void App::Defer(std::function<void()> fn) {
  if (depth_ == 0) {
    fn();
    return;
  }
  deferred_.push_back(std::move(fn));
}

// Once ended_ is set RunHandler returns at once, so entries still in the queue are discarded
// without running.
void App::End() {
  ended_ = true;
  for (Window* w : windows_) w->visible_ = false;
  backend_->WindowShown(false);
}

bool App::KeepMemoryReserve(std::size_t reserveBytes, std::size_t roomBytes) {
  reserve_.reset();
  reserve_.emplace(reserveBytes, roomBytes);
  return RoomForTheWindowSystem();
}

bool App::RoomForTheWindowSystem() {
  if (!reserve_ || reserve_->EnsureRoom()) return true;
  Fail("memory has run out, and the game cannot go on", "no room is left for the window system");
  return false;
}

void App::Fail(const char* what, const char* why) {
  if (status_ == 0) std::fprintf(stderr, "korvessa: %s: %s\n", what, why);
  status_ = 1;
  End();
}

// What throws is told in one line, unless the program has already failed and
// said why (the handler that failed it stops with the same exception), or
// there is nothing new to tell (`what` is null).
template <class Fn>
bool App::Guard(const char* what, Fn&& fn) noexcept {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    if (status_ == 0 && what) std::fprintf(stderr, "korvessa: %s: %s\n", what, e.what());
  } catch (...) {
    if (status_ == 0 && what) std::fprintf(stderr, "korvessa: %s\n", what);
  }
  return false;
}

// A template, so that no std::function (and no allocation) stands between a
// handler and its guard.
template <class Fn>
void App::RunHandler(Fn&& fn) {
  if (ended_) return;
  if (depth_ == 0) CatchUpTimers();
  if (!ended_) {
    ++depth_;
    Guard("a handler failed", fn);
    --depth_;
  }
  if (depth_ == 0) RunDeferred();
}

void App::RunDeferred() {
  while (!deferred_.empty()) {
    auto list = std::move(deferred_);
    deferred_.clear();
    for (auto& f : list) Guard("a handler failed", f);
  }
}

void App::CatchUpTimers() {
  // By index rather than over a copy of the list: a tick may load or unload a
  // window, and the catch-up needs no memory of its own.
  for (std::size_t i = 0; i < windows_.size() && !ended_; ++i) {
    for (auto& t : windows_[i]->timers_) {
      if (!t->CatchUp || !t->enabled_ || t->interval_ <= 0) continue;
      long long ticks = 0;
      bool ticked = true;
      // A tick that fails ends its timer's catch-up for now; the next
      // handler brings the ticks still owed.
      while (ticked && !ended_ && t->enabled_ && t->due_ <= now_ && ticks < kMaxCatchUpTicks) {
        t->due_ += t->interval_;
        ++ticks;
        ++depth_;
        ticked = Guard("a handler failed", [&t] {
          if (t->Tick) t->Tick();
        });
        --depth_;
      }
      if (ticked && t->due_ <= now_) t->due_ = now_ + t->interval_;
    }
  }
}

// The guard ends a drain after 100000 entries, so handlers that keep posting cannot hold the loop
// forever; what is left waits for the next drain.
void App::DrainQueue() {
  // Events posted while draining run in the same drain, after those before them.
  for (int guard = 0; !queue_.empty() && guard < 100000; ++guard) {
    // The entry leaves the queue before it runs, so a drain started from inside its handler cannot
    // run it twice.
    Posted p = std::move(queue_.front());
    queue_.pop_front();
    if (p.guarded && p.alive.expired()) continue;
    RunHandler(p.fn);
  }
}

// Gives the earliest moment the loop must wake, or kNever when nothing is scheduled. Run leaves
// catch-up timers out, since they need no wake of their own and are made up before the next
// handler.
long long App::NextDue(bool includeCatchUp) const {
  long long best = kNever;
  for (Window* w : windows_) {
    for (auto& t : w->timers_) {
      if (!t->enabled_ || t->interval_ <= 0) continue;
      if (t->CatchUp && !includeCatchUp) continue;
      best = std::min(best, t->Due());
    }
  }
  for (AniGif* a : animations_) best = std::min(best, a->WakeAt(Seen(a)));
  return best;
}

bool App::RunDueAt(long long limit) {
  Timer* timer = nullptr;
  AniGif* anim = nullptr;
  long long best = kNever;
  for (Window* w : windows_) {
    for (auto& t : w->timers_) {
      if (!t->enabled_ || t->interval_ <= 0 || t->CatchUp) continue;
      if (t->Due() < best) {
        best = t->Due();
        timer = t.get();
      }
    }
  }
  for (AniGif* a : animations_) {
    if (long long at = a->WakeAt(Seen(a)); at < best) {
      best = at;
      anim = a;
      timer = nullptr;
    }
  }
  if (best > limit) return false;
  ++wakes_;
  if (Headless()) now_ = std::max(now_, best);
  if (timer) {
    // The next tick keeps its place on the schedule, however late this one
    // ran; after one a whole interval late the count starts again from now,
    // so no burst of the missed ticks follows.
    timer->due_ += timer->interval_;
    if (timer->due_ <= now_) timer->due_ = now_ + timer->interval_;
    timer->late_ = DrawLateness(*timer);
    std::weak_ptr<int> life = timer->life_;
    RunHandler([timer, life] {
      if (!life.expired() && timer->enabled_ && timer->Tick) timer->Tick();
    });
  } else if (anim) {
    ++frameWakes_;
    if (depth_ == 0) CatchUpTimers();
    // A frame step can post events; out of memory, it is skipped like a
    // handler that failed, and the figure goes on from the clock.
    Guard("an animation step failed", [anim] { anim->Advance(); });
  }
  DrainQueue();
  return true;
}

void App::Advance(long long ms) {
  // A negative ms counts as 0. For an undelayed 100 ms timer due at 100, Advance(250) from 0 ticks
  // at 100 and 200 and leaves the clock at 250.
  long long target = now_ + std::max(0LL, ms);
  DrainQueue();
  while (!ended_ && RunDueAt(target)) {
  }
  now_ = target;
  if (!ended_) {
    // Catch-up timers are not picked by RunDueAt, so their ticks up to the target are made up
    // here.
    CatchUpTimers();
    DrainQueue();
  }
}

void App::Settle() { DrainQueue(); }

void App::SetTimerLateness(const TimerLateness& lateness) {
  lateBelowMs_ = std::max(0, lateness.belowMs);
  lateState_ = lateness.seed;
}

int App::DrawLateness(const Timer& t) {
  if (t.Kind() != Ticks::ReadChance) return 0;
  const int span = std::min(lateBelowMs_, t.Interval());
  if (span <= 1) return 0;
  // splitmix64: the same draws from the same seed on every machine.
  std::uint64_t z = (lateState_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<int>(z % static_cast<std::uint64_t>(span));
}

int App::Run() {
  std::vector<RawEvent> events;
  while (!ended_) {
    now_ = backend_->NowMs();
    for (int i = 0; i < 1000 && !ended_ && RunDueAt(now_); ++i) now_ = backend_->NowMs();
    DrainQueue();
    // The window system's turn: the frame, the cursor and the wait for input
    // all call into it, and it needs room that it does not check for.
    if (ended_ || !RoomForTheWindowSystem()) break;
    PresentChanges();
    DoForShow(ShowWork::Cursor, "", [this] { backend_->SetCursor(CursorAt(pointerX_, pointerY_)); });
    long long next = NextDue(false);
    long long wait = next == kNever ? 500 : std::clamp(next - backend_->NowMs(), 0LL, 500LL);
    events.clear();
    Guard("input could not be read", [&] { backend_->Wait(wait, events); });
    now_ = backend_->NowMs();
    for (const RawEvent& e : events) {
      if (ended_) break;
      Dispatch(e);
      DrainQueue();
    }
  }
  return status_;
}

bool App::PresentChanges() {
  // A frame that cannot be composed (no memory left for its steps or its
  // buffer) is skipped with one line, and the next one is drawn whole.
  bool presented = false;
  if (Guard(frameFailed_ ? nullptr : "a frame could not be drawn",
            [&] { presented = PresentFrame(); })) {
    frameFailed_ = false;
    return presented;
  }
  frameFailed_ = true;
  exposed_ = true;
  next_.clear();
  return false;
}

bool App::PresentFrame() {
  Window* front = FrontWindow();
  ++framesComposed_;  // what the last frame showed is seen no longer
  if (!front) return false;
  Compose(*front, next_);
  for (const DrawStep& s : next_)
    if (s.figure) s.figure->seenInFrame_ = framesComposed_;
  const int w = front->PixelWidth(), h = front->PixelHeight();
  std::vector<Rect> changed;
  if (exposed_ || frame_.Width() != w || frame_.Height() != h) {
    if (frame_.Width() != w || frame_.Height() != h) frame_ = Surface(w, h, 0xFF000000u);
    changed.push_back({0, 0, w, h});
  } else {
    changed = Damage(shown_, next_, w, h);
  }
  if (changed.empty()) return false;
  for (const Rect& r : changed) {
    frame_.FillRect(r, 0xFF000000u, r);
    Paint(next_, frame_, r);
  }
  backend_->Present(frame_, changed);
  std::swap(shown_, next_);
  exposed_ = false;
  ++framesPresented_;
  return true;
}

// ---- input

namespace {
// Converts window pixels into the units the handler expects: a container's own child scale,
// otherwise its parent's, otherwise twips. A point 10 pixels from the left edge is 10 in pixel
// scale and 10 * kTwipsPerPixel in twips.
MouseEvent LocalEvent(const Control& c, int px, int py, int button, int shift) {
  Rect r = c.PixelRect();
  Scale unit = c.IsContainer() ? c.ChildScale()
                               : (c.Parent() ? c.Parent()->ChildScale() : Scale::Twips);
  int f = unit == Scale::Twips ? kTwipsPerPixel : 1;
  return MouseEvent{c.Index(), button, shift, (px - r.x) * f, (py - r.y) * f};
}
}  // namespace

void App::Dispatch(const RawEvent& e) {
  // What an event needs before its handlers run (a focus change's post, a
  // copy of typed text) can fail too: the event is lost with one line.
  Guard("an input event was lost", [this, &e] {
    switch (e.type) {
      case RawEvent::MouseDown: DispatchMouseDown(e); break;
      case RawEvent::MouseUp: DispatchMouseUp(e); break;
      case RawEvent::MouseMove: DispatchMouseMove(e); break;
      case RawEvent::KeyDown: DispatchKey(e); break;
      case RawEvent::Text: DispatchText(e); break;
      case RawEvent::Quit: End(); break;
      case RawEvent::Exposed: exposed_ = true; break;
    }
  });
}

void App::DispatchMouseDown(const RawEvent& e) {
  pointerX_ = e.x;
  pointerY_ = e.y;
  if (capture_ && !captureLife_.expired()) return;  // another button is still held
  capture_ = nullptr;
  Window* w = FrontWindow();
  if (!w) return;
  Control* t = w->HitTest(e.x, e.y);
  if (!t || !t->EffectivelyEnabled()) return;
  capture_ = t;
  captureLife_ = t->LifeToken();
  captureButton_ = e.button;
  // The gap runs from the previous click's release to this press: after a release at 1000, a press
  // at 1500 still pairs and one at 1501 does not.
  pendingDouble_ = e.button == kLeftButton && t == lastClick_ &&
                   now_ - lastClickTime_ <= kDoubleClickMs;
  if (t->TakesFocusOnPress()) w->SetFocusTo(t);
  MouseEvent me = LocalEvent(*t, e.x, e.y, e.button, e.shift);
  // Catch-up ticks may destroy the control before the lambda runs, so the life token is taken now
  // and tested there.
  std::weak_ptr<int> life = t->LifeToken();
  RunHandler([t, me, life] {
    if (!life.expired()) t->RaiseMouseDown(me);
  });
}

void App::DispatchMouseUp(const RawEvent& e) {
  pointerX_ = e.x;
  pointerY_ = e.y;
  // A release counts for the button that started the capture; others are ignored, so the held
  // control keeps its capture.
  if (!capture_ || captureLife_.expired() || e.button != captureButton_) {
    if (captureLife_.expired()) capture_ = nullptr;
    return;
  }
  Control* t = capture_;
  capture_ = nullptr;
  std::weak_ptr<int> life = t->LifeToken();
  MouseEvent me = LocalEvent(*t, e.x, e.y, e.button, e.shift);
  RunHandler([t, me, life] {
    if (!life.expired() && t->MouseUp) t->MouseUp(me);
  });
  if (life.expired() || e.button != kLeftButton) return;
  // Tested after MouseUp has run, because that handler may hide or disable the control. Letting go
  // outside the control's rectangle cancels the click.
  if (!t->EffectivelyVisible() || !t->EffectivelyEnabled() || !t->PixelRect().Contains(e.x, e.y))
    return;
  // A control that does not tell double clicks apart takes the second click
  // of a pair as a click of its own, so quick clicking loses nothing.
  bool dbl = pendingDouble_ && t->DblClick;
  pendingDouble_ = false;
  int idx = t->Index();
  if (dbl) {
    // Forgetting the control makes a quick third click start a new pair and not a second double
    // click.
    lastClick_ = nullptr;
    RunHandler([t, idx, life] {
      if (!life.expired() && t->DblClick) t->DblClick(idx);
    });
  } else {
    // Recorded before the handler runs: if the handler destroys the control, RemoveControl clears
    // the pointer again, where a later assignment would leave it dangling.
    lastClick_ = t;
    lastClickTime_ = now_;
    RunHandler([t, life] {
      if (!life.expired()) t->RaiseClick();
    });
  }
}

void App::DispatchMouseMove(const RawEvent& e) {
  pointerX_ = e.x;
  pointerY_ = e.y;
  Control* t = nullptr;
  int buttons = 0;
  // While a button is held the captured control gets the moves even when the pointer has left it,
  // and the event carries that button; otherwise the button is 0.
  if (capture_ && !captureLife_.expired()) {
    t = capture_;
    buttons = captureButton_;
  } else {
    Window* w = FrontWindow();
    if (!w) return;
    t = w->HitTest(e.x, e.y);
    if (!t || !t->EffectivelyEnabled()) return;
  }
  MouseEvent me = LocalEvent(*t, e.x, e.y, buttons, e.shift);
  std::weak_ptr<int> life = t->LifeToken();
  RunHandler([t, me, life] {
    if (!life.expired() && t->MouseMove) t->MouseMove(me);
  });
}

void App::DispatchKey(const RawEvent& e) {
  Window* w = FrontWindow();
  if (!w) return;
  Control* f = w->Focused();
  if (!f || !f->EffectivelyVisible() || !f->EffectivelyEnabled()) return;
  std::weak_ptr<int> life = f->LifeToken();
  int key = e.key, shift = e.shift;
  RunHandler([f, key, shift, life] {
    if (!life.expired() && f->KeyDown) f->KeyDown(key, shift);
    // Backspace edits the text after KeyDown, so that handler still sees the old text. Life is
    // tested again because KeyDown may have removed the box.
    if (!life.expired() && f->Kind() == ControlKind::TextBox && key == kKeyBack)
      static_cast<TextBox*>(f)->Backspace();
  });
}

void App::DispatchText(const RawEvent& e) {
  Window* w = FrontWindow();
  if (!w) return;
  Control* f = w->Focused();
  if (!f || f->Kind() != ControlKind::TextBox || !f->EffectivelyVisible() ||
      !f->EffectivelyEnabled())
    return;
  std::string text = e.text;
  RunHandler([f, text] { static_cast<TextBox*>(f)->Type(text); });
}

// The Inject calls use the same Dispatch as backend input and then drain, so posted work is done
// when they return.
void App::InjectMouseDown(int x, int y, int button, int shift) {
  RawEvent e;
  e.type = RawEvent::MouseDown;
  e.x = x;
  e.y = y;
  e.button = button;
  e.shift = shift;
  Dispatch(e);
  DrainQueue();
}
void App::InjectMouseUp(int x, int y, int button, int shift) {
  RawEvent e;
  e.type = RawEvent::MouseUp;
  e.x = x;
  e.y = y;
  e.button = button;
  e.shift = shift;
  Dispatch(e);
  DrainQueue();
}
void App::InjectMouseMove(int x, int y, int shift) {
  RawEvent e;
  e.type = RawEvent::MouseMove;
  e.x = x;
  e.y = y;
  e.shift = shift;
  Dispatch(e);
  DrainQueue();
}
void App::InjectKey(int keyCode, int shift) {
  RawEvent e;
  e.type = RawEvent::KeyDown;
  e.key = keyCode;
  e.shift = shift;
  Dispatch(e);
  DrainQueue();
}
void App::InjectText(std::string_view utf8) {
  RawEvent e;
  e.type = RawEvent::Text;
  e.text = std::string(utf8);
  Dispatch(e);
  DrainQueue();
}

namespace {
// Aims at the part of the control its containers leave uncut. A control 100 wide at the left edge
// of a parent 60 wide is hit at x 30, not 50. If nothing is left, its own middle is used.
std::pair<int, int> Middle(const Control& c) {
  Rect r = c.PixelRect();
  Rect clip = r;
  for (const Control* p = c.Parent(); p; p = p->Parent()) clip = clip.Intersect(p->PixelRect());
  if (!clip.Empty()) r = clip;
  return {r.x + r.w / 2, r.y + r.h / 2};
}
}  // namespace

void App::PressOn(const Control& c, int button) {
  auto [x, y] = Middle(c);
  InjectMouseDown(x, y, button);
}
void App::ReleaseOn(const Control& c, int button) {
  auto [x, y] = Middle(c);
  InjectMouseUp(x, y, button);
}
void App::ClickOn(const Control& c, int button) {
  auto [x, y] = Middle(c);
  InjectMouseMove(x, y);
  InjectMouseDown(x, y, button);
  InjectMouseUp(x, y, button);
}
// The first pair of press and release still raises a plain click; the second raises DblClick if
// the control has that handler.
void App::DoubleClickOn(const Control& c) {
  ClickOn(c);
  ClickOn(c);
}
void App::MoveOver(const Control& c) {
  auto [x, y] = Middle(c);
  InjectMouseMove(x, y);
}
void App::Type(std::string_view utf8) { InjectText(utf8); }

// ---- windows

void App::AddWindow(Window* w) { windows_.insert(windows_.begin(), w); }

void App::RemoveWindow(Window* w) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), w), windows_.end());
  backend_->WindowShown(FrontWindow() != nullptr);
}

// A null window changes no order and just tells the backend again whether anything is visible.
void App::BringToFront(Window* w) {
  if (w) {
    windows_.erase(std::remove(windows_.begin(), windows_.end(), w), windows_.end());
    windows_.push_back(w);
  }
  backend_->WindowShown(FrontWindow() != nullptr);
}

Window* App::FrontWindow() const {
  // The list runs back to front, so the search starts at its end and passes over hidden windows.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
    if ((*it)->Visible()) return *it;
  return nullptr;
}

void App::AnimationScheduled(AniGif* a) {
  if (std::find(animations_.begin(), animations_.end(), a) == animations_.end())
    animations_.push_back(a);
}

bool App::Seen(const AniGif* a) const { return a->seenInFrame_ == framesComposed_; }

void App::AnimationStopped(AniGif* a) {
  animations_.erase(std::remove(animations_.begin(), animations_.end(), a), animations_.end());
}

void App::RemoveControl(Control* c) {
  animations_.erase(std::remove_if(animations_.begin(), animations_.end(),
                                   [c](AniGif* a) { return static_cast<Control*>(a) == c; }),
                    animations_.end());
  if (capture_ == c) capture_ = nullptr;
  if (lastClick_ == c) lastClick_ = nullptr;
}

std::string App::CursorAt(int x, int y) const {
  Window* w = FrontWindow();
  if (!w) return {};
  for (Control* c = w->HitTest(x, y); c; c = c->Parent()) {
    // The standard arrow ends the search, so a control can ask for it although its container has a
    // picture; an empty MouseIcon defers to the container.
    if (c->MouseIcon == kStandardArrow) return {};
    if (!c->MouseIcon.empty()) return c->MouseIcon;
  }
  return w->MouseIcon;
}

// ---- file cache

namespace {
std::int64_t PixelBytesOf(const Surface& s) { return std::int64_t(s.Pixels().size()) * 4; }
std::int64_t PixelBytesOf(const Picture& p) { return PixelBytesOf(p.image); }
std::int64_t PixelBytesOf(const Animation& a) {
  std::int64_t n = 0;
  for (const Surface& f : a.frames) n += PixelBytesOf(f);
  return n;
}
// Rounds up, so a single byte reads as 1 MiB.
std::string MiB(std::int64_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MiB"; }
}  // namespace

// Each file is decoded once, by the name it resolves to; a missing file is
// remembered by the name asked for, so it is reported once.
template <class Ref, class Decode>
Ref App::LoadCached(Cache<Ref>& cache, std::string_view path, Decode decode) {
  auto resolved = ResolveExisting(path);
  // The question mark keeps names that did not resolve apart from resolved paths in the same map.
  std::string key = resolved ? resolved->string() : "?" + std::string(path);
  auto it = cache.find(key);
  if (it != cache.end()) {
    it->second.lastUse = ++cacheUses_;
    return it->second.ref;
  }
  overBudget_ = false;
  Ref r = decode(resolved ? resolved->string() : std::string(path),
                 [this](std::int64_t bytes) { return ReservePixels(bytes); });
  // A result refused for the budget is handed out but not stored, so the next request tries the
  // decode again.
  if (overBudget_) return r;
  const std::int64_t bytes = r->missing ? 0 : PixelBytesOf(*r);
  cache.emplace(key, Cached<Ref>{r, bytes, ++cacheUses_});
  picturesHeld_ += bytes;
  return r;
}

std::string App::ReservePixels(std::int64_t bytes) {
  // Asks for just the excess: with 250 MiB held and 10 wanted under the 256 limit, 4 MiB must go.
  // The total is tested again afterwards, since eviction may free too little.
  if (picturesHeld_ + bytes > kPictureBudgetBytes) EvictUnused(picturesHeld_ + bytes - kPictureBudgetBytes);
  if (picturesHeld_ + bytes <= kPictureBudgetBytes) return "";
  overBudget_ = true;
  return "its " + MiB(bytes) + " of pixels do not fit beside the " + MiB(picturesHeld_) +
         " of pictures on show (the game holds " + MiB(kPictureBudgetBytes) + " at most)";
}

void App::EvictUnused(std::int64_t bytes) {
  // What only the cache holds is on show nowhere, not even in the last frame.
  struct Unused {
    long long lastUse;
    bool picture;
    std::string key;
  };
  // Candidates from both caches go into one list, and their ages compare because both take lastUse
  // from cacheUses_. Placeholders count 0 bytes and are passed over, as dropping them would free
  // nothing.
  std::vector<Unused> unused;
  for (const auto& [key, c] : pictures_)
    if (c.bytes > 0 && c.ref.use_count() == 1) unused.push_back({c.lastUse, true, key});
  for (const auto& [key, c] : animationsCache_)
    if (c.bytes > 0 && c.ref.use_count() == 1) unused.push_back({c.lastUse, false, key});
  std::sort(unused.begin(), unused.end(),
            [](const Unused& a, const Unused& b) { return a.lastUse < b.lastUse; });
  std::int64_t freed = 0;
  for (const Unused& u : unused) {
    // Whole entries go, oldest first, so more than asked may be freed: needing 4 MiB from entries
    // of 3 and 5 frees 8.
    if (freed >= bytes) break;
    auto drop = [&](auto& cache) {
      auto it = cache.find(u.key);
      freed += it->second.bytes;
      picturesHeld_ -= it->second.bytes;
      cache.erase(it);
    };
    if (u.picture)
      drop(pictures_);
    else
      drop(animationsCache_);
  }
}

// A picture is only for show: one that cannot be loaded at all (out of memory
// for its name, its lookup or its place in the cache) is the placeholder made
// with the app, and the handler goes on.
PictureRef App::LoadPicture(std::string_view path) {
  PictureRef r = unloadedPicture_;
  DoForShow(ShowWork::Picture, path, [&] {
    r = LoadCached(pictures_, path, [](const std::string& name, const PixelReserve& reserve) {
      return DecodePicture(name, reserve);
    });
  });
  return r;
}

AnimationRef App::LoadAnimation(std::string_view path) {
  AnimationRef r = unloadedAnimation_;
  DoForShow(ShowWork::Picture, path, [&] {
    r = LoadCached(animationsCache_, path, [](const std::string& name, const PixelReserve& reserve) {
      return DecodeAnimation(name, reserve);
    });
  });
  return r;
}

}  // namespace plat
