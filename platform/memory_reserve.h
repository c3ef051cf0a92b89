// Room kept for the libraries that do not check what they allocate. Out of
// memory, the X libraries (and SDL on its own threads) go on as if every
// malloc had succeeded, and crash, or end the program with lines of their
// own. So the game keeps a reserve from its start and lets it go the moment
// memory runs out: at the first allocation of its own that fails (the new
// handler), or when the check before each turn of the window system finds no
// room beside it. Once it is gone, the check takes it back as soon as there
// is room again; while it cannot, memory is short for good, and the loop ends
// the program with its own line rather than let the libraries run dry.
#pragma once

#include <cstddef>

namespace plat {

// The reserve: what the C allocator takes from the system at once when it has
// to grow and its heap cannot (1 MiB), enough for the window system's and the
// sound thread's own allocations in the turn it takes to end the program. The
// room beside it: what the allocator grows its heap by at the least (a little
// over 128 KiB), twice over. Every byte of them is a byte less for the game
// on a machine that is short.
inline constexpr std::size_t kMemoryReserveBytes = 1024 * 1024;
inline constexpr std::size_t kMemoryRoomBytes = 256 * 1024;

class MemoryReserve {
 public:
  // Takes the reserve (untouched, so it costs address space and no more) and
  // installs the new handler that lets it go; one at a time. Held() tells
  // whether there was room for it.
  MemoryReserve(std::size_t reserveBytes, std::size_t roomBytes);
  // Gives the reserve back and puts the handler before it in place again.
  ~MemoryReserve();
  MemoryReserve(const MemoryReserve&) = delete;
  MemoryReserve& operator=(const MemoryReserve&) = delete;

  bool Held() const;
  // Before the window system's turn: takes the reserve back if it was let go,
  // then makes sure `roomBytes` more can be had beside it, letting it go if
  // they cannot. False when even that leaves no room: memory is short for good.
  bool EnsureRoom();

 private:
  bool Take();
  std::size_t reserveBytes_, roomBytes_;
  void (*previousHandler_)() = nullptr;
};

}  // namespace plat
