// Short of memory, looking a file up in another letter case and replacing a
// file that killed writes left temporaries beside fail as anything else does,
// with std::bad_alloc for the guard above them: never by ending the program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <new>
#include <string>

#include "platform/files.h"
#include "tests/support/alloc_faults.h"
#include "tests/support/file_faults.h"

using namespace plat;
using korvessa::testing::AllocationLimit;
namespace fs = std::filesystem;

namespace {

struct FilesShortOfMemory : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("korvessa-short-" + std::to_string(::getpid()));
  void SetUp() override {
    fs::create_directories(dir / "Sound" / "Music");
    korvessa::testing::WriteBytes(dir / "Sound" / "Music" / "Den.wav", "x");
    SetProgramFolder(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs `step` with memory for 0, 1, 2 ... allocations until it is done
  // without running out; each time it either is done or throws bad_alloc.
  template <class Step>
  void UntilThereIsRoom(Step step) {
    for (long n = 0; n < 100000; ++n) {
      AllocationLimit limit(n);
      try {
        step();
        return;
      } catch (const std::bad_alloc&) {
      }
    }
    FAIL() << "never done";
  }
};

TEST_F(FilesShortOfMemory, ALookupInAnotherLetterCaseThrowsRatherThanEndingTheProgram) {
  std::optional<fs::path> found;
  UntilThereIsRoom([&] { found = ResolveExisting("\\SOUND\\music\\DEN.WAV"); });
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, dir / "Sound" / "Music" / "Den.wav");
}

TEST_F(FilesShortOfMemory, AReplaceAmongStaleTemporariesThrowsRatherThanEndingTheProgram) {
  for (const char* name : {"Slot.sav.tmp", "Slot.sav.tmp-0123abcd", "Other.sav"})
    korvessa::testing::WriteBytes(dir / name, "half");
  bool replaced = false;
  UntilThereIsRoom([&] { replaced = ReplaceFile(dir / "Slot.sav", "new"); });
  EXPECT_TRUE(replaced);
  EXPECT_EQ(korvessa::testing::ReadBytes(dir / "Slot.sav"), "new");
  EXPECT_FALSE(fs::exists(dir / "Slot.sav.tmp-0123abcd"));
  EXPECT_TRUE(fs::exists(dir / "Other.sav"));
}

// Wherever memory runs out in a replace or a copy, the target holds its old
// bytes, and no temporary file is left beside it; once there is room, the new.
TEST_F(FilesShortOfMemory, AWriteThatRunsOutLeavesTheTargetAsItWasAndNothingBesideIt) {
  const std::string story(100000, 's');
  korvessa::testing::WriteBytes(dir / "story.txt", story);
  struct Case {
    const char* name;
    std::function<bool()> write;
    std::string written;
  };
  const Case cases[] = {
      {"a replace", [&] { return ReplaceFile(dir / "Slot.sav", "new"); }, "new"},
      {"a copy", [&] { return CopyFileReplacing("\\story.txt", "\\Slot.sav", 1 << 20); }, story},
  };
  auto leftovers = [&] {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir)) n += e.path().filename().string().starts_with("Slot.sav.");
    return n;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    korvessa::testing::WriteBytes(dir / "Slot.sav", "old");
    bool written = false;
    for (long n = 0; !written && n < 100000; ++n) {
      try {
        AllocationLimit limit(n);
        written = c.write();
        ASSERT_TRUE(written);
      } catch (const std::bad_alloc&) {
        ASSERT_EQ(korvessa::testing::ReadBytes(dir / "Slot.sav"), "old") << "after " << n;
      }
      ASSERT_EQ(leftovers(), 0) << "after " << n;
    }
    EXPECT_EQ(korvessa::testing::ReadBytes(dir / "Slot.sav"), c.written);
  }
}

}  // namespace
