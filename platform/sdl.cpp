// The SDL2 backend: one borderless window that shows whichever of the game's
// windows is in front, and SDL2_mixer channels for the sound players.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/app.h"
#include "platform/drivers.h"
#include "platform/files.h"
#include "platform/mixer.h"
#include "platform/x11_io.h"

namespace plat {

namespace {

int ShiftOf(Uint16 mod) {
  int s = 0;
  if (mod & KMOD_SHIFT) s |= kShiftMask;
  if (mod & KMOD_CTRL) s |= kCtrlMask;
  if (mod & KMOD_ALT) s |= kAltMask;
  return s;
}

int ButtonOf(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return kLeftButton;
    case SDL_BUTTON_RIGHT: return kRightButton;
    case SDL_BUTTON_MIDDLE: return kMiddleButton;
    default: return 0;
  }
}

// Letters and digits come from the key's place on the keyboard, so that the
// commands work whatever the layout (a Russian one included).
int KeyCodeOf(const SDL_Keysym& k) {
  if (k.scancode >= SDL_SCANCODE_A && k.scancode <= SDL_SCANCODE_Z)
    return kKeyA + (k.scancode - SDL_SCANCODE_A);
  if (k.scancode >= SDL_SCANCODE_1 && k.scancode <= SDL_SCANCODE_9)
    return '1' + (k.scancode - SDL_SCANCODE_1);
  if (k.scancode == SDL_SCANCODE_0) return '0';
  switch (k.sym) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return kKeyReturn;
    case SDLK_ESCAPE: return kKeyEscape;
    case SDLK_BACKSPACE: return kKeyBack;
    case SDLK_TAB: return kKeyTab;
    case SDLK_SPACE: return kKeySpace;
    case SDLK_LEFT: return kKeyLeft;
    case SDLK_UP: return kKeyUp;
    case SDLK_RIGHT: return kKeyRight;
    case SDLK_DOWN: return kKeyDown;
    case SDLK_DELETE: return kKeyDelete;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return kKeyShift;
    case SDLK_LCTRL: case SDLK_RCTRL: return kKeyControl;
    default: break;
  }
  if (k.sym >= SDLK_F1 && k.sym <= SDLK_F12) return kKeyF1 + (k.sym - SDLK_F1);
  return 0;
}

// SDL's drivers by name, in SDL's order of preference.
std::vector<std::string> Available(int (*count)(), const char* (*name)(int)) {
  std::vector<std::string> out;
  for (int i = 0; i < count(); ++i)
    if (const char* n = name(i)) out.push_back(n);
  return out;
}

// Sound libraries write their complaints about missing devices straight to the
// terminal; while the drivers are tried those lines go nowhere, and the game
// says "no sound" once instead.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

class SdlBackend : public Backend {
 public:
  bool Init() {
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
      std::fprintf(stderr, "korvessa: cannot start SDL: %s\n", SDL_GetError());
      return false;
    }
    EndOnLostDisplay();
    if (!OpenVideo()) return false;
    // The plain arrow is asked of the system: SDL's default cursor is, on X11,
    // none at all, and the window then shows the root window's (a bare X
    // server's is its core "X"). Drivers without system cursors keep the default.
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    OpenAudio();
    // The frame is composed in memory, so it goes to the window's own surface:
    // no GPU context, no OpenGL libraries and threads for a software rasteriser.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow("Korvessa II", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 458,
                               445, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (!window_) {
      std::fprintf(stderr, "korvessa: cannot open a window: %s\n", SDL_GetError());
      return false;
    }
    // Offscreen and dummy drivers cannot wait for events; the loop sleeps instead.
    const char* driver = SDL_GetCurrentVideoDriver();
    nativeWait_ = driver && std::string_view(driver) != "offscreen" &&
                  std::string_view(driver) != "dummy";
    SDL_StartTextInput();
    return true;
  }
  ~SdlBackend() override {
    for (auto& [k, c] : cursors_)
      if (c) SDL_FreeCursor(c);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (source_) SDL_FreeSurface(source_);
    if (window_) SDL_DestroyWindow(window_);
    audio_.reset();
    if (audioOpen_) Mix_CloseAudio();
    SDL_Quit();
  }
  bool Headless() const override { return false; }
  long long NowMs() override { return static_cast<long long>(SDL_GetTicks64()); }

  void Wait(long long timeoutMs, std::vector<RawEvent>& out) override {
    SDL_Event e;
    if (nativeWait_) {
      if (!SDL_WaitEventTimeout(&e, static_cast<int>(timeoutMs))) return;
      Translate(e, out);
    } else if (SDL_PollEvent(&e)) {
      Translate(e, out);
    } else {
      if (timeoutMs > 0) SDL_Delay(static_cast<Uint32>(timeoutMs));
      if (!SDL_PollEvent(&e)) return;
      Translate(e, out);
    }
    while (SDL_PollEvent(&e)) Translate(e, out);
  }

  void Present(const Surface& frame, const std::vector<Rect>& changed) override {
    if (frame.Width() != shownW_ || frame.Height() != shownH_) {
      shownW_ = frame.Width();
      shownH_ = frame.Height();
      SDL_SetWindowSize(window_, shownW_, shownH_);
    }
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return;
    auto* pixels = const_cast<std::uint32_t*>(frame.Pixels().data());
    if (!source_ || source_->pixels != pixels || source_->w != frame.Width() ||
        source_->h != frame.Height()) {
      if (source_) SDL_FreeSurface(source_);
      source_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, frame.Width(), frame.Height(), 32,
                                                   frame.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
      if (!source_) return;
      SDL_SetSurfaceBlendMode(source_, SDL_BLENDMODE_NONE);
    }
    std::vector<SDL_Rect> rects;
    bool whole = target->w != frame.Width() || target->h != frame.Height();
    for (const Rect& r : changed) {
      SDL_Rect sr{r.x, r.y, r.w, r.h};
      SDL_Rect dr = sr;
      SDL_BlitSurface(source_, &sr, target, &dr);
      rects.push_back(sr);
    }
    if (whole || rects.empty())
      SDL_UpdateWindowSurface(window_);
    else
      SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }

  std::string CursorShown() const override { return cursorPath_ == "\x01" ? "" : cursorPath_; }
  SystemCursor CursorAsked() const override {
    if (cursorPath_ == "\x01") return SystemCursor::None;
    if (asked_ && asked_ == arrow_) return SystemCursor::SystemArrow;
    if (asked_ == SDL_GetDefaultCursor()) return SystemCursor::SdlDefault;
    return SystemCursor::Picture;
  }

  // Reads the window's surface back, so a test sees what went to the window,
  // not only our own frame.
  bool Capture(Surface& out) override {
    SDL_Surface* target = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (!target || shownW_ == 0) return false;
    out = Surface(target->w, target->h, 0);
    return SDL_ConvertPixels(target->w, target->h, target->format->format, target->pixels,
                             target->pitch, SDL_PIXELFORMAT_ARGB8888, out.Pixels().data(),
                             target->w * 4) == 0;
  }

  void WindowShown(bool anyVisible) override {
    if (!window_) return;
    if (anyVisible)
      SDL_ShowWindow(window_);
    else
      SDL_HideWindow(window_);
  }
  AudioSink& Audio() override { return *audio_; }

  void SetCursor(const std::string& path) override {
    if (path == cursorPath_) return;
    cursorPath_ = path;
    auto it = cursors_.find(path);
    SDL_Cursor* c = nullptr;
    if (it != cursors_.end()) {
      c = it->second;
    } else if (!path.empty()) {
      // The loop sets the cursor outside every handler: a failure here is the
      // system's own cursor and one line, as a picture that cannot be loaded.
      try {
        PictureRef pic = App::Current().LoadPicture(path);
        if (pic && !pic->missing) {
          SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
              const_cast<std::uint32_t*>(pic->image.Pixels().data()), pic->Width(), pic->Height(),
              32, pic->Width() * 4, SDL_PIXELFORMAT_ARGB8888);
          if (s) {
            // A picture file carries no hot spot: every cursor points from its
            // top left corner, as the game's own pictures are drawn.
            c = SDL_CreateColorCursor(s, 0, 0);
            SDL_FreeSurface(s);
          }
        }
        cursors_[path] = c;
      } catch (const std::exception& e) {
        std::fprintf(stderr, "korvessa: cannot set the cursor %s: %s\n", path.c_str(), e.what());
      }
    }
    asked_ = c ? c : arrow_ ? arrow_ : SDL_GetDefaultCursor();
    SDL_SetCursor(asked_);
  }

 private:
  void Translate(const SDL_Event& e, std::vector<RawEvent>& out) {
    RawEvent r;
    switch (e.type) {
      case SDL_QUIT:
        r.type = RawEvent::Quit;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        r.type = e.type == SDL_MOUSEBUTTONDOWN ? RawEvent::MouseDown : RawEvent::MouseUp;
        r.x = e.button.x;
        r.y = e.button.y;
        r.button = ButtonOf(e.button.button);
        r.shift = ShiftOf(SDL_GetModState());
        if (!r.button) return;
        break;
      case SDL_MOUSEMOTION:
        r.type = RawEvent::MouseMove;
        r.x = e.motion.x;
        r.y = e.motion.y;
        r.shift = ShiftOf(SDL_GetModState());
        break;
      case SDL_KEYDOWN:
        r.type = RawEvent::KeyDown;
        r.key = KeyCodeOf(e.key.keysym);
        r.shift = ShiftOf(e.key.keysym.mod);
        if (!r.key) return;
        break;
      case SDL_TEXTINPUT:
        r.type = RawEvent::Text;
        r.text = e.text.text;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            r.type = RawEvent::Exposed;
            break;
          default:
            return;
        }
        break;
      default:
        return;
    }
    out.push_back(r);
  }

  // A driver chosen on purpose (SDL_VIDEODRIVER, as the screenshot tests
  // choose the offscreen one) is used; otherwise only a real display will do,
  // never SDL's invisible stand-ins.
  bool OpenVideo() {
    const std::string chosen = ChosenDriver("SDL_VIDEODRIVER");
    std::string opened;
    {
      QuietStderr quiet;  // display libraries complain on their own when there is none
      opened = OpenFirst(DriversToTry(Available(SDL_GetNumVideoDrivers, SDL_GetVideoDriver),
                                      chosen, {"offscreen", "dummy", "evdev"}),
                         [](const std::string& d) {
                           SDL_SetHint(SDL_HINT_VIDEODRIVER, d.c_str());
                           return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
                         });
    }
    if (opened.empty()) {
      if (chosen.empty())
        std::fprintf(stderr, "korvessa: no display to open a window on (no X11 or Wayland)\n");
      else
        std::fprintf(stderr, "korvessa: no display to open a window on: %s\n", SDL_GetError());
      return false;
    }
    return true;
  }

  // The first sound driver that opens a device plays; with none the game is silent.
  void OpenAudio() {
    std::string opened;
    {
      QuietStderr quiet;
      opened = OpenFirst(
          DriversToTry(Available(SDL_GetNumAudioDrivers, SDL_GetAudioDriver),
                       ChosenDriver("SDL_AUDIODRIVER"), {"dummy", "disk"}),
          [](const std::string& d) {
            SDL_SetHint(SDL_HINT_AUDIODRIVER, d.c_str());
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
            if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
          });
    }
    audioOpen_ = !opened.empty();
    if (!audioOpen_) std::fprintf(stderr, "korvessa: no sound\n");
    audio_ = std::make_unique<MixerAudio>(audioOpen_);
    if (audioOpen_) {
      int freq = 0, channels = 0;
      Uint16 format = 0;
      Mix_QuerySpec(&freq, &format, &channels);
      audio_->SetFormat(freq, format, channels);
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_Surface* source_ = nullptr;  // our frame, seen by SDL
  int shownW_ = 0, shownH_ = 0;
  bool nativeWait_ = true;
  bool audioOpen_ = false;
  std::unique_ptr<MixerAudio> audio_;
  std::string cursorPath_ = "\x01";
  std::unordered_map<std::string, SDL_Cursor*> cursors_;
  SDL_Cursor* arrow_ = nullptr;  // the system's arrow, where it has one
  SDL_Cursor* asked_ = nullptr;  // the cursor last handed to SDL_SetCursor
};

}  // namespace

std::unique_ptr<App> App::CreateSdl() {
  auto backend = std::make_unique<SdlBackend>();
  if (!backend->Init()) return nullptr;
  auto app = std::make_unique<App>(std::move(backend));
  // A seed nobody can foresee: the start's moment to the counter's tick.
  app->SetTimerLateness(
      TimerLateness::AsShipped(SDL_GetPerformanceCounter() ^ (std::uint64_t(getpid()) << 40)));
  return app;
}

}  // namespace plat
