// The scene table: what each screen of a location shows, and SetupScene, which
// builds the screen of SceneNo from its row.
#include <array>
#include <map>
#include <variant>

#include "core/form1.h"
#include "talk/quest_cells.h"
#include "world/battle_screen.h"

namespace korvessa {

using namespace plat;

namespace {

// Keep carries over whatever visibility the control had before this scene, so a row that needs a
// certain state has to say Show or Hide.
enum class Vis { Keep, Show, Hide };

// A hot spot or exit: its rectangle, or only a Left that puts it off the
// panel (width kKeep), and what happens to its visibility.
struct Area {
  // A width other than kKeep makes Place apply all four numbers, so a row that gives a width must
  // give left, top and height as well.
  int left = kKeep, top = kKeep, width = kKeep, height = kKeep;
  Vis vis = Vis::Keep;
  // When set, the area is shown exactly while this holds.
  bool (*shownWhile)(const GameState&) = nullptr;
};
// Changes Left only; the top, the size and, by default, the visibility stay from the scene before.
// The town panel is 429 wide, so Off(1120) puts the control beyond its right edge while it may
// still count as visible.
constexpr Area Off(int left, Vis vis = Vis::Keep) { return {left, kKeep, kKeep, kKeep, vis}; }
constexpr Area Shown(int l, int t, int w, int h) { return {l, t, w, h, Vis::Show}; }
// Without arguments this hides the control where it is; with a left alone it also shifts it
// sideways; with all four it places it ready to be shown later.
constexpr Area Hidden(int l = kKeep, int t = kKeep, int w = kKeep, int h = kKeep) {
  return {l, t, w, h, Vis::Hide};
}
constexpr Area Hidden(const Area& a) { return {a.left, a.top, a.width, a.height, Vis::Hide}; }

// The extra figure: when the rule holds it takes the picture (nullptr keeps
// the one it has) and the place, and shows or stays hidden.
struct ExtraFigure {
  // Null marks an unused slot, which SetUpTownScreen skips; a rule without a condition therefore
  // needs Always.
  bool (*when)(const Form1&) = nullptr;
  const char* picture = nullptr;
  // Unlike the picture, the place has no value for "keep": a rule that holds always moves the
  // figure, even one that leaves it hidden.
  int left = 0, top = 0;
  bool shown = false;
};

// One bit per step, so that a row can join several with |, as kHideBattle | kStance |
// kShowTownAfterLine = 4 + 8 + 16 = 28. A new step takes the next free power of two. The order in
// which steps run is fixed by SetUpTownScreen, not by these values.
enum Step : unsigned {
  kNone = 0,
  kStartChatter = 1,       // the two-person chatter of Tubby's shop
  kMarkerStands = 2,       // the map marker takes its standing icon
  kHideBattle = 4,         // the camp follows the turrets' battle screen
  kStance = 8,             // the town figure's stance from the weapon in hand
  // Shows the town panel after the description line is logged. Rows without this bit leave the
  // panel's visibility as they found it.
  kShowTownAfterLine = 16,
  kShowFigureAtEnd = 32,   // the tent is entered with the town figure hidden
};

// The rows fill this by position, so a new field belongs at the end, with a default; one put in
// the middle would shift the values of the existing rows.
struct TownScreen {
  const char* background;
  int youLeft, youTop;
  // Entry i goes to MapUnit[i].
  std::array<Area, 4> units;
  // Entry i goes to ExitGrid[i], the same index that ExitGrid_Click compares with the exit number
  // in kMoves. An exit shown here without a matching move there does nothing when clicked.
  std::array<Area, 2> exits;
  Area exitToMap;
  std::array<ExtraFigure, 2> extra = {};  // the first rule that holds applies
  // Logged only when clearsQuiet is set as well; a row with a line but without that flag would
  // stay silent.
  const char* line = nullptr;  // the description line
  bool clearsQuiet = false;    // a load's silence ends with this scene
  unsigned steps = kNone;
};

// Tests the same flag as PatrickBegging with ranges that do not meet: at 1 the figure appears in
// scene 5, from 2 on in scene 1, and at 0 in neither.
bool PatrickHome(const Form1& f) { return f.gs.QuestFlags[FlagPatrickQuest] > 1; }
bool PatrickBegging(const Form1& f) { return f.gs.QuestFlags[FlagPatrickQuest] == 1; }
bool CaravaneerSits(const Form1& f) { return f.gs.Roll10 == 1; }
// The exact opposite of CaravaneerSits, so one of the two rules of scene 6 always holds. This one
// parks the hidden figure at 100, 128, which makes CaravaneerFromHall fail in scene 7. The 352,
// 128 in that test must match the seat in row 6; move one and the other has to follow.
bool CaravaneerAway(const Form1& f) { return f.gs.Roll10 != 1; }
// In the bar he is there exactly when the figure still sits on his seat in the hall.
bool CaravaneerFromHall(const Form1& f) { return f.AddictMan.Left == 352 && f.AddictMan.Top == 128; }
// True for every value but 2 and 4: with 0, 1 or 3 the figure stands in scene 9.
bool KorganHome(const Form1& f) {
  const int raid = f.gs.QuestFlags[FlagSlaverPostRaid];
  return raid != 2 && raid != 4;
}
bool Always(const Form1&) { return true; }
// Takes GameState rather than Form1 because it serves Area::shownWhile. It controls exit 1 of
// scene 7, the way to scene 8, and only the value 1 opens it.
bool BackRoomOpen(const GameState& gs) { return gs.QuestFlags[FlagBeckyStill] == 1; }

const Area kMapExit = Shown(368, 216, 65, 81);
// Hides the exit and also pushes it off the panel, keeping its top and size. A later scene that
// wants it back has to give the full rectangle, as kMapExit does.
const Area kNoMapExit = Hidden(1120);

using SceneRow = std::variant<TownScreen, BattleScreen>;

// Keyed by gs.SceneNo; the type held in a row decides which builder SetupScene calls. Each
// destination in kMoves needs a row here, or the move would change SceneNo without building a new
// screen. Controls keep their state between scenes, so what a row leaves out is inherited from the
// screen shown before.
const std::map<int, SceneRow> kScenes = {
    {1, TownScreen{"\\Gfx\\Maps\\klamath1", 144, 64,
                   {Area{304, 24, 57, 65}, Area{32, 240, 33, 33}, Area{232, 40, 17, 41}, Off(7232)},
                   {Shown(0, 0, 113, 57), Shown(384, 88, 25, 73)},
                   Shown(320, 232, 113, 65),
                   {ExtraFigure{PatrickHome, "\\Gfx\\HMAdctS1", 64, 208, true}}}},
    {2, TownScreen{"\\Gfx\\Maps\\klamath3", 48, 96,
                   {Area{328, 88, 33, 49}, Area{72, 184, 33, 33}, Area{104, 112, 25, 57},
                    Area{192, 128, 25, 41}},
                   {Shown(320, 240, 113, 57), Hidden()},
                   Hidden(),
                   {},
                   "* Ты в баре 'Золотой Гекко'. Оглядевшись, ты понимаешь, что это самый обыкновенный бар.",
                   true}},
    {3, TownScreen{"\\Gfx\\Maps\\klamath2", 192, 112,
                   {Area{264, 112, 25, 65}, Area{136, 184, 25, 41}, Area{48, 160, 17, 33},
                    Area{112, 160, 9, 57}},
                   {Shown(0, 208, 41, 89), Hidden()},
                   Hidden(),
                   {},
                   "* В домике Бакнеров всегда тихо и уютно. Работа - не повод откладывать отдых.",
                   true}},
    {4, TownScreen{"\\Gfx\\Maps\\den1", 112, 104,
                   {Area{264, 32, 49, 49}, Area{360, 96, 9, 41}, Area{16, 80, 17, 45}, Off(2112)},
                   {Shown(0, 224, 41, 73), Shown(392, 64, 41, 73)},
                   Shown(0, 0, 113, 65)}},
    {5, TownScreen{"\\Gfx\\Maps\\den2", 176, 104,
                   {Area{32, 56, 17, 49}, Area{187, 64, 17, 57}, Area{152, 16, 25, 41},
                    Area{232, 104, 57, 49}},
                   {Shown(312, 184, 41, 65), Hidden()},
                   kNoMapExit,
                   {ExtraFigure{PatrickBegging, "\\Gfx\\HMAdctS1", 120, 88, true}},
                   "* Ты в лавке Табби. Здесь пахнет грязью и большими деньгами.",
                   true,
                   kStartChatter}},
    {6, TownScreen{"\\Gfx\\Maps\\den3", 128, 104,
                   {Area{88, 128, 17, 33}, Area{200, 136, 17, 57}, Area{184, 200, 17, 49},
                    Area{40, 160, 17, 25}},
                   {Shown(0, 208, 41, 89), Shown(392, 0, 41, 217)},
                   kNoMapExit,
                   {ExtraFigure{CaravaneerSits, "\\Gfx\\HMMaxS1", 352, 128, true},
                    ExtraFigure{CaravaneerAway, nullptr, 100, 128, false}}}},
    {7, TownScreen{"\\Gfx\\Maps\\den4", 184, 168,
                   {Area{288, 136, 17, 33}, Area{240, 192, 17, 57}, Area{144, 200, 17, 49}, Off(1120)},
                   {Shown(0, 128, 25, 169), Area{224, 72, 33, 73, Vis::Keep, BackRoomOpen}},
                   kNoMapExit,
                   {ExtraFigure{CaravaneerFromHall, "\\Gfx\\HMMaxS1", 200, 160, true}}}},
    {8, TownScreen{"\\Gfx\\Maps\\den5", 152, 160,
                   {Area{208, 104, 33, 73}, Area{256, 224, 49, 25}, Area{296, 176, 65, 41}, Off(1120)},
                   {Shown(72, 80, 113, 65), Hidden()},
                   kNoMapExit,
                   {},
                   "* Здесь очень темно. Около стенки можно разглядеть пару коробок.",
                   true}},
    {9, TownScreen{"\\Gfx\\Maps\\rb", 288, 80,
                   {Area{248, 40, 25, 81}, Area{344, 112, 41, 57}, Area{152, 88, 73, 33},
                    Area{80, 80, 49, 73}},
                   {Hidden(), Hidden()},
                   kMapExit,
                   {ExtraFigure{KorganHome, "\\Gfx\\HMCmbtSmgS", 168, 128, true}},
                   "* Ты находишься на северо-западном аванпосте рейнджеров.",
                   true}},
    {10, TownScreen{"\\Gfx\\Maps\\sbrd", 184, 72,
                    {Area{256, 40, 65, 33}, Area{272, 144, 73, 33}, Area{166, 176, 73, 33},
                     Area{96, 144, 49, 33}},
                    {Hidden(), Hidden()},
                    kMapExit,
                    {},
                    "* Отряд рейнджеров пал, но не отступил перед противником.",
                    true,
                    kMarkerStands | kShowTownAfterLine}},
    {11, TownScreen{"\\Gfx\\Maps\\sbsd", 184, 72,
                    {Area{296, 96, 65, 33}, Area{240, 174, 57, 33}, Area{192, 216, 41, 33},
                     Area{120, 176, 49, 33}},
                    {Hidden(), Hidden()},
                    kMapExit,
                    {},
                    "* Отряд рейнджеров искуссно использовал элемент неожиданности.",
                    true,
                    kMarkerStands | kShowTownAfterLine}},
    {15, TownScreen{"\\Gfx\\Maps\\ZadeCamp2", 24, 192,
                    {Area{272, 224, 17, 17}, Area{136, 232, 33, 17}, Area{80, 112, 17, 81},
                     Area{384, 96, 25, 89}},
                    {Hidden(), Shown(144, 128, 33, 73)},
                    Hidden(),
                    {},
                    "* Кажется это и есть палатка, в которой живет главарь слеверов.",
                    true,
                    kHideBattle | kStance | kShowTownAfterLine}},
    // The terminal, the shelf and the way to the robot open only with Zane's
    // conversation.
    {16, TownScreen{"\\Gfx\\Maps\\ZadeCamp", 192, 120,
                    {Hidden(184, 48, 49, 65), Hidden(232, 80, 49, 41), Area{1780, 112, 17, 81},
                     Area{1784, 96, 25, 89}},
                    {Hidden(), Hidden(0, 152, 33, 145)},
                    Hidden(),
                    {ExtraFigure{Always, "\\Gfx\\HMZeinS1", 160, 64, true}},
                    nullptr,
                    true,
                    kStance | kShowFigureAtEnd}},
    {45, BattleScreen{
             .hideTown = true,
             .picture = "\\Gfx\\Maps\\Arroyo1",
             .figureGround = "\\Gfx\\Maps\\ArGround1",
             .mode = 2,
             .soundP2 = "\\Sound\\Sfx\\S2",
             .soundP3 = "\\Sound\\Sfx\\S",
             .soundEnemyDie = "\\Sound\\Sfx\\D",
             .figures = {{
                 {.name = "Постовой работорговец",
                  .hp = {100},
                  .shots = {20},
                  .dmgMin = {6},
                  .dmgMax = {23},
                  .money = {2, Amount::PlusRoll10},
                  .loot = {7, 5, 5, 32, 29, 32},
                  .attack = "\\Gfx\\NMLthrA1",
                  .death = "\\Gfx\\NMLthrD1",
                  .show = FigureSetup::TakeAttack,
                  .loops = 1,
                  .left = 232,
                  .talkLeft = 200,
                  .talk = "Стоять, падла! Кто такой?"},
                 {.name = "Постовой работорговец",
                  .hp = {80},
                  .shots = {10},
                  .dmgMin = {5},
                  .dmgMax = {14},
                  .money = {50, Amount::PlusRoll10},
                  .loot = {12, 5, 32, 5, 32, 32},
                  .attack = "\\Gfx\\HMLthrA1",
                  .death = "\\Gfx\\HMLthrD1",
                  .show = FigureSetup::TakeAttack,
                  .loops = 1,
                  .left = 312,
                  .talkLeft = 280},
             }},
             .you = BattleScreen::Stand,
             .youTop = 152,
             // Its visibility is the conversation's to give.
             .exit = BattleScreen::PlaceExit,
             .exitLeft = 104,
             .exitTop = 0,
             .exitWidth = 145,
             .exitHeight = 33,
             .showBattle = true,
             .clearsQuiet = true,
         }},
    {46, BattleScreen{
             .picture = "\\Gfx\\Maps\\Arroyo2",
             .figureGround = "\\Gfx\\Maps\\ArGround2",
             .mode = 1,
             .enemyInterval = 1400,
             .soundP2 = "\\Sound\\Sfx\\gun5",
             .soundP3 = "\\Sound\\Sfx\\gun5",
             .soundEnemyDie = "\\Sound\\Sfx\\td2",
             .figures = {{
                 {.name = "Пулеметная туррель",
                  .hp = {180},
                  .shots = {50},
                  .dmgMin = {10},
                  .dmgMax = {35},
                  .loot = {0, 0, 0, 0, 0, 0},
                  .attack = "\\Gfx\\MAGunA1",
                  .death = "\\Gfx\\MAGunD1",
                  .show = FigureSetup::TakeAttack,
                  .loops = 1,
                  .hideTalk = true},
                 {.name = "Пулеметная туррель",
                  .hp = {120},
                  .shots = {50},
                  .dmgMin = {10},
                  .dmgMax = {35},
                  .loot = {0, 0, 0, 0, 0, 0},
                  .attack = "\\Gfx\\MAGunA1",
                  .death = "\\Gfx\\MAGunD1",
                  .show = FigureSetup::TakeAttack,
                  .loops = 1,
                  .hideTalk = true},
             }},
             .you = BattleScreen::Aim,
             .showYou = true,
         }},
    // The robot fights alone; the second figure keeps the turret's record.
    {200, BattleScreen{
              .hideTown = true,
              .picture = "\\Gfx\\Maps\\Arroyo3",
              .figureGround = "\\Gfx\\Maps\\ArGround2",
              .groundBehindFigure2 = false,
              .mode = 1,
              .enemyInterval = 2000,
              .soundP2 = "\\Sound\\Sfx\\gun5",
              .soundEnemyDie = "\\Sound\\Sfx\\td2",
              .figures = {{
                  {.name = "Охранный бот",
                   .hp = {400},
                   .shots = {100},
                   .dmgMin = {20},
                   .dmgMax = {50},
                   .loot = {0, 0, 0, 0, 0, 0},
                   .attack = "\\Gfx\\MABoss",
                   .death = "\\Gfx\\MABossD1",
                   .show = FigureSetup::TakeAttack,
                   .left = 304,
                   .top = 56,
                   .hideTalk = true},
                  {.hp = {0}, .show = FigureSetup::Hide, .hideTalk = true},
              }},
              .you = BattleScreen::Aim,
              .showYou = true,
              .youLeft = 64,
              .youTop = 208,
              .showBattle = true,
          }},
};

// Applies one table area to a control, the place first and the visibility after it. Off(1120) sets
// Left and nothing else; Hidden() changes only Visible; Shown(0, 0, 113, 57) moves, resizes and
// shows.
void Place(Image& c, const Area& a, const GameState& gs) {
  if (a.left != kKeep) c.Left = a.left;
  // The width alone tells a full rectangle from a mere shift; without this test, kKeep would be
  // used as a coordinate or size.
  if (a.width != kKeep) c.Move(a.left, a.top, a.width, a.height);
  if (a.vis == Vis::Show) c.Visible = true;
  if (a.vis == Vis::Hide) c.Visible = false;
  // Comes last so that it overrules vis, and it sets both ways: the area is hidden again when the
  // condition no longer holds.
  if (a.shownWhile) c.Visible = a.shownWhile(gs);
}

// A sprite shown as a still picture, at the size of its picture.
void ShowStill(Image& figure, const char* path) {
  figure.LoadPicture(path);
  const PictureRef& p = figure.Picture();
  // With no picture, a missing one or one of zero width, the figure keeps its earlier size instead
  // of collapsing to nothing.
  if (p && !p->missing && p->Width() > 0) {
    figure.Width = p->Width();
    figure.Height = p->Height();
  }
}

// Maps the item in hand to one of two standing animations, for instance 7 to the first and 4 to
// the second. Null for other numbers, such as 0 or 5, tells the caller to leave the figure's
// animation alone.
const char* StanceFor(int handItem) {
  switch (handItem) {
    case 2: case 3: case 7: case 10: case 11: case 13: case 14: case 16:
      return "\\Gfx\\HMCmbtRflS";
    case 1: case 4: case 6: case 12: case 15: case 17:
      return "\\Gfx\\HMCmbtSmgS";
    default:
      return nullptr;
  }
}

// Builds a town screen from its row. It relies on SetupScene having hidden AddictMan and blanked
// the remark, and touches only what the row names, so the order of rows visited can matter for
// controls left at Keep.
void SetUpTownScreen(Form1& f, const TownScreen& t) {
  GameState& gs = f.gs;
  if (t.steps & kHideBattle) f.BattleFRM.Visible = false;
  f.TownFRM.LoadPicture(t.background);
  f.TownYou.Move(t.youLeft, t.youTop);
  for (int i = 0; i <= 3; ++i) Place(f.MapUnit[i], t.units[i], gs);
  for (int i = 0; i <= 1; ++i) Place(f.ExitGrid[i], t.exits[i], gs);
  Place(f.ExitGridToMap, t.exitToMap, gs);
  // Stops at the first rule that holds. When none does, the figure stays hidden but keeps the
  // place and picture of an earlier scene.
  for (const ExtraFigure& x : t.extra) {
    if (!x.when || !x.when(f)) continue;
    if (x.picture) ShowStill(f.AddictMan, x.picture);
    f.AddictMan.Move(x.left, x.top);
    f.AddictMan.Visible = x.shown;
    break;
  }
  // The timer is not stopped on leaving; its tick checks SceneNo before it shows a line, and the
  // step count in gs goes on from where it was.
  if (t.steps & kStartChatter) f.NPCTalkTimer.Start();
  if (t.steps & kMarkerStands) f.LocPicture.SetPicture(f.LocIco[3].Picture());
  // No stance for the item in hand means the animation already loaded stays.
  if (t.steps & kStance)
    if (const char* stance = StanceFor(gs.HandItem)) f.TownYou.LoadAnimation(stance);
  // A nonzero QuietScene swallows the line once: entering scene 2 with it at 1 logs nothing and
  // resets it to 0, and the next visit logs the line. Rows without clearsQuiet leave it untouched.
  if (t.clearsQuiet) {
    if (t.line && gs.QuietScene == 0) f.Log(t.line);
    gs.QuietScene = 0;
  }
  if (t.steps & kShowTownAfterLine) f.TownFRM.Visible = true;
  // Pairs with hidesFigure in kMoves: ExitGrid_Click hides the figure on the way from scene 15 to
  // 16, and it comes back only here, once its place and stance are set.
  if (t.steps & kShowFigureAtEnd) f.TownYou.Visible = true;
}

}  // namespace

// Builds the screen for gs.SceneNo, which the caller must set first, as ExitGrid_Click does. What
// the last scene left in the remark and the extra figure is cleared before the row is looked up.
void Form1::SetupScene() {
  NPCMsg.Caption = "";
  // The extra rules act only when they hold, so without this a figure from the last scene would
  // stay in view. Its Left and Top are left alone on purpose of CaravaneerFromHall, which reads
  // them in scene 7.
  AddictMan.Visible = false;
  auto row = kScenes.find(gs.SceneNo);
  // For a number without a row the old background, hot spots and exits stay, with the remark
  // blanked and the extra figure hidden.
  if (row == kScenes.end()) return;
  if (const auto* town = std::get_if<TownScreen>(&row->second))
    SetUpTownScreen(*this, *town);
  else
    SetUpBattleScreen(std::get<BattleScreen>(row->second));
}

}  // namespace korvessa
