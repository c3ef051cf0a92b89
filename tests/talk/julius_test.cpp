// Julius in the Den's street: the Gauss rifle he sells, and the ambush for
// whoever threatens him.
#include <filesystem>

#include "talk/quest_cells.h"
#include "tests/talk/talk_fixture.h"

namespace korvessa::testing {
namespace {

// Walks through Julius's talk in scene 4, from the greeting at node 600 to either the sale at 610
// or the ambush at 612. The fixture shows the scene once per test, and ToThePrice plays the common
// way to node 609, where the tests branch by coins, skill or room in the pack. FlagJuliusGunBought
// decides how a later talk opens, so tests that buy repeatedly must clear it.
class Julius : public TalkTest {
 protected:
  void SetUp() override {
    TalkTest::SetUp();
    ShowScene(4);
  }
  void TalkToJulius() {
    F().TalkFRM.Visible = false;
    Click(F().MapUnit[1]);
  }
  // Through the talk up to the rifle's price, paying the fifty for a look.
  void ToThePrice(int money) {
    // The fifty is spent on the way, so it is added first: for 7999 the walk starts with 8049 and
    // arrives with 7999.
    S().Money = money + 50;
    TalkToJulius();
    // A failed ASSERT leaves only this helper; the calling test carries on, so its later failures
    // may stem from here.
    ASSERT_EQ(S().TalkNode, 600);
    Through({1, 0, 0, 0, 0, 0});
    ASSERT_EQ(S().TalkNode, 608);
    Reply(0);
    ASSERT_EQ(S().TalkNode, 609);
    ASSERT_EQ(S().Money, money);
  }
};

TEST_F(Julius, HisGreetingsQuestionsAndNoLookWithoutFiftyCoins) {
  TalkToJulius();
  EXPECT_EQ(S().TalkNode, 600);
  Reply(0);
  EXPECT_EQ(Line(), "   Я Джулиус, сын Флика.");
  EXPECT_EQ(Replies()[0], "");
  Reply(0);  // the empty slot shows his name again
  EXPECT_EQ(S().TalkNode, 601);
  Reply(2);
  EXPECT_EQ(S().TalkNode, 613);
  Reply(0);
  EXPECT_EQ(S().TalkNode, 600);

  S().Money = 49;
  Open(608);
  EXPECT_EQ(Replies()[0], "");
  Reply(0);
  EXPECT_EQ(S().TalkNode, 608);
  EXPECT_EQ(S().Money, 49);
  Reply(1);
  EXPECT_EQ(S().TalkNode, 606);
}

// Slot 1 pays 10000 and is blank below that; slot 2 pays 8000, or turns into the threat at 7999.
// The row 32717 starts the walk at 32767, the most coins the game holds, and ends with 32717 -
// 10000 = 22717.
TEST_F(Julius, TheRifleGoesFor10000Or8000AndBelow8000TheOfferTurnsIntoAThreat) {
  struct Case {
    int money, slot;
    bool buyOffered;
    int node, moneyAfter;
  } cases[] = {
      {7999, 1, false, 609, 7999}, {7999, 2, false, 611, 7999}, {8000, 1, false, 609, 8000},  {8000, 2, false, 610, 0},
      {10000, 1, true, 610, 0},    {10000, 2, true, 610, 2000}, {32717, 1, true, 610, 22717},
  };
  for (const Case& c : cases) {
    EmptyInventory();
    S().QuestFlags[FlagJuliusGunBought] = 0;
    ToThePrice(c.money);
    EXPECT_EQ(Replies()[1].empty(), !c.buyOffered) << c.money;
    EXPECT_EQ(Replies()[2], c.money >= 8000 ? "* Это слишком дорого. У меня с собой всего 8000 монет."
                                            : "* А если я тебя пристрелю и заберу все даром?")
        << c.money;
    Reply(c.slot);
    EXPECT_EQ(S().TalkNode, c.node) << c.money << " " << c.slot;
    EXPECT_EQ(S().Money, c.moneyAfter) << c.money << " " << c.slot;
    const bool bought = c.node == 610;
    EXPECT_EQ(Count(ItemGaussRifle), bought ? 1 : 0) << c.money;
    EXPECT_EQ(S().QuestFlags[FlagJuliusGunBought], bought ? 1 : 0) << c.money;
  }
  // Relies on the last row having bought the rifle: the next talk then opens at 614 instead of
  // 600.
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);
  TalkToJulius();
  EXPECT_EQ(S().TalkNode, 614);
}

TEST_F(Julius, OnlyAShooterOf7KnowsTheGaussRifle) {
  for (int skill : {6, 7}) {
    S().WeaponSkill = skill;
    Open(609);
    EXPECT_EQ(Line().find("Да это же винтовка Гаусса!") != std::string::npos, skill == 7) << skill;
    EXPECT_NE(Line().find("$10000"), std::string::npos);
  }
}

// Waits on the engine's full-pack rule: the payment of the reply and the
// rifle of the node it leads to succeed or fail together.
TEST_F(Julius, AFullPackKeepsTheCoinsAndTheRifleForAReturn) {
  for (int slot : {1, 2}) {
    EmptyInventory();
    S().QuestFlags[FlagJuliusGunBought] = 0;
    ToThePrice(10000);
    // The pack is filled only at the price, so nothing but the purchase itself can meet the lack
    // of room.
    FillInventory(ItemStimpak);
    Reply(slot);
    EXPECT_EQ(Message(), "Нет места в инвентаре!");
    EXPECT_EQ(S().Money, 10000) << slot;
    EXPECT_EQ(S().TalkNode, 609) << slot;
    EXPECT_EQ(S().QuestFlags[FlagJuliusGunBought], 0) << slot;
    EXPECT_EQ(Count(ItemGaussRifle), 0) << slot;
    F().MisgBox.Visible = false;
  }
  // The talk still stands at 609 with all 10000 coins, so one freed slot is enough for the same
  // reply to succeed.
  S().InvItems[30] = 0;
  Reply(1);
  EXPECT_EQ(S().TalkNode, 610);
  EXPECT_EQ(S().InvItems[30], ItemGaussRifle);
  EXPECT_EQ(S().Money, 0);
}

TEST_F(Julius, TheAmbushLeavesThePlayerDeadWithEverythingButTheExitDisabled) {
  for (int r = 1; r <= 10; ++r) {
    S().HP = 20;
    S().Roll10 = r;
    Open(611);
    // Odd and even rolls alternate between slots 1 and 0, since both replies must lead to the
    // ambush. The roll sets the depth of the death: 1 gives -31 and 10 gives -40.
    Reply(r % 2);
    ASSERT_EQ(S().TalkNode, 612);
    EXPECT_EQ(S().HP, -30 - r);
    EXPECT_EQ(F().GameScreenHP.Caption, std::to_string(-30 - r));
  }
  Form1& f = F();
  EXPECT_EQ(Replies()[0], "* [Конец]");
  EXPECT_EQ(f.TownYou.AnimSource(), f.YouDie.AnimSource());
  // One loop without rewinding keeps the death from playing again.
  EXPECT_EQ(f.TownYou.AnimLoops, 1);
  EXPECT_FALSE(f.TownYou.AnimRewind);
  EXPECT_EQ(f.TownFRM.Picture(), App().LoadPicture("\\Gfx\\Maps\\Den1Hop"));
  Reply(0);
  EXPECT_FALSE(f.TalkFRM.Visible);

  // Nothing but the exit answers now.
  const GameState dead = S();
  PressAndRelease(f.InvBtn);
  PressAndRelease(f.CharBtn);
  PressAndRelease(f.GameScreenSaveBtn);
  for (int key : {'I', 'C', 'S', 'M'}) Key(key);
  Click(f.MapUnit[1]);
  PressAndRelease(f.ExitGridToMap);
  EXPECT_FALSE(f.InvFRM.Visible);
  EXPECT_FALSE(f.CharFRM.Visible);
  EXPECT_FALSE(f.TalkFRM.Visible);
  EXPECT_FALSE(f.MapFrm.Visible);
  EXPECT_EQ(f.MsgBoxLbl.Caption.find("* Игра успешно сохранена."), std::string::npos);
  EXPECT_TRUE(S() == dead);
  PressAndRelease(f.GameScreenExitBtn);
  EXPECT_TRUE(App().Ended());
}

}  // namespace
}  // namespace korvessa::testing
