// Arroyo in the slavers' hands: the two sentries at the gate, the slaver chief
// Zane Droker in his tent, and the terminal of his guard robot.
#include "core/form1.h"
#include "talk/plain_node.h"
#include "talk/speakers.h"

namespace korvessa::talk {

namespace {

// Past the sentries, the way on to the turrets.
bool OpenTheWayOn(Form1& f) {
  f.ExitGridToMap2.Visible = true;
  return true;
}

// Zane is gone; his terminal, his shelf and the way to the robot are left.
bool ZaneVanishes(Form1& f) {
  f.MapUnit[0].Visible = true;
  f.MapUnit[1].Visible = true;
  f.AddictMan.Visible = false;
  f.ExitGrid[1].Visible = true;
  return true;
}

// Every screen of the terminal takes the same four codes; only the fourth
// is the robot's own.
std::vector<Reply> Codes() {
  return {Say("* 31-K-902-M37106-8240", Go(502)), Say("* 816-9-WE-702953-318", Go(503)),
          Say("* 683-1907-58261-4706", Go(502)), Say("* RUW-865-1093-7402-81", Go(504)),
          Say("* (Отойти от терминала)", End())};
}

}  // namespace

const std::vector<Node>& SpeakerGateSentries() {
  static const std::vector<Node> nodes = {
      {450,
       {{nullptr,
         "   Эй ты, кусок брамина! Кто такой и откуда приперся? Или ты думаешь пройти, просто сказав "
         "нам \"здрасьте\"? (Часовой громко ржет.)"}},
       {},
       {Say("* Я собираюсь пройти, сказав вам 'Аста-ла-виста', ублюдки!", Go(451)),
        Say("* Да я просто гуляю. Уже ухожу.", Go(453)),
        Offer(CellIs<FlagGatePassword, 3>, "* Не твоего ума дело, ублюдок. Я к Зейну. Пароль - 'Ивона'.", Go(452))}},
      {451,
       {{nullptr, "   Шепард, ты слышал? Давай-ка закопаем этого умника живьем!"}},
       {},
       {Say("* Жрите свинец! (Кажется, ты где-то это уже слышал.)", GateFight())}},
      {452,
       {{nullptr,
         "   Черт, он знает пароль... Ладно, проходи. Зейн живет в палатке на севере. Только "
         "пулеметные турели тебя все равно заметят, умник."}},
       {},
       {Say("* Заткнись и не мешай, урод. Я пошел...", {Do(OpenTheWayOn)}, End())}},
      {453,
       {{nullptr, "   Гуляешь? Мы с Шепардом с радостью составим тебе компанию. Большой вертел уже готов!"}},
       {},
       {Say("* Заткнись и не мешай, урод.", GateFight())}},
  };
  return nodes;
}

const std::vector<Node>& SpeakerZane() {
  static const std::vector<Node> nodes = {
      {500,
       {{nullptr,
         "   Патрулю меня никогда не одолеть! Ты настоящий мужчина, рейнджер, но дурак: явиться без "
         "подготовки на собственные поминки... Мое новое оружие сотрет эту деревню в пыль, и тебя "
         "вместе с ней. Робот уже запущен, и его ничто не остановит! (Зейн достает маленькую коробочку "
         "с надписью 'StealthBoy', нажимает на кнопку и растворяется в воздухе.)"}},
       {Do(ZaneVanishes)},
       {Say("* Стой, ублюдок! Черт...", End())}},
  };
  return nodes;
}

const std::vector<Node>& SpeakerRobotTerminal() {
  static const std::vector<Node> nodes = {
      Plain(501,
            "   Введен пароль 'Gimlet'. \r\nВас приветствует система терминалов 'ГеоТек'\r\nЭта система "
            "преднажначена для управления охранным роботом No A58G4I2.\r\nСостояние: Системы бота запущены, "
            "радиус поражения: 50 футов, цель: любая движущаяся материя. Ожидание кода действий...",
            Codes()),
      Plain(502, "   Неверный код действия.\r\nОжидание кода действия...", Codes()),
      Plain(503, "   Код самоуничтожения бота No A58G4I2 недоступен...\r\nОжидание кода действия...", Codes()),
      Plain(504,
            "   Перекодировка действий...\r\nПерекодировка успешно завершена.\r\nПодготовка к выключению "
            "всех систем...\r\nВыключение всех систем бота No A58G4I2 успешно завершено.",
            {Say("* Уф...(Отойти от терминала)", GameEnd())}),
  };
  return nodes;
}

}  // namespace korvessa::talk
