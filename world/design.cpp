// The world map with its tiles and marker, the strip under it, and the battle
// screen with the player's and the enemies' figures.
#include "core/form1.h"

namespace korvessa {

using namespace plat;

void Form1::DesignWorld() {
  MapFrm.Move(-120, 0, 7065, 5400);
  MapFrm.ScaleMode = Scale::Twips;
  MapFrm.AutoSize = true;
  MapFrm.Visible = false;
  MapFrm.LoadPicture("\\Gfx\\Ui\\MapFrm");
  static constexpr int kLeft[9] = {120, 840, 1560, 2400, 3120, 3840, 4560, 5400, 6120};
  static constexpr int kWidth[9] = {735, 735, 855, 735, 735, 735, 855, 735, 735};
  static constexpr int kTop[7] = {120, 720, 1560, 2280, 3000, 3720, 4560};
  static constexpr int kHeight[7] = {615, 855, 735, 735, 735, 855, 735};
  for (int k = 0; k <= 62; ++k) {
    auto& t = win.Add<Image>(MapFrm, "Tile", k);
    t.Move(kLeft[k % 9], kTop[k / 9], kWidth[k % 9], kHeight[k / 9]);
    t.Click = [this](int index) { Tile_Click(index); };
    Tile.Add(t);
  }
  LocPicture.ZOrder(0);  // above the tiles
  LocPicture.Move(4800, 4920, 480, 480);
  LocPicture.Enabled = false;
  LocPicture.SetPicture(LocIco[3].Picture());
  LocPicture.MouseDown = [this](const MouseEvent&) { LocPicture_MouseDown(); };
  LocPicture.MouseUp = [this](const MouseEvent&) { LocPicture_MouseUp(); };
  MapTimer.Tick = [this] { MapTimer_Timer(); };

  MapFrmBox.Move(0, 5450, 6870, 1185);
  MapFrmBox.Visible = false;
  MapFrmBox.LoadPicture("\\Gfx\\Ui\\MapFrmBox");
  for (Label* l : {&MapHPCaption, &MapAmmoCaption, &BoxHP, &BoxAmmo}) {
    l->Transparent = true;
    l->Font = SansBold(12);
  }
  MapHPCaption.Move(360, 240, 1200, 375);
  MapHPCaption.Caption = "Здоровье";
  MapHPCaption.ForeColor = Rgb(128, 128, 0);
  MapAmmoCaption.Move(360, 600, 1200, 375);
  MapAmmoCaption.Caption = "Патроны";
  MapAmmoCaption.ForeColor = Rgb(128, 128, 0);
  BoxHP.Move(1560, 240, 735, 375);
  BoxAmmo.Move(1560, 600, 735, 375);
  for (Label* l : {&BoxHP, &BoxAmmo}) {
    l->Alignment = Align::Right;
    l->ForeColor = Rgb(192, 192, 0);
    l->Caption = "0";
  }

  BattleFRM.Move(14, 14, 429, 293);
  BattleFRM.ScaleMode = Scale::Pixels;
  BattleFRM.BackColor = kBlack;
  BattleFRM.AutoSize = false;  // a fixed place in the frame, as the town panel
  BattleFRM.Visible = false;
  // The figures move only when told to: a figure that takes an attack pose
  // stands on it until it fires.
  You.Move(152, 208, 47, 69);
  You.AutoPlay = false;
  const int enemyPlace[3][2] = {{0, 0}, {256, 56}, {344, 80}};
  const int talkPlace[3][2] = {{0, 0}, {224, 24}, {312, 48}};
  for (int i = 1; i <= 2; ++i) {
    auto& e = win.Add<AniGif>(BattleFRM, "Enemy", i);
    e.Move(enemyPlace[i][0], enemyPlace[i][1], 48, 68);
    e.Visible = false;
    e.AutoPlay = false;
    e.AnimClick = [this](int index) { Enemy_AnimClick(index); };
    e.AnimMouseDown = [this](const MouseEvent& m) { Enemy_AnimMouseDown(m.index, m.button); };
    e.FrameShown = [this](int index) { Enemy_FrameShown(index); };
    e.AnimationDone = [this](int index) { Enemy_AnimationDone(index); };
    Enemy.Add(e);
  }
  for (int i = 1; i <= 2; ++i) {
    auto& t = win.Add<Label>(BattleFRM, "EnemyTalk", i);
    t.Move(talkPlace[i][0], talkPlace[i][1], 113, 33);
    t.ForeColor = Rgb(255, 255, 0);
    t.Alignment = Align::Center;
    t.Transparent = true;
    t.Font = SansBold();
    EnemyTalk.Add(t);
  }
  ExitGridToMap2.ZOrder(0);
  ExitGridToMap2.Move(408, 0, 25, 225);
  ExitGridToMap2.Visible = false;
  ExitGridToMap2.MouseIcon = "\\Gfx\\Ui\\ExitCursor";
  // The path off the edge is the strip's own picture, not the grounds': a
  // fight shows a way out only while the strip is there to take the player.
  ExitGridToMap2.LoadPicture("\\Gfx\\Ui\\ExitGridToMap2");
  ExitGridToMap2.Click = [this](int) { ExitGridToMap2_Click(); };

  BattleFRM.MouseMove = [this](const MouseEvent&) { FocusToGameScreen(); };

  TimerForEncounter.Tick = [this] { TimerForEncounter_Timer(); };
  EncountTimer.Tick = [this] { EncountTimer_Timer(); };
  Yea.Click = [this](int) { Yea_Click(); };
  Nope.Click = [this](int) { Nope_Click(); };
  AllowToShootTimer.Tick = [this] { AllowToShootTimer_Timer(); };
  EnemyTimer.Tick = [this] { EnemyTimer_Timer(); };
  TextTimer.Tick = [this] { TextTimer_Timer(); };
}

}  // namespace korvessa
