// Arrival at a map tile: what each tile leads to, the radiation of the road,
// the squad's raid, and the slavers' post in each of its states.
#include "tests/world/world_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

// Compares only the last characters of the log, so a check can name the newest line without
// knowing what was logged before it. The size test has to come first: with a tail longer than the
// text the unsigned subtraction would wrap, and compare would throw instead of giving false.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The map by rows: a digit is a wasteland tile with that ground picture.
const char* const kMapRows[7] = {"222222222", "222221200", "2A201K220", "220002000",
                                 "220O02002", "2222222DP", "202222002"};

// Walks the tiles in one game and resets nothing in its body between arrivals, so the checks of
// hidden panels and figures also cover what the tile before may have left on show.
TEST_F(WorldTest, EveryTileLeadsToTheScreenOfItsPlace) {
  StartOnMap();
  Form1& f = F();
  for (int k = 0; k <= 62; ++k) {
    SCOPED_TRACE("tile " + std::to_string(k));
    ArriveAt(k);
    // Nine tiles to a row: tile 23 is row 2, column 5, the 'K'; tile 39 is row 4, column 3, the
    // 'O'; tile 62 is the last character of the last row.
    const char place = kMapRows[k / 9][k % 9];
    EXPECT_FALSE(f.MapFrm.Visible);
    EXPECT_FALSE(f.MapFrmBox.Visible);
    EXPECT_TRUE(f.GameBox.Visible);
    EXPECT_EQ(S().MarkerLeft, StandLeft(k));
    EXPECT_EQ(S().MarkerTop, StandTop(k));
    switch (place) {
      case 'A':
        EXPECT_EQ(S().SceneNo, 45);
        EXPECT_TRUE(f.BattleFRM.Visible);
        EXPECT_EQ(f.BattleFRM.Picture(), Pic("\\Gfx\\Maps\\Arroyo1"));
        EXPECT_EQ(f.Music.SoundFile(), "\\Sound\\Music\\Arroyo.wav");
        break;
      case 'K':
      case 'O':
      case 'D': {
        // Only K, O and D reach this point, so the final alternative stands for D here and in the
        // choice of music below.
        const int scene = place == 'K' ? 1 : place == 'O' ? 9 : 4;
        const char* music = place == 'K'   ? "\\Sound\\Music\\Klamath1.wav"
                            : place == 'O' ? "\\Sound\\Music\\16follow.wav"
                                           : "\\Sound\\Music\\Den.wav";
        EXPECT_EQ(S().SceneNo, scene);
        EXPECT_TRUE(f.TownFRM.Visible);
        EXPECT_FALSE(f.BattleFRM.Visible);
        EXPECT_EQ(f.Music.SoundFile(), music);
        EXPECT_TRUE(f.ExitGridToMap.Visible);
        break;
      }
      case 'P':
        EXPECT_EQ(S().SceneNo, 0);
        EXPECT_TRUE(f.BattleFRM.Visible);
        EXPECT_EQ(f.BattleFRM.Picture(), Pic("\\Gfx\\Maps\\SA"));
        EXPECT_EQ(S().EncounterMode, 1);
        break;
      default: {
        // The digit character becomes an index into the ground pictures, '2' giving Ground[2]. A
        // new letter in the map needs its own case above, or it would index far outside them.
        const int ground = place - '0';
        EXPECT_EQ(S().SceneNo, 0);
        EXPECT_TRUE(f.BattleFRM.Visible);
        EXPECT_FALSE(f.TownFRM.Visible);
        EXPECT_EQ(f.BattleFRM.Picture(), f.Ground[ground].Picture());
        EXPECT_TRUE(f.ExitGridToMap2.Visible);
        // Tile 54 follows the slavers' fight at tile 53, so this is where figures left over from a
        // battle would be noticed; the mode of 0 below likewise has to replace the fight's 1.
        EXPECT_FALSE(f.Enemy[1].Visible);
        EXPECT_FALSE(f.Enemy[2].Visible);
        EXPECT_EQ(f.You.AnimSource(), f.YouStand.AnimSource());
        EXPECT_EQ(f.You.AnimLoops, 999);
        EXPECT_EQ(S().EncounterMode, 0);
        EXPECT_TRUE(Shows(f.LocPicture, 3));
      }
    }
  }
}

// The limit grows with the same roll that is added to the dose, so the roll cancels out and the
// dose before the step decides. With strength 5 and roll 7, a dose of 86 becomes 93, above 92, and
// 50 hit points drop to 43. With 3 hit points the loss stops at 1.
TEST_F(WorldTest, RadiationCostsItsStepOnceTheDoseIsAboveStrengthPlus80AndNeverTakesTheLastHitPoint) {
  StartOnMap();
  Form1& f = F();
  const struct {
    int strength, dose, roll, hp;
    int hpAfter;
  } cases[] = {
      {5, 85, 7, 50, 50},  // 92 is not above 5 + 7 + 80
      {5, 86, 7, 50, 43},
      {5, 86, 7, 3, 1},
      {5, 86, 1, 1, 1},
      {7, 87, 10, 20, 20},
      {7, 88, 10, 20, 10},
      {5, 0, 10, 50, 50},
  };
  for (auto c : cases) {
    SCOPED_TRACE("dose " + std::to_string(c.dose) + " roll " + std::to_string(c.roll));
    S().Strength = c.strength;
    S().RadDose = c.dose;
    S().HP = c.hp;
    f.MsgBoxLbl.Caption = "";
    // Tile 0 is plain wasteland and logs no arrival line, so the log can be compared in full
    // below.
    ArriveAt(0, c.roll);
    EXPECT_EQ(S().RadStep, c.roll);
    EXPECT_EQ(S().RadDose, c.dose + c.roll);
    EXPECT_EQ(S().HP, c.hpAfter);
    EXPECT_EQ(f.GameScreenHP.Caption, std::to_string(c.hpAfter));
    // Hit points alone can't tell whether radiation struck: with 1 hit point and a roll of 1 they
    // stay at 1, yet the lines are logged. The second condition catches that case. The logged
    // number is the roll, even where the floor of 1 makes the real loss smaller.
    if (c.hp != c.hpAfter || c.dose > c.strength + 80)
      EXPECT_EQ(f.MsgBoxLbl.Caption, "* На тебя действует радиоактивное облучение.\r\n* Ты потерял " +
                                         std::to_string(c.roll) + " очков здоровья.\r\n");
    else
      EXPECT_EQ(f.MsgBoxLbl.Caption, "");
  }
}

TEST_F(WorldTest, TheRaidUnderWaySucceedsWhenLuckIsAtLeastTheDieAndTheOutpostAlreadyShowsTheOutcome) {
  StartOnMap();
  Form1& f = F();
  const struct {
    int luck, roll, outcome;
  } cases[] = {{5, 5, 3}, {5, 6, 4}, {10, 10, 3}, {1, 2, 4}};
  for (auto c : cases) {
    // Each arrival replaces the 2 with an outcome, so the raid has to be put under way again for
    // every case.
    S().QuestFlags[36] = 2;
    S().Luck = c.luck;
    ArriveAt(39, c.roll);
    // A tie goes to the player: luck 5 against a die of 5 gives 3, against a 6 it gives 4.
    EXPECT_EQ(S().QuestFlags[36], c.outcome);
    // Korgan is back only when the raid succeeded.
    EXPECT_EQ(f.AddictMan.Visible, c.outcome == 3);
  }
  // Arroyo never settles it.
  S().QuestFlags[36] = 2;
  // Luck 10 against a die of 1 would win the raid wherever it is settled, so a cell still at 2
  // shows that this arrival did not roll for it.
  S().Luck = 10;
  ArriveAt(19, 1);
  EXPECT_EQ(S().QuestFlags[36], 2);
}

TEST_F(WorldTest, ArrivalInAKlamathOrTheDenLogsItsLineAndEveryTownArrivalEndsTheBattleMode) {
  StartOnMap();
  Form1& f = F();
  // Both values are set away from 0 so that the checks after the arrival prove they were cleared.
  S().QuestFlags[19] = 1;
  S().EncounterMode = 2;
  ArriveAt(23);
  EXPECT_EQ(S().QuestFlags[19], 0);
  EXPECT_EQ(S().EncounterMode, 0);
  EXPECT_TRUE(EndsWith(f.MsgBoxLbl.Caption,
                       "* Ты добрался до маленького фермерского городка под названием Кламат.\r\n"));
  EXPECT_TRUE(Shows(f.LocPicture, 3));

  ArriveAt(52);
  EXPECT_TRUE(EndsWith(f.MsgBoxLbl.Caption,
                       "* Наконец-то ты добрался до города. Это Ден. Столица наркоманов...\r\n"));
  // The outpost has no arrival line of its own, only its scene's.
  ArriveAt(39);
  // The whole log is compared: Klamath's line is gone by now, while the Den's line stayed when the
  // outpost added its own.
  EXPECT_EQ(f.MsgBoxLbl.Caption,
            "* Наконец-то ты добрался до города. Это Ден. Столица наркоманов...\r\n"
            "* Ты находишься на северо-западном аванпосте рейнджеров.\r\n");
}

TEST_F(WorldTest, ArroyoSetsUpTheGateAndLeavesTheMarkerAsThePressLeftIt) {
  StartOnMap();
  Form1& f = F();
  ArriveAt(19);
  EXPECT_EQ(S().SceneNo, 45);
  EXPECT_TRUE(f.BattleFRM.Visible);
  EXPECT_FALSE(f.TownFRM.Visible);
  // The gate has a mode of its own, unlike the 1 of the slavers' fight and the 0 of towns and
  // empty wasteland.
  EXPECT_EQ(S().EncounterMode, 2);
  EXPECT_TRUE(Shows(f.LocPicture, 4));
}

struct PostCase {
  int raid, postState;
  enum { Won, Lost, Ruins, Fight } shows;
  const char* line;  // the discovery line of a fight
};

// The raid's outcome is decided first: 3 or 4 shows the aftermath even with a post state of 2. For
// other raid values a state of 2 gives the ruins, and 0 or 1 gives the fight.
TEST_F(WorldTest, TheSlaversPostShowsTheRaidsAftermathItsRuinsOrItsFight) {
  const PostCase cases[] = {
      {3, 0, PostCase::Won, nullptr},
      {3, 1, PostCase::Won, nullptr},
      {3, 2, PostCase::Won, nullptr},
      {4, 0, PostCase::Lost, nullptr},
      {4, 2, PostCase::Lost, nullptr},
      {0, 2, PostCase::Ruins, nullptr},
      {1, 2, PostCase::Ruins, nullptr},
      {5, 2, PostCase::Ruins, nullptr},
      {0, 0, PostCase::Fight, "* Ух ты! Кажется это точка работорговцев...\r\n"},
      {1, 0, PostCase::Fight, "* А-га! Вот та точка работорговцев о которой говорил Силиус...\r\n"},
      {5, 0, PostCase::Fight, nullptr},
      {0, 1, PostCase::Fight, nullptr},
      {5, 1, PostCase::Fight, nullptr},
  };
  StartOnMap();
  Form1& f = F();
  for (const PostCase& c : cases) {
    SCOPED_TRACE("raid " + std::to_string(c.raid) + " post " + std::to_string(c.postState));
    S().QuestFlags[36] = c.raid;
    S().SlaverPostState = c.postState;
    // A fight adds to the reputations, so they start from zero in each case to keep the expected
    // line the same. The dose is cleared because radiation lines would otherwise get into a log
    // that is compared in full.
    S().RepKlamath = S().RepDen = S().RepPatrol = 0;
    S().RadDose = 0;
    // An earlier line is planted to tell apart the arrivals that add to the log from those that
    // start it afresh.
    f.MsgBoxLbl.Caption = "* Прежде.\r\n";
    ArriveAt(53);
    EXPECT_EQ(f.Music.SoundFile(), "\\Sound\\Music\\desert07.wav");
    const std::string& log = f.MsgBoxLbl.Caption;
    switch (c.shows) {
      case PostCase::Won:
      case PostCase::Lost:
        EXPECT_EQ(S().SceneNo, c.shows == PostCase::Won ? 11 : 10);
        EXPECT_TRUE(f.TownFRM.Visible);
        EXPECT_FALSE(f.BattleFRM.Visible);
        EXPECT_EQ(f.TownFRM.Picture(), Pic(c.shows == PostCase::Won ? "\\Gfx\\Maps\\sbsd" : "\\Gfx\\Maps\\sbrd"));
        EXPECT_TRUE(f.ExitGridToMap.Visible);
        // The aftermath leaves the post's state as it was, unlike a fight, which sets it to 1.
        EXPECT_EQ(S().SlaverPostState, c.postState);
        break;
      case PostCase::Ruins:
        EXPECT_EQ(S().SceneNo, 0);
        EXPECT_TRUE(f.BattleFRM.Visible);
        EXPECT_EQ(f.BattleFRM.Picture(), Pic("\\Gfx\\Maps\\sa1"));
        EXPECT_TRUE(f.ExitGridToMap2.Visible);
        EXPECT_FALSE(f.Enemy[1].Visible);
        EXPECT_FALSE(f.Enemy[2].Visible);
        EXPECT_EQ(f.You.AnimSource(), f.YouStand.AnimSource());
        EXPECT_EQ(log, "* Прежде.\r\n* Ты находишься там, где когда-то была торговая точка работорговцев...\r\n");
        EXPECT_EQ(S().RepPatrol, 0);
        break;
      case PostCase::Fight: {
        EXPECT_EQ(S().SceneNo, 0);
        // From here on the post counts as found, so a later arrival fights again but logs no
        // discovery line.
        EXPECT_EQ(S().SlaverPostState, 1);
        EXPECT_TRUE(f.BattleFRM.Visible);
        EXPECT_FALSE(f.ExitGridToMap2.Visible);
        const std::string reps = "* Ваша репутация повысилась. (Кламат = 5, Ден = 3, Рейнджеры = 6.\r\n";
        // A discovery line replaces the planted one; without it the reputation line is added after
        // the old text. Discovery takes a post state of 0 and a raid value of 0 or 1, so raid 5
        // logs none.
        EXPECT_EQ(log, (c.line ? std::string(c.line) : "* Прежде.\r\n") + reps);
        break;
      }
    }
  }
}

TEST_F(WorldTest, ThePostsFightSetsUpTheSlaverAndTheChiefAndRaisesTheReputationsAtEachArrival) {
  StartOnMap();
  Form1& f = F();
  S().MaxHP = 50;
  // The setup overwrites the slaver's last slot, so the 7 becomes 30, but it does not touch the
  // chief's slot 0, where the 9 is still expected below.
  S().EnemyLoot[2][0] = 9;  // left by an earlier battle
  S().EnemyLoot[1][5] = 7;
  ArriveAt(53, 7);
  // A reference, not a copy, so the checks after the second arrival read the state as it is then.
  const GameState& s = S();
  EXPECT_EQ(s.EncounterMode, 1);
  EXPECT_EQ(s.EnemyName[1], "Работорговец");
  EXPECT_EQ(s.EnemyName[2], "Начальник торговой точки");
  EXPECT_EQ((std::vector<int>{s.EnemyHP[1], s.EnemyHP[2], s.EnemyShots[1], s.EnemyShots[2]}),
            (std::vector<int>{30, 150, 50, 50}));
  EXPECT_EQ((std::vector<int>{s.EnemyDmgMin[1], s.EnemyDmgMax[1], s.EnemyDmgMin[2], s.EnemyDmgMax[2]}),
            (std::vector<int>{5, 10, 10, 28}));
  EXPECT_EQ(s.EnemyMoney[1], 107);
  EXPECT_EQ(s.EnemyMoney[2], 4000);
  EXPECT_EQ((std::vector<int>(s.EnemyLoot[1].begin(), s.EnemyLoot[1].end())),
            (std::vector<int>{12, 5, 5, 32, 32, 30}));
  EXPECT_EQ((std::vector<int>(s.EnemyLoot[2].begin(), s.EnemyLoot[2].end())),
            (std::vector<int>{9, 28, 25, 28, 28, 28}));
  EXPECT_EQ(f.EnemyShoot[1].AnimSource(), Anim("\\Gfx\\HMLthrA1"));
  EXPECT_EQ(f.EnemyDie[1].AnimSource(), Anim("\\Gfx\\HMLthrD1"));
  EXPECT_EQ(f.EnemyShoot[2].AnimSource(), Anim("\\Gfx\\NMLthrA1"));
  EXPECT_EQ(f.EnemyDie[2].AnimSource(), Anim("\\Gfx\\NMLthrD1"));
  for (int i = 1; i <= 2; ++i) {
    EXPECT_TRUE(f.Enemy[i].Visible);
    // The figures already carry their shooting animation, set to run once but stopped, so they
    // stand still until something starts it.
    EXPECT_EQ(f.Enemy[i].AnimSource(), f.EnemyShoot[i].AnimSource());
    EXPECT_EQ(f.Enemy[i].AnimLoops, 1);
    EXPECT_FALSE(f.Enemy[i].AnimPlaying());  // they hold their fire
  }
  EXPECT_EQ(f.You.AnimSource(), f.YouShoot.AnimSource());
  EXPECT_FALSE(f.You.AnimPlaying());
  EXPECT_EQ(f.SoundP2.SoundFile(), "\\Sound\\Sfx\\S");
  EXPECT_EQ(f.SoundP3.SoundFile(), "\\Sound\\Sfx\\S2");
  EXPECT_EQ(f.SoundEnemyDie.SoundFile(), "\\Sound\\Sfx\\D");

  // The first visit left the post unbeaten, so the fight is set up again and its reward is added
  // again: 5, 3 and 6 become 10, 6 and 12.
  ArriveAt(53, 7);
  EXPECT_EQ(s.RepKlamath, 10);
  EXPECT_EQ(s.RepDen, 6);
  EXPECT_EQ(s.RepPatrol, 12);
  EXPECT_TRUE(EndsWith(f.MsgBoxLbl.Caption,
                       "* Ваша репутация повысилась. (Кламат = 10, Ден = 6, Рейнджеры = 12.\r\n"));
}

}  // namespace
}  // namespace korvessa::testing
