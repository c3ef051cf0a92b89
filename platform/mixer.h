// The SDL2 backend's sound: SDL_mixer's channels play the effects, each
// decoded whole within its bound and all of them within their budget, and the
// music is streamed from its files, decoded a little ahead of the sound device
// on a thread of its own and mixed in after the channels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/app.h"
#include "platform/music_feed.h"
#include "platform/sound_decode.h"

struct Mix_Chunk;

namespace plat {

class MixerAudio : public AudioSink {
 public:
  // `enabled`: SDL_mixer has a sound device open; without one every play is silence.
  explicit MixerAudio(bool enabled);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  int OpenChannel() override;
  void CloseChannel(int channel) override;
  void Play(int channel, const std::string& path, int plays, double gain) override;
  void Stop(int channel) override;
  bool Playing(int channel) const override;
  void SetGain(int channel, double gain) override;
  void SetPlaysLeft(int channel, int plays) override;
  // The device's format, once it is open.
  void SetFormat(int freq, std::uint16_t format, int channels);

  // Mixes the music into `out`, `bytes` of the device's format, as the sound
  // device's thread does after SDL_mixer's channels: what is decoded, and
  // silence for the rest.
  void MixMusic(std::uint8_t* out, int bytes);
  const MixFormat& Format() const { return mix_; }
  // For tests, which hear the music at once rather than at the device's pace:
  // the decoder's thread, to wait on it and to watch it.
  const MusicFeed& Music() const { return music_; }
  MusicFeed& Music() { return music_; }

 private:
  static constexpr int kChannels = 32;

  static void MixStreams(void* self, std::uint8_t* out, int bytes);
  bool PlayStream(int channel, const std::string& path, int plays, double gain);
  // Lets go of the channel's music, if it has any.
  void DropStream(int channel);
  Mix_Chunk* Chunk(const std::string& path);
  bool MakeRoom(std::size_t bytes);
  bool Sounding(const Mix_Chunk* chunk) const;

  struct State {
    bool playing = false;
    bool streamed = false;  // music, played by music_
    long long started = 0;
    long long lengthMs = 0;
    const Mix_Chunk* chunk = nullptr;  // the last one started here
  };
  // A decoded sound and the samples it plays, which SDL_mixer does not own;
  // a refused one has no chunk and is remembered so it is reported once.
  struct Held {
    Mix_Chunk* chunk = nullptr;
    std::vector<std::uint8_t> pcm;
    std::uint64_t lastUse = 0;
  };
  bool enabled_;
  bool used_[kChannels] = {};
  mutable State state_[kChannels];
  std::unordered_map<std::string, Held> chunks_;
  std::size_t heldBytes_ = 0;
  std::uint64_t uses_ = 0;
  MixFormat mix_;
  int bytesPerSecond_ = 44100 * 4;

  // Last, so that it is let go of first, its thread with it.
  MusicFeed music_;
};

}  // namespace plat
