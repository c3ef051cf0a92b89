// The science action: the units that only answer, the tests of skill, luck and
// the die, the finds and thefts with their cells, the counted searches of the
// vending machine and the boxes, and the computer and terminal it opens.
#include "tests/skills/skills_fixture.h"

namespace korvessa::testing {
namespace {

class Science : public SkillsTest {
 protected:
  // The action is called directly, with no menu opened first. The die stands at 4 unless a test
  // gives its own, so a row that leaves it out still meets a known die.
  void Use(int scene, int unit, int roll = 4) { Act(Skill::Science, scene, unit, roll); }
};

// No cells are set here, so the rows rest on the values the fixture starts with. The still at 8/0
// depends on this: it answers once its cell is 1 or 2.
TEST_F(Science, UnitsThatOnlyAnswerAreKeyedByScreenAndUnit) {
  const struct {
    int scene, unit;
    const char* line;
  } cases[] = {
      {1, 1, "* Изучать горшок с фруктами? Да! Давай напишем кондидатскую десертацию по горшкам."},
      {3, 1, "* Жители этого городка неизучабельные."},
      {3, 3, "* Жители этого городка неизучабельные."},
      {3, 2, "* Ты заметил, что у этого мужчины есть ресницы! Редкое зрелище (после войны)."},
      {7, 11, "* Оглядев парня ты понял, что он неместный и уж точно не наркоман."},
      {9, 0, "* Шкафчик закрыт. Здесь не обойдется без отмычек."},
      {9, 11, "* Корган - человек крепкого телосложения с большими кулаками."},
      {10, 0, "* Обыскав труп рейнджера ты ничего не нашел."},
      {10, 2, "* Обыскав труп рейнджера ты ничего не нашел."},
      {11, 2, "* Обыскав труп работорговца ты ничего не нашел."},
      {11, 1, "* Его уже обобрали."},
      {15, 0, "* В горшке ничего нет.  Да вобщем-то никогда и не было."},
      {8, 2, "* В этих коробках ничего полезного нет."},
      {6, 11, ""},
      {8, 0, ""},  // the still before Becky lets the player in
      {16, 2, ""},
  };
  for (const auto& c : cases) {
    ClearLog();
    Use(c.scene, c.unit);
    EXPECT_EQ(Written(), c.line) << c.scene << "/" << c.unit;
  }
}

// The rows fix both thresholds and their order. Intelligence 2 is turned away even with science 9,
// and science 2 is turned away at intelligence 3. Science 3 passes with the die at 4, so the die
// has no say here. The last row goes from 10 to 11, so the gain is not capped at 10.
TEST_F(Science, TheFireInstallationTeachesOnceAndOnlyAClever) {
  const struct {
    int intelligence, science, studied;
    const char* line;
    int scienceAfter, studiedAfter;
  } cases[] = {
      {2, 9, 0, "* Ты настолько глуп, что не в состоянии понять, как это работает!", 9, 0},
      {3, 2, 0, "* У тебя  нет элементарных базовых знаний, чтобы понять,  как это работает!", 2, 0},
      {3, 3, 1, "* Ты уже разобрался в структуре пожарной установки.", 3, 1},
      {3, 3, 0, "* Эта установка работала, пока был водопровод. Ты разобрался в технике установки (Наука +1)", 4, 1},
      {8, 10, 0, "* Эта установка работала, пока был водопровод. Ты разобрался в технике установки (Наука +1)", 11, 1},
  };
  for (const auto& c : cases) {
    SetCells({{FlagFireInstallationStudied, c.studied}});
    S().Intelligence = c.intelligence;
    S().ScienceSkill = c.science;
    ClearLog();
    Use(1, 2);
    EXPECT_EQ(Written(), c.line);
    EXPECT_EQ(S().ScienceSkill, c.scienceAfter) << c.line;
    EXPECT_EQ(Cell(FlagFireInstallationStudied), c.studiedAfter) << c.line;
  }
}

// The cell is carried from one use to the next, so the order of the lines is the order of the
// counts 0 to 8. The stimpak in the first slot shows that the find is added to what is carried and
// replaces nothing.
TEST_F(Science, TheVendingMachineGivesTheRadioOnTheSixthSearchOnly) {
  SetCells({});
  SetInventory({ItemStimpak});
  const char* lines[] = {
      "* В нем что-то есть, не правда ли?.",
      "* Нет,  в нем определенно что-то есть. Ты это чувствуешь.",
      "* Ты чувствуешь, что ты не настолько наглый, чтобы шарить по чужим тайникам.",
      "* Ты засовываешь руку в автомат, чтобы проверить его на содержательность.",
      "* Там пусто.",
      "* Нет, стой! тут что-то лежит. Ага... это чья-то рация!",
      "* Теперь здесь точно ничего нет...",
      "* Теперь здесь точно ничего нет...",
      "* Теперь здесь точно ничего нет...",
  };
  for (int use = 1; use <= 9; ++use) {
    ClearLog();
    Use(4, 0);
    EXPECT_EQ(Written(), lines[use - 1]) << use;
    const std::vector<int> carried = use < 6 ? std::vector<int>{ItemStimpak} : std::vector<int>{ItemStimpak, ItemRadio};
    EXPECT_EQ(Items(), carried) << use;
  }
  // The count stops once the radio is found.
  EXPECT_EQ(Cell(FlagSlaverRadio), 7);
}

// One cell holds both the search count and the state of the radio frequency. If searching went on
// counting, a single search would turn 100 into 101 and mark the trick as played, and three would
// give 103.
TEST_F(Science, LaterSearchesOfTheMachineLeaveTheRadioFrequencyAlone) {
  // Known frequency (100) and the trick played (101) survive any number of searches.
  for (int value : {100, 101}) {
    SetCells({{FlagSlaverRadio, value}});
    for (int use = 0; use < 3; ++use) {
      ClearLog();
      Use(4, 0);
      EXPECT_EQ(Written(), "* Теперь здесь точно ничего нет...");
    }
    EXPECT_EQ(Cell(FlagSlaverRadio), value);
  }
  // Searched after the frequency was learnt, the radio still works at the gate.
  SetCells({{FlagSlaverRadio, 100}});
  // A search that still counted would itself leave 101 in the cell, so the cell alone proves
  // little here. The visible exit grid shows that the radio call did its work.
  Use(4, 0);
  S().SceneNo = 45;
  F().UseRadio();
  EXPECT_EQ(Cell(FlagSlaverRadio), 101);
  EXPECT_TRUE(F().ExitGridToMap2.Visible);
}

TEST_F(Science, AFindWithAFullInventoryWaitsForTheReturn) {
  // With 5 searches counted, the next one is the find. Without room the cell has to stay at 5,
  // because moving on to 6 would lose the radio for good.
  SetCells({{FlagSlaverRadio, 5}});
  FillInventory(ItemStimpak);
  ClearLog();
  Use(4, 0);
  EXPECT_EQ(Message(), "Нет места в инвентаре!");
  EXPECT_EQ(Written(), "");
  EXPECT_EQ(Cell(FlagSlaverRadio), 5);
  DismissMessage();

  // The junkie's fruit and coins wait together.
  const int money = S().Money;
  Use(4, 2);
  EXPECT_EQ(Cell(FlagJunkieRobbed), 0);
  // The coins need no slot, yet they must not be paid while the fruit has no room. The robbed cell
  // stays 0, so paying early would give two more coins at each try.
  EXPECT_EQ(S().Money, money);
  DismissMessage();

  // Freeing one slot is enough: the same search now succeeds from the unchanged count, fills that
  // very slot and moves the cell from 5 to 6.
  S().InvItems[30] = ItemNone;
  Use(4, 0);
  EXPECT_EQ(S().InvItems[30], ItemRadio);
  EXPECT_EQ(Cell(FlagSlaverRadio), 6);
}

// The boxes' ammunition and mentats come together or wait together.
TEST_F(Science, ATwoItemFindWaitsForTwoFreeSlots) {
  for (int free : {0, 1, 2}) {
    SCOPED_TRACE(free);
    SetCells({{FlagBoxesSearched, 4}});
    FillInventory(ItemStimpak);
    // Slots are emptied from index 30 downwards, so one free slot means 30 and two mean 29 and 30.
    // The finds then go in from the lower index up, the ammunition in 29 and the mentats in 30.
    for (int k = 0; k < free; ++k) S().InvItems[30 - k] = ItemNone;
    ClearLog();
    Use(8, 1);
    if (free < 2) {
      EXPECT_EQ(Message(), "Нет места в инвентаре!");
      EXPECT_EQ(Written(), "");
      EXPECT_EQ(Cell(FlagBoxesSearched), 4);
      // With one slot free it must still be empty afterwards. A check made item by item would have
      // put the ammunition there and then failed on the mentats.
      EXPECT_EQ(S().InvItems[30], free ? ItemNone : ItemStimpak);
      DismissMessage();
    } else {
      EXPECT_EQ(Message(), "");
      EXPECT_EQ(Written(), "* Ты нашел упаковку патронов и Ментат.");
      EXPECT_EQ(Cell(FlagBoxesSearched), 5);
      EXPECT_EQ(S().InvItems[29], ItemAmmoPack);
      EXPECT_EQ(S().InvItems[30], ItemMentats);
    }
  }
}

// The second use starts from the state the first one left. It must add neither fruit nor coins,
// which only the robbed cell can prevent, as there is plenty of room.
TEST_F(Science, TheJunkiesPocketsHoldAFruitAndTwoCoinsOnce) {
  SetCells({});
  SetInventory({});
  const int money = S().Money;
  ClearLog();
  Use(4, 2);
  EXPECT_EQ(Written(), "* Пройдясь по карманам наркомана ты нашел фрукт и две монеты.");
  EXPECT_EQ(Items(), std::vector<int>{ItemMutantFruit});
  EXPECT_EQ(S().Money, money + 2);
  EXPECT_EQ(Cell(FlagJunkieRobbed), 1);
  ClearLog();
  Use(4, 2);
  EXPECT_EQ(Written(), "* Пройдясь по карманам наркомана ты ничего не нашел.");
  EXPECT_EQ(S().Money, money + 2);
  EXPECT_EQ(Items(), std::vector<int>{ItemMutantFruit});
}

TEST_F(Science, TheGoodsTableIsLookedOverOnceAndThenStolenFrom) {
  SetCells({});
  SetInventory({});
  ClearLog();
  // A die of 1 against the fixture's luck of 5 is good enough for a theft by the margin in the
  // rows below. The empty inventory therefore shows that the first use only looks.
  Use(5, 3, 1);
  EXPECT_EQ(Written(), "* Стол набит товарами. Они очень аккуратно разложены и готовы продаться.");
  EXPECT_EQ(Cell(FlagGoodsTableSeen), 1);
  EXPECT_TRUE(Items().empty());

  // In these rows luck must beat the die by at least two: 10 against 8 and 8 against 6 succeed,
  // while 5 against 4 and 8 against 7 are caught. The die also picks the loot, ammunition at 5 and
  // jet at 6 and 8.
  const struct {
    int luck, roll;
    const char* line;
    int item, caught;
  } tries[] = {
      {5, 4, "* Тебя поймали и по этому ты так ничего и не своровал...", ItemNone, 1},
      {10, 8, "* Кажется тебе удалось свиснуть упаковку джета...", ItemJet, 1},  // caught before: still tried
      {10, 5, "* Кажется тебе удалось свиснуть пачку патронов...", ItemAmmoPack, 0},
      {8, 6, "* Кажется тебе удалось свиснуть упаковку джета...", ItemJet, 0},
      {8, 7, "* Тебя поймали и по этому ты так ничего и не своровал...", ItemNone, 1},
  };
  for (const auto& t : tries) {
    // The caught cell starts at 1 only in the row that expects both loot and a 1, the thief caught
    // earlier. In the failing rows it starts at 0, so the 1 found afterwards was set by the
    // failure itself.
    SetCells({{FlagGoodsTableSeen, 1}, {FlagCaughtByTubby, t.caught == 1 && t.item != ItemNone ? 1 : 0}});
    SetInventory({});
    S().Luck = t.luck;
    ClearLog();
    Use(5, 3, t.roll);
    EXPECT_EQ(Written(), t.line) << t.luck << "/" << t.roll;
    EXPECT_EQ(Items(), t.item ? std::vector<int>{t.item} : std::vector<int>{}) << t.luck << "/" << t.roll;
    EXPECT_EQ(Cell(FlagCaughtByTubby), t.caught) << t.luck << "/" << t.roll;
  }
}

// Luck has to be strictly above the die: 8 against 7 robs him, 7 against 7 does not. A failure
// leaves the cell at 0, so another try is open. In the last row 10 against 10 would fail as well,
// so its different line shows that the robbed cell is looked at first.
TEST_F(Science, TheGamblerIsRobbedOnLuckAndOnlyOnce) {
  const struct {
    int luck, roll, robbed;
    const char* line;
    int coins, robbedAfter;
  } cases[] = {
      {1, 1, 0, "* Тебе не удалось своровать деньги у азартного игрока.", 0, 0},
      {8, 7, 0, "* Тебе удалось своровать у азарнтного игрока 19 монет.", 19, 1},
      {7, 7, 0, "* Тебе не удалось своровать деньги у азартного игрока.", 0, 0},
      {10, 10, 1, "* У игрока больше ничего нет.", 0, 1},
  };
  for (const auto& c : cases) {
    SetCells({{FlagGamblerRobbed, c.robbed}});
    S().Luck = c.luck;
    // Money carries over from row to row, so it is read again before each use and only the gain is
    // compared.
    const int money = S().Money;
    ClearLog();
    Use(6, 1, c.roll);
    EXPECT_EQ(Written(), c.line);
    EXPECT_EQ(S().Money, money + c.coins) << c.line;
    EXPECT_EQ(Cell(FlagGamblerRobbed), c.robbedAfter) << c.line;
  }
}

// The rows are successive uses of the same boxes, each with everything carried so far, so they
// cannot be reordered. The first and fourth searches write a line but give nothing.
TEST_F(Science, TheBoxesGiveBoozeASkinAndThenAmmunitionWithMentats) {
  SetCells({});
  SetInventory({});
  const struct {
    const char* line;
    std::vector<int> items;
  } uses[] = {
      {"* Кажется в коробках что-то есть.", {}},
      {"* Еге. Бутылка буза.", {ItemBooze}},
      {"* Чуть дальше ты нащупал шкурку гекко.", {ItemBooze, ItemGoldenSkin}},
      {"* Кажется на самом дне еще что-то есть.", {ItemBooze, ItemGoldenSkin}},
      {"* Ты нашел упаковку патронов и Ментат.", {ItemBooze, ItemGoldenSkin, ItemAmmoPack, ItemMentats}},
      {"* В коробках больше ничего нет.", {ItemBooze, ItemGoldenSkin, ItemAmmoPack, ItemMentats}},
      {"* В коробках больше ничего нет.", {ItemBooze, ItemGoldenSkin, ItemAmmoPack, ItemMentats}},
  };
  for (const auto& u : uses) {
    ClearLog();
    Use(8, 1);
    EXPECT_EQ(Written(), u.line);
    EXPECT_EQ(Items(), u.items) << u.line;
  }
  // Each of the seven searches adds one. The finds therefore come at counts 1, 2 and 4 before the
  // search, which is why the full inventory cases start the cell at 4.
  EXPECT_EQ(Cell(FlagBoxesSearched), 7);

  // The fifth search needs room for both its finds.
  SetCells({{FlagBoxesSearched, 4}});
  // Thirty items leave one slot free, enough for either find alone but not for both. Comparing the
  // whole list afterwards shows that no half of the pair was handed over.
  std::vector<int> all_but_one(30, ItemStimpak);
  SetInventory(all_but_one);
  ClearLog();
  Use(8, 1);
  EXPECT_EQ(Message(), "Нет места в инвентаре!");
  EXPECT_EQ(Cell(FlagBoxesSearched), 4);
  EXPECT_EQ(Items(), all_but_one);
  EXPECT_EQ(Written(), "");
}

// Both ends of the range are silent, 0 and 3, so the handler has to match 1 and 2 exactly and
// cannot treat every non-zero value alike.
TEST_F(Science, TheStillShowsWhetherItIsBroken) {
  const struct {
    int still;
    const char* line;
  } cases[] = {
      {0, ""}, {1, "* Этот аппарат действительно сломан."}, {2, "* Этот аппарат выглядит, как новенький."}, {3, ""}};
  for (const auto& c : cases) {
    SetCells({{FlagBeckyStill, c.still}});
    ClearLog();
    Use(8, 0);
    EXPECT_EQ(Written(), c.line) << c.still;
  }
}

// Science must exceed the die by two, as 6 against 4 passes and 5 against 4 fails, and
// intelligence must be at least 5. The two tests are made independently: when both fail, both
// lines are written, science first. Only passing both sets the cell and raises science by one.
TEST_F(Science, TheOutpostComputerFaultNeedsSkillAgainstTheDieAndIntelligence) {
  const struct {
    int science, intelligence, roll;
    const char* lines;
    int cell, scienceAfter;
  } cases[] = {
      {6, 5, 4, "* Кажется видеокарта отошла. Да, точно. Отошла видеокарта.|* Ты стал лучше разбираться в науке.", 1, 7},
      {5, 5, 4, "* Тебе не удалось установить причину поломки компьютера.", 0, 5},
      {9, 4, 4, "* У тебя нехватает интелекта для установления причины поломки.", 0, 9},
      {2, 4, 4,
       "* Тебе не удалось установить причину поломки компьютера.|* У тебя нехватает интелекта для установления причины "
       "поломки.",
       0, 2},
  };
  for (const auto& c : cases) {
    SetCells({});
    S().ScienceSkill = c.science;
    S().Intelligence = c.intelligence;
    ClearLog();
    Use(9, 2, c.roll);
    EXPECT_EQ(Written(), c.lines);
    EXPECT_EQ(Cell(FlagOutpostComputer), c.cell) << c.lines;
    EXPECT_EQ(S().ScienceSkill, c.scienceAfter) << c.lines;
  }
  ClearLog();
  SetCells({{FlagOutpostComputer, 1}});
  // Science 2 and intelligence 4 are left over from the last row and would fail both tests. The
  // answer shows that the cell is looked at before either of them.
  Use(9, 2);
  EXPECT_EQ(Written(), "* Ты уже разобрался в неполадках. Пора починить его наконец!");
  EXPECT_FALSE(F().TalkFRM.Visible);

  // Repaired, it opens its menu.
  SetCells({{FlagOutpostComputer, 2}});
  ClearLog();
  Use(9, 2);
  EXPECT_EQ(S().TalkNode, 340);
  EXPECT_TRUE(F().TalkFRM.Visible);
  EXPECT_EQ(Written(), "");
}

// Here equal luck is enough, 5 against a die of 5, unlike the gambler's strict comparison. Science
// 7 fails even with luck 10 against 1, so luck cannot make up for skill.
TEST_F(Science, TheRobotTerminalsPasswordNeedsScienceEightAndLuck) {
  const struct {
    int science, luck, roll;
    bool cracked;
  } cases[] = {{8, 5, 5, true}, {12, 10, 10, true}, {7, 10, 1, false}, {8, 4, 5, false}};
  for (const auto& c : cases) {
    S().ScienceSkill = c.science;
    S().Luck = c.luck;
    // A cracked row leaves node 501 and the conversation open. Both are reset, or the failing rows
    // would be judged on what an earlier row left.
    S().TalkNode = 0;
    F().TalkFRM.Visible = false;
    ClearLog();
    Use(16, 0, c.roll);
    EXPECT_EQ(Written(), c.cracked ? "* Пароль взломан." : "* Тебе неудалось взломать пароль компьютера.");
    EXPECT_EQ(F().TalkFRM.Visible, c.cracked);
    EXPECT_EQ(S().TalkNode, c.cracked ? 501 : 0);
  }
}

TEST_F(Science, TheOutpostAndTentShelvesOpenOnTheContainerScreen) {
  const struct {
    int scene, unit, kind;
    const char* line;
  } cases[] = {
      {9, 1, 1, "* Ты копаешься в своей полке."},
      {9, 3, 2, "* Ты копаешься в служебной полке."},
      {16, 1, 10, "* Ты копаешься на полке Зейна Дрокера."},
  };
  for (const auto& c : cases) {
    ClearLog();
    Use(c.scene, c.unit);
    EXPECT_TRUE(F().ShelfTakerFRM.Visible);
    EXPECT_EQ(S().ShelfKind, c.kind);
    EXPECT_EQ(Written(), c.line);
    // The shelf is left by its own button, so that the next row's visible screen comes from its
    // own use.
    PressAndRelease(F().ShelfExitBtn);
  }
  // The tent shelf's start contents.
  Use(16, 1);
  EXPECT_EQ(S().ShelfItems[9], ItemSniperRifle);
  EXPECT_EQ(S().ShelfItems[23], ItemMentats);
  // Index 23 is filled and 24 is empty, which pins where the starting contents end.
  EXPECT_EQ(S().ShelfItems[24], ItemNone);
}

}  // namespace
}  // namespace korvessa::testing
