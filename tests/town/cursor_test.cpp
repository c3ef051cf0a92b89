// The cursor marks what a click on a town screen reaches: the plain arrow over
// the bare picture and the player's own figure, the unit cursor over the
// people and things, the exit cursor over the ways out; the window's own
// cursor everywhere else.
#include <functional>
#include <ostream>
#include <optional>

#include "tests/support/offscreen_sdl.h"
#include "tests/town/x_server.h"
#include "tests/world/world_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

const std::string kArrow;  // CursorAt's answer for the standard arrow
const std::string kOwn = "\\Gfx\\Ui\\Cursor";
const std::string kUnit = "\\Gfx\\Ui\\Cursor";
const std::string kExit = "\\Gfx\\Ui\\ExitCursor";

// A point of the control that the pointer reaches it at: the middle of what
// shows of it, or else the first point where nothing lies over it.
std::optional<std::pair<int, int>> Reach(const Window& w, const Control& c) {
  Rect r = c.PixelRect();
  for (const Control* p = c.Parent(); p; p = p->Parent()) r = r.Intersect(p->PixelRect());
  if (r.w <= 0 || r.h <= 0) return std::nullopt;
  auto at = [&](int x, int y) {
    for (const Control* h = w.HitTest(x, y); h; h = h->Parent())
      if (h == &c) return h == w.HitTest(x, y);
    return false;
  };
  if (at(r.x + r.w / 2, r.y + r.h / 2)) return std::pair{r.x + r.w / 2, r.y + r.h / 2};
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      if (at(x, y)) return std::pair{x, y};
  return std::nullopt;
}

class CursorTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StartOnGameScreen();
    F().TownYou.LoadAnimation("\\Gfx\\HMCmbtS1");
    F().TownFRM.Visible = true;
    F().BattleFRM.Visible = false;
  }
  void Scene(int n) {
    S().SceneNo = n;
    S().QuietScene = 0;
    F().SetupScene();
  }
  // The cursor where the pointer reaches the control; "(nowhere)" when
  // nothing of it can be reached.
  std::string Over(const Control& c) {
    auto p = Reach(F().win, c);
    return p ? App().CursorAt(p->first, p->second) : "(nowhere)";
  }
};

// Every town screen, every unit and way out that shows on it.
TEST_F(CursorTest, OnEveryTownScreenTheCursorTellsPeopleAndThingsAndExitsFromTheBarePicture) {
  Form1& f = F();
  for (int scene : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16}) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    Scene(scene);
    EXPECT_EQ(Over(f.TownFRM), kArrow);
    EXPECT_EQ(Over(f.TownYou), kArrow);
    int units = 0, exits = 0;
    auto expect = [&](const Control& c, const std::string& cursor, int& count) {
      if (!c.Visible) return;
      std::string at = Over(c);
      if (at == "(nowhere)") return;  // off the panel or covered
      ++count;
      EXPECT_EQ(at, cursor) << c.Name() << " " << c.Index();
    };
    for (int i = 0; i <= 3; ++i) expect(f.MapUnit[i], kUnit, units);
    expect(f.AddictMan, kUnit, units);
    for (int i = 0; i <= 1; ++i) expect(f.ExitGrid[i], kExit, exits);
    expect(f.ExitGridToMap, kExit, exits);
    EXPECT_GE(units, scene == 16 ? 1 : 3);
    EXPECT_GE(exits, scene == 16 ? 0 : 1);  // the tent keeps its way on closed
  }
}

// Around and over the town panel the window keeps its own cursor.
TEST_F(CursorTest, TheGameScreenAndThePanelsOverTheTownKeepTheWindowsOwnCursor) {
  Form1& f = F();
  Scene(9);
  ASSERT_EQ(Over(f.AddictMan), kUnit);
  struct Case {
    const char* what;
    const Control& over;
    std::function<void()> show;
  } cases[] = {
      {"the log beside the panel", f.MsgBoxLbl, [] {}},
      {"the game screen's frame", f.GameBox, [] {}},
      {"the sheet over the town", f.CharFRM, [&] { f.ShowCharacterSheet(); }},
      {"the message box over the town", f.MisgBox, [&] { f.ShowMessage("Сообщение."); }},
      {"the conversation over the town", f.TalkFRM, [&] { f.TalkFRM.Visible = true; }},
  };
  for (const Case& c : cases) {
    c.show();
    EXPECT_EQ(Over(c.over), kOwn) << c.what;
  }
  f.MainMenu.Visible = true;
  f.GameBox.Visible = false;
  EXPECT_EQ(Over(f.MainMenu), kOwn) << "the main menu";
  // The battle screen's way off is an exit too.
  f.GameBox.Visible = true;
  f.MainMenu.Visible = false;
  f.TalkFRM.Visible = false;
  f.CharFRM.Visible = false;
  f.MisgBox.Visible = false;
  f.TownFRM.Visible = false;
  f.BattleFRM.Visible = true;
  f.ExitGridToMap2.Visible = true;
  EXPECT_EQ(Over(f.ExitGridToMap2), kExit);
}

// What the real loop asked of the backend over a place: the cursor picture
// (empty for the arrow), and what the backend handed the system for it.
struct Asked {
  std::string cursor;
  Backend::SystemCursor system = Backend::SystemCursor::None;
  bool operator==(const Asked&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Asked& a) {
  static const char* const kSystem[] = {"nothing", "our picture", "the system's arrow", "SDL's default"};
  return os << (a.cursor.empty() ? "(arrow)" : a.cursor) << " as " << kSystem[static_cast<int>(a.system)];
}

// Runs the game on the real backend and moves the pointer over the main menu,
// the bare town picture, a unit, the way out, the bare picture again and the
// log beside the panel; `arrow` and `picture` are what the backend should
// hand the system for the standard arrow and for a cursor picture of ours.
void WalkThePointerOverTheTown(Backend::SystemCursor arrow, Backend::SystemCursor picture) {
  SetProgramFolder(BuiltProgramFolder());
  auto app = App::CreateSdl();
  ASSERT_NE(app, nullptr);
  std::vector<Asked> expected, shown;
  {
    Game game(*app);
    game.Start();
    // Each tick of a window of the test's own reads what the loop shows since
    // the last move, and once it shows the place's cursor (or a second has
    // passed, however slowly the machine runs) moves the pointer on. It starts
    // half a second after the window shows, when a display's own pointer
    // events for the new window have come in.
    Window stepper(*app, "Stepper");
    auto& tick = stepper.AddTimer("Tick", 50, true, Ticks::OnTime);
    size_t step = 0;
    int waited = 0, settled = 0;
    tick.Tick = [&] {
      Form1* f = game.LoadedMainWindow();
      if (!f || !f->win.Visible() || ++settled < 10) return;
      if (step > 0) {
        const Backend& b = app->GetBackend();
        const Asked now{b.CursorShown(), b.CursorAsked()};
        if (now != expected.back() && ++waited < 20) return;
        shown.push_back(now);
        waited = 0;
      }
      if (step == 1) {
        f->MainMenu.Visible = false;
        f->GameBox.Visible = true;
        f->TownFRM.Visible = true;
        f->gs.SceneNo = 1;
        f->SetupScene();
      }
      const std::pair<const Control*, std::string> places[] = {
          {&f->MainMenu, kOwn}, {&f->TownFRM, kArrow}, {&f->MapUnit[0], kUnit},
          {&f->ExitGridToMap, kExit}, {&f->TownFRM, kArrow}, {&f->MsgBoxLbl, kOwn}};
      if (step == std::size(places)) {
        app->End();
        return;
      }
      auto p = Reach(f->win, *places[step].first);
      if (!p) {
        ADD_FAILURE() << "nowhere to reach place " << step;
        app->End();
        return;
      }
      app->InjectMouseMove(p->first, p->second);
      const std::string& cursor = places[step].second;
      expected.push_back({cursor, cursor.empty() ? arrow : picture});
      ++step;
    };
    app->Run();
  }
  EXPECT_EQ(shown, expected);
}

// The real loop hands the backend the cursor under the pointer as it moves,
// the standard arrow included. The offscreen driver makes no cursors at all,
// neither the system's arrow nor ours, so the backend keeps SDL's default.
TEST(CursorOnTheRealBackend, TheLoopShowsTheCursorOfThePlaceUnderThePointer) {
  UseOffscreenSdl();
  WalkThePointerOverTheTown(Backend::SystemCursor::SdlDefault, Backend::SystemCursor::SdlDefault);
}

// On X11, SDL's default cursor is none: the window would show the root
// window's, a bare X server's "X". The bare picture shows the system's arrow.
TEST(CursorOnTheRealBackend, OnAnXServerTheBarePictureShowsTheSystemsArrow) {
  if (!UseXvfbSdl()) GTEST_SKIP() << "runs on an X server of its own (ctest's CursorOnXvfb)";
  WalkThePointerOverTheTown(Backend::SystemCursor::SystemArrow, Backend::SystemCursor::Picture);
}

// Where a click lands is where the X server takes a cursor's hot spot. The
// game's pictures point from their top left corner: over a unit and over a
// way out, with the pointer moved there on the server as a hand moves it, the
// server shows a cursor of the picture's size whose hot spot is (0, 0).
TEST(CursorOnTheRealBackend, OnAnXServerEachCursorPicturePointsFromItsTopLeftCorner) {
  if (!UseXvfbSdl()) GTEST_SKIP() << "runs on an X server of its own (ctest's CursorOnXvfb)";
  XServer server;
  ASSERT_TRUE(server.Connected());
  ASSERT_TRUE(server.CursorShown()) << "the X server has no XFIXES";
  SetProgramFolder(BuiltProgramFolder());
  auto app = App::CreateSdl();
  ASSERT_NE(app, nullptr);
  struct Seen {
    std::string cursor;
    std::optional<ServerCursor> onServer;
  };
  std::vector<Seen> seen;
  {
    Game game(*app);
    game.Start();
    Window stepper(*app, "Stepper");
    auto& tick = stepper.AddTimer("Tick", 50, true, Ticks::OnTime);
    size_t step = 0;
    int settled = 0, waited = 0;
    const std::string places[] = {kUnit, kExit};
    tick.Tick = [&] {
      Form1* f = game.LoadedMainWindow();
      if (!f || !f->win.Visible() || ++settled < 10) return;
      if (step == 0) {
        f->MainMenu.Visible = false;
        f->GameBox.Visible = true;
        f->TownFRM.Visible = true;
        f->gs.SceneNo = 1;
        f->SetupScene();
      } else {
        // The server shows the cursor the backend was asked for once the
        // loop has had the pointer's move and set it; a second at most.
        const PictureRef picture = app->LoadPicture(seen.back().cursor);
        std::optional<ServerCursor> now = server.CursorShown();
        const bool arrived = app->GetBackend().CursorShown() == seen.back().cursor && now &&
                             now->width == picture->Width() && now->height == picture->Height();
        if (!arrived && ++waited < 20) return;
        seen.back().onServer = now;
        waited = 0;
      }
      if (step == std::size(places)) {
        app->End();
        return;
      }
      const Control& over = step == 0 ? static_cast<const Control&>(f->MapUnit[0]) : f->ExitGridToMap;
      auto p = Reach(f->win, over);
      const Rect window = f->win.Client().PixelRect();
      if (!p || !server.MovePointerInto(window.w, window.h, p->first, p->second)) {
        ADD_FAILURE() << "no way to move the pointer to place " << step;
        app->End();
        return;
      }
      seen.push_back({places[step], std::nullopt});
      ++step;
    };
    app->Run();
  }
  ASSERT_EQ(seen.size(), 2u);
  for (const Seen& s : seen) {
    SCOPED_TRACE(s.cursor);
    ASSERT_TRUE(s.onServer);
    const PictureRef picture = app->LoadPicture(s.cursor);
    EXPECT_EQ(*s.onServer, (ServerCursor{picture->Width(), picture->Height(), 0, 0}));
  }
}

}  // namespace
}  // namespace korvessa::testing
