// The music of the sound players, decoded ahead of the sound device on a
// thread of its own. The device's thread only copies out what is decoded,
// and silence where nothing is yet; the main thread only asks. Neither ever
// waits on a decoder: opening a track, decoding it, going back to its top and
// letting go of it are all done on the decoder's thread, which holds the lock
// the others take only to hand over what it has made.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sound_decode.h"

struct SDL_Thread;

namespace plat {

class MusicFeed {
 public:
  static constexpr int kSlots = 32;

  MusicFeed() = default;
  ~MusicFeed();
  MusicFeed(const MusicFeed&) = delete;
  MusicFeed& operator=(const MusicFeed&) = delete;

  // The device's format; before the first Start.
  void SetFormat(const MixFormat& mix);

  // On the main thread. Plays `path` in `slot` in place of what it played,
  // `plays` times (0 or less: until stopped), at a volume of SDL's scale.
  // What goes wrong with it is said on the terminal, one line a track.
  void Start(int slot, const std::string& path, int plays, int volume);
  void Stop(int slot);
  void SetVolume(int slot, int volume);
  // How many plays are left, the one being heard included.
  void SetPlaysLeft(int slot, int plays);
  // A track is asked for and not yet heard to its end (one being opened is).
  bool Sounding(int slot) const;

  // On the device's thread: mixes what each slot has ready into `out`.
  void Mix(std::uint8_t* out, int bytes);

  // For tests. Waits until every track asked for is open or refused, and all
  // that is to be said of that is said; and until every slot sounding has
  // `bytes` ready, or has all it will ever have. False if that took more than
  // a few seconds.
  bool WaitForOpens() const;
  bool WaitReady(std::size_t bytes) const;
  // The decoder's thread is at work on a file now.
  bool DecoderBusy() const { return busy_.load(std::memory_order_relaxed); }

 private:
  // Decoded ahead: about 0.75 s at 44.1 kHz, made a tenth of a second at a time.
  static constexpr int kRingFrames = 32768;
  static constexpr int kChunkFrames = 4096;
  // The plays ahead that it keeps track of; short plays are decoded no
  // further ahead than this many.
  static constexpr std::size_t kMaxPlayEnds = 1024;

  // What the main thread asked of a slot and what the decoder made of it,
  // under lock_.
  struct Slot {
    std::uint64_t asked = 0;  // counts the tracks started and stopped
    bool wanted = false;      // a track is asked for, not stopped
    std::string path;
    int volume = 0;
    std::int64_t lastPlay = 0;  // the last to be heard, counting from 1; 0: until stopped
    std::uint64_t opened = 0;   // `asked` once the decoder has opened or refused it
    bool decoderDone = false;   // the decoder will add nothing more
    bool finished = false;      // heard to its end
    std::vector<std::uint8_t> ring;
    std::size_t head = 0, count = 0;
    std::int64_t made = 0, heard = 0;  // bytes put into the ring and taken out
    std::deque<std::int64_t> playEnds;  // in bytes made, the plays' ends not yet heard
    std::int64_t playsMade = 0, playsHeard = 0;
  };
  // The decoder's own, touched by no other thread.
  struct Decoding {
    std::uint64_t asked = 0;
    std::unique_ptr<SoundStream> sound;
    std::string path;
    bool cutTold = false;
  };

  void Run();
  static int RunThread(void* self);
  // Out of memory in its work on a slot, the decoder gives up the track
  // there, as one that cannot be read, and goes on with the others.
  void GiveUp(std::unique_lock<std::mutex>& lock, int slot, std::uint64_t asked) noexcept;
  // Whether the decoder has more to put into the slot, room or not.
  bool MoreToCome(const Slot& s) const;
  std::size_t RingBytes() const { return static_cast<std::size_t>(kRingFrames) * mix_.FrameBytes(); }
  std::size_t ChunkBytes() const { return static_cast<std::size_t>(kChunkFrames) * mix_.FrameBytes(); }
  // Says once that the track is cut short, and whether it has stopped for its cost.
  void Tell(Decoding& d);

  MixFormat mix_;
  mutable std::mutex lock_;
  std::condition_variable work_;           // for the decoder
  mutable std::condition_variable made_;   // for the tests' waits
  // What the decoder reads a block into, had on the window's thread before
  // the decoder's starts.
  std::vector<std::uint8_t> chunk_;
  Slot slots_[kSlots];
  Decoding decoding_[kSlots];
  std::atomic<bool> busy_{false};
  bool quit_ = false;
  SDL_Thread* decoder_ = nullptr;
};

}  // namespace plat
