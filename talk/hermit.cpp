// The hermit of the wasteland: no fortunes, but a paid lesson in healing and
// a costly prayer against the radiation.
#include "talk/speakers.h"

namespace korvessa::talk {

namespace {

// Decides the caption alone. At skill 0 it fails and the slot is blank, at 1 and 2 the offer can
// be read, and from 3 up it is gone.
bool MedicOneOrTwo(const GameState& s) { return s.MedicSkill == 1 || s.MedicSkill == 2; }
// Decides the click alone and has no lower bound, so skill 0 reaches node 318 through the blank
// slot. A lesson adds 1: a player at 2 leaves with 3, and then neither condition holds.
bool MedicAtMostTwo(const GameState& s) { return s.MedicSkill <= 2; }

}  // namespace

// The two paid services charge at different moments. The lesson takes its 300 coins in the reply
// of node 318, and node 319's showing raises the skill. The prayer takes its 1000 in node 457's
// own showing, together with the clearing of RadDose. Answer checks a price only among the reply's
// effects, so there the HasMoney condition on the reply in node 456 is what keeps Money from
// falling below zero; another way into 457 would need the same condition.
const std::vector<Node>& SpeakerHermit() {
  static const std::vector<Node> nodes = {
      {322,
       {{nullptr, "   Что тебе нужно, друг мой?"}},
       {},
       {Say("* Предскажи мне мое будущее.", Go(323)), Say("* Ничего. Я просто проходил мимо.", End()),
        // Offered to a beginner only; a hidden slot still answers below skill 3.
        Reply{{{MedicOneOrTwo, "* Говорят, ты умеешь врачевать раны. Научи меня, я заплачу."}},
              {{MedicAtMostTwo, {}, Go(318)}}}}},

      {318,
       {{nullptr, "   Учение о врачевании ран - это прежде всего работа над собой. Но и мне надо на "
                  "что-то жить. Это будет стоить тебе 300 блестящих монет."}},
       {},
       {Say("* Нет, так дело не пойдет.", End()), Offer(HasMoney<300>, "* Вот деньги.", {Pay(300)}, Go(319))}},

      {319,
       {{nullptr, "   Проходят часы. Отшельник показывает тебе травы, учит промывать и перевязывать "
                  "раны. Напоследок он говорит: \"Запомни: корень должен быть свежим, иначе толку не "
                  "будет\"."}},
       {Raise(&GameState::MedicSkill, 1)},
       {Say("* Спасибо тебе, отшельник.", End())}},

      {323,
       {{nullptr, "   Отшельники не предсказывают будущее, чужеземец."}},
       {},
       {Say("* А чем же вы тогда занимаетесь?", Go(324))}},

      {324,
       {{nullptr, "   Мы работаем над собой."}},
       {},
       {Say("* Все работают над собой!", Go(325)), Say("* И что вам это дает?", Go(455))}},

      {325,
       {{nullptr, "   Я знал, что ты не поймешь. Прощай, у меня много дел."}},
       {},
       {Say("* До встречи.", End())}},

      {455,
       {{nullptr, "   Мы очищаем свое тело от всего материального. Мы умеем управлять распадом "
                  "радиации в себе."}},
       {},
       {Say("* Понятно. Прощай.", End()), Say("* А меня ты можешь от нее избавить?", Go(456))}},

      {456,
       {{nullptr, "   Не я, а молитва. Я могу научить тебя молиться правильно. Но мое тело нуждается "
                  "в пище... Тысяча монет."}},
       {},
       {Say("* Мне платят за дела, а не за молитвы. Прощай.", End()),
        Offer(HasMoney<1000>, "* Вот деньги. Я хочу избавиться от радиации.", Go(457))}},

      {457,
       {{nullptr, "   Проходит несколько часов. Ты чувствуешь себя очищенным, но мысли разбегаются: "
                  "без отшельника тебе никак не сосредоточиться."}},
       {Pay(1000), Set(&GameState::RadDose, 0)},
       {Say("* Я чувствую себя прекрасно. Пока.", End())}},
  };
  return nodes;
}

}  // namespace korvessa::talk
