// The story copied beside the game from a source that cannot be copied whole:
// the conversation says the copy failed, and nothing half-written is left.
#include <filesystem>
#include <functional>
#include <optional>

#include "talk/host_files.h"
#include "tests/support/file_faults.h"
#include "tests/talk/klamath_fixture.h"

namespace korvessa::testing {
namespace {

namespace fs = std::filesystem;

class StoryCopy : public KlamathTalk {};

TEST_F(StoryCopy, ASourceThatCannotBeCopiedWholeGivesTheFailureLine) {
  const std::string failed = "* Не удалось скопировать рассказ в директорию с игрой.";
  const std::string done = "* Рассказ скопирован в директорию с игрой.";
  const std::string story = ReadBytes(folder_ / "Gfx" / "HMWendA1");
  const fs::path target = folder_ / "Рассказ Wendrick'a.txt";
  // A folder of the game's art of its own, so the story's place can be taken.
  fs::remove(folder_ / "Gfx");
  fs::create_directory(folder_ / "Gfx");
  const fs::path source = folder_ / "Gfx" / "HMWendA1";
  struct Case {
    const char* what;
    std::function<void()> make;
    bool full = false;  // the disk fills during the copy
  } cases[] = {
      {"one byte past the bound", [&] { MakeSparse(source, talk::kCopyLimit + 1); }},
      {"3 GB", [&] { MakeSparse(source, 3'000'000'000ull); }},
      {"a file that cannot be read", [&] { fs::create_symlink("/proc/self/mem", source); }},
      {"a FIFO", [&] { ASSERT_TRUE(MakeFifo(source)); }},
      {"a device", [&] { fs::create_symlink("/dev/zero", source); }},
      {"a full disk", [&] { WriteBytes(source, story); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(source);
    c.make();
    WriteBytes(target, "an older copy");
    Open(49);
    F().MsgBoxLbl.Caption.clear();
    const std::vector<std::string> replies = Replies();
    {
      std::optional<FileSizeLimit> full;
      if (c.full) full.emplace(story.size() / 2);
      Reply(1);
    }
    EXPECT_TRUE(Logged(failed));
    EXPECT_FALSE(Logged(done));
    EXPECT_EQ(S().TalkNode, 49);
    EXPECT_EQ(Replies(), replies);
    EXPECT_TRUE(ReadBytes(target) == "an older copy");
    for (const auto& e : fs::directory_iterator(folder_))
      EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
  }
  // The story itself is still copied.
  fs::remove_all(source);
  WriteBytes(source, story);
  Open(49);
  Reply(1);
  EXPECT_TRUE(Logged(done));
  EXPECT_TRUE(ReadBytes(target) == story);
}

}  // namespace
}  // namespace korvessa::testing
