#include "platform/show.h"

#include <atomic>
#include <cstdio>

namespace plat {

namespace {

constexpr int kKinds = 3;
std::atomic<ShowWatcher> g_watcher{nullptr};
// Whether the last failure of each kind has been told and none has succeeded since.
std::atomic<bool> g_told[kKinds] = {};

int Slot(ShowWork kind) { return static_cast<int>(kind); }

}  // namespace

void WatchShowWork(ShowWatcher watcher) { g_watcher = watcher; }

namespace show_detail {

void Begin(ShowWork kind) {
  if (ShowWatcher w = g_watcher) w(kind, true);
}

void End(ShowWork kind, bool succeeded) {
  if (ShowWatcher w = g_watcher) w(kind, false);
  if (succeeded) g_told[Slot(kind)].store(false, std::memory_order_relaxed);
}

void Tell(ShowWork kind, std::string_view name, const char* why) {
  if (g_told[Slot(kind)].exchange(true, std::memory_order_relaxed)) return;
  // Written straight from its parts: the line itself must need no memory.
  static const char* const kWhat[kKinds] = {"cannot play", "cannot show", "cannot set the cursor"};
  static const char* const kMore[kKinds] = {"sounds", "pictures", "cursors"};
  static const char* const kUntil[kKinds] = {"plays", "loads", "is set"};
  const char* gap = name.empty() ? "" : " ";
  std::fprintf(stderr, "korvessa: %s%s%.*s: %s (more %s that fail go untold until one %s)\n",
               kWhat[Slot(kind)], gap, static_cast<int>(name.size()), name.data(), why,
               kMore[Slot(kind)], kUntil[Slot(kind)]);
}

}  // namespace show_detail

}  // namespace plat
