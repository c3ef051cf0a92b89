// Tubby's two friends talk between themselves in his shop, one line every
// tick of NPCTalkTimer, over the speaker's head in the remark label.
#include "core/form1.h"

namespace korvessa {

namespace {

enum Speaker { Nobody, Thin, Fat };

struct Place {
  int left, top;
};
constexpr Place kPlaces[] = {{0, 0}, {120, 32}, {104, 0}};

struct Step {
  Speaker who;
  const char* line;
};
// The loop runs on whether the player is in the shop or not; the silent
// steps are the pauses between the two stories.
constexpr Step kChatter[] = {
    {Thin, "Ты был на последней вечеринке?"},
    {Fat, "Спрашиваешь! Как я мог пропустить?"},
    {Thin, "Ну и как там?"},
    {Fat, "Давно я так не отрывался."},
    {Fat, "Мы с моей девчонкой были лучше всех."},
    {Thin, "Что, прямо там?!"},
    {Fat, "Танцевали, идиот!"},
    {Thin, "А ламбаду крутили?"},
    {Fat, "Ясное дело, крутили."},
    {Fat, "Это был гвоздь вечера."},
    {Thin, "Жаль, меня там не было."},
    {Fat, "И что бы ты там делал?"},
    {Thin, "Я бы там всех баб уложил."},
    {Fat, "Чего?"},
    {Thin, "Очаровал бы, идиот!"},
    {Fat, "Спорим,"},
    {Fat, "что у тебя ничего бы не вышло."},
    {Thin, "Спорим?"},
    {Fat, "На что?"},
    {Thin, "Ну, скажем, на бутылку пива."},
    {Fat, "Считай, ты мне уже должен пиво."},
    {Thin, "Это мы еще посмотрим."},
    {Nobody, nullptr},
    {Thin, "Ты был на вчерашней потасовке?"},
    {Fat, "Да откуда? Как бы я там был?"},
    {Fat, "Стоп, я же там был..."},
    {Thin, "А, точно, я и забыл."},
    {Fat, "Ну и как оно было?"},
    {Thin, "Как? Нос сломали."},
    {Fat, "Кому?"},
    {Thin, "Кому, кому: тебе!"},
    {Thin, "Сам не чуешь, что ли?"},
    {Fat, "Да это так, царапина."},
    {Thin, "Не, врезали будь здоров."},
    {Thin, "Ты первые три минуты лежал плашмя."},
    {Fat, "Плашмя на чем?"},
    {Thin, "Там нос был, вот на чем!"},
    {Fat, "Врешь ты все."},
    {Thin, "Клянусь святым Убежищем, правда!"},
    {Fat, "Тихо ты, балда!"},
    {Fat, "Говори, что в сценарии написано!"},
    {Thin, "Ой!"},
    {Nobody, nullptr},
    {Nobody, nullptr},
};
constexpr int kSteps = sizeof kChatter / sizeof kChatter[0];
static_assert(kSteps == 44);

constexpr int kTubbyShop = 5;

}  // namespace

void Form1::NPCTalkTimer_Timer() {
  gs.ChatterStep += 1;
  if (gs.ChatterStep < 1 || gs.ChatterStep > kSteps) gs.ChatterStep = 1;
  if (gs.SceneNo != kTubbyShop) return;
  const Step& step = kChatter[gs.ChatterStep - 1];
  if (!step.line) return;
  const Place& place = kPlaces[step.who];
  SayOverHead(place.left, place.top);
  NPCMsg.Caption = step.line;
}

}  // namespace korvessa
