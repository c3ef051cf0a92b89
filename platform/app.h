// The application: the clock, the one event queue, the windows, and the two
// backends behind one interface (a real SDL2 window with sound, or a headless
// one with a virtual clock that tests advance).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/memory_reserve.h"
#include "platform/picture_bounds.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace plat {

struct DrawStep;

// What a backend does for sound; the players reach it through the app.
class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual int OpenChannel() = 0;
  virtual void CloseChannel(int channel) = 0;
  // Plays a file `plays` times (0 or less: until stopped) at a volume 0..1.
  virtual void Play(int channel, const std::string& path, int plays, double gain) = 0;
  virtual void Stop(int channel) = 0;
  virtual bool Playing(int channel) const = 0;
  virtual void SetGain(int channel, double gain) = 0;
  // Changes how many more plays a sounding file gets (the current one counts).
  virtual void SetPlaysLeft(int channel, int plays) = 0;
};

struct RawEvent {
  // Exposed: the window was uncovered or restored and must be drawn again whole.
  enum Type { MouseDown, MouseUp, MouseMove, KeyDown, Text, Quit, Exposed } type = Quit;
  int x = 0, y = 0, button = 0, shift = 0, key = 0;
  std::string text;
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool Headless() const = 0;
  virtual long long NowMs() = 0;
  // Waits at most timeoutMs for input and appends what arrived.
  virtual void Wait(long long timeoutMs, std::vector<RawEvent>& out) = 0;
  // Shows the frame; only the areas in `changed` differ from the last one.
  virtual void Present(const Surface& frame, const std::vector<Rect>& changed) = 0;
  virtual void SetCursor(const std::string& path) { (void)path; }
  // The cursor picture it was last told to show, empty for the arrow (tests).
  virtual std::string CursorShown() const { return {}; }
  // What it last handed the window system for the cursor (tests): one of our
  // pictures, the system's own arrow, or, where the system gives none, SDL's
  // default (on X11 no cursor of its own: the desktop's shows through).
  enum class SystemCursor { None, Picture, SystemArrow, SdlDefault };
  virtual SystemCursor CursorAsked() const { return SystemCursor::None; }
  virtual void WindowShown(bool anyVisible) = 0;
  virtual AudioSink& Audio() = 0;
  // Reads back the last presented frame where the backend can (tests).
  virtual bool Capture(Surface& out) { (void)out; return false; }
};

class App {
 public:
  // The headless backend: no window, no audio device, a virtual clock from 0.
  static std::unique_ptr<App> CreateHeadless();
  // The SDL2 backend; nullptr (with a line on stderr) when SDL cannot start.
  static std::unique_ptr<App> CreateSdl();
  explicit App(std::unique_ptr<Backend> backend);
  ~App();
  static App& Current();

  Backend& GetBackend() { return *backend_; }
  bool Headless() const { return backend_->Headless(); }
  long long Now() const { return now_; }

  // Queues a handler; the second form drops it if `alive` has expired by its turn.
  void Post(std::function<void()> fn);
  void Post(std::function<void()> fn, std::weak_ptr<int> alive);
  // Runs after the current handler has returned (used to unload windows).
  void Defer(std::function<void()> fn);

  // Ends the program: every window closes.
  void End();
  bool Ended() const { return ended_; }
  // Ends the program with a failing status, after one line on stderr: what
  // could not be done, and why. What the handler under way throws after this
  // is not told again.
  void Fail(const char* what, const char* why);
  // What Run returns: 0, or 1 once the program has failed.
  int Status() const { return status_; }

  // Keeps room for the libraries that do not check what they allocate (see
  // memory_reserve.h): from then on the loop makes sure of it before each
  // turn of the window system, and fails the program, with one line, when
  // memory is short for good. False, failed already, when there was no room
  // for the reserve at all.
  bool KeepMemoryReserve(std::size_t reserveBytes = kMemoryReserveBytes,
                         std::size_t roomBytes = kMemoryRoomBytes);
  const MemoryReserve* Reserve() const { return reserve_ ? &*reserve_ : nullptr; }

  // The real loop, until End or the window is closed. It sleeps until the next
  // input or due timer or animation frame, and presents a frame only when
  // what the front window shows has changed. No exception leaves it: a
  // handler, a timer tick or a step of the loop that throws is skipped with
  // one line, and the loop goes on.
  int Run();
  // Composes and presents the front window where it changed since the last
  // frame; false when nothing visible changed.
  bool PresentChanges();
  // How many frames the loop has presented.
  long long FramesPresented() const { return framesPresented_; }
  // How many times the clock has woken the loop for a due timer tick or
  // animation frame, and for an animation frame alone.
  long long Wakes() const { return wakes_; }
  long long FrameWakes() const { return frameWakes_; }

  // Headless driving: advance the virtual clock, running every timer tick and
  // animation frame in time order; Settle runs the queue without time passing.
  void Advance(long long ms);
  void Settle();

  // How late the ticks of timers that read chance run from now on (none by
  // default; the SDL backend starts with the desktop's setting on a seed of
  // its own).
  void SetTimerLateness(const TimerLateness& lateness);
  // A fresh draw of the lateness of this timer's next tick: 0 for a timer
  // that reads no chance.
  int DrawLateness(const Timer& t);

  // Input at window pixels of the front window, as the backends deliver it.
  void InjectMouseDown(int x, int y, int button = kLeftButton, int shift = 0);
  void InjectMouseUp(int x, int y, int button = kLeftButton, int shift = 0);
  void InjectMouseMove(int x, int y, int shift = 0);
  void InjectKey(int keyCode, int shift = 0);
  void InjectText(std::string_view utf8);

  // Test conveniences: press, release and click the middle of a control, as a
  // user would, so hidden, covered or disabled controls do not get the event.
  void PressOn(const Control& c, int button = kLeftButton);
  void ReleaseOn(const Control& c, int button = kLeftButton);
  void ClickOn(const Control& c, int button = kLeftButton);
  void DoubleClickOn(const Control& c);
  void MoveOver(const Control& c);
  void Type(std::string_view utf8);

  Window* FrontWindow() const;
  Surface Render(const Window& w) const;
  // The cursor picture the front window shows at window pixel (x, y): the
  // MouseIcon of the control there or of its nearest container that has one,
  // else the window's; empty for the standard arrow.
  std::string CursorAt(int x, int y) const;

  // Loading with a cache: each file is read once. The decoded pixels the
  // caches hold have a budget (kPictureBudgetBytes): a decode that would pass
  // it first lets go of what nothing but the cache holds, least recently
  // asked for first, and what still does not fit is a placeholder, with one
  // line, that is not remembered, so a later load may find room. Neither
  // throws: what cannot be had at all is a placeholder too (see show.h).
  PictureRef LoadPicture(std::string_view path);
  AnimationRef LoadAnimation(std::string_view path);
  // The bytes of decoded pixels the caches hold now.
  std::int64_t PictureBytesHeld() const { return picturesHeld_; }

  AudioSink& Audio() { return backend_->Audio(); }

  // Internal registry.
  void AddWindow(Window* w);
  void RemoveWindow(Window* w);
  void BringToFront(Window* w);
  void AnimationScheduled(AniGif* a);
  void AnimationStopped(AniGif* a);
  // Whether the last frame composed showed any of the figure: one hidden,
  // clipped away, on a window behind, or wholly under an opaque panel is not seen.
  bool Seen(const AniGif* a) const;
  void RemoveControl(Control* c);

 private:
  bool PresentFrame();
  template <class Fn>
  bool Guard(const char* what, Fn&& fn) noexcept;
  template <class Fn>
  void RunHandler(Fn&& fn);
  void RunDeferred();
  void CatchUpTimers();
  void DrainQueue();
  void Dispatch(const RawEvent& e);
  long long NextDue(bool includeCatchUp) const;
  bool RunDueAt(long long t);  // runs one due timer or frame at time <= t
  void DispatchMouseDown(const RawEvent& e);
  void DispatchMouseUp(const RawEvent& e);
  void DispatchMouseMove(const RawEvent& e);
  void DispatchKey(const RawEvent& e);
  void DispatchText(const RawEvent& e);

  bool RoomForTheWindowSystem();

  std::unique_ptr<Backend> backend_;
  std::optional<MemoryReserve> reserve_;  // in place: it is made when memory may be short
  long long now_ = 0;
  int depth_ = 0;
  bool ended_ = false;
  int status_ = 0;
  bool exposed_ = true;  // the next frame is drawn whole
  Surface frame_;
  std::vector<DrawStep> shown_, next_;
  long long framesPresented_ = 0;
  int lateBelowMs_ = 0;
  std::uint64_t lateState_ = 0;
  struct Posted {
    std::function<void()> fn;
    std::weak_ptr<int> alive;
    bool guarded;
  };
  std::deque<Posted> queue_;
  std::vector<std::function<void()>> deferred_;
  std::vector<Window*> windows_;  // back to front
  std::vector<AniGif*> animations_;
  long long framesComposed_ = 0;  // the figures the last frame showed carry this count
  long long wakes_ = 0, frameWakes_ = 0;
  // Mouse capture: the control that got the press gets the release.
  Control* capture_ = nullptr;
  std::weak_ptr<int> captureLife_;
  int captureButton_ = 0;
  Control* lastClick_ = nullptr;
  long long lastClickTime_ = -100000;
  bool pendingDouble_ = false;
  int pointerX_ = 0, pointerY_ = 0;
  template <class Ref>
  struct Cached {
    Ref ref;
    std::int64_t bytes = 0;
    long long lastUse = 0;
  };
  template <class Ref>
  using Cache = std::unordered_map<std::string, Cached<Ref>>;
  template <class Ref, class Decode>
  Ref LoadCached(Cache<Ref>& cache, std::string_view path, Decode decode);
  std::string ReservePixels(std::int64_t bytes);
  void EvictUnused(std::int64_t bytes);
  Cache<PictureRef> pictures_;
  Cache<AnimationRef> animationsCache_;
  std::int64_t picturesHeld_ = 0;
  long long cacheUses_ = 0;
  bool overBudget_ = false;  // the decode under way was refused for the budget
  bool frameFailed_ = false;  // the last frame could not be composed
  // What a load gives when it cannot be made at all, made before it is needed.
  PictureRef unloadedPicture_;
  AnimationRef unloadedAnimation_;
};

// All decoded pictures and animations held at once. The game's own set needs
// a few megabytes; this leaves room for a player's art of four full-size
// (4096 x 4096) pictures, while the whole game stays far below 600 MB with
// the sounds' own budget beside it.
inline constexpr std::int64_t kPictureBudgetBytes = 256LL * 1024 * 1024;

// Pictures and animations decoded from a file; a file that is missing or
// cannot be read gives a placeholder and one line on stderr. `reserve`, when
// given, is asked before any pixels are allocated.
PictureRef DecodePicture(const std::string& shownName, const PixelReserve& reserve = {});
AnimationRef DecodeAnimation(const std::string& shownName, const PixelReserve& reserve = {});
// The placeholders that stand for a picture or an animation that is not there.
PictureRef MissingPicture(const std::string& shownName);
AnimationRef MissingAnimation(const std::string& shownName);

// Writes a surface as a PNG file (screenshots for tests and for looking at).
bool SavePng(const Surface& s, const std::string& path);

// Renders text with the fonts the designs' fonts are mapped onto.
struct TextStyle {
  Font font;
  Color color = kBlack;
  Align align = Align::Left;
};
void DrawText(Surface& dst, const std::string& utf8, const Rect& box, const TextStyle& style,
              bool wrap, const Rect& clip);
int FontPixelSize(const Font& f);
int MeasureText(const Font& f, const std::string& utf8);
// The lines a text is laid out in, in a box of that width, as it is drawn.
std::vector<std::string> TextLines(const Font& f, const std::string& utf8, int width, bool wrap);
// How tall a text is laid out in a box of that width, from its first line's
// top to its last line's bottom, in pixels.
int MeasureTextHeight(const Font& f, const std::string& utf8, int width, bool wrap);
// Whether a text laid out in a box of that width is no taller than `height`;
// it is laid out only as far as that, however long it is.
bool TextFits(const Font& f, const std::string& utf8, int width, int height, bool wrap);

}  // namespace plat
