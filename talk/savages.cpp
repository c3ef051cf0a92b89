// Two savages of the desert tribes. They speak a broken tongue, and the
// player's replies answer them in kind.
#include "talk/speakers.h"

namespace korvessa::talk {

namespace {
// The player's parting words at both endings, 337 and 338, where the talk closes with Leave() and
// not with End() as at 331.
constexpr std::string_view kSavagesGone = "* Дикари... А мы еще спасаем их шкуры.";
}  // namespace

// A single road with a fork at its end. The player can back out only at 331; from 332 to 335 each
// node has one reply, leading to the next number. At 336 he names a tribe: one answer scares the
// savages off at 337, the other calms them at 338. No node here tests or changes the game state,
// so the talk can be replayed with the same lines and leaves no trace in the plot cells.
const std::vector<Node>& SpeakerSavages() {
  static const std::vector<Node> nodes = {
      {331,
       {{nullptr, "   Ты что делать на наша земля, пришлый?"}},
       {},
       {Say("* Я охотиться на злой работорговец.", Go(332)), Say("* Ты меня не понимать.", End())}},

      {332,
       {{nullptr, "   Ты охотиться на кто?"}},
       {},
       {Say("* На тот, кто воровать люди, как ты.", Go(333))}},

      {333,
       {{nullptr, "   Злой люди с большой огненный палка-бах в рука? Тогда пришлый хороший. Мы не "
                  "убивать пришлый."}},
       {},
       {Say("* Ты меня уважать?", Go(334))}},

      {334,
       {{nullptr, "   Ува... жать? Что есть \"уважать\"? Мы не знать такой слово."}},
       {},
       {Say("* Уважать?", Go(335))}},

      {335,
       {{nullptr, "   Если пришлый не уходить, мы его убивать!"}},
       {},
       {Say("* Я с палка-бах в рука, я тебя жечь!", Go(336))}},

      {336,
       {{nullptr, "   Пришлый из какой народ? Из народ Ухта-Ухта или из народ Бубу-Нгве?"}},
       {},
       {Say("* Да, я - Ухта-Ухта!", Go(337)), Say("* Да, я - Бубу-Нгве!", Go(338))}},

      {337,
       {{nullptr, "   Ухта-Ухта плохой! Ухта-Ухта наша враг! Бежать!!! (Оба дикаря исчезают за "
                  "камнем.)"}},
       {},
       {Say(kSavagesGone, Leave())}},

      {338,
       {{nullptr, "   Ты нас не трогать, мы тебя не трогать. (Оба дикаря исчезают за ближайшим камнем.)"}},
       {},
       {Say(kSavagesGone, Leave())}},
  };
  return nodes;
}

}  // namespace korvessa::talk
