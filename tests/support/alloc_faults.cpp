/*
 * Replaces the program's global operator new and delete with ones over malloc and free that can be
 * made to fail. The new forms all end in Allocate, which asks Refuse before it turns to malloc.
 * The budget and counts are globals shared by every thread and every AllocationLimit, so a second
 * limit overwrites the first one's budget, and the end of either lifts both.
 */
#include "tests/support/alloc_faults.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace korvessa::testing {

namespace {
std::atomic<bool> g_limited{false};
std::atomic<long> g_left{0};
std::atomic<long> g_refused{0};
std::atomic<long> g_made{0};

// The budget falls only while armed, as && stops before the subtraction otherwise. fetch_sub gives
// the old value: with 2 allowed, 2 and 1 pass and 0 is refused.
bool Refuse() {
  return g_limited.load(std::memory_order_relaxed) && g_left.fetch_sub(1, std::memory_order_relaxed) <= 0;
}

void* Allocate(std::size_t bytes) {
  // Each retry asks Refuse again, so a handler that disarms the limit gets its memory; `counted`
  // keeps one request to one refusal.
  for (bool counted = false;;) {
    if (!Refuse()) {
      if (void* p = std::malloc(bytes ? bytes : 1)) {
        g_made.fetch_add(1, std::memory_order_relaxed);
        return p;
      }
    } else if (!counted) {
      g_refused.fetch_add(1, std::memory_order_relaxed);
      counted = true;
    }
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void* AllocateOrNull(std::size_t bytes) noexcept {
  try {
    return Allocate(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
}  // namespace

AllocationLimit::AllocationLimit(long allowed, bool armed) {
  g_refused = 0;
  g_left = allowed;
  g_limited = armed;
}

AllocationLimit::~AllocationLimit() { g_limited = false; }

// Goes on with what is left of the budget; only the constructor fills it.
void AllocationLimit::Arm() { g_limited = true; }

void AllocationLimit::Disarm() { g_limited = false; }

long AllocationLimit::Refused() const { return g_refused; }

long AllocationsMade() { return g_made; }

}  // namespace korvessa::testing

// Every form of the plain operator new and its deletes, so that what is
// allocated here is freed here.
void* operator new(std::size_t bytes) { return korvessa::testing::Allocate(bytes); }
void* operator new[](std::size_t bytes) { return korvessa::testing::Allocate(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  return korvessa::testing::AllocateOrNull(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  return korvessa::testing::AllocateOrNull(bytes);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
