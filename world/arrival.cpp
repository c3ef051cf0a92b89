// Arrival at a map tile: the radiation of the road, the outcome of the squad's
// raid, and the screen of whatever lies on the tile.
#include <array>
#include <string>

#include "core/form1.h"
#include "talk/quest_cells.h"
#include "world/battle_screen.h"

namespace korvessa {

using namespace plat;

namespace {

// What a tile holds: a wasteland tile gives the ground picture of its desert.
enum Place : signed char {
  kGround0 = 0, kGround1 = 1, kGround2 = 2,
  kArroyo, kKlamath, kOutpost, kDen, kSlaverPost,
};
constexpr Place A = kArroyo, K = kKlamath, O = kOutpost, D = kDen, P = kSlaverPost;
// The map by rows of nine tiles.
constexpr std::array<Place, 63> kMap = {
    kGround2, kGround2, kGround2, kGround2, kGround2, kGround2, kGround2, kGround2, kGround2,
    kGround2, kGround2, kGround2, kGround2, kGround2, kGround1, kGround2, kGround0, kGround0,
    kGround2, A,        kGround2, kGround0, kGround1, K,        kGround2, kGround2, kGround0,
    kGround2, kGround2, kGround0, kGround0, kGround0, kGround2, kGround0, kGround0, kGround0,
    kGround2, kGround2, kGround0, O,        kGround0, kGround2, kGround0, kGround0, kGround2,
    kGround2, kGround2, kGround2, kGround2, kGround2, kGround2, kGround2, D,        P,
    kGround2, kGround0, kGround2, kGround2, kGround2, kGround2, kGround0, kGround0, kGround2,
};

struct TownArrival {
  Place place;
  const char* music;
  bool clearsGamblerRobbed;
  const char* line;  // logged before the scene's own description
  int scene;
};
constexpr TownArrival kTownArrivals[] = {
    {kKlamath, "\\Sound\\Music\\Klamath1.wav", true,
     "* Ты добрался до маленького фермерского городка под названием Кламат.", 1},
    {kDen, "\\Sound\\Music\\Den.wav", false,
     "* Наконец-то ты добрался до города. Это Ден. Столица наркоманов...", 4},
    {kOutpost, "\\Sound\\Music\\16follow.wav", false, nullptr, 9},
};

// The fight at the slavers' trading post; there is no flight from it.
const BattleScreen kPostFight = {
    .picture = "\\Gfx\\Maps\\SA",
    .mode = 1,
    .soundP2 = "\\Sound\\Sfx\\S",
    .soundP3 = "\\Sound\\Sfx\\S2",
    .soundEnemyDie = "\\Sound\\Sfx\\D",
    .figures = {{
        {.name = "Работорговец",
         .hp = {-20, Amount::PlusMaxHP},
         .shots = {50},
         .dmgMin = {5},
         .dmgMax = {10},
         .money = {100, Amount::PlusRoll10},
         .loot = {12, 5, 5, 32, 32, 30},
         .attack = "\\Gfx\\HMLthrA1",
         .death = "\\Gfx\\HMLthrD1",
         .show = FigureSetup::TakeAttack,
         .loops = 1},
        {.name = "Начальник торговой точки",
         .hp = {150},
         .shots = {50},
         .dmgMin = {10},
         .dmgMax = {28},
         .money = {4000},
         // The chief's first slot keeps what an earlier battle left there.
         .loot = {kKeep, 28, 25, 28, 28, 28},
         .attack = "\\Gfx\\NMLthrA1",
         .death = "\\Gfx\\NMLthrD1",
         .show = FigureSetup::TakeAttack,
         .loops = 1},
    }},
    .you = BattleScreen::Aim,
    .exit = BattleScreen::HideExit,
};

}  // namespace

bool Form1::RadiationStep() {
  gs.RadStep = gs.Roll10;
  gs.RadDose += gs.RadStep;
  // The same die is in the dose and in the threshold, so the step hurts
  // exactly when the dose before it was above Strength + 80.
  if (gs.RadDose > gs.Strength + gs.Roll10 + 80) {
    gs.HP -= gs.RadStep;
    if (gs.HP < 1) gs.HP = 1;
    Log("* На тебя действует радиоактивное облучение.");
    Log("* Ты потерял " + std::to_string(gs.RadStep) + " очков здоровья.");
    return true;
  }
  return false;
}

void Form1::RaidStep() {
  I16& raid = gs.QuestFlags[FlagSlaverPostRaid];
  if (raid == 2) raid = gs.Luck >= gs.Roll10 ? 3 : 4;
}

void Form1::EnterLocation() {
  gs.EncounterMode = 0;
  gs.MarkerTop = LocPicture.Top;
  gs.MarkerLeft = LocPicture.Left;
  RadiationStep();
  ShowNumber(GameScreenHP, gs.HP);
  ShowNumber(GameScreenAmmo, gs.Ammo);
  gs.ArrivalShowsBattle = 0;

  int k = -1;
  for (auto& [i, t] : Tile.Cells())
    if (t->Left + 120 == LocPicture.Left && t->Top + 120 == LocPicture.Top) k = i;
  if (k < 0) {
    // The marker is enabled only on a stand point, so this does not happen
    // in play; should it, the map comes back instead of an empty screen.
    GameBox.Visible = false;
    MapFrm.Visible = true;
    MapFrmBox.Visible = true;
    return;
  }
  const Place place = kMap[k];
  auto hideMap = [this] {
    MapFrmBox.Visible = false;
    MapFrm.Visible = false;
  };

  if (place == kArroyo) {
    // The gate's screen builds itself; the raid is not settled here.
    gs.SceneNo = 45;
    Music.SetSoundFile("\\Sound\\Music\\Arroyo.wav");
    hideMap();
    GameBox.Visible = true;
    SetupScene();
    return;
  }

  RaidStep();
  if (place <= kGround2) {
    hideMap();
    gs.ArrivalShowsBattle = 1;
    BattleFRM.SetPicture(Ground[place].Picture());
    ExitGridToMap2.Visible = true;
    Enemy[1].Visible = false;
    Enemy[2].Visible = false;
    You.AnimLoops = 999;
    You.SetAnimSource(YouStand.AnimSource());
    // The player stands at ease here as in the ruins.
    You.PlayAnimation();
  } else if (place == kSlaverPost) {
    Music.SetSoundFile("\\Sound\\Music\\desert07.wav");
    const int raid = gs.QuestFlags[FlagSlaverPostRaid];
    if (raid == 3 || raid == 4) {
      gs.SceneNo = raid == 3 ? 11 : 10;
      SetupScene();
      hideMap();
      TownFRM.Visible = true;
    } else if (gs.SlaverPostState == 2) {
      Log("* Ты находишься там, где когда-то была торговая точка работорговцев...");
      BattleFRM.LoadPicture("\\Gfx\\Maps\\sa1");
      Enemy[1].Visible = false;
      Enemy[2].Visible = false;
      ExitGridToMap2.Visible = true;
      You.SetAnimSource(YouStand.AnimSource());
      You.AnimLoops = 999;
      You.PlayAnimation();
      hideMap();
      BattleFRM.Visible = true;
    } else {
      if (gs.SlaverPostState == 0 && raid == 0) Log("* Ух ты! Кажется это точка работорговцев...");
      if (gs.SlaverPostState == 0 && raid == 1)
        Log("* А-га! Вот та точка работорговцев о которой говорил Силиус...");
      gs.RepKlamath += 5;
      gs.RepDen += 3;
      gs.RepPatrol += 6;
      Log("* Ваша репутация повысилась. (Кламат = " + std::to_string(gs.RepKlamath) +
          ", Ден = " + std::to_string(gs.RepDen) + ", Рейнджеры = " + std::to_string(gs.RepPatrol) +
          ".");
      gs.SlaverPostState = 1;
      SetUpBattleScreen(kPostFight);
      hideMap();
      gs.ArrivalShowsBattle = 1;
    }
  } else {
    for (const TownArrival& t : kTownArrivals) {
      if (t.place != place) continue;
      Music.SetSoundFile(t.music);
      if (t.clearsGamblerRobbed) gs.QuestFlags[FlagGamblerRobbed] = 0;
      if (t.line) Log(t.line);
      gs.SceneNo = t.scene;
      SetupScene();
      hideMap();
      TownFRM.Visible = true;
    }
  }

  if (gs.ArrivalShowsBattle == 1) BattleFRM.Visible = true;
  LocPicture.SetPicture(LocIco[3].Picture());
}

}  // namespace korvessa
