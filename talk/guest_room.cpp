// The tavern's guest room that Maida rents out: narration, no speaker.
#include "talk/speakers.h"

namespace korvessa::talk {

namespace {

// What the player can do in the room, the same from every corner of it.
std::vector<Reply> RoomActions() {
  // Five replies fill slots 0 to 4, as many as a showing puts on screen, so a sixth would get no
  // caption. Each call builds a new list, and nodes 23, 25, 26 and 28 hold their own copies; node
  // 27 has a single way to the bed instead.
  return {Say("* Лечь в кровать.", {Heal()}, Go(24)), Say("* Порыться в тумбочке.", Go(25)),
          Say("* Заглянуть под кровать.", Go(26)), Say("* Сесть за стол.", Go(27)),
          Say("* Выглянуть в окно.", Go(28))};
}

}  // namespace

// In nodes 25 and 27 the texts are picked before the showing's effects run, so the first visit
// reads the cell as 0 and describes the find. SetCell comes last because the guards before it test
// the same cell: moved to the front, it would withhold the finds, and in node 27 raise
// Intelligence at once. When the pack lacks room the cell stays 0 and the finds wait. A cell
// holding neither 0 nor 1 matches no text and leaves the earlier line standing.
const std::vector<Node>& SpeakerGuestRoom() {
  static const std::vector<Node> nodes = {
      {23,
       {{nullptr, "   Майда провожает тебя в комнату. Маленькая душная комнатка: кровать, стул, стол и "
                  "тумбочка. Окно выходит на другую улицу."}},
       {},
       RoomActions()},

      {24,
       {{nullptr, "   Часов через восемь ты одеваешься и выходишь в общий зал. Майда спрашивает, как "
                  "тебе спалось."}},
       {Heal()},
       {Say("* Спасибо, Майда, отлично.", End()),
        Say("* Отлично, если не считать зова природы в три часа ночи.", End())}},

      {25,
       {{CellIs<FlagNightstandLooted, 0>,
         "   Кто-то оставил здесь свои вещи: стимпак, патроны и бутылку пива. Теперь они твои."},
        {CellIs<FlagNightstandLooted, 1>, "   В тумбочке нет ничего, кроме пыли."}},
       {When(CellIs<FlagNightstandLooted, 0>, Give(ItemStimpak)),
        When(CellIs<FlagNightstandLooted, 0>, Give(ItemAmmoPack)),
        When(CellIs<FlagNightstandLooted, 0>, Give(ItemBeer)), SetCell(FlagNightstandLooted, 1)},
       RoomActions()},

      {26,
       {{nullptr, "   Под кроватью нет ничего, кроме пыли и пустых пивных бутылок."}},
       {},
       RoomActions()},

      {27,
       {{CellIs<FlagHolodiskFound, 0>,
         "   Ты садишься за маленький столик. На нем остатки жареного брамина и голодиск."},
        {CellIs<FlagHolodiskFound, 1>,
         "   Ты садишься за маленький столик. На нем только остатки жареного брамина."}},
       {When(CellIs<FlagHolodiskFound, 0>, Give(ItemHolodisk)),
        When(CellIs<FlagHolodiskFound, 1>,
             Raise(&GameState::Intelligence, 1, 10, "* Интелект повысился на 1.")),
        SetCell(FlagHolodiskFound, 1)},
       {{{{CellIs<FlagHolodiskFound, 0>, "* Взять голодиск и лечь в кровать."},
          {CellIs<FlagHolodiskFound, 1>, "* Лечь в кровать."}},
         {{nullptr, {Heal()}, Go(24)}}}}},

      {28,
       {{nullptr, "   Из окна видно пару домов. Прямо напротив - дверь с вывеской 'Банный дом'."}},
       {},
       RoomActions()},
  };
  return nodes;
}

}  // namespace korvessa::talk
