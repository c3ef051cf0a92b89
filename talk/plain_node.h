// The common shape of a node: one line said whatever the state.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "talk/engine.h"

namespace korvessa::talk {

inline Node Plain(int number, std::string_view line, std::vector<Reply> replies, std::vector<Effect> shown = {}) {
  return {number, {{nullptr, line}}, std::move(shown), std::move(replies)};
}

}  // namespace korvessa::talk
