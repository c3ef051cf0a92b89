// The slavers' holodisk as any terminal with a holodisk drive reads it: the
// slave-trade report and the two mails between Kroy Nodis and Zane Droker.
#pragma once

#include <string_view>

namespace korvessa::talk::holodisk {

inline constexpr std::string_view kFiles =
    R"(   Чтение HoloDisk A:\. Вывод файлов:       A:\slave.txt, A:\mail.txt, A:\mail2.txt.)";
inline constexpr std::string_view kOpenReport = R"(* Запуск  A:\slave.txt)";
inline constexpr std::string_view kOpenMail = R"(* Запуск  A:\mail.txt)";
inline constexpr std::string_view kOpenMail2 = R"(* Запуск  A:\mail2.txt)";
inline constexpr std::string_view kDriveNotReady = R"(   Нет доступа к A:\... Устройство не готово.)";

inline constexpr std::string_view kSlaveReport =
    "   Вывод текста slave.txt: \r\n"
    "    Отчет работорговли в квадрате A45B61. \r\n"
    "Взято:  791 раб. \r\n"
    "Умерших во время транспортировки: 102 раба.\r\n"
    "Продано: 489 рабов.\r\n"
    "________________________________\r\n"
    "В наличии: 200 рабов.";

#define KORVESSA_KROY_TO_ZANE "   От: Крой Нодис\r\nКому: Зейн Дрокер     Тема: Восстановление\r\n\r\n     "
#define KORVESSA_ZANE_TO_KROY "   От: Зейн Дрокер\r\nКому: Крой Нодис     Тема: Re: Восстановление\r\n\r\n     "

inline constexpr std::string_view kMail1 =
    KORVESSA_KROY_TO_ZANE
    "Наши силы понемногу восстанавливаются. В 'токсичных пещерах' мы нашли сломанного "
    "робота-охранника, весь корпус в следах от пуль. Что бы он там ни охранял, это уже кто-то унес.";
inline constexpr std::string_view kMail1Page2 =
    KORVESSA_KROY_TO_ZANE
    "Ремонтная бригада восстановила робота. Мы запрограммировали его охранять все в радиусе 50 "
    "футов вокруг себя и отправили в деревню.\r\n     Командир Крой Нодис.";
inline constexpr std::string_view kMail2 =
    KORVESSA_ZANE_TO_KROY
    "Жду робота. Ненавижу этих рейнджеров: после разгрома гильдии и захвата Арройо они ответили "
    "слишком быстро. А еще больше я боюсь Избранного, который разнес пол-Дена.";
inline constexpr std::string_view kMail2Page2 =
    KORVESSA_ZANE_TO_KROY
    "Рейнджеры послали к нам особый отряд, но наш союзник, коготь смерти Гаргран, перебил их на "
    "полпути. Рейнджеров осталось человек десять-пятнадцать. За такие новости произвожу тебя в "
    "генералы, ха-ха.\r\n     Зейн Дрокер.";

#undef KORVESSA_KROY_TO_ZANE
#undef KORVESSA_ZANE_TO_KROY

}  // namespace korvessa::talk::holodisk
