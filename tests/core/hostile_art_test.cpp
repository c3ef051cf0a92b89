// Hostile art in the program's folder: a 35-byte GIF that declares 65535 x
// 65535 pixels as the player's stance, a PNG header of 10000 x 10000 as a
// screen's background. A load onto that screen goes on with placeholders and
// one line on stderr for each file, instead of filling the memory.
#include <filesystem>

#include "core/save_slot.h"
#include "tests/support/file_faults.h"
#include "tests/support/game_fixture.h"
#include "tests/support/hostile_jpeg.h"
#include "tests/support/hostile_pictures.h"

namespace korvessa::testing {
namespace {

namespace fs = std::filesystem;

class HostileArt : public GameTest {
 protected:
  // The program folder's Gfx/ as a folder of its own, each file a link to the
  // built one, so that a test can put other files in their place.
  void OwnGfxFolder() {
    const fs::path built = BuiltProgramFolder() / "Gfx";
    fs::remove(folder_ / "Gfx");
    fs::create_directory(folder_ / "Gfx");
    for (const auto& e : fs::recursive_directory_iterator(built)) {
      fs::path mine = folder_ / "Gfx" / fs::relative(e.path(), built);
      if (e.is_directory())
        fs::create_directories(mine);
      else
        fs::create_symlink(e.path(), mine);
    }
  }
  void Replace(const fs::path& relative, const std::string& bytes) {
    fs::remove(folder_ / relative);
    WriteBytes(folder_ / relative, bytes);
  }
  static int LinesNaming(const std::string& err, const std::string& name) {
    int n = 0;
    for (size_t at = 0; (at = err.find(name, at)) != std::string::npos; at += name.size()) ++n;
    return n;
  }
};

TEST_F(HostileArt, ALoadOntoTheScreenGoesOnWithPlaceholders) {
  OwnGfxFolder();
  Replace("Gfx/HMCmbtSmgS", Gif(65535, 65535, 1, 65535, 65535));
  Replace("Gfx/Maps/klamath1", Png(10000, 10000));

  ::testing::internal::CaptureStderr();
  StartToMainMenu();
  GameState saved = S();
  saved.SceneNo = 1;  // Klamath's street
  saved.HandItem = 1;
  saved.MarkerLeft = 2520;
  saved.MarkerTop = 3120;
  std::string slot;
  for (const auto& l : SlotLines(saved)) slot += l + "\r\n";
  WriteBytes(folder_ / "Slot.sav", slot);
  PressAndRelease(F().LoadBtn);
  std::string err = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(Message(), "");
  EXPECT_TRUE(F().GameBox.Visible);
  EXPECT_TRUE(F().TownFRM.Visible);
  ASSERT_NE(F().TownFRM.Picture(), nullptr);
  EXPECT_TRUE(F().TownFRM.Picture()->missing);
  ASSERT_NE(F().YouStand.AnimSource(), nullptr);
  EXPECT_TRUE(F().YouStand.AnimSource()->missing);
  EXPECT_EQ(LinesNaming(err, "HMCmbtSmgS"), 1) << err;
  EXPECT_EQ(LinesNaming(err, "klamath1"), 1) << err;
  // The rest of the art is read as ever.
  EXPECT_FALSE(F().YouShoot.AnimSource()->missing);
  EXPECT_FALSE(F().TownYou.AnimSource()->missing);
}

// Every picture a 64 KiB file of 64 MiB of pixels: the game reaches its main
// menu holding no more than its budget, the pictures that do not fit are
// placeholders, and each of those files has one line.
TEST_F(HostileArt, EveryPictureAZeroPngReachesTheMainMenuWithinTheBudget) {
  OwnGfxFolder();
  const std::string zero = EncodeZeroPng(4096, 4096);
  for (const auto& e : fs::recursive_directory_iterator(folder_ / "Gfx")) {
    const std::string name = e.path().filename().string();
    if (!e.is_directory() && name != "HMWendA1" && name != "HMcast")
      Replace(e.path().lexically_relative(folder_), zero);  // the link's own name, not its target's
  }
  ::testing::internal::CaptureStderr();
  StartToMainMenu();
  std::string err = ::testing::internal::GetCapturedStderr();

  EXPECT_TRUE(F().MainMenu.Visible);
  EXPECT_GT(App().PictureBytesHeld(), 0);
  EXPECT_LE(App().PictureBytesHeld(), plat::kPictureBudgetBytes);
  ASSERT_NE(F().MainMenu.Picture(), nullptr);
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = err.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(err.substr(at, end - at));
  EXPECT_GT(lines.size(), 10u);
  for (const std::string& l : lines) {
    const std::string name = l.substr(0, l.find(": its "));
    EXPECT_EQ(LinesNaming(err, name + ":"), 1) << l;
  }
}

}  // namespace
}  // namespace korvessa::testing
