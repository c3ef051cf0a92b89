// The SDL2 backend: one borderless window that shows whichever of the game's
// windows is in front, and SDL2_mixer channels for the sound players.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "platform/app.h"

namespace plat {

namespace {

class MixerAudio : public AudioSink {
 public:
  explicit MixerAudio(bool enabled) : enabled_(enabled) {
    if (enabled_) Mix_AllocateChannels(kChannels);
  }
  ~MixerAudio() override {
    if (!enabled_) return;
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
  }
  int OpenChannel() override {
    for (int c = 0; c < kChannels; ++c)
      if (!used_[c]) {
        used_[c] = true;
        state_[c] = {};
        return c;
      }
    return -1;
  }
  void CloseChannel(int channel) override {
    if (channel < 0) return;
    Stop(channel);
    used_[channel] = false;
  }
  void Play(int channel, const std::string& path, int plays, double gain) override {
    if (channel < 0) return;
    State& st = state_[channel];
    st.playing = true;
    if (!enabled_) return;
    Mix_Chunk* chunk = Chunk(path);
    if (!chunk) {
      st.playing = false;
      return;
    }
    Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, chunk, plays <= 0 ? -1 : plays - 1);
    st.started = SDL_GetTicks64();
    st.lengthMs = static_cast<long long>(chunk->alen) * 1000 / bytesPerSecond_;
  }
  void Stop(int channel) override {
    if (channel < 0) return;
    state_[channel].playing = false;
    if (enabled_) Mix_HaltChannel(channel);
  }
  bool Playing(int channel) const override {
    if (channel < 0) return false;
    if (!enabled_) return state_[channel].playing;
    return state_[channel].playing && Mix_Playing(channel);
  }
  void SetGain(int channel, double gain) override {
    if (enabled_ && channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
  }
  void SetPlaysLeft(int channel, int plays) override {
    if (!enabled_ || channel < 0 || !Playing(channel)) return;
    const State& st = state_[channel];
    if (plays <= 0 || st.lengthMs <= 0) return;
    // The play under way finishes, then plays - 1 more.
    long long into = (static_cast<long long>(SDL_GetTicks64()) - st.started) % st.lengthMs;
    Mix_ExpireChannel(channel, static_cast<int>(st.lengthMs - into + (plays - 1) * st.lengthMs));
  }
  void SetFormat(int freq, Uint16 format, int channels) {
    bytesPerSecond_ = std::max(1, freq * channels * (SDL_AUDIO_BITSIZE(format) / 8));
  }

 private:
  Mix_Chunk* Chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) std::fprintf(stderr, "korvessa: cannot play %s: %s\n", path.c_str(), Mix_GetError());
    chunks_[path] = c;
    return c;
  }
  static constexpr int kChannels = 32;
  struct State {
    bool playing = false;
    long long started = 0;
    long long lengthMs = 0;
  };
  bool enabled_;
  bool used_[kChannels] = {};
  mutable State state_[kChannels];
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  int bytesPerSecond_ = 44100 * 4;
};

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

class SdlBackend : public Backend {
 public:
  bool Init() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
      std::fprintf(stderr, "korvessa: cannot open a window: %s\n", SDL_GetError());
      return false;
    }
    bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!audio) std::fprintf(stderr, "korvessa: no sound: %s\n", SDL_GetError());
    audio_ = std::make_unique<MixerAudio>(audio);
    if (audio) {
      int freq = 0, channels = 0;
      Uint16 format = 0;
      Mix_QuerySpec(&freq, &format, &channels);
      audio_->SetFormat(freq, format, channels);
    }
    window_ = SDL_CreateWindow("Korvessa II", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 458,
                               445, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (!window_) {
      std::fprintf(stderr, "korvessa: cannot open a window: %s\n", SDL_GetError());
      return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      std::fprintf(stderr, "korvessa: cannot draw: %s\n", SDL_GetError());
      return false;
    }
    SDL_StartTextInput();
    return true;
  }
  ~SdlBackend() override {
    for (auto& [k, c] : cursors_)
      if (c) SDL_FreeCursor(c);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    audio_.reset();
    Mix_CloseAudio();
    SDL_Quit();
  }
  bool Headless() const override { return false; }
  long long NowMs() override { return static_cast<long long>(SDL_GetTicks64()); }

  void Wait(long long timeoutMs, std::vector<RawEvent>& out) override {
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, static_cast<int>(timeoutMs))) return;
    do Translate(e, out);
    while (SDL_PollEvent(&e));
  }

  void Present(const Surface& frame, const std::string& cursor) override {
    if (!texture_ || frame.Width() != texW_ || frame.Height() != texH_) {
      if (texture_) SDL_DestroyTexture(texture_);
      texW_ = frame.Width();
      texH_ = frame.Height();
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_STREAMING, texW_, texH_);
      SDL_SetWindowSize(window_, texW_, texH_);
    }
    SDL_UpdateTexture(texture_, nullptr, frame.Pixels().data(), frame.Width() * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    SetCursor(cursor);
  }

  // Draws the last frame again and reads the renderer's pixels back, so a test
  // sees what went through the texture and the renderer, not only our surface.
  bool Capture(Surface& out) override {
    if (!texture_) return false;
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    out = Surface(w, h, 0);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.Pixels().data(),
                                w * 4) == 0;
  }

  void WindowShown(bool anyVisible) override {
    if (!window_) return;
    if (anyVisible)
      SDL_ShowWindow(window_);
    else
      SDL_HideWindow(window_);
  }
  AudioSink& Audio() override { return *audio_; }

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
      default:
        return;
    }
    out.push_back(r);
  }

  void SetCursor(const std::string& path) {
    if (path == cursorPath_) return;
    cursorPath_ = path;
    auto it = cursors_.find(path);
    SDL_Cursor* c = nullptr;
    if (it != cursors_.end()) {
      c = it->second;
    } else if (!path.empty()) {
      PictureRef pic = App::Current().LoadPicture(path);
      if (pic && !pic->missing) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint32_t*>(pic->image.Pixels().data()), pic->Width(), pic->Height(),
            32, pic->Width() * 4, SDL_PIXELFORMAT_ARGB8888);
        if (s) {
          c = SDL_CreateColorCursor(s, 0, 0);
          SDL_FreeSurface(s);
        }
      }
      cursors_[path] = c;
    }
    SDL_SetCursor(c ? c : SDL_GetDefaultCursor());
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texW_ = 0, texH_ = 0;
  std::unique_ptr<MixerAudio> audio_;
  std::string cursorPath_ = "\x01";
  std::unordered_map<std::string, SDL_Cursor*> cursors_;
};

}  // namespace

std::unique_ptr<App> App::CreateSdl() {
  auto backend = std::make_unique<SdlBackend>();
  if (!backend->Init()) return nullptr;
  return std::make_unique<App>(std::move(backend));
}

}  // namespace plat
