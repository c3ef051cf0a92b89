// Show work that runs out of memory, for tests: while one of these lives,
// every allocation made while the platform does show work of its kind (a
// sound being started, a picture being loaded) is refused, and none other.
#pragma once

#include "platform/show.h"
#include "tests/support/alloc_faults.h"

namespace korvessa::testing {

class ShowWorkWithoutMemory {
 public:
  explicit ShowWorkWithoutMemory(plat::ShowWork kind) : kind_(kind) {
    current_ = this;
    plat::WatchShowWork(&Watch);
  }
  ~ShowWorkWithoutMemory() {
    plat::WatchShowWork(nullptr);
    current_ = nullptr;
  }
  ShowWorkWithoutMemory(const ShowWorkWithoutMemory&) = delete;
  ShowWorkWithoutMemory& operator=(const ShowWorkWithoutMemory&) = delete;

  // How many allocations of that work were refused.
  long Refused() const { return limit_.Refused(); }

 private:
  static void Watch(plat::ShowWork kind, bool begins) {
    ShowWorkWithoutMemory* self = current_;
    if (!self || kind != self->kind_) return;
    self->depth_ += begins ? 1 : -1;
    if (self->depth_ > 0)
      self->limit_.Arm();
    else
      self->limit_.Disarm();
  }

  inline static ShowWorkWithoutMemory* current_ = nullptr;
  plat::ShowWork kind_;
  int depth_ = 0;
  AllocationLimit limit_{0, false};
};

}  // namespace korvessa::testing
