// Brings a program folder up to date with the generated asset set without
// ever overwriting a file the generator did not write.
//
// The folder keeps a manifest, ".generated", one line per file the generator
// wrote: a hash of the bytes written and the file's relative path. For each
// catalogue file:
//   - no file of that name (in any letter case): write it and record it;
//   - a file whose bytes still hash to the recorded value, or that holds
//     exactly the bytes the generator makes now: ours, rewritten when the
//     new content differs;
//   - anything else: the user's own file; it stays and one line says so.
// The save slot is written only when missing: the game rewrites it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/encode.h"

namespace assetgen {

inline constexpr const char* kManifestName = ".generated";

std::uint64_t HashBytes(const Bytes& b);

struct SyncReport {
  int written = 0;    // new or changed files written
  int unchanged = 0;  // ours and already up to date
  int kept = 0;       // the user's files left alone
  int failed = 0;     // could not be made or written
};

// Makes the bytes of one catalogue file; empty means it could not be made.
using Producer = std::function<Bytes(const assetcat::Entry&)>;

// Makes every entry's bytes at once on several threads and answers from
// that store afterwards (the generator's art is independent file by file).
Producer Prefetch(const std::vector<const assetcat::Entry*>& entries, const Producer& produce);

SyncReport SyncFolder(const std::filesystem::path& root, const std::vector<const assetcat::Entry*>& entries,
                      const Producer& produce, std::ostream& log);

// Every existing file under root whose relative path equals rel when letter
// case is ignored (on a case-sensitive file system there may be several).
std::vector<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& root, const std::string& rel);

}  // namespace assetgen
