// A machine that runs out of memory, for tests. A program linked with this
// gets its own operator new, which counts what it gives and, while an
// AllocationLimit lives and is armed, gives `allowed` more allocations and
// then refuses every one until the limit goes or is disarmed. A refused
// allocation is handled as the standard operator new handles memory that has
// run out: the new handler, if one is installed, is called and the allocation
// tried again; with none, std::bad_alloc is thrown. Only operator new is
// limited: what the C libraries take with malloc is not.
#pragma once

namespace korvessa::testing {

class AllocationLimit {
 public:
  explicit AllocationLimit(long allowed, bool armed = true);
  ~AllocationLimit();
  AllocationLimit(const AllocationLimit&) = delete;
  AllocationLimit& operator=(const AllocationLimit&) = delete;

  // Only what is allocated while the limit is armed counts against it.
  void Arm();
  void Disarm();

  // How many allocations it has refused so far.
  long Refused() const;
};

// How many allocations operator new has made in this program.
long AllocationsMade();

}  // namespace korvessa::testing
