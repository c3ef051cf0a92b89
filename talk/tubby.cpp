// Tubby, the Den's trader: his goods, John Sullivan's stolen spear, Fade's
// debt, and his door shut to a thief.
#include "talk/speakers.h"

namespace korvessa::talk {

namespace {

// The second argument is ignored, so the die shapes what Tubby lays out but not this bonus.
int DenBonus(const GameState& s, int) { return s.RepDen; }

// Tubby's rows fill all ten slots. At a die of 4 the first three hold their second item, the next
// six their first, and the tenth is empty.
const Trader kTubbyTrade{StockTubby,
                         "    У! Хе-хе. Как хорошо, что у нас есть такие милые клиенты, как вы, мистер {name}...",
                         DenBonus};

// The spear for a price: the coins go and the spear comes together, or not at all.
template <int Price>
Reply BuySpear(std::string_view caption, std::vector<Effect> more = {}) {
  // The three effects stand behind one condition, the price. Setting the cell to 2 also withdraws
  // the offer at 142, which asks for a 1, so the spear can't be bought twice.
  std::vector<Effect> effects = {SetCell(FlagSpearQuest, 2), Give(ItemSullivanSpear), Pay(Price)};
  // The extras follow the sale itself and so happen only with it: the $650 offer sets the cell,
  // gives the spear, takes 650 coins and then costs a point of the Den's reputation.
  effects.insert(effects.end(), more.begin(), more.end());
  // Every sale ends at 151, which sets the same cell to 2 once more; the repeat changes nothing.
  return Offer(HasMoney<Price>, caption, std::move(effects), Go(151));
}

// Fade's debt settled, at whichever sum Tubby asks.
template <int Price>
Reply PayDebt(std::string_view caption) {
  // The debt topic at 152 is offered only while FlagFadeDebt is 1. Moving it to 2 along with the
  // payment keeps the player from paying twice, whether he settled for 8000 at 153 or 157 or for
  // 4000 at 156.
  return Offer(HasMoney<Price>, caption, {Pay(Price), SetCell(FlagFadeDebt, 2)}, Go(158));
}

// A bright player who talks better than `Talk`.
template <int Talk>
bool Haggler(const GameState& s) {
  // Both bounds are strict: an Intelligence of 5 fails however good the talk. Tubby's nodes use
  // this in pairs, 5 and 4 at 147, then 6 and 5 at 149, so a TalkSkill of 6 passes both tests at
  // 147 but only the lower one at 149.
  return s.Intelligence > 5 && s.TalkSkill > Talk;
}
// The wounded courier's tale: a charming teller, and a talker the die does not beat.
bool ExcuseBelieved(const GameState& s) { return s.Charisma > 5 && s.TalkSkill >= s.Roll10; }

// Leads to 160 and the full $2500, whether asked at 159 or after his story at 143.
constexpr std::string_view kHowMuch = "* Сколько ты за него хочешь?";

}  // namespace

// Node 142 is the hub. The spear at 159 shows up only while FlagSpearQuest is 1, that is after
// Sullivan has told of the theft, and the debt at 152 only while FlagFadeDebt is 1. The price of
// the spear falls as the player argues: 2500 at 160, 2000 at 147 once he proves whose it is, 1700
// at 149, and his own figure at 150. Turning the spear down with another question returns to 142,
// and the bargaining starts over from 159.
const std::vector<Node>& SpeakerTubby() {
  static const std::vector<Node> nodes = {
      {141,
       {{nullptr, "   О, новое лицо! Небось ищешь приличную лавку? Считай, нашел. Я Табби, а тебя "
                  "как..."}},
       {},
       {Say("* ...{name}, просто {name}.", {SetCell(FlagMetTubby, 1), Rep(Town::Den, 1)}, Go(142)),
        Say("* ...{name}, Рейнджер Новой Калифорнии.", {SetCell(FlagMetTubby, 1), Rep(Town::Den, 2)},
            Go(142)),
        Say("* ...{name}, придурок. Никогда не заставляй меня договаривать фразы!",
            {SetCell(FlagMetTubby, 1), Rep(Town::Den, -1)}, Go(142)),
        Say("* Извини, я не собираюсь ничего покупать.", End())}},

      {142,
       {{nullptr, "   {name}. Ну, чего желаешь?"}},
       {},
       {Say("* Покажи-ка, что у тебя есть, Табби.", Trade(kTubbyTrade)),
        Say("* У меня к тебе дело.", Go(152)), Say("* Пока ничего. Зайду попозже.", End()),
        Offer(CellIs<FlagSpearQuest, 1>, "* А нет ли у тебя чего-нибудь особенного на продажу?",
              Go(159))}},

      {143,
       {{nullptr, "   Я тогда еще пацаном был. Гляжу - два дикаря дерутся с радскорпионами. Одного "
                  "скорпион как хватит хвостом! Тот метров пятнадцать пролетел и выронил вот это "
                  "самое копье."}},
       {},
       {Say("* Хватит! Такого вранья мир еще не слыхал.", Go(144)), Say(kHowMuch, Go(160))}},

      {144,
       {{nullptr, "   Да все так и было, клянусь! Все, как я рассказал!"}},
       {},
       {Say("* Ты купил его у дикаря пару месяцев назад.", Go(145))}},

      {145,
       {{nullptr, "   (Хитро улыбаясь) У дикаря? Да что ты, какой еще дикарь..."}},
       {},
       {Say("* Дикарь называл себя Избранным. Он украл это копье у Джона Салливана в Кламате.",
            Go(146))}},

      {146,
       {{nullptr, "   Так ты, выходит, все знаешь?"}},
       {},
       {Say("* Конечно. На копье ведь стоит имя Салливана.", Go(147))}},

      {147,
       {{nullptr, "   Хм... Это все меняет. Ладно, отдам его всего за $2000."}},
       {},
       {Say("* Таких денег у меня нет. У меня другой вопрос.", Go(142)),
        BuySpear<2000>("* Идет. Ровно две тысячи."),
        // A haggler a little short of the talk for it can still make the offer.
        ShownWhen(Haggler<5>, Haggler<4>, "* Да не нужно оно мне. Я просто спросил.", Go(161))}},

      {148,
       {{nullptr, "   Ты только глянь, как оно блестит! Оно ж тебя заждалось!"}},
       {},
       {Say("* Оставь эти дешевые приемчики. Не нужно оно мне.", Go(149))}},

      {149,
       {{nullptr, "   Слушай, {name}! Ну... Хочешь я тебе его за $1700 отдам, а?"}},
       {},
       {Say("* Хватит о копье. У меня другой вопрос.", Go(142)),
        BuySpear<1700>("* По рукам, вот деньги."),
        ShownWhen(Haggler<6>, Haggler<5>, "* Я бы, пожалуй, взял его за...", Go(150))}},

      {150,
       {{nullptr, "   Ну так назови свою цену! Надоело мне это копье."}},
       {},
       {BuySpear<1200>("* $1200.", {Rep(Town::Den, 1)}), BuySpear<1000>("* $1000."),
        BuySpear<650>("* $650.", {Rep(Town::Den, -1)}), BuySpear<320>("* $320.", {Rep(Town::Den, -2)}),
        Say("* Ни за какие деньги. У меня другой вопрос.", Go(142))}},

      {151,
       {{nullptr, "   (Бьет кулаком по столу) Продано!"}},
       {SetCell(FlagSpearQuest, 2)},
       {Say("* Отлично.", Go(142))}},

      {152,
       {{nullptr, "   Дело? Какое еще дело?"}},
       {},
       {Say("* Нет, ничего.", Go(142)),
        Offer(CellIs<FlagFadeDebt, 1>, "* Помнишь, Фейд задолжал тебе четыре тысячи?", Go(153))}},

      {153,
       {{nullptr, "   Еще бы! Месяц назад должен был вернуть. С процентами теперь выходит $8000. А "
                  "тебе-то что?"}},
       {},
       {PayDebt<8000>("* Я заплачу за него $8000."),
        Say("* Да так, знаю его. Видел пару месяцев назад.", Go(142)),
        Say("* Месяц назад он дал мне эти деньги...", Go(154))}},

      {154,
       {{nullptr, "   Ну и?"}},
       {},
       {Say("* ...и попросил передать их тебе...", Go(155))}},

      {155,
       {{nullptr, "   Ну?"}},
       {},
       {{{{nullptr, "* ...но на меня напали бандиты, и я месяц провалялся в больнице..."}},
         {{ExcuseBelieved, {}, Go(156)}, {nullptr, {}, Go(157)}}}}},

      {156,
       {{nullptr, "   (Ты показываешь свежий шрам) Ох ты ж... Ладно, верю. Так и быть, возьму только "
                  "четыре тысячи."}},
       {Raise(&GameState::Intelligence, 1, 10, "* Интелект повысился на 1.")},
       {Say("* Сейчас у меня денег нет. Потом.", End()), PayDebt<4000>("* Держи. Спасибо за понимание.")}},

      {157,
       {{nullptr, "   Сказочка для младенцев! Дело есть дело: ты должен мне $8000."}},
       {},
       {Say("* Сейчас у меня их нет.", End()), PayDebt<8000>("* Подавись своими деньгами, скряга!")}},

      {158,
       {{nullptr, "   (Пересчитывает деньги) Все точно. Фейд, конечно, идиот, но пусть заходит - "
                  "выпьем с ним денского пивка."}},
       {},
       {Say("* Я не забуду.", End())}},

      {159,
       {{nullptr, "   Любитель древностей, а? Есть у меня одно копье, именное. Отличная вещица! И, как у "
                  "всякой особой вещи, у него своя история."}},
       {},
       {Say("* Расскажи его историю.", Go(143)), Say(kHowMuch, Go(160))}},

      {160,
       {{nullptr, "   Вещь ценная. $2500, не меньше."}},
       {},
       {Say("* Нет, я его не возьму.", Go(142)), BuySpear<2500>("* Хорошо, вот деньги.")}},

      {161,
       {{nullptr, "   Как это - не нужно?!"}},
       {},
       {Say("* Я только хотел убедиться, что оно у тебя.", Go(148))}},

      {274,
       {{nullptr, "   С ворами я дел не веду! Убирайся и больше сюда не возвращайся!"}},
       {},
       {Say("* Ладно, ухожу.", End())}},
  };
  // At 155 the tale branches on ExcuseBelieved: with a Charisma of 6 and a TalkSkill of 5, a roll
  // of 5 is believed and leads to 156 and the halved debt, while a roll of 6 leads to 157 and the
  // full $8000. A Charisma of 5 fails at any roll. At 150 the sum named also sets the Den's
  // opinion: 1 up for $1200, no change for $1000, 1 down for $650 and 2 down for $320.
  return nodes;
}

}  // namespace korvessa::talk
