// Korvessa II: the program opens its splash window and runs until it ends.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

#include "core/game.h"
#include "platform/app.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  (void)argc;
  // The loop guards everything it runs; what comes before it (and what an
  // out-of-memory start throws there) ends the start with one line.
  try {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv[0], ec);
    plat::SetProgramFolder(exe.parent_path());

    auto app = plat::App::CreateSdl();
    if (!app) return 1;
    // After the window system and the sound have started, which need the
    // most room at once; before the game takes any for itself.
    if (!app->KeepMemoryReserve()) return app->Status();
    int rc = 0;
    {
      korvessa::Game game(*app);
      game.Start();
      rc = app->Run();
    }
    return rc;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvessa: cannot start: %s\n", e.what());
    return 1;
  }
}
