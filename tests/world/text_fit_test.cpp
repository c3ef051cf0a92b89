// At the game's font metrics the texts fit the labels their designs made for
// them. Above all the log: it keeps its two newest entries, and both fit it
// whole, so the newest line, the one that matters, is never cut at the
// label's bottom edge.
#include <algorithm>
#include <set>

#include "items/catalogue.h"
#include "items/skills.h"
#include "tests/world/world_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

constexpr int kScenes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16};
constexpr int kUnits[] = {0, 1, 2, 3, 11};

class TextFitTest : public WorldTest {
 protected:
  void ExpectWhole(const std::string& what) {
    const Label& log = F().MsgBoxLbl;
    const int depth = InkDepth(log);
    EXPECT_GT(depth, 0) << what;
    EXPECT_LE(depth, log.PixelRect().h) << what << ": the log reads\n" << log.Caption;
  }
  // The entry the log got last, without its line break.
  std::string Newest() {
    const std::string& log = F().MsgBoxLbl.Caption;
    const size_t star = log.rfind("* ");
    return star == std::string::npos ? "" : log.substr(star, log.size() - star - 2);
  }
  void Look(int scene, int unit) {
    S().SceneNo = scene;
    S().SelectedUnit = unit;
    F().LookAtUnit();
  }
  void SetUpScene(int scene) {
    S().SceneNo = scene;
    S().QuietScene = 0;
    F().SetupScene();
  }
};

// The way a new player goes: the outpost, a look at Korgan, Klamath, and then
// every screen with a look at everyone on it.
TEST_F(TextFitTest, TheNewestLineStaysInsideTheLogOnTheWayThroughTheTowns) {
  StartOnMap();
  Advance(40 * 228);
  Enter();
  ASSERT_EQ(S().SceneNo, 9);
  ExpectWhole("the outpost");
  Look(9, 11);
  ExpectWhole("a look at Korgan");
  ArriveAt(23);
  ASSERT_EQ(S().SceneNo, 1);
  EXPECT_EQ(Newest().rfind("* Ты добрался", 0), 0u) << Newest();
  ExpectWhole("Klamath after the outpost");
  for (int scene : kScenes) {
    SetUpScene(scene);
    ExpectWhole("screen " + std::to_string(scene));
    for (int unit : kUnits) {
      Look(scene, unit);
      ExpectWhole("a look at unit " + std::to_string(unit) + " of screen " + std::to_string(scene));
    }
  }
}

// The longest lines the log is given, whatever logs them, one after the other
// in either order.
TEST_F(TextFitTest, TheLongestEntriesFitTogetherInEitherOrder) {
  StartOnGameScreen();
  Form1& f = F();
  std::set<std::string> entries;
  auto keepNewest = [&] {
    if (!Newest().empty()) entries.insert(Newest());
  };
  for (int scene : kScenes) {
    SetUpScene(scene);
    keepNewest();
    for (int unit : kUnits) {
      Look(scene, unit);
      keepNewest();
    }
  }
  for (auto rows : {skills::ScienceRows(), skills::RepairRows(), skills::MedicineRows()})
    for (const skills::Row& row : rows)
      for (const auto& step : row.steps)
        if (step.text.rfind("* ", 0) == 0) entries.insert(std::string(step.text));
  ASSERT_GT(entries.size(), 100u);

  // Ranked by how deep each reaches alone, then by length.
  std::vector<std::pair<std::pair<int, size_t>, std::string>> ranked;
  for (const std::string& e : entries) {
    f.MsgBoxLbl.Caption = "";
    f.Log(e);
    ranked.push_back({{InkDepth(f.MsgBoxLbl), e.size()}, e});
  }
  std::sort(ranked.rbegin(), ranked.rend());
  ranked.resize(4);
  for (const auto& [da, a] : ranked)
    for (const auto& [db, b] : ranked) {
      if (a == b) continue;
      f.MsgBoxLbl.Caption = "";
      f.Log(a);
      f.Log(b);
      ASSERT_EQ(Newest(), b);
      ExpectWhole(a + " / " + b);
    }
}

// Every item's texts in the inventory's description box, a weapon's with its
// damage and rounds; and every trade name on the barter's one name line.
TEST_F(TextFitTest, ItemTextsFitTheInventoryAndTheBarter) {
  StartOnGameScreen();
  const Label& description = F().ItemDescription;
  const Label& name = F().BuySellItemName;
  const int line = InkDepth(name, "Йру");  // one line, as deep as it gets
  for (int code = 1; code <= kLastItemCode; ++code) {
    SCOPED_TRACE(code);
    for (const auto& text : {InventoryText(code, 30), HandText(code, 30)}) {
      if (text) {
        EXPECT_LE(InkDepth(description, *text), description.PixelRect().h) << *text;
      }
    }
    const Item* item = FindItem(code);
    ASSERT_NE(item, nullptr);
    EXPECT_LE(InkDepth(name, item->tradeName), line) << item->tradeName;
  }
}

// The inventory's summary at every count and at the money's ends: each
// caption stays on one line with its number, and the whole of it fits the box.
TEST_F(TextFitTest, TheInventorysSummaryKeepsEachCaptionWithItsNumber) {
  StartOnGameScreen();
  Form1& f = F();
  const Label& header = f.ItemDescription;
  const int width = header.PixelRect().w;
  for (int taken = 0; taken <= 31; ++taken)
    for (int money : {0, 7, 300, 1566, 32767}) {
      S().InvItems = {};
      for (int k = 0; k < taken; ++k) S().InvItems[k] = 5;
      S().Money = money;
      f.InvBtn_MouseDown();
      SCOPED_TRACE(header.Caption);
      const auto lines = TextLines(header.Font, header.Caption, width, true);
      auto lineWith = [&](const std::string& piece) {
        for (const std::string& l : lines)
          if (l.find(piece) != std::string::npos) return l;
        return std::string("(none)");
      };
      const std::string takenPiece = "Занято: " + std::to_string(taken) + ".";
      const std::string moneyPiece = "Деньги: " + std::to_string(money) + " монет.";
      EXPECT_NE(lineWith(takenPiece), "(none)");
      EXPECT_NE(lineWith(moneyPiece), "(none)");
      EXPECT_NE(lineWith(":" + std::to_string(31 - taken) + "."), "(none)");
      for (const std::string& l : lines) EXPECT_LE(MeasureText(header.Font, l), width) << l;
      EXPECT_LE(InkDepth(header), header.PixelRect().h);
      f.InvBtn_MouseUp();
    }
}

}  // namespace
}  // namespace korvessa::testing
