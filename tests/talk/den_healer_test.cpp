// Patrick in Tubby's shop and the junkie healer of Den street: the boy's
// story, the examination and its prices, the cures, and Patrick's.
#include "tests/talk/talk_fixture.h"

namespace korvessa::testing {
namespace {

using namespace talk;

class DenHealer : public TalkTest {
 protected:
  void Addicted(int jet, int buffout, int mentats) {
    S().Addictions[1] = jet;
    S().Addictions[2] = buffout;
    S().Addictions[3] = mentats;
  }
  // From the healer's greeting to his examination.
  void Examined() {
    Open(172);
    Reply(0);  // 173
    Reply(0);  // 174
    Reply(1);  // 176
    Reply(0);  // 177
    Reply(0);  // 178 and the examination
  }
};

constexpr const char* kOneType =
    "   Гм... Это будет довольно легко. У тебя всего один тип зависимости. Лечение обойдется тебе в ";
constexpr const char* kTwoTypes =
    "   Гм... Я бы сказал средняя степень сложности. У тебя два типа зависимости. Лечение обойдется "
    "тебе в ";
constexpr const char* kThreeTypes =
    "   Гм... Тяжелый случай. Ты запихал в себя столько наркоты... Лечение обойдется тебе в $";

TEST_F(DenHealer, PatrickBegsThenTellsHisStoryToOneWhoKnowsHisMother) {
  S().QuestFlags[FlagPatrickQuest] = 1;
  S().Money = 9;
  Open(165);
  EXPECT_EQ(Line(), "   Здравствуйте, меня зовут Патрик Уинкар. Не пожертвуете $10 для бедного мальчика?");
  EXPECT_EQ(Replies()[1], "");
  Reply(1);  // nine coins do not buy his thanks
  EXPECT_EQ(S().TalkNode, 165);
  S().Money = 10;
  Open(165);
  Reply(1);
  EXPECT_EQ(S().TalkNode, 162);
  EXPECT_EQ(S().Money, 0);
  Reply(0);
  EXPECT_EQ(S().RepDen, 1);
  EXPECT_NE(Log().find("* Ваша репутация в Дене повысилась на 1. (Репутация в Дене = 1)"), std::string::npos);
  EXPECT_FALSE(F().TalkFRM.Visible);

  Open(165);
  Through({2, 0, 0, 0, 0});  // 163, 164, 166, 167, 168
  EXPECT_EQ(S().TalkNode, 168);
  EXPECT_EQ(S().QuestFlags[FlagPatrickQuest], 1);
  Reply(0);  // 169
  Reply(0);  // 170
  EXPECT_EQ(S().QuestFlags[FlagPatrickQuest], 2);
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);

  // Willing now, he waits in the shop for a cure.
  S().SceneNo = 5;
  S().SelectedUnit = 11;
  F().StartTalk();
  EXPECT_EQ(S().TalkNode, 171);
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);
}

TEST_F(DenHealer, TheExaminationPricesTheAddictionsFoundAndSpeaksByTheirNumber) {
  const std::string decline = "* Нет. У меня нет таких средств.";
  const std::string clean = "   Ты чист. Никаких следов наркоты.";
  const std::string high = "   Да ты сейчас под кайфом! Приходи, когда протрезвеешь.";
  const std::vector<std::string> cleanReplies = {"* Отлично, до встречи.", "", "", "", ""};
  const std::vector<std::string> highReplies = {"* Ла-а-адно.", "", "", "", ""};
  struct Case {
    int jet, buffout, mentats;
    int node;
    std::string line;
    std::string reply0;
  } cases[] = {
      {2, 0, 0, 178, std::string(kOneType) + "700.", decline},
      {0, 2, 0, 178, std::string(kOneType) + "1000.", decline},
      {0, 0, 2, 178, std::string(kOneType) + "1200.", decline},
      {2, 2, 0, 178, std::string(kTwoTypes) + "1700.", decline},
      {2, 0, 2, 178, std::string(kTwoTypes) + "1900.", decline},
      {0, 2, 2, 178, std::string(kTwoTypes) + "2200.", decline},
      {2, 2, 2, 178, std::string(kThreeTypes) + "2900.", decline},
      {0, 0, 0, 183, clean, cleanReplies[0]},
      {1, 0, 0, 183, clean, cleanReplies[0]},  // a first dose is no addiction
      {2, 1, 0, 184, high, highReplies[0]},
      {1, 0, 2, 184, high, highReplies[0]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.jet << c.buffout << c.mentats);
    Addicted(c.jet, c.buffout, c.mentats);
    Examined();
    EXPECT_EQ(S().TalkNode, c.node);
    EXPECT_EQ(Line(), c.line);
    EXPECT_EQ(Replies()[0], c.reply0);
    // The node shown instead offers its own reply alone, none of the examination's.
    if (c.node == 183) {
      EXPECT_EQ(Replies(), cleanReplies);
    }
    if (c.node == 184) {
      EXPECT_EQ(Replies(), highReplies);
    }
    Reply(0);
    EXPECT_FALSE(F().TalkFRM.Visible);
  }
}

TEST_F(DenHealer, TheCureIsOfferedByTheLatestExaminationsPrice) {
  S().Money = 1000;
  Addicted(2, 2, 2);
  Examined();
  EXPECT_EQ(S().CurePrice, 2900);
  EXPECT_EQ(Replies()[1], "");
  Reply(1);  // too dear: nothing
  EXPECT_EQ(S().TalkNode, 178);
  Reply(0);

  // Declined, partly cured elsewhere and examined again: the new sum holds.
  Addicted(2, 0, 0);
  for (int again = 0; again < 2; ++again) {
    Examined();
    EXPECT_EQ(S().CurePrice, 700);
    EXPECT_EQ(Line(), std::string(kOneType) + "700.");
    EXPECT_EQ(Replies()[1], "* Хорошо, вот деньги. Я готов.");
    Reply(0);
  }
}

TEST_F(DenHealer, TheCureGivesBackThreePointsOfEachStatAnAddictionTookPastTen) {
  struct Case {
    int jet, buffout, mentats, agility, strength, intelligence;
  } cases[] = {
      {2, 0, 0, 10, 6, 5},  // 7 -> 10
      {2, 2, 2, 10, 9, 8},
      {0, 2, 0, 7, 9, 5},
  };
  for (const Case& c : cases) {
    S().Agility = 7;
    S().Strength = 6;
    S().Intelligence = 5;
    S().Money = 3000;
    Addicted(c.jet, c.buffout, c.mentats);
    Examined();
    const int price = S().CurePrice;
    Reply(1);
    EXPECT_EQ(S().TalkNode, 179);
    EXPECT_EQ(S().Money, 3000 - price);
    EXPECT_EQ(S().Agility, c.agility);
    EXPECT_EQ(S().Strength, c.strength);
    EXPECT_EQ(S().Intelligence, c.intelligence);
    for (int cell = 1; cell <= 3; ++cell) EXPECT_EQ(S().Addictions[cell], 0) << cell;
    Reply(0);
    EXPECT_FALSE(F().TalkFRM.Visible);
  }
  // No cap: a jet addict at 9 leaves at 12, and with exactly the price.
  S().Agility = 9;
  S().Money = 700;
  Addicted(2, 0, 0);
  Examined();
  Reply(1);
  EXPECT_EQ(S().Agility, 12);
  EXPECT_EQ(S().Money, 0);
  // Cured, he is clean.
  Examined();
  EXPECT_EQ(S().TalkNode, 183);
}

// Offered only while Patrick stands by the player, the patient reply is
// answered only then too: before he agreed it would skip the quest, and after
// Elsa paid it would cure him and earn her reward over again.
TEST_F(DenHealer, ThePatientReplyAnswersOnlyWhilePatrickWaitsForHisCure) {
  struct Case {
    int quest;
    const char* caption;
    int node;
    int questAfterCure;
  } cases[] = {
      {0, "", 172, 0},
      {1, "", 172, 1},
      {2, "* У меня для тебя пациент.", 180, 3},
      {3, "", 172, 3},
      {4, "", 172, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quest);
    S().QuestFlags[FlagPatrickQuest] = c.quest;
    S().Money = 5000;
    Open(172);
    EXPECT_EQ(Replies()[2], c.caption);
    const std::string greeting = Line();
    Reply(2);
    EXPECT_EQ(S().TalkNode, c.node);
    if (c.node == 172) {
      EXPECT_EQ(Line(), greeting);
    }
    // Whatever the click led to, the cure is paid for at most once, and only
    // for a patient who was waiting for it.
    Reply(0);  // 181 from the patient, 173 from the greeting
    Reply(1);  // the cure from 181; "I am going" from 173
    EXPECT_EQ(S().QuestFlags[FlagPatrickQuest], c.questAfterCure);
    EXPECT_EQ(S().Money, c.quest == 2 ? 5000 - 1200 : 5000);
  }
}

TEST_F(DenHealer, PatricksCureCostsTwelveHundredAndSendsHimHome) {
  S().QuestFlags[FlagPatrickQuest] = 1;
  Open(172);
  EXPECT_EQ(Line(), "   Ссс... Чего тебе, новенький? Чего надо?");
  EXPECT_EQ(Replies()[2], "");

  S().QuestFlags[FlagPatrickQuest] = 2;
  S().Money = 1199;
  Open(172);
  EXPECT_EQ(Line(), "   Ссс... Чего тебе, новенький? Чего надо?(Рядом с тобой стоит Патрик Уинкар).");
  Reply(2);  // 180
  Reply(0);  // 181
  EXPECT_EQ(S().TalkNode, 181);
  EXPECT_EQ(Replies()[1], "");
  Reply(1);
  EXPECT_EQ(S().TalkNode, 181);
  EXPECT_EQ(S().Money, 1199);
  S().Money = 1200;
  Open(181);
  Reply(1);
  EXPECT_EQ(S().TalkNode, 182);
  EXPECT_EQ(S().Money, 0);
  EXPECT_EQ(S().QuestFlags[FlagPatrickQuest], 3);
  EXPECT_EQ(Line(), "   (После лечения). Патрик Уинкар: спасибо вам, добрый человек. Я срочно отправляюсь "
                    "в Кламат к маме...");
  Reply(0);
  EXPECT_FALSE(F().TalkFRM.Visible);
}

}  // namespace
}  // namespace korvessa::testing
