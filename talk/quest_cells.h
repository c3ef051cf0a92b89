// The plot lives in GameState::QuestFlags, cells 0..50. Each cell is a flag,
// a small state number, a counter or a cursor; these are their names. Cells
// 41 to 46 and 48 are never used, but they are saved and loaded like the rest.
#pragma once

namespace korvessa {

enum QuestCell : int {
  FlagFireInstallationStudied = 0,   // 1: the fire installation in Klamath street studied
  FlagMetWhiskyBob = 1,              // 1: Whisky Bob's hub has been shown
  FlagMetMaida = 2,                  // 1: the player introduced himself to Maida
  FlagNightstandLooted = 3,          // 1: the guest room's nightstand searched
  FlagHolodiskFound = 4,             // 1: the guest room's table visited
  FlagMetAdrin = 5,                  // 1: Adrin's greeting answered
  FlagBucknerComputerFormatted = 6,  // 1: the Buckners' computer was formatted
  FlagFadeDebt = 7,                  // 0..4: Fade's debt to Tubby
  FlagFadeStoryHeard = 8,            // 1: Fade told his story
  FlagMetFade = 9,                   // 1: Fade's greeting answered
  FlagBobForgave = 10,               // 1: Whisky Bob forgave the wiped computer
  FlagSpearQuest = 11,               // 0..3: John Sullivan's spear
  FlagSajagJob = 12,                 // 0..2: Sajag's formatting job
  FlagMetSajag = 13,                 // 1: Sajag's greeting answered
  FlagMetSullivan = 14,              // 1: John Sullivan's greeting answered
  FlagJunkieHealed = 15,             // 1: the junkie's wounds treated
  FlagSlaverRadio = 16,              // counter of vending-machine searches; 100 frequency known, 101 used
  FlagJunkieRobbed = 17,             // 1: the junkie's pockets searched
  FlagGoodsTableSeen = 18,           // 1: Tubby's goods table looked over
  FlagGamblerRobbed = 19,            // 1: the gambler robbed; 0 again at each arrival in Klamath
  FlagGatePassword = 20,             // 0..3: the slavers' gate password
  FlagPatrickQuest = 21,             // 0..4: Elsa's runaway son
  FlagSiliusJetDeal = 22,            // 1: Silius buys jet at 70
  FlagMetElsa = 23,                  // 1: Elsa's greeting answered
  FlagMetSilius = 24,                // 1: Silius's greeting answered
  FlagMetTubby = 25,                 // 1: Tubby's greeting answered
  FlagMetKarl = 26,                  // 1: Karl Ons's introduction over
  FlagGuildTruth = 27,               // 0..2: who destroyed the Den's slavers' guild
  FlagBeckyStill = 28,               // 0..3: Becky's broken still
  FlagBoxesSearched = 29,            // counter of searches of the casino basement's boxes
  FlagHaysonBuffout = 30,            // 0..4: Hayson's buffout
  FlagMetHayson = 31,                // 1: Hayson's greeting answered
  FlagCaughtByTubby = 32,            // 1: caught stealing at Tubby's; for good
  FlagLieinBook = 33,                // 1: Liein told of her book
  FlagMetLiein = 34,                 // 1: Liein's greeting answered
  FlagOutpostComputer = 35,          // 0 broken, 1 fault found, 2 repaired
  FlagSlaverPostRaid = 36,           // 0..5: the raid on the slavers' trading post
  FlagMetKorgan = 37,                // 1: Korgan's first talk has begun
  FlagLockerOpened = 38,             // 0 locked, 2 opened (1 is tested, never set)
  PersonnelCursor = 39,              // 0..53: the personnel record on show
  OutpostLogCursor = 40,             // the outpost log entry on show, from 1
  FlagJuliusGunBought = 47,          // 1: the Gauss rifle bought from Julius
  FlagMetBecky = 49,                 // 1: the player introduced himself to Becky
  FlagPaladinGift = 50,              // 1: the paladin gave his one gift
};

}  // namespace korvessa
