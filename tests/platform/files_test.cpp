// Files beside the program: case-insensitive lookup, the sequential reads, and
// writes that never leave a half-written file in place of the old one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "platform/files.h"
#include "tests/support/file_faults.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

struct Files : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("korvessa-files-" + std::to_string(::getpid()));
  void SetUp() override {
    fs::create_directories(dir / "Sound" / "Music");
    SetProgramFolder(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  void Write(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  // Files beside the slot that a write left behind.
  std::vector<std::string> Leftovers() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
      std::string n = e.path().filename().string();
      if (n.rfind("Slot.sav", 0) == 0 && n != "Slot.sav") names.push_back(n);
    }
    return names;
  }
};

TEST_F(Files, LookupsIgnoreLetterCase) {
  Write(dir / "Sound" / "Music" / "Den.wav", "x");
  for (const char* name : {"\\Sound\\Music\\Den.wav", "\\sound\\music\\den.wav",
                           "\\SOUND\\MUSIC\\DEN.WAV"}) {
    auto p = ResolveExisting(name);
    ASSERT_TRUE(p) << name;
    EXPECT_EQ(*p, dir / "Sound" / "Music" / "Den.wav");
  }
  // The program's folder may lead the path, as AppPath() + "\..." does.
  EXPECT_TRUE(ResolveExisting(AppPath() + "\\sound\\Music\\den.WAV"));
  EXPECT_FALSE(ResolveExisting("\\Sound\\Music\\Klamath1.wav"));
  EXPECT_FALSE(ResolveExisting("\\Sound\\Music"));  // a folder is no file
  // A write goes to the file that is there, whatever case it is named with.
  EXPECT_EQ(ResolveForWrite("\\SOUND\\music\\DEN.wav"), dir / "Sound" / "Music" / "Den.wav");
  EXPECT_EQ(ResolveForWrite("\\Slot.sav"), dir / "Slot.sav");
}

// What the music's folder holds is streamed, however the file is spelled.
TEST_F(Files, AFileIsInAFolderOfTheProgramByItsPlaceNotItsSpelling) {
  const struct {
    fs::path file;
    bool inMusic;
  } cases[] = {
      {dir / "Sound" / "Music" / "Den.wav", true},
      {dir / "sound" / "MUSIC" / "den.wav", true},
      {dir / "Sound" / "Music" / "old" / "Den.wav", true},
      {dir / "Sound" / "Music", false},
      {dir / "Sound" / "Sfx" / "Reload", false},
      {dir / "Sound" / "Musical" / "Den.wav", false},
      {dir / "Sound" / "Music" / ".." / "Sfx" / "Reload", false},
      {fs::path("/elsewhere") / "Sound" / "Music" / "Den.wav", false},
      {"Sound/Music/Den.wav", false},
  };
  for (const auto& c : cases) EXPECT_EQ(InProgramFolder(c.file, "\\Sound\\Music"), c.inMusic) << c.file;
}

TEST_F(Files, ValuesEndAtCommasOrLineEnds) {
  Write(dir / "t.txt", "  12 ,-7\r\n\"a, b\",x y\r\nlast\nno end");
  TextReader in("\\t.txt");
  ASSERT_TRUE(in.Ok());
  EXPECT_EQ(in.ReadValue(), "12");
  EXPECT_EQ(in.ReadValue(), "-7");
  EXPECT_EQ(in.ReadValue(), "a, b");
  EXPECT_EQ(in.ReadValue(), "x y");
  EXPECT_EQ(in.ReadValue(), "last");
  EXPECT_FALSE(in.Eof());
  EXPECT_EQ(in.ReadValue(), "no end");
  EXPECT_TRUE(in.Eof());
  EXPECT_EQ(in.ReadValue(), "");  // reading past the end gives nothing, not a crash
}

TEST_F(Files, WholeLinesKeepCommasQuotesAndBlanks) {
  Write(dir / "t.txt", " Ким, \"Ёж\" \r\n\r\nlf only\nend");
  TextReader in("\\t.txt");
  EXPECT_EQ(in.ReadLine(), " Ким, \"Ёж\" ");
  EXPECT_EQ(in.ReadLine(), "");
  EXPECT_EQ(in.ReadLine(), "lf only");
  EXPECT_FALSE(in.Eof());
  EXPECT_EQ(in.ReadLine(), "end");
  EXPECT_TRUE(in.Eof());
  TextReader none("\\missing.txt");
  EXPECT_FALSE(none.Ok());
  EXPECT_TRUE(none.Eof());
}

TEST_F(Files, WriterReplacesTheTargetOnlyOnCommit) {
  Write(dir / "Slot.sav", "old\r\n");
  {
    TextWriter out("\\Slot.sav");
    ASSERT_TRUE(out.Ok());
    out.PrintLine("#marker");
    out.PrintNumber(-5);
    // Not committed: the old file stays and no temporary file is left behind.
  }
  EXPECT_EQ(*ReadWholeFile("\\Slot.sav"), "old\r\n");
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
  {
    TextWriter out("\\Slot.sav");
    out.PrintLine("#marker");
    out.PrintNumber(-5);
    EXPECT_TRUE(out.Commit());
  }
  EXPECT_EQ(*ReadWholeFile("\\Slot.sav"), "#marker\r\n-5\r\n");
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

TEST_F(Files, AWriteThatCannotHappenSaysSoAndKeepsTheOldFile) {
  Write(dir / "Slot.sav", "old\r\n");
  {
    korvessa::testing::FileSizeLimit full(4);  // the disk fills after four bytes
    TextWriter out("\\Slot.sav");
    out.PrintLine("new and longer");
    EXPECT_FALSE(out.Commit());
  }
  EXPECT_EQ(*ReadWholeFile("\\Slot.sav"), "old\r\n");
  EXPECT_EQ(Leftovers(), std::vector<std::string>{}) << "the cut temporary file is removed";
}

// Whatever was left at the temporary file's name, the write goes to the target
// and nowhere else, and what someone else put there stays as it was.
TEST_F(Files, NothingLeftBesideTheTargetRedirectsOrBlocksAWrite) {
  const fs::path tmp = dir / "Slot.sav.tmp";
  const fs::path victim = dir / "Sound" / "victim.txt";
  struct Case {
    const char* what;
    std::function<void()> plant;
    bool stale = false;  // what a killed save leaves: the next write removes it
  } cases[] = {
      {"a link to another file", [&] { fs::create_symlink(victim, tmp); }},
      {"a link to where no file is yet", [&] { fs::create_symlink(dir / "Sound" / "new.txt", tmp); }},
      {"a hard link to another file", [&] { fs::create_hard_link(victim, tmp); }},
      {"a folder", [&] { fs::create_directory(tmp); }},
      {"a FIFO", [&] { ASSERT_TRUE(korvessa::testing::MakeFifo(tmp)); }},
      {"a file of an earlier save", [&] { Write(tmp, "half a sa"); }, true},
  };
  for (const Case& c : cases) {
    fs::remove_all(tmp);
    fs::remove(dir / "Sound" / "new.txt");
    Write(victim, "precious\r\n");
    Write(dir / "Slot.sav", "old\r\n");
    c.plant();
    auto before = fs::symlink_status(tmp).type();
    TextWriter out("\\Slot.sav");
    out.PrintLine("new");
    EXPECT_TRUE(out.Commit()) << c.what;
    EXPECT_EQ(korvessa::testing::ReadBytes(dir / "Slot.sav"), "new\r\n") << c.what;
    EXPECT_EQ(fs::symlink_status(dir / "Slot.sav").type(), fs::file_type::regular) << c.what;
    EXPECT_EQ(korvessa::testing::ReadBytes(victim), "precious\r\n") << c.what;
    EXPECT_FALSE(fs::exists(dir / "Sound" / "new.txt")) << c.what;
    EXPECT_EQ(fs::symlink_status(tmp).type(), c.stale ? fs::file_type::not_found : before)
        << c.what;
    fs::remove_all(tmp);
    EXPECT_EQ(Leftovers(), std::vector<std::string>{}) << c.what;
  }
}

// Only regular files are read, and only up to the bound the reader gives;
// none of these may make the read wait or fill the memory.
TEST_F(Files, BoundedReadsRefuseWhatIsNoPlainFile) {
  const std::string bytes(1000, 'x');
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    ReadFault fault;
  } cases[] = {
      {"a file within the bound", [&](const fs::path& p) { Write(p, bytes); }, ReadFault::None},
      {"an empty file", [&](const fs::path& p) { Write(p, ""); }, ReadFault::None},
      {"a link to a file", [&](const fs::path& p) {
         Write(dir / "real", bytes);
         fs::create_symlink(dir / "real", p);
       }, ReadFault::None},
      {"one byte over", [&](const fs::path& p) { Write(p, bytes + "y"); }, ReadFault::TooLarge},
      {"100 MB", [&](const fs::path& p) { korvessa::testing::MakeSparse(p, 100'000'000); },
       ReadFault::TooLarge},
      {"a FIFO", [&](const fs::path& p) { ASSERT_TRUE(korvessa::testing::MakeFifo(p)); },
       ReadFault::NotAFile},
      {"a link to /dev/zero", [&](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       ReadFault::NotAFile},
      {"a link to /dev/null", [&](const fs::path& p) { fs::create_symlink("/dev/null", p); },
       ReadFault::NotAFile},
      {"a folder", [&](const fs::path& p) { fs::create_directory(p); }, ReadFault::Missing},
      {"nothing", [&](const fs::path&) {}, ReadFault::Missing},
  };
  for (const Case& c : cases) {
    fs::path p = dir / "In.dat";
    fs::remove_all(p);
    c.make(p);
    FileBytes r = ReadFileBounded("\\in.DAT", bytes.size());
    EXPECT_EQ(r.fault, c.fault) << c.what;
    if (c.fault == ReadFault::None)
      EXPECT_EQ(r.bytes, korvessa::testing::ReadBytes(p)) << c.what;
    else
      EXPECT_EQ(r.bytes, "") << c.what;
  }
}

// Killed saves leave their temporary files; the next save removes those, by
// the names the write itself gives, and nothing else in the folder.
TEST_F(Files, AWriteRemovesTheTemporaryFilesThatKilledWritesLeft) {
  const std::vector<std::string> stale = {"Slot.sav.tmp", "Slot.sav.tmp-0123abcd",
                                          "Slot.sav.tmp-ffffffff"};
  for (const std::string& name : stale) Write(dir / name, "half a sa");
  Write(dir / "Sound" / "victim.txt", "precious\r\n");
  const std::vector<std::string> others = {
      "Slot.sav.tmp-0123ABCD", "Slot.sav.tmp-0123abc", "Slot.sav.tmp-0123abcde",
      "Slot.sav.tmp-notes!!!", "Slot.sav.tmpx",        "slot.sav.tmp",
      "Slot.sav.bak",          "Other.sav.tmp",        "Slot.sav.tmp.txt"};
  for (const std::string& name : others) Write(dir / name, "mine");
  // What the write never makes, even at one of its own names.
  fs::create_symlink(dir / "Sound" / "victim.txt", dir / "Slot.sav.tmp-0000000a");
  fs::create_hard_link(dir / "Sound" / "victim.txt", dir / "Slot.sav.tmp-0000000b");
  fs::create_directory(dir / "Slot.sav.tmp-0000000c");
  ASSERT_TRUE(korvessa::testing::MakeFifo(dir / "Slot.sav.tmp-0000000d"));

  TextWriter out("\\Slot.sav");
  out.PrintLine("new");
  ASSERT_TRUE(out.Commit());
  EXPECT_EQ(korvessa::testing::ReadBytes(dir / "Slot.sav"), "new\r\n");
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(dir / name)) << name;
  for (const std::string& name : others)
    EXPECT_EQ(korvessa::testing::ReadBytes(dir / name), "mine") << name;
  EXPECT_TRUE(fs::is_symlink(dir / "Slot.sav.tmp-0000000a"));
  EXPECT_TRUE(fs::is_regular_file(dir / "Slot.sav.tmp-0000000b"));
  EXPECT_TRUE(fs::is_directory(dir / "Slot.sav.tmp-0000000c"));
  EXPECT_TRUE(fs::is_fifo(dir / "Slot.sav.tmp-0000000d"));
  EXPECT_EQ(korvessa::testing::ReadBytes(dir / "Sound" / "victim.txt"), "precious\r\n");
}

TEST_F(Files, CopyReplacesTheTarget) {
  Write(dir / "a.txt", "story\r\n");
  Write(dir / "b.txt", "older and longer\r\n");
  EXPECT_TRUE(CopyFileReplacing("\\A.TXT", "\\b.txt", 7));
  EXPECT_EQ(*ReadWholeFile("\\b.txt"), "story\r\n");
  EXPECT_FALSE(CopyFileReplacing("\\none.txt", "\\b.txt", 7));
  EXPECT_EQ(*ReadWholeFile("\\b.txt"), "story\r\n");
}

// A source that cannot be copied whole leaves the target as it was, and no
// part of the copy beside it.
TEST_F(Files, ACopyThatCannotBeMadeWholeChangesNothing) {
  const std::size_t bound = 200 * 1024;  // more than one pass of the copy's buffer
  const std::string source(bound, 's');
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    bool full = false;  // the disk fills while it is copied
  } cases[] = {
      {"one byte over the bound", [&](const fs::path& p) { Write(p, source + "s"); }},
      {"3 GB", [](const fs::path& p) { korvessa::testing::MakeSparse(p, 3'000'000'000ull); }},
      {"a file that cannot be read", [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); }},
      {"a FIFO", [](const fs::path& p) { ASSERT_TRUE(korvessa::testing::MakeFifo(p)); }},
      {"a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"a full disk", [&](const fs::path& p) { Write(p, source); }, true},
  };
  for (const Case& c : cases) {
    const fs::path from = dir / "Story";
    fs::remove_all(from);
    c.make(from);
    Write(dir / "b.txt", "older\r\n");
    {
      std::optional<korvessa::testing::FileSizeLimit> full;
      if (c.full) full.emplace(100 * 1024);
      EXPECT_FALSE(CopyFileReplacing("\\story", "\\b.txt", bound)) << c.what;
    }
    EXPECT_TRUE(korvessa::testing::ReadBytes(dir / "b.txt") == "older\r\n") << c.what;
    for (const auto& e : fs::directory_iterator(dir))
      EXPECT_EQ(e.path().filename().string().find("b.txt.tmp"), std::string::npos) << c.what;
  }
  // At the bound exactly, the whole of it.
  fs::remove_all(dir / "Story");
  Write(dir / "Story", source);
  EXPECT_TRUE(CopyFileReplacing("\\story", "\\b.txt", bound));
  EXPECT_TRUE(korvessa::testing::ReadBytes(dir / "b.txt") == source);
}

// Where the bound cuts a file, the reader says so; one that ends there is whole.
TEST_F(Files, AReaderTellsACutFileFromOneThatEndsAtTheBound) {
  Write(dir / "t.txt", "abcdef");
  TextReader exact("\\t.txt", 6);
  EXPECT_FALSE(exact.Cut());
  EXPECT_EQ(exact.ReadLine(), "abcdef");
  TextReader cut("\\t.txt", 5);
  EXPECT_TRUE(cut.Cut());
  EXPECT_EQ(cut.ReadLine(), "abcde");
  EXPECT_TRUE(cut.Eof());
  EXPECT_FALSE(TextReader("\\t.txt").Cut());
}

}  // namespace
