// The conversation machinery: showing a node, answering a reply, the ways a
// talk ends, the trade opening and the reply highlight.
#include "talk/engine.h"

#include <cstdlib>

#include "core/form1.h"
#include "core/game.h"
#include "talk/computed.h"

namespace korvessa {

using namespace plat;

namespace talk {

std::string Splice(std::string_view text, const GameState& s) {
  static constexpr std::string_view kName = "{name}", kMoney = "{money}";
  std::string out;
  out.reserve(text.size() + s.PlayerName.size());
  for (size_t i = 0; i < text.size();) {
    if (text.substr(i, kName.size()) == kName) {
      out += s.PlayerName;
      i += kName.size();
    } else if (text.substr(i, kMoney.size()) == kMoney) {
      out += std::to_string(s.Money);
      i += kMoney.size();
    } else if (auto value = SplicedAt(text, i, s)) {
      out += std::to_string(value->first);
      i = value->second;
    } else {
      out += text[i++];
    }
  }
  return out;
}

NodeTable::NodeTable(std::initializer_list<std::span<const Node>> tables) {
  for (std::span<const Node> table : tables)
    for (const Node& n : table)
      if (!nodes_.emplace(n.number, &n).second) repeated_.push_back(n.number);
}

const Node* NodeTable::Find(int number) const {
  auto it = nodes_.find(number);
  return it == nodes_.end() ? nullptr : it->second;
}

bool ShownByExtra(int node) {
  return (node >= 500 && node <= 504) || (node >= 600 && node <= 614) || node == 3540;
}

bool Carries(const GameState& s, int item) {
  for (int slot = 0; slot <= 30; ++slot)
    if (s.InvItems[slot] == item) return true;
  return false;
}

namespace {

constexpr Color kReplyColor = 0x0000C0C0;  // &H0000C0C0&
constexpr Color kLitColor = 0x0000FFFF;    // &H0000FFFF&

struct TownLines {
  I16 GameState::*rep;
  std::string_view up, down, middle, tail;
};
constexpr TownLines kTowns[] = {
    {&GameState::RepKlamath, "* Ваша репутация в Кламате повысилась на ",
     "* Ваша репутация в Кламате понизилась на ", ". (Репутация Кламата = ", ")"},
    {&GameState::RepDen, "* Ваша репутация в Дене повысилась на ", "* Ваша репутация в Дене понизилась на ",
     ". (Репутация в Дене = ", ")"},
    {&GameState::RepPatrol, "* Репутация у рейнджеров повысилась на ",
     "* Репутация у рейнджеров понизилась на ", ". (Репутация = ", ")."},
};

const Said* Pick(const Text& text, const GameState& s) {
  for (const Said& said : text)
    if (!said.when || said.when(s)) return &said;
  return nullptr;
}

bool Apply(Form1& f, const Effect& e) {
  GameState& s = f.gs;
  switch (e.kind) {
    case Effect::Cell:
      s.QuestFlags[e.a] = e.b;
      break;
    case Effect::Money:
      s.Money += e.a;
      break;
    case Effect::Rep: {
      const TownLines& town = kTowns[e.a];
      s.*town.rep += e.b;
      std::string line(e.b < 0 ? town.down : town.up);
      line += std::to_string(std::abs(e.b));
      line += town.middle;
      line += std::to_string(s.*town.rep);
      line += town.tail;
      f.Log(line);
      break;
    }
    case Effect::Raise:
      s.*e.stat += e.a;
      if (s.*e.stat > e.b) s.*e.stat = e.b;
      if (!e.text.empty()) f.Log(Splice(e.text, s));
      break;
    case Effect::Set:
      s.*e.stat = e.a;
      break;
    case Effect::Give:
      // Not with the rounds the last container move left: they are not this
      // item's, and a weapon handed over in a talk comes unloaded.
      f.GiveItem(e.a, 0);
      break;
    case Effect::Take:
      s.RemoveItemCode = e.a;
      f.RemoveItem();
      break;
    case Effect::Log:
      f.Log(Splice(e.text, s));
      break;
    case Effect::Heal:
      s.HP = s.MaxHP;
      Form1::ShowNumber(f.GameScreenHP, s.HP);
      break;
    case Effect::Call:
      return e.call(f);
  }
  return true;
}

// Runs the effects in order; false when a computing step cut the rest short.
bool Run(Form1& f, const std::vector<Effect>& effects) {
  for (const Effect& e : effects) {
    if (e.when && !e.when(f.gs)) continue;
    if (!Apply(f, e)) return false;
  }
  return true;
}

void Show(Form1& f, bool extra) {
  for (auto& [slot, phrase] : f.Phrase.Cells()) phrase->Caption.clear();
  const int number = f.gs.TalkNode;
  if (ShownByExtra(number) != extra) return;
  const Node* node = f.TalkNodes->Find(number);
  if (!node) return;
  if (const Said* line = Pick(node->line, f.gs)) f.NPCTalkLbl.Caption = Splice(line->text, f.gs);
  for (size_t slot = 0; slot < node->replies.size() && slot <= 4; ++slot)
    if (const Said* caption = Pick(node->replies[slot].caption, f.gs))
      f.Phrase[static_cast<int>(slot)].Caption = Splice(caption->text, f.gs);
  Run(f, node->shown);
}

int FreeInventorySlots(const GameState& s) {
  int free = 0;
  for (int slot = 0; slot <= 30; ++slot)
    if (s.InvItems[slot] == 0) ++free;
  return free;
}

void OpenTrade(Form1& f, const Trader& t) {
  GameState& s = f.gs;
  const int d = s.Roll10;  // one die for the whole opening
  t.stock(s, d);
  f.NPCTalkLbl.Caption = Splice(t.opening, s);
  s.TradeBonus = t.bonus(s, d);
  f.BSMoney.Caption = "$" + std::to_string(s.Money);
  f.RefreshItemLists();
  f.BarterFRM.Visible = true;
}

void Follow(Form1& f, const Outcome& o) {
  switch (o.kind) {
    case Outcome::Stay:
      break;
    case Outcome::Next:
      f.ShowTalkNodeNumber(o.node);
      break;
    case Outcome::End:
      f.TalkFRM.Visible = false;
      break;
    case Outcome::Trade:
      OpenTrade(f, *o.trader);
      break;
    case Outcome::Fight: {
      // The figure that spoke and the player hold their attack poses; nobody
      // fires until the player's first shot.
      f.gs.EncounterMode = 1;
      AniGif& enemy = f.Enemy[o.node];
      enemy.SetAnimSource(f.EnemyShoot[o.node].AnimSource());
      enemy.AnimLoops = 1;
      enemy.StopAnimation();
      f.You.SetAnimSource(f.YouShoot.AnimSource());
      f.You.AnimLoops = 1;
      f.You.StopAnimation();
      f.ExitGridToMap2.Visible = false;
      f.TalkFRM.Visible = false;
      // The click that opened the talk has set the enemies' timer going;
      // they hold their fire until the player's first click on a figure.
      f.EnemyTimer.Stop();
      break;
    }
    case Outcome::GateFight:
      // The sentries open fire at once.
      f.TalkFRM.Visible = false;
      f.gs.EncounterMode = 1;
      f.EnemyTimer.Start();
      f.AllowToShootTimer.Start();
      f.You.StopAnimation();
      f.You.SetAnimSource(f.YouShoot.AnimSource());
      f.You.AnimLoops = 1;
      break;
    case Outcome::Leave:
      f.TalkFRM.Visible = false;
      f.Enemy[1].Visible = false;
      f.Enemy[2].Visible = false;
      break;
    case Outcome::GameEnd:
      f.TalkFRM.Visible = false;
      f.WinGame();
      break;
  }
}

void Answer(Form1& f, const Branch& b) {
  GameState& s = f.gs;
  int price = 0, gifts = 0;
  for (const Effect& e : b.effects) {
    if (e.when && !e.when(s)) continue;
    if (e.kind == Effect::Money && e.a < 0) price -= e.a;
    if (e.kind == Effect::Give) ++gifts;
  }
  // Nobody sells on credit, and nobody takes the coins for goods the player
  // has no room for.
  if (price > 0 && price > s.Money) return;
  if (price > 0 && gifts > FreeInventorySlots(s)) {
    f.ShowMessage("Нет места в инвентаре!");
    return;
  }
  if (!Run(f, b.effects)) return;
  Follow(f, b.then);
}

}  // namespace
}  // namespace talk

void Form1::ShowTalkNode() { talk::Show(*this, false); }

void Form1::ShowTalkNodeExtra() { talk::Show(*this, true); }

bool Form1::TalkNodeExists(int node) const { return TalkNodes && TalkNodes->Find(node) != nullptr; }

void Form1::ShowTalkNodeNumber(int node) {
  gs.TalkNode = node;
  if (talk::ShownByExtra(node))
    ShowTalkNodeExtra();
  else
    ShowTalkNode();
}

void Form1::Phrase_Click(int index) {
  // While the barter panel is open over the replies, they wait for its Ok.
  if (BarterFRM.Visible) return;
  const talk::Node* node = TalkNodes->Find(gs.TalkNode);
  if (!node || index < 0 || index >= static_cast<int>(node->replies.size())) return;
  for (const talk::Branch& b : node->replies[index].click) {
    if (!b.when || b.when(gs)) {
      talk::Answer(*this, b);
      return;
    }
  }
}

void Form1::Phrase_MouseMove(int index) {
  for (auto& [slot, phrase] : Phrase.Cells())
    phrase->ForeColor = slot == index ? talk::kLitColor : talk::kReplyColor;
}

void Form1::TalkFRM_MouseMove() {
  for (auto& [slot, phrase] : Phrase.Cells()) phrase->ForeColor = talk::kReplyColor;
}

void Form1::Label2_MouseMove() { TalkFRM_MouseMove(); }

void Form1::ReturnFromBarter() { BarterFRM.Visible = false; }

}  // namespace korvessa
