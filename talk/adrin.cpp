// Adrin Buckner, head of the tavern, and her computer, which she lets a
// trusted guest use for a fee.
#include "talk/holodisk.h"
#include "talk/host_files.h"
#include "talk/speakers.h"

namespace korvessa::talk {

namespace {

// Replies that more than one node shares word for word. A view over a literal stays valid for the
// whole run, which suits the static node table below.
constexpr std::string_view kMoreQuestions = "* Спасибо. У меня еще есть вопросы.";
constexpr std::string_view kAnotherQuestion = "* У меня другой вопрос.";
// A raw literal, because in an ordinary one the backslash after the drive letter would escape the
// closing quote.
constexpr std::string_view kToDriveC = R"(* Вернуться в C:\)";
constexpr std::string_view kBack = "* Назад";

// She lets a well-liked guest at her accounts, or a charming one she half trusts.
bool TrustsWithComputer(const GameState& s) {
  // Both reputation tests are strict: 3 with charisma 6 passes and 3 with charisma 5 does not,
  // while from 11 up charisma no longer counts. Node 32 uses the result to send the computer
  // question to 40 or, when it fails, to 39.
  return (s.RepKlamath > 2 && s.Charisma > 5) || s.RepKlamath > 10;
}

// The system's "autonuclear.bum" is whatever autoexec.bat the player has put
// beside the game.
constexpr FileListing kAutonuclear{R"(\autoexec.bat)", "Содержание autonuclear.bum: ",
                                   "Файл не найден."};
// Handed to CopyOver as a template argument in node 49, so it has to stay a constexpr object at
// namespace scope rather than a local built at run time. The two messages are for a copy that
// worked and one that failed, in that order.
constexpr FileCopy kStoryCopy{R"(\Gfx\HMWendA1)", R"(\Рассказ Wendrick'a.txt)",
                              "* Рассказ скопирован в директорию с игрой.",
                              "* Не удалось скопировать рассказ в директорию с игрой.", 1};

// Ends the conversation without touching a cell or the reputation, unlike leaving through node 55.
// Nodes 42 and 44 both put it third, so it sits in the same slot on either screen; the blank first
// reply of 44, which only shows 44 again, keeps that alignment.
Reply LogOff() { return Say("* Окончание работы.", End()); }
// Leads to the drive choice at 45, which has no log-off reply of its own. From there the talk ends
// by way of bills.doc and node 44, or through format.com (55) or compoff.com (56).
Reply Files() { return Say("* Покопаться в файлах.", Go(45)); }

}  // namespace

// Node 31 is the introduction: its first two replies set FlagMetAdrin and add 1 to the Klamath
// reputation, the third does neither. 32 is the hub to which the topics 33 to 38 return, and 40
// takes $500 before the terminal opens at 42. Drive C: covers 46 to 56, the holodisk 57 to 63. No
// reply in the table leads to 31 or 43, so a conversation has to be opened on them. The panel has
// five reply slots, which 32 and 46 already fill, so a further reply there would have no slot.
const std::vector<Node>& SpeakerAdrin() {
  // Built on the first call and kept for the rest of the run, so nothing read from the state may
  // be baked in. What depends on the player is a condition function beside each alternative, with
  // the nullptr entry for the remaining cases placed last. In node 40 a player who fails
  // HasMoney<500> sees the complaint about prices and goes to 32; one who passes pays and goes to
  // 42. Caption and outcome test the condition separately, so change both together, or the caption
  // will no longer match what the reply does.
  static const std::vector<Node> nodes = {
      {31,
       {{nullptr, "   Здравствуй, странник. Я Адрин Бакнер, хозяйка этого дома. А ты кто такой будешь?"}},
       {},
       {Say("* Меня зовут {name}. Я - Рейнджер Новой Калифорнии.",
            {SetCell(FlagMetAdrin, 1), Rep(Town::Klamath, 1)}, Go(32)),
        Say("* Я {name}. Можно задать пару вопросов?", {SetCell(FlagMetAdrin, 1), Rep(Town::Klamath, 1)},
            Go(32)),
        Say("* Извините, я тороплюсь.", End())}},

      {32,
       {{nullptr, "   Я готова ответить на пару твоих бестолковых вопросов, {name}."}},
       {},
       {Say("* Расскажите мне о торговцах Кламата.", Go(33)),
        Say("* Что вы знаете о дикарях?", Go(36)),
        Say("* Как вы относитесь к работорговле?", Go(38)),
        {{{nullptr, "* Можно мне воспользоваться вашим компьютером?"}},
         {{TrustsWithComputer, {}, Go(40)}, {nullptr, {}, Go(39)}}},
        Say("* Извините, мисс Адрин, мне пора идти.", End())}},

      {33,
       {{nullptr, "   Торговлей у нас занимаемся мы да бар 'Золотой Гекко'. Только пиво там не пей: его "
                  "разбавляют мочой гекко. Был еще торговец Вик, но он пропал недель шесть-восемь назад."}},
       {},
       {Say("* Расскажите подробнее о Вике.", Go(34)), Say("* Простите, а вы замужем?", Go(35)),
        Say(kMoreQuestions, Go(32))}},

      {34,
       {{nullptr, "   Вик был большим человеком - и добротой, и телом. Торговал с Деном, Модоком и "
                  "Городом-Убежищем, мог починить что угодно. Весь город провожал его в каждую дорогу, "
                  "а он всегда брал на удачу свою пневматическую винтовку, хотя из нее и маленького "
                  "радскорпиона не убьешь."}},
       {},
       {Say(kMoreQuestions, Go(32))}},

      {35,
       {{nullptr, "   Что за нескромные вопросы к пожилой даме! Была замужем, я вдова траппера. Теперь "
                  "мой друг - Смайли. Его недавно вытащил из токсичных пещер один дикарь."}},
       {},
       {Say("* Расскажите о дикарях.", Go(36)), Say(kAnotherQuestion, Go(32))}},

      {36,
       {{nullptr, "   Дикари сводят меня с ума! Торр пасет браминов, а Сулика увел с собой другой дикарь, "
                  "самый неглупый из них. Называл себя Избранным."}},
       {},
       {Say("* Расскажите об этом Избранном.", Go(37)), Say(kAnotherQuestion, Go(32))}},

      {37,
       {{nullptr, "   Лучший из дикарей. За три-четыре дня избавил город от крыс, спас Смайли, помог Бобу "
                  "с его аппаратом. Пришел он из Арройо - искал что-то, чтобы спасти свою деревню."}},
       {},
       {Say("* Спасибо. Еще вопрос.", Go(32))}},

      {38,
       {{nullptr, "   Мне все равно. Работорговцы наживаются на дикарях, а дикарей я терпеть не могу: "
                  "Сулик перед уходом разнес мне весь бар. Если кто-то держит дикарей в узде, честь ему "
                  "и хвала."}},
       {},
       {Say("* Мы сражаемся с работорговцами и прочим отребьем за свободу и справедливость.", Go(32)),
        Say("* Понятно. У меня другой вопрос.", Go(32))}},

      {39,
       {{nullptr, "   Нет, {name}, я тебя слишком мало знаю. Еще испортишь мне что-нибудь, и останусь я "
                  "без своей счетной машины."}},
       {},
       {Say("* Извините, я постараюсь заслужить ваше доверие. Можно хотя бы задать вопрос?", Go(32))}},

      {40,
       {{nullptr, "   Да, пожалуйста. Сеанс будет стоить тебе м... $500. Только осторожно! Там все мои "
                  "расчеты по прибыли заведения..."}},
       {},
       {{{{HasMoney<500>, "* Вот деньги. Включайте машину."},
          {nullptr, "* Ну и цены! Давайте лучше еще поговорим."}},
         {{HasMoney<500>, {Pay(500)}, Go(42)}, {nullptr, {}, Go(32)}}},
        // Blank while the player cannot pay, and still back to her questions.
        ShownWhen(HasMoney<500>, nullptr, "* Нет, пожалуй, не стоит.", Go(32))}},

      {43,
       {{nullptr, "   Вон отсюда, псих! Ты уничтожил всю мою информацию!"}},
       {},
       {Say("* Знаю, знаю...", {Rep(Town::Klamath, -1)}, End()),
        Say("* Не ори, бабуля. Я просто немного ошибся.", {Rep(Town::Klamath, -1)}, End())}},

      // The terminal.
      {42,
       {{nullptr, "   Логин: Adrin, Пароль: ****. Вход в систему. Система загружена."}},
       {},
       {Say("* Посмотреть счета.", Go(44)), Files(), LogOff()}},

      {44,
       {{nullptr, "   Счета заведения: прибыли и убытки за каждый месяц, колонка за колонкой. Зачем Адрин "
                  "все это хранит - загадка."}},
       {},
       {{{}, {{nullptr, {}, Go(44)}}}, Files(), LogOff()}},

      {45,
       {{nullptr, "   Выберите диск..."}},
       {},
       {Say(R"(* C:\)", Go(46)),
        {{{nullptr, R"(* Holodisk-ROM A:\.)"}},
         {{CarriesItem<ItemHolodisk>, {}, Go(58)}, {nullptr, {}, Go(57)}}}}},

      {46,
       {{nullptr, R"(   Вывод файлов:      C:\Adrin, C:\Bob, C:\Games, C:\Maida, C:\System.)"}},
       {},
       {Say(R"(* C:\Adrin)", Go(47)), Say(R"(* C:\Bob)", Go(50)), Say(R"(* C:\Games)", Go(51)),
        Say(R"(* C:\Maida)", Go(52)), Say(R"(* C:\System)", Go(53))}},

      {47,
       {{nullptr, R"(   Вывод файлов:      C:\Adrin\Doc, C:\Adrin\Novels,)"}},
       {},
       {Say(kToDriveC, Go(46)), Say(R"(* C:\Adrin\Doc)", Go(48)), Say(R"(* C:\Adrin\Novels)", Go(49))}},

      {48,
       {{nullptr, R"(   Вывод файлов:      C:\Adrin\Doc\bills.doc)"}},
       {},
       {Say(kToDriveC, Go(46)), Say(R"(* Запустить C:\Adrin\Doc\bills.doc)", Go(44))}},

      {49,
       {{nullptr, R"(   Вывод файлов:      C:\Adrin\Novels\wendrick.txt)"}},
       {},
       {Say(kToDriveC, Go(46)),
        Say(R"(* Запустить C:\Adrin\Novels\wendrick.txt)", {Do(CopyOver<kStoryCopy>)}, Stay())}},

      {50,
       {{nullptr, R"(   Вывод файлов:      C:\Bob\Porno1.jpg, C:\Bob\Porno2.jpg, C:\Bob\Porno3.jpg, )"
                  R"(C:\Bob\Porno4.jpg, C:\Bob\Porno5.jpg, C:\Bob\Porno6.jpg, C:\Bob\Porno7.jpg, )"
                  R"(C:\Bob\Porno8.jpg... Недостаточно памяти для вывода всех имен файлов.)"}},
       {},
       {Say(kToDriveC, Go(46))}},

      {51,
       {{nullptr, R"(   Вывод файлов:      C:\Games\Cindrel-1, C:\Games\XW,  C:\Games\GLT,  C:\Games\WNP.)"}},
       {},
       {Say(R"(* (Какие странные названия) Вернуться в C:\)", Go(46))}},

      {52,
       {{nullptr, R"(   Вывод файлов:      C:\Maida\CindrelTest, C:\Maida\POP, C:\Maida\RAVE, C:\Maida\TRANS.)"}},
       {},
       {Say(kToDriveC, Go(46))}},

      {53,
       {{nullptr, R"(   Вывод файлов:      C:\System\Command.com, C:\System\autonuklear.bum, C:\System\format.com, C:\System\compoff.com.)"}},
       {},
       {Say(kToDriveC, Go(46)), Say(R"(* Запустить C:\System\format.com)", Go(54)),
        Say(R"(* Запустить C:\System\compoff.com)", Go(56)),
        Say(R"(* Открыть   C:\System\autonuclear.bum)", {Do(ListInto<kAutonuclear>)}, Stay())}},

      {54,
       {{nullptr, R"(   Запуск format.com... Внимание! Вы действительно хотите уничтожить все данные на диске C:\?)"}},
       {},
       {Say("* Да", Go(55)), Say("* Нет", Go(53))}},

      {55,
       {{nullptr, "   Уничтожено данных: 5%... 17%... 32%... 48%... 63%... 79%... 94%... 100%. Система "
                  "отформатирована. Перезагрузите компьютер."}},
       {Raise(&GameState::Intelligence, 1, 10, "* Интелект повысился на 1.")},
       {Say("* Перезагрузить и сделать ноги...",
            {SetCell(FlagBucknerComputerFormatted, 1), Rep(Town::Klamath, -9)}, End())}},

      {56,
       {{nullptr, R"(   Запуск C:\System\compoff.com... Теперь питание компьютера можно отключить)"}},
       {},
       {Say("* Отключить", End())}},

      {57, {{nullptr, holodisk::kNotReady}}, {}, {Say(kBack, Go(45))}},

      {58,
       {{nullptr, holodisk::kListing}},
       {},
       {Say(holodisk::kOpenSlave, Go(59)), Say(holodisk::kOpenMail, Go(60)),
        Say(holodisk::kOpenMail2, Go(61)), Say(holodisk::kBackOut, Go(45))}},

      {59, {{nullptr, holodisk::kReport}}, {}, {Say(kBack, Go(58))}},
      {60, {{nullptr, holodisk::kMailPage1}}, {}, {Say("* [Далее]", Go(62))}},
      {61, {{nullptr, holodisk::kMail2Page1}}, {}, {Say("* [Далее]", Go(63))}},
      {62, {{nullptr, holodisk::kMailPage2}}, {}, {Say(kBack, Go(58))}},
      {63, {{nullptr, holodisk::kMail2Page2}}, {}, {Say(kBack, Go(58))}},
  };
  // Nodes go by the number at their head, not by position: 43 stands before 42. Effects in a
  // node's own list belong to its showing, those in a reply to the choice: node 55 raises
  // Intelligence as it appears, while the formatted flag and the loss of 9 reputation wait for its
  // single reply.
  return nodes;
}

}  // namespace korvessa::talk
