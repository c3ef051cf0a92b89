#include "tests/support/program_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace korvessa::testing {

namespace fs = std::filesystem;

fs::path BuiltProgramFolder() { return KORVESSA_GAME_DIR; }

fs::path MakeScratchProgramFolder() {
  // A fresh folder of its own: a name made of the process id alone can meet
  // the leftovers of a killed run that had the same id.
  std::string name = (fs::temp_directory_path() / "korvessa-test-XXXXXX").string();
  if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  fs::path folder = name;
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
