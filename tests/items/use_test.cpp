// Using items by a double click on the inventory screen: every kind of item,
// equipping weapons, the radio, and the addiction steps of AddictTimer.
#include <algorithm>
#include <functional>
#include <optional>

#include "tests/items/items_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

// The scratch members the procedures pass values through; what they hold
// afterwards is no effect of the item.
void TakeScratch(GameState& into, const GameState& from) {
  // Copying the actual values into the expected state takes these members out of the comparison,
  // while the rest of GameState is still compared as a whole.
  into.LoopIdx = from.LoopIdx;
  into.LoopIdx2 = from.LoopIdx2;
  into.LoopIdx3 = from.LoopIdx3;
  into.LogLen = from.LogLen;
  into.LogKeepLen = from.LogKeepLen;
  into.LogStarCount = from.LogStarCount;
  into.LogChar = from.LogChar;
}

// One row of the table. given changes the state before the expected copy is taken, and effect
// changes that copy, so a row names just what differs. An empty function means no change.
struct UseCase {
  const char* name;
  int code;
  std::function<void(GameState&)> given;   // on top of the fixture's character
  std::function<void(GameState&)> effect;  // what the use changes, besides the slot
  std::string log;                         // the newest log entry, "" for none
  std::optional<std::string> answer;       // the description; none: the item's own text stays
  bool consumed;
  bool startsAddictTimer = false;
};

const std::string kNotUnderstoodMedicine =
    "* Ты ничего не понял: слишком низкий показатель Интелекта (не менее 4).";

const std::vector<UseCase>& UseCases() {
  // The figures rest on the fixture's character with HP 30, MaxHP 50 and Roll10 at 4. A stimpak's
  // 12 points lift 30 to 42; from 45 they would reach 57, so the result is cut to 50.
  static const std::vector<UseCase> cases = {
      {"stimpak", 5, nullptr, [](GameState& s) { s.HP = 42; },
       "* Ты принял стимпакет. Вылечено 12 очков здоровья.", std::nullopt, true},
      {"stimpak at full health logs the whole draw", 5, [](GameState& s) { s.HP = 50; }, nullptr,
       "* Ты принял стимпакет. Вылечено 12 очков здоровья.", std::nullopt, true},
      {"stimpak never lifts above the maximum", 5, [](GameState& s) { s.HP = 45; }, [](GameState& s) { s.HP = 50; },
       "* Ты принял стимпакет. Вылечено 12 очков здоровья.", std::nullopt, true},
      {"fruit before the counters' first tick", 37, [](GameState& s) { s.Roll10 = 0; }, nullptr,
       "* Ты съел мутировавший фрукт. На вкус - не очень, но он немного поднимает силы...", std::nullopt, true},
      {"fruit with a 4", 37, nullptr, [](GameState& s) { s.HP = 37; },
       "* Ты съел мутировавший фрукт. На вкус - не очень, но он немного поднимает силы...", std::nullopt, true},
      {"fruit with a 7", 37, [](GameState& s) { s.Roll10 = 7; }, [](GameState& s) { s.HP = 39; },
       "* Ты съел мутировавший фрукт. На вкус - не очень, но он немного поднимает силы...", std::nullopt, true},
      {"herbs", 28, nullptr,
       [](GameState& s) {
         // Index 0 stands for the herbs, 1 for jet, 2 for buffout and 3 for mentats. The value 1
         // means that a dose is still working, and for the three drugs 2 means addicted.
         s.Addictions[0] = 1;
         s.HP = 37;
         s.Intelligence = 4;
       },
       "* Ты принял целебной травы. Чувствуется легкое головокружение...", std::nullopt, true, true},
      {"herbs while dizzy", 28, [](GameState& s) { s.Addictions[0] = 1; }, nullptr,
       "* Подожди, пока пройдет головокружение...", std::nullopt, false},
      {"medical book", 8, [](GameState& s) { s.Intelligence = 4; s.MedicSkill = 7; },
       [](GameState& s) { s.MedicSkill = 8; }, "* Ты узнал много нового о медицине.", std::nullopt, true},
      {"medical book stops teaching at 8", 8, [](GameState& s) { s.MedicSkill = 8; }, nullptr,
       "* В мире медицины ничего нового для тебя нет..", std::nullopt, true},
      {"medical book, too dim", 8, [](GameState& s) { s.Intelligence = 3; }, nullptr, kNotUnderstoodMedicine,
       std::nullopt, true},
      {"scout magazine", 9, [](GameState& s) { s.Intelligence = 3; s.OutdoorsSkill = 9; },
       [](GameState& s) { s.OutdoorsSkill = 10; }, "* Ты узнал много нового о жизни скитальцев.", std::nullopt,
       true},
      {"scout magazine at 10", 9, [](GameState& s) { s.OutdoorsSkill = 10; }, nullptr,
       "* В мире скитальцев ничего нового ты не нашел...", std::nullopt, true},
      {"scout magazine, too dim", 9, [](GameState& s) { s.Intelligence = 2; }, nullptr,
       "* Ты прочел журнал скаута, но так ничего и не понял (Интелект не менее 3).", std::nullopt, true},
      {"guns magazine needs no Intelligence", 19, [](GameState& s) { s.Intelligence = 1; s.WeaponSkill = 9; },
       [](GameState& s) { s.WeaponSkill = 10; }, "* Ты научился лучше обращаться с оружием...", std::nullopt, true},
      {"guns magazine at 10", 19, [](GameState& s) { s.WeaponSkill = 10; }, nullptr,
       "* В этих журналах нет ничего, чего бы ты  не знал...", std::nullopt, true},
      {"science book", 23, [](GameState& s) { s.Intelligence = 6; s.ScienceSkill = 9; },
       [](GameState& s) { s.ScienceSkill = 10; }, "* Ты стал лучше разбираться в науке...", std::nullopt, true},
      {"science book at 10", 23, [](GameState& s) { s.Intelligence = 6; s.ScienceSkill = 10; }, nullptr,
       "* Ничего научного в этих книгах нет...", std::nullopt, true},
      {"science book, too dim", 23, nullptr, nullptr,
       "* Ты прочел научную книгу, но так ничего и не понял (Интелект не менее 6)...", std::nullopt, true},
      {"adult magazine", 18, nullptr, nullptr, "",
       "Пролистав  журнал, ты понял, что девушки теперь уже не те, что были в то время, когда тебе было "
       "семнадцать...",
       false},
      {"Geiger counter", 24, [](GameState& s) { s.RadStep = 7; }, nullptr, "",
       "* На миниатюрном дисплее счетчика мерцает цифра: 7...", false},
      {"RadAway on a small dose", 26, [](GameState& s) { s.RadDose = 5; }, [](GameState& s) { s.RadDose = 0; }, "",
       "* Рад-эвей не дал никакого эффекта.", true},
      {"RadAway on a large dose", 26, [](GameState& s) { s.RadDose = 30; }, [](GameState& s) { s.RadDose = 20; },
       "", std::nullopt, true},
      {"holodisk", 27, nullptr, nullptr, "",
       "* У тебя нет Пип-боя. Именно по этой причине ты не можешь сцитать  информацию с этого голодиска.", false},
      {"jet", 29, nullptr,
       [](GameState& s) {
         s.Agility = 7;
         s.Addictions[1] = 1;
       },
       "", "* Ты принял наркотик под названием Джет. Тобой овладела жажда движения...", true, true},
      {"jet while taken", 29, [](GameState& s) { s.Addictions[1] = 1; }, nullptr, "",
       "* Ты и так уже под кайфом...", false},
      {"jet while addicted, up to 10", 29, [](GameState& s) { s.Addictions[1] = 2; s.Agility = 9; },
       [](GameState& s) {
         // Jet adds 2, but 9 + 2 stops at 10. The entry goes from 2 back to 1, so an addicted
         // character can take another dose, and the timer has to start again for it.
         s.Agility = 10;
         s.Addictions[1] = 1;
       },
       "", "* Ты принял наркотик под названием Джет. Тобой овладела жажда движения...", true, true},
      {"buffout", 30, nullptr,
       [](GameState& s) {
         s.Strength = 7;
         s.Addictions[2] = 1;
       },
       "", "* Приняв Буффаут ты почувствовал, как напряглись мышцы твоего тела...", true, true},
      {"buffout while taken", 30, [](GameState& s) { s.Addictions[2] = 1; }, nullptr, "",
       "* Нельзя принимать буффаут таблетку за таблеткой. Эффект от прошлой дозы еще не прошел.", false},
      {"mentats", 31, nullptr,
       [](GameState& s) {
         s.Intelligence = 7;
         s.Addictions[3] = 1;
       },
       "", "* Ты принял Ментат. Кто-то попал под конкретный загруз...", true, true},
      {"mentats while taken", 31, [](GameState& s) { s.Addictions[3] = 1; }, nullptr, "",
       "* Эффект от первой дозы еще не прошел. Не увлекайся, ато мозги лопнут.", false},
      {"ammunition for the sniper rifle", 32, [](GameState& s) { s.HandItem = 10; s.HandRounds = 3; },
       [](GameState& s) { s.HandRounds = 10; s.Ammo = 10; }, "* Оружие перезаряжено.", std::nullopt, true},
      {"ammunition with a non-weapon in hand", 32, [](GameState& s) { s.HandItem = 5; s.HandRounds = 3; },
       [](GameState& s) { s.Ammo = 3; }, "* Оружие перезаряжено.", std::nullopt, true},
      {"beer", 33, nullptr, nullptr, "",
       "* Ты выпил пивка. Оно показалось тебе немного горячим. Надо сказать  не самое приятное ощущение...", true},
      {"booze", 34, nullptr, nullptr, "",
       "* Ты выпил буза и почуствовал полное удоволетворение. Этот буз - хорошая штука...", true},
  };
  return cases;
}

TEST_F(ItemsTest, UsingEachKindOfItem) {
  OpenInventory();
  Form1& f = F();
  for (const UseCase& c : UseCases()) {
    SCOPED_TRACE(c.name);
    Advance(1000);  // no double click with the last case
    // Must follow the Advance, since the chance counters move with time. It sets Roll10 back to 4
    // and undoes what the previous row did to the character.
    Character();
    // The 5 in slot 1 shows whether the gap was closed: it moves to slot 0 when the item is used
    // up and stays where it is otherwise.
    SetInventory({c.code, 5});
    if (c.given) c.given(S());
    // A drug in an earlier row leaves this timer running. Without the stop, the check of Enabled
    // below would see that row's start instead of this one's.
    f.AddictTimer.Stop();
    f.RefreshItemLists();
    // Taken after the refresh, so that whatever the refresh changes is already in the copy and the
    // comparison sees the use alone.
    GameState expected = S();
    if (c.effect) c.effect(expected);
    if (c.consumed) {
      expected.InvItems[0] = 5;
      expected.InvItems[1] = 0;
    }
    const std::string logBefore = Log();
    // The rows share one main window, so its log and sound counter keep growing. They are compared
    // with their values just before the click, not with zero.
    const int reloads = f.PipSound2.Starts();

    // Clicks directly instead of through Use(), which lets a second pass first. The counters would
    // move on in that second and no longer match the expected copy.
    App().DoubleClickOn(f.Inv[0]);

    // A row without an answer expects the item's own description, which the click leaves on show.
    // A row with one expects the description replaced by it.
    EXPECT_EQ(Description(), c.answer ? *c.answer : *InventoryText(c.code, 0));
    if (c.log.empty())
      EXPECT_EQ(Log(), logBefore);
    else
      EXPECT_TRUE(Logged(c.log)) << Log();
    // Has to come after the use, when the procedures have left their final values in the scratch
    // members.
    TakeScratch(expected, S());
    EXPECT_TRUE(S() == expected);
    EXPECT_EQ(f.Inv[0].Picture(), Pic(S().InvItems[0]));
    EXPECT_EQ(f.Inv[1].Picture(), Pic(S().InvItems[1]));
    EXPECT_EQ(f.AddictTimer.Enabled(), c.startsAddictTimer);
    // Character() writes HP into the state without touching the label, so the label is compared
    // just where a row has an effect and ends at an HP other than 30.
    if (c.effect && expected.HP != 30) {
      EXPECT_EQ(f.GameScreenHP.Caption, std::to_string(S().HP));
    }
    // The reload fills the sniper rifle from 3 to 10 and shows 10. With the stimpak in hand there
    // is no magazine to fill, so HandRounds stays 3 and Ammo takes that 3.
    if (c.code == ItemAmmoPack) {
      EXPECT_EQ(f.GameScreenAmmo.Caption, std::to_string(S().Ammo));
    }
    EXPECT_EQ(f.PipSound2.Starts() - reloads, c.code == ItemAmmoPack ? 1 : 0);
  }
}

TEST_F(ItemsTest, ItemsWithoutAUseStayAndChangeNothing) {
  OpenInventory();
  for (int code : {20, 21, 22, 25, 35, 36, 38, 40}) {
    Advance(1000);
    SetInventory({code, 5});
    GameState before = S();
    const std::string logBefore = Log();
    // No time may pass between the copy and the click, or the running counters would make the
    // states differ.
    UseNow(0);
    TakeScratch(before, S());
    EXPECT_TRUE(S() == before) << code;
    EXPECT_EQ(Log(), logBefore) << code;
    EXPECT_EQ(Description(), *InventoryText(code, 0)) << code;
  }
}

TEST_F(ItemsTest, EquippingSwapsTheWeaponIntoTheHandWithItsRounds) {
  Form1& f = F();
  // The weapon in slot 1 has 12 rounds of its own. Once it is in the hand the list closes to 32,
  // 5, and the old weapon with its 30 rounds takes the first empty slot, 2.
  SetInventory({32, 2, 5}, {0, 12, 0});
  OpenInventory();
  Use(1);
  EXPECT_EQ(S().HandItem, 2);
  EXPECT_EQ(S().HandRounds, 12);
  EXPECT_EQ(S().Ammo, 12);
  EXPECT_EQ(f.GameScreenAmmo.Caption, "12");
  // The old weapon goes to the end of the list with its rounds.
  EXPECT_EQ(Items(), (std::vector<int>{32, 5, 1}));
  EXPECT_EQ(Rounds(), (std::vector<int>{0, 0, 30}));
  EXPECT_EQ(S().WeaponDmgMin, 4);
  EXPECT_EQ(S().WeaponDmgMax, 18);
  EXPECT_EQ(f.AllowToShootTimer.Interval(), 900);
  EXPECT_EQ(f.HandSlot.Picture(), Pic(2));
  EXPECT_EQ(f.Inv[1].Picture(), Pic(5));
  EXPECT_EQ(f.Inv[2].Picture(), Pic(1));
  // Closing the inventory sets the shooting interval again: the 900 ms given at the equip become
  // 800.
  CloseInventory();
  EXPECT_EQ(f.AllowToShootTimer.Interval(), 800);
}

// A weapon taken into the hand, as the player meets it: an ammo pack fills it
// to its own magazine on the game screen, and its shots roll the damage of
// its own range while the chance counters run.
TEST_F(ItemsTest, AWeaponInHandReloadsToItsMagazineAndRollsItsOwnDamage) {
  const struct {
    int code;
    const char* magazine;
    int dmgMin, dmgMax;
  } cases[] = {
      {ItemM3A1, "30", 2, 6},
      {ItemSawedOff, "2", 3, 12},
      {ItemGaussRifle, "10", 13, 40},
      {ItemStimpak, "7", 2, 6},  // not a weapon: no rounds, the old range stays
  };
  Form1& f = F();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Character();
    S().Strength = 8;
    // A known range to start from. The three weapons must replace it, while the stimpak row must
    // still find 2 to 6 at the end.
    S().WeaponDmgMin = 2;
    S().WeaponDmgMax = 6;
    S().HandItem = 0;
    // Shows in the stimpak row, where the hand stays without a weapon: the reload has no magazine
    // size to use, so the ammo label reads these 7 rounds.
    S().HandRounds = 7;
    SetInventory({c.code, ItemAmmoPack});
    OpenInventory();
    Use(0);
    CloseInventory();
    f.GameBox.Visible = true;
    // The pack is used by a key on the game screen this time, with the mouse over the scene, so
    // the reload runs without the inventory open.
    App().MoveOver(f.GameBox);
    Key(65);
    EXPECT_TRUE(Logged("* Оружие перезаряжено."));
    EXPECT_EQ(f.GameScreenAmmo.Caption, c.magazine);
    Advance(100);  // a counter below the new range climbs into it first
    // The bounds start the wrong way round, far outside the ranges, so the first sample sets both
    // of them.
    int low = 1000, high = -1000;
    // Both ends must be met exactly, not merely kept to. The widest range, 13 to 40, has 28
    // values, which 200 samples one millisecond apart leave ample room to run through.
    for (int tick = 0; tick < 200; ++tick) {
      Advance(1);
      low = std::min<int>(low, S().WeaponDmgRoll);
      high = std::max<int>(high, S().WeaponDmgRoll);
    }
    EXPECT_EQ(low, c.dmgMin);
    EXPECT_EQ(high, c.dmgMax);
  }
}

TEST_F(ItemsTest, TheSniperRifleAndTheSawnOffAreSlowUntilTheInventoryCloses) {
  Form1& f = F();
  S().Strength = 7;
  // Both weapons get a long interval at the equip and a shorter one at closing: 2300 then 1100 ms
  // for code 10, and 1500 then 900 for code 14. Strength 7 is enough for either.
  for (auto [code, atEquip, afterClose] : {std::tuple{10, 2300, 1100}, std::tuple{14, 1500, 900}}) {
    SetInventory({code});
    OpenInventory();
    Use(0);
    EXPECT_EQ(f.AllowToShootTimer.Interval(), atEquip) << code;
    CloseInventory();
    EXPECT_EQ(f.AllowToShootTimer.Interval(), afterClose) << code;
  }
}

TEST_F(ItemsTest, TooLittleStrengthForAWeaponIsRefusedWithItsMessage) {
  OpenInventory();
  for (int code : {1, 2, 3, 4, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17}) {
    // The limit comes from the weapon's own entry, so the test follows a change in the catalogue.
    // It tries one point below the limit, then the limit itself. A code added to the list must be
    // one that FindWeapon knows.
    const int needed = FindWeapon(code)->minStrength;
    Advance(1000);
    Character();
    S().Strength = needed - 1;
    // The 7 rounds belong to the weapon in slot 0. The comparison after the refusal therefore also
    // shows that neither list nor hand lost or swapped any rounds.
    SetInventory({code, 5}, {7, 0});
    GameState before = S();
    const int interval = F().AllowToShootTimer.Interval();
    UseNow(0);
    EXPECT_TRUE(Logged("* Недостаточный показатель силы для этого оружия...")) << code;
    TakeScratch(before, S());
    EXPECT_TRUE(S() == before) << code;
    EXPECT_EQ(F().AllowToShootTimer.Interval(), interval) << code;
    // Just strong enough: it goes to the hand.
    S().Strength = needed;
    Use(0);
    EXPECT_EQ(S().HandItem, code);
  }
}

TEST_F(ItemsTest, EquippingWithEveryInventorySlotTakenDoesNothingAtAll) {
  std::vector<int> full(31, 5);
  // Taking the weapon out would free its own slot for the old one, yet the equip needs an empty
  // slot beforehand and leaves everything as it was. Strength 8 rules out the other refusal, which
  // would write to the log.
  full[4] = 16;
  SetInventory(full);
  S().Strength = 8;
  OpenInventory();
  Advance(1000);
  const int interval = F().AllowToShootTimer.Interval();
  GameState before = S();
  const std::string logBefore = Log();
  UseNow(4);
  TakeScratch(before, S());
  EXPECT_TRUE(S() == before);
  EXPECT_EQ(Log(), logBefore);
  EXPECT_EQ(F().AllowToShootTimer.Interval(), interval);
}

TEST_F(ItemsTest, TheRadioAtTheSlaversGateWithTheFrequencyKnownSendsTheGuardsAway) {
  Form1& f = F();
  S().SceneNo = 45;
  // At 100 the frequency is known and the radio works in scene 45. The use moves the flag on to
  // 101, and with 101 the same radio does nothing, as the next test shows. The radio itself is not
  // used up.
  S().QuestFlags[16] = 100;
  f.Enemy[1].Visible = true;
  f.Enemy[2].Visible = true;
  SetInventory({39});
  OpenInventory();
  Use(0);
  EXPECT_EQ(f.EnemyTalk[1].Caption, "Ох, черт!");
  EXPECT_EQ(f.EnemyTalk[2].Caption, "Оттянемся на ура!");
  EXPECT_FALSE(f.Enemy[1].Visible);
  EXPECT_FALSE(f.Enemy[2].Visible);
  EXPECT_TRUE(f.ExitGridToMap2.Visible);
  EXPECT_TRUE(Logged("* Пщшт... Обнаружен отряд рейнджеров на западе! Немедленно убрать! ...Пщшт"));
  EXPECT_EQ(S().QuestFlags[16], 101);
  EXPECT_EQ(Items(), (std::vector<int>{39}));
}

TEST_F(ItemsTest, TheRadioWithoutTheFrequencyOrAwayFromTheGateStaysAndNeverGoesToTheHand) {
  struct Case {
    int flag, scene;
    std::string log;
  };
  const Case cases[] = {
      {0, 45, "* Ты не знаешь частоту, на которую настроены их рации."},
      {99, 9, "* Ты не знаешь частоту, на которую настроены их рации."},
      {100, 9, ""},
      {101, 45, ""},
  };
  OpenInventory();
  // The flag is looked at before the scene: 99 in scene 9 still gives the message about the
  // frequency. With 100 away from scene 45, or with 101 in it, the use is silent.
  for (const Case& c : cases) {
    Advance(1000);
    Character();
    S().QuestFlags[16] = c.flag;
    S().SceneNo = c.scene;
    SetInventory({39, 5});
    GameState before = S();
    const std::string logBefore = Log();
    UseNow(0);
    if (c.log.empty())
      EXPECT_EQ(Log(), logBefore) << c.flag;
    else
      EXPECT_TRUE(Logged(c.log)) << c.flag;
    TakeScratch(before, S());
    EXPECT_TRUE(S() == before) << c.flag;  // the hand keeps its weapon
  }
}

TEST_F(ItemsTest, EachSwitchingOnOfTheAddictionTimerGivesOneStepFiftySecondsLater) {
  Form1& f = F();
  EXPECT_EQ(f.AddictTimer.Interval(), 50000);
  EXPECT_FALSE(f.AddictTimer.Enabled());
  // One below 5, the step at which jet is checked, so that the first run of the timer already
  // brings the addiction.
  S().AddictTick = 4;
  SetInventory({29, 30});
  OpenInventory();
  Use(0);  // jet
  ASSERT_TRUE(f.AddictTimer.Enabled());
  Advance(10000);
  // The jet was used up and the list closed, so the buffout now lies in slot 0.
  Use(0);  // buffout, while the timer runs: no second step, no delay
  // Use() lets 1000 ms pass before its click, so 10000 + 1000 + 38999 makes 49999 ms since the
  // jet. The next millisecond completes the interval, which the buffout did not restart.
  Advance(38999);
  EXPECT_EQ(S().AddictTick, 4);
  Advance(1);
  EXPECT_EQ(S().AddictTick, 5);
  EXPECT_FALSE(f.AddictTimer.Enabled());
  EXPECT_EQ(S().Addictions[1], 2);
  // The jet had raised Agility from 5 to 7, and the addiction takes 3, which leaves 4, one less
  // than before the dose.
  EXPECT_EQ(S().Agility, 7 - 3);
  EXPECT_TRUE(Logged("* Ты получил наркозависимость от джета."));
  // Ten more intervals bring no further step, because the timer switched itself off and nothing
  // was taken to start it again.
  Advance(500000);
  EXPECT_EQ(S().AddictTick, 5);
  // The buffout waits for the step at 10.
  EXPECT_EQ(S().Addictions[2], 1);
  EXPECT_EQ(S().Strength, 7);
}

TEST_F(ItemsTest, TheAddictionStepsCheckJetAndHerbsAtFiveTheOthersAtTenAndGoRound) {
  Form1& f = F();
  GameState& s = S();
  s.Addictions = {1, 1, 1, 1};
  s.AddictTick = 8;
  // Starts the timer by hand, as taking a drug would, and waits out its 50 s. The check at the end
  // confirms that one start gave one step and no more.
  auto step = [&] {
    f.AddictTimer.Start();
    Advance(50000);
    EXPECT_FALSE(f.AddictTimer.Enabled());
  };
  const std::string logBefore = Log();
  step();  // 9: only the counter moves
  EXPECT_EQ(s.AddictTick, 9);
  EXPECT_EQ((std::vector<int>(s.Addictions.begin(), s.Addictions.end())), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(Log(), logBefore);
  step();  // 10: buffout and mentats
  EXPECT_EQ(s.AddictTick, 10);
  EXPECT_EQ((std::vector<int>(s.Addictions.begin(), s.Addictions.end())), (std::vector<int>{1, 1, 2, 2}));
  // Both values fall by 3 from the fixture's 5. The bonus of a real dose is missing here because
  // the Addictions entries were set directly.
  EXPECT_EQ(s.Strength, 2);
  EXPECT_EQ(s.Intelligence, 2);
  // The whole log is compared, so this also fixes the order of the two messages and shows that the
  // steps wrote nothing else.
  EXPECT_EQ(Log(), "* Ты получил наркозависимость от буффаута.\r\n* Ты получил наркозависимость от ментата.\r\n");
  step();  // after 10 comes 1
  EXPECT_EQ(s.AddictTick, 1);
  for (int i = 0; i < 3; ++i) step();
  EXPECT_EQ(s.AddictTick, 4);
  EXPECT_EQ(s.Agility, 5);
  step();  // 5: the dizziness is over and the jet turns into an addiction
  EXPECT_EQ(s.AddictTick, 5);
  EXPECT_EQ((std::vector<int>(s.Addictions.begin(), s.Addictions.end())), (std::vector<int>{0, 2, 2, 2}));
  // The end of the dizziness gives back the point that the herbs had cost: 2 from the mentats step
  // becomes 3.
  EXPECT_EQ(s.Intelligence, 3);
  EXPECT_EQ(s.Agility, 2);
  EXPECT_TRUE(Logged("* Ты получил наркозависимость от джета."));
  // A drug addicted already is not punished again.
  for (int i = 0; i < 5; ++i) step();
  // The counter has gone from 5 to 10 and passed the second check again. Buffout and mentats stand
  // at 2 by now, so Strength and Intelligence keep their values.
  EXPECT_EQ(s.AddictTick, 10);
  EXPECT_EQ(s.Strength, 2);
  EXPECT_EQ(s.Intelligence, 3);
}

}  // namespace
}  // namespace korvessa::testing
