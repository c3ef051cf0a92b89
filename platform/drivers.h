// Which of SDL's drivers the backend tries, and in what order.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// A driver chosen on purpose (`chosen` non-empty, as from SDL_VIDEODRIVER) is
// the only one tried; otherwise every available driver in SDL's order, less
// the stand-ins that show or play nothing where a player would notice.
std::vector<std::string> DriversToTry(const std::vector<std::string>& available,
                                      std::string_view chosen,
                                      const std::vector<std::string_view>& standIns);

// The driver an environment variable such as SDL_VIDEODRIVER names, or "" for
// none. An empty value names none, yet SDL reads the variable itself, ahead of
// the driver the backend asks for, and takes an empty one as leave to try all
// of its drivers, the invisible stand-ins too; so an empty one is removed, as
// though it had never been set.
std::string ChosenDriver(const char* variable);

// Tries the drivers in turn and gives the first that opens, or "" for none.
std::string OpenFirst(const std::vector<std::string>& drivers,
                      const std::function<bool(const std::string&)>& open);

}  // namespace plat
