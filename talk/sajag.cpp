// Sajag, manager of the bar 'Золотой Гекко' and a former slaver: drinks, his
// counter, what he knows of the slavers at 50 coins a question, and a dirty job.
#include "talk/purchase.h"
#include "talk/speakers.h"

namespace korvessa::talk {

namespace {

// Shared by the greeting at 84 and the menu at 85; from either it ends the talk.
constexpr std::string_view kLeave = "* Нет, я ухожу.";
// The replies with this caption go back to 89, where he asks for money, and not to the list of
// questions at 90. Each further question therefore costs another 50 coins: three of them come to
// 150.
constexpr std::string_view kThanksAnother = "* Отлично, спасибо. Другой вопрос.";

// The two skins lie on his counter at any die, since both halves of their rows name the same item;
// the other five slots depend on the die. Beer and booze are not in his rows: they are sold by the
// replies at 85. His bonus is Klamath's reputation alone.
const Trader kSajagTrade{StockSajag, "    Да, есть кое-что. Посмотри на прилавок...", KlamathBonus};

// The job is his to give while the Buckners' disk is whole; once it is wiped
// there is nothing more, paid or not. Taken and not yet done: no answer.
bool OffersJob(const GameState& s) {
  // Both cells must still be 0. HasNoJob needs the disk cell at 1, so the two tests can't hold
  // together and the order of their outcomes at 84 makes no difference.
  return s.QuestFlags[FlagSajagJob] == 0 && s.QuestFlags[FlagBucknerComputerFormatted] == 0;
}
bool HasNoJob(const GameState& s) {
  const int job = s.QuestFlags[FlagSajagJob];
  // Job 1 is left out because its pay is still due: the disk may be wiped already, but it is 97
  // that hands over the $2000 and moves the cell to 2.
  return (job == 0 || job == 2) && s.QuestFlags[FlagBucknerComputerFormatted] == 1;
}

// The bound is a template argument because a line's condition is a function that takes the state
// and nothing else.
template <int Top>
bool RollAtMost(const GameState& s) {
  // The lines at 85 are tried from the top, so each one needs only its upper bound. A roll of 5
  // fails the 3, passes the 6 and gets the booze line; a roll of 10 fails all three and falls to
  // the line with no condition. Put the 9 first and it would swallow the two smaller bands.
  return s.Roll10 <= Top;
}

// Something to drink; without the coins he wants paying first.
template <int Price>
Reply Drink(std::string_view caption, std::vector<Effect> goods, int next) {
  // For the beer at 5 coins the effects are Pay(5), then the beer, and the talk goes on to 87;
  // short of the price it goes to 88, whose one reply ends it. The two gecko drinks pass no goods:
  // the coins are paid, nothing is handed over, and 86 takes a point of Klamath's reputation and
  // closes the talk.
  return Purchase<Price>(caption, std::move(goods), next, 88);
}

// The menu ends with what he pushes today.
#define KORVESSA_SAJAG_MENU "Вот все, что у нас есть, {name}. Смотри, выбирай..."

}  // namespace

// Node 84 is the hub: drinks at 85, questions through 89, the trade and the job all start there.
// Each introduction at 83 sets FlagMetSajag, with a reputation change of 0, -1, 2 or -1; walking
// out leaves the flag alone. The 50 coins are paid on the way from 89 to 90, before a question is
// chosen, so leaving at 90 or asking about plans at 94 still costs them. The menu text is a macro
// because only string literals join by standing side by side.
const std::vector<Node>& SpeakerSajag() {
  static const std::vector<Node> nodes = {
      {83,
       {{nullptr, "   Добро пожаловать в 'Золотой Гекко', человек в броне! Я Саджаг, управляющий этого "
                  "бара. Как мне тебя называть?"}},
       {},
       {Say("* Меня зовут {name}. Я - Рейнджер Новой Калифорнии.", {SetCell(FlagMetSajag, 1)}, Go(84)),
        Say("* Отныне ты называешь меня {name}, краснозадый упырь. Я - Рейнджер Новой Калифорнии..",
            {SetCell(FlagMetSajag, 1), Rep(Town::Klamath, -1)}, Go(84)),
        Say("* Я {name}. Моя работа - убивать плохих парней...",
            {SetCell(FlagMetSajag, 1), Rep(Town::Klamath, 2)}, Go(84)),
        Say("* Я {name}. Хреновый у тебя бар, Саджаг, грязный...",
            {SetCell(FlagMetSajag, 1), Rep(Town::Klamath, -1)}, Go(84)),
        Say("* Я ухожу.", End())}},

      {84,
       {{nullptr, "{name}, рейнджер! Хочешь выпить?"}},
       {},
       {Say("* Не сейчас. Лучше расскажи мне о...", Go(89)), Say("* Да. Что у тебя есть?", Go(85)),
        Say("* А кроме выпивки что-нибудь есть? Ты торгуешь?", Trade(kSajagTrade)),
        {{{nullptr, "* Я не пью. Есть для меня работа?"}},
         {{OffersJob, {}, Go(95)}, {HasNoJob, {}, Go(96)}}},
        Say(kLeave, End())}},

      {85,
       {{RollAtMost<3>, KORVESSA_SAJAG_MENU " Советую пиво - свежее, только утром привезли."},
        {RollAtMost<6>, KORVESSA_SAJAG_MENU " Возьми буз - крепкий, до костей пробирает."},
        {RollAtMost<9>, KORVESSA_SAJAG_MENU " Рекомендую мочу золотого гекко - настоящая экзотика!"},
        {nullptr, KORVESSA_SAJAG_MENU " Сегодня есть моча серебряного гекко. Редкость, не упусти!"}},
       {},
       {Drink<5>("* Давай пива ($5)...", {Give(ItemBeer)}, 87),
        Drink<15>("* Давай буз ($15)", {Give(ItemBooze)}, 87), Say("* Мочу?", Go(98)),
        Say("* Странное меню. Лучше расскажи мне о...", Go(89)), Say(kLeave, End())}},

      {98,
       {{nullptr, "Моча гекко - экзотический напиток для туристов. Вполне можно пить."}},
       {},
       {Drink<35>("* Давай мочу золотого гекко ($35).", {}, 86),
        Drink<58>("* Давай мочу серебренного гекко ($58).", {}, 86),
        Say("* А помет кротокрыса у вас тоже в глубоких тарелках подают? Ну и местечко... (Уйти)",
            End())}},

      {86,
       {{nullptr, "   Ты делаешь пару глотков, и тебя выворачивает прямо на стойку перед побагровевшим от "
                  "злости Саджагом. В глазах темнеет..."}},
       {Rep(Town::Klamath, -1)},
       {Say("* [Далее]", End())}},

      {87,
       {{nullptr, "   Отлично, держи. Что-нибудь еще?"}},
       {},
       {Say("* Да, возьму еще что-нибудь.", Go(85)), Say("* Нет, хватит. Я пошел.", End())}},

      {88,
       {{nullptr, "   Сначала заплати."}},
       {},
       {Say("* Черт, я оставил деньги на базе. (Уйти)", End())}},

      {89,
       {{nullptr, "   Я бывший работорговец. С тех пор как я ушел от них, они хотят моей смерти: я слишком "
                  "много знаю. Любая информация, какая тебе нужна, стоит $50."}},
       {},
       {Say("* Вопросов нет. (Уйти)", End()),
        Offer(HasMoney<50>, "* Вот, держи.", {Pay(50)}, Go(90))}},

      {90,
       {{nullptr, "   О чем хотел спросить, {name}?..."}},
       {},
       {Say("* Где ближайшая застава работорговцев?", Go(91)),
        Say("* Есть ли у работорговцев слабое место?", Go(92)),
        Say("* Кто главный у работорговцев?", Go(93)), Say("* Какие у них планы?", Go(94)),
        Say("* Оставь деньги себе. Пока у меня нет вопросов.", End())}},

      {91,
       {{nullptr, "   Застав у работорговцев никогда не было, только базы в некоторых городах. Я знаю лишь "
                  "про Ден, но там пусто с тех пор, как разгромили гильдию. А их штаб - в НКР, далеко на "
                  "юго-востоке."}},
       {},
       {Say("* Я знаю, где НКР, я сам оттуда. Другой вопрос.", Go(89))}},

      {92,
       {{nullptr, "   Есть. Их внешняя охрана пропускает любого, кто назовет пароль. Самого пароля я не "
                  "знаю, но его может знать Дин Джейст - мускулистый тип, что ошивается в казино Бекки в "
                  "Дене."}},
       // Only the first hint: the player may already know more.
       {SetCellIf(FlagGatePassword, 0, 1)},
       {Say(kThanksAnother, Go(89))}},

      {93,
       {{nullptr, "   Теперь это Зейн Дрокер. Он прибрал гильдию к рукам, когда ее разгромили в Дене и там "
                  "погиб Метцгер."}},
       {},
       {Say(kThanksAnother, Go(89))}},

      {94,
       {{nullptr, "   Я ушел из гильдии год назад, и о своих планах они мне не докладывают. А деньги я "
                  "оставлю себе - за глупый вопрос."}},
       {},
       {Say("* Черт, так нечестно. Еще вопрос?", Go(89))}},

      {95,
       {{nullptr, "   Работа? Есть одна. $2000 за то, что ты влезешь в компьютер Бакнеров и отформатируешь "
                  "его диск. Готов?"}},
       {},
       {Say("* Без проблем. Сделаю по первому классу.",
            {SetCell(FlagSajagJob, 1), Log("* Задание получено.")}, End()),
        Say("* Это подло. Я в этом не участвую.", Go(84))}},

      {96,
       {{nullptr, "   Работы здесь нет. Попробуй лучше в Дене - там ее полно."}},
       {},
       {Say("* Ладно, позже. Ты что-то говорил о выпивке...", Go(84))}},

      {97,
       {{nullptr, "   Отличная работа, {name}. Вот твои обещанные $2000. Если мне снова что-то "
                  "понадобится, то я тебе скажу..."}},
       {SetCell(FlagSajagJob, 2), Rep(Town::Klamath, -3), Earn(2000)},
       {Say("* Мы отлично поработали вместе, Саджаг!", End())}},
  };
  // No reply above leads to 97, and the node does not look at the job cell itself: showing it pays
  // the $2000, takes 3 from Klamath's reputation and sets the job to 2. Whatever opens it has to
  // know that the job is at 1.
  return nodes;
}

#undef KORVESSA_SAJAG_MENU

}  // namespace korvessa::talk
