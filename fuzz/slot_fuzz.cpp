// Feeds arbitrary bytes to the slot reader: it must never crash, and whatever
// it accepts must write back to the same lines.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/save_slot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  korvessa::GameState start;
  korvessa::SlotRead r = korvessa::ParseSlot(bytes, start);
  if (r.verdict == korvessa::SlotVerdict::Ok) {
    std::string again;
    for (const auto& l : korvessa::SlotLines(r.loaded)) again += l + "\r\n";
    korvessa::SlotRead twice = korvessa::ParseSlot(again, start);
    if (twice.verdict != korvessa::SlotVerdict::Ok || !(twice.loaded == r.loaded)) __builtin_trap();
  }
  return 0;
}
