// The town panel with the player's town figure, its hot spots, extra figure,
// exits and remark line, and the unit menu.
#include "core/form1.h"

namespace korvessa {

using namespace plat;

namespace {
// The game's own cursor over the people and things of a screen.
const char* const kUnitCursor = "\\Gfx\\Ui\\Cursor";
const char* const kExitCursor = "\\Gfx\\Ui\\ExitCursor";
}  // namespace

void Form1::DesignTown() {
  NPCMsgTimer.Tick = [this] { NPCMsgTimer_Timer(); };
  NPCTalkTimer.Tick = [this] { NPCTalkTimer_Timer(); };
  TownFRM.Move(14, 14, 429, 293);
  TownFRM.ScaleMode = Scale::Pixels;
  TownFRM.BackColor = kBlack;
  // A fixed place in the game screen's frame: a background of any other size
  // is cut to it instead of covering the hit points, the buttons and the log.
  TownFRM.AutoSize = false;
  TownFRM.Visible = false;
  // The bare picture shows the plain arrow, so that the people, the things
  // and the ways out stand out by their own cursors.
  TownFRM.MouseIcon = kStandardArrow;
  TownYou.Move(192, 120, 55, 87);
  TownYou.AnimLoops = 999;

  // Places before any scene is set up.
  AddictMan.Move(152, 80, 48, 68);  // until a picture gives its size
  AddictMan.Visible = false;
  AddictMan.MouseIcon = kUnitCursor;
  AddictMan.MouseDown = [this](const MouseEvent& e) { AddictMan_MouseDown(e); };
  NPCMsg.Move(200, 0, 145, 33);
  NPCMsg.ForeColor = 0x0000FFFF;  // &H0000FFFF&
  NPCMsg.Font = SansBold();
  NPCMsg.Alignment = Align::Center;
  NPCMsg.Transparent = true;
  const int unitPlace[4][4] = {{184, 48, 49, 65}, {232, 80, 49, 41}, {80, 112, 17, 81}, {384, 96, 25, 89}};
  for (int i = 0; i <= 3; ++i) {
    auto& u = win.Add<Image>(TownFRM, "MapUnit", i);
    u.Move(unitPlace[i][0], unitPlace[i][1], unitPlace[i][2], unitPlace[i][3]);
    u.MouseIcon = kUnitCursor;
    u.MouseDown = [this](const MouseEvent& e) { MapUnit_MouseDown(e); };
    u.Click = [this](int index) { MapUnit_Click(index); };
    MapUnit.Add(u);
  }
  const int exitPlace[2][4] = {{32, 16, 113, 17}, {0, 152, 33, 145}};
  for (int i = 0; i <= 1; ++i) {
    auto& e = win.Add<Image>(TownFRM, "ExitGrid", i);
    e.Move(exitPlace[i][0], exitPlace[i][1], exitPlace[i][2], exitPlace[i][3]);
    e.MouseIcon = kExitCursor;
    e.Click = [this](int index) { ExitGrid_Click(index); };
    ExitGrid.Add(e);
  }
  ExitGridToMap.ZOrder(0);  // the exits lie above the hot spots
  ExitGridToMap.Move(368, 216, 65, 81);
  ExitGridToMap.MouseIcon = kExitCursor;
  ExitGridToMap.Click = [this](int) { ExitGridToMap_Click(); };

  UnitMenu.ScaleMode = Scale::Pixels;
  UnitMenu.Move(-100, -200, 40, 160);  // out of sight until a unit is pressed
  UnitMenu.Visible = false;
  UnitMenu.LoadPicture("\\Gfx\\Ui\\UnitMenu");
  PictureBox* icons[] = {&UnitTalk, &UnitLook, &UnitSkill, &UnitCancel};
  for (int i = 0; i < 4; ++i) {
    icons[i]->Move(0, 40 * i, 40, 40);
    icons[i]->AutoSize = true;
  }
  UnitTalk.Click = [this](int) { UnitTalk_Click(); };
  UnitLook.Click = [this](int) { UnitLook_Click(); };
  UnitCancel.Click = [this](int) { UnitCancel_Click(); };
  UnitTalk.MouseMove = [this](const MouseEvent&) { UnitTalk_MouseMove(); };
  UnitLook.MouseMove = [this](const MouseEvent&) { UnitLook_MouseMove(); };
  UnitSkill.MouseMove = [this](const MouseEvent&) { UnitSkill_MouseMove(); };
  UnitCancel.MouseMove = [this](const MouseEvent&) { UnitCancel_MouseMove(); };

  TownFRM.MouseMove = [this](const MouseEvent&) { FocusToGameScreen(); };
}

}  // namespace korvessa
