// The patrol's outpost: Korgan's report, tip, guild matter and reward, and the
// outpost's computer with its files, training, holodisk drive and network.
#include "talk/quest_cells.h"
#include "tests/talk/talk_fixture.h"

namespace korvessa::testing {
namespace {

// Plays the outpost's two conversations, Korgan's and the computer's, against one shared game
// state. The fixture enters scene 9 before each test; Korgan is then reached by a click on him,
// and the computer, in the derived fixture, by a click on its map unit once its flag says it is
// repaired. Flags decide which node opens, which replies are blank and whether Korgan is there at
// all, so tests set them before entering the scene or opening the node. Cursors kept among the
// quest flags hold the place in the computer's files.
class Outpost : public TalkTest {
 protected:
  void SetUp() override {
    TalkTest::SetUp();
    EnterOutpost();
  }
  // Kept apart from SetUp because tests that change the raid flag must enter again: Korgan's
  // presence is checked after a fresh entry.
  void EnterOutpost() { ShowScene(9); }
  // A left click on Korgan, as the player talks to him.
  void TalkToKorgan() {
    F().TalkFRM.Visible = false;
    PressAndRelease(F().AddictMan);
  }
};

// The first talk is a straight line in which slot 0 always leads to the next node, 290 to 299.
// FlagMetKorgan is set as soon as it opens, and the second talk therefore starts at the hub, 300.
TEST_F(Outpost, KorgansReportRunsFrom290To299AndHisNextTalkIsTheHub) {
  TalkToKorgan();
  EXPECT_EQ(S().TalkNode, 290);
  EXPECT_EQ(S().QuestFlags[FlagMetKorgan], 1);
  for (int node = 291; node <= 299; ++node) {
    Reply(0);
    ASSERT_EQ(S().TalkNode, node);
    if (node == 293) {
      EXPECT_NE(Line().find("рядовой Ким."), std::string::npos);
    }
    if (node == 293 || node == 295) {
      EXPECT_EQ(Replies()[0], "* [Далее]");
    }
  }
  EXPECT_EQ(S().RepPatrol, 2);
  EXPECT_TRUE(Logged("* Репутация у рейнджеров повысилась на 2. (Репутация = 2)."));
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);

  TalkToKorgan();
  EXPECT_EQ(S().TalkNode, 300);
  EXPECT_EQ(Line(), "   Рядовой Ким? Чего надо?");
  EXPECT_EQ(Replies()[4], "");  // the guild matter is not known yet
  Reply(4);
  EXPECT_EQ(S().TalkNode, 300);
}

TEST_F(Outpost, TheTipOnTheTradingPostSendsKorganOutAndHeStaysAwayAt2And4) {
  S().QuestFlags[FlagMetKorgan] = 1;
  // Only raid value 1 offers the tip. At 0, 2 and 5 the slot is blank, and choosing it must bring
  // neither a new node nor reputation.
  for (int raid : {0, 2, 5}) {
    S().QuestFlags[FlagSlaverPostRaid] = raid;
    Open(301);
    EXPECT_EQ(Line(), "   Какие новости?");
    EXPECT_EQ(Replies()[1], "") << raid;
    Reply(1);
    EXPECT_EQ(S().TalkNode, 301) << raid;
    EXPECT_EQ(S().RepPatrol, 0) << raid;
  }

  S().QuestFlags[FlagSlaverPostRaid] = 1;
  TalkToKorgan();
  Reply(0);
  ASSERT_EQ(S().TalkNode, 301);
  Reply(1);
  EXPECT_EQ(S().TalkNode, 302);
  Reply(0);
  EXPECT_EQ(S().TalkNode, 303);
  // The tip is rewarded in two steps, 3 and then 1, and each writes its own message with the
  // running total.
  EXPECT_EQ(S().RepPatrol, 4);
  EXPECT_TRUE(Logged("* Репутация у рейнджеров повысилась на 3. (Репутация = 3)."));
  EXPECT_TRUE(Logged("* Репутация у рейнджеров повысилась на 1. (Репутация = 4)."));
  EXPECT_EQ(S().QuestFlags[FlagSlaverPostRaid], 2);
  // He goes at once, while the talk is still open, and not only at the next entry.
  EXPECT_FALSE(F().AddictMan.Visible);
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);

  for (int raid : {2, 4}) {
    S().QuestFlags[FlagSlaverPostRaid] = raid;
    EnterOutpost();
    EXPECT_FALSE(F().AddictMan.Visible) << raid;
  }
}

// Raid value 3 turns Korgan's next talk into the reward at node 317. The coins stop at their
// bound: 30000 + 5000 would be 35000, so 32767 remain, though the message still names 5000. The
// flag moves to 5, which sends the second talk to the hub without paying again.
TEST_F(Outpost, TheRaidsRewardComesOnceAndSaturatesTheCoins) {
  S().QuestFlags[FlagMetKorgan] = 1;
  S().QuestFlags[FlagSlaverPostRaid] = 3;
  S().Money = 30000;
  EnterOutpost();
  ASSERT_TRUE(F().AddictMan.Visible);
  TalkToKorgan();
  EXPECT_EQ(S().TalkNode, 317);
  EXPECT_NE(Line().find("рядовой Ким"), std::string::npos);
  EXPECT_EQ(S().Money, 32767);
  EXPECT_EQ(S().QuestFlags[FlagSlaverPostRaid], 5);
  EXPECT_EQ(S().RepPatrol, 6);
  EXPECT_TRUE(Logged("* Вы получили 5000 монет."));
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);

  TalkToKorgan();
  EXPECT_EQ(S().TalkNode, 300);
  EXPECT_EQ(S().Money, 32767);
  EXPECT_EQ(S().RepPatrol, 6);
}

// Each row is a way out of node 308. Giving in costs 2 reputation, threatening first costs 3, and
// the bribe costs 6 but brings 2500 coins and 2 points of talk: 100 becomes 2600 and 3 becomes 5.
// All of them set FlagGuildTruth to 2, which blanks the question at the hub.
TEST_F(Outpost, TheGuildMatterSilencedOrBribedCostsItsReputationAndEndsTheQuestion) {
  struct Case {
    std::initializer_list<int> slots;  // from node 308
    int rep, money, talkAfter, lastNode;
  } cases[] = {
      {{0, 0, 0}, -2, 100, 3, 300},            // yes, sir
      {{0, 1, 0, 0}, -3, 100, 3, 300},         // the threat, then yes, sir
      {{0, 1, 1, 0, 0, 0}, -6, 2600, 5, 315},  // the bribe
  };
  for (const Case& c : cases) {
    // The flag has to return to 1 in each round, or slot 4 would be blank and node 308 out of
    // reach.
    S().QuestFlags[FlagGuildTruth] = 1;
    S().RepPatrol = 0;
    S().Money = 100;
    S().TalkSkill = 3;
    Open(300);
    Reply(4);
    ASSERT_EQ(S().TalkNode, 308);
    EXPECT_EQ(Line(), "   ЧТО? Рядовой Ким, как тебе могло войти такое в голову? Кто тебе сказал?");
    Through(c.slots);
    EXPECT_EQ(S().TalkNode, c.lastNode);
    EXPECT_EQ(S().RepPatrol, c.rep);
    EXPECT_EQ(S().Money, c.money);
    EXPECT_EQ(S().TalkSkill, c.talkAfter);
    EXPECT_EQ(S().QuestFlags[FlagGuildTruth], 2);
    Open(300);
    EXPECT_EQ(Replies()[4], "");
  }
  EXPECT_TRUE(Logged("* Умение разговора повысилось на 2."));
  EXPECT_TRUE(Logged("* Вы получили 2500 монет."));
}

// 8 + 2 reaches 10 and 9 + 2 is held there, while a skill of 12 is brought down to 10. For the
// coins, 31000 + 2500 = 33500 is held at 32767.
TEST_F(Outpost, TheBribeCapsTheTalkSkillAt10AndTheCoinsAtTheirBound) {
  struct Case {
    int talk, money, talkAfter, moneyAfter;
  } cases[] = {{8, 0, 10, 2500}, {9, 31000, 10, 32767}, {12, 5, 10, 2505}};
  for (const Case& c : cases) {
    S().TalkSkill = c.talk;
    S().Money = c.money;
    Open(314);
    Reply(0);
    ASSERT_EQ(S().TalkNode, 315);
    EXPECT_EQ(S().TalkSkill, c.talkAfter) << c.talk;
    EXPECT_EQ(S().Money, c.moneyAfter) << c.money;
  }
}

// ---- the computer

class Computer : public Outpost {
 protected:
  // The repaired computer clicked, as a left click runs the science action.
  void SwitchOn() {
    // The value 2 means repaired; it is set here so that the computer's tests need not play the
    // repair.
    S().QuestFlags[FlagOutpostComputer] = 2;
    F().TalkFRM.Visible = false;
    Click(F().MapUnit[2]);
    ASSERT_EQ(S().TalkNode, 340);
    ASSERT_TRUE(F().TalkFRM.Visible);
  }
  // The roll of the staff, opened from the main menu.
  void OpenPersonnel() {
    SwitchOn();
    Through({0, 0, 0, 0});
    ASSERT_EQ(S().TalkNode, 344);
  }
};

TEST_F(Computer, TheHolodiskDriveReadsOnlyWithTheDiskInThePack) {
  SwitchOn();
  EXPECT_EQ(Line(), "   Загрузка системы SheildOS... Загрузка завершена.");
  Reply(1);
  EXPECT_EQ(S().TalkNode, 361);
  EXPECT_EQ(Line(), "   Нет доступа к A:\\... Устройство не готово.");
  Reply(0);
  EXPECT_EQ(S().TalkNode, 340);

  // A disk in the hand must not count, so the drive still fails; only the copy put into slot 12
  // makes it readable.
  S().HandItem = ItemHolodisk;  // the hand is no drive
  Reply(1);
  EXPECT_EQ(S().TalkNode, 361);
  Reply(0);
  S().InvItems[12] = ItemHolodisk;
  Reply(1);
  EXPECT_EQ(S().TalkNode, 355);
  // Reading leaves the disk in the pack, so it can be read again.
  EXPECT_EQ(Count(ItemHolodisk), 1);
  Reply(1);
  EXPECT_EQ(Line().rfind("   От: Крой Нодис\r\n", 0), 0u);
  Reply(0);
  EXPECT_EQ(S().TalkNode, 359);
  Reply(0);
  Reply(3);
  EXPECT_EQ(S().TalkNode, 340);
  Reply(3);
  EXPECT_FALSE(F().TalkFRM.Visible);
}

// The cursor runs from 0 to 53 and goes round: one step back from 0 gives 53, and one step on from
// 53 gives 0. The first and last records are kept as text to prove that the display follows the
// cursor.
TEST_F(Computer, ThePersonnelFileWrapsAtBothEndsAndSlot20LeavesTheRecordBefore) {
  OpenPersonnel();
  const std::string first = Line();
  EXPECT_EQ(first.substr(0, 3), "   ");
  Reply(1);
  EXPECT_EQ(S().QuestFlags[PersonnelCursor], 53);
  const std::string last = Line();
  EXPECT_NE(last, first);
  Reply(0);
  EXPECT_EQ(S().QuestFlags[PersonnelCursor], 0);
  EXPECT_EQ(Line(), first);

  // Every record is three lines; slot 20 has none.
  std::string before = Line();
  for (int slot = 1; slot <= 53; ++slot) {
    Reply(0);
    ASSERT_EQ(S().QuestFlags[PersonnelCursor], slot);
    const std::string record = Line();
    if (slot == 20) {
      EXPECT_EQ(record, before);
      // Skips updating the kept text, so record 21 is compared with record 19, the one that slot
      // 20 left on the screen.
      continue;
    }
    EXPECT_NE(record, before) << slot;
    const size_t rank = record.find("\r\nЗвание: "), status = record.find(".\r\nСтатус: ");
    EXPECT_EQ(record.substr(0, 3), "   ") << slot;
    EXPECT_TRUE(record.find("гг.\r\n") != std::string::npos || record.find("г. рождения.\r\n") != std::string::npos)
        << slot;
    EXPECT_NE(rank, std::string::npos) << slot;
    EXPECT_NE(status, std::string::npos) << slot;
    // Both marks were found above; this adds that the rank stands before the status.
    EXPECT_LT(rank, status) << slot;
    before = record;
  }
  EXPECT_EQ(Line(), last);
  Reply(0);
  EXPECT_EQ(Line(), first);
}

TEST_F(Computer, ThePersonnelFileKeepsItsPlaceAndBringsABadCursorBackIntoRange) {
  OpenPersonnel();
  for (int i = 0; i < 7; ++i) Reply(0);
  const std::string seventh = Line();
  // Three steps back lead from the file to the main menu, where slot 3 closes the talk.
  Through({2, 2, 2, 3});
  EXPECT_FALSE(F().TalkFRM.Visible);
  OpenPersonnel();
  EXPECT_EQ(S().QuestFlags[PersonnelCursor], 7);
  EXPECT_EQ(Line(), seventh);

  // And after a save and a load in a program started again.
  Through({2, 2, 2, 3});
  PressAndRelease(F().GameScreenSaveBtn);
  ASSERT_NE(Log().find("* Игра успешно сохранена."), std::string::npos);
  // Unloading and showing the main window again stands for a restart, so the place in the file
  // must come from the save.
  G().UnloadMainWindow();
  App().Settle();
  G().ShowMainWindow();
  PressAndRelease(F().LoadBtn);
  ASSERT_EQ(S().SceneNo, 9);
  OpenPersonnel();
  EXPECT_EQ(S().QuestFlags[PersonnelCursor], 7);
  EXPECT_EQ(Line(), seventh);

  // From a damaged save: into range the same way the steps go round.
  struct Case {
    int loaded, cursor;
  } cases[] = {{61, 7}, {-47, 7}, {32767, 43}, {-32768, 10}};
  for (const Case& c : cases) {
    Reply(2);
    S().QuestFlags[PersonnelCursor] = c.loaded;
    Through({0, 0});
    EXPECT_EQ(S().QuestFlags[PersonnelCursor], c.cursor) << c.loaded;
    EXPECT_EQ(S().TalkNode, 344);
    // One more step must give the corrected cursor plus one, which shows that the corrected value
    // is the one the steps work from.
    Reply(0);
    EXPECT_EQ(S().QuestFlags[PersonnelCursor], c.cursor + 1) << c.loaded;
  }
}

// Unlike the personnel file, the log does not go round: a step back from 1 or on from 15 changes
// neither cursor nor text. Entry 6 shows the text of entry 5 although the cursor moves on.
TEST_F(Computer, TheLogStopsAtItsFirstAndLastEntryAndEntry6KeepsEntry5) {
  SwitchOn();
  Through({0, 0, 1, 0});
  ASSERT_EQ(S().TalkNode, 346);
  EXPECT_EQ(S().QuestFlags[OutpostLogCursor], 1);
  // The 18 counts bytes: 3 spaces, 10 for the date, 2 for the Cyrillic letter in UTF-8, the full
  // stop, and 2 for the line end.
  EXPECT_EQ(Line().substr(0, 18), "   21.02.2236г.\r\n");
  EXPECT_NE(Line().find("\r\nЗаполнен: "), std::string::npos);
  const std::string first = Line();
  Reply(1);
  EXPECT_EQ(S().QuestFlags[OutpostLogCursor], 1);
  EXPECT_EQ(Line(), first);

  std::string entry5;
  for (int entry = 2; entry <= 15; ++entry) {
    Reply(0);
    ASSERT_EQ(S().QuestFlags[OutpostLogCursor], entry);
    if (entry == 5) entry5 = Line();
    if (entry == 6) {
      EXPECT_EQ(Line(), entry5);
    }
    if (entry == 10) {
      EXPECT_NE(Line().find("Заполнен: Корганом Мак'Гри\r\nПроба сообщения."), std::string::npos);
    }
  }
  const std::string last = Line();
  EXPECT_EQ(last.substr(0, 18), "   20.03.2239г.\r\n");
  Reply(0);
  EXPECT_EQ(S().QuestFlags[OutpostLogCursor], 15);
  EXPECT_EQ(Line(), last);

  Reply(2);
  EXPECT_EQ(S().TalkNode, 342);
  Reply(1);
  Reply(0);
  // Opening the log again starts at entry 1, whereas the personnel file keeps its place.
  EXPECT_EQ(S().QuestFlags[OutpostLogCursor], 1);
  EXPECT_EQ(Line(), first);
}

TEST_F(Computer, EachTrainingProgramRaisesItsValueTo6AndNoFurther) {
  struct Case {
    int slot;
    // A pointer to the member lets one loop set and check a different value of the game state for
    // each program.
    I16 GameState::*stat;
    const char* raised;
    const char* refused;
  } cases[] = {
      {0, &GameState::WeaponSkill, "* Стрельба повысилась на 1.", "* Здесь ничего нового для тебя нет."},
      {1, &GameState::MedicSkill, "* Медицина повысилась на 1.", "* Здесь ничего нового для тебя нет."},
      {2, &GameState::RepairSkill, "* Ремонт повысился на 1.", "* Здесь ничего нового для тебя нет."},
      {3, &GameState::Intelligence, "* Ты решил пару логических задач. Это было сложно... (Интелект +1)",
       "* Задачки показались тебе игрушкой..."},
  };
  SwitchOn();
  Through({0, 1});
  ASSERT_EQ(S().TalkNode, 347);
  for (const Case& c : cases) {
    S().*c.stat = 5;
    F().MsgBoxLbl.Caption.clear();
    Reply(c.slot);
    EXPECT_EQ(S().*c.stat, 6);
    EXPECT_EQ(Log(), std::string(c.raised) + "\r\n");
    F().MsgBoxLbl.Caption.clear();
    Reply(c.slot);
    EXPECT_EQ(S().*c.stat, 6);
    EXPECT_EQ(Log(), std::string(c.refused) + "\r\n");
    // A value already above 6 must be refused too, and not pulled down to the limit.
    S().*c.stat = 9;
    Reply(c.slot);
    EXPECT_EQ(S().*c.stat, 9);
    EXPECT_EQ(S().TalkNode, 347);
  }
  Reply(4);
  EXPECT_EQ(S().TalkNode, 342);
}

TEST_F(Computer, OnlyTheThirdLoginGetsIntoTheNetwork) {
  SwitchOn();
  // Slot 2 is left out because it is the login that works; each of the others must fail and return
  // to the main menu.
  for (int slot : {0, 1, 3}) {
    Reply(2);
    ASSERT_EQ(S().TalkNode, 348);
    EXPECT_EQ(Line(), "   Выход в SkyNet.\r\nATZ...OK\r\nВведите пароль и логин...");
    Reply(slot);
    EXPECT_EQ(S().TalkNode, 349) << slot;
    EXPECT_EQ(Line(), "   Проверка имени пользователя и пароля...\r\nПароль задан неверно.");
    Reply(0);
    EXPECT_EQ(S().TalkNode, 340);
  }
  // The first 2 opens the network from the main menu, the second picks the third login.
  Through({2, 2});
  EXPECT_EQ(S().TalkNode, 350);
  Reply(0);
  EXPECT_EQ(S().TalkNode, 351);
  EXPECT_EQ(Line(), "   Введите SkyNet-адрес.");

  Reply(1);
  EXPECT_EQ(S().TalkNode, 354);
  Reply(0);
  EXPECT_EQ(S().TalkNode, 3540);
  EXPECT_NE(Line().find("Узел найден."), std::string::npos);
  Reply(0);
  EXPECT_EQ(S().TalkNode, 351);
  Reply(2);
  EXPECT_NE(Line().find("\r\nОшибка 404. Узел не найден."), std::string::npos);
  Reply(0);
  Reply(3);
  EXPECT_EQ(S().TalkNode, 340);
}

TEST_F(Computer, TheCardIndexFindsZaneOnlyWhileDeanHasNamedHim) {
  // The value 2 comes last on purpose: the checks after the loop need the found record still on
  // the screen.
  for (int password : {0, 1, 3, 2}) {
    S().QuestFlags[FlagGatePassword] = password;
    SwitchOn();
    Through({2, 2, 0, 0});
    ASSERT_EQ(S().TalkNode, 352);
    const bool offered = password == 2;
    EXPECT_EQ(Replies()[1], offered ? "* Найти через поиск 'Зейн Дрокер'." : "") << password;
    Reply(1);
    EXPECT_EQ(S().TalkNode, offered ? 353 : 352) << password;
    // Finding the name moves the flag from 2 to 3, so the search is blank when the card index is
    // shown again; the other values stay as they were.
    EXPECT_EQ(S().QuestFlags[FlagGatePassword], offered ? 3 : password);
  }
  EXPECT_NE(Line().find("'Зейн Дрокер' найдено."), std::string::npos);
  EXPECT_NE(Line().find("Ивона"), std::string::npos);
  Reply(0);
  Reply(0);
  EXPECT_EQ(Replies()[1], "");
}

}  // namespace
}  // namespace korvessa::testing
