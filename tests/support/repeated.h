// Long texts for tests: a text written again and again.
#pragma once

#include <string>
#include <string_view>

namespace korvessa::testing {

inline std::string Repeated(std::string_view text, int times) {
  std::string out;
  out.reserve(text.size() * static_cast<std::size_t>(times > 0 ? times : 0));
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

}  // namespace korvessa::testing
