// The headless backend: no window, no audio device; time stands still until a
// test advances it.
#include <map>

#include "platform/app.h"

namespace plat {

namespace {

// Keeps one flag per channel: Play sets it, and it stays set whatever the play count until Stop
// clears it or CloseChannel drops the entry, since no sound ends by itself here.
class SilentAudio : public AudioSink {
 public:
  int OpenChannel() override {
    channels_[next_] = {};
    // Numbers only count up, so a closed channel's number is not handed out again.
    return next_++;
  }
  void CloseChannel(int channel) override { channels_.erase(channel); }
  void Play(int channel, const std::string&, int, double) override { channels_[channel].playing = true; }
  void Stop(int channel) override { channels_[channel].playing = false; }
  bool Playing(int channel) const override {
    // Looks up with find, because operator[] would insert an entry, which a const method cannot
    // do; an unknown channel is simply not playing.
    auto it = channels_.find(channel);
    return it != channels_.end() && it->second.playing;
  }
  void SetGain(int, double) override {}
  void SetPlaysLeft(int, int) override {}

 private:
  struct Channel {
    bool playing = false;
  };
  std::map<int, Channel> channels_;
  int next_ = 0;
};

class HeadlessBackend : public Backend {
 public:
  bool Headless() const override { return true; }
  long long NowMs() override { return 0; }
  void Wait(long long, std::vector<RawEvent>&) override {}
  void Present(const Surface& frame, const std::vector<Rect>&) override { last_ = frame; }
  void WindowShown(bool) override {}
  AudioSink& Audio() override { return audio_; }
  bool Capture(Surface& out) override {
    out = last_;
    // False until a frame with pixels has been presented; `out` is overwritten either way.
    return !last_.Empty();
  }

 private:
  SilentAudio audio_;
  Surface last_;
};

}  // namespace

std::unique_ptr<App> App::CreateHeadless() {
  return std::make_unique<App>(std::make_unique<HeadlessBackend>());
}

}  // namespace plat
