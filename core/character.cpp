// The character sheet: creation after "Новая игра", and the view during a game.
#include <array>
#include <string_view>

#include "core/form1.h"
#include "core/game.h"
#include "core/letters.h"
#include "platform/most_that_fit.h"

namespace korvessa {

using namespace plat;

namespace {
constexpr Color kGreen = Rgb(0, 255, 0);
constexpr Color kYellow = Rgb(255, 255, 0);

struct SkillBounds {
  int index;
  int lowest, highest;
};
// The skills' captions SkillLbl(0) and (2..6), with their creation bounds.
const std::array<SkillBounds, 6> kSkills = {{
    {0, 3, 8}, {2, 1, 8}, {3, 1, 6}, {4, 1, 6}, {5, 1, 6}, {6, 1, 9},
}};
}  // namespace

void Form1::SkillLbl_MouseDown(int index, int button) {
  if (gs.CreatingChar != kTrue) return;
  for (auto& [i, l] : SkillLbl.Cells()) l->ForeColor = kGreen;
  if (index >= 7 && index <= 11) {
    SkillLbl[index].ForeColor = kYellow;
    Label* stats[] = {&ST, &AG, &CH, &INTG, &LK};
    for (int k = 0; k < 5; ++k) stats[k]->Caption = (k == index - 7) ? "7" : "5";
    CharHP.Caption = index == 7 ? "70" : "50";
    AC.Caption = index == 8 ? "3" : "1";
    return;
  }
  for (const SkillBounds& s : kSkills) {
    if (s.index != index) continue;
    Label* values[] = {&SkillWeapon, nullptr, &SkillTalk, &SkillSeince, &SkillRepair, &SkillMedic, &SkillOutdoors};
    Label& value = *values[index];
    if (button == kLeftButton) {
      SkillLbl[index].ForeColor = kYellow;
      int points = LabelNumber(CharPoints);
      if (LabelNumber(value) == s.highest || points == 0) return;
      ShowNumber(value, LabelNumber(value) + 1);
      ShowNumber(CharPoints, points - 1);
    } else if (button == kRightButton) {
      SkillLbl[index].ForeColor = kYellow;
      if (LabelNumber(value) == s.lowest) return;
      ShowNumber(value, LabelNumber(value) - 1);
      ShowNumber(CharPoints, LabelNumber(CharPoints) + 1);
    }
    return;
  }
}

void Form1::CharOk_MouseUp() {
  ReleaseButton(CharOk, 0);
  ShowName();
  // The sheet in view mode only shows the state. The battle and the timers go
  // on while it is up, so what its labels show may be old by now: writing
  // them back would undo a skill gained or a stat changed in the meantime.
  if (gs.CreatingChar == kFalse) {
    CharFRM.Visible = false;
    return;
  }
  gs.Strength = LabelNumber(ST);
  gs.Agility = LabelNumber(AG);
  gs.ArmorClass = LabelNumber(AC);
  gs.Charisma = LabelNumber(CH);
  gs.Intelligence = LabelNumber(INTG);
  gs.Luck = LabelNumber(LK);
  gs.WeaponSkill = LabelNumber(SkillWeapon);
  gs.TalkSkill = LabelNumber(SkillTalk);
  gs.ScienceSkill = LabelNumber(SkillSeince);
  gs.RepairSkill = LabelNumber(SkillRepair);
  gs.MedicSkill = LabelNumber(SkillMedic);
  gs.OutdoorsSkill = LabelNumber(SkillOutdoors);

  const std::string& name = YourName.Text;
  if (name == "Vesk" || name == "Dromble") {
    ShowMessage("Недопустимое имя персонажа. Такой персонаж в игре уже есть.");
    return;
  }
  if (name.empty() || name == "***" || name == " ") {
    ShowMessage("Недопустимое имя персонажа.");
    return;
  }
  if (LabelNumber(ST) == 5 && LabelNumber(AG) == 5 && LabelNumber(CH) == 5 &&
      LabelNumber(INTG) == 5 && LabelNumber(LK) == 5) {
    ShowMessage("Вы должны выбрать параметр персонажа (Сила, Ловкость, Удача...)");
    return;
  }
  if (LabelNumber(CharPoints) != 0) {
    ShowMessage("Вы должны истратить все очки умений.");
    return;
  }
  for (auto& [i, l] : SkillLbl.Cells()) l->ForeColor = kGreen;
  NameLabel.Visible = true;
  YourName.Visible = false;
  SkillLbl[14].Visible = false;
  CharPoints.Visible = false;
  SkillLbl[1].Visible = true;
  RadLevel.Visible = true;
  CharFRM.Visible = false;
  if (gs.NewGamePending == kTrue) NewGameSetup();
}

void Form1::NewGameSetup() {
  gs.PlayerName = YourName.Text;
  gs.HP = gs.MaxHP = 50;
  if (gs.Strength == 7) gs.HP = gs.MaxHP = 70;
  if (gs.Agility == 7) gs.ArmorClass = 3;
  gs.EncounterRollEnd = 22 + LabelNumber(LK);
  AllowToShootTimer.SetInterval(700);
  YouShoot.LoadAnimation("\\Gfx\\HMCmbtA1");
  YouDie.LoadAnimation("\\Gfx\\HMCmbtD1");
  YouStand.LoadAnimation("\\Gfx\\HMCmbtSmgS");
  TownYou.LoadAnimation("\\Gfx\\HMCmbtS1");
  You.SetAnimSource(YouShoot.AnimSource());
  AllowToShootTimer.SetInterval(AllowToShootTimer.Interval() - gs.Agility * 20);
  ShowNumber(BoxHP, gs.HP);
  ShowNumber(GameScreenHP, gs.HP);
  ShowNumber(BoxAmmo, gs.HandRounds);
  ShowNumber(GameScreenAmmo, gs.HandRounds);
  gs.Ammo = gs.HandRounds;
  win.Client().ClearPicture();
  gs.WeaponDmgMin = 2;
  gs.WeaponDmgMax = 6;
  win.Hide();
  game.ShowMovieWindow();
}

void Form1::ShowName() {
  // The name is shown whole where a size that reads well holds it: on up to
  // two lines of the sheet's own size, or else in the largest smaller size
  // that holds it, down to 8 pixels. Smaller sizes do not read well.
  const Rect box = NameLabel.PixelRect();
  auto holds = [&](const std::string& text) {
    return TextFits(NameLabel.Font, text, box.w, box.h, true);
  };
  for (double points : {8.25, 7.5, 6.75}) {
    NameLabel.Font = SansBold(points);
    if (holds(gs.PlayerName)) {
      NameLabel.Caption = gs.PlayerName;
      return;
    }
  }
  // A longer name, from an older game's slot, is shown in the smallest size
  // as far as the label holds it, then "…". The cut is searched for, so the
  // work grows with the letters the label holds, not with their square.
  auto cut = [&](size_t letters) {
    std::string_view part = FirstLetters(gs.PlayerName, letters);
    part = part.substr(0, part.find_last_not_of(' ') + 1);
    return std::string(part) + "…";
  };
  NameLabel.Caption = cut(MostThatFit(Letters(gs.PlayerName) - 1, [&](size_t n) { return holds(cut(n)); }));
}

void Form1::CharBtn_MouseUp() {
  InvFRM.Visible = false;
  ReleaseButton(CharBtn, 4);
  ShowCharacterSheet();
}

void Form1::ShowCharacterSheet() {
  gs.CreatingChar = kFalse;
  ShowName();
  // A loaded game never went through the creation's confirmation, which is
  // what first shows the name.
  NameLabel.Visible = true;
  ShowNumber(ST, gs.Strength);
  ShowNumber(AG, gs.Agility);
  ShowNumber(CH, gs.Charisma);
  ShowNumber(INTG, gs.Intelligence);
  ShowNumber(LK, gs.Luck);
  ShowNumber(AC, gs.ArmorClass);
  ShowNumber(SkillWeapon, gs.WeaponSkill);
  ShowNumber(SkillTalk, gs.TalkSkill);
  ShowNumber(SkillSeince, gs.ScienceSkill);
  ShowNumber(SkillRepair, gs.RepairSkill);
  ShowNumber(SkillMedic, gs.MedicSkill);
  ShowNumber(SkillOutdoors, gs.OutdoorsSkill);
  CharHP.Caption = std::to_string(gs.HP) + "\\" + std::to_string(gs.MaxHP);
  YourName.Visible = false;
  SkillLbl[14].Visible = false;
  CharPoints.Visible = false;
  SkillLbl[1].Visible = true;
  ShowNumber(RadLevel, gs.RadDose);
  RadLevel.Visible = true;
  CharFRM.Visible = true;
}

}  // namespace korvessa
