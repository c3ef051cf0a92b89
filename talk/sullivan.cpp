// John Sullivan, once a ring fighter of New Reno, resting in Klamath's bar;
// someone stole his father's spear.
#include "talk/speakers.h"

namespace korvessa::talk {

namespace {

constexpr std::string_view kAnotherQuestion = "* Ладно, тогда другой вопрос.";

// The 10 is the same figure that 108 passes to Raise, so the two have to change together. At a
// skill of 9 the lesson still counts; at 10 the reply falls to its second outcome, which only logs
// that nothing new was learned.
bool StillLearns(const GameState& s) { return s.WeaponSkill < 10; }

}  // namespace

// The talk turns on FlagSpearQuest. Hearing of the theft at 105 moves it from 0 to 1, buying the
// spear from Tubby makes it 2, and 108 makes it 3. The change at 105 is wrapped in When because
// the node can be visited again: a plain SetCell would throw a finished quest back from 3 to 1.
// The reply there has the same caption for 0 and 1, so it reads the same before and after that
// change.
const std::vector<Node>& SpeakerSullivan() {
  static const std::vector<Node> nodes = {
      {100,
       {{nullptr, "   Меня зовут Джон Саливан. А тебя..."}},
       {},
       {Say("* {name}. Просто {name}.", {SetCell(FlagMetSullivan, 1), Rep(Town::Klamath, 1)}, Go(101)),
        Say("* {name} - Рейнджер Новой Калифорнии.", {SetCell(FlagMetSullivan, 1), Rep(Town::Klamath, 2)},
            Go(101)),
        Say("* Не люблю заканчивать чужие фразы. Я пошел.", End())}},

      {101,
       {{CellIs<FlagSpearQuest, 1>, "   Как там с копьем, {name}?..."},
        {CellIs<FlagSpearQuest, 3>, "   {name}, конечно побазарим! Еще раз спасибо тебе за копье..."},
        {nullptr, "   Ну что ж, {name}. Давай побеседуем..."}},
       {},
       {Say("* Как ты здесь оказался?", Go(102)), Say("* Давай я закажу нам выпить.", Go(104)),
        Say("* Спорим, у тебя найдутся деньги и работа для такого парня, как я?", Go(105)),
        Say("* Не хочешь вступить в ряды рейнджеров?", Go(106)),
        Say("* Извини, Джон, у меня дела.", End())}},

      {102,
       {{nullptr, "   Это долгая история. Я жил в Нью-Рено, дрался на ринге и знал тамошнюю мафию. Город "
                  "наркоманов, денег и порока, где драки не кончаются никогда."}},
       {},
       {Say("* [Далее]", Go(103))}},

      {103,
       {{nullptr, "   В Нью-Рено от вершины до смерти - один шаг. Я устал от этого и приехал отдохнуть в "
                  "тихий Кламат. Назад я не вернусь."}},
       {},
       {Say("* Ладно, спасибо за рассказ. У меня другой вопрос.", Go(101))}},

      {104,
       {{nullptr, "   Извини, я спортсмен и не пью."}},
       {},
       {Say(kAnotherQuestion, Go(101))}},

      {105,
       {{CellIs<FlagSpearQuest, 0>,
         "   Кто спорит, тот и вши браминьей не стоит. Но работа у меня и правда есть. Кто-то украл мое "
         "именное копье - подарок отца в день его смерти. Подозреваю одного дикаря, которого я пару "
         "месяцев назад учил драться. Найдешь копье - дай мне знать."},
        {CellIs<FlagSpearQuest, 1>, "   Я уже рассказал тебе про копье. Больше мне ничего не нужно."},
        {CellIs<FlagSpearQuest, 3>, "   Мне больше ничего не нужно. Спасибо тебе за копье."}},
       {When(CellIs<FlagSpearQuest, 0>, SetCell(FlagSpearQuest, 1))},
       {{{{CellIs<FlagSpearQuest, 0>, "* Хорошо. Если найду - скажу."},
          {CellIs<FlagSpearQuest, 1>, "* Хорошо. Если найду - скажу."},
          {CellIs<FlagSpearQuest, 3>, "* Ладно, давай просто поговорим."}},
         {{nullptr, {}, Go(101)}}}}},

      {106,
       {{nullptr, "   Я для этого слишком стар. Я приехал в Кламат, чтобы осесть, и в ваши драки с "
                  "работорговцами не полезу."}},
       {},
       {Say("* Ладно, никто и не настаивал. Другой вопрос.", Go(101))}},

      {107,
       {{nullptr, "   {name},  здорово. Как там насчет копья?..."}},
       {},
       {Say("* Я нашел его, Джон. Дикарь с севера продал его торговцу Табби в Дене.", Go(108))}},

      {108,
       {{nullptr, "   Спасибо тебе, {name}! Век не забуду. Денег у меня немного, но я научу тебя лучше "
                  "обращаться с огнестрельным оружием."}},
       {SetCell(FlagSpearQuest, 3), Take(ItemSullivanSpear)},
       {{{{nullptr, "* Не откажусь от пары уроков мастера из Нью-Рено."}},
         {{StillLearns,
           {Raise(&GameState::WeaponSkill, 2, 10, "* Саливан - отличный наставник. (Ручное оружие +2)")},
           End()},
          {nullptr, {Log("* Ты не узнал ничего нового из наставлений Джона Саливана.")}, End()}}}}},
  };
  // At 108 the spear is taken and the quest closed as the node is shown, before the player
  // answers, so a fighter too skilled to learn gives it up as well. No reply above leads to 107,
  // and neither 107 nor 108 checks that the player carries the spear: the talk must be opened at
  // 107 only once he has it.
  return nodes;
}

}  // namespace korvessa::talk
