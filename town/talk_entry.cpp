// Talking to a unit: the entry node chosen from the scene, the unit and the
// quest cells; a line in the log for things that do not talk; a remark over
// the head of a bystander.
#include <initializer_list>
#include <vector>

#include "core/form1.h"
#include "core/item_checks.h"
#include "items/catalogue.h"
#include "talk/quest_cells.h"

namespace korvessa {

namespace {

// A test of the entry rows: every cell named holds one of its values.
struct CellIs {
  int cell;
  std::initializer_list<int> values;
};
struct EntryTest {
  std::initializer_list<CellIs> all;  // empty: always
  int node;
};
struct EntryRow {
  int scene, unit;
  std::initializer_list<EntryTest> tests;
};

// In each row the tests run in order and the last one that holds decides.
const EntryRow kEntryRows[] = {
    {2, 0, {{{{FlagMetSajag, {0}}}, 83}, {{{FlagMetSajag, {1}}}, 84},
            {{{FlagSajagJob, {1}}, {FlagBucknerComputerFormatted, {1}}}, 97}}},
    {2, 1, {{{{FlagMetSullivan, {0}}}, 100}, {{{FlagMetSullivan, {1}}}, 101}}},
    {2, 2, {{{{FlagMetSilius, {0}}}, 123}, {{{FlagMetSilius, {1}}}, 124}}},
    {2, 3, {{{{FlagMetElsa, {0}}}, 110}, {{{FlagMetElsa, {1}}}, 111},
            {{{FlagPatrickQuest, {1}}}, 109}, {{{FlagPatrickQuest, {3}}}, 116},
            {{{FlagPatrickQuest, {4}}}, 122}}},
    {3, 0, {{{{FlagMetMaida, {0}}}, 16}, {{{FlagMetMaida, {1}}}, 17},
            {{{FlagBucknerComputerFormatted, {1}}}, 41}}},
    {3, 1, {{{{FlagMetFade, {0}}}, 64}, {{{FlagMetFade, {1}}}, 65}, {{{FlagFadeDebt, {1, 2}}}, 79},
            {{{FlagFadeDebt, {3, 4}}}, 80}}},
    {3, 2, {{{{FlagMetWhiskyBob, {0}}}, 1}, {{{FlagMetWhiskyBob, {1}}}, 2},
            {{{FlagBucknerComputerFormatted, {1}}}, 81}, {{{FlagBobForgave, {1}}}, 2}}},
    {3, 3, {{{{FlagMetAdrin, {0}}}, 31}, {{{FlagMetAdrin, {1}}}, 32},
            {{{FlagBucknerComputerFormatted, {1}}}, 43}}},
    {4, 1, {{{{FlagJuliusGunBought, {0}}}, 600}, {{{FlagJuliusGunBought, {1}}}, 614}}},
    {4, 2, {{{}, 172}}},
    {5, 0, {{{{FlagMetTubby, {0}}}, 141}, {{{FlagMetTubby, {1}}}, 142},
            {{{FlagCaughtByTubby, {1}}}, 274}}},
    {5, 11, {{{{FlagPatrickQuest, {1}}}, 165}, {{{FlagPatrickQuest, {2}}}, 171}}},
    {6, 0, {{{}, 216}}},
    {6, 2, {{{{FlagMetKarl, {0}}}, 200}, {{{FlagMetKarl, {1}}}, 212}}},
    {6, 3, {{{}, 190}}},
    {6, 11, {{{}, 287}}},
    {7, 0, {{{{FlagMetBecky, {0}}}, 220}, {{{FlagMetBecky, {1}}}, 230},
            {{{FlagBeckyStill, {1, 2}}}, 247}, {{{FlagBeckyStill, {3}}}, 252}}},
    {7, 1, {{{{FlagMetLiein, {0}}}, 275}, {{{FlagMetLiein, {1}}}, 276},
            {{{FlagLieinBook, {1}}}, 286}}},
    {7, 2, {{{{FlagMetHayson, {0}}}, 256}, {{{FlagMetHayson, {1}}}, 257},
            {{{FlagHaysonBuffout, {1}}}, 266}, {{{FlagHaysonBuffout, {2}}}, 268},
            {{{FlagHaysonBuffout, {3}}}, 269}, {{{FlagHaysonBuffout, {4}}}, 270}}},
    {7, 11, {{{}, 287}}},
    {9, 11, {{{{FlagMetKorgan, {0}}}, 290}, {{{FlagMetKorgan, {1}}}, 300},
             {{{FlagSlaverPostRaid, {3}}}, 317}}},
    {16, 11, {{{}, 500}}},
};

// The figures of a random encounter, tested after the rows: they decide by
// its kind. Kind 14 brings the paladin as kind 21 does, and he talks as he
// does there.
struct FigureRow {
  std::initializer_list<int> kinds;
  std::initializer_list<int> units;
  int node;
};
const FigureRow kFigureRows[] = {
    {{12, 13}, {22}, 320}, {{15}, {21}, 326}, {{16, 17}, {21, 22}, 328},
    {{18, 19}, {21, 22}, 331}, {{20}, {21}, 322}, {{21, 14}, {21}, 400},
};

bool Holds(const GameState& s, const EntryTest& t) {
  for (const CellIs& c : t.all) {
    bool any = false;
    for (int v : c.values) any |= s.QuestFlags[c.cell] == v;
    if (!any) return false;
  }
  return true;
}

bool In(int v, std::initializer_list<int> set) {
  for (int x : set)
    if (x == v) return true;
  return false;
}

struct Remark {
  int scene, unit, left, top;
  const char* lines[10];  // by Roll10; nullptr keeps the caption
};
const Remark kRemarks[] = {
    {5, 1, 120, 32,
     {"Привет, добро пожаловать к Табби!", "Тебе нравится у нас в Дене?",
      "Готов поспорить, что ты неместный", "Хочешь джету?", "Нужна пушка? Загляни к Табби",
      nullptr, "У нас важный разговор, парень", "Не отвекай нас", "Ты был на вчерашней потасовке?",
      "Перестань нас отвлекать!"}},
    {5, 2, 96, 0,
     {"Привет, добро пожаловать к Табби!", "Тебе нравится у нас в Дене?",
      "Эй парень! Отличная пушка.", "Хочешь джету?", "Нужна пушка? Загляни к Табби", nullptr,
      "У нас важный разговор, парень", "У нас важный разговор, парень.", "Ты был на потасовке?",
      "Перестань нас отвлекать!"}},
    {6, 1, 136, 104,
     {"Эй! Давай играть с нами!", "Парень, не мешай.", "Ты рейнджер, я угадал?",
      "А-а-а! Я выиграл, ВЫИГРАЛ!", "Эй, парень! Дай полтиник, а?", "Напряженный момент...",
      "Обажаю рулетку...", "Эй, девушка, девушка...", "Бекки, Дин опять мухлюет.",
      "Так не может продолжаться."}},
};

const char* RobbedGamblerLine(int roll) {
  if (roll <= 2) return "Черт! Куда я деньги подевал?";
  if (roll <= 6) return "Ну надо было так, а?";
  return "Рейнджер, это не ты взял мои деньги?";
}

}  // namespace

void Form1::StartTalk() {
  const int scene = gs.SceneNo, unit = gs.SelectedUnit;

  // The vending machine and Tubby's goods table say what a look says.
  if ((scene == 4 && unit == 0) || (scene == 5 && unit == 3)) {
    LookAtUnit();
    return;
  }
  for (const Remark& r : kRemarks) {
    if (r.scene != scene || r.unit != unit) continue;
    SayOverHead(r.left, r.top);
    int roll = gs.Roll10;
    const char* line = nullptr;
    if (scene == 6 && gs.QuestFlags[FlagGamblerRobbed] == 1)
      line = RobbedGamblerLine(roll);
    else if (roll >= 1 && roll <= 10)
      line = r.lines[roll - 1];
    if (line) NPCMsg.Caption = line;
    return;
  }

  int node = EntryNode();
  if (scene == 2 && unit == 1 && gs.QuestFlags[FlagSpearQuest] == 2) {
    if (!Carries(gs, ItemSullivanSpear)) {
      MsgBoxLbl.Caption += "Ты потерял копье. Джон не станет с тобой говорить.\r\n";
      TrimLog();
      return;
    }
    node = 107;
  }
  // A conversation whose nodes the game does not hold would open a panel with
  // no reply to leave it by: such a unit says nothing instead.
  if (node == 0 || !TalkNodeExists(node)) return;

  gs.TalkNode = node;
  ShowTalkNodeNumber(node);
  TalkFRM.Visible = true;
}

int Form1::EntryNode() const {
  const int scene = gs.SceneNo, unit = gs.SelectedUnit;
  int node = 0;
  for (const EntryRow& row : kEntryRows) {
    if (row.scene != scene || row.unit != unit) continue;
    for (const EntryTest& t : row.tests)
      if (Holds(gs, t)) node = t.node;
  }
  // The kind of the last random encounter means nothing off the road: the
  // gate's sentries are no merchants or trappers.
  if (scene == 0)
    for (const FigureRow& row : kFigureRows)
      if (In(gs.EncounterKind, row.kinds) && In(unit, row.units)) node = row.node;
  if (scene == 45 && unit == 21) node = 450;
  return node;
}

void Form1::SayOverHead(int left, int top) {
  NPCMsg.Move(left, top);
  NPCMsgTimer.Stop();
  NPCMsgTimer.Start();
}

void Form1::NPCMsgTimer_Timer() {
  NPCMsg.Caption = "";
  NPCMsgTimer.Stop();
  if (gs.SceneNo == 9) NPCMsg.Move(280, 16);
}

}  // namespace korvessa
