// Conversations as data. A talk is a graph of numbered nodes; the number on
// show (GameState::TalkNode) is its whole state. A node gives the speaker's
// line, what happens each time it is shown, and up to five replies, each with
// the condition that offers it and what a click does. The speaker files under
// talk/ hold one table of nodes each; talk/speakers.cpp lists them.
//
// A click acts whole or not at all. A price the player cannot pay does
// nothing. Items the pack cannot hold, counted over the reply's effects and
// the showing of the node it goes to, do nothing either and show the full-pack
// box: so a purchase whose goods come at the next node's showing needs no
// rule of its own. Items handed over by a Do procedure are not counted.
#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/effects.h"
#include "core/game_state.h"
#include "core/item_checks.h"
#include "items/catalogue.h"
#include "talk/quest_cells.h"

namespace korvessa {
class Form1;
}

namespace korvessa::talk {

// The effect language is the one the skill tables use too.
using namespace effects;

// A text with splices: {name} is the player's name, {money} the coins held.
// A Text is a list of alternatives; the first whose condition holds (none
// given: always) is said. When none holds, a speaker's line stays as it was
// and a reply is blank.
struct Said {
  Cond when = nullptr;
  std::string_view text = {};
};
using Text = std::vector<Said>;

// A trader: the stock rule (d is the die read once for the whole opening),
// the opening line and the price bonus.
struct Trader {
  void (*stock)(GameState& s, int d);
  std::string_view opening;
  int (*bonus)(const GameState& s, int d);
};
// A stock rule as rows: slot k takes `item` when the die is at most
// `atMost`, else `otherwise`.
struct StockRow {
  int atMost;
  int item;
  int otherwise;
};
constexpr int kAlways = 10;
// Fills one slot per row from slot 0 and empties the rest up to slot 9.
void FillStock(GameState& s, std::span<const StockRow> rows, int d);
// Stock rules A (Maida, the road merchant) and B (Sajag).
void StockMaida(GameState& s, int d);
void StockSajag(GameState& s, int d);
// The price bonus of the Klamath traders: the player's standing in the town.
int KlamathBonus(const GameState& s, int d);
// Stock rule C (Tubby).
void StockTubby(GameState& s, int d);
// Stock rule D (the caravaneer).
void StockCaravaneer(GameState& s, int d);

// How a click ends.
struct Outcome {
  enum Kind {
    Stay,     // the node and the panel stay (the effects did what there was to do)
    Next,     // the next node is shown
    End,      // the panel closes
    Trade,    // the barter panel opens over the replies
    Fight,    // a peaceful battle screen turns hostile; `node` is the figure that speaks
    GateFight,
    Leave,    // the panel closes and the figures go
    GameEnd,  // the end movie
  } kind = Stay;
  int node = 0;
  const Trader* trader = nullptr;
};

inline Outcome Go(int node) { return {Outcome::Next, node}; }
inline Outcome End() { return {Outcome::End}; }
inline Outcome Stay() { return {Outcome::Stay}; }
inline Outcome Trade(const Trader& t) { return {Outcome::Trade, 0, &t}; }
inline Outcome Fight(int figure) { return {Outcome::Fight, figure}; }
inline Outcome GateFight() { return {Outcome::GateFight}; }
inline Outcome Leave() { return {Outcome::Leave}; }
inline Outcome GameEnd() { return {Outcome::GameEnd}; }

// One way a click can go: taken when its condition holds (none: always).
struct Branch {
  Cond when = nullptr;
  std::vector<Effect> effects;
  Outcome then;
};

// A reply slot. The first branch whose condition holds is taken; none: the
// click does nothing. A blank caption still answers clicks.
struct Reply {
  Text caption;
  std::vector<Branch> click;
};

inline Reply Say(std::string_view caption, Outcome then) { return {{{nullptr, caption}}, {{nullptr, {}, then}}}; }
inline Reply Say(std::string_view caption, std::vector<Effect> effects, Outcome then) {
  return {{{nullptr, caption}}, {{nullptr, std::move(effects), then}}};
}
// Shown, and answered, only while the condition holds.
inline Reply Offer(Cond when, std::string_view caption, Outcome then) {
  return {{{when, caption}}, {{when, {}, then}}};
}
inline Reply Offer(Cond when, std::string_view caption, std::vector<Effect> effects, Outcome then) {
  return {{{when, caption}}, {{when, std::move(effects), then}}};
}
// Shown while `shown` holds; a click is answered while `answered` holds (none:
// always), whether the caption is on show or not.
inline Reply ShownWhen(Cond shown, Cond answered, std::string_view caption, Outcome then) {
  return {{{shown, caption}}, {{answered, {}, then}}};
}
inline Reply Blank() { return {}; }

struct Node {
  int number = 0;
  Text line;
  std::vector<Effect> shown;   // at every showing, after the line and the captions
  std::vector<Reply> replies;  // slots 0..4
};

// The nodes of a set of speaker tables, by number.
class NodeTable {
 public:
  NodeTable(std::initializer_list<std::span<const Node>> tables);
  const Node* Find(int number) const;
  // Numbers that more than one node claims (only the first counts).
  const std::vector<int>& Repeated() const { return repeated_; }
  const std::map<int, const Node*>& All() const { return nodes_; }

 private:
  std::map<int, const Node*> nodes_;
  std::vector<int> repeated_;
};

// Every node of the game.
const NodeTable& GameNodes();

// The nodes that ShowTalkNodeExtra shows; ShowTalkNode shows all the others.
bool ShownByExtra(int node);

// Condition helpers for the tables.
template <int Cell, int Value>
bool CellIs(const GameState& s) {
  return s.QuestFlags[Cell] == Value;
}
template <int Coins>
bool HasMoney(const GameState& s) {
  return s.Money >= Coins;
}
using korvessa::Carries;
template <int Item>
bool CarriesItem(const GameState& s) {
  return Carries(s, Item);
}

}  // namespace korvessa::talk
