// Random encounters on the road: every 3 s of walking the encounter counter is
// read, and a value of 1 to 21 stops the marker and sets up that kind's
// figures on the battle screen; 4 s later the prompt decides whether the
// player meets them.
#include <array>
#include <initializer_list>
#include <span>

#include "core/form1.h"
#include "world/battle_screen.h"

namespace korvessa {

using namespace plat;

namespace {

constexpr int kLastKind = 21;

// What the die changes in a kind: when it stands above `above`, the settings
// given here replace the row's for that figure (and for the second shot).
struct Variant {
  int above = 10;  // 10: never
  int figure = 1;
  FigureSetup fig = {};
  const char* soundP3 = nullptr;
};

struct EncounterRow {
  std::initializer_list<int> kinds;  // kinds with this very set-up
  const char* text;                  // what the prompt and the log call them
  bool needsLuck = false;            // met only when Luck is at least the die
  BattleScreen screen;
  std::array<Variant, 2> variants = {};
};

constexpr int K = kKeep;

// A hostile figure: it stands on its attack pose until it fires.
FigureSetup Fighter(const char* name, Amount hp, int shots, int dmgMin, int dmgMax, Amount money,
                    std::array<int, 6> loot, const char* attack, const char* death) {
  return {.name = name, .hp = hp, .shots = {shots}, .dmgMin = {dmgMin}, .dmgMax = {dmgMax},
          .money = money, .loot = loot, .attack = attack, .death = death,
          .show = FigureSetup::TakeAttack, .loops = 1};
}
// A peaceful figure: it loops its own standing animation.
FigureSetup Stander(const char* name, Amount hp, const char* stance) {
  return {.name = name, .hp = hp, .show = FigureSetup::OwnStance, .stance = stance, .loops = 999};
}
// No second figure; `show` says whether it is hidden or left as it stands.
FigureSetup Nobody(FigureSetup::Show show = FigureSetup::Unchanged) { return {.hp = {0}, .show = show}; }

constexpr Amount Share(int divisor) { return {divisor, Amount::MaxHPOver}; }
constexpr Amount BelowMaxHP(int less) { return {-less, Amount::PlusMaxHP}; }
constexpr Amount PlusDie(int n) { return {n, Amount::PlusRoll10}; }

BattleScreen Hostile(const char* p2, const char* p3, const char* die, FigureSetup first,
                     FigureSetup second) {
  return {.mode = 1, .soundP2 = p2, .soundP3 = p3, .soundEnemyDie = die,
          .figures = {{first, second}}, .you = BattleScreen::Aim};
}
BattleScreen Peaceful(FigureSetup first, FigureSetup second, BattleScreen::Pose you = BattleScreen::Stand) {
  return {.mode = 2, .figures = {{first, second}}, .you = you};
}

// The merchant keeps his guard's attack holders beside his own stance.
FigureSetup Merchant() {
  FigureSetup m = Stander("Торговец", {40}, "\\Gfx\\NMBsnmS1");
  m.shots = {10};
  m.dmgMin = {3};
  m.dmgMax = {8};
  m.money = PlusDie(50);
  m.loot = {6, 5, 9, 24, 26, 34};
  m.attack = "\\Gfx\\NMBsnmA1";
  m.death = "\\Gfx\\NMBsnmD1";
  return m;
}
FigureSetup WanderingGhoul() {
  FigureSetup g = Stander("Мертвяк", BelowMaxHP(20), "\\Gfx\\NMGhulS1");
  g.shots = {10};
  g.dmgMin = {5};
  g.dmgMax = {16};
  g.money = PlusDie(7);
  g.loot = {3, 8, 19, 28, 37, 0};
  g.attack = "\\Gfx\\NMGhulA1";
  g.death = "\\Gfx\\NMGhulD1";
  return g;
}
FigureSetup Flower() {
  FigureSetup f = Fighter("Хищный цветок", PlusDie(20), 10, 1, 5, {0}, {0, 0, 0, 0, 0, 0},
                          "\\Gfx\\MAPlantA1", "\\Gfx\\MAPlantD1");
  f.hideTalk = true;  // flowers do not speak
  return f;
}

FigureSetup Anims(const char* attack, const char* death) { return {.attack = attack, .death = death}; }

// An array, not a vector: each row's list of kinds lives as long as the row
// only where the row itself is initialised from the braces; copied into a
// vector, the lists would point at arrays gone by the end of the set-up.
std::span<const EncounterRow> Encounters() {
  static const EncounterRow rows[] = {
      {{1}, "пару злобных работорговцев", false,
       Hostile("\\Sound\\Sfx\\S", "\\Sound\\Sfx\\S", "\\Sound\\Sfx\\D",
               Fighter("Работорговец", Share(4), 10, 2, 10, PlusDie(0), {6, 5, 29, K, K, K},
                       "\\Gfx\\HMLthrA1", "\\Gfx\\HMLthrD1"),
               Fighter("Работорговец", Share(3), 10, 2, 10, PlusDie(0), {6, 28, 25, K, K, K},
                       "\\Gfx\\HMMaxA1", "\\Gfx\\HMMaxD1")),
       {{{5, 2,
          {.dmgMin = {1}, .dmgMax = {12}, .loot = {11, K, K, K, K, K}, .attack = "\\Gfx\\NMLthrA1",
           .death = "\\Gfx\\NMLthrD1"},
          "\\Sound\\Sfx\\S2"}}}},
      {{2}, "одинокого работорговца", false,
       Hostile("\\Sound\\Sfx\\S", nullptr, "\\Sound\\Sfx\\D",
               Fighter("Работорговец", Share(3), 20, 5, 10, PlusDie(5), {4, 5, 29, K, K, K},
                       "\\Gfx\\HMLthrA1", "\\Gfx\\HMLthrD1"),
               Nobody()),
       {{{5, 1, Anims("\\Gfx\\HMMaxA1", "\\Gfx\\HMMaxD1")}}}},
      {{3}, "грязных бандитов", false,
       Hostile("\\Sound\\Sfx\\S", "\\Sound\\Sfx\\S", "\\Sound\\Sfx\\D",
               Fighter("Бандит", Share(4), 15, 5, 10, PlusDie(1), {4, 5, 29, K, K, K}, "\\Gfx\\NFMaxA1",
                       "\\Gfx\\NFMaxD1"),
               Fighter("Бандит", Share(4), 15, 2, 6, PlusDie(3), {1, 28, 25, K, K, K}, "\\Gfx\\HMMaxA1",
                       "\\Gfx\\HMMaxD1")),
       {{{5, 2,
          {.dmgMin = {3}, .dmgMax = {8}, .loot = {6, K, K, K, K, K}, .attack = "\\Gfx\\HMLthrA1",
           .death = "\\Gfx\\HMLthrD1"},
          "\\Sound\\Sfx\\S2"}}}},
      // Like every other hostile figure the lone bandit takes one pass per
      // play; a count left at 999 by a peaceful encounter would have him
      // fire, and die, over and over.
      {{4}, "бандита-одиночку", false,
       Hostile("\\Sound\\Sfx\\S", nullptr, "\\Sound\\Sfx\\BabyD",
               Fighter("Бандит", Share(2), 20, 5, 10, PlusDie(12), {4, 5, 29, K, K, K}, "\\Gfx\\NFMaxA1",
                       "\\Gfx\\NFMaxD1"),
               Nobody())},
      {{5}, "сектанта", false,
       Hostile("\\Sound\\Sfx\\S", nullptr, "\\Sound\\Sfx\\D",
               Fighter("Враждебный сектант", BelowMaxHP(30), 20, 4, 10, PlusDie(15), {12, 28, 29, 30, 34, K},
                       "\\Gfx\\NMSectA1", "\\Gfx\\NMSectD1"),
               Nobody())},
      {{6}, "семейство хищных цветков", false,
       Hostile("\\Sound\\Sfx\\PlA1", "\\Sound\\Sfx\\PlA1", "\\Sound\\Sfx\\PlD1", Flower(), Flower())},
      {{7}, "взбесившуюся проститутку", false,
       Hostile("\\Sound\\Sfx\\S1", nullptr, "\\Sound\\Sfx\\BabyD",
               Fighter("Бешеная проститутка", PlusDie(40), 5, 2, 8, PlusDie(25), {33, 33, 29, 25, 18, K},
                       "\\Gfx\\NFPrstA1", "\\Gfx\\NFPrstD1"),
               Nobody(FigureSetup::Hide))},
      {{8}, "пьяного самагонщика", false,
       Hostile("\\Sound\\Sfx\\S2", nullptr, "\\Sound\\Sfx\\D",
               Fighter("Пьяный самогонщик", PlusDie(50), 20, 3, 12, PlusDie(0), {33, 34, 34, 33, 37, K},
                       "\\Gfx\\NMRedA1", "\\Gfx\\NMRedD1"),
               Nobody())},
      {{9}, "семью гангстеров", false,
       Hostile("\\Sound\\Sfx\\S2", "\\Sound\\Sfx\\S3", "\\Sound\\Sfx\\D",
               Fighter("Мобстер", BelowMaxHP(20), 50, 2, 9, PlusDie(50), {13, 30, 32, 34, 5, 0},
                       "\\Gfx\\NMMbstrA1", "\\Gfx\\NMMbstrD1"),
               Fighter("Шаха мобстера", Share(3), 10, 10, 28, PlusDie(15), {10, 32, 29, 0, 0, 0},
                       "\\Gfx\\NMLthrA1", "\\Gfx\\NMLthrD1"))},
      {{10}, "злобных мертвяков", false,
       Hostile("\\Sound\\Sfx\\S2", "\\Sound\\Sfx\\S2", "\\Sound\\Sfx\\guld2",
               Fighter("Старый мертвяк", PlusDie(60), 15, 5, 16, PlusDie(1), {3, 18, 20, 22, 26, 0},
                       "\\Gfx\\NMGhulA1", "\\Gfx\\NMGhulD1"),
               Fighter("Мертвяк", Share(3), 15, 3, 12, PlusDie(2), {5, 32, 28, 31, 0, 0}, "\\Gfx\\NMGhulA1",
                       "\\Gfx\\NMGhulD1"))},
      // The mercenary's hit points turn at 5, his damage and gun above 5.
      {{11}, "охотника за головами", false,
       Hostile("\\Sound\\Sfx\\S", nullptr, "\\Sound\\Sfx\\D",
               Fighter("Наемник", BelowMaxHP(20), 20, 4, 10, PlusDie(50), {12, 18, 20, 22, 26, 0},
                       "\\Gfx\\HMMercA1", "\\Gfx\\HMMercD1"),
               {.hp = {0}, .loot = {5, 32, 28, 31, 0, 0}, .show = FigureSetup::Hide}),
       {{{4, 1, {.hp = {100}}},
         {5, 1, {.dmgMin = {6}, .dmgMax = {23}, .loot = {15, K, K, K, K, K}}}}}},
      {{12, 13}, "бродячего торговца", false,
       [] {
         BattleScreen b = Peaceful(Fighter("Охранник торговца", BelowMaxHP(20), 20, 5, 10, PlusDie(2),
                                           {4, 5, 32, 0, 0, 0}, "\\Gfx\\HMLthrA1", "\\Gfx\\HMLthrD1"),
                                   Merchant());
         b.soundP2 = "\\Sound\\Sfx\\S";
         b.soundP3 = "\\Sound\\Sfx\\S";
         b.soundEnemyDie = "\\Sound\\Sfx\\D";
         return b;
       }()},
      {{14, 21}, "странного геккопаса", true,
       Peaceful(Stander("TRVolds", BelowMaxHP(20), "\\Gfx\\HMVoldS1"), Stander(nullptr, {40}, "\\Gfx\\MABrimS1"))},
      {{15}, "скитальца-мертвяка", false,
       [] {
         BattleScreen b = Peaceful(WanderingGhoul(), Nobody(FigureSetup::Hide));
         b.soundP2 = "\\Sound\\Sfx\\S2";
         b.soundEnemyDie = "\\Sound\\Sfx\\GulD2";
         return b;
       }()},
      {{16, 17}, "отряд трапперов", false,
       Peaceful(Stander("Траппер", BelowMaxHP(20), "\\Gfx\\NFLthrSprS1"), Stander(nullptr, {40}, "\\Gfx\\NMPeasS1"))},
      {{18, 19}, "отряд дикарей-туземцев", false,
       Peaceful(Stander("Дикарь", BelowMaxHP(20), "\\Gfx\\NMWarS1"), Stander(nullptr, {40}, "\\Gfx\\NMWarS1"))},
      // The hermit sits still, and so does the player beside him.
      {{20}, "отшельника", false,
       Peaceful(Stander("Отшельник", BelowMaxHP(20), "\\Gfx\\MARobedS1"), {.hp = {40}},
                BattleScreen::StandStill)},
  };
  return rows;
}

const EncounterRow* RowOf(int kind) {
  for (const EncounterRow& row : Encounters())
    for (int k : row.kinds)
      if (k == kind) return &row;
  return nullptr;
}

void Overlay(FigureSetup& f, const FigureSetup& change) {
  if (change.name) f.name = change.name;
  auto take = [](Amount& to, const Amount& from) {
    if (from.Set()) to = from;
  };
  take(f.hp, change.hp);
  take(f.shots, change.shots);
  take(f.dmgMin, change.dmgMin);
  take(f.dmgMax, change.dmgMax);
  take(f.money, change.money);
  for (int slot = 0; slot <= 5; ++slot)
    if (change.loot[slot] != kKeep) f.loot[slot] = change.loot[slot];
  if (change.attack) f.attack = change.attack;
  if (change.death) f.death = change.death;
}

// The row's settings as the die of this roll makes them.
BattleScreen ForRoll(const EncounterRow& row, int r) {
  BattleScreen b = row.screen;
  for (const Variant& v : row.variants) {
    if (r <= v.above) continue;
    Overlay(b.figures[v.figure - 1], v.fig);
    if (v.soundP3) b.soundP3 = v.soundP3;
  }
  return b;
}

}  // namespace

void Form1::TimerForEncounter_Timer() {
  const int kind = gs.EncounterRoll;
  if (kind <= 0 || kind > kLastKind) return;
  RaidStep();
  const int r = gs.Roll10;
  const EncounterRow* row = RowOf(kind);
  // The paladin shows himself only to the lucky; to anyone else this roll
  // found nobody and the walk goes on, as it would after any empty roll.
  if (!row || (row->needsLuck && gs.Luck < r)) return;

  LocPicture.SetPicture(LocIco[1].Picture());
  MapTimer.Stop();
  gs.AvoidRoll = r;
  EncountTimer.Start();
  gs.MarkerLeft = LocPicture.Left;
  gs.MarkerTop = LocPicture.Top;
  gs.EncounterPending = 1;
  gs.EncounterKind = kind;
  gs.EncounterGround = r <= 3 ? 0 : r <= 6 ? 1 : 2;
  gs.EncounterText = row->text;
  SetUpBattleScreen(ForRoll(*row, r));
  TimerForEncounter.Stop();
}

}  // namespace korvessa
