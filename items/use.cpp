// Using an item by a double click on its inventory cell, and the addiction
// steps of AddictTimer.
#include <climits>

#include "core/form1.h"
#include "core/item_checks.h"
#include "items/catalogue.h"
#include "talk/quest_cells.h"

namespace korvessa {

using namespace plat;

namespace {

// Books and magazines teach one skill up to a cap, and are used up whether
// or not the reader understood them.
struct Book {
  int code;
  I16 GameState::*skill;
  int minIntelligence;
  int cap;
  const char* learnt;
  const char* nothingNew;
  const char* notUnderstood;
};
const Book kBooks[] = {
    {ItemMedicalBook, &GameState::MedicSkill, 4, 8, "* Ты узнал много нового о медицине.",
     "* В мире медицины ничего нового для тебя нет..",
     "* Ты ничего не понял: слишком низкий показатель Интелекта (не менее 4)."},
    {ItemScoutMagazine, &GameState::OutdoorsSkill, 3, 10, "* Ты узнал много нового о жизни скитальцев.",
     "* В мире скитальцев ничего нового ты не нашел...",
     "* Ты прочел журнал скаута, но так ничего и не понял (Интелект не менее 3)."},
    // Anyone can read a gun magazine.
    {ItemGunsMagazine, &GameState::WeaponSkill, INT_MIN, 10, "* Ты научился лучше обращаться с оружием...",
     "* В этих журналах нет ничего, чего бы ты  не знал...", nullptr},
    {ItemScienceBook, &GameState::ScienceSkill, 6, 10, "* Ты стал лучше разбираться в науке...",
     "* Ничего научного в этих книгах нет...",
     "* Ты прочел научную книгу, но так ничего и не понял (Интелект не менее 6)..."},
};

// Drugs raise a stat by 2 (up to 10) and are refused while the last dose is
// still working; their addiction comes with a later AddictTimer step.
struct Drug {
  int code;
  int cell;  // of Addictions
  I16 GameState::*stat;
  const char* taken;
  const char* refused;
};
const Drug kDrugs[] = {
    {ItemJet, 1, &GameState::Agility,
     "* Ты принял наркотик под названием Джет. Тобой овладела жажда движения...",
     "* Ты и так уже под кайфом..."},
    {ItemBuffout, 2, &GameState::Strength,
     "* Приняв Буффаут ты почувствовал, как напряглись мышцы твоего тела...",
     "* Нельзя принимать буффаут таблетку за таблеткой. Эффект от прошлой дозы еще не прошел."},
    {ItemMentats, 3, &GameState::Intelligence,
     "* Ты принял Ментат. Кто-то попал под конкретный загруз...",
     "* Эффект от первой дозы еще не прошел. Не увлекайся, ато мозги лопнут."},
};

// Things that only answer on the inventory screen.
struct Remark {
  int code;
  const char* text;
  bool consumed;
};
const Remark kRemarks[] = {
    {ItemAdultMagazine,
     "Пролистав  журнал, ты понял, что девушки теперь уже не те, что были в то время, когда тебе было "
     "семнадцать...",
     false},
    {ItemHolodisk,
     "* У тебя нет Пип-боя. Именно по этой причине ты не можешь сцитать  информацию с этого голодиска.",
     false},
    {ItemBeer,
     "* Ты выпил пивка. Оно показалось тебе немного горячим. Надо сказать  не самое приятное ощущение...",
     true},
    {ItemBooze, "* Ты выпил буза и почуствовал полное удоволетворение. Этот буз - хорошая штука...", true},
};

template <class T, size_t N>
const T* FindByCode(const T (&table)[N], int code) {
  for (const T& row : table)
    if (row.code == code) return &row;
  return nullptr;
}

}  // namespace

void Form1::ConsumeItem(int slot) {
  gs.InvItems[slot] = 0;
  gs.InvRounds[slot] = 0;
  RefreshItemLists();
}

void Form1::Inv_DblClick(int index) {
  if (index < 0 || index > 30) return;
  UseItem(index);
}

void Form1::UseItem(int slot) {
  const int code = gs.InvItems[slot];
  if (code == ItemRadio) {
    UseRadio();
    return;
  }
  if (FindWeapon(code)) {
    EquipWeapon(slot);
    return;
  }
  if (const Book* book = FindByCode(kBooks, code)) {
    I16& skill = gs.*book->skill;
    if (gs.Intelligence < book->minIntelligence) {
      Log(book->notUnderstood);
    } else if (skill < book->cap) {
      skill += 1;
      Log(book->learnt);
    } else {
      Log(book->nothingNew);
    }
    ConsumeItem(slot);
    return;
  }
  if (const Drug* drug = FindByCode(kDrugs, code)) {
    I16& state = gs.Addictions[drug->cell];
    if (state == 1) {
      ItemDescription.Caption = drug->refused;
      return;
    }
    I16& stat = gs.*drug->stat;
    stat += 2;
    if (stat > 10) stat = 10;
    state = 1;
    // Every drug starts the clock of its addiction step, mentats too:
    // without it a second mentat would stay refused until another drug or a
    // load happened to start the timer.
    AddictTimer.Start();
    ItemDescription.Caption = drug->taken;
    ConsumeItem(slot);
    return;
  }
  if (const Remark* remark = FindByCode(kRemarks, code)) {
    ItemDescription.Caption = remark->text;
    if (remark->consumed) ConsumeItem(slot);
    return;
  }

  switch (code) {
    case ItemStimpak: {
      const int healed = gs.Roll10 + 8;
      gs.HP += healed;
      if (gs.HP > gs.MaxHP) gs.HP = gs.MaxHP;
      ShowNumber(GameScreenHP, gs.HP);
      Log("* Ты принял стимпакет. Вылечено " + std::to_string(healed) + " очков здоровья.");
      ConsumeItem(slot);
      break;
    }
    case ItemMutantFruit: {
      int healed = 0;
      if (gs.Roll10 > 0) healed += 3;
      if (gs.Roll10 > 3) healed += 4;
      if (gs.Roll10 > 6) healed += 2;
      gs.HP += healed;
      if (gs.HP > gs.MaxHP) gs.HP = gs.MaxHP;
      ShowNumber(GameScreenHP, gs.HP);
      Log("* Ты съел мутировавший фрукт. На вкус - не очень, но он немного поднимает силы...");
      ConsumeItem(slot);
      break;
    }
    case ItemHerbPouch:
      if (gs.Addictions[0] != 0) {
        Log("* Подожди, пока пройдет головокружение...");
        break;
      }
      gs.Addictions[0] = 1;
      AddictTimer.Start();
      gs.HP += gs.Roll10 + 3;
      if (gs.HP > gs.MaxHP) gs.HP = gs.MaxHP;
      // Shown at once like every other healing.
      ShowNumber(GameScreenHP, gs.HP);
      gs.Intelligence -= 1;
      Log("* Ты принял целебной травы. Чувствуется легкое головокружение...");
      ConsumeItem(slot);
      break;
    case ItemGeigerCounter:
      ItemDescription.Caption =
          "* На миниатюрном дисплее счетчика мерцает цифра: " + std::to_string(gs.RadStep) + "...";
      break;
    case ItemRadAway:
      gs.RadDose -= 2 * gs.Roll10 + gs.MedicSkill;
      if (gs.RadDose < 0) {
        gs.RadDose = 0;
        ItemDescription.Caption = "* Рад-эвей не дал никакого эффекта.";
      }
      ConsumeItem(slot);
      break;
    case ItemAmmoPack:
      if (const Weapon* hand = FindWeapon(gs.HandItem)) gs.HandRounds = hand->magazine;
      ConsumeItem(slot);
      PipSound2.PlaySound();
      gs.Ammo = gs.HandRounds;
      ShowNumber(GameScreenAmmo, gs.Ammo);
      Log("* Оружие перезаряжено.");
      break;
    default:
      // Tools, goods, skins, food that does nothing, lockpicks (used by the
      // repair action), empty slots and unknown codes.
      break;
  }
}

void Form1::UseRadio() {
  GameState& s = gs;
  if (s.QuestFlags[FlagSlaverRadio] == 100 && s.SceneNo == 45) {
    EnemyTalk[1].Caption = "Ох, черт!";
    EnemyTalk[2].Caption = "Оттянемся на ура!";
    Enemy[1].Visible = false;
    Enemy[2].Visible = false;
    ExitGridToMap2.Visible = true;
    Log("* Пщшт... Обнаружен отряд рейнджеров на западе! Немедленно убрать! ...Пщшт");
    s.QuestFlags[FlagSlaverRadio] = 101;
  } else if (s.QuestFlags[FlagSlaverRadio] < 100) {
    Log("* Ты не знаешь частоту, на которую настроены их рации.");
  }
  // Anywhere else the radio has nothing to do; it stays in the inventory
  // and never goes into the hand, which takes weapons only.
}

void Form1::EquipWeapon(int slot) {
  const Weapon& weapon = *FindWeapon(gs.InvItems[slot]);
  if (gs.Strength < weapon.minStrength) {
    Log("* Недостаточный показатель силы для этого оружия...");
    return;
  }
  const int freeSlot = FirstFreeInventorySlot(gs);
  if (freeSlot < 0) return;

  // The interval until the inventory closes; Done sets the weapon's own.
  AllowToShootTimer.SetInterval(weapon.equipInterval);
  gs.WeaponDmgMin = weapon.dmgMin;
  gs.WeaponDmgMax = weapon.dmgMax;

  gs.SwapItem = gs.InvItems[slot];
  gs.SwapRounds = gs.InvRounds[slot];
  gs.InvItems[slot] = 0;
  gs.InvRounds[slot] = 0;
  gs.InvItems[freeSlot] = gs.HandItem;
  gs.InvRounds[freeSlot] = gs.HandRounds;
  gs.HandItem = gs.SwapItem;
  gs.HandRounds = gs.SwapRounds;
  gs.Ammo = gs.HandRounds;
  ShowNumber(GameScreenAmmo, gs.Ammo);
  RefreshItemLists();
}

void Form1::AddictTimer_Timer() {
  GameState& s = gs;
  s.AddictTick = s.AddictTick == 10 ? 1 : s.AddictTick + 1;
  if (s.AddictTick == 5) {
    if (s.Addictions[0] == 1) {
      s.Addictions[0] = 0;
      s.Intelligence += 1;
    }
    if (s.Addictions[1] == 1) {
      s.Addictions[1] = 2;
      s.Agility -= 3;
      Log("* Ты получил наркозависимость от джета.");
    }
  }
  if (s.AddictTick == 10) {
    if (s.Addictions[2] == 1) {
      s.Addictions[2] = 2;
      s.Strength -= 3;
      Log("* Ты получил наркозависимость от буффаута.");
    }
    if (s.Addictions[3] == 1) {
      s.Addictions[3] = 2;
      s.Intelligence -= 3;
      Log("* Ты получил наркозависимость от ментата.");
    }
  }
  AddictTimer.Stop();
}

}  // namespace korvessa
