// A scratch program folder for a game on the headless backend: the built art
// and sound linked in, and a slot file of its own, so a run never touches the
// real slot.
#pragma once

#include <filesystem>

namespace korvessa::testing {

// The program folder the build made, with the generated art and sound.
std::filesystem::path BuiltProgramFolder();

// Makes a fresh folder under the temporary folder with links to the built Gfx
// and Sound and a copy of the shipped slot file, and returns it.
std::filesystem::path MakeScratchProgramFolder();

// Removes a folder made above; the linked art stays where it was built.
void RemoveScratchProgramFolder(const std::filesystem::path& folder);

}  // namespace korvessa::testing
