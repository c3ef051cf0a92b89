// The skill menu: opened from the unit menu's skill icon, its hover colours,
// cancel, the start every action shares, and units that no table answers.
#include "tests/skills/skills_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

constexpr Color kGreen = 0x0000FF00;
constexpr Color kYellow = 0x0000FFFF;

class SkillMenu : public SkillsTest {
 protected:
  // As a right press on a unit leaves the screen: the unit menu up, the town panel off.
  void UnitMenuOpen() {
    F().UnitMenu.Move(200, 60);
    F().UnitMenu.Visible = true;
    F().TownFRM.Enabled = false;
  }
  std::vector<Label*> Labels() {
    return {&F().UseSkillSience, &F().UseSkillRepair, &F().UseSkillMedic, &F().UseSkillCancel};
  }
};

TEST_F(SkillMenu, TheSkillIconOpensTheMenuAndCancelClosesIt) {
  EXPECT_FALSE(F().UseSkillFRM.Visible);
  EXPECT_EQ(F().UseSkillFRM.Width, 227);
  EXPECT_EQ(F().UseSkillFRM.Height, 125);
  UnitMenuOpen();
  F().UseSkillRepair.ForeColor = kYellow;  // lit at the last closing
  const int clicks = F().PipSound.Starts();
  Click(F().UnitSkill);
  EXPECT_FALSE(F().UnitMenu.Visible);
  EXPECT_FALSE(F().TownFRM.Enabled);
  EXPECT_TRUE(F().UseSkillFRM.Visible);
  EXPECT_EQ(F().PipSound.Starts(), clicks + 1);
  for (Label* l : Labels()) EXPECT_EQ(l->ForeColor, kGreen) << l->Caption;

  // The pointer lights the line under it alone.
  for (Label* over : Labels()) {
    App().MoveOver(*over);
    for (Label* l : Labels()) EXPECT_EQ(l->ForeColor, l == over ? kYellow : kGreen) << over->Caption;
  }

  ClearLog();
  Click(F().UseSkillCancel);
  EXPECT_FALSE(F().UseSkillFRM.Visible);
  EXPECT_TRUE(F().TownFRM.Enabled);
  EXPECT_EQ(F().PipSound.Starts(), clicks + 2);
  EXPECT_EQ(Written(), "");
}

TEST_F(SkillMenu, EveryActionClosesTheMenuAndFreesTheTownPanel) {
  // Pairs with no row do nothing more: the extra figure in Klamath and the
  // tent, a spot off the screen, the figures of the battle screens.
  const struct {
    int scene, unit;
  } silent[] = {{1, 11}, {16, 11}, {4, 3}, {45, 21}, {200, 21}, {0, 22}, {12, 0}};
  for (auto action : {&Form1::UseSkillSience_Click, &Form1::UseSkillRepair_Click, &Form1::UseSkillMedic_Click}) {
    for (auto [scene, unit] : silent) {
      UnitMenuOpen();
      Click(F().UnitSkill);
      S().SceneNo = scene;
      S().SelectedUnit = unit;
      const GameState before = S();
      const int clicks = F().PipSound.Starts();
      ClearLog();
      (F().*action)();
      EXPECT_FALSE(F().UseSkillFRM.Visible);
      EXPECT_TRUE(F().TownFRM.Enabled);
      EXPECT_EQ(F().PipSound.Starts(), clicks + 1);
      EXPECT_EQ(Written(), "") << scene << "/" << unit;
      EXPECT_EQ(S().QuestFlags, before.QuestFlags) << scene << "/" << unit;
      EXPECT_EQ(S().InvItems, before.InvItems) << scene << "/" << unit;
      EXPECT_FALSE(F().TalkFRM.Visible);
    }
  }
}

TEST_F(SkillMenu, TheMenusLinesActOnTheSelectedUnit) {
  const struct {
    Label* line;
    const char* logged;
  } cases[] = {
      {&F().UseSkillSience, "* Вывеска Бакнеров не представляет никакой  научной ценности."},
      {&F().UseSkillRepair, "* Вывеска не нуждается в починке."},
      {&F().UseSkillMedic, ""},  // nobody to treat at the sign
  };
  for (const auto& c : cases) {
    S().SceneNo = 1;
    S().SelectedUnit = 0;
    UnitMenuOpen();
    Click(F().UnitSkill);
    ClearLog();
    Click(*c.line);
    EXPECT_EQ(Written(), c.logged);
    EXPECT_FALSE(F().UseSkillFRM.Visible);
  }
}

TEST_F(SkillMenu, AtTheOutpostTheShelvesAndTheComputerAnswerBothClicks) {
  S().SceneNo = 9;
  F().SetupScene();
  Advance(1000);

  // The left click is the science action itself.
  Click(F().MapUnit[1]);
  EXPECT_TRUE(F().ShelfTakerFRM.Visible);
  EXPECT_EQ(S().ShelfKind, 1);
  PressAndRelease(F().ShelfExitBtn);
  Advance(1000);
  S().QuestFlags[FlagOutpostComputer] = 2;
  Click(F().MapUnit[2]);
  EXPECT_TRUE(F().TalkFRM.Visible);
  EXPECT_EQ(S().TalkNode, 340);
  F().TalkFRM.Visible = false;
  Advance(1000);

  // The right press, the skill icon and "Наука" come to the same.
  PressAndRelease(F().MapUnit[3], kRightButton);
  ASSERT_TRUE(F().UnitMenu.Visible);
  Click(F().UnitSkill);
  ASSERT_TRUE(F().UseSkillFRM.Visible);
  EXPECT_FALSE(F().TownFRM.Enabled);
  Click(F().UseSkillSience);
  EXPECT_TRUE(F().ShelfTakerFRM.Visible);
  EXPECT_EQ(S().ShelfKind, 2);
  EXPECT_TRUE(F().TownFRM.Enabled);
}

}  // namespace
}  // namespace korvessa::testing
