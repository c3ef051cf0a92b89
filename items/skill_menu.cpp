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
  for (Label* l : {&UseSkillSience, &UseSkillRepair, &UseSkillMedic, &UseSkillCancel}) l->ForeColor = kGreen;
  UseSkillFRM.Visible = true;
}

void Form1::UseSkillCancel_Click() {
  TownFRM.Enabled = true;
  PipSound.PlaySound();
  UseSkillFRM.Visible = false;
}

void Form1::UseSkill_MouseMove(Label& over) {
  for (Label* l : {&UseSkillSience, &UseSkillRepair, &UseSkillMedic, &UseSkillCancel})
    l->ForeColor = l == &over ? kYellow : kGreen;
}

void Form1::UseSkillSience_Click() { skills::Act(*this, skills::ScienceRows()); }
void Form1::UseSkillRepair_Click() { skills::Act(*this, skills::RepairRows()); }
void Form1::UseSkillMedic_Click() { skills::Act(*this, skills::MedicineRows()); }

namespace skills {
namespace {

bool Matches(const Form1& f, const Row& row) {
  if (row.scene != f.gs.SceneNo) return false;
  bool unit = false;
  for (int u : row.units) unit |= u == f.gs.SelectedUnit;
  return unit && (!row.when || row.when(f));
}

bool Applies(const Form1& f, const Step& s) { return !s.when || s.when(f); }

int FreeSlots(const GameState& s) {
  int free = 0;
  for (int slot = 0; slot <= 30; ++slot) free += s.InvItems[slot] == 0;
  return free;
}

void Run(Form1& f, const Step& s) {
  GameState& g = f.gs;
  switch (s.kind) {
    case Step::Log:
      f.Log(s.text);
      break;
    case Step::SetCell:
      g.QuestFlags[s.a] = s.b;
      break;
    case Step::AddCell:
      g.QuestFlags[s.a] += s.b;
      break;
    case Step::Raise:
      g.*s.stat += s.a;
      if (g.*s.stat > s.b) {
        f.Log(s.text);
        g.*s.stat = s.b;
      }
      break;
    case Step::Give:
      // A find is unloaded: not the rounds the last container move left.
      f.GiveItem(s.a, 0);
      break;
    case Step::Money:
      g.Money += s.a;
      break;
    case Step::Open:
      f.OpenContainer(s.a);
      break;
    case Step::Node:
      // A conversation the game does not hold yet opens nothing to be stuck in.
      if (!f.TalkNodeExists(s.a)) break;
      if (s.b) f.TalkFRM.Visible = true;
      f.ShowTalkNodeNumber(s.a);
      f.TalkFRM.Visible = true;
      break;
    case Step::Call:
      s.call(f);
      break;
  }
}

}  // namespace

void Act(Form1& f, std::span<const Row> table) {
  // Every skill action starts the same way, whatever the unit.
  f.TownFRM.Enabled = true;
  f.PipSound.PlaySound();
  f.UseSkillFRM.Visible = false;
  for (const Row& row : table) {
    if (!Matches(f, row)) continue;
    int gifts = 0;
    for (const Step& s : row.steps) gifts += s.kind == Step::Give && Applies(f, s);
    if (gifts > FreeSlots(f.gs)) {
      f.ShowMessage("Нет места в инвентаре!");
      return;
    }
    for (const Step& s : row.steps)
      if (Applies(f, s)) Run(f, s);
    return;
  }
}

}  // namespace skills
}  // namespace korvessa
