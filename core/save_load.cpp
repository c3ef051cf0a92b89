// "Сохранить" on the game screen and "Загрузить" in the main menu.
#include "core/form1.h"
#include "core/save_slot.h"
#include "platform/files.h"

namespace korvessa {

using namespace plat;

namespace {
constexpr const char* kSlotPath = "\\Slot.sav";
}  // namespace

void Form1::GameScreenSaveBtn_MouseUp() {
  ReleaseButton(GameScreenSaveBtn, 10);
  if ((gs.SceneNo == 45 || gs.SceneNo == 46) && gs.EnemyHP[1] <= 0 && gs.EnemyHP[2] <= 0) {
    ShowMessage("На данный момент сохранить игру нельзя. Попробуйте позже.");
    return;
  }
  if (gs.EncounterMode == 1) {
    ShowMessage("Во время боя сохраняться нельзя.");
    return;
  }
  // An open shelf or body lives only in the working copy until Done: saved
  // now, the slot would keep the store without what was moved.
  if (ShelfTakerFRM.Visible) {
    ShowMessage("Во время обыска сохраняться нельзя.");
    return;
  }
  // Written beside the slot and moved over it only when complete, so a failed
  // or interrupted save leaves the old game in the slot.
  TextWriter out(kSlotPath);
  for (const std::string& line : SlotLines(gs)) out.PrintLine(line);
  if (!out.Commit()) {
    ShowMessage("Не удалось записать игру. Прежнее сохранение не тронуто.");
    return;
  }
  Log("* Игра успешно сохранена.");
}

}  // namespace korvessa
