// Elsa Winkar, a farmer and herbalist in Klamath's bar, whose son Patrick ran
// off to the Den.
#include "talk/purchase.h"
#include "talk/speakers.h"

namespace korvessa::talk {

namespace {

constexpr std::string_view kMustGo = "* Мне пора идти, Элса.";

// Opens the courteous introduction in node 110, worth 4 Klamath reputation where the other two
// give 1 and 0. The test is strict: a skill of 5 is not enough, 6 is.
bool Eloquent(const GameState& s) { return s.TalkSkill > 5; }

// What she sells; without the coins she says so.
template <int Price>
Reply Goods(std::string_view caption, int item) {
  // The two numbers are the nodes that follow: 121 after a sale, from which the player can return
  // to the list at 113, and 120 when the coins fall short, which ends the talk. Keep this order,
  // or a paying customer is told the money is missing.
  return Purchase<Price>(caption, {Give(item)}, 121, 120);
}

// The reward the player names for Patrick's return: given once.
Reply Reward(std::string_view caption, int node) {
  // The cell is set as the reply is chosen, but the reward itself comes from the showing of the
  // target node: 1000 coins at 117, three herb pouches at 118, the gun and 5 reputation at 119.
  // Showing one of those nodes by another route would therefore hand it out again.
  return Say(caption, {SetCell(FlagPatrickQuest, 4)}, Go(node));
}

}  // namespace

// Nodes 109, 110, 116 and 122 have no reply leading to them, so a conversation has to be opened on
// them. From 110 each reply sets FlagMetElsa and goes to the questions at 111; trade runs through
// 112 and 113, the story of her son through 114 to 115. Showing 115 already sets FlagPatrickQuest
// to 1, before the player answers.
const std::vector<Node>& SpeakerElsa() {
  // Built once, on the first call, and shared by later ones, so prices and conditions are fixed in
  // the code and only their tests look at the state.
  static const std::vector<Node> nodes = {
      {109,
       {{nullptr, "   Ну что? Вы нашли его? Нашли моего мальчика?"}},
       {},
       {Say("* Пока нет. Мы над этим работаем.", End())}},

      {110,
       {{nullptr, "   Здравствуй, незнакомец. Ты ведь нездешний? Меня зовут Элса Уинкар. А как зовут "
                  "тебя?"}},
       {},
       {Say("* Люди зовут меня {name}. Я - Рейнджер новой калифорнии.",
            {Rep(Town::Klamath, 1), SetCell(FlagMetElsa, 1)}, Go(111)),
        Say("* Я - {name}, Рейнджер новой калифорнии.", {SetCell(FlagMetElsa, 1)}, Go(111)),
        Offer(Eloquent, "* Меня зовут {name}, мадам Уинкар. Искренне  рад знакомству.",
              {Rep(Town::Klamath, 4), SetCell(FlagMetElsa, 1)}, Go(111))}},

      {111,
       {{nullptr, "   Я могу ответить на пару твоих вопросов, рейнджер {name}."}},
       {},
       {Say("* Чем ты занимаешься?", Go(112)), Say("* Что ты знаешь о работорговле?", Go(114)),
        Say("* Мне пора идти, Элса. Увидимся.", End())}},

      {112,
       {{nullptr, "   Выращиваю съедобные растения, развожу браминов. А для души готовлю целебные травы."}},
       {},
       {Say("* Что ты можешь мне продать?", Go(113)),
        Say("* Понятно. А что насчет работорговли?", Go(114)), Say(kMustGo, End())}},

      {113,
       {{nullptr, "   Вот все, что у меня есть на продажу. Выбирай."}},
       {},
       {Goods<7>("* Дай мне яблоко ($7)", ItemMutantFruit),
        Goods<38>("* Дай мне мешочек с твоими травами ($38)", ItemHerbPouch),
        Say("* Я ничего не буду покупать. Мне пора.", End())}},

      {114,
       {{nullptr, "   Работорговцы забрали моего единственного сына. Он должен был помогать мне на ферме... "
                  "Прошу, не напоминай мне об этом."}},
       {},
       {Say("* Мы сражаемся с работорговцами. Мы попробуем освободить твоего сына.", Go(115))}},

      {115,
       {{nullptr, "   Правда? Спасибо вам! Моего сына зовут Патрик Уинкар. Он такой хрупкий мальчик..."}},
       {SetCell(FlagPatrickQuest, 1)},
       {Say("* Мы освободим его.", End())}},

      {116,
       {{nullptr, "   Спасибо, что вернули мне Патрика! Чем я могу вас отблагодарить?"}},
       {},
       {Reward("* Тысяча монет будет в самый раз.", 117),
        Reward("* Пару мешочков твоих трав.", 118),
        Reward("* Хватит простого спасибо. Это наша работа.", 119)}},

      {117,
       {{nullptr, "   Вот, ровно тысяча. Держи."}},
       {Earn(1000)},
       {Say("* Без проблем, Элса.", End())}},

      {118,
       {{nullptr, "   Вот, возьми три мешочка. Мои травы хорошо заживляют раны."}},
       {Give(ItemHerbPouch), Give(ItemHerbPouch), Give(ItemHerbPouch)},
       {Say("* Без проблем, Элса.", End())}},

      {119,
       {{nullptr, "   Одного спасибо мало. Возьми хотя бы это - оружие моего покойного мужа."}},
       {Rep(Town::Klamath, 5), Give(ItemFnFal)},
       {Say("* Какая славная игрушка!", End())}},

      {120,
       {{nullptr, "   По-моему, у тебя не хватает денег."}},
       {},
       {Say("* Извини. Я зайду попозже.", End())}},

      {121,
       {{nullptr, "   Вот, держи. Что-нибудь еще?"}},
       {},
       {Say("* Да.", Go(113)), Say("* Нет, спасибо. Мне пора.", End())}},

      {122,
       {{nullptr, "   Еще раз спасибо тебе за Патрика!"}},
       {},
       {Say("* Всегда пожалуйста.", End())}},
  };
  return nodes;
}

}  // namespace korvessa::talk
