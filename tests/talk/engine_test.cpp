// The conversation machinery on a tiny table of its own: showing a node and
// its effects, replies offered and answered, and every way a click can end.
#include "tests/talk/talk_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;
using namespace talk;

bool CountShowing(Form1& f) {
  f.gs.QuestFlags[45] += 1;
  return true;
}
bool CutShort(Form1& f) {
  f.gs.QuestFlags[46] = 7;
  return false;
}

const Trader kStall{[](GameState& s, int d) { s.TraderStock[0] = d; }, "    Товар для {name}",
                    [](const GameState&, int d) { return 2 * d; }};

const std::vector<Node> kTiny = {
    {1,
     {{nullptr, "   Первый, {name}: {money}"}},
     {Earn(10), Do(CountShowing)},
     {Say("* Ещё раз", Go(1)),
      Reply{{}, {{nullptr, {}, Go(2)}}},  // hidden, and still answers
      Offer(HasMoney<50>, "* За полсотни", {Pay(50)}, Go(2)),
      Blank(),
      Say("* В долг", {Pay(1000), Earn(1)}, Go(2))}},
    {2,
     {},
     {},
     {Say("* Конец", End()), Say("* Торговать", Trade(kStall)), Say("* Уйти", Leave()),
      Say("* Драться", Fight(2)), Say("* У ворот", GateFight())}},
    {3,
     {{CellIs<44, 0>, "   Ноль"}, {CellIs<44, 1>, "   Один"}},
     {When(CellIs<44, 0>, SetCell(44, 1)), Do(CutShort), SetCell(43, 9)},
     {Say("* Финал", GameEnd()), Say("* Купить", {Pay(5), Give(ItemBeer)}, Stay()),
      Say("* Подарок", {Give(ItemBeer)}, Stay())}},
    {10, {}, {Rep(Town::Klamath, 2)}, {}},
    {11, {}, {Rep(Town::Klamath, -3)}, {}},
    {12, {}, {Rep(Town::Den, 10)}, {}},
    {13, {}, {Rep(Town::Den, -1)}, {}},
    {14, {}, {Rep(Town::Patrol, 6)}, {}},
    {15, {}, {Rep(Town::Patrol, -2)}, {}},
    {20, {}, {Raise(&GameState::Intelligence, 1, 10, "* Интелект повысился на 1.")}, {}},
    {500, {{nullptr, "   Особый"}}, {}, {Say("* Назад", Go(1))}},
    // Deals for the full-pack rule; cell 40 is the quest step they set.
    {30,
     {{nullptr, "   Сделки"}},
     {},
     {Say("* Подарок", {Give(ItemHolodisk), SetCell(40, 1)}, Go(31)),
      Say("* Награда", {Give(ItemStimpak), Give(ItemAmmoPack), Give(ItemBeer), Rep(Town::Klamath, 1),
                         Raise(&GameState::Intelligence, 1, 10, "* Интелект повысился на 1.")},
          Go(31)),
      Say("* Купить", {Pay(5), Give(ItemJet)}, Go(31)),
      Say("* Заплатить за винтовку", {Pay(20), SetCell(40, 2)}, Go(32)),
      Say("* Обмен", {Take(ItemRadAway), Give(ItemBeer)}, Go(31))}},
    {31, {{nullptr, "   Готово"}}, {}, {}},
    {33, {}, {SetCellIf(41, 1, 2), Count(42)}, {}},
    // The goods of node 30's payment, handed over at this node's showing; the
    // guard reads the cell that the payment sets.
    {32,
     {{nullptr, "   Винтовка твоя"}},
     {When(CellIs<40, 2>, Give(ItemGaussRifle)), When(CellIs<40, 2>, SetCell(40, 3)),
      When(CellIs<40, 9>, Give(ItemBeer))},
     {}},
};
const NodeTable kTinyTable{kTiny};

class Engine : public TalkTest {
 protected:
  void SetUp() override {
    TalkTest::SetUp();
    F().TalkNodes = &kTinyTable;
  }
};

TEST_F(Engine, TheLoadBlanksTheRepliesAndNothingElse) {
  F().TalkNodes = &GameNodes();
  EXPECT_EQ(Replies(), std::vector<std::string>(5, ""));
  EXPECT_EQ(S().TalkNode, 0);
  // Node 0 (or any number without a block) only blanks the replies.
  for (int i = 0; i <= 4; ++i) F().Phrase[i].Caption = "old";
  F().NPCTalkLbl.Caption = "   before";
  for (int node : {0, 20, 9999}) {
    S().TalkNode = node;
    F().ShowTalkNode();
    EXPECT_EQ(Replies(), std::vector<std::string>(5, "")) << node;
    EXPECT_EQ(Line(), "   before") << node;
  }
}

TEST_F(Engine, DisplayEffectsRunAtEveryShowingAfterTheLineAndCaptions) {
  Open(1);
  EXPECT_EQ(Line(), "   Первый, Ким: 300");  // the line is spliced before the effects
  EXPECT_EQ(S().Money, 310);
  EXPECT_EQ(Replies(), (std::vector<std::string>{"* Ещё раз", "", "* За полсотни", "", "* В долг"}));
  Reply(0);  // back to the same node: its effects again
  EXPECT_EQ(S().TalkNode, 1);
  EXPECT_EQ(Line(), "   Первый, Ким: 310");
  EXPECT_EQ(S().Money, 320);
  EXPECT_EQ(S().QuestFlags[45], 2);
  // A caller that shows a node twice applies it twice.
  F().ShowTalkNode();
  EXPECT_EQ(S().QuestFlags[45], 3);
}

TEST_F(Engine, AComputingStepCutsTheRestOfTheBlockShortAndGuardsSeeTheStateAsItIs) {
  Open(3);
  EXPECT_EQ(Line(), "   Ноль");
  EXPECT_EQ(S().QuestFlags[44], 1);
  EXPECT_EQ(S().QuestFlags[46], 7);
  EXPECT_EQ(S().QuestFlags[43], 0);  // after the cut
  Open(3);
  EXPECT_EQ(Line(), "   Один");
  // A line with no alternative that holds leaves the previous line on show.
  S().QuestFlags[44] = 5;
  Open(3);
  EXPECT_EQ(Line(), "   Один");
  Open(2);  // no line at all
  EXPECT_EQ(Line(), "   Один");
}

TEST_F(Engine, HiddenRepliesAnswerAndBlankSlotsDoNothing) {
  Open(1);
  const std::vector<std::string> shown = Replies();
  Reply(3);  // no handler
  EXPECT_EQ(S().TalkNode, 1);
  EXPECT_EQ(S().Money, 310);
  EXPECT_EQ(S().QuestFlags[45], 1);
  EXPECT_EQ(Replies(), shown);
  EXPECT_EQ(Line(), "   Первый, Ким: 300");
  Reply(1);  // empty caption, but it answers
  EXPECT_EQ(S().TalkNode, 2);
  EXPECT_EQ(Replies()[0], "* Конец");
}

TEST_F(Engine, OfferedRepliesAreTestedAgainAtTheClick) {
  S().Money = 30;
  Open(1);  // 40 coins after the showing
  EXPECT_EQ(Replies()[2], "");
  Reply(2);
  EXPECT_EQ(S().TalkNode, 1);
  EXPECT_EQ(S().Money, 40);

  S().Money = 50;
  Open(1);  // 60: offered
  EXPECT_EQ(Replies()[2], "* За полсотни");
  S().Money = 45;  // spent meanwhile
  Reply(2);
  EXPECT_EQ(S().TalkNode, 1);
  EXPECT_EQ(S().Money, 45);
  S().Money = 50;
  Reply(2);
  EXPECT_EQ(S().TalkNode, 2);
  EXPECT_EQ(S().Money, 0);
}

TEST_F(Engine, AChargeThePlayerCannotPayIsRefused) {
  Open(1);  // 310 coins
  Reply(4);
  EXPECT_EQ(S().TalkNode, 1);
  EXPECT_EQ(S().Money, 310);  // nothing paid, nothing of the reply done
  S().Money = 1000;
  Reply(4);
  EXPECT_EQ(S().TalkNode, 2);
  EXPECT_EQ(S().Money, 1);
}

// With too few free slots a deal changes nothing at all and says so; with
// room it goes through whole. A pair of nodes is one deal: the payment at the
// reply, the rifle at the next node's showing.
TEST_F(Engine, NoDealLosesAnythingToAFullPack) {
  struct Deal {
    const char* name;
    int reply, items, next, cell;
  } const deals[] = {
      {"gift", 0, 1, 31, 1},
      {"reward", 1, 3, 31, 0},
      {"purchase", 2, 1, 31, 0},
      {"pair of nodes", 3, 1, 32, 3},
  };
  for (const Deal& deal : deals) {
    for (int free : {0, 1, 3}) {
      SCOPED_TRACE(std::string(deal.name) + ", free slots " + std::to_string(free));
      F().Image1_Click();
      for (int slot = 0; slot <= 30; ++slot) S().InvItems[slot] = slot < 31 - free ? ItemRadAway : 0;
      S().Money = 100;
      S().QuestFlags[40] = 0;
      S().RepKlamath = 0;
      S().Intelligence = 5;
      Open(30);
      F().MsgBoxLbl.Caption.clear();
      const auto pack = S().InvItems;
      Reply(deal.reply);
      if (free < deal.items) {
        EXPECT_EQ(Message(), "Нет места в инвентаре!");
        EXPECT_EQ(S().TalkNode, 30);
        EXPECT_EQ(Line(), "   Сделки");
        EXPECT_EQ(S().InvItems, pack);
        EXPECT_EQ(S().Money, 100);
        EXPECT_EQ(S().QuestFlags[40], 0);
        EXPECT_EQ(S().RepKlamath, 0);
        EXPECT_EQ(S().Intelligence, 5);
        EXPECT_EQ(Log(), "");
      } else {
        EXPECT_EQ(Message(), "");
        EXPECT_EQ(S().TalkNode, deal.next);
        EXPECT_EQ(FreeInventorySlots(S()), free - deal.items);
        EXPECT_EQ(S().QuestFlags[40], deal.cell);
      }
    }
  }
  // Once paid, the rifle is in the pack and the cell moved on.
  EXPECT_EQ(Count(ItemGaussRifle), 1);
  EXPECT_EQ(S().Money, 80);
}

TEST_F(Engine, ItemsTheDealTakesFreeTheirSlotsAndGuardsThatFailAskNoRoom) {
  FillInventory(ItemRadAway);
  Open(30);
  Reply(4);  // a swap fits into a full pack
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(S().TalkNode, 31);
  EXPECT_EQ(Count(ItemBeer), 1);
  EXPECT_EQ(Count(ItemRadAway), 30);

  // Node 32's guarded beer is not handed over, so it needs no slot.
  EmptyInventory();
  for (int slot = 0; slot < 30; ++slot) S().InvItems[slot] = ItemRadAway;
  S().Money = 100;
  Open(30);
  Reply(3);
  EXPECT_EQ(S().TalkNode, 32);
  EXPECT_EQ(Count(ItemGaussRifle), 1);
  EXPECT_EQ(Count(ItemBeer), 0);

  // Shown by itself, not from a reply, a node whose items do not fit waits
  // whole for a later showing.
  S().QuestFlags[40] = 2;
  Open(32);
  EXPECT_EQ(Message(), "Нет места в инвентаре!");
  EXPECT_EQ(S().QuestFlags[40], 2);
  EXPECT_EQ(Line(), "   Винтовка твоя");
}

TEST_F(Engine, AOnceOnlyStepMovesItsCellFromItsValueAloneAndACounterCountsEachShowing) {
  for (int from : {0, 1, 2, 5}) {
    S().QuestFlags[41] = from;
    S().QuestFlags[42] = 0;
    Open(33);
    Open(33);
    EXPECT_EQ(S().QuestFlags[41], from == 1 ? 2 : from) << from;
    EXPECT_EQ(S().QuestFlags[42], 2) << from;
  }
}

TEST_F(Engine, APurchaseTakesTheCoinsAndHandsOverAnUnloadedItem) {
  Open(3);
  EmptyInventory();
  S().AddItemRounds = 24;  // left by a container move
  Reply(1);
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(S().Money, 295);
  EXPECT_EQ(S().InvItems[0], ItemBeer);
  EXPECT_EQ(S().InvRounds[0], 0);  // a beer carries no rounds
  EXPECT_EQ(S().TalkNode, 3);
}

TEST_F(Engine, EndClosesThePanelAndKeepsTheNode) {
  Open(2);
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);
  EXPECT_EQ(S().TalkNode, 2);
}

TEST_F(Engine, TradeOpensTheBarterOverTheRepliesAndHandsTheTalkBack) {
  Form1& f = F();
  S().Money = 123;
  Open(2);
  S().Roll10 = 4;
  Reply(1);
  EXPECT_TRUE(f.BarterFRM.EffectivelyVisible());
  EXPECT_EQ(S().TraderStock[0], 4);
  EXPECT_EQ(S().TradeBonus, 8);
  EXPECT_EQ(Line(), "    Товар для Ким");
  EXPECT_EQ(f.BSMoney.Caption, "$123");
  EXPECT_EQ(S().TalkNode, 2);
  EXPECT_EQ(Replies()[0], "* Конец");
  // The replies wait under the barter panel, even where a strip shows.
  App().InjectMouseDown(f.Phrase[4].PixelRect().x + 5, f.Phrase[4].PixelRect().y + 30);
  App().InjectMouseUp(f.Phrase[4].PixelRect().x + 5, f.Phrase[4].PixelRect().y + 30);
  f.Phrase_Click(0);
  EXPECT_TRUE(f.TalkFRM.Visible);
  EXPECT_EQ(S().EncounterMode, 0);

  f.ReturnFromBarter();
  EXPECT_FALSE(f.BarterFRM.Visible);
  EXPECT_EQ(Replies()[1], "* Торговать");
  // Opening again rolls the stock afresh.
  S().Roll10 = 9;
  Reply(1);
  EXPECT_EQ(S().TraderStock[0], 9);
  EXPECT_EQ(S().TradeBonus, 18);
}

TEST_F(Engine, LeaveClosesThePanelAndTheFiguresGo) {
  Form1& f = F();
  f.Enemy[1].Visible = true;
  f.Enemy[2].Visible = true;
  S().EncounterMode = 2;
  Open(2);
  Reply(2);
  EXPECT_FALSE(f.TalkFRM.Visible);
  EXPECT_FALSE(f.Enemy[1].Visible);
  EXPECT_FALSE(f.Enemy[2].Visible);
  EXPECT_EQ(S().EncounterMode, 2);
}

TEST_F(Engine, AWastelandFightPutsTheSpeakerAndThePlayerInTheirAttackPosesAndFiresNothing) {
  Form1& f = F();
  f.EnemyShoot[2].LoadAnimation("\\Gfx\\EnemyShootTest");
  f.YouShoot.LoadAnimation("\\Gfx\\YouShootTest");
  f.ExitGridToMap2.Visible = true;
  f.EnemyTimer.Stop();
  f.AllowToShootTimer.Stop();
  S().EncounterMode = 2;
  Open(2);
  Reply(3);
  EXPECT_FALSE(f.TalkFRM.Visible);
  EXPECT_EQ(S().EncounterMode, 1);
  EXPECT_FALSE(f.ExitGridToMap2.Visible);
  EXPECT_EQ(f.Enemy[2].AnimSource(), f.EnemyShoot[2].AnimSource());
  EXPECT_EQ(f.Enemy[2].AnimLoops, 1);
  EXPECT_FALSE(f.Enemy[2].AnimPlaying());
  EXPECT_EQ(f.You.AnimSource(), f.YouShoot.AnimSource());
  EXPECT_FALSE(f.You.AnimPlaying());
  EXPECT_FALSE(f.EnemyTimer.Enabled());
  EXPECT_FALSE(f.AllowToShootTimer.Enabled());
}

TEST_F(Engine, AGateFightSwitchesTheEnemiesFireOnAndLeavesTheExitAsItIs) {
  Form1& f = F();
  f.YouShoot.LoadAnimation("\\Gfx\\YouShootTest");
  f.ExitGridToMap2.Visible = false;
  f.EnemyTimer.Stop();
  f.AllowToShootTimer.Stop();
  S().EncounterMode = 2;
  Open(2);
  Reply(4);
  EXPECT_FALSE(f.TalkFRM.Visible);
  EXPECT_EQ(S().EncounterMode, 1);
  EXPECT_TRUE(f.EnemyTimer.Enabled());
  EXPECT_TRUE(f.AllowToShootTimer.Enabled());
  EXPECT_EQ(f.You.AnimSource(), f.YouShoot.AnimSource());
  EXPECT_EQ(f.You.AnimLoops, 1);
  EXPECT_FALSE(f.ExitGridToMap2.Visible);
}

TEST_F(Engine, TheGameEndStopsTheMusicSignalsTheEndMovieAndSwapsTheWindows) {
  Form1& f = F();
  f.Music.SetSoundFile("\\Sound\\Music\\07desert.wav");
  Open(3);
  Reply(0);
  EXPECT_FALSE(f.TalkFRM.Visible);
  EXPECT_FALSE(f.Music.Playing());
  EXPECT_EQ(f.LK.Caption, "100");
  ASSERT_NE(G().LoadedMovieWindow(), nullptr);
  EXPECT_TRUE(G().LoadedMovieWindow()->win.Visible());
  EXPECT_FALSE(f.win.Visible());
}

TEST_F(Engine, ReputationChangesFirstAndTheirLinesShowTheNewValue) {
  S().RepKlamath = 4;
  S().RepDen = -3;
  S().RepPatrol = 1;
  struct Case {
    int node;
    std::string line;
  } cases[] = {
      {10, "* Ваша репутация в Кламате повысилась на 2. (Репутация Кламата = 6)"},
      {11, "* Ваша репутация в Кламате понизилась на 3. (Репутация Кламата = 3)"},
      {12, "* Ваша репутация в Дене повысилась на 10. (Репутация в Дене = 7)"},
      {13, "* Ваша репутация в Дене понизилась на 1. (Репутация в Дене = 6)"},
      {14, "* Репутация у рейнджеров повысилась на 6. (Репутация = 7)."},
      {15, "* Репутация у рейнджеров понизилась на 2. (Репутация = 5)."},
  };
  for (const Case& c : cases) {
    Open(c.node);
    const std::string log = Log();
    EXPECT_EQ(log.substr(log.size() - c.line.size() - 2), c.line + "\r\n") << c.node;
  }
  S().RepKlamath = -5;
  Open(11);
  EXPECT_NE(Log().find("понизилась на 3. (Репутация Кламата = -8)"), std::string::npos);
}

TEST_F(Engine, AStatRaiseIsCappedAndLogsItsLineEvenAtTheCap) {
  const int cases[][2] = {{5, 6}, {9, 10}, {10, 10}, {12, 10}};
  for (const auto& c : cases) {
    S().Intelligence = c[0];
    F().MsgBoxLbl.Caption.clear();
    Open(20);
    EXPECT_EQ(S().Intelligence, c[1]) << c[0];
    EXPECT_EQ(Log(), "* Интелект повысился на 1.\r\n") << c[0];
  }
}

TEST_F(Engine, EachDisplayProcedureShowsOnlyItsOwnNodes) {
  Form1& f = F();
  f.NPCTalkLbl.Caption = "";
  S().TalkNode = 500;
  f.ShowTalkNode();
  EXPECT_EQ(Line(), "");
  EXPECT_EQ(Replies()[0], "");
  f.ShowTalkNodeExtra();
  EXPECT_EQ(Line(), "   Особый");
  EXPECT_EQ(Replies()[0], "* Назад");
  S().TalkNode = 2;
  f.ShowTalkNodeExtra();
  EXPECT_EQ(Replies()[0], "");
  // Shown by number, each node goes to its own procedure.
  f.ShowTalkNodeNumber(500);
  EXPECT_EQ(Replies()[0], "* Назад");
  f.TalkFRM.Visible = true;
  Reply(0);
  EXPECT_EQ(S().TalkNode, 1);
  EXPECT_EQ(Replies()[0], "* Ещё раз");
  for (int n : {500, 504, 600, 614, 3540}) EXPECT_TRUE(ShownByExtra(n)) << n;
  for (int n : {499, 505, 599, 615, 354, 3544}) EXPECT_FALSE(ShownByExtra(n)) << n;
}

TEST_F(Engine, TheReplyUnderThePointerLightsUp) {
  Form1& f = F();
  Open(1);
  auto colours = [&] {
    std::vector<Color> c;
    for (int i = 0; i <= 4; ++i) c.push_back(f.Phrase[i].ForeColor);
    return c;
  };
  const Color plain = 0x0000C0C0, lit = 0x0000FFFF;
  App().MoveOver(f.Phrase[2]);
  EXPECT_EQ(colours(), (std::vector<Color>{plain, plain, lit, plain, plain}));
  App().MoveOver(f.Phrase[0]);
  EXPECT_EQ(colours(), (std::vector<Color>{lit, plain, plain, plain, plain}));
  App().MoveOver(f.NPCTalkLbl);  // the speaker's line changes nothing
  EXPECT_EQ(colours()[0], lit);
  App().MoveOver(f.MsgBoxLbl);  // leaving over another control keeps the highlight
  EXPECT_EQ(colours()[0], lit);
  App().InjectMouseMove(f.TalkFRM.PixelRect().x + 2, f.TalkFRM.PixelRect().y + 2);
  EXPECT_EQ(colours(), std::vector<Color>(5, plain));
  // Over the barter panel's name caption the replies go back to plain too.
  App().MoveOver(f.Phrase[4]);
  f.BarterFRM.Visible = true;
  App().MoveOver(f.BarterNameCaption);
  EXPECT_EQ(colours(), std::vector<Color>(5, plain));
}

}  // namespace
}  // namespace korvessa::testing
