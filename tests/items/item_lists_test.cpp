// The item procedures: placing, removing, closing gaps, the cells they draw,
// the LoopIdx they leave, and the list cells the main window's load makes.
#include "tests/items/items_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

// Checks one column of list cells against a fixed grid: 720 twips from one Top to the next and a
// cell height of 690, which leaves 30 between neighbours. Cell 2, for example, must stand at 1440.
template <class T>
void ExpectColumn(const ControlArray<T>& cells, int count, int left, const char* name) {
  // A wrong count ends this helper at once, before the loop could index a cell that does not
  // exist. The calling test still goes on to its next column.
  ASSERT_EQ(static_cast<int>(cells.Count()), count) << name;
  EXPECT_EQ(cells.LBound(), 0) << name;
  EXPECT_EQ(cells.UBound(), count - 1) << name;
  for (int k = 0; k < count; ++k) {
    EXPECT_EQ(cells[k].Left, left) << name << k;
    EXPECT_EQ(cells[k].Top, 720 * k) << name << k;
    EXPECT_TRUE(cells[k].Visible) << name << k;
    EXPECT_EQ(cells[k].Width, 825) << name << k;
    EXPECT_EQ(cells[k].Height, 690) << name << k;
  }
}

TEST_F(GameTest, TheMainWindowsLoadMakesTheListCells720TwipsApartAtEveryLoad) {
  StartToMainMenu();
  for (int load = 0; load < 2; ++load) {
    // The reference has to be fetched anew in both passes, because the end of the pass unloads the
    // main window it points to.
    Form1& f = F();
    ExpectColumn(f.Inv, 31, 120, "Inv");
    ExpectColumn(f.YourBarterInv, 31, 120, "YourBarterInv");
    ExpectColumn(f.YourShelfInv, 31, 120, "YourShelfInv");
    ExpectColumn(f.NPCBarterInv, 11, 5160, "NPCBarterInv");
    ExpectColumn(f.ShelfInv, 3, 3720, "ShelfInv");
    // The load's refresh draws the start inventory and the hand weapon.
    EXPECT_EQ(f.Inv[0].Picture(), f.InvPic[32].Picture());
    EXPECT_EQ(f.YourShelfInv[2].Picture(), f.InvPic[5].Picture());
    EXPECT_EQ(f.YourBarterInv[3].Picture(), f.InvPic[0].Picture());
    EXPECT_EQ(f.HandSlot.Picture(), f.InvPic[1].Picture());
    // A fresh main window, as after the end movie's credits.
    G().UnloadMainWindow();
    App().Settle();
    G().ShowMainWindow();
  }
}

TEST_F(ItemsTest, AddItemTakesTheFirstEmptySlotAndRefusesAFullInventory) {
  struct Case {
    const char* name;
    std::vector<int> before;
    bool placed;
    std::vector<int> after;
  };
  // Thirty entries fill slots 0 to 29, and SetInventory writes 0 into slot 30. The added 29
  // therefore has to turn up at index 30, the end of lastFilled.
  std::vector<int> allButLast(30, 5);
  std::vector<int> lastFilled = allButLast;
  lastFilled.push_back(29);
  const Case cases[] = {
      {"empty list", {}, true, {29}},
      {"first gap", {5, 0, 32}, true, {5, 29, 32}},
      {"only slot 30 empty", allButLast, true, lastFilled},
      {"full", std::vector<int>(31, 5), false, std::vector<int>(31, 5)},
  };
  for (const Case& c : cases) {
    SetInventory(c.before);
    F().MisgBox.Visible = false;
    S().AddItemCode = 29;
    S().AddItemRounds = 0;
    EXPECT_EQ(F().AddItem(), c.placed) << c.name;
    EXPECT_EQ(Items(), c.after) << c.name;
    EXPECT_EQ(S().LoopIdx, 30) << c.name;  // placed or refused
    EXPECT_EQ(Message(), c.placed ? "" : "Нет места в инвентаре!") << c.name;
  }
}

TEST_F(ItemsTest, AddShelfItemTakesTheFirstEmptySlotOfTheOpenContainer) {
  GameState& s = S();
  s.AddItemCode = 12;
  s.AddItemRounds = 7;
  // 40 items: more than an inventory holds, and still room.
  for (int k = 0; k <= 50; ++k) s.ShelfItems[k] = k < 40 ? 5 : 0;
  EXPECT_TRUE(F().AddShelfItem());
  EXPECT_EQ(s.ShelfItems[40], 12);
  EXPECT_EQ(s.ShelfRounds[40], 7);
  // This is not the slot used, which was 40. A placement leaves the same 30 that RefreshItemLists
  // leaves, while the refusal further down leaves 50.
  EXPECT_EQ(s.LoopIdx, 30);
  // With slot 50 alone empty the item goes there.
  for (int k = 0; k < 50; ++k) s.ShelfItems[k] = 5;
  s.ShelfItems[50] = 0;
  EXPECT_TRUE(F().AddShelfItem());
  EXPECT_EQ(s.ShelfItems[50], 12);
  EXPECT_EQ(Message(), "");
  // All 51 taken: refused, nothing changes.
  GameState before = s;
  EXPECT_FALSE(F().AddShelfItem());
  EXPECT_EQ(Message(), "Здесь нехватает места!");
  EXPECT_EQ(s.LoopIdx, 50);
  // LoopIdx is the one member allowed to differ after the refusal, so it is put back before the
  // whole states are compared.
  s.LoopIdx = before.LoopIdx;
  EXPECT_TRUE(s == before);
}

TEST_F(ItemsTest, RemovingAnItemClosesTheGapAndRedrawsTheCellsBehindIt) {
  // The second list holds the rounds slot by slot, so code 10 in slot 2 has 4 rounds. After the
  // removal slot 2 holds the second 5, which brings its own 0.
  SetInventory({32, 5, 10, 5, 18}, {0, 0, 4, 0, 0});
  S().RemoveItemCode = 10;
  F().RemoveItem();
  EXPECT_EQ(Items(), (std::vector<int>{32, 5, 5, 18}));
  EXPECT_EQ(S().LoopIdx, 30);
  EXPECT_EQ(S().InvRounds[2], 0);  // the rounds went with the rifle
  for (int k = 0; k <= 30; ++k) {
    // Items() drops the empty tail and has four entries here, so cells from 4 on are compared with
    // the picture of code 0 instead of reading past its end.
    const int code = k < 4 ? Items()[k] : 0;
    EXPECT_EQ(F().Inv[k].Picture(), Pic(code)) << k;
    EXPECT_EQ(F().YourBarterInv[k].Picture(), Pic(code)) << k;
    EXPECT_EQ(F().YourShelfInv[k].Picture(), Pic(code)) << k;
  }
  // Only the first of two stimpaks goes.
  S().RemoveItemCode = 5;
  F().RemoveItem();
  EXPECT_EQ(Items(), (std::vector<int>{32, 5, 18}));
}

TEST_F(ItemsTest, RemovingACodeThatIsNotThereChangesNothingAndLeavesLoopIdxAt31) {
  SetInventory({32, 5});
  S().RemoveItemCode = 29;
  GameState before = S();
  F().RemoveItem();
  // A scan of slots 0 to 30 that finds nothing runs out one past the last slot. A removal that
  // succeeds leaves 30 instead.
  EXPECT_EQ(S().LoopIdx, 31);
  S().LoopIdx = before.LoopIdx;
  EXPECT_TRUE(S() == before);
}

TEST_F(ItemsTest, RoundsMoveWithTheirItemsAndTwoNeighbouringGapsNeedTwoRefreshes) {
  SetInventory({1, 0, 0, 2, 3}, {30, 0, 0, 25, 9});
  F().RefreshItemLists();
  // One refresh moves the items behind the first gap up by a single slot: 2 goes from slot 3 to 2,
  // and 3 from slot 4 to 3. One of the two zeros is left for the second call.
  EXPECT_EQ(Items(), (std::vector<int>{1, 0, 2, 3}));
  EXPECT_EQ(Rounds(), (std::vector<int>{30, 0, 25, 9}));
  F().RefreshItemLists();
  EXPECT_EQ(Items(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Rounds(), (std::vector<int>{30, 25, 9}));
}

TEST_F(ItemsTest, TheLastCellEmptiedByAFullListsRefreshShowsEmpty) {
  std::vector<int> full(31, 5);
  full[30] = 18;
  SetInventory(full);
  F().RefreshItemLists();
  // Makes sure that cell 30 really showed the 18 beforehand. Otherwise the empty picture expected
  // at the end could pass without any redraw.
  ASSERT_EQ(F().Inv[30].Picture(), Pic(18));
  S().RemoveItemCode = 5;
  F().RemoveItem();
  EXPECT_EQ(S().InvItems[29], 18);
  EXPECT_EQ(S().InvItems[30], 0);
  EXPECT_EQ(F().Inv[29].Picture(), Pic(18));
  EXPECT_EQ(F().Inv[30].Picture(), Pic(0));
}

TEST_F(ItemsTest, AScanOverTheInventoryEndsAtTheFirstHitThatCallsAnItemProcedure) {
  // As a conversation reply buys one jet of two per click.
  SetInventory({5, 29, 29});
  GameState& s = S();
  int sold = 0;
  // The loop counts in the shared LoopIdx, which RemoveItem also uses and leaves at 30. The hit in
  // slot 1 is thus followed by 31 and the loop ends, so the second 29 is never reached.
  for (s.LoopIdx = 0; s.LoopIdx <= 30; ++s.LoopIdx) {
    if (s.InvItems[s.LoopIdx] == 29) {
      s.RemoveItemCode = 29;
      F().RemoveItem();
      ++sold;
    }
  }
  EXPECT_EQ(sold, 1);
  EXPECT_EQ(Items(), (std::vector<int>{5, 29}));
}

TEST_F(ItemsTest, GiveItemHandsOverItsOwnRoundsNotThoseOfTheLastContainerMove) {
  SetInventory({});
  S().AddItemRounds = 17;  // left by a container move
  EXPECT_TRUE(F().GiveItem(16));
  EXPECT_EQ(S().InvItems[0], 16);
  EXPECT_EQ(S().InvRounds[0], 0);
  EXPECT_TRUE(F().GiveItem(7, 20));
  EXPECT_EQ(S().InvRounds[1], 20);
  FillInventory(5);
  EXPECT_FALSE(F().GiveItem(16));
  EXPECT_EQ(Message(), "Нет места в инвентаре!");
}

TEST_F(ItemsTest, TheRefreshClosesContainerGapsAndLinesUpTheBarterAndContainerCells) {
  GameState& s = S();
  s.ShelfItems[0] = 5;
  s.ShelfItems[1] = 0;
  s.ShelfItems[2] = 32;
  s.ShelfRounds[2] = 3;
  s.ShelfItems[3] = 18;
  // The first container cell shows slot 1. With the gap closed the slots hold 5, 32, 18 and 0, so
  // the three cells show 32, 18 and nothing.
  s.ShelfScroll = 1;
  s.TraderStock[0] = 33;
  s.TraderStock[10] = 34;
  // Cell 0 carries the scroll position and the refresh places the others from it: cell 30 lands at
  // -1440 + 21600 = 20160.
  F().YourBarterInv[0].Top = -1440;  // scrolled two rows down
  F().NPCBarterInv[0].Top = -720;
  F().RefreshItemLists();
  EXPECT_EQ(s.ShelfItems[1], 32);
  EXPECT_EQ(s.ShelfRounds[1], 3);
  EXPECT_EQ(s.ShelfItems[2], 18);
  EXPECT_EQ(s.ShelfItems[3], 0);
  EXPECT_EQ(F().ShelfInv[0].Picture(), Pic(32));
  EXPECT_EQ(F().ShelfInv[1].Picture(), Pic(18));
  EXPECT_EQ(F().ShelfInv[2].Picture(), Pic(0));
  EXPECT_EQ(F().YourBarterInv[30].Top, -1440 + 30 * 720);
  EXPECT_EQ(F().NPCBarterInv[10].Top, -720 + 10 * 720);
  EXPECT_EQ(F().NPCBarterInv[0].Picture(), Pic(33));
  EXPECT_EQ(F().NPCBarterInv[10].Picture(), Pic(34));
  EXPECT_EQ(s.LoopIdx, 30);
}

TEST_F(ItemsTest, CodesWithoutAPictureShowAsEmptyCells) {
  SetInventory({99, -3});
  S().HandItem = 41;
  S().TraderStock[0] = 500;
  // The container's slots end at 50, so a scroll of 60 puts even the first cell beyond them. It
  // must come out empty.
  S().ShelfScroll = 60;
  F().RefreshItemLists();
  EXPECT_EQ(F().Inv[0].Picture(), Pic(0));
  EXPECT_EQ(F().Inv[1].Picture(), Pic(0));
  EXPECT_EQ(F().HandSlot.Picture(), Pic(0));
  EXPECT_EQ(F().NPCBarterInv[0].Picture(), Pic(0));
  EXPECT_EQ(F().ShelfInv[0].Picture(), Pic(0));
}

}  // namespace
}  // namespace korvessa::testing
