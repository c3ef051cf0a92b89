// The container screen: opening shelves and bodies, taking and putting with
// rounds, full lists, the two scrolls, Done writing back, and that only one
// container is open at a time and none is saved half-moved.
#include "core/save_slot.h"
#include "platform/files.h"
#include "tests/skills/skills_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

// Tests drive the screen through its own buttons and cells and compare three places: the
// container's store, the working copy in ShelfItems, and the inventory. A move shows in the last
// two at once; the store follows at Done.
class Containers : public SkillsTest {
 protected:
  // Reads the working copy, not the store. Only the empty tail is trimmed, so {A, 0, B, 0} gives
  // {A, 0, B} and a gap left between items still fails a comparison.
  std::vector<int> Shelf() {
    std::vector<int> v(S().ShelfItems.begin(), S().ShelfItems.end());
    while (!v.empty() && v.back() == 0) v.pop_back();
    return v;
  }
  // What the three container cells show, as item codes.
  std::vector<int> CellsShown() {
    // The code is found from the picture on the cell, so this checks what is drawn and not just
    // the state behind it. A picture that matches no item gives -1, which differs from ItemNone.
    std::vector<int> v;
    for (int k = 0; k <= 2; ++k) {
      int code = -1;
      for (int c = 0; c <= kLastItemCode; ++c)
        if (F().ShelfInv[k].Picture() == Pic(c)) code = c;
      v.push_back(code);
    }
    return v;
  }
  void Done() { PressAndRelease(F().ShelfExitBtn); }
  void Take(int cell) { Click(F().ShelfInv[cell]); }
  void Put(int cell) { Click(F().YourShelfInv[cell]); }
};

TEST_F(Containers, TheServiceShelfOfANewGameAndTakingItsFirstItem) {
  ASSERT_TRUE(F().OpenContainer(2));
  EXPECT_TRUE(F().ShelfTakerFRM.Visible);
  EXPECT_TRUE(Logged("* Ты копаешься в служебной полке."));
  EXPECT_EQ(CellsShown(), (std::vector<int>{ItemStimpak, ItemAmmoPack, ItemAdultMagazine}));
  SetInventory({ItemAmmoPack});
  // The inventory was replaced while the screen was open, so the lists are refreshed before the
  // cells are used.
  F().RefreshItemLists();

  Take(0);
  EXPECT_EQ(Items(), (std::vector<int>{ItemAmmoPack, ItemStimpak}));
  // The items behind the taken one close up: {stimpak, ammo, magazine} becomes {ammo, magazine,
  // none}.
  EXPECT_EQ(CellsShown(), (std::vector<int>{ItemAmmoPack, ItemAdultMagazine, ItemNone}));
  EXPECT_EQ(F().YourShelfInv[1].Picture(), Pic(ItemStimpak));
  // The store itself waits for Done.
  EXPECT_EQ(S().ServiceShelfItems[0], ItemStimpak);
  Done();
  EXPECT_FALSE(F().ShelfTakerFRM.Visible);
  EXPECT_EQ(S().ServiceShelfItems[0], ItemAmmoPack);
  EXPECT_EQ(S().ServiceShelfItems[1], ItemAdultMagazine);
  EXPECT_EQ(S().ServiceShelfItems[2], ItemNone);
  EXPECT_EQ(S().ShelfKind, 2);
}

// Rounds must travel with their weapon when it changes lists and when the list closes up around
// it.
TEST_F(Containers, WeaponsKeepTheirRoundsBothWays) {
  S().HutShelfItems = {};
  S().HutShelfItems[0] = ItemFnFal;
  S().HutShelfRounds[0] = 17;
  SetInventory({ItemStimpak, ItemUzi}, {0, 9});
  F().OpenContainer(10);
  EXPECT_TRUE(Logged("* Ты копаешься на полке Зейна Дрокера."));
  // The rifle is taken first and joins the end, giving {stimpak, Uzi, FN FAL} with rounds {0, 9,
  // 17}. Putting the Uzi away then moves the rifle and its 17 rounds up to slot 1, while the Uzi
  // lands in the emptied shelf slot 0 with its 9.
  Take(0);
  Put(1);  // the Uzi
  EXPECT_EQ(Items(), (std::vector<int>{ItemStimpak, ItemFnFal}));
  EXPECT_EQ(Rounds(), (std::vector<int>{0, 17}));
  Done();
  EXPECT_EQ(S().HutShelfItems[0], ItemUzi);
  EXPECT_EQ(S().HutShelfRounds[0], 9);
  EXPECT_EQ(S().HutShelfItems[1], ItemNone);
}

TEST_F(Containers, AFullInventoryOrAFullShelfKeepsTheItemWhereItWas) {
  // The last container slot, reached with the view scrolled to its end.
  S().OwnShelfItems = {};
  S().OwnShelfItems[50] = ItemGaussRifle;
  S().OwnShelfRounds[50] = 5;
  for (int k = 0; k < 50; ++k) S().OwnShelfItems[k] = ItemJet;
  FillInventory(ItemStimpak);
  F().OpenContainer(1);
  // The container has slots 0 to 50 and shows three, so 48 presses put slots 48, 49 and 50 in the
  // cells and the rifle in cell 2.
  for (int k = 0; k < 48; ++k) PressAndRelease(F().ShelfInvDOWN);
  EXPECT_EQ(CellsShown(), (std::vector<int>{ItemJet, ItemJet, ItemGaussRifle}));

  Take(2);
  EXPECT_EQ(Message(), "Нет места в инвентаре!");
  // A refused move must change neither side: the rifle keeps its slot and rounds, and all 31
  // inventory slots stay as they were.
  EXPECT_EQ(S().ShelfItems[50], ItemGaussRifle);
  EXPECT_EQ(S().ShelfRounds[50], 5);
  EXPECT_EQ(Items(), std::vector<int>(31, ItemStimpak));
  DismissMessage();

  // The last inventory slot, reached with the player's list scrolled down.
  S().InvItems[30] = ItemBooze;
  F().RefreshItemLists();
  for (int k = 0; k < 28; ++k) PressAndRelease(F().YourShelfInvDOWN);
  // Rows are 720 apart, so row 30 starts at 21600, and 28 presses bring it to 21600 - 28 * 720 =
  // 1440, the third row from the top.
  EXPECT_EQ(F().YourShelfInv[30].Top, 1440);
  Put(30);
  EXPECT_EQ(Message(), "Здесь нехватает места!");
  EXPECT_EQ(S().InvItems[30], ItemBooze);
  EXPECT_EQ(Shelf().size(), 51u);
  DismissMessage();

  // With room on both sides the same two moves go through.
  S().InvItems[29] = ItemNone;
  Take(2);
  // Slot 29 is the only free one, so the rifle fills it and the booze stays in slot 30, where the
  // Put below expects it.
  EXPECT_EQ(S().InvItems[29], ItemGaussRifle);
  EXPECT_EQ(S().InvRounds[29], 5);
  EXPECT_EQ(S().ShelfItems[50], ItemNone);
  EXPECT_EQ(CellsShown(), (std::vector<int>{ItemJet, ItemJet, ItemNone}));
  Put(30);
  EXPECT_EQ(S().ShelfItems[50], ItemBooze);
  EXPECT_EQ(S().InvItems[30], ItemNone);
}

TEST_F(Containers, AMoveNextToTwoGapsMovesExactlyTheItemClicked) {
  // Two neighbouring gaps survive one refresh: the cells then show a gap
  // and the lists still shift at the next refresh.
  S().EnemyLoot[1] = {ItemFnFal, 0, 0, ItemStimpak, ItemAmmoPack, 0};
  SetInventory({});
  F().OpenContainer(3);
  ASSERT_EQ(CellsShown(), (std::vector<int>{ItemFnFal, ItemNone, ItemStimpak}));
  // One refresh has turned {FN FAL, 0, 0, stimpak, ammo} into {FN FAL, 0, stimpak, ammo}. If the
  // list closed up once more before the click was resolved, index 2 would mean the ammo pack.
  Take(2);
  EXPECT_EQ(Items(), (std::vector<int>{ItemStimpak}));
  EXPECT_EQ(Shelf(), (std::vector<int>{ItemFnFal, ItemAmmoPack}));
  Done();

  S().OwnShelfItems = {};
  SetInventory({ItemJet, 0, 0, ItemBooze, ItemMentats});
  F().OpenContainer(1);
  ASSERT_EQ(F().YourShelfInv[2].Picture(), Pic(ItemBooze));
  // The same hazard on the player's side: the booze is shown in cell 2, but another shift would
  // put the mentats there.
  Put(2);
  EXPECT_EQ(Items(), (std::vector<int>{ItemJet, ItemMentats}));
  EXPECT_EQ(Shelf(), (std::vector<int>{ItemBooze}));
}

TEST_F(Containers, ABodyGivesUpItsLootAndTakesNothingBack) {
  // Both bodies are filled before either is opened, so a write to the wrong one can be noticed.
  for (int figure = 1; figure <= 2; ++figure) {
    S().EnemyLoot[figure] = {ItemUzi, ItemStimpak, ItemJet, 0, 0, 0};
    S().EnemyLootRounds[figure] = {12, 0, 0, 0, 0, 0};
  }
  for (int figure = 1; figure <= 2; ++figure) {
    SetInventory({ItemBooze});
    ClearLog();
    ASSERT_TRUE(F().OpenContainer(2 + figure));
    EXPECT_EQ(Written(), "* Ты обыскиваешь труп.");
    // The container number of a body is 2 + figure: 3 for the first and 4 for the second.
    EXPECT_EQ(S().ShelfKind, 2 + figure);
    Take(1);
    Put(0);
    EXPECT_TRUE(Logged("* Трупу не нужны твои вещи.")) << figure;
    EXPECT_EQ(Items(), (std::vector<int>{ItemBooze, ItemStimpak}));
    Done();
    EXPECT_EQ(S().EnemyLoot[figure], (Cells<5>{ItemUzi, ItemJet, 0, 0, 0, 0})) << figure;
    EXPECT_EQ(S().EnemyLootRounds[figure], (Cells<5>{12, 0, 0, 0, 0, 0})) << figure;
    // 3 - figure is the other body. Its slot 0 holds the Uzi in both passes, since only the item
    // in slot 1 is taken.
    EXPECT_EQ(S().EnemyLoot[3 - figure][0], ItemUzi) << "the other body is not touched";
  }
  // Reopened, the body shows what is left, the working copy's old tail gone.
  S().ServiceShelfItems.fill(ItemJet);
  F().OpenContainer(2);
  Done();
  F().OpenContainer(3);
  EXPECT_EQ(Shelf(), (std::vector<int>{ItemUzi, ItemJet}));
}

TEST_F(Containers, TheOwnShelfKeepsTheOrderPutAndGoesIntoTheSlot) {
  SetInventory({ItemUzi, ItemJet, ItemBooze, ItemStimpak}, {7, 0, 0, 0});
  F().OpenContainer(1);
  // The list closes up after each put, so cell 0 holds the Uzi, then the jet, then the booze. The
  // stimpak is left with the player.
  Put(0);
  Put(0);
  Put(0);
  Done();
  // Reopening reads the shelf back from its store, which proves that Done wrote it in the order
  // put.
  F().OpenContainer(1);
  EXPECT_EQ(Shelf(), (std::vector<int>{ItemUzi, ItemJet, ItemBooze}));
  Done();

  PressAndRelease(F().GameScreenSaveBtn);
  SlotRead r = ParseSlot(ReadWholeFile("\\Slot.sav").value_or(""), GameState{});
  // The loaded state is checked only if the slot parsed, hence the assert.
  ASSERT_EQ(r.verdict, SlotVerdict::Ok);
  EXPECT_EQ(r.loaded.OwnShelfItems[0], ItemUzi);
  EXPECT_EQ(r.loaded.OwnShelfRounds[0], 7);
  EXPECT_EQ(r.loaded.OwnShelfItems[2], ItemBooze);
  EXPECT_EQ(r.loaded.OwnShelfItems[3], ItemNone);
}

TEST_F(Containers, TheViewMovesOneSlotAndTheListOneRowPerPressWithinTheirEnds) {
  // Neighbouring slots differ, so a view off by one slot shows the wrong items; the rifle marks
  // the last slot.
  for (int k = 0; k <= 50; ++k) S().HutShelfItems[k] = k % 2 ? ItemJet : ItemBooze;
  S().HutShelfItems[50] = ItemGaussRifle;
  F().OpenContainer(10);
  PressAndRelease(F().ShelfInvUP);
  EXPECT_EQ(S().ShelfScroll, 0);
  PressAndRelease(F().ShelfInvDOWN);
  EXPECT_EQ(S().ShelfScroll, 1);
  EXPECT_EQ(CellsShown(), (std::vector<int>{ItemJet, ItemBooze, ItemJet}));
  // This makes 61 presses in all, but the view stops at 48, where its third cell shows slot 50.
  for (int k = 0; k < 60; ++k) PressAndRelease(F().ShelfInvDOWN);
  EXPECT_EQ(S().ShelfScroll, 48);
  EXPECT_EQ(CellsShown(), (std::vector<int>{ItemBooze, ItemJet, ItemGaussRifle}));
  EXPECT_EQ(F().ShelfInvDOWN.Picture(), F().Pics[7].Picture());
  PressAndRelease(F().ShelfInvUP);
  EXPECT_EQ(S().ShelfScroll, 47);

  PressAndRelease(F().YourShelfInvUP);
  EXPECT_EQ(F().YourShelfInv[0].Top, 0);
  PressAndRelease(F().YourShelfInvDOWN);
  EXPECT_EQ(F().YourShelfInv[0].Top, -720);
  EXPECT_EQ(F().YourShelfInv[30].Top, 20880);
  for (int k = 0; k < 40; ++k) PressAndRelease(F().YourShelfInvDOWN);
  // Row 30 stops at 1440 after 28 effective presses, however many follow, and one press up returns
  // it by 720 to 2160.
  EXPECT_EQ(F().YourShelfInv[30].Top, 1440);
  PressAndRelease(F().YourShelfInvUP);
  EXPECT_EQ(F().YourShelfInv[30].Top, 2160);

  // The next container starts at its first slot and the list at its first row.
  Done();
  F().OpenContainer(2);
  EXPECT_EQ(S().ShelfScroll, 0);
  for (int k = 0; k <= 30; ++k) EXPECT_EQ(F().YourShelfInv[k].Top, 720 * k);
  EXPECT_EQ(CellsShown(), (std::vector<int>{ItemStimpak, ItemAmmoPack, ItemAdultMagazine}));
}

TEST_F(Containers, WhileOneIsOpenNoOtherOpensAndTheGameIsNotSaved) {
  // The marker stands in when there is no slot file yet, so the comparisons below also notice a
  // file being created.
  std::string before = ReadWholeFile("\\Slot.sav").value_or("<none>");
  SetInventory({});
  F().OpenContainer(2);
  // Until Done the stimpak is in the inventory and still in the service shelf's store, so a save
  // at this point would hold it twice.
  Take(0);
  ClearLog();
  // Another container would replace the working copy and lose the move in progress. The refusal is
  // silent and leaves ShelfKind and the list alone.
  EXPECT_FALSE(F().OpenContainer(1));
  EXPECT_FALSE(F().OpenContainer(3));
  EXPECT_EQ(S().ShelfKind, 2);
  EXPECT_EQ(Shelf(), (std::vector<int>{ItemAmmoPack, ItemAdultMagazine}));
  EXPECT_EQ(Written(), "");

  PressAndRelease(F().GameScreenSaveBtn);
  EXPECT_EQ(Message(), "Во время обыска сохраняться нельзя.");
  EXPECT_EQ(ReadWholeFile("\\Slot.sav").value_or("<none>"), before);
  DismissMessage();

  Done();
  EXPECT_EQ(Items(), (std::vector<int>{ItemStimpak}));
  EXPECT_EQ(S().ServiceShelfItems[0], ItemAmmoPack);
  // Once Done has settled the move, the same button saves, and the file differs from the one
  // before.
  PressAndRelease(F().GameScreenSaveBtn);
  EXPECT_EQ(Message(), "");
  EXPECT_NE(ReadWholeFile("\\Slot.sav").value_or("<none>"), before);
}

}  // namespace
}  // namespace korvessa::testing
