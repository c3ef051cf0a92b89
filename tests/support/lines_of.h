// What a program said, line by line: the tests of one-line messages count them.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace korvessa::testing {

inline std::vector<std::string> LinesOf(const std::string& s) {
  std::vector<std::string> lines;
  std::istringstream in(s);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace korvessa::testing
