/*
 * Finds a {name} splice in a talk text and reads its current number from the state.
 */
#include "talk/computed.h"

namespace korvessa::talk {

namespace {

// The state's numbers that texts splice by name.
struct Value {
  std::string_view name;
  I16 GameState::*member;
};
constexpr Value kValues[] = {
    {"cure", &GameState::CurePrice},
};

}  // namespace

// Needs at < text.size(). For "{cure} coins" at 0 it gives CurePrice and 6, the position after the
// brace; an unknown name or a missing brace gives nullopt.
std::optional<std::pair<int, size_t>> SplicedAt(std::string_view text, size_t at, const GameState& s) {
  if (text[at] != '{') return std::nullopt;
  const size_t close = text.find('}', at);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view name = text.substr(at + 1, close - at - 1);
  for (const Value& v : kValues)
    if (v.name == name) return std::pair{static_cast<int>(s.*v.member), close + 1};
  return std::nullopt;
}

}  // namespace korvessa::talk
