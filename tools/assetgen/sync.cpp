/*
 * Brings a folder in line with the catalogue while leaving the user's own files alone. Assets are
 * made in parallel up front, then each entry is looked up on disk without regard to letter case
 * and its files are sorted into ours and the user's. The manifest carries that knowledge from run
 * to run: it holds the hash of what was last written for each path. It is read once at the start
 * and saved once at the end, and every write goes through a temporary file.
 */
#include "tools/assetgen/sync.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <system_error>
#include <thread>

namespace assetgen {
namespace fs = std::filesystem;

namespace {

// Always 16 lower-case digits with leading zeros, so 31 becomes 000000000000001f. ReadManifest
// depends on this width to find the path.
std::string Hex(std::uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// Accepts both kinds of slash and drops empty parts, so "/Gfx//Maps/" gives Gfx and Maps.
std::vector<std::string> Split(const std::string& rel) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : rel) {
    if (c == '/' || c == '\\') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

// Names in dir equal to name when letter case is ignored, sorted.
std::vector<fs::path> Matches(const fs::path& dir, const std::string& name) {
  std::vector<fs::path> out;
  std::error_code ec;
  const std::string key = assetcat::FoldPath(name);
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (assetcat::FoldPath(it->path().filename().string()) == key) out.push_back(it->path());
  // Directory order is unspecified; sorting makes the choice among several spellings the same on
  // each run.
  std::sort(out.begin(), out.end());
  return out;
}

bool ReadFile(const fs::path& p, Bytes* out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Writes beside the target and renames over it, so an interrupted run never
// leaves half a file under a name the game loads.
bool WriteFileAtomic(const fs::path& p, const Bytes& data) {
  fs::path tmp = p;
  // Staying in the target's folder keeps the rename within one file system.
  tmp += ".assetgen-tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // Closing flushes what is still buffered, so a full disk may show up only here; the stream is
    // checked afterwards.
    out.close();
    if (!out) {
      std::error_code ec;
      fs::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, p, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

// The place for a new file: existing folders in whatever case they have,
// missing ones created as the catalogue spells them.
bool PrepareNewPath(const fs::path& root, const std::string& rel, fs::path* out) {
  const auto parts = Split(rel);
  if (parts.empty()) return false;
  fs::path dir = root;
  // Stops before the last part, which is the file name and is not created here.
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    fs::path next;
    for (const fs::path& m : Matches(dir, parts[i])) {
      std::error_code ec;
      // A plain file bearing the folder's name is passed over. If nothing else matches, creating
      // the folder fails and so does the call.
      if (fs::is_directory(m, ec)) {
        next = m;
        break;
      }
    }
    if (next.empty()) {
      next = dir / parts[i];
      std::error_code ec;
      fs::create_directory(next, ec);
      if (ec || !fs::is_directory(next, ec)) return false;
    }
    dir = next;
  }
  *out = dir / parts.back();
  return true;
}

using Manifest = std::map<std::string, std::pair<std::string, std::uint64_t>>;  // key -> (path, hash)

// A missing file gives an empty manifest and malformed lines are skipped. Files whose record is
// lost this way still count as ours if their bytes equal the new output.
Manifest ReadManifest(const fs::path& file) {
  Manifest m;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const size_t sp = line.find(' ');
    // The hash fills positions 0 to 15, so the first space must be at 16; later spaces belong to
    // the path.
    if (sp != 16 || sp + 1 >= line.size()) continue;
    std::uint64_t h = 0;
    bool ok = true;
    for (size_t i = 0; i < 16; ++i) {
      const char c = line[i];
      int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
      if (v < 0) { ok = false; break; }
      h = h * 16 + static_cast<std::uint64_t>(v);
    }
    if (!ok) continue;
    const std::string path = line.substr(sp + 1);
    m[assetcat::FoldPath(path)] = {path, h};
  }
  return m;
}

bool WriteManifest(const fs::path& file, const Manifest& m) {
  std::ostringstream s;
  s << "# Files written by assetgen: hash of the bytes written, then the path.\n"
       "# A file whose bytes no longer match is taken for the user's own and left alone.\n";
  for (const auto& [key, v] : m) s << Hex(v.second) << ' ' << v.first << '\n';
  const std::string text = s.str();
  return WriteFileAtomic(file, Bytes(text.begin(), text.end()));
}

}  // namespace

// The results are stored in manifests between runs. With a different hash, old records would no
// longer match, and files written earlier would pass for the user's once the generator's output
// changes.
std::uint64_t HashBytes(const Bytes& b) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : b) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Makes all entries at once and returns a producer that answers from memory. The given function is
// called from several threads at the same time, so it must not share unguarded state.
Producer Prefetch(const std::vector<const assetcat::Entry*>& entries, const Producer& produce) {
  auto store = std::make_shared<std::map<const assetcat::Entry*, Bytes>>();
  std::vector<Bytes> made(entries.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The counter hands each index to one thread, and each thread writes only its own slots, so no
    // lock is needed.
    for (size_t i; (i = next.fetch_add(1)) < entries.size();) made[i] = produce(*entries[i]);
  };
  // hardware_concurrency may report 0, hence the lower bound. The calling thread works too: 8
  // means seven extra threads.
  const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::vector<std::thread> pool;
  for (unsigned k = 1; k < n; ++k) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  for (size_t i = 0; i < entries.size(); ++i) (*store)[entries[i]] = std::move(made[i]);
  // Copies of the returned producer share one store. Lookup goes by address, so an equal entry
  // stored elsewhere is made anew.
  return [store, produce](const assetcat::Entry& e) {
    const auto it = store->find(&e);
    return it != store->end() ? it->second : produce(e);
  };
}

std::vector<fs::path> FindIgnoringCase(const fs::path& root, const std::string& rel) {
  // Holds every folder that matches so far. On a case-sensitive disk Gfx and GFX are both
  // followed, and files under either are found.
  std::vector<fs::path> level{root};
  const auto parts = Split(rel);
  for (size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    std::vector<fs::path> next;
    for (const fs::path& dir : level)
      for (const fs::path& m : Matches(dir, parts[i])) {
        std::error_code ec;
        if (last ? fs::is_regular_file(m, ec) : fs::is_directory(m, ec)) next.push_back(m);
      }
    level = std::move(next);
    if (level.empty()) break;
  }
  // An empty path would otherwise return the root itself.
  return parts.empty() ? std::vector<fs::path>{} : level;
}

SyncReport SyncFolder(const fs::path& root, const std::vector<const assetcat::Entry*>& entries,
                      const Producer& produce, std::ostream& log) {
  SyncReport rep;
  std::error_code ec;
  fs::create_directories(root, ec);
  // Decides by the result, whatever create_directories reported. Without a usable root all entries
  // count as failed.
  if (!fs::is_directory(root, ec)) {
    log << "assetgen: cannot use the folder " << root.string() << "\n";
    rep.failed = static_cast<int>(entries.size());
    return rep;
  }
  const fs::path manifestFile = root / kManifestName;
  Manifest manifest = ReadManifest(manifestFile);

  auto relOf = [&](const fs::path& p) { return fs::relative(p, root, ec).generic_string(); };

  for (const assetcat::Entry* e : entries) {
    const std::string key = assetcat::FoldPath(e->path);
    const auto found = FindIgnoringCase(root, e->path);

    // The slot belongs to the game as soon as it exists.
    if (e->kind == assetcat::Kind::Save && !found.empty()) {
      ++rep.unchanged;
      continue;
    }

    const Bytes data = produce(*e);
    // Nothing on disk and no record is touched when an asset could not be made.
    if (data.empty()) {
      log << "assetgen: could not make " << e->path << "\n";
      ++rep.failed;
      continue;
    }
    const std::uint64_t hash = HashBytes(data);

    if (found.empty()) {
      fs::path target;
      if (!PrepareNewPath(root, e->path, &target) || !WriteFileAtomic(target, data)) {
        log << "assetgen: cannot write " << e->path << "\n";
        ++rep.failed;
        continue;
      }
      manifest[key] = {relOf(target), hash};
      ++rep.written;
      continue;
    }

    // Sort what is there into ours and the user's.
    const auto rec = manifest.find(key);
    std::vector<fs::path> ours, theirs;
    for (const fs::path& p : found) {
      Bytes have;
      const bool readable = ReadFile(p, &have);
      const std::uint64_t h = readable ? HashBytes(have) : 0;
      // Ours means the bytes still have the recorded hash or equal the new output. If A was
      // recorded and the generator now makes B, a file holding A or B is ours and one holding C is
      // the user's. An unreadable file counts as the user's, so it is never overwritten.
      const bool recorded = rec != manifest.end() && readable && h == rec->second.second;
      if (readable && (recorded || have == data)) ours.push_back(p);
      else theirs.push_back(p);
    }

    if (!theirs.empty()) {
      // The user's file replaces ours; a copy of ours under another spelling
      // would only shadow it.
      for (const fs::path& p : ours) fs::remove(p, ec);
      // With the record gone the file stays the user's on later runs; once it is deleted, ours is
      // written again.
      manifest.erase(key);
      log << "assetgen: keeping " << relOf(theirs.front()) << " (not written by assetgen)\n";
      ++rep.kept;
      continue;
    }

    // Something was found and none of it is the user's, so ours holds at least one path. Further
    // spellings are removed.
    const fs::path& target = ours.front();
    for (size_t i = 1; i < ours.size(); ++i) fs::remove(ours[i], ec);
    Bytes have;
    // Equal bytes are not rewritten, which leaves the file's timestamp alone.
    if (ReadFile(target, &have) && have == data) {
      ++rep.unchanged;
    } else if (WriteFileAtomic(target, data)) {
      ++rep.written;
    } else {
      log << "assetgen: cannot write " << relOf(target) << "\n";
      ++rep.failed;
      continue;
    }
    // Also reached for unchanged files, so one that matched only by its bytes gains a record here.
    manifest[key] = {relOf(target), hash};
  }

  // If a run stops before this point, files it wrote are still recognised next time, as long as
  // the generator makes the same bytes.
  if (!WriteManifest(manifestFile, manifest)) {
    log << "assetgen: cannot write " << manifestFile.string() << "\n";
    ++rep.failed;
  }
  return rep;
}

}  // namespace assetgen
