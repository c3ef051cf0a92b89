#include "tests/support/game_fixture.h"

#include <cstdlib>

#include "bench/route.h"
#include "core/letters.h"

namespace korvessa::testing {

namespace fs = std::filesystem;

int CountNear(const plat::Surface& s, plat::Rect r, plat::Color c, int tolerance) {
  // Clipping first keeps every read inside the surface; a rectangle wholly outside counts 0.
  r = r.Intersect({0, 0, s.Width(), s.Height()});
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) {
      std::uint32_t p = s.Get(x, y);
      // The channels are made int before subtracting, since an unsigned difference would wrap. The
      // tolerance is inclusive: 250 against 255 counts at 5 but not at 4.
      n += std::abs(int((p >> 16) & 0xFF) - plat::RedOf(c)) <= tolerance &&
           std::abs(int((p >> 8) & 0xFF) - plat::GreenOf(c)) <= tolerance &&
           std::abs(int(p & 0xFF) - plat::BlueOf(c)) <= tolerance;
    }
  return n;
}

int InkDepth(const plat::Label& l, const std::string& text) {
  const plat::Rect r = l.PixelRect();
  // Four label heights leave room for text that overflows, which the real label would cut.
  // Scanning from the bottom, lowest ink in row 17 gives a depth of 18.
  plat::Surface s(r.w, r.h * 4, 0xFF000000u);
  const plat::Rect all{0, 0, s.Width(), s.Height()};
  plat::DrawText(s, text, all, plat::TextStyle{l.Font, plat::kWhite, l.Alignment}, !l.AutoSize, all);
  for (int y = s.Height() - 1; y >= 0; --y)
    for (int x = 0; x < s.Width(); ++x)
      if ((s.Get(x, y) & 0xFFFFFFu) != 0) return y + 1;
  return 0;
}

const talk::NodeTable& EveryTalkNode() {
  // The table is built over a span of this vector, so the vector is static too and is not changed
  // afterwards.
  static const std::vector<talk::Node> nodes = [] {
    std::vector<talk::Node> all;
    const talk::NodeTable& game = talk::GameNodes();
    for (int n = 1; n <= 3666; ++n) {
      const talk::Node* known = game.Find(n);
      talk::Node node = known ? *known : talk::Node{};
      node.number = n;
      all.push_back(node);
    }
    return all;
  }();
  static const talk::NodeTable table({std::span<const talk::Node>(nodes)});
  return table;
}

void GameTest::SetUp() {
  TearDown();  // a test may start the program afresh by calling SetUp again
  folder_ = MakeScratchProgramFolder();
  plat::SetProgramFolder(folder_);
  app_ = plat::App::CreateHeadless();
  game_ = std::make_unique<Game>(*app_);
}

void GameTest::TearDown() {
  game_.reset();
  app_.reset();
  RemoveScratchProgramFolder(folder_);
  // An empty path keeps a second TearDown from acting on the folder already removed.
  folder_.clear();
}

void GameTest::StartToMainMenu() {
  game_->Start();
  Advance(850);
  ASSERT_NE(game_->LoadedMainWindow(), nullptr);
  ASSERT_TRUE(F().MainMenu.EffectivelyVisible());
}

void GameTest::StartOnGameScreen() {
  StartToMainMenu();
  F().MainMenu.Visible = false;
  F().GameBox.Visible = true;
}

void GameTest::CreateCharacter(const std::string& name, int statIndex) {
  bench::MakeCharacter(*app_, F(), name, statIndex);
}

namespace {

// The smallest size the sheet takes for a name, 8 pixels: smaller ones do
// not read well.
constexpr double kSmallestNamePoints = 6.75;

bool HoldsInLabel(const plat::Label& label, const std::string& text) {
  const plat::Rect box = label.PixelRect();
  return plat::MeasureTextHeight(label.Font, text, box.w, true) <= box.h;
}

// The sheet is up in view mode, and the name label's text lies within its
// box, clear of its neighbours, in a size that reads well.
void ExpectNameLabelInItsRoom(Form1& f) {
  ASSERT_TRUE(f.CharFRM.Visible);
  const plat::Label& label = f.NameLabel;
  EXPECT_TRUE(label.Visible);
  EXPECT_FALSE(f.YourName.Visible);
  const plat::Rect box = label.PixelRect();
  EXPECT_GT(InkDepth(label), 0);
  EXPECT_LE(InkDepth(label), box.h);
  for (const std::string& line : plat::TextLines(label.Font, label.Caption, box.w, true))
    EXPECT_LE(plat::MeasureText(label.Font, line), box.w) << line;
  EXPECT_GE(label.Font.points, kSmallestNamePoints);
  // Its room ends before the first stat and the divider.
  const plat::Control* neighbours[] = {&f.SkillLbl[7], &f.SkillLbl[0], &f.SkillLbl[15], &f.ST};
  for (const plat::Control* c : neighbours)
    EXPECT_TRUE(box.Intersect(c->PixelRect()).Empty()) << c->Name() << c->Index();
  EXPECT_LT(box.x + box.w, f.Line2.X1 / plat::kTwipsPerPixel + f.CharFRM.PixelRect().x);
}

}  // namespace

void GameTest::ExpectNameShownWhole(const std::string& name) {
  Form1& f = F();
  SCOPED_TRACE(name.substr(0, 60));
  ExpectNameLabelInItsRoom(f);
  EXPECT_TRUE(f.NameLabel.Caption == name) << f.NameLabel.Caption.substr(0, 60);
  // A short name keeps the sheet's own size.
  if (plat::MeasureText(f.SkillLbl[15].Font, name) <= f.NameLabel.PixelRect().w) {
    EXPECT_EQ(f.NameLabel.Font.points, f.SkillLbl[15].Font.points);
  }
}

void GameTest::ExpectNameShownCut(const std::string& name) {
  Form1& f = F();
  SCOPED_TRACE(name.substr(0, 60));
  ExpectNameLabelInItsRoom(f);
  const plat::Label& label = f.NameLabel;
  // No size that reads well shows it whole.
  EXPECT_FALSE(HoldsInLabel(label, name));
  EXPECT_EQ(label.Font.points, kSmallestNamePoints);
  const std::string ellipsis = "…";
  const std::string& shown = label.Caption;
  ASSERT_TRUE(shown.ends_with(ellipsis)) << shown;
  const std::string kept = shown.substr(0, shown.size() - ellipsis.size());
  EXPECT_TRUE(name.starts_with(kept)) << shown;
  EXPECT_GT(Letters(kept), 10u) << "most of the room holds letters";
  // Cut as late as the label allows (where the next letter is no blank).
  const std::string longer = std::string(FirstLetters(name, Letters(kept) + 1)) + ellipsis;
  EXPECT_FALSE(HoldsInLabel(label, longer)) << longer;
}

std::string GameTest::Message() {
  Form1& f = F();
  return f.MisgBox.Visible ? f.MsgBoxMsg.Caption : "";
}

}  // namespace korvessa::testing
