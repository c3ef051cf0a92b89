/*
 * Builds the main window in code and handles its menu, exit button and picture buttons. The
 * constructor creates, places and wires the controls; Load then relies on them to lay out the list
 * cells, fill the starting state in gs and draw the first lists. Hidden holder controls keep the
 * shared pictures, so they are made before the screens that borrow from them. From the menu, a new
 * game leads to the character sheet, whose confirmation elsewhere in the class starts play. Labels
 * on that sheet double as storage: their captions are read back as numbers through LabelNumber.
 */
#include "core/form1.h"

#include <charconv>

#include "core/game.h"

namespace korvessa {

using namespace plat;

namespace {
constexpr Color kGreen = Rgb(0, 255, 0);
constexpr Color kMenuTitle = 0x0000C0C0;   // &H0000C0C0&
constexpr Color kMenuCaption = 0x00008080;  // &H00008080&

// Positions are in the units of the label's container: pixels inside GameBox, finer design units
// on the menu and the sheets. The label is made transparent so that the container's picture shows
// behind the text.
Label& Caption(Label& l, int left, int top, int width, int height, std::string text, Color color,
               Font font, Align align = Align::Left) {
  l.Move(left, top, width, height);
  l.Caption = std::move(text);
  l.ForeColor = color;
  l.Transparent = true;
  l.Font = font;
  l.Alignment = align;
  return l;
}
}  // namespace

// Only the controls are set up here; the starting values and the repeated list cells wait for
// Load. DesignShell goes first because it fills the picture holders.
Form1::Form1(Game& g) : game(g), app(g.app), win(g.app, "Form1") {
  DesignShell();
  DesignWorld();
  DesignTown();
  DesignTalk();
  DesignItems();
  DesignContainers();
  DesignSkillMenu();
}

Form1::~Form1() = default;

void Form1::DesignShell() {
  win.Caption = "Pellmora";
  win.MouseIcon = "\\Gfx\\Ui\\Cursor";
  win.Client().BackColor = kBlack;
  // Has to precede the screens below, which copy their button faces out of Pics.
  DesignHolders();
  DesignMainMenu();
  DesignGameScreen();
  DesignExitBox();
  DesignCharacterSheet();
  DesignMessageBox();
  // Comes last because it walks the cells of SkillLbl, which DesignCharacterSheet creates. Run
  // earlier, it would find no cells and the stat and skill captions would not react to clicks.
  WireShell();
}

// Frame1 stays hidden and serves as a store: other controls take pictures and animations from the
// controls inside it. The cell index is also the number in the file name, so renumbering one means
// renumbering the other.
void Form1::DesignHolders() {
  Frame1.Visible = false;
  for (int i = 0; i <= 19; ++i) {
    auto& p = win.Add<PictureBox>(Frame1, "Pics", i);
    p.AutoSize = true;
    p.LoadPicture("\\Gfx\\Ui\\Pics" + std::to_string(i));
    Pics.Add(p);
  }
  for (int i = 0; i <= 40; ++i) {
    auto& p = win.Add<PictureBox>(Frame1, "InvPic", i);
    p.AutoSize = true;
    p.LoadPicture("\\Gfx\\Ui\\InvPic" + std::to_string(i));
    InvPic.Add(p);
  }
  for (int i = 0; i <= 2; ++i) {
    auto& p = win.Add<PictureBox>(Frame1, "Ground", i);
    p.AutoSize = true;
    p.LoadPicture("\\Gfx\\Ui\\Ground" + std::to_string(i));
    Ground.Add(p);
  }
  // These hold animations for a visible figure, which takes them over with SetAnimSource, as
  // NewGameSetup does for You. They have no need to play by themselves.
  for (AniGif* a : {&YouShoot, &YouDie, &YouStand}) a->AutoPlay = false;
  // Enemies are numbered 1 and 2, as in the damage counters, so these arrays have no cell 0.
  for (int i = 1; i <= 2; ++i) {
    auto& shoot = win.Add<AniGif>(Frame1, "EnemyShoot", i);
    shoot.AutoPlay = false;
    EnemyShoot.Add(shoot);
    auto& die = win.Add<AniGif>(Frame1, "EnemyDie", i);
    die.AutoPlay = false;
    EnemyDie.Add(die);
  }
  for (int i = 0; i <= 4; ++i) {
    auto& p = win.Add<Image>(Frame1, "LocIco", i);
    p.Move(0, 0, 480, 480);
    p.LoadPicture("\\Gfx\\Ui\\LocIco" + std::to_string(i));
    LocIco.Add(p);
  }
}

void Form1::DesignMainMenu() {
  MainMenu.Move(2040, 120, 4665, 3255);
  MainMenu.BackColor = kBlack;
  MainMenu.LoadPicture("\\Gfx\\Ui\\MainMenu");
  Caption(Label7, 240, 240, 4215, 375, "Korvessa II", kMenuTitle, TahomaBold(15.75), Align::Center);
  const char* captions[] = {"Новая игра", "Загрузить", "Об авторах...", "Выход"};
  PictureBox* buttons[] = {&B1, &LoadBtn, &B3, &B4};
  for (int i = 0; i < 4; ++i) {
    // Rows stand 480 units apart: 840, 1320, 1800 and 2280. Button and caption share a row through
    // the same index, so the two arrays must keep the same order.
    int top = 840 + 480 * i;
    buttons[i]->Move(960, top, 390, 390);
    buttons[i]->AutoSize = true;
    // Pics[0] is the released face and Pics[1] the pressed one; WireShell uses the same pair for
    // these buttons.
    buttons[i]->SetPicture(Pics[0].Picture());
    auto& l = win.Add<Label>(MainMenu, "MenuLabel", i);
    Caption(l, 1560, top, 3000, 390, captions[i], kMenuCaption, TahomaBold(14.25));
    MenuLabel.Add(l);
  }
}

void Form1::DesignGameScreen() {
  // The box itself is sized in the window's units, 15 to a pixel, which makes it 458 by 445
  // pixels. Its contents are placed in pixels after the ScaleMode change, hence the Px conversions
  // below.
  GameBox.Move(0, 0, 6870, 6675);
  GameBox.ScaleMode = Scale::Pixels;
  GameBox.BackColor = kBlack;
  GameBox.Visible = false;
  GameBox.LoadPicture("\\Gfx\\Ui\\GameBox");

  Caption(MsgBoxLbl, Px(3840), Px(5040), Px(2535), Px(1365), "* Игра загружена...", kGreen,
          SansBold());
  const Color captionColor = Rgb(128, 128, 0), valueColor = Rgb(192, 192, 0);
  Caption(GameScreenHPCaption, 32, 322, 80, 18, "Здоровье", captionColor, SansBold(9.75));
  // Right alignment keeps the last digit at 100 + 50 = 150 however long the number grows. The
  // label overlaps its caption, which reaches 32 + 80 = 112, and this works because both are
  // transparent.
  Caption(GameScreenHP, 100, 322, 50, 18, "0", valueColor, SansBold(9.75), Align::Right);
  Caption(GameScreenAmmoCaption, 32, 340, 80, 18, "Патроны", captionColor, SansBold(9.75));
  Caption(GameScreenAmmo, 100, 340, 50, 18, "0", valueColor, SansBold(9.75), Align::Right);

  CharBtn.Move(Px(2520), Px(5280), Px(615), Px(285));
  CharBtn.AutoSize = true;
  CharBtn.SetPicture(Pics[4].Picture());
  GameScreenSaveBtn.Move(Px(480), Px(5640), 26, 26);
  GameScreenSaveBtn.AutoSize = true;
  GameScreenSaveBtn.SetPicture(Pics[10].Picture());
  Caption(SaveCaption, Px(480) + 32, Px(5640) + 4, 100, 18, "Сохранить", kMenuCaption, SansBold(9.75));
  GameScreenExitBtn.Move(Px(480), Px(6120), 26, 26);
  GameScreenExitBtn.AutoSize = true;
  GameScreenExitBtn.SetPicture(Pics[10].Picture());
  Caption(ExitCaption, Px(480) + 32, Px(6120) + 4, 100, 18, "Выход", kMenuCaption, SansBold(9.75));

  InvFRM.Visible = false;
  ShelfTakerFRM.Visible = false;
}

void Form1::DesignExitBox() {
  ExitBox.Move(1200, 2160, 4545, 1905);
  ExitBox.AutoSize = true;
  ExitBox.Visible = false;
  ExitBox.LoadPicture("\\Gfx\\Ui\\ExitBox");
  Caption(YNMsg, 480, 480, 3585, 735, "", kGreen, SansBold(), Align::Center);
  Yea.Move(720, 1440, 375, 375);
  Nope.Move(2640, 1440, 375, 375);
}

// One sheet serves both creation and viewing, so some controls share a place and visibility
// decides between them: YourName with NameLabel, SkillLbl 14 with 1, and CharPoints with RadLevel.
// The sheet starts in its creation form; CharOk_MouseUp and ShowCharacterSheet switch it to the
// other.
void Form1::DesignCharacterSheet() {
  CharFRM.Move(480, 480, 6000, 3255);
  CharFRM.AutoSize = true;
  CharFRM.Visible = false;
  CharFRM.LoadPicture("\\Gfx\\Ui\\CharFRM");
  const Font f = SansBold();
  struct Cap {
    int index, left, top, width;
    const char* text;
  };
  // The index carries meaning for SkillLbl_MouseDown: 7 to 11 are the stats, in the order of its
  // own stats array, and 0 and 2 to 6 are the skills. Text and position can change freely, but an
  // index cannot.
  const Cap caps[] = {
      {15, 720, 360, 600, "Имя:"},
      {7, 720, 720, 1400, "Сила:"},
      {8, 720, 960, 1400, "Ловкость:"},
      {9, 720, 1200, 1400, "Харизма:"},
      {10, 720, 1440, 1400, "Интелект:"},
      {11, 720, 1680, 1400, "Удача:"},
      {12, 720, 2040, 1300, "Здоровье:"},
      {13, 720, 2280, 1400, "Класс защиты:"},
      {0, 3000, 480, 1750, "Ручное оружие:"},
      {2, 3000, 720, 1750, "Разговор:"},
      {3, 3000, 960, 1750, "Наука:"},
      {4, 3000, 1200, 1750, "Ремонт:"},
      {5, 3000, 1440, 1750, "Медицина:"},
      {6, 3000, 1680, 1750, "Скиталец:"},
      {14, 3000, 2160, 1750, "Очки умений:"},
      {1, 3000, 2160, 1750, "Уровень радиации:"},
  };
  for (const Cap& c : caps) {
    auto& l = win.Add<Label>(CharFRM, "SkillLbl", c.index);
    Caption(l, c.left, c.top, c.width, 255, c.text, kGreen, f);
    SkillLbl.Add(l);
  }
  SkillLbl[1].Visible = false;

  YourName.Move(1320, 360, 1455, 195);
  // CharOk_MouseUp refuses this text as a name, so the player has to replace it.
  YourName.Text = "***";
  YourName.BackColor = kBlack;
  YourName.ForeColor = kGreen;
  YourName.BorderStyle = false;
  YourName.Font = f;
  // The same limit as in SpokenName, so a name typed here is spoken whole.
  YourName.MaxLength = kNameBoxLetters;
  // Two lines' room for a long name, up to the divider and the first stat.
  Caption(NameLabel, 1320, 360, 1500, 360, "1", kGreen, f);
  NameLabel.Visible = false;

  // All five at 5 is how CharOk_MouseUp recognises that no stat has been picked; picking one sets
  // it to 7. Another starting value would defeat that check.
  Label* stats[] = {&ST, &AG, &CH, &INTG, &LK};
  for (int i = 0; i < 5; ++i) Caption(*stats[i], 2160, 720 + 240 * i, 480, 255, "5", kGreen, f, Align::Right);
  Caption(CharHP, 2040, 2040, 600, 255, "50", kGreen, f, Align::Right);
  Caption(AC, 2160, 2280, 480, 255, "1", kGreen, f, Align::Right);
  // There is no skill at SkillLbl index 1, so from the second entry on the position here is one
  // less than the caption's index. SkillOutdoors, at position 5, lands on 480 + 240 * 5 = 1680,
  // the row of caption 6. The starting values must lie within the bounds in kSkills.
  Label* skills[] = {&SkillWeapon, &SkillTalk, &SkillSeince, &SkillRepair, &SkillMedic, &SkillOutdoors};
  const char* skillStart[] = {"4", "2", "2", "1", "2", "4"};
  for (int i = 0; i < 6; ++i)
    Caption(*skills[i], 4800, 480 + 240 * i, 480, 255, skillStart[i], kGreen, f, Align::Right);
  // These points must all be spent before CharOk_MouseUp lets the player go on.
  Caption(CharPoints, 4800, 2160, 480, 255, "3", kGreen, f, Align::Right);
  Caption(RadLevel, 4800, 2160, 480, 255, "0", kGreen, f, Align::Right);
  RadLevel.Visible = false;

  Line2.X1 = Line2.X2 = 2880;
  Line2.Y1 = 480;
  Line2.Y2 = 2520;
  Line2.BorderColor = kGreen;

  CharOk.Move(1680, 2730, 390, 390);
  CharOk.AutoSize = true;
  CharOk.SetPicture(Pics[0].Picture());
  Caption(CharOkCaption, 2160, 2760, 900, 300, "Done", kGreen, f);
}

void Form1::DesignMessageBox() {
  MisgBox.Move(1200, 2160, 4530, 1890);
  MisgBox.AutoSize = true;
  MisgBox.Visible = false;
  MisgBox.LoadPicture("\\Gfx\\Ui\\MisgBox");
  // This call has to come before the reserve, because it moves a new string into the caption and
  // could drop the reserved buffer. The reserve counts bytes, so 256 is room for about 128
  // Cyrillic letters in UTF-8.
  Caption(MsgBoxMsg, 480, 600, 3735, 615, "", kGreen, SansBold(), Align::Center);
  // Room for any of the game's messages, so that one can still be put up
  // when memory has run out: the save that failed for it says so here.
  MsgBoxMsg.Caption.reserve(256);
  Image1.Move(1680, 1440, 255, 375);
}

void Form1::WireShell() {
  CasinoTimer.CatchUp = true;
  // Each tick steps the counters in gs that later handlers read as rolls; without it Roll10 and
  // the damage rolls would stand still.
  CasinoTimer.Tick = [this] { CasinoTimer_Timer(); };

  Music.AutoStart = true;
  Music.SetSoundRepeat(999);
  for (MediaPlayer* p : {&Music, &PipSound, &PipSound2, &SoundP1, &SoundP2, &SoundP3,
                         &SoundEnemyDie, &DieSound})
    p->SetVolume(-600);
  // PipSound2 is in the list above too, so its own volume must be set after the loop.
  PipSound2.SetVolume(-900);

  // Buttons change face on press and act on release. The handlers capture this, so the form must
  // stay at one address for as long as its controls can fire.
  B1.MouseDown = [this](const MouseEvent&) { B1_MouseDown(); };
  B1.MouseUp = [this](const MouseEvent&) { B1_MouseUp(); };
  B3.MouseDown = [this](const MouseEvent&) { PressButton(B3, 1); };
  B3.MouseUp = [this](const MouseEvent&) { B3_MouseUp(); };
  LoadBtn.MouseDown = [this](const MouseEvent&) { PressButton(LoadBtn, 1); };
  LoadBtn.MouseUp = [this](const MouseEvent&) { LoadBtn_MouseUp(); };
  B4.MouseDown = [this](const MouseEvent&) { PressButton(B4, 1); };
  B4.MouseUp = [this](const MouseEvent&) { B4_MouseUp(); };

  GameScreenExitBtn.MouseDown = [this](const MouseEvent&) { PressButton(GameScreenExitBtn, 11); };
  GameScreenExitBtn.MouseUp = [this](const MouseEvent&) { GameScreenExitBtn_MouseUp(); };
  Image1.Click = [this](int) { Image1_Click(); };
  GameScreenSaveBtn.MouseDown = [this](const MouseEvent&) { PressButton(GameScreenSaveBtn, 11); };
  GameScreenSaveBtn.MouseUp = [this](const MouseEvent&) { GameScreenSaveBtn_MouseUp(); };

  // Moving the mouse over the game screen gives it the focus, so that key presses reach the
  // KeyDown handler below.
  GameBox.MouseMove = [this](const MouseEvent&) { FocusToGameScreen(); };
  GameBox.KeyDown = [this](int key, int shift) { GameBox_KeyDown(key, shift); };
  You.AnimMouseDown = [this](const MouseEvent& e) { PlayerFigure_MouseDown(e.button); };
  TownYou.AnimMouseDown = [this](const MouseEvent& e) { PlayerFigure_MouseDown(e.button); };

  // One handler serves every caption and tells them apart by e.index. Indices that are neither
  // stat nor skill, such as 12, only turn the captions green during creation.
  for (auto& [i, l] : SkillLbl.Cells())
    l->MouseDown = [this](const MouseEvent& e) { SkillLbl_MouseDown(e.index, e.button); };
  CharOk.MouseDown = [this](const MouseEvent&) { PressButton(CharOk, 1); };
  CharOk.MouseUp = [this](const MouseEvent&) { CharOk_MouseUp(); };
  CharBtn.MouseDown = [this](const MouseEvent&) { PressButton(CharBtn, 5); };
  CharBtn.MouseUp = [this](const MouseEvent&) { CharBtn_MouseUp(); };
}

// ---- the picture-button convention

void Form1::PressButton(PictureBox& button, int pressedPic) {
  PipSound.PlaySound();
  button.SetPicture(Pics[pressedPic].Picture());
}

// Makes no sound, unlike PressButton. The picture passed must be the partner of the pressed one: 0
// with 1, 4 with 5, 10 with 11.
void Form1::ReleaseButton(PictureBox& button, int releasedPic) {
  button.SetPicture(Pics[releasedPic].Picture());
}

// ---- Form1.Load

void Form1::Load() {
  // The counter restarts on reaching the end value, so it runs from 1 to 21 here. NewGameSetup
  // later moves the end to 22 plus luck, which with a luck of 5 gives 1 to 26.
  gs.EncounterRollMin = 1;
  gs.EncounterRollEnd = 22;
  win.Client().LoadPicture("\\Gfx\\MMWallP");

  // The item lists get their other cells, each one row below the last.
  auto below = [](Control& cell, const Control& previous) {
    // Each cell is placed from the one before, so the cells must be loaded in rising order. Cell k
    // ends up 720 * k below cell 0, which has to be in place already.
    cell.Move(previous.Left, previous.Top + 720);
    cell.Visible = true;
  };
  for (int k = 1; k <= 30; ++k) {
    below(Inv.Load(k), Inv[k - 1]);
    below(YourBarterInv.Load(k), YourBarterInv[k - 1]);
    below(YourShelfInv.Load(k), YourShelfInv[k - 1]);
  }
  for (int k = 1; k <= 10; ++k) below(NPCBarterInv.Load(k), NPCBarterInv[k - 1]);
  for (int k = 1; k <= 2; ++k) below(ShelfInv.Load(k), ShelfInv[k - 1]);

  UnitTalk.SetPicture(Pics[12].Picture());
  UnitLook.SetPicture(Pics[14].Picture());
  UnitSkill.SetPicture(Pics[16].Picture());
  UnitCancel.SetPicture(Pics[18].Picture());

  // While this is false, clicks on the stats and skills are ignored; B1_MouseUp turns it on.
  gs.CreatingChar = kFalse;
  gs.TargetTile = 39;
  gs.HandItem = 1;
  gs.HandRounds = 30;
  gs.InvItems[0] = 32;
  gs.InvItems[1] = 5;
  gs.InvItems[2] = 5;
  const int service[] = {5, 32, 18};
  for (int i = 0; i < 3; ++i) gs.ServiceShelfItems[i] = service[i];
  const int hut[] = {5, 32, 32, 32, 31, 29, 2, 7, 32, 10, 5, 32, 29, 12, 5, 32, 32, 17, 18, 19, 23, 30, 33, 31};
  // The count is written out by hand and must match the length of the list above, as with the
  // three service items.
  for (int i = 0; i < 24; ++i) gs.HutShelfItems[i] = hut[i];
  gs.Money = 300;

  SoundP1.SetSoundFile("\\Sound\\Sfx\\s");
  DieSound.SetSoundFile("\\Sound\\Sfx\\d");
  PipSound.SetSoundFile("\\Sound\\Sfx\\p");
  PipSound2.SetSoundFile("\\Sound\\Sfx\\Reload");

  // The character, inventory and container sheets share one frame picture.
  InvFRM.SetPicture(CharFRM.Picture());
  ShelfTakerFRM.SetPicture(CharFRM.Picture());

  PipSound2.PlaySound();

  // Comes after the cells are loaded and the items set, so that the lists show the starting
  // inventory.
  RefreshItemLists();
  ShowTalkNode();  // TalkNode 0: the replies become empty
  SetupScene();    // SceneNo 0: the remark empty, the extra figure hidden
}

// ---- main menu

void Form1::B1_MouseDown() {
  PressButton(B1, 1);
  game.UnloadSplash();
}

void Form1::B1_MouseUp() {
  ReleaseButton(B1, 0);
  MainMenu.Visible = false;
  gs.MaxHP = 50;
  // CharOk_MouseUp starts the game only while this is set, and CreatingChar is what makes it read
  // the sheet back into gs. Without the first, confirming would merely close the sheet.
  gs.NewGamePending = kTrue;
  gs.CreatingChar = kTrue;
  CharFRM.Visible = true;
  YourName.SetFocus();
}

void Form1::B4_MouseUp() {
  PipSound.PlaySound();
  ReleaseButton(B4, 0);
  game.EndProgram();
}

// ---- the game screen's exit button and focus

void Form1::GameScreenExitBtn_MouseUp() {
  // A living player is asked first; with no hit points left the program ends at once, without a
  // question.
  if (gs.HP > 0) {
    AskQuit();
    ReleaseButton(GameScreenExitBtn, 10);
  } else {
    gs.EncounterPending = 0;
    game.EndProgram();
  }
}

void Form1::FocusToGameScreen() { GameBox.SetFocus(); }

// ---- helpers

void Form1::ShowNumber(Label& label, int value) { label.Caption = std::to_string(value); }

// Leading spaces are skipped and reading stops at the first character that is not part of the
// number, so " 12a" gives 12. An empty label, or a number too large for int, gives 0; one that
// fits int but not I16 is clamped.
int Form1::LabelNumber(const Label& label) {
  // Only what the game writes there is a number; any other text reads as 0
  // instead of throwing.
  const std::string& s = label.Caption;
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return 0;
  int v = 0;
  auto [ptr, ec] = std::from_chars(s.data() + b, s.data() + s.size(), v);
  if (ec != std::errc()) return 0;
  return I16::Clamp(v);
}

}  // namespace korvessa
