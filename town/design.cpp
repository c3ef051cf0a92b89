// The town panel with the player's town figure, and the unit menu.
#include "core/form1.h"

namespace korvessa {

using namespace plat;

void Form1::DesignTown() {
  TownFRM.Move(14, 14, 429, 293);
  TownFRM.ScaleMode = Scale::Pixels;
  TownFRM.BackColor = kBlack;
  TownFRM.AutoSize = true;
  TownFRM.Visible = false;
  TownYou.Move(192, 120, 55, 87);
  TownYou.AnimLoops = 999;

  UnitMenu.ScaleMode = Scale::Pixels;
  UnitMenu.Move(-100, -200, 40, 160);  // out of sight until a unit is pressed
  UnitMenu.Visible = false;
  UnitMenu.LoadPicture("\\Gfx\\Ui\\UnitMenu");
  PictureBox* icons[] = {&UnitTalk, &UnitLook, &UnitSkill, &UnitCancel};
  for (int i = 0; i < 4; ++i) {
    icons[i]->Move(0, 40 * i, 40, 40);
    icons[i]->AutoSize = true;
  }

  TownFRM.MouseMove = [this](const MouseEvent&) { FocusToGameScreen(); };
}

}  // namespace korvessa
