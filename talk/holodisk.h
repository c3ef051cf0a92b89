// What the slavers' holodisk shows, on whichever terminal reads it: its
// listing, the slave-trade report and the two letters of two pages each.
#pragma once

#include <string_view>

namespace korvessa::talk::holodisk {

// A raw literal keeps the backslash of the disk path as it stands; in an ordinary one it would
// begin an escape sequence. The three leading spaces are those of a speaker's line, while reply
// captions begin with an asterisk.
inline constexpr std::string_view kListing =
    R"(   Чтение HoloDisk A:\. Вывод файлов:       A:\slave.txt, A:\mail.txt, A:\mail2.txt.)";
inline constexpr std::string_view kOpenSlave = R"(* Запуск  A:\slave.txt)";
inline constexpr std::string_view kOpenMail = R"(* Запуск  A:\mail.txt)";
inline constexpr std::string_view kOpenMail2 = R"(* Запуск  A:\mail2.txt)";
inline constexpr std::string_view kBackOut = "* Вернуться обратно.";
inline constexpr std::string_view kNotReady = R"(   Нет доступа к A:\... Устройство не готово.)";

// The figures add up: 791 taken, less 102 dead and 489 sold, leaves the 200 in hand, so changing
// one means changing another.
inline constexpr std::string_view kReport =
    "   Вывод текста slave.txt: \r\n"
    "    Отчет работорговли в квадрате A45B61. \r\n"
    "Взято:  791 раб. \r\n"
    "Умерших во время транспортировки: 102 раба.\r\n"
    "Продано: 489 рабов.\r\n"
    "________________________________\r\n"
    "В наличии: 200 рабов.";

// Adjacent literals join with nothing between them, so the space before a closing quote is what
// separates two words; a line break appears only where one is written as an escape.
inline constexpr std::string_view kMailPage1 =
    "   От: Крой Нодис\r\n"
    "Кому: Зейн Дрокер     Тема: Восстановление\r\n"
    "\r\n"
    "     Зейн, наши силы понемногу восстанавливаются. В 'токсичных пещерах' ребята наткнулись на "
    "сломанного охранного робота: весь в пробоинах от пуль, а то, что он охранял, кто-то давно унес.";
// Repeats the first page's heading in full, so that each page reads as a letter by itself; a
// change of names or subject has to be made in both.
inline constexpr std::string_view kMailPage2 =
    "   От: Крой Нодис\r\n"
    "Кому: Зейн Дрокер     Тема: Восстановление\r\n"
    "\r\n"
    "     Ремонтная бригада привела робота в порядок и запрограммировала его охранять все в радиусе 50 "
    "футов вокруг себя. Робот уже отправлен к тебе в деревню. Командир Крой Нодис.";
// The answer to the first letter: sender and receiver change places, and the subject is the same
// with Re: before it.
inline constexpr std::string_view kMail2Page1 =
    "   От: Зейн Дрокер\r\n"
    "Кому: Крой Нодис     Тема: Re: Восстановление\r\n"
    "\r\n"
    "     Крой, жду робота с нетерпением. Ненавижу этот патруль: после разгрома гильдии и захвата Арройо "
    "они зашевелились слишком быстро. И еще этот Избранный, который разнес пол-Дена...";
inline constexpr std::string_view kMail2Page2 =
    "   От: Зейн Дрокер\r\n"
    "Кому: Крой Нодис     Тема: Re: Восстановление\r\n"
    "\r\n"
    "     Патруль выслал к нам специальный отряд, но наш союзник, коготь смерти Гаргран, перебил их на "
    "полпути. Рейнджеров осталось человек десять-пятнадцать, не больше. За такие новости произвожу тебя "
    "в генералы всех пустошей. Зейн Дрокер.";

}  // namespace korvessa::talk::holodisk
