// What the traders lay out when a trade opens.
#include "talk/engine.h"

namespace korvessa::talk {

namespace {

constexpr StockRow kStockMaida[] = {
    {5, ItemStimpak, ItemRadAway},
    {7, ItemUzi, ItemSawedOff},
    {3, ItemMutantFruit, ItemLockpicks},
    {8, ItemScienceBook, ItemEmptySyringe},
    {4, ItemAmmoPack, ItemP90c},
    {kAlways, ItemBeer, ItemBeer},
    {kAlways, ItemBooze, ItemBooze},
};

constexpr StockRow kStockSajag[] = {
    {5, ItemM3A1, ItemStimpak},
    {7, ItemScoutMagazine, ItemRemington},
    {3, ItemLockpicks, ItemDynamite},
    {8, ItemHerbPouch, ItemMutantFruit},
    {4, ItemAmmoPack, ItemJerky},
    {kAlways, ItemSilverSkin, ItemSilverSkin},
    {kAlways, ItemGoldenSkin, ItemGoldenSkin},
};

// Slot k offers its first item while the die is at most k + 1; the last row
// lays out ammunition only at 10 and leaves the slot empty below.
constexpr StockRow kStockTubby[] = {
    {1, ItemM3A1, ItemWinchester},
    {2, ItemCaws, ItemUzi},
    {3, ItemMedicalBook, ItemRemington},
    {4, ItemUmp45, ItemThompson},
    {5, ItemSawedOff, ItemAdultMagazine},
    {6, ItemGunsMagazine, ItemProLockpicks},
    {7, ItemDynamite, ItemScienceBook},
    {8, ItemGeigerCounter, ItemJet},
    {9, ItemBuffout, ItemMentats},
    {9, ItemNone, ItemAmmoPack},
};

}  // namespace

void FillStock(GameState& s, std::span<const StockRow> rows, int d) {
  int slot = 0;
  for (const StockRow& row : rows) s.TraderStock[slot++] = d <= row.atMost ? row.item : row.otherwise;
  // Left alone, the slots beyond would still offer what another trader laid
  // out at the last opening.
  for (; slot <= 9; ++slot) s.TraderStock[slot] = 0;
}

int KlamathBonus(const GameState& s, int) { return s.RepKlamath; }

void StockMaida(GameState& s, int d) { FillStock(s, kStockMaida, d); }

void StockSajag(GameState& s, int d) { FillStock(s, kStockSajag, d); }

void StockTubby(GameState& s, int d) { FillStock(s, kStockTubby, d); }

// The caravaneer from Broken Hills: each slot has its own threshold, so a
// high die turns over most of his offer.
constexpr StockRow kStockCaravaneer[] = {
    {1, ItemFnFal, ItemSniperRifle},
    {2, ItemRemington, ItemG11},
    {3, ItemGunsMagazine, ItemProLockpicks},
    {4, ItemDynamite, ItemScienceBook},
    {5, ItemGeigerCounter, ItemEmptySyringe},
    {6, ItemRadAway, ItemBuffout},
    {7, ItemAmmoPack, ItemP90c},
};

void StockCaravaneer(GameState& s, int d) { FillStock(s, kStockCaravaneer, d); }

}  // namespace korvessa::talk
