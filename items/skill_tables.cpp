// What science, repair and medicine do to each unit of each screen. Rows of
// one unit are tried from the top; the first whose test holds acts.
#include <string>

#include "core/form1.h"
#include "items/catalogue.h"
#include "items/skills.h"
#include "talk/quest_cells.h"

namespace korvessa::skills {
namespace {

// Cell and value are template arguments because a row's test is a plain function pointer, and a
// lambda that captured them could not convert to one. Each pair used in the tables becomes its own
// stateless function.
template <int Cell, int Value>
bool CellIs(const Form1& f) {
  // The match is exact, so a counting cell needs one row for each value and a last row for the
  // rest, as the boxes of scene 8 have for 0 to 4 and then 5 and up. A value that no row names
  // falls through to the unit's later rows, or does nothing if there are none.
  return f.gs.QuestFlags[Cell] == Value;
}

// ---- procedures of their own

bool RobGambler(Form1& f) {
  // The odds are not tested here: the scene 6 row that runs this has already required an unrobbed
  // gambler and Luck of at least Roll10 + 1. Any new caller must make the same checks first.
  GameState& s = f.gs;
  // The roll that set the difficulty also sets the haul, so a harder theft pays more. A roll of 3
  // needs Luck 4 and yields 15 coins, which is also the most that Luck 4 can bring. The sum
  // depends on the roll, so a step with a fixed amount, like the junkie's two coins, could not
  // express it.
  const int coins = s.Roll10 + 12;
  s.Money += coins;
  f.Log("* Тебе удалось своровать у азарнтного игрока " + std::to_string(coins) + " монет.");
  // This takes the gambler out of reach of both rows that test the cell for 0, so he pays only
  // once. A failed attempt leaves the cell at 0 and may be repeated.
  s.QuestFlags[FlagGamblerRobbed] = 1;
  return true;
}

// Korgan guards his locker himself while he is at the outpost.
bool KorganAtHisLocker(Form1& f) {
  // The repair table puts this row above the other rows for the locker, so while Korgan is visible
  // neither the repair skill nor any lockpicks are looked at, and the locker's cell stays as it
  // was.
  f.SayOverHead(112, 96);
  // The cell is only read here. Until something else records the meeting, each try gets the line
  // without a name; after that he addresses the player by the spoken name.
  if (f.gs.QuestFlags[FlagMetKorgan] == 0)
    f.NPCMsg.Caption = "Эй ты! А ну отойди от моего ящика!";
  else
    f.NPCMsg.Caption = "Рядовой " + effects::SpokenName(f.gs) + "! Это МОЙ шкафчик, ясно?";
  return true;
}

// Both successful branches of PickLocker end here and differ only in the text they pass. Nothing
// is returned, so the caller cannot tell a refused rifle from a delivered one and treats the
// attempt as finished either way.
void LockerOpened(Form1& f, const char* how) {
  // The rifle first: with no room for it the locker stays shut for a return.
  if (!f.GiveItem(ItemGaussRifle, 0)) return;
  // The lockpicking row asks for exactly 0, so any other value closes it and sends later tries to
  // the row that finds the locker empty. Setting the cell before the rifle is accepted would lose
  // the rifle for good when the pack is full.
  f.gs.QuestFlags[FlagLockerOpened] = 2;
  // The picking message waits until the rifle is in the pack, so the log does not announce an
  // opened lock while the cell still says it is shut.
  f.Log(how);
  f.Log("* Ты приобрел винтовку Гаусс..");
}

// The first set of lockpicks in the inventory is tried. A plain set that
// neither opens nor plainly fails leaves the try to a later set; with none
// left the try has failed, since the player does carry lockpicks.
bool PickLocker(Form1& f) {
  // The state is read-only in this function: trying a set does not use it up, and the changes made
  // on success all go through LockerOpened.
  const GameState& s = f.gs;
  // One roll serves the whole search, so carrying several sets does not give several chances.
  const int r = s.Roll10;
  bool triedPlainSet = false;
  // Slots are searched from 0 to 30, so the lowest slot with a deciding set settles the result,
  // and a professional set further down matters only if the plain sets before it left the question
  // open.
  for (int slot = 0; slot <= 30; ++slot) {
    // A professional set ends the search whether it opens the lock or not. With a roll of 4 it
    // needs a repair skill of 5.
    if (s.InvItems[slot] == ItemProLockpicks) {
      if (s.RepairSkill >= r + 1)
        LockerOpened(f, "* Ты легко взломал  замок ящика.");
      else
        f.Log("* Тебе не удалось взломать замок ящика..");
      return true;
    }
    // A plain set has three outcomes. With a roll of 4, a skill of 8 or more opens the lock, 4 or
    // less fails at once, and 5 to 7 decides nothing and lets the search go on.
    if (s.InvItems[slot] == ItemLockpicks) {
      // The plain set asks for three points more than the professional one. The row above in the
      // repair table takes every skill of 2 or less, so the skill is at least 3 by the time it is
      // compared here.
      if (s.RepairSkill >= r + 4) {
        LockerOpened(f, "* Ты с трудом взломал  замок ящика.");
        return true;
      }
      // This is the exact opposite of the professional set's success test, so stopping here costs
      // the player nothing: a better set in a later slot would fail on the same roll. If one
      // threshold is changed, the other must follow, or the order of the slots will start to
      // decide the result.
      if (s.RepairSkill < r + 1) {
        f.Log("* Тебе не удалось взломать замок ящика..");
        return true;
      }
      // Another plain set would land in the same middle band, since skill and roll are unchanged,
      // so from here only a professional set can still open the lock.
      triedPlainSet = true;
    }
  }
  // The loop runs to its end only when there are no lockpicks at all or when each set found was a
  // plain one in the middle band. The flag tells these two apart. For example, a roll of 4 and a
  // skill of 6 with one plain set logs a failed attempt, not missing lockpicks.
  f.Log(triedPlainSet ? "* Тебе не удалось взломать замок ящика.." : "* У тебя нет набора отмычек.");
  return true;
}

// ---- science: study, search, steal and open

// The vending machine counts its searches in the cell that later holds the
// slavers' radio frequency (100, and 101 once the radio trick was played).
// Once the radio is found the count stops at 7, so that no later search
// reaches or moves the frequency values, whichever comes first.
const Row kScience[] = {
    {1, {0}, nullptr, {Log("* Вывеска Бакнеров не представляет никакой  научной ценности.")}},
    {1, {1}, nullptr, {Log("* Изучать горшок с фруктами? Да! Давай напишем кондидатскую десертацию по горшкам.")}},
    {1, {2}, [](const Form1& f) { return f.gs.Intelligence < 3; },
     {Log("* Ты настолько глуп, что не в состоянии понять, как это работает!")}},
    {1, {2}, [](const Form1& f) { return f.gs.ScienceSkill < 3; },
     {Log("* У тебя  нет элементарных базовых знаний, чтобы понять,  как это работает!")}},
    {1, {2}, CellIs<FlagFireInstallationStudied, 1>, {Log("* Ты уже разобрался в структуре пожарной установки.")}},
    {1, {2}, nullptr,
     {Log("* Эта установка работала, пока был водопровод. Ты разобрался в технике установки (Наука +1)"),
      SetCell(FlagFireInstallationStudied, 1), Raise(&GameState::ScienceSkill, 1)}},

    {2, {0}, nullptr, {Log("* Если изучить его глаза, то можно сказать, что этот человек - большой жмот.")}},
    {2, {1}, nullptr, {Log("* Не надо его изучать. Судя по объему его мышц, он не любит, когда его рассматривают.")}},
    {2, {2}, nullptr, {Log("* Тут много не выучишь.")}},
    {2, {3}, nullptr, {Log("* Собираешься ее изучать? Хочешь получить увесистую подщечину?")}},

    {3, {0}, nullptr, {Log("* Она точно не расскажет тебе про плазменные системы Анклава.")}},
    {3, {1, 3}, nullptr, {Log("* Жители этого городка неизучабельные.")}},
    {3, {2}, nullptr, {Log("* Ты заметил, что у этого мужчины есть ресницы! Редкое зрелище (после войны).")}},

    {4, {0}, CellIs<FlagSlaverRadio, 0>, {Count(FlagSlaverRadio), Log("* В нем что-то есть, не правда ли?.")}},
    {4, {0}, CellIs<FlagSlaverRadio, 1>,
     {Count(FlagSlaverRadio), Log("* Нет,  в нем определенно что-то есть. Ты это чувствуешь.")}},
    {4, {0}, CellIs<FlagSlaverRadio, 2>,
     {Count(FlagSlaverRadio), Log("* Ты чувствуешь, что ты не настолько наглый, чтобы шарить по чужим тайникам.")}},
    {4, {0}, CellIs<FlagSlaverRadio, 3>,
     {Count(FlagSlaverRadio), Log("* Ты засовываешь руку в автомат, чтобы проверить его на содержательность.")}},
    {4, {0}, CellIs<FlagSlaverRadio, 4>, {Count(FlagSlaverRadio), Log("* Там пусто.")}},
    {4, {0}, CellIs<FlagSlaverRadio, 5>,
     {Count(FlagSlaverRadio), Log("* Нет, стой! тут что-то лежит. Ага... это чья-то рация!"), Give(ItemRadio)}},
    {4, {0}, CellIs<FlagSlaverRadio, 6>, {Count(FlagSlaverRadio), Log("* Теперь здесь точно ничего нет...")}},
    {4, {0}, [](const Form1& f) { return f.gs.QuestFlags[FlagSlaverRadio] > 6; },
     {Log("* Теперь здесь точно ничего нет...")}},
    {4, {1}, nullptr, {Log("* Меленький ребенок не хочет, чтобы его изучали.")}},
    {4, {2}, CellIs<FlagJunkieRobbed, 0>,
     {Log("* Пройдясь по карманам наркомана ты нашел фрукт и две монеты."), SetCell(FlagJunkieRobbed, 1),
      Give(ItemMutantFruit), Earn(2)}},
    {4, {2}, nullptr, {Log("* Пройдясь по карманам наркомана ты ничего не нашел.")}},

    {5, {0}, nullptr, {Log("* У Табби маленькие черные бекающие глазки и небольшой шрам на руке.")}},
    {5, {1}, nullptr, {Log("* У него ничего нет.")}},
    {5, {2}, nullptr, {Log("* Кажется у этого парня ничего нет.")}},
    {5, {3}, CellIs<FlagGoodsTableSeen, 0>,
     {Log("* Стол набит товарами. Они очень аккуратно разложены и готовы продаться."),
      SetCell(FlagGoodsTableSeen, 1)}},
    {5, {3}, [](const Form1& f) { return f.gs.Luck >= f.gs.Roll10 + 2 && f.gs.Roll10 <= 5; },
     {Log("* Кажется тебе удалось свиснуть пачку патронов..."), Give(ItemAmmoPack)}},
    {5, {3}, [](const Form1& f) { return f.gs.Luck >= f.gs.Roll10 + 2; },
     {Log("* Кажется тебе удалось свиснуть упаковку джета..."), Give(ItemJet)}},
    {5, {3}, nullptr,
     {Log("* Тебя поймали и по этому ты так ничего и не своровал..."), SetCell(FlagCaughtByTubby, 1)}},

    {6, {0}, nullptr, {Log("* У крупье нечего изучать.")}},
    {6, {1}, [](const Form1& f) { return f.gs.QuestFlags[FlagGamblerRobbed] == 0 && f.gs.Luck >= f.gs.Roll10 + 1; },
     {Do(RobGambler)}},
    {6, {1}, CellIs<FlagGamblerRobbed, 0>, {Log("* Тебе не удалось своровать деньги у азартного игрока.")}},
    {6, {1}, CellIs<FlagGamblerRobbed, 1>, {Log("* У игрока больше ничего нет.")}},
    {6, {2}, nullptr, {Log("* Он неизучабельный.")}},
    {6, {3}, nullptr, {Log("* Лучше не надо изучать человека с такими мускулами.")}},

    {7, {0}, nullptr, {Log("* Бекки нельзя изучить.")}},
    {7, {1}, nullptr, {Log("* Девушку нельзя изучить.")}},
    {7, {2}, nullptr, {Log("* Обыватель казино простой наркоторговце. Отстань от него.")}},
    {7, {11}, nullptr, {Log("* Оглядев парня ты понял, что он неместный и уж точно не наркоман.")}},

    {8, {0}, CellIs<FlagBeckyStill, 1>, {Log("* Этот аппарат действительно сломан.")}},
    {8, {0}, CellIs<FlagBeckyStill, 2>, {Log("* Этот аппарат выглядит, как новенький.")}},
    {8, {1}, CellIs<FlagBoxesSearched, 0>, {Count(FlagBoxesSearched), Log("* Кажется в коробках что-то есть.")}},
    {8, {1}, CellIs<FlagBoxesSearched, 1>,
     {Count(FlagBoxesSearched), Log("* Еге. Бутылка буза."), Give(ItemBooze)}},
    {8, {1}, CellIs<FlagBoxesSearched, 2>,
     {Count(FlagBoxesSearched), Log("* Чуть дальше ты нащупал шкурку гекко."), Give(ItemGoldenSkin)}},
    {8, {1}, CellIs<FlagBoxesSearched, 3>,
     {Count(FlagBoxesSearched), Log("* Кажется на самом дне еще что-то есть.")}},
    {8, {1}, CellIs<FlagBoxesSearched, 4>,
     {Count(FlagBoxesSearched), Log("* Ты нашел упаковку патронов и Ментат."), Give(ItemAmmoPack),
      Give(ItemMentats)}},
    {8, {1}, [](const Form1& f) { return f.gs.QuestFlags[FlagBoxesSearched] >= 5; },
     {Count(FlagBoxesSearched), Log("* В коробках больше ничего нет.")}},
    {8, {2}, nullptr, {Log("* В этих коробках ничего полезного нет.")}},

    {9, {0}, nullptr, {Log("* Шкафчик закрыт. Здесь не обойдется без отмычек.")}},
    {9, {1}, nullptr, {Open(1)}},
    {9, {2}, CellIs<FlagOutpostComputer, 2>, {ShowNode(340)}},
    {9, {2}, CellIs<FlagOutpostComputer, 1>, {Log("* Ты уже разобрался в неполадках. Пора починить его наконец!")}},
    {9, {2},
     [](const Form1& f) {
       const GameState& s = f.gs;
       // With a roll of 3 this takes a science skill of 5 and an intelligence of 5. The row below
       // handles the same cell value with the two opposite tests, so a failed diagnosis gets at
       // least one explanation, and both when skill and intelligence are each too low. Success
       // moves the cell to 1, which the repair table requires before it lets the computer be
       // mended.
       return s.QuestFlags[FlagOutpostComputer] == 0 && s.ScienceSkill >= s.Roll10 + 2 && s.Intelligence >= 5;
     },
     {SetCell(FlagOutpostComputer, 1), Raise(&GameState::ScienceSkill, 1),
      Log("* Кажется видеокарта отошла. Да, точно. Отошла видеокарта."), Log("* Ты стал лучше разбираться в науке.")}},
    {9, {2}, CellIs<FlagOutpostComputer, 0>,
     {When([](const GameState& s) { return s.ScienceSkill < s.Roll10 + 2; },
           Log("* Тебе не удалось установить причину поломки компьютера.")),
      When([](const GameState& s) { return s.Intelligence <= 4; },
           Log("* У тебя нехватает интелекта для установления причины поломки."))}},
    {9, {3}, nullptr, {Open(2)}},
    {9, {11}, nullptr, {Log("* Корган - человек крепкого телосложения с большими кулаками.")}},

    {10, {0, 2}, nullptr, {Log("* Обыскав труп рейнджера ты ничего не нашел.")}},
    {10, {1}, nullptr, {Log("* Его уже обобрали.")}},
    {10, {3}, nullptr, {Log("* У него ничего нет.")}},
    {11, {0, 2}, nullptr, {Log("* Обыскав труп работорговца ты ничего не нашел.")}},
    {11, {1}, nullptr, {Log("* Его уже обобрали.")}},
    {11, {3}, nullptr, {Log("* У него ничего нет.")}},

    {15, {0}, nullptr, {Log("* В горшке ничего нет.  Да вобщем-то никогда и не было.")}},
    {15, {1}, nullptr, {Log("* В костре нет ничего экстраординарного.")}},
    {15, {2}, nullptr, {Log("* Это черепа врагов племини. Такие установки есть у каждого воина.")}},
    {15, {3}, nullptr, {Log("* Это обычный кактус, которых в пустыне тысячи.")}},

    {16, {0}, [](const Form1& f) { return f.gs.Luck < f.gs.Roll10 || f.gs.ScienceSkill < 8; },
     {Log("* Тебе неудалось взломать пароль компьютера.")}},
    {16, {0}, nullptr, {Log("* Пароль взломан."), ShowNode(501, true)}},
    {16, {1}, nullptr, {Open(10)}},
};

// ---- repair

const char* const kSkillCapped = "* Умение не может быть больше 10.";
// The limit is spelled out in the text and given again as a number in the step that uses it, so
// the two must be changed together.
const char* const kIntelligenceCapped = "* Параметр интелекта не может быть больше 10.";

// Order carries meaning here. A row without a test must come last for its unit, since nothing
// below it could be reached. The locker shows the full chain: Korgan present, then a skill of 2 or
// less, then a locker still shut, then the empty locker.
const Row kRepair[] = {
    {1, {0}, nullptr, {Log("* Вывеска не нуждается в починке.")}},
    {1, {2}, nullptr, {Log("* Ты не починишь установку. Нужен водопровод с солидным водяным насосом.")}},
    {4, {0}, nullptr, {Log("* Не пытайся починить газетный автомат. Ты все равно не сможешь этого сделать.")}},
    {5, {3}, nullptr, {Log("* Нет. Табби не разрешит. К тому же стол не сломан.")}},

    {8, {0},
     [](const Form1& f) {
       const GameState& s = f.gs;
       // The roll is compared without a surcharge: a roll of 6 needs a repair skill of 6, along
       // with an intelligence of 5. Missing either one falls to the next row, which reports
       // failure and leaves the cell at 1 for another try. Once the cell is 2 no repair row
       // matches the still, so the two raises cannot be collected again.
       return s.QuestFlags[FlagBeckyStill] == 1 && s.RepairSkill >= s.Roll10 && s.Intelligence >= 5;
     },
     {Log("* Отлично! Ты починил самогонный аппарат Бекки. (Интелект +1, Ремонт + 1)"), SetCell(FlagBeckyStill, 2),
      RaiseLogIfCapped(&GameState::RepairSkill, 1, 10, kSkillCapped),
      RaiseLogIfCapped(&GameState::Intelligence, 1, 10, kIntelligenceCapped)}},
    {8, {0}, CellIs<FlagBeckyStill, 1>, {Log("* Тебе не удалось его починить.")}},
    {8, {1, 2}, nullptr, {Log("* Ты не можешь починить эти коробки.")}},

    {9, {1}, nullptr, {Log("* Эта полка отлично сколочена. Тебе не нужно ее чинить.")}},
    {9, {3}, nullptr, {Log("* Служебная полка выглядит, как новенькая.")}},
    {9, {2}, CellIs<FlagOutpostComputer, 0>, {Log("* В начале нужно установить причину поломки.")}},
    {9, {2},
     [](const Form1& f) {
       // The cell must already be 1, so the fault has to be found through science first. A roll of
       // 5 then needs a repair skill of 7; intelligence is not asked for again. Failure keeps the
       // cell at 1 and allows a retry, while success sets 2, the value at which the science table
       // opens node 340 instead of logging a line.
       return f.gs.QuestFlags[FlagOutpostComputer] == 1 && f.gs.RepairSkill >= f.gs.Roll10 + 2;
     },
     {Log("* Есть. Тебе удалось починить компьютер аванпоста."), SetCell(FlagOutpostComputer, 2)}},
    {9, {2}, CellIs<FlagOutpostComputer, 1>, {Log("* Попытка починить компьютер обернулась неудачей.")}},
    {9, {2}, CellIs<FlagOutpostComputer, 2>, {Log("* Ты уже починил компьютер.")}},
    {9, {0}, [](const Form1& f) { return f.AddictMan.Visible; }, {Do(KorganAtHisLocker)}},
    {9, {0}, [](const Form1& f) { return f.gs.RepairSkill <= 2; },
     {Log("* Ты приобрел некоторые навыки во взломе замков, но взломать этот тебе не удалось."),
      Raise(&GameState::RepairSkill, 1), Log("* (Ремонт +1)")}},
    {9, {0}, CellIs<FlagLockerOpened, 0>, {Do(PickLocker)}},
    {9, {0}, nullptr, {Log("* В ящике ничего нет.")}},
};

// ---- medicine

const Row kMedicine[] = {
    {2, {0}, nullptr, {Log("* Он не нуждается в лечении.")}},
    {2, {1}, nullptr, {Log("* Да он сам кого хочешь вылечит!")}},
    {2, {2}, nullptr, {Log("* Этот парень и правда тяжело болен, но ты же не доктор.")}},
    {2, {3}, nullptr, {Log("* Она вряд ли чем-нибудь болеет.")}},

    {3, {0}, nullptr, {Log("* Дочь Мисс Бакнер не больна. У нее просто трудная работа.")}},
    {3, {1}, nullptr, {Log("* У этого траппера 'золотая лихорадка', но в вейстленде она неизлечима.")}},
    {3, {2}, nullptr,
     {Log("* У него алкогольная зависимость. Возможно ему помогут некоторые препараты против этого недуга.")}},
    {3, {3}, nullptr,
     {Log("* Мисс Бакнер выглядит здоровой. Нет, вообще она низкого роста. Я имел в виду, что она не болеет.")}},

    {4, {1}, nullptr, {Log("* Ребенок не нуждается в лечении.")}},
    {4, {2}, [](const Form1& f) { return f.gs.MedicSkill >= 4 && f.gs.QuestFlags[FlagJunkieHealed] == 0; },
     {Log("* Тебе удалось вылечить раны наркомана. (Медицина +1)"), SetCell(FlagJunkieHealed, 1),
      Raise(&GameState::MedicSkill, 1), Log("* Наркоман уже вылечен тобой. Он тебе очень благодарен...")}},
    {4, {2}, [](const Form1& f) { return f.gs.MedicSkill >= 4 && f.gs.QuestFlags[FlagJunkieHealed] == 1; },
     {Log("* Наркоман уже вылечен тобой. Он тебе очень благодарен...")}},
    {4, {2}, [](const Form1& f) { return f.gs.MedicSkill < 4 && f.gs.QuestFlags[FlagJunkieHealed] == 0; },
     {Log("* У тебя нехватает мастерства, чтобы вылечить наркомана...")}},

    {5, {0}, nullptr, {Log("* Табби не нуждается в лечении.")}},
    {5, {1}, nullptr, {Log("* Друг Табби не ходит  по докторам.")}},
    {5, {2}, nullptr, {Log("* Ты не умеешь лечить ожирение.")}},
    {5, {11}, nullptr, {Log("* Ты не сможешь вылечить Патрика.")}},

    {6, {0}, nullptr, {Log("* Она полностью здорова.")}},
    {6, {1}, nullptr, {Log("* Ему не нужна медицинская помощь.")}},
    {6, {2}, nullptr, {Log("* Кажется ты не можешь ему помочь.")}},
    {6, {3}, nullptr, {Log("* Ой! Не надо его лечить.  Он сам кого хочешь вылечит...")}},

    {7, {0}, nullptr, {Log("* Бекки не нуждается в лечении.")}},
    {7, {1}, nullptr, {Log("* Девушка не хочет, чтобы ее лечили.")}},
    {7, {2}, nullptr, {Log("* Он и не думает о докторе.")}},
    {7, {11}, nullptr, {Log("* Этот парень выглядит здоровым.")}},

    {8, {0}, CellIs<FlagBeckyStill, 1>, {Log("* Его нужно чинить, а не лечить.")}},
    {9, {11}, nullptr, {Log("* Корган не нуждается в лечении.")}},

    {10, {0, 3}, nullptr, {Log("* Собираешься воскресить сослуживца?")}},
    {10, {1}, nullptr, {Log("* Труп не нуждается в лечении.")}},
    {10, {2}, nullptr, {Log("* Где ты раньше был?")}},
    {11, {0}, nullptr, {Log("* Труп работорговца не подлежит воскрешению.")}},
    {11, {1}, nullptr, {Log("* Растерзанный работорговец не хочет, чтобы его лечили.")}},
    {11, {2}, nullptr, {Log("* С головой все в порядке?")}},
    {11, {3}, nullptr, {Log("* Хирургические опыты над трупами врагов?")}},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed. It is a view of a
// table that lives as long as the program, and so do the unit and step lists its rows refer to. A
// Row built inside a function would not have that: its lists would dangle after the return.
std::span<const Row> ScienceRows() { return kScience; }
// This table has rows only for scenes 1, 4, 5, 8 and 9, so repair does nothing on the other
// screens.
std::span<const Row> RepairRows() { return kRepair; }
// No medicine row reads the die, so the result follows from the state alone. With a medicine skill
// of 4 the junkie is healed at the first try, the skill becomes 5, and later tries only log that
// he is already cured.
std::span<const Row> MedicineRows() { return kMedicine; }

}  // namespace korvessa::skills
