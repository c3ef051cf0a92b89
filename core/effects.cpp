// The interpreter of the effect language, and the full-pack rule that every
// table gets from it.
#include "core/effects.h"

#include <cstdlib>

#include "core/form1.h"
#include "core/item_checks.h"
#include "core/letters.h"

namespace korvessa::effects {

std::string SpokenName(const GameState& s) {
  // Length is counted in letters, not bytes, because a Cyrillic letter takes two bytes in UTF-8. A
  // name of exactly kNameBoxLetters comes back whole; one letter more and the last gives way to
  // "…".
  if (Letters(s.PlayerName) <= static_cast<size_t>(kNameBoxLetters)) return s.PlayerName;
  return std::string(FirstLetters(s.PlayerName, kNameBoxLetters)) + "…";
}

std::string Splice(std::string_view text, const GameState& s) {
  static constexpr std::string_view kName = "{name}", kMoney = "{money}";
  const std::string name = SpokenName(s);
  std::string out;
  out.reserve(text.size() + name.size());
  // A single pass: what is inserted is not scanned again, so a player named "{money}" keeps that
  // name in the line. An unknown or unclosed brace is copied as it stands.
  for (size_t i = 0; i < text.size();) {
    if (text.substr(i, kName.size()) == kName) {
      out += name;
      i += kName.size();
    } else if (text.substr(i, kMoney.size()) == kMoney) {
      out += std::to_string(s.Money);
      i += kMoney.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

namespace {

struct TownLines {
  I16 GameState::*rep;
  std::string_view up, down, middle, tail;
};
// Indexed by Effect::a, which Rep fills from the Town enum, so the rows must keep the order
// Klamath, Den, Patrol.
constexpr TownLines kTowns[] = {
    {&GameState::RepKlamath, "* Ваша репутация в Кламате повысилась на ",
     "* Ваша репутация в Кламате понизилась на ", ". (Репутация Кламата = ", ")"},
    {&GameState::RepDen, "* Ваша репутация в Дене повысилась на ", "* Ваша репутация в Дене понизилась на ",
     ". (Репутация в Дене = ", ")"},
    {&GameState::RepPatrol, "* Репутация у рейнджеров повысилась на ",
     "* Репутация у рейнджеров понизилась на ", ". (Репутация = ", ")."},
};

bool Holds(const GameState& s, const Effect& e) { return !e.when || e.when(s); }

// What a step does to the state record alone, shared by the run and by the
// rehearsal of the full-pack rule. False for an item that finds no slot.
bool ApplyToState(GameState& s, const Effect& e) {
  switch (e.kind) {
    case Effect::CellSet:
      s.QuestFlags[e.a] = e.b;
      break;
    case Effect::CellSetIf:
      if (s.QuestFlags[e.a] == e.c) s.QuestFlags[e.a] = e.b;
      break;
    case Effect::CellAdd:
      s.QuestFlags[e.a] += e.b;
      break;
    case Effect::Money:
      s.Money += e.a;
      break;
    case Effect::Reputation:
      s.*kTowns[e.a].rep += e.b;
      break;
    case Effect::Raise:
    case Effect::RaiseLogIfCapped:
      // The cap works upwards only: 95 + 10 with a cap of 100 ends at 100, while a negative change
      // has no floor here.
      s.*e.stat += e.a;
      if (s.*e.stat > e.b) s.*e.stat = e.b;
      break;
    case Effect::StatSet:
      s.*e.stat = e.a;
      break;
    case Effect::Heal:
      s.HP = s.MaxHP;
      break;
    case Effect::Give: {
      const int slot = FirstFreeInventorySlot(s);
      if (slot < 0) return false;
      s.InvItems[slot] = e.a;
      break;
    }
    case Effect::Take:
      // Only the first match is emptied, so duplicates stay. An item that is not carried changes
      // nothing and still counts as success.
      for (int slot = 0; slot <= kLastInvSlot; ++slot)
        if (s.InvItems[slot] == e.a) {
          s.InvItems[slot] = 0;
          break;
        }
      break;
    // Nothing here is visible to the rehearsal, so these steps pass as done. Items handed out
    // inside a Call are therefore not counted by PackHolds.
    case Effect::Log:
    case Effect::Open:
    case Effect::ShowNode:
    case Effect::Call:
      break;
  }
  return true;
}

bool Apply(Form1& f, const Effect& e) {
  GameState& s = f.gs;
  switch (e.kind) {
    case Effect::CellSet:
    case Effect::CellSetIf:
    case Effect::CellAdd:
    case Effect::Money:
    case Effect::StatSet:
      ApplyToState(s, e);
      break;
    case Effect::Reputation: {
      ApplyToState(s, e);
      const TownLines& town = kTowns[e.a];
      // A change of -3 from 10 gives the down text, 3, the middle, 7 and the tail. The sign is
      // dropped because the wording already carries it.
      std::string line(e.b < 0 ? town.down : town.up);
      line += std::to_string(std::abs(e.b));
      line += town.middle;
      line += std::to_string(s.*town.rep);
      line += town.tail;
      f.Log(line);
      break;
    }
    case Effect::Raise:
      ApplyToState(s, e);
      if (!e.text.empty()) f.Log(Splice(e.text, s));
      break;
    case Effect::RaiseLogIfCapped:
      // ApplyToState is not used here, since it caps silently and would hide whether the cap was
      // passed. With a cap of 100, 98 + 2 logs nothing, while 98 + 3 logs the line and leaves 100.
      s.*e.stat += e.a;
      if (s.*e.stat > e.b) {
        f.Log(Splice(e.text, s));
        s.*e.stat = e.b;
      }
      break;
    case Effect::Give:
      f.GiveItem(e.a, 0);
      break;
    case Effect::Take:
      // RemoveItem has no parameter; the code has to be in the state before the call.
      s.RemoveItemCode = e.a;
      f.RemoveItem();
      break;
    case Effect::Log:
      f.Log(Splice(e.text, s));
      break;
    case Effect::Heal:
      ApplyToState(s, e);
      Form1::ShowNumber(f.GameScreenHP, s.HP);
      break;
    case Effect::Open:
      f.OpenContainer(e.a);
      break;
    case Effect::ShowNode:
      // For an unknown node the panel is left as it was, and the block goes on with its next step.
      if (!f.TalkNodeExists(e.a)) break;
      if (e.b) f.TalkFRM.Visible = true;
      f.ShowTalkNodeNumber(e.a);
      f.TalkFRM.Visible = true;
      break;
    case Effect::Call:
      return e.call(f);
  }
  return true;
}

}  // namespace

// A step whose guard fails is passed over without ending the block. When a procedure returns
// false, the steps already run stay in force; nothing is rolled back.
bool Run(Form1& f, Block effects) {
  for (const Effect& e : effects) {
    if (!Holds(f.gs, e)) continue;
    if (!Apply(f, e)) return false;
  }
  return true;
}

int Price(const GameState& s, Block effects) {
  int price = 0;
  // Unlike Run, all guards see the same unchanged state, and income does not offset cost: Pay(50),
  // Earn(20), Pay(30) gives 80.
  for (const Effect& e : effects)
    if (e.kind == Effect::Money && e.a < 0 && Holds(s, e)) price -= e.a;
  return price;
}

bool PackHolds(const GameState& s, std::initializer_list<Block> blocks) {
  // Only a Give fills a slot, one at most, so while the blocks' Give steps do
  // not outnumber the free slots every one of them finds room, whatever the
  // guards say: the copy of the whole state is made only for a pack that is
  // nearly full.
  int gives = 0;
  for (Block block : blocks)
    for (const Effect& e : block) gives += e.kind == Effect::Give;
  if (gives <= FreeInventorySlots(s)) return true;
  // One copy serves all the blocks, so items from the first block take room from the second. With
  // one slot free, a Take that finds its item followed by two Gives passes, although two Gives
  // outnumber one slot.
  GameState rehearsal = s;
  for (Block block : blocks)
    for (const Effect& e : block)
      if (Holds(rehearsal, e) && !ApplyToState(rehearsal, e)) return false;
  return true;
}

bool RoomFor(Form1& f, std::initializer_list<Block> blocks) {
  // Ask this before Run, which ignores how GiveItem fared. A refusal puts up a message, so a
  // silent test should call PackHolds instead.
  if (PackHolds(f.gs, blocks)) return true;
  f.ShowMessage("Нет места в инвентаре!");
  return false;
}

}  // namespace korvessa::effects
