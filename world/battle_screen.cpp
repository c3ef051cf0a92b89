// Builds a fixed battle screen from its settings.
#include "world/battle_screen.h"

#include "core/form1.h"

namespace korvessa {

using namespace plat;

// Callers test Set() first: an unset Amount is Fixed and would come back as the kKeep value
// itself.
int Amount::Of(const Form1& f) const {
  switch (from) {
    case PlusMaxHP: return base + f.gs.MaxHP;
    case PlusRoll10: return base + f.gs.Roll10;
    // Here base is the divisor and the division drops the remainder: a base of 3 with MaxHP 50
    // gives 16. A base of 0 gives 0 instead of dividing by zero.
    case MaxHPOver: return base != 0 ? f.gs.MaxHP / base : 0;
    case Fixed: break;
  }
  return base;
}

void Form1::SetUpBattleScreen(const BattleScreen& b) {
  if (b.hideTown) TownFRM.Visible = false;
  if (b.picture) BattleFRM.LoadPicture(b.picture);
  if (b.figureGround) {
    You.SetAnimBackground(b.figureGround);
    Enemy[1].SetAnimBackground(b.figureGround);
    if (b.groundBehindFigure2) Enemy[2].SetAnimBackground(b.figureGround);
  }
  // Enemy_AnimClick lets the player shoot only in mode 1; in mode 2 a click opens a conversation.
  if (b.mode != kKeep) gs.EncounterMode = b.mode;
  // This sets only the pace. The timer is started by the first click on a figure.
  if (b.enemyInterval != kKeep) EnemyTimer.SetInterval(b.enemyInterval);
  if (b.soundP2) SoundP2.SetSoundFile(b.soundP2);
  if (b.soundP3) SoundP3.SetSoundFile(b.soundP3);
  if (b.soundEnemyDie) SoundEnemyDie.SetSoundFile(b.soundEnemyDie);

  // The game's figures count from 1, the settings array from 0.
  for (int i = 1; i <= 2; ++i) {
    const FigureSetup& fig = b.figures[i - 1];
    if (fig.name) gs.EnemyName[i] = fig.name;
    // Amounts are worked out now, from the current state: the post's first figure has base -20, so
    // MaxHP 50 gives it 30 hit points.
    if (fig.hp.Set()) gs.EnemyHP[i] = fig.hp.Of(*this);
    if (fig.shots.Set()) gs.EnemyShots[i] = fig.shots.Of(*this);
    if (fig.dmgMin.Set()) gs.EnemyDmgMin[i] = fig.dmgMin.Of(*this);
    if (fig.dmgMax.Set()) gs.EnemyDmgMax[i] = fig.dmgMax.Of(*this);
    if (fig.money.Set()) gs.EnemyMoney[i] = fig.money.Of(*this);
    // A slot that takes a new item takes it unloaded: the rounds left there
    // belonged to whatever an earlier body held in that slot.
    for (int slot = 0; slot <= 5; ++slot) {
      if (fig.loot[slot] == kKeep) continue;
      gs.EnemyLoot[i][slot] = fig.loot[slot];
      gs.EnemyLootRounds[i][slot] = 0;
    }
    // The holders are loaded before the figure is shown, because TakeAttack copies its source from
    // EnemyShoot; the other way round it would take the previous animation.
    if (fig.attack) EnemyShoot[i].LoadAnimation(fig.attack);
    if (fig.death) EnemyDie[i].LoadAnimation(fig.death);

    AniGif& e = Enemy[i];
    if (fig.show == FigureSetup::TakeAttack) {
      e.SetAnimSource(EnemyShoot[i].AnimSource());
      if (fig.loops != kKeep) e.AnimLoops = fig.loops;
      e.Visible = true;
    } else if (fig.show == FigureSetup::OwnStance) {
      e.LoadAnimation(fig.stance);
      if (fig.loops != kKeep) e.AnimLoops = fig.loops;
      e.PlayAnimation();
      e.Visible = true;
    } else if (fig.show == FigureSetup::Hide) {
      e.Visible = false;
    }
    if (fig.left != kKeep) e.Left = fig.left;
    if (fig.top != kKeep) e.Top = fig.top;

    Label& talk = EnemyTalk[i];
    if (fig.talkLeft != kKeep) talk.Left = fig.talkLeft;
    // A caption left here also silences SayIfQuiet, which writes only into an empty label. An
    // empty string clears the label, while nullptr keeps the old text.
    if (fig.talk) talk.Caption = fig.talk;
    if (fig.hideTalk) talk.Visible = false;
  }

  if (b.youLeft != kKeep) You.Left = b.youLeft;
  if (b.youTop != kKeep) You.Top = b.youTop;
  if (b.you == BattleScreen::Stand || b.you == BattleScreen::StandStill) {
    You.SetAnimSource(YouStand.AnimSource());
    You.AnimLoops = 999;
    if (b.you == BattleScreen::Stand)
      You.PlayAnimation();
    else
      You.StopAnimation();
  } else {
    You.SetAnimSource(YouShoot.AnimSource());
    // One loop, so each PlayAnimation from a shot runs the attack once.
    You.AnimLoops = 1;
    You.StopAnimation();
  }
  if (b.showYou) You.Visible = true;

  if (b.exit == BattleScreen::PlaceExit) {
    ExitGridToMap2.Move(b.exitLeft, b.exitTop, b.exitWidth, b.exitHeight);
    // Placed over a way the screen's own picture draws (Arroyo's gate), the
    // strip shows no path of its own there.
    ExitGridToMap2.ClearPicture();
  } else if (b.exit == BattleScreen::HideExit) {
    // WinBattle shows the strip again once both figures are down.
    ExitGridToMap2.Visible = false;
  }

  // The slavers' post leaves this off; EnterLocation shows the panel itself after hiding the map.
  if (b.showBattle) BattleFRM.Visible = true;
  if (b.clearsQuiet) gs.QuietScene = 0;
}

}  // namespace korvessa
