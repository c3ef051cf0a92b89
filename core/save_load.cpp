// "Сохранить" on the game screen and "Загрузить" in the main menu.
#include "core/form1.h"
#include "core/save_slot.h"

#include <cstdio>
#include <new>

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
  // An open shelf or body lives in its working copy until Done: saved now,
  // an item taken out would be in the slot twice and one put in not at all.
  if (ShelfTakerFRM.Visible) {
    ShowMessage("Во время обыска сохраняться нельзя.");
    return;
  }
  // Written beside the slot and moved over it only when complete, so a failed
  // or interrupted save leaves the old game in the slot. The load's own checks
  // run on the bytes first: a slot that the load would refuse never takes the
  // place of one it accepts.
  const char* why = nullptr;
  try {
    TextWriter out(kSlotPath);
    for (const std::string& line : SlotLines(gs)) out.PrintLine(line);
    const bool loadable = ParseSlot(out.Text(), gs).verdict == SlotVerdict::Ok;
    if (!loadable)
      why = "the slot would not load back";
    else if (!out.Commit())
      why = "the slot file cannot be written";
  } catch (const std::bad_alloc&) {
    why = "not enough memory";
  }
  if (why) {
    // The player is told even when the box cannot be: the line says it too.
    std::fprintf(stderr, "korvessa: the game is not saved: %s\n", why);
    try {
      ShowMessage("Не удалось записать игру. Прежнее сохранение не тронуто.");
    } catch (const std::bad_alloc&) {
    }
    return;
  }
  Log("* Игра успешно сохранена.");
}

void Form1::LoadBtn_MouseUp() {
  ReleaseButton(LoadBtn, 0);
  MapTimer.Stop();
  // The whole file is read and checked first: a refused or damaged slot
  // leaves the main menu and the state as they were.
  // Only a regular file of a slot's size is read: a FIFO would wait forever,
  // a device or a huge file would fill the memory.
  FileBytes file = ReadFileBounded(kSlotPath, kMaxSlotBytes);
  if (file.fault == ReadFault::Missing) {
    ShowMessage("Нет сохраненной игры.");
    return;
  }
  if (!file.Ok()) {
    std::fprintf(stderr, "korvessa: the slot file is refused: %s\n",
                 file.fault == ReadFault::NotAFile   ? "not a regular file"
                 : file.fault == ReadFault::TooLarge ? "too large to be a slot"
                                                     : "it cannot be read");
    ShowMessage("Файл сохраненной игры не подходит для этой версии.");
    return;
  }
  SlotRead slot = ParseSlot(file.bytes, gs);
  switch (slot.verdict) {
    case SlotVerdict::Empty:
      gs.SaveMarker = slot.marker;
      ShowMessage("Нет сохраненной игры.");
      return;
    case SlotVerdict::Older:
      gs.SaveMarker = slot.marker;
      ShowMessage("Уберите это от меня! Издеваетесь? Это же beta-save!!!");
      return;
    case SlotVerdict::Foreign:
      gs.SaveMarker = slot.marker;
      ShowMessage("Файл сохраненной игры не подходит для этой версии.");
      return;
    case SlotVerdict::Unfit:
      ShowMessage("Файл сохраненной игры не подходит для этой версии.");
      return;
    case SlotVerdict::Ok:
      break;
  }
  gs.SaveMarker = slot.marker;
  MainMenu.Visible = false;
  win.Client().ClearPicture();
  CopySavedMembers(slot.loaded, gs);
  gs.EncounterRollEnd = 21 + gs.Luck;

  ShowNumber(GameScreenAmmo, gs.Ammo);
  ShowNumber(GameScreenHP, gs.HP);
  Enemy[1].Visible = false;
  Enemy[2].Visible = false;
  LocPicture.Move(gs.MarkerLeft, gs.MarkerTop);
  TownFRM.Visible = false;
  ApplyHandWeapon();
  gs.QuietScene = kTrue;
  MsgBoxLbl.Caption = "* Korvessa-II.\r\n* Игра загружена.\r\n";

  if (gs.SceneNo == 0) {
    Music.SetSoundFile("\\sound\\music\\07desert.wav");
    gs.QuietScene = kFalse;
    BattleFRM.SetPicture(Ground[gs.EncounterGround].Picture());
    BattleFRM.Visible = true;
    ExitGridToMap2.Visible = true;
    You.SetAnimSource(YouStand.AnimSource());
    You.AnimLoops = 999;
    You.PlayAnimation();
  }
  AddictTimer.Start();
  if (gs.SceneNo > 0) {
    const int scene = gs.SceneNo;
    if (scene >= 1 && scene <= 3)
      Music.SetSoundFile("\\sound\\music\\klamath1.wav");
    else if (scene >= 4 && scene <= 8)
      Music.SetSoundFile("\\sound\\music\\den.wav");
    else if (scene == 9)
      Music.SetSoundFile("\\sound\\music\\16follow.wav");
    else if (scene == 15 || scene == 16 || scene == 45 || scene == 46)
      Music.SetSoundFile("\\sound\\music\\Arroyo.wav");
    SetupScene();
    TownFRM.Visible = scene < 45;
    BattleFRM.Visible = scene > 44;
  }
  GameBox.Visible = true;
  AddictTimer.Start();
  TrimLog();
}

}  // namespace korvessa
