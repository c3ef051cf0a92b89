#include "tests/support/program_folder.h"

#include <unistd.h>

#include <atomic>
#include <string>
#include <system_error>

namespace korvessa::testing {

namespace fs = std::filesystem;

fs::path BuiltProgramFolder() { return KORVESSA_GAME_DIR; }

fs::path MakeScratchProgramFolder() {
  static std::atomic<int> serial{0};
  fs::path folder = fs::temp_directory_path() /
                    ("korvessa-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  fs::create_directories(folder);
  fs::path built = BuiltProgramFolder();
  for (const char* dir : {"Gfx", "Sound"}) fs::create_directory_symlink(built / dir, folder / dir);
  std::error_code ec;
  fs::copy_file(built / "Slot.sav", folder / "Slot.sav", ec);
  return folder;
}

void RemoveScratchProgramFolder(const fs::path& folder) {
  if (folder.empty()) return;
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace korvessa::testing
