#include "platform/music_feed.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>

namespace plat {

namespace {

// Long enough for any open or read the decoder's bounds allow, on a machine
// as busy as a test run's.
constexpr auto kTestWait = std::chrono::seconds(20);

// The decoder's stack. A thread's default is 8 MiB of address space, an
// eighth of what a machine short of memory may give the whole game, which
// there would then find no thread to decode its music on. libsndfile, libFLAC
// and the converter keep their buffers on the heap; the deepest the decoder
// goes, with its few KiB of its own, is a small part of this.
constexpr std::size_t kDecoderStackBytes = 256 * 1024;

// SDL keeps each thread's error text in memory it takes the first time the
// thread sets or reads one; when that first time comes with no memory left,
// SDL 2's out-of-memory error tries to take it again, recursing until the
// thread's stack runs out. Taken up front, while there is memory, it is there
// when an error comes. Once per thread that calls into SDL: the decoder's and
// the sound device's.
void HaveSdlErrorText() {
  thread_local bool had = false;
  if (had) return;
  SDL_ClearError();
  had = true;
}

}  // namespace

MusicFeed::~MusicFeed() {
  {
    std::lock_guard lock(lock_);
    quit_ = true;
  }
  work_.notify_one();
  if (decoder_) SDL_WaitThread(decoder_, nullptr);
}

void MusicFeed::SetFormat(const MixFormat& mix) { mix_ = mix; }

void MusicFeed::Start(int slot, const std::string& path, int plays, int volume) {
  Slot& s = slots_[slot];
  // Only this thread sizes a ring, so it may look without the lock; the
  // memory is had before the lock is taken, and nothing under it can run
  // out and leave the slot half asked.
  std::string name = path;
  std::vector<std::uint8_t> ring;
  if (s.ring.size() != RingBytes()) ring.assign(RingBytes(), 0);
  // The decoder's block, before its thread starts and is the only one to use it.
  if (!decoder_ && chunk_.size() != ChunkBytes()) chunk_.assign(ChunkBytes(), 0);
  {
    std::lock_guard lock(lock_);
    if (!ring.empty()) s.ring.swap(ring);
    ++s.asked;
    s.wanted = true;
    s.path.swap(name);
    s.volume = volume;
    s.lastPlay = plays > 0 ? plays : 0;
    s.decoderDone = s.finished = false;
    s.head = s.count = 0;
    s.made = s.heard = 0;
    s.playEnds.clear();
    s.playsMade = s.playsHeard = 0;
  }
  if (!decoder_) decoder_ = SDL_CreateThreadWithStackSize(RunThread, "korvessa music", kDecoderStackBytes, this);
  if (!decoder_) {
    // Out of threads or memory: the track is silence, as one that cannot be
    // read, and the next one tries again.
    std::fprintf(stderr, "korvessa: cannot play %s: no thread to decode it on\n", path.c_str());
    std::lock_guard lock(lock_);
    s.opened = s.asked;
    s.decoderDone = s.finished = true;
    return;
  }
  work_.notify_one();
}

void MusicFeed::Stop(int slot) {
  {
    std::lock_guard lock(lock_);
    Slot& s = slots_[slot];
    if (!s.wanted) return;
    ++s.asked;
    s.wanted = false;
    s.finished = true;
    s.count = 0;
    s.playEnds.clear();
  }
  // The decoder lets go of the track, on its own thread.
  work_.notify_one();
}

void MusicFeed::SetVolume(int slot, int volume) {
  std::lock_guard lock(lock_);
  slots_[slot].volume = volume;
}

void MusicFeed::SetPlaysLeft(int slot, int plays) {
  {
    std::lock_guard lock(lock_);
    Slot& s = slots_[slot];
    if (!s.wanted || s.finished) return;
    s.lastPlay = plays > 0 ? s.playsHeard + plays : 0;
  }
  work_.notify_one();
}

bool MusicFeed::Sounding(int slot) const {
  std::lock_guard lock(lock_);
  return slots_[slot].wanted && !slots_[slot].finished;
}

bool MusicFeed::MoreToCome(const Slot& s) const {
  return s.wanted && !s.finished && !s.decoderDone && s.opened == s.asked &&
         (s.lastPlay == 0 || s.playsMade < s.lastPlay) && s.playEnds.size() < kMaxPlayEnds;
}

void MusicFeed::Mix(std::uint8_t* out, int bytes) {
  HaveSdlErrorText();
  bool wake = false;
  {
    std::lock_guard lock(lock_);
    for (Slot& s : slots_) {
      if (!s.wanted || s.finished || s.opened != s.asked) continue;
      for (std::size_t at = 0; at < static_cast<std::size_t>(bytes);) {
        if (!s.playEnds.empty() && s.heard == s.playEnds.front()) {
          s.playEnds.pop_front();
          ++s.playsHeard;
          if (s.lastPlay > 0 && s.playsHeard >= s.lastPlay) {
            s.finished = true;
            break;
          }
          continue;
        }
        std::size_t n = std::min({s.count, static_cast<std::size_t>(bytes) - at, s.ring.size() - s.head});
        if (!s.playEnds.empty()) n = std::min(n, static_cast<std::size_t>(s.playEnds.front() - s.heard));
        if (n == 0) {
          // Not decoded yet: silence, and the track goes on from here.
          if (s.count == 0 && s.decoderDone) s.finished = true;
          break;
        }
        SDL_MixAudioFormat(out + at, s.ring.data() + s.head, mix_.samples, static_cast<Uint32>(n), s.volume);
        s.head = (s.head + n) % s.ring.size();
        s.count -= n;
        s.heard += static_cast<std::int64_t>(n);
        at += n;
      }
      wake = wake || (MoreToCome(s) && s.ring.size() - s.count >= ChunkBytes());
    }
  }
  if (wake) work_.notify_one();
}

void MusicFeed::Tell(Decoding& d) {
  if (!d.cutTold && d.sound->CutShort()) {
    d.cutTold = true;
    TellCutShort(d.path);
  }
  if (d.sound->Overworked())
    std::fprintf(stderr, "korvessa: %s is more work to decode than the sound it gives: it stops here\n",
                 d.path.c_str());
}

int MusicFeed::RunThread(void* self) {
  static_cast<MusicFeed*>(self)->Run();
  return 0;
}

void MusicFeed::Run() {
  HaveSdlErrorText();
  std::unique_lock lock(lock_);
  int next = 0;  // the slots are served in turn
  while (!quit_) {
    int job = -1;
    for (int i = 0; i < kSlots && job < 0; ++i) {
      const int c = (next + i) % kSlots;
      const Slot& s = slots_[c];
      if (decoding_[c].asked != s.asked || (MoreToCome(s) && s.ring.size() - s.count >= ChunkBytes())) job = c;
    }
    if (job < 0) {
      work_.wait(lock);
      continue;
    }
    next = (job + 1) % kSlots;
    Slot& s = slots_[job];
    Decoding& d = decoding_[job];
    const std::uint64_t asked = s.asked;
    try {
      if (d.asked != asked) {
        // A new track, or a stop: what the slot played is let go of here.
        const bool wanted = s.wanted;
        const std::string path = s.path;
        const int plays = static_cast<int>(s.lastPlay);
        std::unique_ptr<SoundStream> gone = std::move(d.sound);
        lock.unlock();
        busy_.store(true, std::memory_order_relaxed);
        gone.reset();
        d = Decoding{asked, nullptr, path, false};
        if (wanted) {
          std::string why;
          d.sound = SoundStream::Open(path, mix_, plays, why);
          if (d.sound)
            Tell(d);
          else
            std::fprintf(stderr, "korvessa: cannot play %s: %s\n", path.c_str(), why.c_str());
        }
        busy_.store(false, std::memory_order_relaxed);
        lock.lock();
        if (s.asked == asked) {
          s.opened = asked;
          if (!d.sound) s.decoderDone = s.finished = true;
        }
        made_.notify_all();
        continue;
      }

      const std::size_t want = std::min(ChunkBytes(), s.ring.size() - s.count);
      // The plays left of what the decoder reads, which may be ahead of what is
      // heard: the last ends as the file does, with nothing of a play after it.
      const int playsLeft = static_cast<int>(s.lastPlay > 0 ? s.lastPlay - s.playsMade : 0);
      lock.unlock();
      busy_.store(true, std::memory_order_relaxed);
      d.sound->SetPlaysLeft(playsLeft);
      const std::size_t got = d.sound->Read(chunk_.data(), want);
      const std::int64_t plays = d.sound->PlaysRead();
      const bool ended = d.sound->Ended();
      Tell(d);
      busy_.store(false, std::memory_order_relaxed);
      lock.lock();
      if (s.asked != asked) continue;  // stopped or replaced meanwhile
      for (std::size_t done = 0; done < got;) {
        const std::size_t at = (s.head + s.count) % s.ring.size();
        const std::size_t n = std::min(got - done, s.ring.size() - at);
        std::memcpy(s.ring.data() + at, chunk_.data() + done, n);
        s.count += n;
        done += n;
      }
      s.made += static_cast<std::int64_t>(got);
      if (plays > s.playsMade) {
        s.playEnds.push_back(s.made);
        s.playsMade = plays;
      }
      if (ended) s.decoderDone = true;
      made_.notify_all();
    } catch (const std::bad_alloc&) {
      GiveUp(lock, job, asked);
    }
  }
}

void MusicFeed::GiveUp(std::unique_lock<std::mutex>& lock, int slot, std::uint64_t asked) noexcept {
  if (!lock.owns_lock()) lock.lock();
  Decoding& d = decoding_[slot];
  Slot& s = slots_[slot];
  std::unique_ptr<SoundStream> gone = std::move(d.sound);
  d.asked = asked;  // not tried again: short of memory, it would only fail again
  if (s.asked == asked) {
    // Said from the slot's own name: there is no memory for a copy of it.
    if (s.wanted) std::fprintf(stderr, "korvessa: cannot play %s: no memory to decode it\n", s.path.c_str());
    s.opened = asked;
    s.decoderDone = s.finished = true;
  }
  made_.notify_all();
  lock.unlock();
  gone.reset();
  busy_.store(false, std::memory_order_relaxed);
  lock.lock();
}

bool MusicFeed::WaitForOpens() const {
  std::unique_lock lock(lock_);
  return made_.wait_for(lock, kTestWait, [&] {
    return std::all_of(std::begin(slots_), std::end(slots_), [](const Slot& s) { return !s.wanted || s.opened == s.asked; });
  });
}

bool MusicFeed::WaitReady(std::size_t bytes) const {
  std::unique_lock lock(lock_);
  return made_.wait_for(lock, kTestWait, [&] {
    return std::all_of(std::begin(slots_), std::end(slots_), [&](const Slot& s) {
      return !s.wanted || s.finished ||
             (s.opened == s.asked && (s.count >= bytes || !MoreToCome(s) || s.ring.size() - s.count < ChunkBytes()));
    });
  });
}

}  // namespace plat
