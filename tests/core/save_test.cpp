// Saving from the game screen: what is written, when it is refused, and that a
// failed write leaves the old slot as it was.
#include <filesystem>

#include "core/save_slot.h"
#include "tests/support/file_faults.h"
#include "tests/support/game_fixture.h"

namespace korvessa::testing {
namespace {

class Saving : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartOnGameScreen();
    S().HP = 30;
    S().SceneNo = 9;
    S().MarkerLeft = 2520;
    S().MarkerTop = 3120;
  }
  std::string Slot() { return plat::ReadWholeFile("\\Slot.sav").value_or("<none>"); }
};

TEST_F(Saving, WritesTheSlotAndSaysSo) {
  S().PlayerName = "Ким";
  PressAndRelease(F().GameScreenSaveBtn);
  std::string slot = Slot();
  EXPECT_EQ(std::count(slot.begin(), slot.end(), '\n'), 460);
  EXPECT_EQ(std::count(slot.begin(), slot.end(), '\r'), 460);
  EXPECT_EQ(slot.rfind("#$@K-&OO7V^II+\\\r\n", 0), 0u);
  EXPECT_EQ(ParseSlot(slot, GameState{}).verdict, SlotVerdict::Ok);
  EXPECT_NE(F().MsgBoxLbl.Caption.find("* Игра успешно сохранена.\r\n"), std::string::npos);
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(F().GameScreenSaveBtn.Picture(), F().Pics[10].Picture());
}

TEST_F(Saving, RefusedInAFightAndAtTheGateOnceBothEnemiesDied) {
  struct Case {
    int scene, mode, hp1, hp2;
    std::string message;
  } cases[] = {
      {0, 1, 10, 0, "Во время боя сохраняться нельзя."},
      {46, 1, 10, 10, "Во время боя сохраняться нельзя."},
      {45, 0, 0, -4, "На данный момент сохранить игру нельзя. Попробуйте позже."},
      {46, 0, -1, 0, "На данный момент сохранить игру нельзя. Попробуйте позже."},
  };
  std::string before = Slot();
  for (const Case& c : cases) {
    S().SceneNo = c.scene;
    S().EncounterMode = c.mode;
    S().EnemyHP[1] = c.hp1;
    S().EnemyHP[2] = c.hp2;
    std::string log = F().MsgBoxLbl.Caption;
    PressAndRelease(F().GameScreenSaveBtn);
    EXPECT_EQ(Message(), c.message) << c.scene;
    EXPECT_EQ(Slot(), before) << c.scene;
    EXPECT_EQ(F().MsgBoxLbl.Caption, log) << "a refusal logs nothing";
    F().MisgBox.Visible = false;
  }
  // A peaceful screen or the gate while a sentry lives can be saved.
  S().SceneNo = 45;
  S().EncounterMode = 2;
  S().EnemyHP[1] = 5;
  PressAndRelease(F().GameScreenSaveBtn);
  EXPECT_EQ(Message(), "");
  EXPECT_NE(Slot(), before);
}

TEST_F(Saving, AFailedWriteLeavesTheOldSlotAndSaysSo) {
  std::string before = Slot();
  GameState state = S();
  std::string log = F().MsgBoxLbl.Caption;
  {
    FileSizeLimit full(100);  // the disk fills long before the slot is written
    PressAndRelease(F().GameScreenSaveBtn);
  }
  EXPECT_EQ(Slot(), before);
  EXPECT_EQ(Message(), "Не удалось записать игру. Прежнее сохранение не тронуто.");
  EXPECT_EQ(F().MsgBoxLbl.Caption, log);
  EXPECT_TRUE(S() == state);
  for (const auto& e : std::filesystem::directory_iterator(folder_))
    EXPECT_EQ(e.path().filename().string().find("Slot.sav.tmp"), std::string::npos) << e.path();
}

// Something left at the temporary file's name, a link above all, must neither
// take the save elsewhere nor stop it.
TEST_F(Saving, ALinkLeftAtTheTemporaryNameDoesNotRedirectTheSave) {
  namespace fs = std::filesystem;
  const fs::path elsewhere = folder_ / "Gfx-notes.txt";
  WriteBytes(elsewhere, "mine\r\n");
  fs::create_symlink(elsewhere, folder_ / "Slot.sav.tmp");
  S().Money = 4321;
  PressAndRelease(F().GameScreenSaveBtn);
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(ReadBytes(elsewhere), "mine\r\n");
  EXPECT_TRUE(fs::is_symlink(folder_ / "Slot.sav.tmp"));
  EXPECT_FALSE(fs::is_symlink(folder_ / "Slot.sav"));
  SlotRead r = ParseSlot(Slot(), GameState{});
  ASSERT_EQ(r.verdict, SlotVerdict::Ok);
  EXPECT_EQ(r.loaded.Money, 4321);
}

}  // namespace
}  // namespace korvessa::testing
