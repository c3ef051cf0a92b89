// Talking to a unit: the entry node (the last true test of its row wins), the
// battle figures' rows, the units that only give a log line, the remarks.
#include "items/catalogue.h"
#include "talk/quest_cells.h"
#include "tests/support/game_fixture.h"

namespace korvessa::testing {
namespace {

class Entry : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartOnGameScreen();
    F().TownFRM.Visible = true;
    F().TalkNodes = &EveryTalkNode();
  }
  // Talks to (scene, unit) with the given cells; returns the node shown, 0 for none.
  int Talk(int scene, int unit, std::initializer_list<std::pair<int, int>> cells = {}, int kind = 0) {
    GameState& s = S();
    s.QuestFlags = {};
    for (auto [c, v] : cells) s.QuestFlags[c] = v;
    s.SceneNo = scene;
    s.SelectedUnit = unit;
    s.EncounterKind = kind;
    s.TalkNode = 0;
    F().TalkFRM.Visible = false;
    F().StartTalk();
    return F().TalkFRM.Visible ? int(s.TalkNode) : 0;
  }
};

TEST_F(Entry, TheLastTrueTestOfARowDecides) {
  struct Case {
    int scene, unit;
    std::initializer_list<std::pair<int, int>> cells;
    int node;
  } cases[] = {
      {2, 0, {}, 83},
      {2, 0, {{FlagMetSajag, 1}}, 84},
      {2, 0, {{FlagMetSajag, 1}, {FlagSajagJob, 1}, {FlagBucknerComputerFormatted, 1}}, 97},
      {2, 0, {{FlagSajagJob, 1}}, 83},
      {3, 0, {{FlagMetMaida, 0}, {FlagBucknerComputerFormatted, 1}}, 41},
      {3, 0, {{FlagMetMaida, 1}, {FlagBucknerComputerFormatted, 1}}, 41},
      {3, 2, {{FlagBucknerComputerFormatted, 1}}, 81},
      {3, 2, {{FlagBucknerComputerFormatted, 1}, {FlagBobForgave, 1}}, 2},
      {3, 3, {{FlagBucknerComputerFormatted, 1}, {FlagBobForgave, 1}}, 43},
      {3, 1, {{FlagFadeDebt, 2}}, 79},
      {3, 1, {{FlagMetFade, 1}, {FlagFadeDebt, 4}}, 80},
      {2, 3, {{FlagPatrickQuest, 2}}, 110},
      {2, 3, {{FlagMetElsa, 1}, {FlagPatrickQuest, 2}}, 111},
      {2, 3, {{FlagMetElsa, 1}, {FlagPatrickQuest, 4}}, 122},
      {7, 0, {{FlagBeckyStill, 2}}, 247},
      {7, 0, {{FlagMetBecky, 1}, {FlagBeckyStill, 3}}, 252},
      {7, 2, {{FlagMetHayson, 1}}, 257},
      {7, 2, {{FlagMetHayson, 1}, {FlagHaysonBuffout, 3}}, 269},
      {9, 11, {{FlagMetKorgan, 0}, {FlagSlaverPostRaid, 3}}, 317},
      {9, 11, {{FlagMetKorgan, 1}, {FlagSlaverPostRaid, 5}}, 300},
      {6, 11, {}, 287},
      {7, 11, {}, 287},
      {4, 1, {{FlagJuliusGunBought, 1}}, 614},
      {5, 11, {{FlagPatrickQuest, 0}}, 0},  // Patrick in the shop before the quest: nothing
      {16, 11, {}, 500},
      {1, 0, {}, 0},  // the sign of the Buckners' house does not talk
      {9, 1, {}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Talk(c.scene, c.unit, c.cells), c.node) << c.scene << "/" << c.unit;
}

TEST_F(Entry, AConversationTheTablesDoNotHoldOpensNothing) {
  static const std::vector<talk::Node> greeting = [] {
    talk::Node n;
    n.number = 1;
    return std::vector<talk::Node>{n};
  }();
  static const talk::NodeTable onlyBob({std::span<const talk::Node>(greeting)});
  F().TalkNodes = &onlyBob;
  EXPECT_EQ(Talk(3, 2), 1);  // Whisky Bob's greeting is held
  EXPECT_EQ(Talk(2, 0), 0);  // Sajag's is not: no panel without a way out
  EXPECT_EQ(S().TalkNode, 0);
}

TEST_F(Entry, TheSpearCheckOfJohnSullivan) {
  S().InvItems = {};
  S().InvItems[30] = ItemSullivanSpear;
  S().QuestFlags[FlagSpearQuest] = 2;
  GameState& s = S();
  s.SceneNo = 2;
  s.SelectedUnit = 1;
  F().StartTalk();
  EXPECT_EQ(s.TalkNode, 107);
  EXPECT_TRUE(F().TalkFRM.Visible);

  F().TalkFRM.Visible = false;
  s.InvItems[30] = 0;  // sold
  s.TalkNode = 0;
  F().StartTalk();
  EXPECT_FALSE(F().TalkFRM.Visible);
  EXPECT_EQ(s.TalkNode, 0);
  const std::string& log = F().MsgBoxLbl.Caption;
  EXPECT_EQ(log.substr(log.size() - std::string("Ты потерял копье. Джон не станет с тобой говорить.\r\n").size()),
            "Ты потерял копье. Джон не станет с тобой говорить.\r\n");
}

TEST_F(Entry, BattleFiguresTalkByTheLastEncountersKind) {
  struct Case {
    int scene, unit, kind, node;
  } cases[] = {
      {0, 22, 12, 320}, {0, 21, 12, 0},  // the merchant's guard has nothing to say
      {0, 21, 15, 326}, {0, 21, 16, 328}, {0, 22, 17, 328}, {0, 22, 19, 331},
      {0, 21, 20, 322}, {0, 21, 21, 400}, {0, 22, 21, 0},
      {45, 21, 16, 450},  // the gate's own test comes last
      {0, 21, 14, 400}, {0, 22, 14, 0},  // kind 14 brings the paladin and his gecko
      {45, 22, 12, 0}, {46, 21, 16, 0},   // the last encounter's kind stays on the road
  };
  for (const Case& c : cases) EXPECT_EQ(Talk(c.scene, c.unit, {}, c.kind), c.node) << c.kind;
}

TEST_F(Entry, ThingsThatDoNotTalkGiveALogLine) {
  EXPECT_EQ(Talk(4, 0), 0);
  EXPECT_NE(F().MsgBoxLbl.Caption.find("* Ты видишь сломанный газетный автомат.\r\n"), std::string::npos);
  EXPECT_EQ(Talk(5, 3), 0);
  EXPECT_NE(F().MsgBoxLbl.Caption.find("* Ты видишь столик с товарами Табби.\r\n"), std::string::npos);
}

TEST_F(Entry, RemarksMoveTheLabelByTheSpeakerAndClearThreeSecondsAfterTheLast) {
  Form1& f = F();
  f.NPCMsg.Caption = "старое";
  S().Roll10 = 6;
  Talk(5, 1);
  EXPECT_EQ(f.NPCMsg.Left, 120);
  EXPECT_EQ(f.NPCMsg.Top, 32);
  EXPECT_EQ(f.NPCMsg.Caption, "старое");  // a roll without a line keeps the text
  S().Roll10 = 3;
  Talk(5, 2);
  EXPECT_EQ(f.NPCMsg.Caption, "Эй парень! Отличная пушка.");
  EXPECT_EQ(f.NPCMsg.Left, 96);
  EXPECT_EQ(f.TalkFRM.Visible, false);
  Advance(2000);
  S().Roll10 = 4;
  Talk(6, 1);  // a later remark restarts the three seconds
  EXPECT_EQ(f.NPCMsg.Caption, "А-а-а! Я выиграл, ВЫИГРАЛ!");
  Advance(2500);
  EXPECT_EQ(f.NPCMsg.Caption, "А-а-а! Я выиграл, ВЫИГРАЛ!");
  Advance(600);
  EXPECT_EQ(f.NPCMsg.Caption, "");
  EXPECT_FALSE(f.NPCMsgTimer.Enabled());
}

TEST_F(Entry, TheRobbedGamblerSaysOnlyHisThreeLines) {
  const char* expect[11] = {nullptr, "Черт! Куда я деньги подевал?", "Черт! Куда я деньги подевал?",
                            "Ну надо было так, а?", "Ну надо было так, а?", "Ну надо было так, а?",
                            "Ну надо было так, а?", "Рейнджер, это не ты взял мои деньги?",
                            "Рейнджер, это не ты взял мои деньги?", "Рейнджер, это не ты взял мои деньги?",
                            "Рейнджер, это не ты взял мои деньги?"};
  for (int roll = 1; roll <= 10; ++roll) {
    S().Roll10 = roll;
    Talk(6, 1, {{FlagGamblerRobbed, 1}});
    EXPECT_EQ(F().NPCMsg.Caption, expect[roll]) << roll;
  }
}

}  // namespace
}  // namespace korvessa::testing
