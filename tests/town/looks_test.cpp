// Looking at a unit: one fixed line per scene and unit, into the log.
#include <set>

#include "tests/support/game_fixture.h"

namespace korvessa::testing {
namespace {

// Drives LookAtUnit over pairs of scene and unit and compares what it adds to the log label. Look
// empties the label, writes SceneNo and SelectedUnit straight into the state and never runs the
// scene set-up. It leaves the scene and unit selected, and later steps rely on that when they call
// StartTalk or LookAtUnit again without choosing anything.
class LookTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartToMainMenu();
  }
  // The log after looking at (scene, unit) from an empty log.
  std::string Look(int scene, int unit) {
    F().MsgBoxLbl.Caption = "";
    S().SceneNo = scene;
    S().SelectedUnit = unit;
    F().LookAtUnit();
    return F().MsgBoxLbl.Caption;
  }
};

TEST_F(LookTest, TheLinesAreTheLogsOwnWithTheirBlanks) {
  const struct {
    int scene, unit;
    const char* line;
  } cases[] = {
      {2, 0, "* Ты видишь человека с большой лысиной на голове. \r\n"},  // the trailing blank
      {5, 0, "* Ты видишь лысого мужчину  со сморщенным лицом. Это Табби.\r\n"},  // two blanks
      {9, 11, "* Ты видишь Коргана, начальника северо-западного аванпоста.\r\n"},
      {6, 11, "* Этот человек олтдыхает после долгого пути.\r\n"},
      {7, 11, "* Этот человек олтдыхает после долгого пути.\r\n"},  // the same caravaneer
      {16, 1, "* Ты видишь: небольшая полка.\r\n"},
      {16, 11, ""},  // Zane
      {1, 3, ""},    // off the panel
      {0, 21, ""},   // battle figures have no look
  };
  for (const auto& c : cases) EXPECT_EQ(Look(c.scene, c.unit), c.line) << c.scene << "/" << c.unit;
  // With a start position of 0, rfind can match only at the very beginning, so this checks a
  // prefix.
  EXPECT_EQ(Look(6, 3).rfind("* Ты видишь ", 0), 0u);  // Dean
}

TEST_F(LookTest, EveryClickableUnitButZaneHasALine) {
  const std::set<std::pair<int, int>> silent = {{1, 3}, {4, 3}, {7, 3}, {8, 3}, {16, 2}, {16, 3}, {16, 11}};
  const std::set<std::pair<int, int>> noFigure = {{2, 11}, {3, 11}, {4, 11}, {8, 11}, {10, 11}, {11, 11},
                                                  {15, 11}};
  for (int scene : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16}) {
    for (int unit : {0, 1, 2, 3, 11}) {
      // The comparison below works both ways: a talkative unit without a line fails, and so does a
      // line for a pair in either set, such as Zane at 16/11.
      const bool quiet = silent.count({scene, unit}) || noFigure.count({scene, unit});
      const std::string log = Look(scene, unit);
      EXPECT_EQ(log.empty(), quiet) << scene << "/" << unit;
      if (!log.empty()) {
        EXPECT_EQ(log.rfind("* ", 0), 0u) << scene << "/" << unit;
      }
    }
  }
}

TEST_F(LookTest, ThingsThatDoNotTalkSayOnTalkWhatALookSays) {
  for (auto [scene, unit] : {std::pair{4, 0}, std::pair{5, 3}}) {
    const std::string look = Look(scene, unit);
    F().MsgBoxLbl.Caption = "";
    // StartTalk acts on the pair Look has just selected; the log was emptied first, so only its
    // own text is compared.
    F().StartTalk();
    EXPECT_EQ(F().MsgBoxLbl.Caption, look);
  }
}

TEST_F(LookTest, LookingTwiceLogsTwice) {
  Look(8, 1);
  F().LookAtUnit();
  EXPECT_EQ(F().MsgBoxLbl.Caption, "* Ты видишь картонные коробки.\r\n* Ты видишь картонные коробки.\r\n");
}

}  // namespace
}  // namespace korvessa::testing
