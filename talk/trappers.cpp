// Two trappers from Klamath, selling gecko skins on the road.
#include "talk/speakers.h"

namespace korvessa::talk {

namespace {

// Asked at 3288 and at 329; both lead to the prices at 330.
constexpr std::string_view kHowMuch = "* И почем ваши шкуры?";
constexpr std::string_view kNoSkins = "* Спасибо, но шкуры я брать не буду.";

// The skins stay on offer: several can be bought in a row.
template <int Price>
Reply Skin(std::string_view caption, int item, std::string_view bought) {
  // The price is tested again at each purchase, since Stay() keeps the talk at 330: 250 coins buy
  // two golden skins and one silver. Unlike Purchase, there is no second outcome for a player
  // short of coins, so nothing is paid or given then.
  return {{{nullptr, caption}}, {{HasMoney<Price>, {Pay(Price), Give(item), Log(bought)}, Stay()}}};
}

}  // namespace

// Node 330 is the only one that sells. It can be reached straight from 328 or by way of the
// explanations at 3288 and 329.
const std::vector<Node>& SpeakerTrappers() {
  static const std::vector<Node> nodes = {
      {328,
       {{nullptr, "   Привет, путник! Мы трапперы из Кламата. Не хочешь купить шкуры?"}},
       {},
       {Say("* Как ты сказал, кто вы?", Go(3288)), Say("* Шкуры?", Go(329)), Say("* Продолжай.", Go(330)),
        Say("* Нет, спасибо. Я тороплюсь.", End())}},

      {3288,
       {{nullptr, "   Трапперы. Охотники на гекко. Мы бьем золотых и серебряных гекко ради шкур и мяса."}},
       {},
       {Say(kHowMuch, Go(330)), Say(kNoSkins, End())}},

      {329,
       {{nullptr, "   Шкуры золотых и серебряных гекко. Отличный товар! Нынче из них шьют дамские "
                  "сумочки."}},
       {},
       {Say(kHowMuch, Go(330)), Say(kNoSkins, End())}},

      {330,
       {{nullptr, "   Какие тебе?"}},
       {},
       {Skin<100>("* Золотые (100)", ItemGoldenSkin, "* Ты купил шкуру золотого гекко."),
        Skin<50>("* Серебрянные (50)", ItemSilverSkin, "* Ты купил шкуру серебрянного гекко."),
        Say("* Спасибо, я передумал. Удачной охоты.", End())}},
  };
  return nodes;
}

}  // namespace korvessa::talk
