#include "platform/memory_reserve.h"

#include <atomic>
#include <new>

namespace plat {

namespace {

// The reserve itself. The new handler may run on any thread (the sound
// thread allocates too), so whoever lets it go takes it out first.
std::atomic<void*> g_block{nullptr};

// Memory has run out for an allocation: the reserve goes, and the allocation
// is tried again in its room; with the reserve gone, it fails as it would
// have without it.
void LetTheReserveGo() {
  if (void* block = g_block.exchange(nullptr)) {
    ::operator delete(block);
    return;
  }
  throw std::bad_alloc();
}

}  // namespace

// The reserve comes from the allocator everyone draws on, the C libraries
// too: let go, it is room for them all. Nothing writes to it, so it costs
// address space (what `ulimit -v` counts) and next to no memory.
MemoryReserve::MemoryReserve(std::size_t reserveBytes, std::size_t roomBytes)
    : reserveBytes_(reserveBytes), roomBytes_(roomBytes) {
  previousHandler_ = std::set_new_handler(LetTheReserveGo);
  Take();
}

MemoryReserve::~MemoryReserve() {
  std::set_new_handler(previousHandler_);
  ::operator delete(g_block.exchange(nullptr));
}

bool MemoryReserve::Held() const { return g_block.load() != nullptr; }

bool MemoryReserve::Take() {
  if (Held()) return true;
  // The handler lets nothing go meanwhile: there is nothing held to let go.
  void* block = ::operator new(reserveBytes_, std::nothrow);
  if (!block) return false;
  ::operator delete(g_block.exchange(block));
  return true;
}

bool MemoryReserve::EnsureRoom() {
  if (!Take()) return false;
  // Without that room the handler lets the reserve go, and the room is in it.
  void* room = ::operator new(roomBytes_, std::nothrow);
  if (!room) return false;
  ::operator delete(room);
  return true;
}

}  // namespace plat
