// The skill menu that the unit menu's skill icon opens, and the running of
// the skill tables on the unit acted on.
#include "core/form1.h"
#include "items/skills.h"

namespace korvessa {

using namespace plat;

namespace {
constexpr Color kGreen = 0x0000FF00;   // &H0000FF00&
constexpr Color kYellow = 0x0000FFFF;  // &H0000FFFF&
}  // namespace

void Form1::DesignSkillMenu() {
  UseSkillFRM.Move(Px(3240), Px(2760), Px(3405), Px(1875));
  UseSkillFRM.AutoSize = true;
  UseSkillFRM.Visible = false;
  UseSkillFRM.LoadPicture("\\Gfx\\Ui\\UseSkillFRM");
  struct Entry {
    Label& label;
    int left, top;
    const char* caption;
  };
  const Entry entries[] = {
      {UseSkillSience, 645, 480, "Наука"},
      {UseSkillRepair, 645, 720, "Ремонт"},
      {UseSkillMedic, 645, 960, "Медицина"},
      {UseSkillCancel, 650, 1200, "Отмена"},
  };
  for (const Entry& e : entries) {
    e.label.Move(e.left, e.top, 2175, 255);
    e.label.Caption = e.caption;
    e.label.ForeColor = kGreen;
    e.label.Transparent = true;
    e.label.Font = SansBold();
    e.label.Alignment = Align::Center;
    // The handler outlives this function, and the array that e refers to does not. The label's own
    // address is therefore copied into the lambda.
    Label* over = &e.label;
    e.label.MouseMove = [this, over](const MouseEvent&) { UseSkill_MouseMove(*over); };
  }
  UseSkillSience.Click = [this](int) { UseSkillSience_Click(); };
  UseSkillRepair.Click = [this](int) { UseSkillRepair_Click(); };
  UseSkillMedic.Click = [this](int) { UseSkillMedic_Click(); };
  UseSkillCancel.Click = [this](int) { UseSkillCancel_Click(); };
  UnitSkill.Click = [this](int) { UnitSkill_Click(); };
}

void Form1::UnitSkill_Click() {
  // The town panel stays disabled from the unit menu until the skill menu closes.
  UnitMenu.Visible = false;
  PipSound.PlaySound();
  // The entry used last is still yellow, because nothing resets it when the menu closes.
  for (Label* l : {&UseSkillSience, &UseSkillRepair, &UseSkillMedic, &UseSkillCancel}) l->ForeColor = kGreen;
  UseSkillFRM.Visible = true;
}

void Form1::UseSkillCancel_Click() {
  // Cancel does not go through Act, so it has to enable the town panel itself.
  TownFRM.Enabled = true;
  PipSound.PlaySound();
  UseSkillFRM.Visible = false;
}

void Form1::UseSkill_MouseMove(Label& over) {
  // Recolouring all four also clears the entry the mouse has just left, so no leave event is
  // needed.
  for (Label* l : {&UseSkillSience, &UseSkillRepair, &UseSkillMedic, &UseSkillCancel})
    l->ForeColor = l == &over ? kYellow : kGreen;
}

void Form1::UseSkillSience_Click() { skills::Act(*this, skills::ScienceRows()); }
void Form1::UseSkillRepair_Click() { skills::Act(*this, skills::RepairRows()); }
void Form1::UseSkillMedic_Click() { skills::Act(*this, skills::MedicineRows()); }

namespace skills {
namespace {

// A row can name several units, and one hit is enough. A row without a test holds for its scene
// and units at once, so it has to stand below the tested rows of the same unit.
bool Matches(const Form1& f, const Row& row) {
  if (row.scene != f.gs.SceneNo) return false;
  bool unit = false;
  for (int u : row.units) unit |= u == f.gs.SelectedUnit;
  return unit && (!row.when || row.when(f));
}

}  // namespace

void Act(Form1& f, std::span<const Row> table) {
  // Every skill action starts the same way, whatever the unit.
  f.TownFRM.Enabled = true;
  // The menu is closed even when no row matches; the click then has no other effect.
  f.PipSound.PlaySound();
  f.UseSkillFRM.Visible = false;
  for (const Row& row : table) {
    if (!Matches(f, row)) continue;
    const Block steps(row.steps.begin(), row.steps.size());
    // If RoomFor refuses, none of the row's steps run. Flags and search counts stay as they were,
    // and the same row matches again at the next try. The search for a row ends here in either
    // case.
    if (RoomFor(f, {steps})) Run(f, steps);
    return;
  }
}

}  // namespace skills
}  // namespace korvessa
