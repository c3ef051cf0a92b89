// The main window. Every game screen is a panel of it, shown or hidden, and it
// owns the game state. Its controls are declared here in design order, one
// section per subsystem: declaration order is creation order, and so the
// z-order of siblings (later ones lie above). Each subsystem lays out and
// wires its own section in its Design function and defines its handlers in
// its own folder.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/game_state.h"
#include "platform/app.h"

namespace korvessa {

class Game;
struct BattleScreen;
namespace talk {
class NodeTable;
}

// Design fonts; DejaVu stands in for all of them when drawn.
inline plat::Font SansBold(double points = 8.25) { return plat::Font{"MS Sans Serif", points, true}; }
inline plat::Font TahomaBold(double points) { return plat::Font{"Tahoma", points, true}; }

// Twips to pixels, for controls whose design place is given in twips but that
// sit in a pixel-scale container.
constexpr int Px(int twips) { return twips / plat::kTwipsPerPixel; }

// The letters the name box takes: as many of the widest as the sheet shows
// whole. A slot of an older game may hold a longer name; the sheet shows it
// cut, and the people of the game say only this much of it.
inline constexpr int kNameBoxLetters = 24;

class Form1 {
 public:
  explicit Form1(Game& game);
  ~Form1();
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  Game& game;
  plat::App& app;
  plat::Window win;
  GameState gs;

  // Form1.Load: the start state and the main menu.
  void Load();

 private:
  template <class T>
  T& Make(plat::Control& parent, const char* name, int index = -1) {
    return win.Add<T>(parent, name, index);
  }
  template <class T>
  T& Make(const char* name) {
    return win.Add<T>(nullptr, name);
  }

 public:
  // ===== picture holders: hidden, inside Frame1, loaded once with the window
  plat::Frame& Frame1 = Make<plat::Frame>("Frame1");
  plat::ControlArray<plat::PictureBox> Pics;    // 0..19 button pictures
  plat::ControlArray<plat::PictureBox> InvPic;  // 0..40 item pictures, 55 x 46
  plat::ControlArray<plat::PictureBox> Ground;  // 0..2 desert grounds, 429 x 293
  plat::ControlArray<plat::Image> LocIco;       // 0..4 the map marker's icons
  // The player's attack, death and stance for the weapon in hand, and the
  // battle figures' attack and death; visible figures take their animations.
  plat::AniGif& YouShoot = Make<plat::AniGif>(Frame1, "YouShoot");
  plat::AniGif& YouDie = Make<plat::AniGif>(Frame1, "YouDie");
  plat::AniGif& YouStand = Make<plat::AniGif>(Frame1, "YouStand");
  plat::ControlArray<plat::AniGif> EnemyShoot;  // 1..2
  plat::ControlArray<plat::AniGif> EnemyDie;    // 1..2

  // ===== panels of the window, from the bottom of the z-order up
  plat::PictureBox& MainMenu = Make<plat::PictureBox>("MainMenu");
  plat::PictureBox& MapFrm = Make<plat::PictureBox>("MapFrm");
  plat::PictureBox& MapFrmBox = Make<plat::PictureBox>("MapFrmBox");
  plat::PictureBox& GameBox = Make<plat::PictureBox>("GameBox");  // pixel scale
  plat::PictureBox& InvFRM = Make<plat::PictureBox>("InvFRM");
  plat::PictureBox& ShelfTakerFRM = Make<plat::PictureBox>("ShelfTakerFRM");
  plat::PictureBox& CharFRM = Make<plat::PictureBox>("CharFRM");
  // The quit question and the encounter prompt come over whatever is up, an
  // open sheet too (it stays up over the map after a town's exit).
  plat::PictureBox& ExitBox = Make<plat::PictureBox>("ExitBox");
  plat::PictureBox& MisgBox = Make<plat::PictureBox>("MisgBox");

  // ===== core: the main menu
  plat::Label& Label7 = Make<plat::Label>(MainMenu, "Label7");
  plat::PictureBox& B1 = Make<plat::PictureBox>(MainMenu, "B1");
  plat::PictureBox& LoadBtn = Make<plat::PictureBox>(MainMenu, "LoadBtn");
  plat::PictureBox& B3 = Make<plat::PictureBox>(MainMenu, "B3");
  plat::PictureBox& B4 = Make<plat::PictureBox>(MainMenu, "B4");
  plat::ControlArray<plat::Label> MenuLabel;  // 0..3, the captions beside the buttons

  // ===== core: the game screen's own controls (pixels of GameBox)
  plat::Label& MsgBoxLbl = Make<plat::Label>(GameBox, "MsgBoxLbl");  // the message log
  plat::Label& GameScreenHPCaption = Make<plat::Label>(GameBox, "GameScreenHPCaption");
  plat::Label& GameScreenHP = Make<plat::Label>(GameBox, "GameScreenHP");
  plat::Label& GameScreenAmmoCaption = Make<plat::Label>(GameBox, "GameScreenAmmoCaption");
  plat::Label& GameScreenAmmo = Make<plat::Label>(GameBox, "GameScreenAmmo");
  plat::PictureBox& CharBtn = Make<plat::PictureBox>(GameBox, "CharBtn");
  plat::PictureBox& GameScreenSaveBtn = Make<plat::PictureBox>(GameBox, "GameScreenSaveBtn");
  plat::Label& SaveCaption = Make<plat::Label>(GameBox, "SaveCaption");
  plat::PictureBox& GameScreenExitBtn = Make<plat::PictureBox>(GameBox, "GameScreenExitBtn");
  plat::Label& ExitCaption = Make<plat::Label>(GameBox, "ExitCaption");

  // ===== core: the yes/no box
  plat::Label& YNMsg = Make<plat::Label>(ExitBox, "YNMsg");
  plat::Image& Yea = Make<plat::Image>(ExitBox, "Yea");
  plat::Image& Nope = Make<plat::Image>(ExitBox, "Nope");

  // ===== core: the character sheet
  plat::ControlArray<plat::Label> SkillLbl;  // 0..15 captions
  plat::TextBox& YourName = Make<plat::TextBox>(CharFRM, "YourName");
  plat::Label& NameLabel = Make<plat::Label>(CharFRM, "NameLabel");
  plat::Label& ST = Make<plat::Label>(CharFRM, "ST");
  plat::Label& AG = Make<plat::Label>(CharFRM, "AG");
  plat::Label& CH = Make<plat::Label>(CharFRM, "CH");
  plat::Label& INTG = Make<plat::Label>(CharFRM, "INTG");
  plat::Label& LK = Make<plat::Label>(CharFRM, "LK");  // also the end-movie signal
  plat::Label& CharHP = Make<plat::Label>(CharFRM, "CharHP");
  plat::Label& AC = Make<plat::Label>(CharFRM, "AC");
  plat::Label& SkillWeapon = Make<plat::Label>(CharFRM, "SkillWeapon");
  plat::Label& SkillTalk = Make<plat::Label>(CharFRM, "SkillTalk");
  plat::Label& SkillSeince = Make<plat::Label>(CharFRM, "SkillSeince");
  plat::Label& SkillRepair = Make<plat::Label>(CharFRM, "SkillRepair");
  plat::Label& SkillMedic = Make<plat::Label>(CharFRM, "SkillMedic");
  plat::Label& SkillOutdoors = Make<plat::Label>(CharFRM, "SkillOutdoors");
  plat::Label& CharPoints = Make<plat::Label>(CharFRM, "CharPoints");
  plat::Label& RadLevel = Make<plat::Label>(CharFRM, "RadLevel");
  plat::Line& Line2 = Make<plat::Line>(CharFRM, "Line2");
  plat::PictureBox& CharOk = Make<plat::PictureBox>(CharFRM, "CharOk");
  plat::Label& CharOkCaption = Make<plat::Label>(CharFRM, "CharOkCaption");

  // ===== core: the message box
  plat::Label& MsgBoxMsg = Make<plat::Label>(MisgBox, "MsgBoxMsg");
  plat::Image& Image1 = Make<plat::Image>(MisgBox, "Image1");

  // ===== world: the map, its strip and the battle screen
  plat::ControlArray<plat::Image> Tile;  // 0..62
  plat::Image& LocPicture = Make<plat::Image>(MapFrm, "LocPicture");
  plat::Label& MapHPCaption = Make<plat::Label>(MapFrmBox, "MapHPCaption");
  plat::Label& MapAmmoCaption = Make<plat::Label>(MapFrmBox, "MapAmmoCaption");
  plat::Label& BoxHP = Make<plat::Label>(MapFrmBox, "BoxHP");
  plat::Label& BoxAmmo = Make<plat::Label>(MapFrmBox, "BoxAmmo");
  plat::PictureBox& BattleFRM = Make<plat::PictureBox>(GameBox, "BattleFRM");
  plat::AniGif& You = Make<plat::AniGif>(BattleFRM, "You");
  plat::ControlArray<plat::AniGif> Enemy;      // 1..2
  plat::ControlArray<plat::Label> EnemyTalk;   // 1..2
  plat::Image& ExitGridToMap2 = Make<plat::Image>(BattleFRM, "ExitGridToMap2");

  // ===== town: the town panel and the unit menu
  plat::PictureBox& TownFRM = Make<plat::PictureBox>(GameBox, "TownFRM");
  plat::AniGif& TownYou = Make<plat::AniGif>(TownFRM, "TownYou");
  plat::Image& AddictMan = Make<plat::Image>(TownFRM, "AddictMan");  // the extra figure, unit 11
  plat::Label& NPCMsg = Make<plat::Label>(TownFRM, "NPCMsg");         // remarks and chatter
  plat::ControlArray<plat::Image> MapUnit;   // 0..3 the hot spots
  plat::ControlArray<plat::Image> ExitGrid;  // 0..1 the ways to other screens
  plat::Image& ExitGridToMap = Make<plat::Image>(TownFRM, "ExitGridToMap");
  plat::PictureBox& UnitMenu = Make<plat::PictureBox>(GameBox, "UnitMenu");
  plat::PictureBox& UnitTalk = Make<plat::PictureBox>(UnitMenu, "UnitTalk");
  plat::PictureBox& UnitLook = Make<plat::PictureBox>(UnitMenu, "UnitLook");
  plat::PictureBox& UnitSkill = Make<plat::PictureBox>(UnitMenu, "UnitSkill");
  plat::PictureBox& UnitCancel = Make<plat::PictureBox>(UnitMenu, "UnitCancel");

  // ===== talk: the conversation panel (it lies over the town and battle panels)
  plat::PictureBox& TalkFRM = Make<plat::PictureBox>(GameBox, "TalkFRM");
  plat::Label& NPCTalkLbl = Make<plat::Label>(TalkFRM, "NPCTalkLbl");
  plat::ControlArray<plat::Label> Phrase;  // 0..4 reply slots
  plat::PictureBox& BarterFRM = Make<plat::PictureBox>(TalkFRM, "BarterFRM");

  // ===== items: inventory, barter and container screens
  // The inventory sheet: the list, the hand slot and the description.
  plat::PictureBox& InvExitBtn = Make<plat::PictureBox>(InvFRM, "InvExitBtn");
  plat::Label& InvExitCaption = Make<plat::Label>(InvFRM, "InvExitCaption");
  plat::PictureBox& Picture3 = Make<plat::PictureBox>(InvFRM, "Picture3");
  plat::ControlArray<plat::PictureBox> Inv;  // 0..30, one per inventory slot
  plat::PictureBox& InvUp = Make<plat::PictureBox>(Picture3, "InvUp");
  plat::PictureBox& InvDown = Make<plat::PictureBox>(Picture3, "InvDown");
  plat::Label& HandCaption = Make<plat::Label>(Picture3, "HandCaption");
  plat::PictureBox& HandSlot = Make<plat::PictureBox>(Picture3, "HandSlot");
  plat::Label& ItemDescription = Make<plat::Label>(Picture3, "ItemDescription");
  plat::Line& InvLine = Make<plat::Line>(Picture3, "InvLine");
  // The inventory button of the game screen (pixels of GameBox).
  plat::PictureBox& InvBtn = Make<plat::PictureBox>(GameBox, "InvBtn");
  // The barter panel inside the conversation panel (twips of BarterFRM).
  plat::ControlArray<plat::Image> YourBarterInv;  // 0..30, the player's slots
  plat::ControlArray<plat::Image> NPCBarterInv;   // 0..10, the trader's offer
  plat::PictureBox& YBarterInvUp = Make<plat::PictureBox>(BarterFRM, "YBarterInvUp");
  plat::PictureBox& YBarterInvDown = Make<plat::PictureBox>(BarterFRM, "YBarterInvDown");
  plat::PictureBox& HBarterInvUp = Make<plat::PictureBox>(BarterFRM, "HBarterInvUp");
  plat::PictureBox& HBarterInvDown = Make<plat::PictureBox>(BarterFRM, "HBarterInvDown");
  plat::Label& SellBtn = Make<plat::Label>(BarterFRM, "SellBtn");
  plat::Label& BuyBtn = Make<plat::Label>(BarterFRM, "BuyBtn");
  plat::Image& SellBuySlot = Make<plat::Image>(BarterFRM, "SellBuySlot");
  plat::Label& BarterNameCaption = Make<plat::Label>(BarterFRM, "BarterNameCaption");
  plat::Label& BarterPriceCaption = Make<plat::Label>(BarterFRM, "BarterPriceCaption");
  plat::Label& BarterMoneyCaption = Make<plat::Label>(BarterFRM, "BarterMoneyCaption");
  plat::Label& BuySellItemName = Make<plat::Label>(BarterFRM, "BuySellItemName");
  plat::Label& BuySellCostLbl = Make<plat::Label>(BarterFRM, "BuySellCostLbl");
  plat::Label& BSMoney = Make<plat::Label>(BarterFRM, "BSMoney");
  plat::Label& BarterOkBtn = Make<plat::Label>(BarterFRM, "BarterOkBtn");
  plat::ControlArray<plat::Line> BarterLine;  // 0..2, the frame of the lists
  // The container sheet: the player's list on the left, three container cells.
  plat::PictureBox& ShelfExitBtn = Make<plat::PictureBox>(ShelfTakerFRM, "ShelfExitBtn");
  plat::Label& ShelfExitCaption = Make<plat::Label>(ShelfTakerFRM, "ShelfExitCaption");
  plat::PictureBox& ShelfPanel = Make<plat::PictureBox>(ShelfTakerFRM, "ShelfPanel");
  plat::ControlArray<plat::PictureBox> YourShelfInv;  // 0..30
  plat::ControlArray<plat::PictureBox> ShelfInv;      // 0..2, slots ShelfScroll + i
  plat::PictureBox& YourShelfInvUP = Make<plat::PictureBox>(ShelfPanel, "YourShelfInvUP");
  plat::PictureBox& YourShelfInvDOWN = Make<plat::PictureBox>(ShelfPanel, "YourShelfInvDOWN");
  plat::PictureBox& ShelfInvUP = Make<plat::PictureBox>(ShelfPanel, "ShelfInvUP");
  plat::PictureBox& ShelfInvDOWN = Make<plat::PictureBox>(ShelfPanel, "ShelfInvDOWN");
  plat::ControlArray<plat::Line> ShelfLine;  // 0..1
  // The skill menu the unit menu's skill icon opens (twips of UseSkillFRM).
  plat::PictureBox& UseSkillFRM = Make<plat::PictureBox>(GameBox, "UseSkillFRM");
  plat::Label& UseSkillSience = Make<plat::Label>(UseSkillFRM, "UseSkillSience");
  plat::Label& UseSkillRepair = Make<plat::Label>(UseSkillFRM, "UseSkillRepair");
  plat::Label& UseSkillMedic = Make<plat::Label>(UseSkillFRM, "UseSkillMedic");
  plat::Label& UseSkillCancel = Make<plat::Label>(UseSkillFRM, "UseSkillCancel");

  // ===== sound players
  plat::MediaPlayer& Music = win.AddPlayer("Music");
  plat::MediaPlayer& PipSound = win.AddPlayer("PipSound");
  plat::MediaPlayer& PipSound2 = win.AddPlayer("PipSound2");
  plat::MediaPlayer& SoundP1 = win.AddPlayer("SoundP1");
  plat::MediaPlayer& SoundP2 = win.AddPlayer("SoundP2");
  plat::MediaPlayer& SoundP3 = win.AddPlayer("SoundP3");
  plat::MediaPlayer& SoundEnemyDie = win.AddPlayer("SoundEnemyDie");
  plat::MediaPlayer& DieSound = win.AddPlayer("DieSound");

  // ===== timers (their handlers belong to the subsystems that use them)
  // The chance counters' own timer steps them on every millisecond; of the
  // others only the enemies' fire and the walk's encounter roll read them.
  plat::Timer& CasinoTimer = win.AddTimer("CasinoTimer", 1, true, plat::Ticks::OnTime);
  plat::Timer& TextTimer = win.AddTimer("TextTimer", 5000, true, plat::Ticks::OnTime);
  plat::Timer& AllowToShootTimer = win.AddTimer("AllowToShootTimer", 800, true, plat::Ticks::OnTime);
  plat::Timer& MapTimer = win.AddTimer("MapTimer", 40, false, plat::Ticks::OnTime);
  plat::Timer& TimerForEncounter =
      win.AddTimer("TimerForEncounter", 3000, false, plat::Ticks::ReadChance);
  plat::Timer& EncountTimer = win.AddTimer("EncountTimer", 4000, false, plat::Ticks::OnTime);
  plat::Timer& EnemyTimer = win.AddTimer("EnemyTimer", 800, false, plat::Ticks::ReadChance);
  plat::Timer& NPCTalkTimer = win.AddTimer("NPCTalkTimer", 3000, false, plat::Ticks::OnTime);
  plat::Timer& NPCMsgTimer = win.AddTimer("NPCMsgTimer", 3000, false, plat::Ticks::OnTime);
  plat::Timer& AddictTimer = win.AddTimer("AddictTimer", 50000, false, plat::Ticks::OnTime);

  // ===== core procedures
  // Appends one entry ("* ..." without its line end) to the log and trims it.
  void Log(std::string_view entry);
  void TrimLog();
  // Puts a message into the message box and shows it.
  void ShowMessage(std::string_view text);
  // The quit question of the game screen (exit button and key Esc).
  void AskQuit();
  // Sets the caption of a label to a number.
  static void ShowNumber(plat::Label& label, int value);
  // Reads a number shown in a label as the game reads its captions: the
  // leading digits; any other text reads as 0 and never throws.
  static int LabelNumber(const plat::Label& label);
  // The picture-button convention: the click sound and the pressed picture
  // on a press, the released picture on the release.
  void PressButton(plat::PictureBox& button, int pressedPic);
  void ReleaseButton(plat::PictureBox& button, int releasedPic);
  // The character sheet in view mode, as CharBtn's release and key C show it.
  void ShowCharacterSheet();
  // The sheet's name label takes PlayerName, in a size that shows it whole,
  // or, when no size that reads well does, as much of it as the label holds.
  void ShowName();
  // The item procedures. AddItem and AddShelfItem place AddItemCode with
  // AddItemRounds in the first empty slot and answer whether they did (when
  // the list is full they show their message and place nothing), so that a
  // caller gives up its source, money or flag only for a placed item.
  // RemoveItem empties the first slot holding RemoveItemCode. All of them end
  // with RefreshItemLists, which closes gaps and redraws the item cells.
  // LoopIdx is left at a known value (30 after a placement, a removal or a
  // refresh; 30 after AddItem refuses, 50 after AddShelfItem refuses, 31
  // after RemoveItem found nothing), so a scan over the inventory with LoopIdx
  // that calls one of them ends there.
  bool AddItem();
  bool AddShelfItem();
  void RemoveItem();
  void RefreshItemLists();
  // AddItem with the rounds given here rather than those of the last move.
  bool GiveItem(int code, int rounds = 0);
  // The picture holder of an item code; unknown codes show as an empty cell.
  const plat::PictureRef& ItemPicture(int code) const;

  // ===== core handlers
  void CasinoTimer_Timer();
  void B1_MouseDown();
  void B1_MouseUp();
  void B3_MouseUp();
  void B4_MouseUp();
  void GameScreenExitBtn_MouseUp();
  void Image1_Click();
  void FocusToGameScreen();
  void SkillLbl_MouseDown(int index, int button);
  void CharOk_MouseUp();
  void CharBtn_MouseUp();
  void NewGameSetup();
  // The keys of the game screen, and the treatment a right press on the
  // player's battle or town figure gives.
  void GameBox_KeyDown(int keyCode, int shift);
  void PlayerFigure_MouseDown(int button);
  void SelfTreatment();
  void TogglePause();
  void GameScreenSaveBtn_MouseUp();
  void LoadBtn_MouseUp();
  void UseStimpakKey();
  void ReloadKey();

  // ===== world procedures and handlers
  void Tile_Click(int index);
  void MapTimer_Timer();
  void LocPicture_MouseDown();
  void LocPicture_MouseUp();
  // Enters whatever lies under the standing marker.
  void EnterLocation();
  // The dose of one move; true when it cost hit points.
  bool RadiationStep();
  // Settles the outpost squad's raid on the slavers' post once it is under way.
  void RaidStep();
  void ExitGridToMap_Click();
  void ExitGridToMap2_Click();
  // Builds the battle screen of a fixed fight from its settings.
  void SetUpBattleScreen(const BattleScreen& screen);
  // Random encounters: the roll while walking, the prompt or the forced
  // meeting 4 s later, and the yes/no box's answers.
  void TimerForEncounter_Timer();
  void EncountTimer_Timer();
  // Shows the battle screen of the encounter on hand; false when there is
  // no fight and no peaceful figures to show.
  bool OpenEncounter();
  // Opens the encounter, or lets the walk go on when there is nothing to meet.
  void MeetEncounter();
  void Yea_Click();
  void Nope_Click();
  // Battle: the player's fire, the enemies' fire, coins, bodies, the end.
  void AllowToShootTimer_Timer();
  void Enemy_AnimClick(int index);
  void EnemyTimer_Timer();
  void TextTimer_Timer();
  void Enemy_AnimMouseDown(int index, int button);
  void Enemy_FrameShown(int index);
  void Enemy_AnimationDone(int index);
  // One round off the hand weapon, shown on the game screen.
  void SpendRound();
  // A figure's remark, only over an empty speech label (nullptr says nothing).
  void SayIfQuiet(int figure, const char* line);
  void WinBattle();
  // False when the armour stopped the figure's shot.
  bool EnemyShotHurts(int figure);
  void PlayerDies(int roll);
  bool RobotWreckDown() const;
  // The game is won: the music stops and the end movie takes over, once.
  void WinGame();
  bool gameWon_ = false;  // the end movie is under way; nothing starts it again

  // ===== town procedures and handlers
  // Turns SceneNo into what the screen shows.
  void SetupScene();
  // Talking to the unit in SelectedUnit: its entry node, a log line, or a
  // remark over a bystander's head.
  void StartTalk();
  // The entry node the rows choose for SelectedUnit in SceneNo, 0 for none.
  int EntryNode() const;
  // The remark label moved over a speaker's head, to be cleared three seconds
  // after this, the latest line or remark; the caller sets the words.
  void SayOverHead(int left, int top);
  void NPCTalkTimer_Timer();
  void NPCMsgTimer_Timer();
  void ExitGrid_Click(int index);
  // The line about the unit in SelectedUnit, into the log.
  void LookAtUnit();
  // A left click runs the unit's default action for the scene; a right press
  // opens the unit menu beside it, with the town panel switched off.
  void MapUnit_MouseDown(const plat::MouseEvent& e);
  void MapUnit_Click(int index);
  void AddictMan_MouseDown(const plat::MouseEvent& e);
  void OpenUnitMenu(const plat::Control& unit);
  void CloseUnitMenu();
  void UnitTalk_Click();
  void UnitLook_Click();
  void UnitCancel_Click();
  // The pointer over a menu button lights it and shows the other three plain.
  void LightUnitButton(int button);
  void UnitTalk_MouseMove();
  void UnitLook_MouseMove();
  void UnitSkill_MouseMove();
  void UnitCancel_MouseMove();

  // ===== talk procedures and handlers
  // The nodes the panel shows: the game's own tables.
  const talk::NodeTable* TalkNodes = nullptr;
  // Both blank the replies and then show TalkNode with its effects;
  // ShowTalkNodeExtra holds nodes 500-504, 600-614 and 3540, ShowTalkNode the rest.
  void ShowTalkNode();
  void ShowTalkNodeExtra();
  // Sets TalkNode and shows it with the procedure that holds it.
  void ShowTalkNodeNumber(int node);
  // Whether the game's tables hold the node.
  bool TalkNodeExists(int node) const;
  void Phrase_Click(int index);
  void Phrase_MouseMove(int index);
  void TalkFRM_MouseMove();
  void Label2_MouseMove();
  // Closing the barter hands the talk back: the same node's replies show again.
  void ReturnFromBarter();

  // ===== items procedures and handlers
  // The inventory screen's opening (the inventory button and key I): counts
  // the free slots, writes the summary and draws every cell and the hand slot.
  void FillInventoryScreen();
  // The weapon in hand applied to the battle: fire interval, shot sound and
  // the player's animations.
  void ApplyHandWeapon();
  void InvBtn_MouseDown();
  void InvBtn_MouseUp();
  void Inv_Click(int index);
  void Inv_DblClick(int index);
  void HandSlot_Click();
  void InvUp_MouseUp();
  void InvDown_MouseUp();
  void InvExitBtn_MouseUp();
  void AddictTimer_Timer();
  // The double click's use of the item in an inventory slot, by its kind.
  void UseItem(int slot);
  void EquipWeapon(int slot);
  void UseRadio();
  // Used up: the slot empties and the list closes up.
  void ConsumeItem(int slot);
  // The barter panel: picking an own item or an offer, its price by the
  // trader's bonus, the sale, the purchase, the lists' arrows, the hover
  // colours, and "Ok", which hands the talk back.
  void YourBarterInv_Click(int index);
  void NPCBarterInv_Click(int index);
  void ShowBarterPrice();
  void SellBtn_Click();
  void BuyBtn_Click();
  void BarterOkBtn_Click();
  void YBarterInvUp_MouseUp();
  void YBarterInvDown_MouseUp();
  void HBarterInvUp_MouseUp();
  void HBarterInvDown_MouseUp();
  void SellBtn_MouseMove();
  void BuyBtn_MouseMove();
  void BarterOkBtn_MouseMove();
  void BarterFRM_MouseMove();
  // The container screen. OpenContainer copies a store (1 own shelf,
  // 2 service shelf, 10 tent shelf, 3 and 4 the bodies of figures 1 and 2)
  // into the working copy and shows the screen; only Done writes it back.
  // While the screen is up no other container opens: false then.
  bool OpenContainer(int kind);
  void ShelfInv_Click(int index);
  void YourShelfInv_Click(int index);
  void ShelfInvUP_MouseUp();
  void ShelfInvDOWN_MouseUp();
  void YourShelfInvUP_MouseUp();
  void YourShelfInvDOWN_MouseUp();
  void ShelfExitBtn_MouseUp();
  // The three container cells show slots ShelfScroll to ShelfScroll + 2.
  void ShowShelfCells();
  // The skill menu and the three skill actions on SelectedUnit of SceneNo.
  void UnitSkill_Click();
  void UseSkillCancel_Click();
  void UseSkill_MouseMove(plat::Label& over);
  void UseSkillSience_Click();
  void UseSkillRepair_Click();
  void UseSkillMedic_Click();

 private:
  // Each subsystem lays out and wires its own controls.
  void DesignShell();
  void DesignHolders();
  void DesignMainMenu();
  void DesignGameScreen();
  void DesignExitBox();
  void DesignCharacterSheet();
  void DesignMessageBox();
  void WireShell();
  void DesignWorld();
  void DesignTown();
  void DesignTalk();
  void DesignItems();
  void DesignContainers();
  void DesignSkillMenu();
};

}  // namespace korvessa
