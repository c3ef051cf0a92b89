// What the platform does only for show: starting a sound, loading a picture or
// an animation, setting the cursor. Work of that kind that cannot be done (out
// of memory, most likely) is skipped and never stops the handler that asked
// for it: a quit still quits. The terminal hears of it in one line, and then
// not again until work of the same kind has succeeded, so a game that stays
// short of memory does not fill the terminal, a line for every click.
#pragma once

#include <exception>
#include <string_view>

namespace plat {

enum class ShowWork { Sound, Picture, Cursor };

// Tests may watch show work begin and end, to make just that work run out of
// memory. The game watches nothing.
using ShowWatcher = void (*)(ShowWork kind, bool begins);
void WatchShowWork(ShowWatcher watcher);

namespace show_detail {
void Begin(ShowWork kind);
void End(ShowWork kind, bool succeeded);
void Tell(ShowWork kind, std::string_view name, const char* why);
}  // namespace show_detail

// Runs `work`, which is for show only, for the file `name` (empty where there
// is none to name); false, after the line where one is due, when it threw.
// Work that is only on the way to the show (a sound's name kept for a later
// play) is not `done` when it succeeds: the next failure still goes untold.
// A template, so that nothing stands between the work and its guard that
// could itself need memory.
template <class Work>
bool DoForShow(ShowWork kind, std::string_view name, Work&& work, bool done = true) noexcept {
  show_detail::Begin(kind);
  try {
    work();
    show_detail::End(kind, done);
    return true;
  } catch (const std::exception& e) {
    show_detail::End(kind, false);
    show_detail::Tell(kind, name, e.what());
  } catch (...) {
    show_detail::End(kind, false);
    show_detail::Tell(kind, name, "an unknown failure");
  }
  return false;
}

}  // namespace plat
