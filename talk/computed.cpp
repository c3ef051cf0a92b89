#include "talk/computed.h"

namespace korvessa::talk {

namespace {

struct Value {
  std::string_view name;
  I16 GameState::*member;
};
constexpr Value kValues[] = {
    {"cure", &GameState::CurePrice},
};

}  // namespace

std::optional<int> SplicedValue(std::string_view name, const GameState& s) {
  for (const Value& v : kValues)
    if (v.name == name) return s.*v.member;
  return std::nullopt;
}

}  // namespace korvessa::talk
