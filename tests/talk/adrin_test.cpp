// Adrin Buckner and her computer: who may use it, its drives and files, the
// holodisk, the disk format and what the house says after it, the listing of
// the player's own autoexec.bat and the story copied beside the game.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/support/repeated.h"
#include "tests/talk/klamath_fixture.h"

namespace korvessa::testing {
namespace {

namespace fs = std::filesystem;
using namespace talk;

// Unit numbers in the tavern, passed to TalkTo together with kTavern.
constexpr int kAdrin = 3, kMaida = 0, kBob = 2;

// Fixture for the conversations at Adrin's computer. The game reads and writes under folder_, so
// the tests plant or remove files there and then click through the replies.
class Adrin : public KlamathTalk {
 protected:
  // Binary mode keeps line ends and Windows-1251 bytes exactly as given, and a file already there
  // is replaced.
  void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }
  // A file that cannot be opened reads as an empty string, so a check that the file exists has to
  // come before its contents are compared.
  std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The terminal's system folder, where the listing is opened.
  void OpenSystemFolder() {
    // Node 42 is where a paid login arrives, so starting here needs neither money nor reputation.
    Open(42);
    Reply(1);  // files
    Reply(0);  // C:
    Reply(4);  // C:\System
    // A failed ASSERT leaves only this helper, not the test that called it, and it compiles only
    // while the helper returns void.
    ASSERT_EQ(S().TalkNode, 53);
  }
  const fs::path story() { return folder_ / "Рассказ Wendrick'a.txt"; }
};

TEST_F(Adrin, TheGreetingMarksHerMetAndLeadsToHerHub) {
  ASSERT_TRUE(TalkTo(kTavern, kAdrin));
  EXPECT_EQ(S().TalkNode, 31);
  EXPECT_EQ(Replies()[0], "* Меня зовут Ким. Я - Рейнджер Новой Калифорнии.");
  Reply(1);
  // The greeting's reply sets the flag, and the flag is what makes the next TalkTo open hub 32
  // instead of greeting 31.
  EXPECT_EQ(S().QuestFlags[FlagMetAdrin], 1);
  EXPECT_EQ(S().RepKlamath, 1);
  EXPECT_EQ(Line(), "   Я готова ответить на пару твоих бестолковых вопросов, Ким.");
  ASSERT_TRUE(TalkTo(kTavern, kAdrin));
  EXPECT_EQ(S().TalkNode, 32);
}

// The cases sit on the edges of two ways in. Reputation 3 with charisma 6 is enough, and one point
// less of either is refused; reputation 11 is enough even with charisma 1, while 10 with charisma
// 5 is not.
TEST_F(Adrin, SheLetsAtHerComputerOnlyThoseSheTrusts) {
  struct Case {
    int rep, charisma, node;
  } cases[] = {{3, 6, 40}, {3, 5, 39}, {2, 10, 39}, {11, 1, 40}, {10, 5, 39}};
  for (const Case& c : cases) {
    S().RepKlamath = c.rep;
    S().Charisma = c.charisma;
    Open(32);
    Reply(3);
    EXPECT_EQ(S().TalkNode, c.node) << c.rep << "/" << c.charisma;
  }
}

TEST_F(Adrin, ASessionCostsFiveHundred) {
  S().Money = 499;
  Open(40);
  // Slot 0 changes its meaning with the purse: below 500 it holds the refusal and leads back to
  // node 32, from 500 on it pays and logs in. Slot 1 is blank here because slot 0 already
  // declines.
  EXPECT_EQ(Replies()[0], "* Ну и цены! Давайте лучше еще поговорим.");
  EXPECT_EQ(Replies()[1], "");
  Reply(0);
  EXPECT_EQ(S().TalkNode, 32);
  EXPECT_EQ(S().Money, 499);

  S().Money = 500;
  Open(40);
  Reply(0);
  EXPECT_EQ(S().TalkNode, 42);
  EXPECT_EQ(S().Money, 0);
  EXPECT_EQ(Line(), "   Логин: Adrin, Пароль: ****. Вход в систему. Система загружена.");
}

TEST_F(Adrin, TheDeclineLeadsBackToHerQuestionsAlsoWhileItIsBlank) {
  struct Case {
    int money;
    const char* caption;
  } cases[] = {{0, ""}, {499, ""}, {500, "* Нет, пожалуй, не стоит."}, {5000, "* Нет, пожалуй, не стоит."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    S().Money = c.money;
    Open(40);
    EXPECT_EQ(Replies()[1], c.caption);
    // The click goes to slot 1 whether or not it has a caption. An empty caption does not disable
    // a reply, so at 499 it must still lead to the hub and charge nothing.
    Reply(1);
    EXPECT_EQ(S().TalkNode, 32);
    EXPECT_EQ(Line(), "   Я готова ответить на пару твоих бестолковых вопросов, Ким.");
    EXPECT_EQ(S().Money, c.money);
  }
}

TEST_F(Adrin, TheAccountsBlankReplyShowsThemAgain) {
  Open(42);
  Reply(0);
  EXPECT_EQ(S().TalkNode, 44);
  EXPECT_EQ(Replies()[0], "");
  // Kept for comparison after the panel is wiped below. Without the wipe, a click that did nothing
  // at all would pass too.
  const std::string accounts = Line();
  const std::vector<std::string> replies = Replies();
  // Whatever stands on the panel, the blank slot writes the accounts anew.
  F().NPCTalkLbl.Caption = "";
  for (int slot = 0; slot <= 4; ++slot) F().Phrase[slot].Caption = "";
  Reply(0);
  EXPECT_EQ(S().TalkNode, 44);
  EXPECT_EQ(Line(), accounts);
  EXPECT_EQ(Replies(), replies);
  Reply(2);
  EXPECT_FALSE(F().TalkFRM.Visible);
}

TEST_F(Adrin, EachShowingOfTheFormatRaisesIntelligenceByOneUpTo10) {
  struct Case {
    int before, after;
  } cases[] = {{1, 2}, {7, 8}, {8, 9}, {9, 10}, {10, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    S().Intelligence = c.before;
    // The log gathers lines from one case to the next, so it is emptied to let the whole of it be
    // compared with a single line.
    F().MsgBoxLbl.Caption.clear();
    Open(54);
    Reply(0);  // yes
    ASSERT_EQ(S().TalkNode, 55);
    EXPECT_EQ(S().Intelligence, c.after);
    EXPECT_EQ(Log(), "* Интелект повысился на 1.\r\n");
  }
}

TEST_F(Adrin, DriveAReadsTheHolodiskOnlyFromTheInventory) {
  // State carries over between cases, so each one empties both the pack and the hand before
  // placing the disk. A holodisk in the hand is in no inventory slot and counts as absent, giving
  // node 57.
  struct Case {
    const char* where;
    int slot;  // -1 none, 99 the hand
    int node;
  } cases[] = {{"slot 30", 30, 58}, {"slot 0", 0, 58}, {"hand", 99, 57}, {"nowhere", -1, 57}};
  for (const Case& c : cases) {
    EmptyInventory();
    S().HandItem = 0;
    if (c.slot == 99) S().HandItem = ItemHolodisk;
    else if (c.slot >= 0) S().InvItems[c.slot] = ItemHolodisk;
    Open(45);
    Reply(1);
    EXPECT_EQ(S().TalkNode, c.node) << c.where;
  }
  // The last case had no disk, so the talk stands at node 57, and its only tested way out is back
  // to the drives.
  Reply(0);
  EXPECT_EQ(S().TalkNode, 45);
}

TEST_F(Adrin, TheHolodiskHoldsTheReportAndTwoMailsOfTwoPagesEach) {
  S().InvItems[5] = ItemHolodisk;
  Open(45);
  Reply(1);
  Reply(0);
  const std::string top = "   Вывод текста slave.txt: \r\n    Отчет работорговли в квадрате A45B61. \r\n";
  EXPECT_EQ(Line().substr(0, top.size()), top);
  EXPECT_NE(Line().find("\r\n________________________________\r\nВ наличии: 200 рабов."), std::string::npos);
  Reply(0);
  ASSERT_EQ(S().TalkNode, 58);

  const std::string kroy = "   От: Крой Нодис\r\nКому: Зейн Дрокер     Тема: Восстановление\r\n\r\n     ";
  const std::string zane = "   От: Зейн Дрокер\r\nКому: Крой Нодис     Тема: Re: Восстановление\r\n\r\n     ";
  struct Case {
    int slot;
    // A reference, so kroy and zane must outlive the array.
    const std::string& header;
  } mails[] = {{1, kroy}, {2, zane}};
  // Each pass starts and ends at node 58: the mail's slot opens page one, Reply(0) turns to page
  // two, and another Reply(0) returns to the list. Both pages repeat the header.
  for (const Case& m : mails) {
    Reply(m.slot);
    EXPECT_EQ(Line().substr(0, m.header.size()), m.header);
    Reply(0);  // next page
    EXPECT_EQ(Line().substr(0, m.header.size()), m.header);
    Reply(0);
    EXPECT_EQ(S().TalkNode, 58);
  }
  Reply(3);
  EXPECT_EQ(S().TalkNode, 45);
}

TEST_F(Adrin, FormattingTheDiskTurnsTheWholeHouseAgainstThePlayer) {
  // Reputation 11 opens the computer whatever the charisma, and it leaves a round sum after the
  // penalty: 11 - 9 = 2.
  S().RepKlamath = 11;
  S().Money = 500;
  S().Intelligence = 9;
  // With all three already met, Adrin opens at her hub, which the reply numbers below count on.
  Cells({{FlagMetAdrin, 1}, {FlagMetMaida, 1}, {FlagMetWhiskyBob, 1}});
  ASSERT_TRUE(TalkTo(kTavern, kAdrin));
  Reply(3);  // the computer
  Reply(0);  // paid
  Reply(1);  // files
  Reply(0);  // C:
  Reply(4);  // C:\System
  Reply(1);  // format.com
  EXPECT_EQ(S().TalkNode, 54);
  Reply(1);  // no
  EXPECT_EQ(S().TalkNode, 53);
  Reply(1);
  Reply(0);  // yes
  EXPECT_EQ(S().TalkNode, 55);
  EXPECT_EQ(S().Intelligence, 10);
  EXPECT_TRUE(Logged("* Интелект повысился на 1."));
  F().MsgBoxLbl.Caption.clear();
  // The raise belongs to the showing of node 55, not to the click, so showing it again runs it
  // again.
  F().ShowTalkNode();  // at the cap the line is logged all the same
  EXPECT_EQ(S().Intelligence, 10);
  EXPECT_TRUE(Logged("* Интелект повысился на 1."));
  // Leaving node 55 is what sets the formatted flag and takes the reputation; until this click
  // neither is checked.
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);
  EXPECT_EQ(S().QuestFlags[FlagBucknerComputerFormatted], 1);
  EXPECT_EQ(S().RepKlamath, 2);
  EXPECT_TRUE(Logged("* Ваша репутация в Кламате понизилась на 9. (Репутация Кламата = 2)"));

  struct Case {
    int unit, node;
  } after[] = {{kAdrin, 43}, {kMaida, 41}, {kBob, 81}};
  for (const Case& c : after) {
    ASSERT_TRUE(TalkTo(kTavern, c.unit));
    EXPECT_EQ(S().TalkNode, c.node) << c.unit;
  }
  S().QuestFlags[FlagBobForgave] = 1;
  ASSERT_TRUE(TalkTo(kTavern, kAdrin));
  EXPECT_EQ(S().TalkNode, 43);  // Bob forgives, Adrin does not
  Reply(1);
  EXPECT_EQ(S().RepKlamath, 1);
  EXPECT_FALSE(F().TalkFRM.Visible);
}

TEST_F(Adrin, TheSwitchOffEndsTheSession) {
  OpenSystemFolder();
  Reply(2);
  EXPECT_EQ(Line(), R"(   Запуск C:\System\compoff.com... Теперь питание компьютера можно отключить)");
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);
}

// Values end at commas and line ends and are joined with nothing between them; leading spaces go,
// and quotes protect a comma. Thus "@echo off", "set path=c:\dos", "c:\win", "a, b" and "c" run
// together in the first case.
TEST_F(Adrin, TheSystemFileListsThePlayersAutoexecValueByValue) {
  const std::string heading = "Содержание autonuclear.bum: \r\n";
  const std::string big(70 * 1024, 'x');
  // The encoding is chosen for each value: one that is not valid UTF-8 is read whole as
  // Windows-1251. The 64 KiB limit counts bytes of the file, not of the text shown. After "x",
  // 32767 two-byte letters fill 65535 bytes and the halved next one is dropped, while 65536
  // one-byte letters all appear.
  struct Case {
    const char* what;
    const char* name;  // "" no file
    std::string bytes;
    std::string shown;
  } cases[] = {
      {"commas and quotes", "autoexec.bat", "@echo off\r\nset path=c:\\dos, c:\\win\r\n  \"a, b\" ,c\r\n",
       heading + "@echo offset path=c:\\dosc:\\wina, bc"},
      {"another letter case", "AUTOEXEC.BAT", "rem Привет\n", heading + "rem Привет"},
      {"Windows-1251", "Autoexec.bat", "rem \xcf\xf0\xe8\xe2\xe5\xf2 \x98\xb8", heading + "rem Привет \xEF\xBF\xBDё"},
      {"one value of each", "autoexec.bat", "Привет,\xcf\xf0\xe8\xe2\xe5\xf2", heading + "ПриветПривет"},
      {"broken UTF-8", "autoexec.bat", "\xd0\x9f\xd0 \xe2\x82", heading + "Рџ\xD0\xA0 в‚"},
      {"missing", "", "", heading + "Файл не найден."},
      {"empty", "autoexec.bat", "", heading + "Файл не найден."},
      {"over 64 KiB", "autoexec.bat", big, heading + big.substr(0, 64 * 1024)},
      {"a letter split at 64 KiB", "autoexec.bat", "x" + Repeated("ж", 36 * 1024),
       heading + "x" + Repeated("ж", 32 * 1024 - 1)},
      {"Windows-1251 over 64 KiB", "autoexec.bat", std::string(70 * 1024, '\xE6'),
       heading + Repeated("ж", 64 * 1024)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // File names here differ by letter case, so a file left by an earlier case could be found
    // instead of the new one.
    for (const char* old : {"autoexec.bat", "AUTOEXEC.BAT", "Autoexec.bat"}) fs::remove(folder_ / old);
    if (*c.name) Write(folder_ / c.name, c.bytes);
    OpenSystemFolder();
    const std::vector<std::string> replies = Replies();
    Reply(3);
    EXPECT_EQ(Line(), c.shown);
    EXPECT_EQ(S().ListingText, c.shown);
    EXPECT_EQ(S().TalkNode, 53);
    EXPECT_EQ(Replies(), replies);
  }
}

TEST_F(Adrin, ASystemFileThatIsNoFileListsNothing) {
  // A folder has the right name but is no regular file, so it must be reported like a missing one.
  fs::create_directory(folder_ / "autoexec.bat");
  OpenSystemFolder();
  Reply(3);
  EXPECT_EQ(Line(), "Содержание autonuclear.bum: \r\nФайл не найден.");

  // A pipe would never end: it is not read at all.
  fs::remove(folder_ / "autoexec.bat");
  // Opening a pipe for reading waits for a writer, so if the game tried it, this test would hang
  // rather than fail.
  ASSERT_EQ(::mkfifo((folder_ / "autoexec.bat").c_str(), 0600), 0);
  // Leaves the system folder and enters it again before asking for a new listing.
  Reply(0);
  Reply(4);
  Reply(3);
  EXPECT_EQ(Line(), "Содержание autonuclear.bum: \r\nФайл не найден.");
}

TEST_F(Adrin, TheStoryIsCopiedBesideTheGameAtEachClick) {
  Open(49);
  Reply(1);
  EXPECT_EQ(S().TalkNode, 49);
  EXPECT_TRUE(Logged("* Рассказ скопирован в директорию с игрой."));
  EXPECT_EQ(Replies()[1], "");
  ASSERT_TRUE(fs::is_regular_file(story()));
  EXPECT_EQ(Read(story()), Read(folder_ / "Gfx" / "HMWendA1"));

  // Spoils the first copy so that only a real second copy can make the contents match again.
  Write(story(), "spoilt");
  F().MsgBoxLbl.Caption.clear();
  Reply(1);  // the blank slot copies again
  EXPECT_TRUE(Logged("* Рассказ скопирован в директорию с игрой."));
  EXPECT_EQ(Read(story()), Read(folder_ / "Gfx" / "HMWendA1"));
  // No entry with ".part" in its path may remain beside the game once the copying is done.
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
}

TEST_F(Adrin, AStoryThatCannotBeCopiedSaysSoAndChangesNothing) {
  const std::string failed = "* Не удалось скопировать рассказ в директорию с игрой.";
  // The target's place is taken by a folder: nothing can be written there.
  fs::create_directory(story());
  Open(49);
  const std::string line = Line();
  Reply(1);
  EXPECT_TRUE(Logged(failed));
  EXPECT_FALSE(Logged("* Рассказ скопирован в директорию с игрой."));
  // After a failure the caption stays, whereas a successful copy blanks it.
  EXPECT_EQ(Replies()[1], R"(* Запустить C:\Adrin\Novels\wendrick.txt)");
  EXPECT_EQ(Line(), line);
  EXPECT_EQ(S().TalkNode, 49);
  EXPECT_TRUE(fs::is_directory(story()));
  EXPECT_TRUE(fs::is_empty(story()));
  // Frees the target's place, so that the second failure can come only from the missing source.
  fs::remove(story());

  // No story among the game's files.
  fs::remove(folder_ / "Gfx");
  fs::create_directory(folder_ / "Gfx");
  // Otherwise the failure line from the first half would satisfy the check below.
  F().MsgBoxLbl.Caption.clear();
  Reply(1);
  EXPECT_TRUE(Logged(failed));
  // A missing source must not leave an empty file under the story's name.
  EXPECT_FALSE(fs::exists(story()));
  EXPECT_EQ(Replies()[1], R"(* Запустить C:\Adrin\Novels\wendrick.txt)");
}

}  // namespace
}  // namespace korvessa::testing
