// Korvessa II: the program opens its splash window and runs until it ends.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/game.h"
#include "platform/app.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  (void)argc;
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv[0], ec);
  plat::SetProgramFolder(exe.parent_path());

  auto app = plat::App::CreateSdl();
  if (!app) return 1;
  int rc = 0;
  {
    korvessa::Game game(*app);
    game.Start();
    rc = app->Run();
  }
  return rc;
}
