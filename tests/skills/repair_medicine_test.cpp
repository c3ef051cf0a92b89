// Repair and medicine: Becky's still with its caps, the outpost computer from
// fault to menu, Korgan's locker (his bark, learning, lockpicks), the junkie's
// wounds and the units that only answer.
#include "tests/skills/skills_fixture.h"

namespace korvessa::testing {
namespace {

// The handlers run straight through Act, with no menu opened first. Where a test leaves the die
// out it is 4, and the skill values it sets are chosen against that.
class RepairAndMedicine : public SkillsTest {
 protected:
  void Repair(int scene, int unit, int roll = 4) { Act(Skill::Repair, scene, unit, roll); }
  void Treat(int scene, int unit, int roll = 4) { Act(Skill::Medicine, scene, unit, roll); }
};

// Written() is compared as a whole, so spelling, spaces and the order of the lines are all part of
// what is expected.
constexpr const char* kStillMended = "* Отлично! Ты починил самогонный аппарат Бекки. (Интелект +1, Ремонт + 1)";
constexpr const char* kStillFailed = "* Тебе не удалось его починить.";

TEST_F(RepairAndMedicine, TheStillNeedsIntelligenceAndRepairAgainstTheDie) {
  // Intelligence 4 fails even with Repair 9 at die 1, while 5 is enough. Repair must reach the
  // die: 1 against 1 mends the still, 1 against 2 does not. A skill at 10 stays there and writes
  // its cap line instead; with both at 10 the mended line is gone too, yet the cell still goes to
  // 2. Cells 0 and 2 write nothing and change nothing.
  const struct {
    int still, repair, intelligence, roll;
    std::string lines;
    int stillAfter, repairAfter, intelligenceAfter;
  } cases[] = {
      {1, 9, 4, 1, kStillFailed, 1, 9, 4},
      {1, 1, 5, 1, kStillMended, 2, 2, 6},
      {1, 1, 5, 2, kStillFailed, 1, 1, 5},
      {1, 10, 5, 3, std::string(kStillMended) + "|* Умение не может быть больше 10.", 2, 10, 6},
      {1, 10, 10, 3, "* Умение не может быть больше 10.|* Параметр интелекта не может быть больше 10.", 2, 10, 10},
      {0, 10, 10, 1, "", 0, 10, 10},
      {2, 10, 10, 1, "", 2, 10, 10},
  };
  for (const auto& c : cases) {
    // A mended still raises the cell and both figures, so each row sets all three again before it
    // acts.
    SetCells({{FlagBeckyStill, c.still}});
    S().RepairSkill = c.repair;
    S().Intelligence = c.intelligence;
    ClearLog();
    Repair(8, 0, c.roll);
    EXPECT_EQ(Written(), c.lines);
    EXPECT_EQ(Cell(FlagBeckyStill), c.stillAfter) << c.lines;
    EXPECT_EQ(S().RepairSkill, c.repairAfter) << c.lines;
    EXPECT_EQ(S().Intelligence, c.intelligenceAfter) << c.lines;
  }
}

TEST_F(RepairAndMedicine, TheOutpostComputerIsFoundOutThenRepairedThenOpens) {
  SetCells({});
  S().ScienceSkill = 6;
  S().Intelligence = 5;
  S().RepairSkill = 3;
  // One run in order, not separate cases: nothing is reset between the steps, and each `cell` is
  // what the next step starts from. Repair before Science leaves the cell at 0 even at die 1. With
  // Repair set to 3, die 2 fails and die 1 succeeds, so merely reaching the die, enough for the
  // still, is not enough here.
  const struct {
    Skill skill;
    int roll;
    const char* line;
    int cell;
  } steps[] = {
      {Skill::Repair, 1, "* В начале нужно установить причину поломки.", 0},
      {Skill::Science, 4, "* Ты стал лучше разбираться в науке.", 1},
      {Skill::Repair, 2, "* Попытка починить компьютер обернулась неудачей.", 1},
      {Skill::Repair, 1, "* Есть. Тебе удалось починить компьютер аванпоста.", 2},
      {Skill::Repair, 1, "* Ты уже починил компьютер.", 2},
  };
  for (const auto& s : steps) {
    ClearLog();
    Act(s.skill, 9, 2, s.roll);
    EXPECT_TRUE(Logged(s.line)) << s.line;
    EXPECT_EQ(Cell(FlagOutpostComputer), s.cell) << s.line;
  }
  // Still closed after every step, the repair included, so it is the next action that opens the
  // conversation.
  EXPECT_FALSE(F().TalkFRM.Visible);
  // Die 9 is above the Science of 6 set at the start: once the cell is 2, the menu at node 340
  // opens whatever the die says.
  Act(Skill::Science, 9, 2, 9);
  EXPECT_TRUE(F().TalkFRM.Visible);
  EXPECT_EQ(S().TalkNode, 340);
}

// Skill 9, die 1 and the professional set would open the locker were Korgan away, so his visible
// figure alone is what stops the player. The other locker tests hide AddictMan for this reason.
TEST_F(RepairAndMedicine, KorganGuardsHisLockerWhileHeIsThere) {
  F().AddictMan.Visible = true;
  S().PlayerName = "Ким";
  S().RepairSkill = 9;
  SetInventory({ItemProLockpicks});
  // He uses the player's name only once the met cell is 1.
  const struct {
    int met;
    const char* bark;
  } cases[] = {{0, "Эй ты! А ну отойди от моего ящика!"}, {1, "Рядовой Ким! Это МОЙ шкафчик, ясно?"}};
  for (const auto& c : cases) {
    SetCells({{FlagMetKorgan, c.met}});
    ClearLog();
    Repair(9, 0, 1);
    EXPECT_EQ(F().NPCMsg.Caption, c.bark);
    EXPECT_EQ(F().NPCMsg.Left, 112);
    EXPECT_EQ(F().NPCMsg.Top, 96);
    // The bark goes to its own label and leaves the log empty.
    EXPECT_EQ(Written(), "");
    EXPECT_EQ(Cell(FlagLockerOpened), 0);
    EXPECT_EQ(Items(), std::vector<int>{ItemProLockpicks});
  }
  // Each bark has its full three seconds.
  Advance(2000);
  // Barks again 2000 ms into the last bark. After 2000 ms more the first one's three seconds are
  // long over (4000 ms), so a caption still up shows that the time began anew; 1100 ms later the
  // second has had 3100 ms and is gone.
  Repair(9, 0, 1);
  Advance(2000);
  EXPECT_EQ(F().NPCMsg.Caption, "Рядовой Ким! Это МОЙ шкафчик, ясно?");
  Advance(1100);
  EXPECT_EQ(F().NPCMsg.Caption, "");
  // A name longer than the name box takes (an older game's) he cuts short.
  S().PlayerName = "Константин" + std::string(1000, 'x');
  Repair(9, 0, 1);
  // 24 letters of the name are kept, the 10 of "Константин" and 14 of the x's, and the ellipsis
  // comes after them.
  EXPECT_EQ(F().NPCMsg.Caption, "Рядовой Константин" + std::string(14, 'x') + "…! Это МОЙ шкафчик, ясно?");
}

TEST_F(RepairAndMedicine, ALowSkillLearnsAtTheLockerThenNeedsLockpicks) {
  F().AddictMan.Visible = false;
  SetCells({});
  SetInventory({ItemStimpak});
  S().RepairSkill = 2;
  ClearLog();
  // Skill 2 learns without any lockpicks in the pack, so the lesson comes before the search for
  // them. The same action at skill 3 teaches nothing more and asks for the lockpicks.
  Repair(9, 0);
  EXPECT_EQ(Written(),
            "* Ты приобрел некоторые навыки во взломе замков, но взломать этот тебе не удалось.|* (Ремонт +1)");
  EXPECT_EQ(S().RepairSkill, 3);
  ClearLog();
  Repair(9, 0);
  EXPECT_EQ(Written(), "* У тебя нет набора отмычек.");
  EXPECT_EQ(S().RepairSkill, 3);
  EXPECT_EQ(Cell(FlagLockerOpened), 0);
}

TEST_F(RepairAndMedicine, LockpicksOpenTheLockerByTheFirstSetCarried) {
  F().AddictMan.Visible = false;
  const std::string easy = "* Ты легко взломал  замок ящика.|* Ты приобрел винтовку Гаусс..";
  const std::string hard = "* Ты с трудом взломал  замок ящика.|* Ты приобрел винтовку Гаусс..";
  const std::string failed = "* Тебе не удалось взломать замок ящика..";
  // All at die 4. The professional set opens at 5 and fails at 4; the plain set opens at 8 and
  // fails at 6. In the sixth row skill 6 is too little for the plain set but does not end the
  // attempt: the professional set further on opens the locker, hence the easy line.
  const struct {
    const char* name;
    std::vector<int> inventory;
    int repair;
    std::string lines;
  } cases[] = {
      {"professional, skill at the die + 1", {ItemStimpak, ItemProLockpicks}, 5, easy},
      {"professional, skill below", {ItemProLockpicks}, 4, failed},
      {"plain, skill at the die + 4", {ItemLockpicks}, 8, hard},
      {"plain, skill below the die + 1", {ItemLockpicks}, 4, failed},
      {"plain, skill between", {ItemLockpicks}, 6, failed},
      {"plain between, professional later", {ItemLockpicks, ItemJet, ItemProLockpicks}, 6, easy},
      {"plain failing, professional later unused", {ItemLockpicks, ItemProLockpicks}, 3, failed},
      {"none", {ItemJet, ItemStimpak}, 9, "* У тебя нет набора отмычек."},
  };
  for (const auto& c : cases) {
    SetCells({});
    SetInventory(c.inventory);
    S().RepairSkill = c.repair;
    ClearLog();
    Repair(9, 0, 4);
    EXPECT_EQ(Written(), c.lines) << c.name;
    const bool opened = c.lines == easy || c.lines == hard;
    EXPECT_EQ(Cell(FlagLockerOpened), opened ? 2 : 0) << c.name;
    // The rifle joins the end of the list and the lockpicks stay, since opening does not use them
    // up.
    std::vector<int> after = c.inventory;
    if (opened) after.push_back(ItemGaussRifle);
    EXPECT_EQ(Items(), after) << c.name;
  }
}

TEST_F(RepairAndMedicine, AnOpenedLockerSaysSoAndAFullInventoryKeepsItShut) {
  F().AddictMan.Visible = false;
  S().RepairSkill = 9;
  SetInventory({ItemProLockpicks});
  // Cells 1 and 2 both count as emptied, so neither gives a second rifle.
  for (int opened : {1, 2}) {
    SetCells({{FlagLockerOpened, opened}});
    ClearLog();
    Repair(9, 0, 1);
    EXPECT_EQ(Written(), "* В ящике ничего нет.");
    EXPECT_EQ(Items(), std::vector<int>{ItemProLockpicks});
  }

  SetCells({});
  // With no room the cell stays 0, so the rifle is not lost: the same action works once a slot is
  // free, and the rifle lands in that slot.
  FillInventory(ItemProLockpicks);
  ClearLog();
  Repair(9, 0, 1);
  EXPECT_EQ(Message(), "Нет места в инвентаре!");
  EXPECT_EQ(Cell(FlagLockerOpened), 0);
  EXPECT_EQ(Written(), "");
  DismissMessage();
  S().InvItems[30] = ItemNone;
  Repair(9, 0, 1);
  EXPECT_EQ(S().InvItems[30], ItemGaussRifle);
  EXPECT_EQ(Cell(FlagLockerOpened), 2);
}

TEST_F(RepairAndMedicine, TheJunkiesWoundsAreTreatedOnceWithEnoughSkill) {
  SetCells({});
  S().MedicSkill = 3;
  ClearLog();
  Treat(4, 2);
  EXPECT_EQ(Written(), "* У тебя нехватает мастерства, чтобы вылечить наркомана...");
  EXPECT_EQ(Cell(FlagJunkieHealed), 0);

  S().MedicSkill = 4;
  ClearLog();
  Treat(4, 2);
  // One action writes both lines: the cure, then the answer that a healed junkie gives. The next
  // treatment writes only the second, and the skill stays at 5.
  EXPECT_EQ(Written(),
            "* Тебе удалось вылечить раны наркомана. (Медицина +1)|* Наркоман уже вылечен тобой. Он тебе очень "
            "благодарен...");
  EXPECT_EQ(S().MedicSkill, 5);
  EXPECT_EQ(Cell(FlagJunkieHealed), 1);

  ClearLog();
  Treat(4, 2);
  EXPECT_EQ(Written(), "* Наркоман уже вылечен тобой. Он тебе очень благодарен...");
  EXPECT_EQ(S().MedicSkill, 5);
}

TEST_F(RepairAndMedicine, UnitsThatOnlyAnswerAreKeyedByScreenAndUnit) {
  const struct {
    Skill skill;
    // `still` matters only to the rows at 8/0, where the answer to Medicine depends on it: a line
    // at 1, silence at 2. An empty `line` means that nothing may be written.
    int scene, unit, still;
    const char* line;
  } cases[] = {
      {Skill::Repair, 4, 0, 0, "* Не пытайся починить газетный автомат. Ты все равно не сможешь этого сделать."},
      {Skill::Repair, 8, 1, 0, "* Ты не можешь починить эти коробки."},
      {Skill::Repair, 8, 2, 0, "* Ты не можешь починить эти коробки."},
      {Skill::Repair, 9, 3, 0, "* Служебная полка выглядит, как новенькая."},
      {Skill::Repair, 2, 0, 0, ""},
      {Skill::Medicine, 5, 11, 0, "* Ты не сможешь вылечить Патрика."},
      {Skill::Medicine, 10, 0, 0, "* Собираешься воскресить сослуживца?"},
      {Skill::Medicine, 10, 3, 0, "* Собираешься воскресить сослуживца?"},
      {Skill::Medicine, 11, 3, 0, "* Хирургические опыты над трупами врагов?"},
      {Skill::Medicine, 8, 0, 1, "* Его нужно чинить, а не лечить."},
      {Skill::Medicine, 8, 0, 2, ""},
      {Skill::Medicine, 1, 2, 0, ""},
      {Skill::Medicine, 15, 1, 0, ""},
      {Skill::Medicine, 16, 0, 0, ""},
  };
  for (const auto& c : cases) {
    SetCells({{FlagBeckyStill, c.still}});
    ClearLog();
    Act(c.skill, c.scene, c.unit, 4);
    EXPECT_EQ(Written(), c.line) << c.scene << "/" << c.unit;
  }
}

}  // namespace
}  // namespace korvessa::testing
