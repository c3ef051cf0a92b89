// The item catalogue: names, prices and the texts the
// inventory screen shows.
#include <gtest/gtest.h>

#include <set>

#include "items/catalogue.h"

namespace korvessa {
namespace {

// Walks codes 1 to 40, the whole catalogue. Inserting into the set reports false for a name
// already there, so two items sharing a trade name fail at the second one's code.
TEST(Catalogue, EveryCodeHasItsOwnNameAndAPriceAndNothingOutsideTheCodes) {
  std::set<std::string> names;
  for (int code = 1; code <= 40; ++code) {
    const Item* item = FindItem(code);
    ASSERT_NE(item, nullptr) << code;
    EXPECT_TRUE(names.insert(item->tradeName).second) << code;
    EXPECT_GT(item->price, 0) << code;
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the text begins with the bullet.
    EXPECT_EQ(std::string(item->tradeName).rfind("* ", 0), 0u) << code;
    auto text = InventoryText(code, 0);
    ASSERT_TRUE(text.has_value()) << code;
    EXPECT_EQ(text->rfind("* ", 0), 0u) << code;
  }
  EXPECT_STREQ(FindItem(35)->tradeName, "* Сереб. шкура");
  EXPECT_STREQ(FindItem(40)->tradeName, "* Копье");
  EXPECT_EQ(FindItem(1)->price, 1000);
  EXPECT_EQ(FindItem(16)->price, 21000);
  EXPECT_EQ(FindItem(33)->price, 5);
  // 0 and 41 are the nearest codes past either end; each lookup must answer with null or an empty
  // optional.
  for (int code : {0, -1, 41, 32767}) {
    EXPECT_EQ(FindItem(code), nullptr) << code;
    EXPECT_FALSE(InventoryText(code, 0).has_value()) << code;
    EXPECT_FALSE(HandText(code, 0).has_value()) << code;
  }
}

TEST(Catalogue, AWeaponsDescriptionShowsTheSlotsRoundsBetweenTheFixedPieces) {
  EXPECT_EQ(*InventoryText(ItemM3A1, 0),
            "* M3A1 'Greese Gun' (США). Недорогой, простой в обращении пистолет-пулимет. "
            "Повреждение: 2 - 6, Заряд: 0\\30,              Мин. Сила: 4.");
  // Only the count before the backslash follows the argument: 17 rounds print as 17\30, while the
  // 30 after it stays fixed.
  EXPECT_EQ(*HandText(ItemM3A1, 17),
            "* M3A1 'Greese Gun' (США). Недорогой, простой в обращении пистолет-пулимет. "
            "Повреждение: 2 - 6, Заряд: 17\\30,              Мин. Сила: 4.");
  // The printed damage is part of the text, not the damage dealt.
  EXPECT_NE(InventoryText(ItemThompson, 5)->find("Повреждение: 2 - 9, Заряд: 5\\50,           Мин. Сила: 5"),
            std::string::npos);
  // The spaces before the last piece differ from weapon to weapon and are matched exactly, so
  // changing the padding in the catalogue fails here.
  EXPECT_NE(InventoryText(ItemG11E, 0)->find("Повреждение: 6 - 28, Заряд: 0\\20,           Мин. Сила: 4"),
            std::string::npos);
  EXPECT_NE(InventoryText(ItemUzi, 30)->find("Заряд: 30\\30                Мин. Сила: 4."), std::string::npos);
}

TEST(Catalogue, TheHandSlotHasTextsForCodesUpTo32Only) {
  for (int code = 1; code <= 32; ++code) EXPECT_TRUE(HandText(code, 0).has_value()) << code;
  // These eight codes do have an inventory text, so a caller must check the optional from HandText
  // before using it.
  for (int code = 33; code <= 40; ++code) EXPECT_FALSE(HandText(code, 0).has_value()) << code;
  // Two codes read differently in the hand slot.
  EXPECT_NE(InventoryText(ItemWinchester, 0)->find("'Черный убийца'"), std::string::npos);
  EXPECT_NE(HandText(ItemWinchester, 0)->find("'Ворон', 'Стервятник'"), std::string::npos);
  EXPECT_NE(InventoryText(ItemScienceBook, 0)->find("Мин. Интелект: 6"), std::string::npos);
  EXPECT_NE(HandText(ItemScienceBook, 0)->find("Мин. Интелект: 7"), std::string::npos);
  // Other items read the same, and rounds are no part of their text.
  EXPECT_EQ(*HandText(ItemStimpak, 9), *InventoryText(ItemStimpak, 0));
  // The 4 rounds passed in leave no trace in the text.
  EXPECT_EQ(*InventoryText(ItemAmmoPack, 4), "* Униветсальная упаковка, в которой собраны патроны всех калибров...");
}

}  // namespace
}  // namespace korvessa
