// The people and things of a town screen: the left click's default action,
// which depends on the scene, and the unit menu a right press opens beside
// the unit (talk, look, skill, cancel).
#include "core/form1.h"

namespace korvessa {

using namespace plat;

namespace {

enum class Act { Nothing, Look, Talk, Science };

struct DefaultActs {
  int scene;
  Act unit[4];  // hot spots 0..3
};

constexpr Act L = Act::Look, T = Act::Talk, S = Act::Science, N = Act::Nothing;

// A scene that is not here does nothing on a left click.
constexpr DefaultActs kDefaultActs[] = {
    {1, {L, L, L, L}},
    {2, {T, T, T, T}}, {3, {T, T, T, T}}, {4, {T, T, T, T}},
    {5, {T, T, T, T}}, {6, {T, T, T, T}}, {7, {T, T, T, T}},
    {8, {L, L, L, L}},
    {9, {L, S, S, S}},
    {16, {S, S, N, N}},
};

Act DefaultAct(int scene, int unit) {
  if (unit < 0 || unit > 3) return Act::Nothing;
  for (const DefaultActs& row : kDefaultActs)
    if (row.scene == scene) return row.unit[unit];
  return Act::Nothing;
}

// The pictures the four buttons show while the pointer is over one of them:
// that one lit, the others plain.
constexpr int kHoverPics[4][4] = {
    {13, 14, 16, 18},  // over talk
    {12, 15, 16, 18},  // over look
    {12, 14, 17, 18},  // over skill
    {12, 14, 16, 19},  // over cancel
};

}  // namespace

void Form1::OpenUnitMenu(const Control& unit) {
  TownFRM.Enabled = false;
  PipSound.PlaySound();
  // The unit's place on the town panel is taken as it is for the game
  // screen, so the menu stands a little up and left of the unit's right edge.
  UnitMenu.Top = unit.Top;
  UnitMenu.Left = unit.Left + unit.Width;
  UnitMenu.Visible = true;
}

void Form1::CloseUnitMenu() {
  TownFRM.Enabled = true;
  UnitMenu.Visible = false;
}

void Form1::MapUnit_MouseDown(const MouseEvent& e) {
  if (e.button != kRightButton) return;
  gs.SelectedUnit = e.index;
  OpenUnitMenu(MapUnit[e.index]);
}

void Form1::MapUnit_Click(int index) {
  gs.SelectedUnit = index;
  switch (DefaultAct(gs.SceneNo, index)) {
    case Act::Look: LookAtUnit(); break;
    case Act::Talk: StartTalk(); break;
    case Act::Science: UseSkillSience_Click(); break;
    case Act::Nothing: break;
  }
}

void Form1::AddictMan_MouseDown(const MouseEvent& e) {
  gs.SelectedUnit = 11;
  if (e.button == kLeftButton)
    StartTalk();
  else if (e.button == kRightButton)
    OpenUnitMenu(AddictMan);
}

void Form1::UnitTalk_Click() {
  CloseUnitMenu();
  StartTalk();
}

void Form1::UnitLook_Click() {
  LookAtUnit();
  PipSound.PlaySound();
  CloseUnitMenu();
}

void Form1::UnitCancel_Click() {
  PipSound.PlaySound();
  CloseUnitMenu();
}

void Form1::LightUnitButton(int button) {
  PictureBox* buttons[] = {&UnitTalk, &UnitLook, &UnitSkill, &UnitCancel};
  for (int i = 0; i < 4; ++i) buttons[i]->SetPicture(Pics[kHoverPics[button][i]].Picture());
}

void Form1::UnitTalk_MouseMove() { LightUnitButton(0); }
void Form1::UnitLook_MouseMove() { LightUnitButton(1); }
void Form1::UnitSkill_MouseMove() { LightUnitButton(2); }
void Form1::UnitCancel_MouseMove() { LightUnitButton(3); }

}  // namespace korvessa
