// The default art against the game's own screens: every exit of a screen is
// drawn as a way out inside its rectangle and nothing else in the picture is
// drawn as one, and wherever a window lays text over a picture, what lies
// under the text is dark and even. The rectangles and the places of the text
// come from the game as it sets its screens up, not from copies of them.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "movies/form2.h"
#include "tests/support/game_fixture.h"
#include "tools/assetgen/art.h"
#include "tools/assetgen/catalogue.h"

namespace korvessa::testing {
namespace {

using namespace plat;

// The record of the ways a picture draws needs none of the generator's
// fonts (they only letter its signs and captions), so the generator's text is
// left closed here and the game's own text has the font library to itself.

constexpr int kPanelW = 429, kPanelH = 293;

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  bool Empty() const { return w <= 0 || h <= 0; }
  bool Inside(const Box& o) const { return x >= o.x && y >= o.y && Right() <= o.Right() && Bottom() <= o.Bottom(); }
  int Area() const { return Empty() ? 0 : w * h; }
  Box Common(const Box& o) const {
    const int l = std::max(x, o.x), t = std::max(y, o.y);
    return {l, t, std::min(Right(), o.Right()) - l, std::min(Bottom(), o.Bottom()) - t};
  }
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.x << ", " << b.y << ", " << b.w << " x " << b.h << ")";
}

// What of a box is on the panel.
Box OnPanel(Box b) {
  const int x = std::max(0, b.x), y = std::max(0, b.y);
  const int r = std::min(kPanelW, b.Right()), bottom = std::min(kPanelH, b.Bottom());
  return {x, y, r - x, bottom - y};
}
// An exit as the player can reach it: the part of its rectangle on the panel.
Box OnPanel(const Control& c) { return OnPanel(Box{c.Left, c.Top, c.Width, c.Height}); }
Box Of(const assetgen::Drawn& d) { return {d.x, d.y, d.w, d.h}; }

// The catalogue's name of the file a picture was read from.
std::string CataloguePath(const PictureRef& pic) {
  if (!pic) return "";
  std::string s = pic->source;
  std::replace(s.begin(), s.end(), '\\', '/');
  std::string lower = s;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
  const size_t at = lower.rfind("/gfx/");
  const assetcat::Entry* e = at == std::string::npos ? nullptr : assetcat::Find(s.substr(at));
  return e ? e->path : "";
}

void SaveShot(const Surface& s, const std::string& name) {
  if (const char* dir = std::getenv("KORVESSA_SCREENS_DIR")) SavePng(s, std::string(dir) + "/" + name + ".png");
}

// A screen as the player saw it once: its exits on the panel, and the ways
// out that the exits' own pictures drew there, each with its exit.
struct Seen {
  std::string shot;
  std::vector<Box> exits;
  std::vector<std::pair<Box, Box>> ownWays;  // the way, its exit
  // A fight whose way on the picture shows, barred by those who stand in it
  // (the sentries at Arroyo's gate, the turrets before the camp).
  bool barred = false;
  bool fight = false;
};

class ScreenArt : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartToMainMenu();
    F().YouShoot.LoadAnimation("\\Gfx\\HMCmbtA1");
    F().YouStand.LoadAnimation("\\Gfx\\HMCmbtSmgS");
    F().MainMenu.Visible = false;
    F().GameBox.Visible = true;
  }
  void Scene(int n) {
    S().SceneNo = n;
    F().SetupScene();
  }
  // The exits a screen shows now, by the picture it shows.
  void Note(const PictureBox& panel, std::initializer_list<const Control*> exits, const std::string& shot,
            bool fight, bool barred) {
    const std::string path = CataloguePath(panel.Picture());
    ASSERT_FALSE(path.empty()) << shot << " shows no picture of the set";
    Seen seen{shot, {}, {}, barred, fight};
    for (const Control* c : exits) {
      if (!c->Visible || OnPanel(*c).Empty()) continue;
      seen.exits.push_back(OnPanel(*c));
      if (c->Kind() != ControlKind::Image) continue;
      for (const assetgen::Drawn& w : assetgen::WaysOutOf(CataloguePath(static_cast<const Image*>(c)->Picture()))) {
        const Box way = OnPanel(Box{c->Left + w.x, c->Top + w.y, w.w, w.h});
        if (!way.Empty()) seen.ownWays.push_back({way, OnPanel(*c)});
      }
    }
    seen_[path].push_back(seen);
    SaveShot(App().Render(F().win), shot);
  }
  void NoteTown(const std::string& shot) {
    Form1& f = F();
    f.TownFRM.Visible = true;
    f.BattleFRM.Visible = false;
    Note(f.TownFRM, {&f.ExitGrid[0], &f.ExitGrid[1], &f.ExitGridToMap}, shot, false, false);
  }
  void NoteBattle(const std::string& shot, bool barred = false) {
    Form1& f = F();
    f.BattleFRM.Visible = true;
    Note(f.BattleFRM, {&f.ExitGridToMap2}, shot, true, barred);
  }

  // A wasteland fight with two bandits, the die at `roll`, met by a wanderer
  // of `outdoors` (Скиталец): forced on the player, or accepted at the prompt.
  void MeetBandits(int outdoors, int roll) {
    Form1& f = F();
    f.BattleFRM.Visible = false;
    S().OutdoorsSkill = outdoors;
    S().EncounterRoll = 3;
    S().Roll10 = roll;
    f.TimerForEncounter_Timer();
    Advance(4000);
    if (f.ExitBox.Visible) Click(f.Yea);
    ASSERT_EQ(S().EncounterMode, 1);
    ASSERT_TRUE(f.BattleFRM.EffectivelyVisible());
  }

  std::map<std::string, std::vector<Seen>> seen_;  // by picture, every state of its screens
};

// Every screen of the game, in each state that changes its exits: the art's
// record of the ways it drew is held against the rectangles the game set up.
// A background's way out may show while its exit is closed (a shut door, a
// gate whose sentries bar it), but a fight shows no way off the screen that
// the strip is not there to take.
TEST_F(ScreenArt, EveryExitIsDrawnAsAWayOutAndNothingElseIs) {
  Form1& f = F();
  // Fights in the wasteland: the strip is the way to flee only for a
  // wanderer of 9 or 10.
  const struct {
    int outdoors, roll;
    bool strip;
  } fights[] = {{5, 5, false}, {5, 2, false}, {10, 10, true}, {10, 2, true}};
  for (const auto& fight : fights) {
    MeetBandits(fight.outdoors, fight.roll);
    EXPECT_EQ(f.ExitGridToMap2.Visible, fight.strip);
    NoteBattle("fight-outdoors-" + std::to_string(fight.outdoors) + "-roll-" + std::to_string(fight.roll));
  }
  // The battle screen's strip before any fixed scene moves it: the wasteland,
  // the encounters and the slavers' post, whose own fight has no flight.
  for (int k = 0; k <= 2; ++k) {
    f.BattleFRM.SetPicture(f.Ground[k].Picture());
    f.ExitGridToMap2.Visible = true;
    NoteBattle("wasteland-" + std::to_string(k));
  }
  for (const char* post : {"\\Gfx\\Maps\\SA", "\\Gfx\\Maps\\sa1"}) {
    f.BattleFRM.LoadPicture(post);
    NoteBattle(post + 10);
  }
  f.ExitGridToMap2.Visible = false;
  f.BattleFRM.LoadPicture("\\Gfx\\Maps\\SA");
  NoteBattle("SA-fight");

  for (int scene : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16}) {
    Scene(scene);
    NoteTown("scene-" + std::to_string(scene));
  }
  // The back room's door while Becky lets the player in.
  S().QuestFlags[FlagBeckyStill] = 1;
  Scene(7);
  NoteTown("scene-7-back-room-open");
  // The tent after Zane's speech: the way to the robot.
  Scene(16);
  S().TalkNode = 500;
  f.ShowTalkNodeExtra();
  f.TalkFRM.Visible = false;
  NoteTown("scene-16-after-speech");

  // The gate, then its way on once the sentries let the player pass, then
  // the turrets, whose strip stays where the gate put it, and the robot.
  f.TownFRM.Visible = false;
  Scene(45);
  NoteBattle("scene-45", true);
  f.ExitGridToMap2.Visible = true;
  NoteBattle("scene-45-way-on");
  f.ExitGridToMap2.Visible = false;
  Scene(46);
  NoteBattle("scene-46", true);
  f.ExitGridToMap2.Visible = true;
  NoteBattle("scene-46-way-on");
  f.ExitGridToMap2.Visible = false;
  Scene(200);
  NoteBattle("scene-200");

  ASSERT_GE(seen_.size(), 20u);
  for (const auto& [path, states] : seen_) {
    SCOPED_TRACE(path);
    std::vector<Box> ways;
    for (const assetgen::Drawn& w : assetgen::WaysOutOf(path)) ways.push_back(Of(w));
    std::vector<Box> exits;
    for (const Seen& s : states) exits.insert(exits.end(), s.exits.begin(), s.exits.end());
    auto inAny = [](const Box& way, const std::vector<Box>& in) {
      return std::any_of(in.begin(), in.end(), [&](const Box& e) { return way.Inside(e); });
    };
    for (const Box& way : ways)
      EXPECT_TRUE(inAny(way, exits)) << "a way out drawn at " << way << " leads nowhere";
    for (const Seen& s : states) {
      SCOPED_TRACE(s.shot);
      if (s.fight && !s.barred) {
        for (const Box& way : ways) EXPECT_TRUE(inAny(way, s.exits)) << "the way out drawn at " << way << " is shut";
      }
      for (const auto& [way, exit] : s.ownWays)
        EXPECT_TRUE(way.Inside(exit)) << "the exit at " << exit << " draws a way at " << way << " outside itself";
      // Each exit shows the way at a glance: something drawn as one covers a
      // good part of it.
      for (const Box& e : s.exits) {
        auto covers = [&](const Box& way) { return way.Inside(e) && way.w * way.h * 6 >= e.w * e.h; };
        const bool shown = std::any_of(ways.begin(), ways.end(), covers) ||
                           std::any_of(s.ownWays.begin(), s.ownWays.end(), [&](const auto& o) { return covers(o.first); });
        EXPECT_TRUE(shown) << "the exit at " << e << " is not drawn as a way out";
      }
    }
  }
}

// The strip's way out, drawn over the fight at a wanderer of 10 and gone at
// 5: what the strip adds to the window lies inside it and covers a good part
// of it; a fight at 5 shows the ground alone there.
TEST_F(ScreenArt, AFightShowsItsWayOutInsideTheStripAndOnlyWhileTheStripIsThere) {
  Form1& f = F();
  for (int outdoors : {10, 5}) {
    SCOPED_TRACE("Скиталец " + std::to_string(outdoors));
    MeetBandits(outdoors, outdoors);
    const Surface shown = App().Render(f.win);
    const bool strip = f.ExitGridToMap2.Visible;
    f.ExitGridToMap2.Visible = false;
    const Surface ground = App().Render(f.win);
    f.ExitGridToMap2.Visible = strip;
    const Rect r = f.ExitGridToMap2.PixelRect().Intersect(f.BattleFRM.PixelRect());
    int inside = 0, outside = 0;
    for (int y = 0; y < shown.Height(); ++y)
      for (int x = 0; x < shown.Width(); ++x) {
        if (shown.Get(x, y) == ground.Get(x, y)) continue;
        const bool in = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
        ++(in ? inside : outside);
      }
    EXPECT_EQ(outside, 0);
    if (outdoors == 10) {
      EXPECT_GE(inside * 6, r.w * r.h) << "the strip draws too little of a way";
    } else {
      EXPECT_EQ(inside, 0);
    }
  }
}

// What the player searches on a shelf is the shelf: a hot spot that lies on
// a shelf the picture draws lies on it whole, not half on the wall beside it.
TEST_F(ScreenArt, AHotSpotOnAShelfLiesOnItWhole) {
  Form1& f = F();
  int onShelves = 0;
  auto check = [&](const std::string& where) {
    SCOPED_TRACE(where);
    const std::string path = CataloguePath(f.TownFRM.Picture());
    ASSERT_FALSE(path.empty());
    for (const assetgen::Drawn& d : assetgen::ShelvesOf(path)) {
      const Box shelf = Of(d);
      for (int i = 0; i <= 3; ++i) {
        const Box spot = OnPanel(f.MapUnit[i]);
        if (!f.MapUnit[i].Visible || spot.Empty()) continue;
        const int common = spot.Common(shelf).Area();
        if (common * 4 < spot.Area()) continue;  // not on this shelf
        ++onShelves;
        EXPECT_GE(common * 10, spot.Area() * 9) << "the hot spot " << i << " at " << spot << " and the shelf at " << shelf;
      }
    }
  };
  f.TownFRM.Visible = true;
  for (int scene : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16}) {
    Scene(scene);
    check("scene " + std::to_string(scene));
  }
  // The chief's shelf shows after his speech.
  S().TalkNode = 500;
  f.ShowTalkNodeExtra();
  check("scene 16 after the speech");
  EXPECT_GE(onShelves, 3) << "the outpost's two shelves and the chief's";
}

// --- text over pictures ------------------------------------------------------------

double Luma(Color argb) {
  return 0.3 * ((argb >> 16) & 255) + 0.59 * ((argb >> 8) & 255) + 0.11 * (argb & 255);
}

// What lies under a label's text in the composed window: the window drawn
// with and without the caption tells the text's pixels apart, and the
// picture without it is measured there and a pixel around.
struct Under {
  int textPixels = 0;
  double brightest = 0, darkest = 255;
};

Under UnderText(App& app, const Window& w, Label& label) {
  const Surface with = app.Render(w);
  const std::string caption = label.Caption;
  label.Caption = "";
  const Surface without = app.Render(w);
  label.Caption = caption;
  Under u;
  const int W = with.Width(), H = with.Height();
  std::vector<char> near(static_cast<size_t>(W) * H, 0);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      if ((with.Get(x, y) & 0xFFFFFF) == (without.Get(x, y) & 0xFFFFFF)) continue;
      ++u.textPixels;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (x + dx >= 0 && y + dy >= 0 && x + dx < W && y + dy < H) near[static_cast<size_t>(y + dy) * W + x + dx] = 1;
    }
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (near[static_cast<size_t>(y) * W + x]) {
        const double l = Luma(without.Get(x, y));
        u.brightest = std::max(u.brightest, l);
        u.darkest = std::min(u.darkest, l);
      }
  return u;
}

// Bright text needs a deep ground, and an even one, or its letters drown in
// the picture's own lights and edges.
constexpr double kBrightest = 100, kSpread = 80;

void ExpectLegible(App& app, const Window& w, Label& label, const std::string& where) {
  SCOPED_TRACE(where + ": \"" + label.Caption + "\"");
  ASSERT_FALSE(label.Caption.empty());
  SaveShot(app.Render(w), where);
  const Under u = UnderText(app, w, label);
  ASSERT_GT(u.textPixels, 20) << "the text is not on show";
  EXPECT_LE(u.brightest, kBrightest);
  EXPECT_LE(u.brightest - u.darkest, kSpread);
}

TEST_F(ScreenArt, TheIntrosLinesStandOverDarkEvenGround) {
  G().ShowMovieWindow();
  IntroForm& m = *G().LoadedMovieWindow();
  for (int step = 0; step <= 12; ++step) {
    m.BriefingStep = step;
    if (step == 0)
      m.Timer2_Timer();
    else
      m.AdvanceBriefing();
    ExpectLegible(App(), m.win, m.CommanderDialog, "intro-base-" + std::to_string(step));
  }
  // The prompt that blinks under the briefing, at its brightest.
  ASSERT_TRUE(m.L2.Visible);
  for (int i = 0; i < 5; ++i) m.EnterTimer_Timer();
  ExpectLegible(App(), m.win, m.L2, "intro-base-prompt");
  m.BriefingStep = 13;
  m.Timer2_Timer();
  ExpectLegible(App(), m.win, m.CommanderDialog, "intro-camp");
  ExpectLegible(App(), m.win, m.L2, "intro-camp-prompt");
  m.BriefingStep = 14;
  m.Timer2_Timer();
  ExpectLegible(App(), m.win, m.CommanderDialog, "intro-attack");
  m.IntroAnime_AnimationDone();
  for (int step = 1; step <= 12; ++step) {
    m.Timer3_Timer();
    if (!m.CommanderDialog.Caption.empty())
      ExpectLegible(App(), m.win, m.CommanderDialog, "intro-aftermath-" + std::to_string(step));
  }
}

TEST_F(ScreenArt, TheEldersLinesStandOverDarkEvenGround) {
  F().LK.Caption = "100";
  G().ShowMovieWindow();
  IntroForm& m = *G().LoadedMovieWindow();
  for (int step = 1; step <= 16; ++step) {
    m.EndMovieBeginTimer_Timer();
    if (m.CommanderDialog.Caption.empty()) continue;
    ExpectLegible(App(), m.win, m.CommanderDialog, "end-movie-" + std::to_string(step));
  }
}

// The battle screens: the gate sentry's challenge, and the figures' taunts
// over the player's body on every ground a fight is fought on.
TEST_F(ScreenArt, WhatTheFiguresSayInBattleStandsOverDarkEvenGround) {
  Form1& f = F();
  f.BattleFRM.Visible = true;
  auto taunts = [&](const std::string& where) {
    for (int roll : {5, 8}) {
      S().EnemyHP[1] = S().EnemyHP[2] = 10;
      f.PlayerDies(roll);
      for (int i = 1; i <= 2; ++i)
        ExpectLegible(App(), f.win, f.EnemyTalk[i], where + "-" + std::to_string(roll) + "-" + std::to_string(i));
    }
  };
  for (int i = 1; i <= 2; ++i) {
    f.Enemy[i].LoadAnimation("\\Gfx\\HMLthrA1");
    f.Enemy[i].Visible = true;
  }
  for (int k = 0; k <= 2; ++k) {
    f.BattleFRM.SetPicture(f.Ground[k].Picture());
    taunts("battle-ground-" + std::to_string(k));
  }
  f.BattleFRM.LoadPicture("\\Gfx\\Maps\\SA");
  taunts("battle-post");

  Scene(45);
  ExpectLegible(App(), f.win, f.EnemyTalk[1], "gate-sentry");
  taunts("battle-gate");
}

// The town's remark line, over the heads of those who speak: the bystanders
// of Tubby's shop and the casino hall whatever they say, the shop's chatter
// from its first line to its last, and Korgan at his locker.
TEST_F(ScreenArt, WhatTheTownsPeopleSayStandsOverDarkEvenGround) {
  Form1& f = F();
  f.TownFRM.Visible = true;
  const struct {
    int scene, unit;
  } bystanders[] = {{5, 1}, {5, 2}, {6, 1}};
  for (const auto& b : bystanders)
    for (int roll = 1; roll <= 10; ++roll) {
      Scene(b.scene);
      S().Roll10 = roll;
      S().SelectedUnit = b.unit;
      f.NPCMsg.Caption = "";
      f.StartTalk();
      if (f.NPCMsg.Caption.empty()) continue;  // this roll keeps the line as it was
      ExpectLegible(App(), f.win, f.NPCMsg,
                    "remark-" + std::to_string(b.scene) + "-" + std::to_string(b.unit) + "-" + std::to_string(roll));
    }
  Scene(5);
  for (int step = 1; step <= 44; ++step) {
    f.NPCMsg.Caption = "";
    f.NPCTalkTimer_Timer();
    if (!f.NPCMsg.Caption.empty()) ExpectLegible(App(), f.win, f.NPCMsg, "chatter-" + std::to_string(step));
  }
  f.NPCTalkTimer.Stop();
  Scene(9);
  ASSERT_TRUE(f.AddictMan.Visible);
  for (int met = 0; met <= 1; ++met) {
    S().QuestFlags[FlagMetKorgan] = met;
    S().SelectedUnit = 0;
    f.UseSkillRepair_Click();
    ExpectLegible(App(), f.win, f.NPCMsg, "korgan-at-his-locker-" + std::to_string(met));
  }
}

// The credits scroll over the whole splash picture: from their start at the
// bottom until they have left the window.
TEST_F(ScreenArt, TheCreditsScrollOverDarkEvenGround) {
  F().B3_MouseUp();
  Form2& credits = G().Splash();
  ASSERT_TRUE(credits.castlabel.Visible);
  for (int tick = 0; tick <= 440; tick += 40) {
    ExpectLegible(App(), credits.win, credits.castlabel, "credits-" + std::to_string(tick));
    for (int k = 0; k < 40; ++k) credits.Timer2_Timer();
  }
}

}  // namespace
}  // namespace korvessa::testing
