// Whatever sits where the slot file should be, "Загрузить" answers at once with
// a message box and leaves the main menu, the state and the file as they were.
#include <filesystem>
#include <functional>

#include "core/save_slot.h"
#include "tests/support/file_faults.h"
#include "tests/support/game_fixture.h"

namespace korvessa::testing {
namespace {

namespace fs = std::filesystem;

class HostileSlot : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartToMainMenu();
  }
  fs::path SlotPath() const { return folder_ / "Slot.sav"; }
  static std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
  }
};

TEST_F(HostileSlot, IsRefusedWithAMessageAndChangesNothing) {
  GameState saved = S();
  saved.SceneNo = 9;
  saved.MarkerLeft = 2520;
  saved.MarkerTop = 3120;
  saved.Money = 1234;
  const std::string good = Join(SlotLines(saved));
  const std::string refused = "Файл сохраненной игры не подходит для этой версии.";
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::string message;
  } cases[] = {
      {"a FIFO with no writer", [](const fs::path& p) { ASSERT_TRUE(MakeFifo(p)); }, refused},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, refused},
      {"a link to a FIFO", [&](const fs::path& p) {
         ASSERT_TRUE(MakeFifo(folder_ / "pipe"));
         fs::create_symlink(folder_ / "pipe", p);
       }, refused},
      {"a 100 MB file", [](const fs::path& p) { MakeSparse(p, 100'000'000); }, refused},
      {"a slot padded past the size bound",
       [&](const fs::path& p) { WriteBytes(p, good + std::string(kMaxSlotBytes, '\n')); }, refused},
      // 1234 with the last digit cut off would load as the wrong money.
      {"a slot cut inside its last line",
       [&](const fs::path& p) { WriteBytes(p, good.substr(0, good.size() - 3)); }, refused},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "Нет сохраненной игры."},
      {"a link to nothing", [&](const fs::path& p) { fs::create_symlink(folder_ / "gone", p); },
       "Нет сохраненной игры."},
  };
  for (const Case& c : cases) {
    SetUp();
    fs::remove(SlotPath());  // the shipped empty slot the fixture copied
    c.make(SlotPath());
    const fs::file_type type = fs::symlink_status(SlotPath()).type();
    const std::string bytes = type == fs::file_type::regular ? ReadBytes(SlotPath()) : "";
    const GameState before = S();
    PressAndRelease(F().LoadBtn);
    EXPECT_EQ(Message(), c.message) << c.what;
    EXPECT_TRUE(F().MainMenu.EffectivelyVisible()) << c.what;
    EXPECT_FALSE(F().GameBox.Visible) << c.what;
    EXPECT_TRUE(S() == before) << c.what;
    EXPECT_EQ(fs::symlink_status(SlotPath()).type(), type) << c.what;
    if (type == fs::file_type::regular) {
      EXPECT_EQ(ReadBytes(SlotPath()), bytes) << c.what;
    }
  }

  // The same game, whole, still loads after all that.
  SetUp();
  WriteBytes(SlotPath(), good);
  PressAndRelease(F().LoadBtn);
  EXPECT_EQ(Message(), "");
  EXPECT_TRUE(F().GameBox.Visible);
  EXPECT_EQ(S().Money, 1234);
}

// A name of 100 KiB of the byte 0x85 fits the file's bound, but read as
// Windows-1251 it is three times as long in UTF-8: saved again, it would make a
// slot that no load takes. The load refuses it, and a game holding such a name
// is not saved over the slot.
TEST_F(HostileSlot, ANameTooLongToSaveBackIsRefusedAndNeverSaved) {
  GameState saved = S();
  saved.SceneNo = 9;
  saved.MarkerLeft = 2520;
  saved.MarkerTop = 3120;
  std::vector<std::string> lines = SlotLines(saved);
  lines[373] = std::string(100 * 1024, '\x85');
  const std::string slot = Join(lines);
  ASSERT_LT(slot.size(), kMaxSlotBytes);
  WriteBytes(SlotPath(), slot);
  const GameState before = S();
  PressAndRelease(F().LoadBtn);
  EXPECT_EQ(Message(), "Файл сохраненной игры не подходит для этой версии.");
  EXPECT_TRUE(F().MainMenu.EffectivelyVisible());
  EXPECT_FALSE(F().GameBox.Visible);
  EXPECT_TRUE(S() == before);

  // A game that holds the name as it reads in UTF-8.
  F().MisgBox.Visible = false;
  F().MainMenu.Visible = false;
  F().GameBox.Visible = true;
  CopySavedMembers(saved, S());
  S().PlayerName = NameLineToUtf8(lines[373]);
  const std::string log = F().MsgBoxLbl.Caption;
  PressAndRelease(F().GameScreenSaveBtn);
  EXPECT_EQ(Message(), "Не удалось записать игру. Прежнее сохранение не тронуто.");
  EXPECT_EQ(F().MsgBoxLbl.Caption, log) << "no word of success";
  EXPECT_EQ(ReadBytes(SlotPath()), slot);
  for (const auto& e : fs::directory_iterator(folder_))
    EXPECT_EQ(e.path().filename().string().find("Slot.sav.tmp"), std::string::npos) << e.path();
}

// The name box takes 24 letters, and a name of that many is saved and read
// back whole.
TEST_F(HostileSlot, TheLongestNameTheNameBoxTakesIsSavedAndReadBackWhole) {
  F().YourName.Text.clear();
  F().YourName.Type("ЁжикВТуманеИЛошадкаНаЛугуИСова");
  const std::string typed = F().YourName.Text;
  ASSERT_EQ(typed, "ЁжикВТуманеИЛошадкаНаЛуг");
  F().MainMenu.Visible = false;
  F().GameBox.Visible = true;
  S().SceneNo = 9;
  S().MarkerLeft = 2520;
  S().MarkerTop = 3120;
  S().PlayerName = typed;
  PressAndRelease(F().GameScreenSaveBtn);
  EXPECT_EQ(Message(), "");
  SlotRead r = ParseSlot(ReadBytes(SlotPath()), GameState{});
  ASSERT_EQ(r.verdict, SlotVerdict::Ok);
  EXPECT_EQ(r.loaded.PlayerName, typed);
}

}  // namespace
}  // namespace korvessa::testing
