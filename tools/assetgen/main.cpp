// assetgen <program-folder>: writes the default asset set into the folder,
// leaving every file the user put there in its place.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/generate.h"
#include "tools/assetgen/sync.h"

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]).empty()) {
    std::fprintf(stderr, "usage: assetgen <program-folder>\n");
    return 2;
  }
  std::string why;
  if (!assetgen::InitArt(&why)) {
    std::fprintf(stderr, "assetgen: %s\n", why.c_str());
    return 1;
  }
  // Prefetch looks its results up by these addresses, so the sync must be given the same pointers.
  std::vector<const assetcat::Entry*> all;
  for (const auto& e : assetcat::Catalogue()) all.push_back(&e);
  // Prefetch runs while the arguments are evaluated, so every asset is made before the folder is
  // touched.
  const auto rep = assetgen::SyncFolder(std::filesystem::path(argv[1]), all,
                                        assetgen::Prefetch(all, assetgen::Produce), std::cout);
  assetgen::ShutdownArt();
  std::cout << "assetgen: " << rep.written << " written, " << rep.unchanged << " up to date, " << rep.kept
            << " kept as the user's";
  if (rep.failed) std::cout << ", " << rep.failed << " failed";
  std::cout << "\n";
  // Files kept for the user are no failure; 1 means something could not be made or written, 2 a
  // wrong call.
  return rep.failed ? 1 : 0;
}
