#include "tests/play/routes.h"

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "items/catalogue.h"
#include "movies/form2.h"
#include "movies/intro_form.h"
#include "talk/quest_cells.h"

namespace korvessa::play {

namespace {

using plat::kKeyA;
using plat::kKeyBack;
using plat::kKeyReturn;
using plat::kLeftButton;
using plat::kRightButton;

constexpr int kKeyS = 83;

bool StartsWith(const std::string& text, std::string_view start) { return text.rfind(start, 0) == 0; }
bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// ---------------------------------------------------------------- the program

// The counters of chance move with the clock; a fresh state is the same game
// whatever they stand on.
GameState WithoutCounters(GameState s) {
  s.Roll10 = 0;
  s.WeaponDmgRoll = 0;
  s.EncounterRoll = 0;
  s.EnemyDmgRoll = {};
  return s;
}

void ToMainMenu(Player& p, bool onTheSameApp = false) {
  if (onTheSameApp)
    p.StartGameAgain();
  else
    p.StartProgram();
  Form2* splash = p.G().LoadedSplash();
  if (!p.Check(splash && p.App().FrontWindow() == &splash->win, "the splash window opens first")) return;
  p.Check(splash->Label1.Caption == "Представляет...", "the splash caption");
  p.Advance(425);
  p.Check(!p.MainWindowLoaded(), "the caption still fades in");
  p.Advance(425);
  if (!p.Check(p.MainWindowLoaded(), "the main window opens after the fade")) return;
  Form1& f = p.F();
  p.Check(p.App().FrontWindow() == &f.win, "the main window is in front");
  p.Check(f.MainMenu.EffectivelyVisible(), "the main menu is up");
  p.Check(f.Label7.Caption == "Korvessa II", "the title");
  p.Check(f.MenuLabel[0].Caption == "Новая игра" && f.MenuLabel[1].Caption == "Загрузить",
          "the main menu's captions");
  p.Check(!f.GameBox.Visible && !f.MapFrm.Visible, "nothing but the menu is on show");
}

void SplashToMainMenu(Player& p) {
  ToMainMenu(p);
  if (p.Ok()) p.RememberFreshState();
}

// The character's choices: the stat caption to raise, and presses on the
// skill captions (right presses give points back, left ones spend them).
struct Character {
  const char* name;
  int stat;
  std::vector<std::pair<int, int>> lower, raise;  // caption index, presses
  const char* hp;
};

void CreateCharacter(Player& p, const Character& c) {
  Form1& f = p.F();
  p.PressAndRelease(f.B1);
  if (!p.Check(f.CharFRM.EffectivelyVisible() && !f.MainMenu.Visible, "the character sheet replaces the menu"))
    return;
  p.Check(f.YourName.Text == "***" && f.CharPoints.Caption == "3", "the sheet's design values");
  p.Click(f.YourName);
  for (int i = 0; i < 3; ++i) p.Key(kKeyBack);
  p.Type(c.name);
  p.Check(f.YourName.Text == c.name, "the typed name");

  // A sheet without a stat chosen is refused.
  p.PressAndRelease(f.CharOk);
  p.Check(p.Message() == "Вы должны выбрать параметр персонажа (Сила, Ловкость, Удача...)", "the stat refusal");
  p.Click(f.Image1);
  p.Check(p.Message().empty(), "the message box closes");

  auto press = [&](int index, int button) {
    p.App().PressOn(f.SkillLbl[index], button);
    p.App().ReleaseOn(f.SkillLbl[index], button);
    p.Advance(100);
  };
  press(c.stat, kLeftButton);
  const plat::Label* stats[] = {&f.ST, &f.AG, &f.CH, &f.INTG, &f.LK};
  for (int i = 0; i < 5; ++i)
    p.Check(stats[i]->Caption == (7 + i == c.stat ? "7" : "5"), "the chosen stat shows 7, the others 5");
  p.Check(f.CharHP.Caption == c.hp, "the hit points follow the stat");
  // The value label beside each skill caption.
  auto value = [&](int index) -> plat::Label& {
    plat::Label* labels[] = {&f.SkillWeapon, nullptr,       &f.SkillTalk,    &f.SkillSeince,
                             &f.SkillRepair, &f.SkillMedic, &f.SkillOutdoors};
    return *labels[index];
  };
  auto spend = [&](const std::vector<std::pair<int, int>>& presses, int button, int step) {
    for (auto [index, times] : presses) {
      const int before = Form1::LabelNumber(value(index));
      for (int i = 0; i < times; ++i) press(index, button);
      p.Check(Form1::LabelNumber(value(index)) == before + step * times,
              "the skill beside " + f.SkillLbl[index].Caption + " moves with each press");
    }
  };
  spend(c.lower, kRightButton, -1);
  spend(c.raise, kLeftButton, 1);
  p.Check(f.CharPoints.Caption == "0", "every skill point spent");
  p.PressAndRelease(f.CharOk);
  IntroForm* movie = p.G().LoadedMovieWindow();
  p.Check(movie && p.App().FrontWindow() == &movie->win, "a valid character opens the intro");
  p.Check(!f.win.Visible(), "the main window is hidden");
}

// The intro as the player sees it, Enter pressed through the briefing.
void PlayIntro(Player& p) {
  IntroForm* m = p.G().LoadedMovieWindow();
  if (!p.Check(m != nullptr, "the movie window plays")) return;
  p.AdvanceUntil([&] { return m->L1.Caption == "New California Republic. 2.07.2241. Ranger Base."; }, 10000,
                 "the first caption is typed");
  if (!p.AdvanceUntil([&] { return m->IntroPic.Enabled; }, 3000, "the base comes after the caption")) return;
  p.Check(m->CommanderDialog.Caption == "Итак, сопли пустыни, отныне я - ваш командир...", "the commander's first line");
  // The mouse over a corner of the picture that no figure or line covers:
  // the picture takes the keys.
  p.App().InjectMouseMove(20, 80);
  const char* briefing[] = {
      "Вы - Рейнджеры Новой Клифорнии.",
      "Здесь из вас сделают настоящих парней, сражающихся за свободу и правду.",
      "Это всем понято?",
      "Сэр, да, сэр!",
      "Вам выпал отличный шанс проявить себя в реальном деле.",
      "Я думаю это послужит вам отличной тренеровкой.",
      "Только что мы получили информацию...",
      "... о разгроме гильдии работорговцев  в Дене.",
      "Теперь эти недоноски рассыпались по всему северо-западу.",
      "Задача нашего отряда - уничтожить крысят до того, как они восстановятся.",
      "Путь от НКР до нашего северо-западного аванпоста неблизкий.",
      "Всем как следует отдохнуть. Выходим на рассвете...",
  };
  for (const char* line : briefing) {
    p.Key(kKeyReturn);
    p.Advance(300);
    p.Check(m->CommanderDialog.Caption == line,
            std::string("the briefing line ") + line + " (it reads " + m->CommanderDialog.Caption + ")");
  }
  p.Key(kKeyReturn);
  p.Check(!m->IntroPic.Enabled, "the last Enter ends the briefing");
  p.AdvanceUntil([&] { return m->L1.Caption == "12.08.2241. Camp in Desert... 9:00 p.m."; }, 6000,
                 "the camp's caption is typed");
  if (!p.AdvanceUntil([&] { return m->IntroPic.Enabled; }, 3000, "the evening camp")) return;
  p.Check(m->CommanderDialog.Caption == "Очередной привал, молокососы. Завтра подьем в шесть утра...",
          "the camp's line");
  p.Key(kKeyReturn);
  if (!p.AdvanceUntil([&] { return m->IntroAnime.Visible; }, 8000, "the night attack")) return;
  p.Check(m->CommanderDialog.Caption == "Командир... А-а-гр...", "the cry in the attack");
  p.AdvanceUntil([&] { return m->CommanderDialog.Caption == "Коготь смерти ушел. Наверное подумал, что я уже труп."; },
                 60000, "the survivor's thought");
  if (!p.AdvanceUntil([&] { return p.G().LoadedMovieWindow() == nullptr; }, 30000, "the intro hands over to the map"))
    return;
  Form1& f = p.F();
  p.Check(p.App().FrontWindow() == &f.win && f.MapFrm.EffectivelyVisible() && f.MapFrmBox.EffectivelyVisible(),
          "the world map is on show");
  p.Check(f.BoxHP.Caption == std::to_string(int(p.S().HP)) && f.BoxAmmo.Caption == "30", "the map strip's figures");
}

// ---------------------------------------------------------------- the map

int StandLeft(Player& p, int tile) { return p.F().Tile[tile].Left + 120; }
int StandTop(Player& p, int tile) { return p.F().Tile[tile].Top + 120; }

bool StandsOn(Player& p, int tile) {
  const plat::Image& marker = p.F().LocPicture;
  return marker.Enabled && marker.Left == StandLeft(p, tile) && marker.Top == StandTop(p, tile) &&
         marker.Picture() == p.F().LocIco[3].Picture();
}

void FirstWalk(Player& p) {
  p.KeepRoadClear();
  Form1& f = p.F();
  p.Check(!f.LocPicture.Enabled && f.MapTimer.Enabled(), "the marker sets out by itself");
  p.AdvanceUntil([&] { return StandsOn(p, 39); }, 12000, "the first walk ends on the outpost");
}

void WalkTo(Player& p, int tile) {
  p.KeepRoadClear();
  Form1& f = p.F();
  if (!p.Check(f.MapFrm.EffectivelyVisible(), "the map is on show")) return;
  p.Click(f.Tile[tile]);
  p.Check(!f.LocPicture.Enabled && f.LocPicture.Picture() == f.LocIco[0].Picture(), "the marker walks");
  p.Check(!f.Tile[tile].Enabled, "the tiles wait for the walk");
  p.AdvanceUntil([&] { return StandsOn(p, tile); }, 30000, "the marker arrives on tile " + std::to_string(tile));
}

void EnterMarker(Player& p) {
  Form1& f = p.F();
  p.PressAndRelease(f.LocPicture);
  p.Check(f.GameBox.EffectivelyVisible() && !f.MapFrm.Visible, "the location replaces the map");
}

void OnTown(Player& p, const char* background) {
  Form1& f = p.F();
  p.Check(f.TownFRM.EffectivelyVisible() && !f.BattleFRM.Visible, "the town screen is up");
  p.Check(p.Shows(f.TownFRM, background), std::string("the town screen shows ") + background);
}

// A walk to a town's tile and in, onto its first screen.
void Visit(Player& p, int tile, const char* background) {
  WalkTo(p, tile);
  EnterMarker(p);
  OnTown(p, background);
}

void OnBattleScreen(Player& p, const char* background) {
  Form1& f = p.F();
  p.Check(f.BattleFRM.EffectivelyVisible() && !f.TownFRM.Visible, "the battle screen is up");
  p.Check(p.Shows(f.BattleFRM, background), std::string("the battle screen shows ") + background);
}

void LeaveTown(Player& p, int tile) {
  Form1& f = p.F();
  p.Click(f.ExitGridToMap);
  p.Check(f.MapFrm.EffectivelyVisible() && !f.GameBox.Visible, "the town is left for the map");
  p.Check(f.BoxHP.Caption == std::to_string(int(p.S().HP)), "the map strip shows the hit points");
  p.Check(f.LocPicture.Left == StandLeft(p, tile) && f.LocPicture.Top == StandTop(p, tile),
          "the marker stands on the town's tile");
}

// A move between the screens of a town.
void Through(Player& p, int exit, const char* background) {
  p.Click(p.F().ExitGrid[exit]);
  OnTown(p, background);
}

// The inventory screen opened and closed: its line tells the money.
void MoneyShows(Player& p, int money) {
  Form1& f = p.F();
  p.PressAndRelease(f.InvBtn);
  if (!p.Check(f.InvFRM.Visible, "the inventory opens")) return;
  p.Check(Has(f.ItemDescription.Caption, "Деньги: " + std::to_string(money) + " монет."),
          "the inventory tells the money (" + f.ItemDescription.Caption + ")");
  p.PressAndRelease(f.InvExitBtn);
  p.Check(!f.InvFRM.Visible, "the inventory closes");
}

// A shelf opened by a click on it, the items on its top row taken one after
// the other (each that is taken makes room for the next), and closed.
void TakeFromShelf(Player& p, const plat::Control& shelf, const std::vector<int>& items) {
  Form1& f = p.F();
  p.Click(shelf);
  if (!p.Check(f.ShelfTakerFRM.Visible, "the shelf opens")) return;
  for (int item : items) {
    p.Check(f.ShelfInv[0].Picture() == f.InvPic[item].Picture(), "item " + std::to_string(item) + " on top");
    p.Click(f.ShelfInv[0]);
  }
  p.PressAndRelease(f.ShelfExitBtn);
  p.Check(!f.ShelfTakerFRM.Visible, "the shelf closes");
}

// ---------------------------------------------------------------- the slot

void Save(Player& p) {
  p.PressAndRelease(p.F().GameScreenSaveBtn);
  p.Check(p.LastLog() == "* Игра успешно сохранена.", "the save is logged");
}

// Quits by the exit button and its question, starts the program again and
// loads the slot from the main menu.
void QuitAndLoad(Player& p) {
  Form1& f = p.F();
  p.PressAndRelease(f.GameScreenExitBtn);
  if (!p.Check(f.ExitBox.Visible && f.YNMsg.Caption == "Вы точно хотите выйти?", "the quit question")) return;
  p.Click(f.Yea);
  if (!p.Check(p.ProgramEnded(), "yes ends the program")) return;
  ToMainMenu(p);
  if (!p.Ok()) return;
  p.PressAndRelease(p.F().LoadBtn);
  Form1& g = p.F();
  p.Check(!g.MainMenu.Visible && g.GameBox.EffectivelyVisible(), "the loaded game's screen replaces the menu");
  p.Check(g.MsgBoxLbl.Caption == "* Korvessa-II.\r\n* Игра загружена.\r\n", "the log after a load");
  p.Check(g.GameScreenHP.Caption == std::to_string(int(p.S().HP)), "the hit points on the game screen");
}

// ---------------------------------------------------------------- talk

// The speaker's line begins so.
void Sees(Player& p, std::string_view start) {
  p.Check(p.F().TalkFRM.EffectivelyVisible(), "a conversation is open");
  p.Check(StartsWith(p.Line(), start), "the line begins \"" + std::string(start) + "\"");
}

// A reply whose caption begins so is clicked.
void Reply(Player& p, int slot, std::string_view caption) {
  Form1& f = p.F();
  p.Check(StartsWith(f.Phrase[slot].Caption, caption), "reply " + std::to_string(slot) + " reads \"" +
                                                           std::string(caption) + "\" (it reads \"" +
                                                           f.Phrase[slot].Caption + "\")");
  p.Click(f.Phrase[slot]);
}

void TalkEnds(Player& p) { p.Check(!p.F().TalkFRM.Visible, "the conversation is over"); }

// One click in a conversation: the reply whose caption begins so, and the
// start of the line it leads to ("" when it ends the talk).
struct Step {
  int slot;
  std::string_view reply;
  std::string_view next;
};

void Converse(Player& p, std::initializer_list<Step> steps) {
  for (const Step& step : steps) {
    Reply(p, step.slot, step.reply);
    if (step.next.empty())
      TalkEnds(p);
    else
      Sees(p, step.next);
  }
}

// The outpost computer's way into the network, from its main menu to the
// card index.
void ToTheCardIndex(Player& p) {
  Sees(p, "   Загрузка системы SheildOS... Загрузка завершена.");
  Converse(p, {{2, "* Выйти в SkyNet", "   Выход в SkyNet."},
               {2, "* Логин: SkyNet, Пароль: Ortulex", "   Проверка имени пользователя и пароля...\r\nВыход в сеть."},
               {0, "* Ok.", "   Введите SkyNet-адрес."},
               {0, "* sn://", "   Поиск адреса узла"}});
}

// From the network back through the main menu, and the computer off.
void LogOff(Player& p) {
  Converse(p, {{3, "* Отключиться.", "   Загрузка системы SheildOS..."}, {3, "* Выключить компьютер", ""}});
}

// A right press on a hot spot, the skill button and one of the skills.
void UseSkill(Player& p, int unit, plat::Label& (*skill)(Form1&)) {
  Form1& f = p.F();
  p.PressAndRelease(f.MapUnit[unit], kRightButton);
  if (!p.Check(f.UnitMenu.Visible, "the unit menu opens")) return;
  p.Click(f.UnitSkill);
  if (!p.Check(f.UseSkillFRM.Visible, "the skill menu opens")) return;
  p.Click(skill(f));
  p.Check(!f.UseSkillFRM.Visible && f.TownFRM.Enabled, "the skill menu closes");
}
plat::Label& Science(Form1& f) { return f.UseSkillSience; }
plat::Label& Repair(Form1& f) { return f.UseSkillRepair; }

// ---------------------------------------------------------------- fights

// Fires at a figure until it falls: every shot a critical hit (the weapon's
// roll one above the die, the die within the Weapon skill), and every tick of
// the enemies' fire on a die that makes a shot miss: 4 while the first figure
// stands (the second is shot down first, so it is the only one that hits),
// 6 for the second alone. The magazine is filled by key A.
void ShootDown(Player& p, int figure) {
  Form1& f = p.F();
  for (int turn = 0; turn < 400 && p.S().EnemyHP[figure] > 0; ++turn) {
    if (!p.Check(p.S().HP > 0, "the player lives through the fight")) return;
    if (p.S().CanShoot == kTrue) {
      if (p.S().Ammo < 2) {
        p.App().MoveOver(f.BattleFRM);
        p.Key(kKeyA);
        p.Check(p.LastLog() == "* Оружие перезаряжено.", "the weapon is reloaded");
      }
      const int roll = std::min<int>(p.S().WeaponSkill, p.S().WeaponDmgMax - 1);
      p.SetRoll(roll);
      p.SetWeaponRoll(roll + 1);
      const int before = p.S().EnemyHP[figure];
      p.App().ClickOn(f.Enemy[figure]);
      p.Check(p.S().EnemyHP[figure] < before, "the shot wounds " + p.S().EnemyName[figure]);
      if (p.S().EnemyHP[figure] > 0) p.Check(Has(p.LastLog(), "Критический удар!"), "the critical hit is logged");
      p.Check(f.GameScreenAmmo.Caption == std::to_string(int(p.S().Ammo)), "the game screen counts the rounds");
      continue;
    }
    const plat::Timer& enemy = f.EnemyTimer;
    const long long shoot = f.AllowToShootTimer.Due();
    if (enemy.Enabled() && enemy.Due() <= shoot) {
      p.NextEnemyTickAt(p.S().EnemyHP[1] > 0 ? 4 : 6);
      p.Check(f.GameScreenHP.Caption == std::to_string(int(p.S().HP)), "the game screen shows the hit points");
    } else {
      p.Advance(shoot - p.App().Now());
    }
  }
  p.Check(p.S().EnemyHP[figure] < 1, "the figure falls");
  p.Check(Has(p.F().MsgBoxLbl.Caption, "* " + p.S().EnemyName[figure] + " ранен на "), "the kill is logged");
}

// A fight on a battle screen won: the second figure first (so that the
// first, which misses on a 4, is left alone), then the first.
void WinFight(Player& p, bool twoFigures) {
  if (twoFigures) ShootDown(p, 2);
  ShootDown(p, 1);
  p.Check(StartsWith(p.LastLog(), "* За победу над врагами ты получил "), "the victory is logged");
}

// Stimpaks by key S until the wounds are healed or none is left.
void Heal(Player& p) {
  Form1& f = p.F();
  p.App().MoveOver(f.GameBox);
  for (int i = 0; i < 6 && p.S().HP < p.S().MaxHP - 10; ++i) {
    p.Key(kKeyS);
    if (p.LastLog() == "* Стимпаки закончились.") break;
    p.Check(StartsWith(p.LastLog(), "* Ты принял стимпакет. Вылечено "), "the stimpak is logged");
    p.Check(f.GameScreenHP.Caption == std::to_string(int(p.S().HP)), "the game screen shows the healed hit points");
  }
}

// ---------------------------------------------------------------- Arroyo

void ArriveAtTheGate(Player& p) {
  EnterMarker(p);
  OnBattleScreen(p, "\\Gfx\\Maps\\Arroyo1");
  Form1& f = p.F();
  p.Check(f.Enemy[1].EffectivelyVisible() && f.Enemy[2].EffectivelyVisible(), "the two sentries stand at the gate");
  p.Check(f.EnemyTalk[1].Caption == "Стоять, падла! Кто такой?", "the sentry's challenge");
  p.Check(!f.ExitGridToMap2.Visible, "no way on yet");
  Save(p);
}

void LoadAtTheGate(Player& p) {
  QuitAndLoad(p);
  OnBattleScreen(p, "\\Gfx\\Maps\\Arroyo1");
  Form1& f = p.F();
  p.Check(f.Enemy[1].EffectivelyVisible() && f.Enemy[2].EffectivelyVisible(), "the sentries after the load");
  p.Check(!f.ExitGridToMap2.Visible, "the gate is shut again");
  p.Check(f.Music.SoundFile() == "\\sound\\music\\Arroyo.wav", "Arroyo's music after the load");
}

void TalkToTheSentry(Player& p) {
  Form1& f = p.F();
  p.App().ClickOn(f.Enemy[1]);
  p.Advance(600);
  Sees(p, "   Эй ты, кусок брамина! Кто такой и откуда приперся?");
}

void TheTurrets(Player& p) {
  Form1& f = p.F();
  p.Check(f.ExitGridToMap2.EffectivelyVisible(), "the way on past the gate");
  p.Click(f.ExitGridToMap2);
  OnBattleScreen(p, "\\Gfx\\Maps\\Arroyo2");
  p.Check(f.Enemy[1].EffectivelyVisible() && f.Enemy[2].EffectivelyVisible(), "two turrets");
  p.Check(!f.ExitGridToMap2.Visible, "no way past the turrets while they fire");
  p.PressAndRelease(f.GameScreenSaveBtn);
  p.Check(p.Message() == "Во время боя сохраняться нельзя.", "no saving in a fight");
  p.Click(f.Image1);
  WinFight(p, true);
  p.Check(f.ExitGridToMap2.EffectivelyVisible(), "the way into the camp opens");
  Heal(p);
  // A fight's screen with its enemies dead is no place to save.
  p.PressAndRelease(f.GameScreenSaveBtn);
  p.Check(p.Message() == "На данный момент сохранить игру нельзя. Попробуйте позже.", "no saving among the wrecks");
  p.Click(f.Image1);
  p.Click(f.ExitGridToMap2);
  OnTown(p, "\\Gfx\\Maps\\ZadeCamp2");
  p.Check(p.LastLog() == "* Кажется это и есть палатка, в которой живет главарь слеверов.", "the camp's line");
}

void ZanesSpeech(Player& p) {
  Form1& f = p.F();
  p.Click(f.ExitGrid[1]);
  OnTown(p, "\\Gfx\\Maps\\ZadeCamp");
  p.Check(f.AddictMan.EffectivelyVisible() && !f.MapUnit[0].Visible && !f.ExitGrid[1].Visible,
          "Zane alone in his tent");
  p.PressAndRelease(f.AddictMan);
  Sees(p, "   Патрулю меня никогда не одолеть!");
  p.Check(Has(p.Line(), "'StealthBoy'"), "Zane's speech ends with his box");
  p.Check(!f.AddictMan.Visible && f.MapUnit[0].Visible && f.MapUnit[1].Visible && f.ExitGrid[1].Visible,
          "Zane is gone and his tent lies open");
  Converse(p, {{0, "* Стой, ублюдок! Черт...", ""}});
}

// The end movie, the credits and a click: a fresh main menu.
void EndMovieAndCredits(Player& p) {
  IntroForm* m = p.G().LoadedMovieWindow();
  if (!p.Check(m && m->PlayingEndMovie && p.App().FrontWindow() == &m->win, "the end movie plays")) return;
  p.Check(!p.F().win.Visible(), "the main window is hidden");
  p.AdvanceUntil([&] { return m->CommanderDialog.Caption == "Хвала тебе! О, храбрый незнакомец."; }, 10000,
                 "the elder's thanks");
  if (!p.AdvanceUntil([&] { return p.G().LoadedSplash() && p.G().LoadedSplash()->castlabel.Visible; }, 200000,
                      "the credits after the end movie", 100))
    return;
  Form2& credits = *p.G().LoadedSplash();
  p.Check(p.App().FrontWindow() == &credits.win, "the credits are in front");
  p.Check(!p.MainWindowLoaded(), "the main window is closed");
  const int top = credits.castlabel.Top;
  p.Advance(3000);
  p.Check(credits.castlabel.Top < top, "the credits scroll up");
  p.ClickWindowAt(229, 300);
  p.App().Settle();
  if (!p.Check(p.MainWindowLoaded(), "a click on the credits opens the main window")) return;
  Form1& f = p.F();
  p.Check(p.App().FrontWindow() == &f.win && f.MainMenu.EffectivelyVisible(), "a fresh main menu");
  p.Check(WithoutCounters(p.S()) == WithoutCounters(p.FreshState()), "the new main menu starts a new game afresh");
}

// A new character, and the intro up to the map.
void NewGame(Player& p, const Character& c) {
  CreateCharacter(p, c);
  PlayIntro(p);
}

// The end of the first walk, and into the outpost.
void ArriveAtTheOutpost(Player& p) {
  FirstWalk(p);
  EnterMarker(p);
  OnTown(p, "\\Gfx\\Maps\\rb");
  // The first entry of a game follows the log's start text on its line.
  p.Check(p.LastLog() == "* Игра загружена...* Ты находишься на северо-западном аванпосте рейнджеров.",
          "the outpost's line");
  Form1& f = p.F();
  p.Check(f.Music.SoundFile() == "\\Sound\\Music\\16follow.wav", "the outpost's music");
  // The character sheet in view mode: the character as made.
  p.PressAndRelease(f.CharBtn);
  p.Check(f.CharFRM.Visible && f.NameLabel.Visible && !f.YourName.Visible, "the sheet in view mode");
  p.Check(f.NameLabel.Caption == p.S().PlayerName, "the sheet names the character");
  p.Check(f.CharHP.Caption == std::to_string(int(p.S().HP)) + "\\" + std::to_string(int(p.S().MaxHP)),
          "the sheet's hit points");
  p.Check(f.RadLevel.Visible && f.RadLevel.Caption == std::to_string(int(p.S().RadDose)), "the sheet's radiation");
  p.PressAndRelease(f.CharOk);
  p.Check(!f.CharFRM.Visible, "Done closes the sheet");
}

// ================================================================ through the conversations

// Luck 7 against the robot terminal's die; science and repair at their
// highest, 6, for the outpost computer (science then grows by one there and by
// one at Klamath's fire installation, to the 8 the terminal needs). The nine
// points: the three of the pool and six taken from the weapon, talk, medicine
// and the wanderer's skill.
const Character kTalker{"Ким", 11, {{0, 1}, {2, 1}, {5, 1}, {6, 3}}, {{3, 4}, {4, 5}}, "50"};

void ReportToKorgan(Player& p) {
  ArriveAtTheOutpost(p);
  Form1& f = p.F();
  p.PressAndRelease(f.AddictMan);
  Sees(p, "   Человек за столом поднимает голову");
  Converse(p, {{0, "* Остальные погибли в пути, сэр.", "   Погибли? Как это случилось?"},
               {0, "* Так точно, сэр.", "   Докладывай, рядовой."},
               {0, "* На привале на отряд напал коготь смерти.", "   Плохие новости."},
               {0, "* [Далее]", "   Первая проблема: работорговцы захватили деревню Арройо"},
               {0, "* Но ведь можно связаться с базой Республики", "   Молчать, когда старший по званию говорит!"},
               {0, "* [Далее]", "   Да и поздно уже ждать помощи."},
               {0, "* Арройо, сэр.", "   Молчать! Я знаю, что Арройо."},
               {0, "* Арройо, сэр.", "   (Повышая голос)"},
               {0, "* Сэр, есть, сэр!", "   (Успокаиваясь)"}});
  p.Check(Has(p.Line(), "узнать о работорговцах все"), "Korgan's order");
  p.Check(p.LastLog() == "* Репутация у рейнджеров повысилась на 2. (Репутация = 2).", "the patrol likes the report");
  Converse(p, {{0, "* Сэр, есть, сэр!", ""}});
}

void RepairTheComputer(Player& p) {
  Form1& f = p.F();
  // The fault found with science: the die low enough for the skill of 6.
  p.SetRoll(4);
  p.Click(f.MapUnit[2]);
  p.Check(p.LastLog() == "* Ты стал лучше разбираться в науке.", "science finds the fault");
  p.Check(p.LogShows("* Кажется видеокарта отошла. Да, точно. Отошла видеокарта."), "the loose card");
  p.Check(!f.TalkFRM.Visible, "the broken computer shows nothing yet");
  p.SetRoll(4);
  UseSkill(p, 2, Repair);
  p.Check(p.LastLog() == "* Есть. Тебе удалось починить компьютер аванпоста.", "the repair");
  p.Click(f.MapUnit[2]);
  ToTheCardIndex(p);
  p.Check(f.Phrase[1].Caption.empty(), "nothing to search for yet");
  Converse(p, {{0, "* Назад.", "   Введите SkyNet-адрес."}});
  LogOff(p);
  LeaveTown(p, 39);
}

void Klamath(Player& p) {
  Visit(p, 23, "\\Gfx\\Maps\\klamath1");
  p.Check(p.LastLog() == "* Ты добрался до маленького фермерского городка под названием Кламат.", "Klamath's line");
  // The fire installation teaches the science the robot's terminal will need.
  UseSkill(p, 2, Science);
  p.Check(p.LastLog() == "* Эта установка работала, пока был водопровод. Ты разобрался в технике установки (Наука +1)",
          "the fire installation studied");
  Through(p, 0, "\\Gfx\\Maps\\klamath3");
  p.Check(p.LastLog() ==
              "* Ты в баре 'Золотой Гекко'. Оглядевшись, ты понимаешь, что это самый обыкновенный бар.",
          "the bar's line");
  Form1& f = p.F();
  p.Click(f.MapUnit[0]);
  Sees(p, "   Добро пожаловать в 'Золотой Гекко'");
  Converse(p, {{0, "* Меня зовут Ким. Я - Рейнджер Новой Калифорнии.", "Ким, рейнджер! Хочешь выпить?"},
               {0, "* Не сейчас.", "   Я бывший работорговец."},
               {1, "* Вот, держи.", "   О чем хотел спросить, Ким?..."},
               {1, "* Есть ли у работорговцев слабое место?", "   Есть. Их внешняя охрана пропускает любого"}});
  p.Check(Has(p.Line(), "Дин Джейст"), "Sajag names Dean");
  Converse(p, {{0, "* Отлично, спасибо. Другой вопрос.", "   Я бывший работорговец."}, {0, "* Вопросов нет.", ""}});
  MoneyShows(p, 250);  // the answer cost 50
  Save(p);
}

void LoadInKlamath(Player& p) {
  QuitAndLoad(p);
  OnTown(p, "\\Gfx\\Maps\\klamath3");
  Form1& f = p.F();
  p.Check(f.Music.SoundFile() == "\\sound\\music\\klamath1.wav", "Klamath's music after the load");
  // Sajag knows the player: the slot kept their first talk.
  p.Click(f.MapUnit[0]);
  Sees(p, "Ким, рейнджер! Хочешь выпить?");
  Converse(p, {{4, "* Нет, я ухожу.", ""}});
  Through(p, 0, "\\Gfx\\Maps\\klamath1");
  LeaveTown(p, 23);
}

void TheDen(Player& p) {
  Visit(p, 52, "\\Gfx\\Maps\\den1");
  p.Check(p.LastLog() == "* Наконец-то ты добрался до города. Это Ден. Столица наркоманов...", "the Den's line");
  Through(p, 1, "\\Gfx\\Maps\\den3");
  p.Check(p.LastLog() == "* Ты входишь в казино. Здесь всегда людно шумно. Закажем выпивки?", "the casino's line");
  Form1& f = p.F();
  p.Click(f.MapUnit[3]);
  Sees(p, "   Проваливай и не мешай мне играть.");
  Converse(p, {{1, "* Успокойся, Дин. Я пришел за паролем.", "   Значит, по-хорошему ты не понимаешь."},
               {0, "* Пароль работорговцев.", "   Ха! Да ты хоть на курок нажать сумеешь?"},
               {0, "* Проверим?", "   Ну давай, давай, слабак."},
               {0, "* Я не слабак.", "   Особый отряд?"},
               {0, "* Об этом ты мне тоже расскажешь.", "   Ладно, ладно! Убери пушку"}});
  p.Check(Has(p.Line(), "имя жены их главаря"), "Dean tells how the password is made");
  Converse(p, {{1, "* Больше мне ничего не нужно.", ""}});
  Through(p, 0, "\\Gfx\\Maps\\den1");
  LeaveTown(p, 52);
}

void ThePassword(Player& p) {
  Visit(p, 39, "\\Gfx\\Maps\\rb");
  Form1& f = p.F();
  p.Click(f.MapUnit[2]);
  ToTheCardIndex(p);
  Converse(p, {{1, "* Найти через поиск 'Зейн Дрокер'.", "   Поиск информации...\r\n'Зейн Дрокер' найдено."}});
  p.Check(Has(p.Line(), "Ивона"), "the wife's name is found");
  Converse(p, {{0, "* Все ясно...", "   Введите SkyNet-адрес."}, {0, "* sn://", "   Поиск адреса узла"}});
  p.Check(f.Phrase[1].Caption.empty(), "the name is searched for once");
  Converse(p, {{0, "* Назад.", "   Введите SkyNet-адрес."}});
  LogOff(p);
  LeaveTown(p, 39);
}

void TheGate(Player& p) {
  WalkTo(p, 19);
  ArriveAtTheGate(p);
}

void PastTheGate(Player& p) {
  LoadAtTheGate(p);
  TalkToTheSentry(p);
  Converse(p, {{2, "* Не твоего ума дело, ублюдок. Я к Зейну. Пароль - 'Ивона'.",
                "   Черт, он знает пароль... Ладно, проходи."},
               {0, "* Заткнись и не мешай, урод. Я пошел...", ""}});
  p.Check(p.F().Enemy[1].Visible && p.F().Enemy[2].Visible, "the sentries stand aside");
}

void Shutdown(Player& p) {
  ZanesSpeech(p);
  Form1& f = p.F();
  // The password cracked: science 8 from the computer and the fire
  // installation, and Luck 7 against the die.
  p.SetRoll(5);
  p.Click(f.MapUnit[0]);
  p.Check(p.LogShows("* Пароль взломан."), "the password cracked");
  Sees(p, "   Введен пароль 'Gimlet'. ");
  Converse(p, {{1, "* 816-9-WE-702953-318", "   Код самоуничтожения бота No A58G4I2 недоступен..."},
               {3, "* RUW-865-1093-7402-81", "   Перекодировка действий..."}});
  p.Check(Has(p.Line(), "Выключение всех систем бота No A58G4I2 успешно завершено."), "the robot shut down");
  Reply(p, 0, "* Уф...(Отойти от терминала)");
  p.Check(p.F().LK.Caption == "100" && !p.F().Music.Playing(), "the game is won");
  EndMovieAndCredits(p);
}

// ================================================================ through the final fight

// Strength 7 for 70 hit points, and the weapon skill at its highest, 8, with
// the point taken from talk.
const Character kFighter{"Рада", 7, {{2, 1}}, {{0, 4}}, "70"};

void SuppliesAtTheOutpost(Player& p) {
  ArriveAtTheOutpost(p);
  Form1& f = p.F();
  // The service shelf: a stimpak and ammunition for the road.
  TakeFromShelf(p, f.MapUnit[3], {ItemStimpak, ItemAmmoPack});
  LeaveTown(p, 39);
}

void KlamathStop(Player& p) {
  Visit(p, 23, "\\Gfx\\Maps\\klamath1");
  Save(p);
  QuitAndLoad(p);
  OnTown(p, "\\Gfx\\Maps\\klamath1");
  LeaveTown(p, 23);
  WalkTo(p, 19);
  ArriveAtTheGate(p);
}

void TheGateFight(Player& p) {
  LoadAtTheGate(p);
  TalkToTheSentry(p);
  Converse(p, {{0, "* Я собираюсь пройти, сказав вам 'Аста-ла-виста', ублюдки!", "   Шепард, ты слышал?"},
               {0, "* Жрите свинец!", ""}});
  p.Check(p.F().EnemyTimer.Enabled(), "the sentries open fire");
  WinFight(p, true);
  Heal(p);
}

void TheRobot(Player& p) {
  ZanesSpeech(p);
  Form1& f = p.F();
  // Zane's shelf: his stimpak for the last fight.
  TakeFromShelf(p, f.MapUnit[1], {ItemStimpak});
  Heal(p);
  p.Click(f.ExitGrid[1]);
  OnBattleScreen(p, "\\Gfx\\Maps\\Arroyo3");
  p.Check(f.Enemy[1].EffectivelyVisible() && !f.Enemy[2].Visible, "the robot alone");
  WinFight(p, false);
  p.Check(!f.BattleFRM.Enabled && !f.GameBox.Enabled, "nothing more to click while the robot dies");
  p.Check(f.Enemy[1].AnimSource() == f.EnemyDie[1].AnimSource(), "the robot falls apart");
  p.Check(!p.G().LoadedMovieWindow(), "the wreck is seen going down first");
  // Its death plays out on the screen, and its frame 16 hands over to the end.
  if (!p.AdvanceUntil([&] { return p.G().LoadedMovieWindow() != nullptr; }, 20000, "the robot's death hands over", 1))
    return;
  p.Check(f.Enemy[1].AnimFrame() == 16, "the hand-over comes at frame 16 of the robot's death");
  p.Check(p.F().LK.Caption == "100", "the game is won");
  EndMovieAndCredits(p);
}

// ================================================================ fights left to chance

const char* const kStartGearSlot = "\\Slot.start";

// Each readied pack's save under a name of its own.
std::string SlotOf(const Pack& pack) {
  return "\\Slot." + std::to_string(pack.weapon) + "-" + std::to_string(pack.magazines) + (pack.jet ? "-jet-" : "-") +
         std::to_string(pack.stimpaks) + "-" + std::to_string(pack.ammoPacks);
}

// The password as the card index gives it (the other route finds it there).
void PastTheSentries(Player& p) {
  TalkToTheSentry(p);
  Converse(p, {{2, "* Не твоего ума дело, ублюдок. Я к Зейну. Пароль - 'Ивона'.",
                "   Черт, он знает пароль... Ладно, проходи."},
               {0, "* Заткнись и не мешай, урод. Я пошел...", ""}});
  p.Check(p.F().ExitGridToMap2.EffectivelyVisible(), "the way on to the turrets");
}

// The inventory screen, opened by its button and closed with Done (which
// sets the weapon up for the fight).
void OpenInventory(Player& p) {
  p.PressAndRelease(p.F().InvBtn);
  p.Check(p.F().InvFRM.Visible, "the inventory opens");
}
void CloseInventory(Player& p) {
  p.PressAndRelease(p.F().InvExitBtn);
  p.Check(!p.F().InvFRM.Visible, "the inventory closes");
}

// The first item of a kind in the pack used by a double click on its cell,
// the list scrolled down to it first.
void UseItem(Player& p, int item) {
  Form1& f = p.F();
  const auto& pack = p.S().InvItems;
  int slot = 0;
  while (slot <= 30 && pack[slot] != item) ++slot;
  if (!p.Check(slot <= 30, "item " + std::to_string(item) + " is in the pack")) return;
  while (f.Inv[0].Top < 0) p.PressAndRelease(f.InvUp);
  while (f.Inv[slot].Top > 1440) p.PressAndRelease(f.InvDown);
  p.Check(f.Inv[slot].Picture() == f.InvPic[item].Picture(), "the cell shows item " + std::to_string(item));
  p.App().DoubleClickOn(f.Inv[slot]);
  p.Advance(600);
}

// A new run of the program on the same app, its timers as late as
// `lateness` says, and the kept save put back and loaded from the main menu
// `startMoment` ms after it opens: the gate, its sentries standing again.
void LoadKept(Player& p, const std::string& slot, const plat::TimerLateness& lateness, long long startMoment) {
  p.PutSlotBack(slot);
  ToMainMenu(p, true);
  if (!p.Ok()) return;
  p.SetLateness(lateness);
  p.Advance(startMoment);
  p.PressAndRelease(p.F().LoadBtn);
  OnBattleScreen(p, "\\Gfx\\Maps\\Arroyo1");
}

void ReadyPackImpl(Player& p, const Pack& pack) {
  LoadKept(p, kStartGearSlot, {}, 0);
  if (!p.Ok()) return;
  // A round of the shops and the wastes stands behind the pack: the
  // magazines from Tubby or the caravaneer, the Gauss rifle from Julius or
  // the G11 from Becky (without rounds), a jet from Tubby, ammunition packs
  // and stimpaks from Maida and Sajag. The start gear is the pack unbought.
  const bool bought = pack.weapon != ItemM3A1;
  std::vector<int> items(pack.magazines, ItemGunsMagazine);
  if (bought) items.push_back(pack.weapon);
  if (pack.jet) items.push_back(ItemJet);
  items.insert(items.end(), pack.ammoPacks + (bought ? 1 : 0), ItemAmmoPack);
  items.insert(items.end(), pack.stimpaks, ItemStimpak);
  if (!p.Check(items.size() <= 31, "the pack holds " + pack.Describe())) return;
  GameState& s = p.Beforehand();
  for (size_t slot = 0; slot <= 30; ++slot) {
    s.InvItems[slot] = static_cast<std::int16_t>(slot < items.size() ? items[slot] : ItemNone);
    s.InvRounds[slot] = 0;
  }
  Form1& f = p.F();
  f.RefreshItemLists();

  // The magazines read, the weapon taken in hand and loaded; the jet is kept
  // for the moment before the fight.
  const int skill = p.S().WeaponSkill;
  OpenInventory(p);
  for (int i = 0; i < pack.magazines; ++i) {
    UseItem(p, ItemGunsMagazine);
    p.Check(p.LastLog() == "* Ты научился лучше обращаться с оружием...", "the magazine is read");
  }
  p.Check(p.S().WeaponSkill == skill + pack.magazines, "each magazine teaches a point of the weapon skill");
  if (bought) {
    UseItem(p, pack.weapon);
    p.Check(p.S().HandItem == pack.weapon, "the weapon in hand");
  }
  CloseInventory(p);
  if (bought) {
    p.App().MoveOver(f.BattleFRM);
    p.Key(kKeyA);
    p.Check(p.LastLog() == "* Оружие перезаряжено." &&
                f.GameScreenAmmo.Caption == std::to_string(FindWeapon(pack.weapon)->magazine),
            "the weapon is loaded");
  }
  Save(p);
  p.KeepSlot(SlotOf(pack));
}

void ReadyAtTheGateImpl(Player& p) {
  SplashToMainMenu(p);
  NewGame(p, kFighter);
  ArriveAtTheOutpost(p);
  LeaveTown(p, 39);
  WalkTo(p, 19);
  EnterMarker(p);
  OnBattleScreen(p, "\\Gfx\\Maps\\Arroyo1");
  if (!p.Ok()) return;
  p.Beforehand().QuestFlags[FlagGatePassword] = 3;  // the card index read on the other route
  PastTheSentries(p);
  Save(p);
  p.KeepSlot(kStartGearSlot);
}

// How a fight ends for the player.
enum class Outcome { Won, Died, Dry };

// The figure stands: shown, and not on its death.
bool Stands(Form1& f, int figure) {
  return f.Enemy[figure].Visible && f.Enemy[figure].AnimSource() != f.EnemyDie[figure].AnimSource();
}

// A fight fought as a player fights it, by the hand's own pace and stimpak
// rule: clicks on the figure to bring down, the first standing one of
// `order`; a stimpak by key S as long as the pack holds one; a fresh
// magazine by key A when the rounds run out.
Outcome FightOut(Player& p, std::initializer_list<int> order, const Hand& hand, std::mt19937& pace) {
  Form1& f = p.F();
  bool stimpaks = true, ammunition = true;
  for (long long t = 0; t < 300000;) {
    const int hp = Form1::LabelNumber(f.GameScreenHP);
    if (hp <= 0) {
      p.Check(p.LogShows("* Ты убит."), "the death is logged");
      return Outcome::Died;
    }
    int target = 0;
    // The most the standing figures can take in one round: what the quick
    // hand knows of their guns.
    int danger = 0;
    for (int figure : order) {
      if (!Stands(f, figure)) continue;
      if (!target) target = figure;
      danger += std::max(0, p.S().EnemyDmgMax[figure] - p.S().ArmorClass);
    }
    if (!target) {
      p.Check(StartsWith(p.LastLog(), "* За победу над врагами ты получил "), "the victory is logged");
      return Outcome::Won;
    }
    const bool wounded = hand.stimpakAt > 0 ? hp <= hand.stimpakAt : hp <= danger && hp <= p.S().MaxHP - 9;
    p.App().MoveOver(f.BattleFRM);
    if (stimpaks && wounded) {
      p.Key(kKeyS);
      stimpaks = p.LastLog() != "* Стимпаки закончились.";
    } else if (Form1::LabelNumber(f.GameScreenAmmo) <= 0) {
      if (!ammunition) return Outcome::Dry;
      p.Key(kKeyA);
      ammunition = p.LastLog() != "* Нет патронов в инвертаре. С чем тебя и поздравляем.";
    } else {
      p.App().ClickOn(f.Enemy[target]);
    }
    const int glance = hand.fastestMs + static_cast<int>(pace() % (hand.slowestMs - hand.fastestMs + 1));
    p.Advance(glance);
    t += glance;
  }
  p.Check(false, "the fight comes to an end");
  return Outcome::Dry;
}

FightResult FightToTheEndImpl(Player& p, const Pack& pack, const Hand& hand, std::uint64_t seed) {
  FightResult result;
  std::mt19937 pace(static_cast<std::uint32_t>(seed));
  const long long startMoment = pace() % 1000;
  LoadKept(p, SlotOf(pack), plat::TimerLateness::AsShipped(seed), startMoment);
  if (!p.Ok()) return result;
  Form1& f = p.F();
  PastTheSentries(p);
  if (pack.jet) {
    // The jet just before the fight: Agility 7, and Done sets the weapon's
    // faster fire from it.
    OpenInventory(p);
    UseItem(p, ItemJet);
    p.Check(StartsWith(f.ItemDescription.Caption, "* Ты принял наркотик под названием Джет."), "the jet is taken");
    CloseInventory(p);
    p.Check(f.AllowToShootTimer.Interval() == FindWeapon(pack.weapon)->fireInterval - 7 * 20,
            "the weapon fires faster");
  }
  p.Click(f.ExitGridToMap2);
  OnBattleScreen(p, "\\Gfx\\Maps\\Arroyo2");
  if (!p.Ok()) return result;
  // The weaker turret first: its fire ends the sooner.
  result.turrets = FightOut(p, {2, 1}, hand, pace) == Outcome::Won;
  if (!result.turrets) return result;
  Heal(p);
  p.Click(f.ExitGridToMap2);
  OnTown(p, "\\Gfx\\Maps\\ZadeCamp2");
  ZanesSpeech(p);
  // Zane's shelf: the stimpak and the ammunition on its top, as far as the pack has room.
  int room = 0;
  for (int slot = 0; slot <= 30; ++slot) room += p.S().InvItems[slot] == 0;
  std::vector<int> take = {ItemStimpak, ItemAmmoPack, ItemAmmoPack, ItemAmmoPack};
  take.resize(std::min<size_t>(take.size(), room));
  TakeFromShelf(p, f.MapUnit[1], take);
  Heal(p);
  p.Click(f.ExitGrid[1]);
  OnBattleScreen(p, "\\Gfx\\Maps\\Arroyo3");
  if (!p.Ok()) return result;
  result.robot = FightOut(p, {1}, hand, pace) == Outcome::Won &&
                 p.Check(f.Enemy[1].AnimSource() == f.EnemyDie[1].AnimSource(), "the robot falls apart");
  return result;
}

}  // namespace

const std::vector<Leg>& ThroughTheConversations() {
  static const std::vector<Leg> route = {
      {"the splash and the main menu", SplashToMainMenu},
      {"a talker made and the intro", [](Player& p) { NewGame(p, kTalker); }},
      {"Korgan at the outpost", ReportToKorgan},
      {"the outpost computer repaired", RepairTheComputer},
      {"Sajag in Klamath, and a save", Klamath},
      {"the load in Klamath", LoadInKlamath},
      {"Dean in the Den", TheDen},
      {"the card index", ThePassword},
      {"the gate of Arroyo, and a save", TheGate},
      {"the load at the gate and the password", PastTheGate},
      {"the turrets and the camp", TheTurrets},
      {"Zane, the robot's terminal and the end", Shutdown},
  };
  return route;
}

const std::vector<Leg>& ThroughTheFinalFight() {
  static const std::vector<Leg> route = {
      {"the splash and the main menu", SplashToMainMenu},
      {"a fighter made and the intro", [](Player& p) { NewGame(p, kFighter); }},
      {"supplies at the outpost", SuppliesAtTheOutpost},
      {"a save in Klamath, and the gate", KlamathStop},
      {"the load at the gate and the sentries", TheGateFight},
      {"the turrets and the camp", TheTurrets},
      {"the robot and the end", TheRobot},
  };
  return route;
}

std::string Pack::Describe() const {
  auto count = [](int n, const char* thing) { return std::to_string(n) + " " + thing + (n == 1 ? "" : "s"); };
  std::string text = weapon == ItemGaussRifle ? "Gauss rifle" : weapon == ItemG11 ? "G11" : "M3A1";
  if (magazines > 0) text += ", " + count(magazines, "magazine") + " read";
  if (jet) text += ", jet";
  return text + ", " + count(stimpaks, "stimpak") + ", " + count(ammoPacks, "ammo pack");
}

std::string Hand::Describe() const {
  return "an action every " + std::to_string(fastestMs) + "-" + std::to_string(slowestMs) + " ms, S " +
         (stimpakAt > 0 ? "at " + std::to_string(stimpakAt) + " hit points shown or fewer"
                        : "whenever the enemies' greatest damage could kill");
}

void ReadyAtTheGate(Player& p) {
  p.BeginLeg("a fighter readied at the gate of Arroyo");
  ReadyAtTheGateImpl(p);
  ReadyPack(p, kStartGear);
  ReadyPack(p, kFullPack);
}

void ReadyPack(Player& p, const Pack& pack) {
  if (!p.Ok()) return;
  p.BeginLeg("a pack readied at the gate: " + pack.Describe());
  ReadyPackImpl(p, pack);
}

FightResult FightToTheEnd(Player& p, const Pack& pack, const Hand& hand, std::uint64_t seed) {
  p.BeginLeg("the fight on seed " + std::to_string(seed) + " with " + pack.Describe() + ", " + hand.Describe());
  return FightToTheEndImpl(p, pack, hand, seed);
}

bool PlayRoute(Player& p, const std::vector<Leg>& route) {
  for (const Leg& leg : route) {
    p.BeginLeg(leg.name);
    leg.play(p);
    if (!p.Ok()) return false;
  }
  return true;
}

}  // namespace korvessa::play
