#include "platform/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/files.h"

namespace plat {

namespace {

// Six minutes of CD-quality sound; a longer effect is no sound of this game.
constexpr std::size_t kMaxSoundFileBytes = 64 * 1024 * 1024;

// The folder whose files are streamed, whatever plays them.
constexpr std::string_view kMusicFolder = "\\Sound\\Music";

int VolumeOf(double gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

}  // namespace

MixerAudio::MixerAudio(bool enabled) : enabled_(enabled) {
  if (enabled_) Mix_AllocateChannels(kChannels);
}

MixerAudio::~MixerAudio() {
  if (!enabled_) return;
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  for (auto& [path, held] : chunks_)
    if (held.chunk) Mix_FreeChunk(held.chunk);
}

int MixerAudio::OpenChannel() {
  for (int c = 0; c < kChannels; ++c)
    if (!used_[c]) {
      used_[c] = true;
      state_[c] = {};
      return c;
    }
  return -1;
}

void MixerAudio::CloseChannel(int channel) {
  if (channel < 0) return;
  Stop(channel);
  used_[channel] = false;
}

void MixerAudio::Play(int channel, const std::string& path, int plays, double gain) {
  if (channel < 0) return;
  State& st = state_[channel];
  st.playing = true;
  if (!enabled_) return;
  DropStream(channel);
  if (InProgramFolder(path, kMusicFolder)) {
    st.playing = PlayStream(channel, path, plays, gain);
    return;
  }
  Mix_Chunk* chunk = Chunk(path);
  if (!chunk) {
    st.playing = false;
    return;
  }
  Mix_Volume(channel, VolumeOf(gain));
  Mix_PlayChannel(channel, chunk, plays <= 0 ? -1 : plays - 1);
  st.chunk = chunk;
  st.started = SDL_GetTicks64();
  st.lengthMs = static_cast<long long>(chunk->alen) * 1000 / bytesPerSecond_;
}

void MixerAudio::Stop(int channel) {
  if (channel < 0) return;
  state_[channel].playing = false;
  if (!enabled_) return;
  Mix_HaltChannel(channel);
  DropStream(channel);
}

bool MixerAudio::Playing(int channel) const {
  if (channel < 0) return false;
  const State& st = state_[channel];
  if (!enabled_ || !st.playing) return st.playing;
  if (!st.streamed) return Mix_Playing(channel);
  return music_.Sounding(channel);
}

void MixerAudio::SetGain(int channel, double gain) {
  if (!enabled_ || channel < 0) return;
  Mix_Volume(channel, VolumeOf(gain));
  music_.SetVolume(channel, VolumeOf(gain));
}

void MixerAudio::SetPlaysLeft(int channel, int plays) {
  if (!enabled_ || channel < 0 || !Playing(channel)) return;
  const State& st = state_[channel];
  if (st.streamed) {
    music_.SetPlaysLeft(channel, plays);
    return;
  }
  if (plays <= 0 || st.lengthMs <= 0) return;
  // The play under way finishes, then plays - 1 more.
  long long into = (static_cast<long long>(SDL_GetTicks64()) - st.started) % st.lengthMs;
  Mix_ExpireChannel(channel, static_cast<int>(st.lengthMs - into + (plays - 1) * st.lengthMs));
}

void MixerAudio::SetFormat(int freq, std::uint16_t format, int channels) {
  bytesPerSecond_ = std::max(1, freq * channels * (SDL_AUDIO_BITSIZE(format) / 8));
  mix_ = {freq, channels, format};
  music_.SetFormat(mix_);
  if (enabled_) Mix_SetPostMix(MixStreams, this);
}

// On the device's thread, after SDL_mixer has mixed its channels into `out`.
void MixerAudio::MixStreams(void* self, std::uint8_t* out, int bytes) {
  static_cast<MixerAudio*>(self)->MixMusic(out, bytes);
}

void MixerAudio::MixMusic(std::uint8_t* out, int bytes) { music_.Mix(out, bytes); }

bool MixerAudio::PlayStream(int channel, const std::string& path, int plays, double gain) {
  Mix_HaltChannel(channel);
  state_[channel].chunk = nullptr;
  state_[channel].streamed = true;
  music_.Start(channel, path, plays, VolumeOf(gain));
  return true;
}

void MixerAudio::DropStream(int channel) {
  if (!state_[channel].streamed) return;
  music_.Stop(channel);
  state_[channel].streamed = false;
}

Mix_Chunk* MixerAudio::Chunk(const std::string& path) {
  auto it = chunks_.find(path);
  if (it != chunks_.end()) {
    it->second.lastUse = ++uses_;
    return it->second.chunk;
  }
  // Read through the same door as the art: a FIFO or a device put in a
  // sound's place would otherwise hold the game on its first play.
  std::string why;
  Held held;
  SoundHeader h;
  auto bytes = ReadAssetFile(path, kMaxSoundFileBytes, why);
  if (bytes) why = CheckSoundBytes(*bytes, mix_, h);
  if (bytes && why.empty()) {
    if (!MakeRoom(h.mixBytes)) {
      // Not remembered as refused: once the sounds now playing end, it fits.
      std::fprintf(stderr, "korvessa: cannot play %s: the sounds playing hold all of the %zu MiB for sounds\n",
                   path.c_str(), kSoundBudgetBytes / (1024 * 1024));
      return nullptr;
    }
    if (auto decoded = DecodeSoundBytes(*bytes, mix_, why)) {
      held.pcm = std::move(decoded->pcm);
      held.chunk = Mix_QuickLoad_RAW(held.pcm.data(), static_cast<Uint32>(held.pcm.size()));
      if (!held.chunk) why = Mix_GetError();
      if (held.chunk && decoded->cutShort) TellCutShort(path);
    }
  }
  if (!held.chunk) {
    std::fprintf(stderr, "korvessa: cannot play %s: %s\n", path.c_str(), why.c_str());
    held.pcm = {};
  }
  held.lastUse = ++uses_;
  heldBytes_ += held.pcm.capacity();
  return chunks_.emplace(path, std::move(held)).first->second.chunk;
}

// Lets go of the sounds played longest ago that no channel is playing until
// `bytes` more fit the budget; false when even that leaves too little.
bool MixerAudio::MakeRoom(std::size_t bytes) {
  while (heldBytes_ + bytes > kSoundBudgetBytes) {
    auto oldest = chunks_.end();
    for (auto it = chunks_.begin(); it != chunks_.end(); ++it)
      if (it->second.chunk && !Sounding(it->second.chunk) &&
          (oldest == chunks_.end() || it->second.lastUse < oldest->second.lastUse))
        oldest = it;
    if (oldest == chunks_.end()) return false;
    Mix_FreeChunk(oldest->second.chunk);  // the samples are ours, freed with the entry
    heldBytes_ -= oldest->second.pcm.capacity();
    chunks_.erase(oldest);
  }
  return true;
}

bool MixerAudio::Sounding(const Mix_Chunk* chunk) const {
  for (int c = 0; c < kChannels; ++c)
    if (state_[c].chunk == chunk && Mix_Playing(c)) return true;
  return false;
}

}  // namespace plat
