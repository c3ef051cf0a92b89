// Every thing the player can carry: 40 item codes, fixed data compiled into
// the game. For each code its trade name and base price, the texts the
// inventory shows, and for the fourteen weapons their figures.
#pragma once

#include <optional>
#include <string>

namespace korvessa {

enum ItemCode : int {
  ItemNone = 0,
  ItemM3A1 = 1,
  ItemWinchester = 2,
  ItemCaws = 3,
  ItemP90c = 4,
  ItemStimpak = 5,
  ItemUzi = 6,
  ItemFnFal = 7,
  ItemMedicalBook = 8,
  ItemScoutMagazine = 9,
  ItemSniperRifle = 10,
  ItemRemington = 11,
  ItemUmp45 = 12,
  ItemThompson = 13,
  ItemSawedOff = 14,
  ItemG11 = 15,
  ItemGaussRifle = 16,
  ItemG11E = 17,
  ItemAdultMagazine = 18,
  ItemGunsMagazine = 19,
  ItemProLockpicks = 20,
  ItemLockpicks = 21,
  ItemDynamite = 22,
  ItemScienceBook = 23,
  ItemGeigerCounter = 24,
  ItemEmptySyringe = 25,
  ItemRadAway = 26,
  ItemHolodisk = 27,
  ItemHerbPouch = 28,
  ItemJet = 29,
  ItemBuffout = 30,
  ItemMentats = 31,
  ItemAmmoPack = 32,
  ItemBeer = 33,
  ItemBooze = 34,
  ItemSilverSkin = 35,
  ItemGoldenSkin = 36,
  ItemMutantFruit = 37,
  ItemJerky = 38,
  ItemRadio = 39,
  ItemSullivanSpear = 40,
};
constexpr int kLastItemCode = 40;

// The player's battle and town animations and the shot sound follow the group.
enum class WeaponGroup { SubMachineGun, Rifle };

struct WeaponGroupArt {
  const char* shoot;   // YouShoot
  const char* die;     // YouDie
  const char* stand;   // YouStand, the battle stance
  const char* town;    // TownYou
};
const WeaponGroupArt& ArtOf(WeaponGroup group);

struct Weapon {
  int dmgMin, dmgMax;  // the damage dealt, which the description need not match
  int magazine;
  int minStrength;
  int fireInterval;    // ms between shots before the Agility deduction
  int equipInterval;   // ms set at the moment of equipping
  WeaponGroup group;
  const char* shotSound;
  // The description: lead, printed damage, the slot's rounds, tail.
  const char* printedDamage;
  const char* tail;
};

struct Item {
  const char* tradeName;
  int price;
  // The inventory list's text; for a weapon the lead of its description.
  const char* text;
  // The hand slot's text (or lead): nullptr when it is the same as the
  // list's, "" when the hand slot has none.
  const char* handText;
  std::optional<Weapon> weapon;
};

// nullptr for a code outside 1..40.
const Item* FindItem(int code);
const Weapon* FindWeapon(int code);

// The descriptions with the slot's rounds; nothing for a code without one.
std::optional<std::string> InventoryText(int code, int rounds);
std::optional<std::string> HandText(int code, int rounds);

}  // namespace korvessa
