// The travelling merchant of the roads and his guard, met in the wasteland.
#include "talk/speakers.h"

namespace korvessa::talk {

namespace {

// Both the talk skill and the die count here, whereas KlamathBonus ignores its second argument: a
// TalkSkill of 6 and a d of 3 give 9.
int TalkAndDie(const GameState& s, int d) { return s.TalkSkill + d; }

// He lays out Maida's rows. At a die of 4 that means a stimpak, an Uzi, lockpicks, a science book
// and an ammo pack; beer and booze follow at any die.
const Trader kRoadMerchantTrade{StockMaida, "    Торговля - это хорошо. Смотри, выбирай.", TalkAndDie};

}  // namespace

// After the threat at 320 there is no way back: 321 has a single reply, the fight.
const std::vector<Node>& SpeakerRoadMerchant() {
  static const std::vector<Node> nodes = {
      {320,
       {{nullptr, "   Здравствуй, путник! Вижу, ты в броне - человек серьезный. Не желаешь ли "
                  "поторговать? У меня найдется всякое добро."}},
       {},
       {Say("* Давай посмотрим, что у тебя есть.", Trade(kRoadMerchantTrade)),
        Say("* Прямо сейчас я хочу тебя ограбить.", Go(321)), Say("* Нет, спасибо. Я занят.", End())}},

      {321,
       {{nullptr, "   Ха-ха-ха! Меня еще никто и никогда не грабил! Эй, ты, дармоед! За что я тебе "
                  "плачу? Защищай своего хозяина!"}},
       {Log("* Торговец стал врагом!")},
       {Say("* [Далее]", Fight(2))}},
  };
  return nodes;
}

}  // namespace korvessa::talk
