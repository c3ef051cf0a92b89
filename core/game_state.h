// The one record of a game's state. It belongs to the main window and is made
// afresh (every member zero or empty) each time that window is loaded; the
// window's load then sets the start values. Members are in their declared
// order; "saved" marks what the slot file keeps.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/int16.h"

namespace korvessa {

// Arrays keep the index bounds of the design: a 1..2 array has an unused cell 0.
template <int Last>
using Cells = std::array<I16, Last + 1>;

struct GameState {
  I16 LoopIdx;                  // the shared scan counter; see the item procedures and TrimLog
  I16 LoopIdx2;                 // list passes of RefreshItemLists
  I16 LoopIdx3;                 // container pass of RefreshItemLists; victory scratch
  I16 Roll10;                   // the free-running die, 1..10 (0 before the first tick)
  I16 LogLen;                   // TrimLog scratch
  std::string ListingLine;      // terminal listing scratch
  std::string ListingText;      // terminal listing scratch
  I16 BattlePaused;             // flag: key P holds a hostile fight
  I16 NewGamePending;           // flag: "Новая игра" was pressed
  std::string SaveMarker;       // first line read from the slot
  I16 SceneNo;                  // saved: the screen on show
  I16 SelectedUnit;             // the unit acted on
  I16 TalkNode;                 // the conversation node on show, 0 none
  Cells<10> TraderStock;        // the open trader's offer
  Cells<50> ShelfItems;         // the open container's working copy
  Cells<50> ShelfRounds;
  Cells<50> OwnShelfItems;      // saved: the player's shelf at the outpost
  Cells<50> OwnShelfRounds;     // saved
  Cells<50> ServiceShelfItems;  // saved: the outpost's service shelf
  Cells<50> ServiceShelfRounds; // saved
  Cells<50> HutShelfItems;      // saved: the shelf in the slaver chief's tent
  Cells<50> HutShelfRounds;     // saved
  I16 ShelfKind;                // where the open container came from
  I16 MarkerLeft;               // saved: the map marker's last stored place (twips)
  I16 MarkerTop;                // saved
  I16 BarterItem;
  I16 BarterPrice;
  I16 BarterSlot;
  I16 TradeBonus;
  I16 RepDen;                   // saved
  I16 RepKlamath;               // saved
  I16 RepPatrol;                // saved
  I16 BarterSide;               // 1 selling, 2 buying
  I16 ChatterStep;
  I16 CurePrice;
  I16 RouletteStake;
  I16 ShelfScroll;              // first container slot on show, 0..48
  I16 ArrivalShowsBattle;
  I16 QuietScene;               // flag: the next scene set-up logs no description
  std::int32_t LogKeepLen = 0;  // TrimLog scratch
  std::int32_t LogStarCount = 0;
  std::string LogChar;
  I16 TargetTile;               // saved: the tile walked to or stood on
  I16 EncounterRollMin;
  I16 EncounterRollEnd;
  I16 EncounterRoll;
  I16 EncounterKind;
  I16 RadStep;
  std::string EncounterText;
  I16 EncounterGround;          // saved
  I16 EncounterPending;         // saved
  I16 SlaverPostState;          // saved
  I16 QuitAsked;                // flag
  I16 EncounterMode;            // 0 none, 1 hostile, 2 peaceful
  I16 WeaponDmgMin;             // saved
  I16 WeaponDmgMax;             // saved
  I16 WeaponDmgRoll;
  I16 ShotDamage;
  std::array<std::string, 3> EnemyName;  // 1..2
  Cells<2> EnemyHP;
  Cells<2> EnemyDmgMin;
  Cells<2> EnemyDmgMax;
  Cells<2> EnemyDmgRoll;
  Cells<2> EnemyShots;
  std::array<Cells<5>, 3> EnemyLoot;        // (1..2, 0..5)
  std::array<Cells<5>, 3> EnemyLootRounds;  // (1..2, 0..5)
  Cells<2> EnemyMoney;
  Cells<50> QuestFlags;         // saved
  I16 CanShoot;                 // flag
  I16 CreatingChar;             // flag: the sheet is in creation mode
  I16 HP;                       // saved
  I16 MaxHP;                    // saved
  I16 Ammo;                     // saved
  I16 AvoidRoll;
  std::string PlayerName;       // saved
  I16 Strength;                 // saved
  I16 Agility;                  // saved
  I16 Charisma;                 // saved
  I16 Intelligence;             // saved
  I16 Luck;                     // saved
  I16 ArmorClass;               // saved
  I16 WeaponSkill;              // saved
  I16 TalkSkill;                // saved
  I16 ScienceSkill;             // saved
  I16 RepairSkill;              // saved
  I16 MedicSkill;               // saved
  I16 OutdoorsSkill;            // saved
  I16 RadDose;                  // saved
  I16 HealFatigue;
  I16 KillCount;                // saved
  I16 AvoidCount;               // saved
  I16 MedicCount;               // saved
  Cells<3> Addictions;          // saved
  I16 AddictTick;               // saved
  Cells<30> InvItems;           // saved
  Cells<30> InvRounds;          // saved
  I16 HandItem;                 // saved
  I16 HandRounds;               // saved
  I16 FreeSlots;
  I16 RemoveItemCode;           // argument of RemoveItem
  I16 Money;                    // saved
  I16 SwapItem;
  I16 SwapRounds;
  I16 AddItemCode;              // argument of AddItem and AddShelfItem
  I16 AddItemRounds;

  bool operator==(const GameState&) const = default;
};

}  // namespace korvessa
