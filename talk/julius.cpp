// Julius, Flick's boy, who calls passers-by into Becky's casino. His brothers
// pick the town's pockets; he has a gun to sell, and friends at the door for
// whoever would take it from him.
#include "core/form1.h"
#include "talk/plain_node.h"
#include "talk/speakers.h"

namespace korvessa::talk {

namespace {

constexpr std::string_view kWhoAreYou = "* Кто ты такой?";
// This caption and the next stand in the same slots of nodes 600 and 601. Node 601 leaves slot 0
// blank, where the question just answered stood, and a click there shows 601 again.
constexpr std::string_view kWhatDoYouDo = "* Что ты здесь делаешь?";
constexpr std::string_view kWhatsNew = "* Эй, малыш, что тут у вас происходит?";

// Chooses only the wording of node 609: at skill 6 the gun stays a riddle, at 7 it is named, and
// the price and replies are the same. Its text is listed before the one without a condition, since
// the first match wins.
bool KnowsNoGauss(const GameState& s) { return s.WeaponSkill < 7; }

// The men from the casino leave the player dead on the street.
bool Ambush(Form1& f) {
  // Run by node 612's showing, so the player is already dead while the text is being read; the
  // reply under it merely closes the panel.
  GameState& s = f.gs;
  // Rewind, source and loop count are set before PlayAnimation, so that the single run starts with
  // the death picture.
  f.TownYou.AnimRewind = false;
  f.TownYou.SetAnimSource(f.YouDie.AnimSource());
  f.TownYou.AnimLoops = 1;
  f.TownYou.PlayAnimation();
  f.InvBtn.Enabled = false;
  f.CharBtn.Enabled = false;
  // HP is assigned, not reduced, so earlier health makes no difference: a die of 7 gives -37.
  s.HP = 0 - 30 - s.Roll10;
  Form1::ShowNumber(f.GameScreenHP, s.HP);
  // Keeps this button from saving a player who is already dead.
  f.GameScreenSaveBtn.Enabled = false;
  f.TownFRM.LoadPicture("\\Gfx\\Maps\\Den1Hop");
  f.TownFRM.Enabled = false;
  return true;
}

}  // namespace

// The numbers 600 to 614 lie in a range of ShownByExtra, so these nodes appear through
// ShowTalkNodeExtra; ShowTalkNode would only clear the replies. In node 609 the third reply's
// caption and click test the same 8000 coins and so agree: with 9000 the player reads the haggling
// and pays 8000, with 7999 he reads the threat and goes to 611. The rifle comes at node 610's
// showing, but Answer counts it before taking the payment, so a full pack costs no coins. No reply
// here leads to 614; a caller has to name it.
const std::vector<Node>& SpeakerJulius() {
  static const std::vector<Node> nodes = {
      Plain(600, "   Эй, мистер! Загляни к Бекки в казино, отдохни как следует!",
            {Say(kWhoAreYou, Go(601)), Say(kWhatDoYouDo, Go(602)), Say(kWhatsNew, Go(613)),
             Say("* Да, обязательно загляну. Мне пора.", End())}),
      Plain(601, "   Я Джулиус, сын Флика.",
            {Reply{{}, {{nullptr, {}, Go(601)}}}, Say(kWhatDoYouDo, Go(602)), Say(kWhatsNew, Go(613)),
             Say("* Приятно познакомиться, Джулиус, но мне пора.", End())}),
      Plain(602, "   Я тут работаю: зазываю людей в казино и рекламирую тетю Бекки.",
            {Say("* И много зарабатываешь?", Go(603))}),
      Plain(603,
            "   Раньше было лучше. Мой папа был торговцем: продавал то, что приносили ему я и мои братья, а "
            "братьев у меня много. Теперь папа умер, и я работаю на Бекки.",
            {Say("* А где вы с братьями брали товар?", Go(604)),
             Say("* Понятно. Удачи тебе, Джулиус. У меня дела.", End())}),
      Plain(604,
            "   Сразу видно, что ты не здешний. У нас вещи плохо лежат, даже в собственном кармане. Кто пробыл "
            "в Дене час и ничего не потерял - тот счастливчик.",
            {Say("* Так вы обворовывали гостей казино?", Go(605))}),
      Plain(605,
            "   Почему обворовывали? И сейчас обворовываем. В городе полно моих братьев, каждый вечер мы "
            "складываем добычу вместе. Только без папы покупателей стало меньше. Иногда попадаются пушки, "
            "которым никто не доверяет. А если тетя Бекки нас поймает - останемся без обеда.",
            {Say("* Неплохой у вас бизнес.", Go(607)), Say("* Как не стыдно, нехорошие дети!", Go(606))}),
      Plain(606, "   Да пошел ты... (Джулиус выдает такую непристойную тираду, что у тебя вянут уши.)",
            {Say("* Кошмар...", End())}),
      Plain(607, "   Я и тебе могу кое-что продать.", {Say("* Что именно?", Go(608))}),
      Plain(608,
            "   (Шепотом) Недавно я подобрал одну пушку. Не возьмешь ты - выброшу. Только за погляд - "
            "пятьдесят монет.",
            {Offer(HasMoney<50>, "* Ладно, показывай.", {Pay(50)}, Go(609)),
             Say("* Что за выражения, ты, восьмилетний молокосос!", Go(606))}),
      {609,
       {{KnowsNoGauss,
         "   Ты разглядываешь ружье, но так и не можешь понять, что это такое. \"Отдам дешево, "
         "всего за $10000\", - говорит Джулиус."},
        {nullptr,
         "   Да это же винтовка Гаусса! Ты читал о ней в журнале 'Пушки и пули'. \"Отдам дешево, "
         "всего за $10000\", - говорит Джулиус."}},
       {},
       {Say("* Извини, таких денег у меня нет. Я пошел.", End()),
        Offer(HasMoney<10000>, "* Беру.", {Pay(10000)}, Go(610)),
        Reply{{{HasMoney<8000>, "* Это слишком дорого. У меня с собой всего 8000 монет."},
               {nullptr, "* А если я тебя пристрелю и заберу все даром?"}},
              {{HasMoney<8000>, {Pay(8000)}, Go(610)}, {nullptr, {}, Go(611)}}}}},
      Plain(610, "   Отлично, она твоя! Пока, мужик. Ну, теперь я гульну на эти денежки!",
            {Say("* Ну и люди!...", End())}, {SetCell(FlagJuliusGunBought, 1), Give(ItemGaussRifle)}),
      Plain(611,
            "   Ты что, псих? Ты хоть знаешь, кто за мной стоит? Тебя смешают с навозом брамина! И зачем я "
            "только тебе ее предложил...",
            {Say("* Тихо, молокосос! Я патрульный Новой Калифорнии!", Go(612)),
             Say("* Да я тебя порву, как тряпку!", Go(612)), Say("* Ладно, не ори, маленький рэкетир.", Go(606))}),
      Plain(612,
            "   Джулиус поворачивается к двери казино и свистит. Оттуда выбегают человек десять с ножами, "
            "пистолетами и автоматами. Очереди в упор, нож в щеку, боль... темнота.",
            {Say("* [Конец]", End())}, {Do(Ambush)}),
      Plain(613,
            "   Да ничего особенного. Работорговцев разгромили, банда Лары заняла церковь, у Бекки сломался "
            "самогонный аппарат... Скукота.",
            {Say("* Понятно.", Go(600))}),
      Plain(614, "   Ну как тебе пушка?", {Say("* Отличная, спасибо!", End())}),
  };
  return nodes;
}

}  // namespace korvessa::talk
