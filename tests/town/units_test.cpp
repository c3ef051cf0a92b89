// The people and things of a town screen: the left click's default action by
// scene, the left press on the extra figure, and the unit menu a right press
// opens (its place, its buttons, its hover pictures, the town panel switched
// off while it is open).
#include "talk/quest_cells.h"
#include "tests/world/world_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

class UnitTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StartOnGameScreen();
    Form1& f = F();
    // Which conversation a unit opens, whether or not its nodes are written.
    f.TalkNodes = &EveryTalkNode();
  }
  // A town screen on show, as an arrival or a move leaves it.
  void OnScene(int n) {
    Form1& f = F();
    f.BattleFRM.Visible = false;
    f.TalkFRM.Visible = false;
    f.TownFRM.Visible = true;
    S().SceneNo = n;
    f.SetupScene();
    f.MsgBoxLbl.Caption = "";
    Advance(1000);  // clicks apart, never a double click
  }
  void RightPress(const Control& c) { PressAndRelease(c, kRightButton); }
  // The newest log entry without its line end, "" for an empty log.
  std::string LastLog() {
    std::string log = F().MsgBoxLbl.Caption;
    if (log.size() < 2) return "";
    log.resize(log.size() - 2);
    const size_t star = log.rfind("* ");
    return star == std::string::npos ? log : log.substr(star);
  }
  const PictureRef& Pic(int n) { return F().Pics[n].Picture(); }
  // Talk, look, skill, cancel.
  std::vector<PictureBox*> MenuButtons() {
    Form1& f = F();
    return {&f.UnitTalk, &f.UnitLook, &f.UnitSkill, &f.UnitCancel};
  }
  std::vector<const void*> MenuPictures() {
    Form1& f = F();
    return {f.UnitTalk.Picture().get(), f.UnitLook.Picture().get(), f.UnitSkill.Picture().get(),
            f.UnitCancel.Picture().get()};
  }
  std::vector<const void*> Pictures(std::initializer_list<int> pics) {
    std::vector<const void*> out;
    for (int p : pics) out.push_back(Pic(p).get());
    return out;
  }
};

TEST_F(UnitTest, ARightPressOpensTheMenuBesideTheUnitWithTheTownPanelOff) {
  Form1& f = F();
  OnScene(9);
  const int clicks = f.PipSound.Starts();
  RightPress(f.MapUnit[1]);  // the own shelf, right edge at pixel 385 of the town panel
  EXPECT_EQ(S().SelectedUnit, 1);
  EXPECT_TRUE(f.UnitMenu.EffectivelyVisible());
  EXPECT_EQ(f.UnitMenu.Left, 385);  // pixels of the game screen, the unit's own numbers
  EXPECT_EQ(f.UnitMenu.Top, 112);
  EXPECT_FALSE(f.TownFRM.Enabled);
  EXPECT_EQ(f.PipSound.Starts(), clicks + 1);
  EXPECT_EQ(LastLog(), "");  // the press opens the menu only

  // The extra figure takes the same menu, beside itself.
  Press(f.UnitCancel);
  Release(f.UnitCancel);
  Advance(1000);
  ASSERT_TRUE(f.AddictMan.EffectivelyVisible());  // Korgan at home
  RightPress(f.AddictMan);
  EXPECT_EQ(S().SelectedUnit, 11);
  EXPECT_EQ(f.UnitMenu.Left, f.AddictMan.Left + f.AddictMan.Width);
  EXPECT_EQ(f.UnitMenu.Top, 128);
  EXPECT_FALSE(f.TalkFRM.Visible);
}

TEST_F(UnitTest, WhileTheMenuIsOpenNothingOnTheTownPanelAnswers) {
  Form1& f = F();
  OnScene(1);
  RightPress(f.MapUnit[0]);
  Advance(1000);
  Click(f.MapUnit[1]);  // a look, were the panel on
  EXPECT_EQ(LastLog(), "");
  EXPECT_EQ(S().SelectedUnit, 0);
  Click(f.ExitGrid[1]);
  EXPECT_EQ(S().SceneNo, 1);
  // The rest of the game screen stays in use.
  PressAndRelease(f.InvBtn);
  EXPECT_TRUE(f.InvFRM.Visible);
}

TEST_F(UnitTest, EachMenuButtonClosesTheMenuAndDoesItsAction) {
  struct Case {
    const char* name;
    int button;  // 0 talk, 1 look, 3 cancel
    int clickSounds;
    bool talks;
    const char* logged;
  } cases[] = {
      {"talk", 0, 0, true, ""},
      {"look", 1, 1, false,
       "* Ты видишь молодую особу с тонкими чертами лица и красивой прической в стиле 20х."},
      {"cancel", 3, 1, false, ""},
  };
  Form1& f = F();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OnScene(3);
    RightPress(f.MapUnit[0]);  // Maida
    Advance(1000);
    const int clicks = f.PipSound.Starts();
    Click(*MenuButtons()[c.button]);
    EXPECT_FALSE(f.UnitMenu.Visible);
    EXPECT_TRUE(f.TownFRM.Enabled);
    EXPECT_EQ(f.PipSound.Starts(), clicks + c.clickSounds);
    EXPECT_EQ(f.TalkFRM.Visible, c.talks);
    if (c.talks) {
      EXPECT_EQ(S().TalkNode, 16);
    }
    EXPECT_EQ(LastLog(), c.logged);
  }
}

TEST_F(UnitTest, OnACorpseTheMenuLooksButTalkSaysNothing) {
  Form1& f = F();
  OnScene(10);
  RightPress(f.MapUnit[2]);
  Advance(1000);
  Click(f.UnitTalk);
  EXPECT_FALSE(f.TalkFRM.Visible);
  EXPECT_EQ(LastLog(), "");
  EXPECT_TRUE(f.TownFRM.Enabled);
  RightPress(f.MapUnit[2]);
  Advance(1000);
  Click(f.UnitLook);
  EXPECT_EQ(LastLog(), "* Ты видишь труп. Это один из наших.");
}

TEST_F(UnitTest, ThePointerLightsTheButtonUnderItAndTheLastLitStaysLit) {
  Form1& f = F();
  EXPECT_EQ(MenuPictures(), Pictures({12, 14, 16, 18}));  // plain from the start
  OnScene(1);
  RightPress(f.MapUnit[0]);
  const struct {
    int over;
    std::initializer_list<int> shown;
  } hovers[] = {
      {0, {13, 14, 16, 18}},
      {1, {12, 15, 16, 18}},
      {2, {12, 14, 17, 18}},
      {3, {12, 14, 16, 19}},
  };
  for (const auto& h : hovers) {
    App().MoveOver(*MenuButtons()[h.over]);
    EXPECT_EQ(MenuPictures(), Pictures(h.shown));
  }
  // Closed with the look button: the next opening still shows it lit.
  App().MoveOver(f.UnitLook);
  Press(f.UnitLook);
  Release(f.UnitLook);
  App().MoveOver(f.TownFRM);
  Advance(1000);
  RightPress(f.MapUnit[1]);
  EXPECT_EQ(MenuPictures(), Pictures({12, 15, 16, 18}));
}

TEST_F(UnitTest, ALeftClickDoesTheScenesDefaultAction) {
  enum Kind { Look, Node, Remark, LogLine, Nothing };
  struct Case {
    int scene, unit;
    Kind kind;
    const char* text = nullptr;
    int node = 0;
  } cases[] = {
      {1, 0, Look, "* Это вывеска, на которой написано 'Дом Бакнеров'."},
      {1, 1, Look, "* Это обычный горшок с фруктами."},
      {1, 2, Look, "* Это довоенная пожарная установка. Она не работает."},
      {2, 0, Node, nullptr, 83},
      {2, 3, Node, nullptr, 110},
      {3, 0, Node, nullptr, 16},
      {3, 2, Node, nullptr, 1},
      {4, 0, LogLine, "* Ты видишь сломанный газетный автомат."},
      {4, 2, Node, nullptr, 172},
      {5, 0, Node, nullptr, 141},
      {5, 1, Remark},
      {5, 3, LogLine, "* Ты видишь столик с товарами Табби."},
      {6, 1, Remark},
      {6, 3, Node, nullptr, 190},
      {7, 1, Node, nullptr, 275},
      {8, 0, Look, "* Ты видишь самогонный аппарат."},
      {8, 2, Look, "* От сюда плохо видно, но кажется это коробки."},
      {9, 0, Look, "* Ты видишь красивый шкафчик."},
      {10, 0, Nothing}, {10, 3, Nothing}, {11, 1, Nothing}, {15, 1, Nothing}, {15, 3, Nothing},
      {16, 2, Nothing}, {16, 3, Nothing},
  };
  Form1& f = F();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.scene) + "/" + std::to_string(c.unit));
    OnScene(c.scene);
    f.NPCMsg.Caption = "";
    S().Roll10 = 3;  // a roll that gives every bystander a remark
    S().TalkNode = 0;
    S().SelectedUnit = -1;
    if (c.scene == 16) {
      // Hot spots 2 and 3 of the tent lie off the panel: no player reaches them.
      f.MapUnit_Click(c.unit);
    } else {
      ASSERT_TRUE(f.MapUnit[c.unit].EffectivelyVisible());
      Click(f.MapUnit[c.unit]);
    }
    EXPECT_EQ(S().SelectedUnit, c.unit);
    EXPECT_FALSE(f.UnitMenu.Visible);
    EXPECT_EQ(f.TalkFRM.Visible, c.kind == Node);
    EXPECT_EQ(S().TalkNode, c.node);
    EXPECT_EQ(f.NPCMsg.Caption.empty(), c.kind != Remark);
    EXPECT_EQ(LastLog(), c.kind == Look || c.kind == LogLine ? c.text : "");
  }
}

TEST_F(UnitTest, ALeftPressOnTheExtraFigureTalksAtOnceAndOtherButtonsOnlySelect) {
  Form1& f = F();
  OnScene(9);  // Korgan
  S().SelectedUnit = 0;
  PressAndRelease(f.AddictMan, kMiddleButton);
  EXPECT_EQ(S().SelectedUnit, 11);
  EXPECT_FALSE(f.TalkFRM.Visible);
  EXPECT_FALSE(f.UnitMenu.Visible);
  Advance(1000);
  Press(f.AddictMan);
  EXPECT_TRUE(f.TalkFRM.Visible);  // on the press, before any release
  EXPECT_EQ(S().TalkNode, 290);
  Release(f.AddictMan);

  // Patrick back home in Klamath street has nothing to say.
  S().QuestFlags[FlagPatrickQuest] = 2;
  OnScene(1);
  ASSERT_TRUE(f.AddictMan.EffectivelyVisible());
  S().TalkNode = 0;
  PressAndRelease(f.AddictMan);
  EXPECT_EQ(S().SelectedUnit, 11);
  EXPECT_FALSE(f.TalkFRM.Visible);
  EXPECT_EQ(S().TalkNode, 0);
}

}  // namespace
}  // namespace korvessa::testing
