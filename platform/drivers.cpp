/*
 * Settles which drivers are tried and in what order: a name from the environment stands in for the
 * whole list, and the caller's callback decides which candidate is taken.
 */
#include "platform/drivers.h"

#include <algorithm>
#include <cstdlib>

namespace plat {

std::vector<std::string> DriversToTry(const std::vector<std::string>& available,
                                      std::string_view chosen,
                                      const std::vector<std::string_view>& standIns) {
  // Not checked against `available`: an unknown name still comes back alone, for `open` to refuse.
  if (!chosen.empty()) return {std::string(chosen)};
  std::vector<std::string> out;
  for (const std::string& d : available)
    if (std::find(standIns.begin(), standIns.end(), d) == standIns.end() &&
        std::find(out.begin(), out.end(), d) == out.end())
      out.push_back(d);
  return out;
}

std::string ChosenDriver(const char* variable) {
  const char* value = std::getenv(variable);
  if (value && *value) return value;
  if (value) ::unsetenv(variable);
  return {};
}

std::string OpenFirst(const std::vector<std::string>& drivers,
                      const std::function<bool(const std::string&)>& open) {
  for (const std::string& d : drivers)
    if (open(d)) return d;
  return {};
}

}  // namespace plat
