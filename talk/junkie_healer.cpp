// The junkie in Den street who cures drug addictions for money: he examines
// the player, prices the cure by what he finds, and cures Patrick too.
#include <string>

#include "core/form1.h"
#include "talk/built_text.h"
#include "talk/speakers.h"

namespace korvessa::talk {

namespace {

// The addiction cells: 1 jet, 2 buffout, 3 mentats; 1 a drug taken and still
// acting, 2 addicted.
constexpr int kAddicted = 2;
constexpr int kUnderTheDrug = 1;

struct Addiction {
  int cell;
  int price;
  I16 GameState::*stat;  // what the drug has taken and the cure gives back
};
constexpr Addiction kAddictions[] = {
    {1, 700, &GameState::Agility},
    {2, 1000, &GameState::Strength},
    {3, 1200, &GameState::Intelligence},
};

// The price of every addiction the examination finds.
int ExamPrice(const GameState& s) {
  int price = 0;
  for (const Addiction& a : kAddictions)
    if (s.Addictions[a.cell] == kAddicted) price += a.price;
  return price;
}
bool Examine(Form1& f) {
  f.gs.CurePrice = ExamPrice(f.gs);
  return true;
}

bool Clean(const GameState& s) { return s.CurePrice == 0; }
// An addict still under a drug just taken; a clean player is told he is
// clean, whatever he took.
bool HighAddict(const GameState& s) {
  if (Clean(s)) return false;
  for (const Addiction& a : kAddictions)
    if (s.Addictions[a.cell] == kUnderTheDrug) return true;
  return false;
}
// The reply is offered by what the examination is about to find, and
// answered by the price it found.
bool CanPayExam(const GameState& s) { return s.Money >= ExamPrice(s); }
bool CanPayCure(const GameState& s) { return s.Money >= s.CurePrice; }

// The diagnosis says how many kinds of addiction were found.
std::string Diagnosis(const GameState& s) {
  const std::string price = std::to_string(s.CurePrice);
  switch (s.CurePrice) {
    case 700:
    case 1000:
    case 1200:
      return "   Гм... Это будет довольно легко. У тебя всего один тип зависимости. Лечение обойдется тебе в " +
             price + ".";
    case 1700:
    case 1900:
    case 2200:
      return "   Гм... Я бы сказал средняя степень сложности. У тебя два типа зависимости. Лечение обойдется "
             "тебе в " +
             price + ".";
    case 2900:
      return "   Гм... Тяжелый случай. Ты запихал в себя столько наркоты... Лечение обойдется тебе в $" + price +
             ".";
  }
  return {};  // nothing found: the node that says so follows at once
}

// The cure: the price goes, and each addiction found gives its stat back
// three points, past 10 if it must.
bool Cure(Form1& f) {
  GameState& s = f.gs;
  s.Money -= s.CurePrice;
  for (const Addiction& a : kAddictions) {
    if (s.Addictions[a.cell] != kAddicted) continue;
    s.*a.stat += 3;
    s.Addictions[a.cell] = 0;
  }
  return true;
}

#define KORVESSA_HEALER_GREETING "   Ссс... Чего тебе, новенький? Чего надо?"

}  // namespace

const std::vector<Node>& SpeakerJunkieHealer() {
  static const std::vector<Node> nodes = {
      {172,
       {{CellIs<FlagPatrickQuest, 2>, KORVESSA_HEALER_GREETING "(Рядом с тобой стоит Патрик Уинкар)."},
        {nullptr, KORVESSA_HEALER_GREETING}},
       {},
       {Say("* Что ты здесь делаешь?", Go(173)), Say("* Я пошел.", End()),
        // Answered only while Patrick stands beside the player: a click on the
        // empty slot before he agreed would skip his story, and one after Elsa
        // paid would cure him and earn her reward over again.
        Offer(CellIs<FlagPatrickQuest, 2>, "* У меня для тебя пациент.", Go(180))}},

      {173,
       {{nullptr, "   Джет нюхаю, что ж еще... А ты что, пациент?"}},
       {},
       {Say("* Пациент?", Go(174)), Say("* Я ухожу.", End())}},

      {174,
       {{nullptr, "   Ну да. Я могу вылечить от любой зависимости. От любой наркоты."}},
       {},
       {Say("* Почему же ты сам не лечишься?", Go(175)), Say("* Сколько это стоит?", Go(176)),
        Say("* Нет, это не ко мне.", End())}},

      {175,
       {{nullptr, "   А мне нравится моя дурь. Хочу и помереть под кайфом."}},
       {},
       {Say("* Сколько стоит лечение?", Go(176)), Say("* Я ухожу.", End())}},

      {176,
       {{nullptr, "   Смотря как крепко ты подсел."}},
       {},
       {Say("* Ты можешь меня вылечить?", Go(177)), Say("* Нет, это не ко мне.", End())}},

      {177,
       {{nullptr, "   Конечно. Только сперва осмотр."}},
       {},
       {Say("* Ладно, я согласен.", Go(178)), Say("* Никаких осмотров. Я ухожу.", End())}},

      {178,
       {},
       // A clean player, or an addict under a drug just taken, hears another node.
       {Do(Examine), LineOf<Diagnosis>(), When(Clean, ShowNode(183)), When(HighAddict, ShowNode(184))},
       {Say("* Нет. У меня нет таких средств.", End()),
        ShownWhen(CanPayExam, CanPayCure, "* Хорошо, вот деньги. Я готов.", Go(179))}},

      {179,
       {{nullptr, "   (Несколько часов спустя) Ну вот и все, ты чист. Если что - заходи."}},
       {Do(Cure)},
       {Say("* Ладно, спасибо.", End())}},

      {180,
       {{nullptr, "   Пациент? Ссс... Значит, месяц у меня будет джет..."}},
       {},
       {Say("* Это Патрик. Осмотри его.", Go(181))}},

      {181,
       {{nullptr, "   (После осмотра) Крепко он подсел на джет. Лечение обойдется в $1200."}},
       {},
       {Say("* Мы зайдем попозже.", End()),
        Offer(HasMoney<1200>, "* Вот деньги, принимайся за дело.", {Pay(1200)}, Go(182))}},

      {182,
       {{nullptr, "   (После лечения). Патрик Уинкар: спасибо вам, добрый человек. Я срочно "
                  "отправляюсь в Кламат к маме..."}},
       {SetCell(FlagPatrickQuest, 3)},
       {Say("* Отлично, я рад за тебя.", End())}},

      {183,
       {{nullptr, "   Ты чист. Никаких следов наркоты."}},
       {},
       {Say("* Отлично, до встречи.", End())}},

      {184,
       {{nullptr, "   Да ты сейчас под кайфом! Приходи, когда протрезвеешь."}},
       {},
       {Say("* Ла-а-адно.", End())}},
  };
  return nodes;
}

#undef KORVESSA_HEALER_GREETING

}  // namespace korvessa::talk
