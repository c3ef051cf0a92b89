// The conversation machinery: showing a node, answering a reply, the ways a
// talk ends, the trade opening and the reply highlight.
#include "talk/engine.h"

#include "core/form1.h"
#include "core/game.h"

namespace korvessa {

using namespace plat;

namespace talk {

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

namespace {

constexpr Color kReplyColor = 0x0000C0C0;  // &H0000C0C0&
constexpr Color kLitColor = 0x0000FFFF;    // &H0000FFFF&

const Said* Pick(const Text& text, const GameState& s) {
  for (const Said& said : text)
    if (!said.when || said.when(s)) return &said;
  return nullptr;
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
  // Reached by a reply, the showing's items were made room for with the
  // reply; entered any other way, a showing the pack cannot take waits whole
  // for a later one.
  if (RoomFor(f, {node->shown})) Run(f, node->shown);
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

// A reply acts whole or not at all. Nobody sells on credit, and no item is
// lost to a full pack: the room is tested for the reply's items together with
// those of the showing of the node it leads to, so that a payment in one node
// and its goods at the next one's showing are one deal. The next showing's
// guards are read on a rehearsal of the reply (cells, coins, stats and items
// as the reply would leave them); what a procedure of its own does is not seen.
void Answer(Form1& f, const Branch& b) {
  const int price = Price(f.gs, b.effects);
  if (price > 0 && price > f.gs.Money) return;
  Block next;
  if (b.then.kind == Outcome::Next)
    if (const Node* node = f.TalkNodes->Find(b.then.node)) next = node->shown;
  if (!RoomFor(f, {b.effects, next})) return;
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
