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

// A walk of the pointer over places of the main window on the real backend.
struct Walk {
  // The first on the main menu, the rest on the town's first screen.
  std::vector<std::function<const Control&(Form1&)>> places;
  // Puts the pointer at (x, y) of the window for place `step`; false when it cannot.
  std::function<bool(App&, size_t step, int x, int y)> move;
  // Whether the place shows what it should yet; asked at each tick after the move.
  std::function<bool(App&, size_t step)> arrived;
  // Told once the place has arrived, or a second after the move.
  std::function<void(App&, size_t step)> record;
};

// Runs the game on the real backend and walks the pointer over the places.
// Each tick of a window of the test's own reads what the loop shows since
// the last move, and once the place has arrived (or a second has passed,
// however slowly the machine runs) moves the pointer on. It starts half a
// second after the window shows, when a display's own pointer events for the
// new window have come in.
void WalkThePointer(const Walk& walk) {
  SetProgramFolder(BuiltProgramFolder());
  auto app = App::CreateSdl();
  ASSERT_NE(app, nullptr);
  Game game(*app);
  game.Start();
  Window stepper(*app, "Stepper");
  auto& tick = stepper.AddTimer("Tick", 50, true, Ticks::OnTime);
  size_t step = 0;
  int waited = 0, settled = 0;
  tick.Tick = [&] {
    Form1* f = game.LoadedMainWindow();
    if (!f || !f->win.Visible() || ++settled < 10) return;
    if (step > 0) {
      if (!walk.arrived(*app, step - 1) && ++waited < 20) return;
      walk.record(*app, step - 1);
      waited = 0;
    }
    if (step == 1) {
      f->MainMenu.Visible = false;
      f->GameBox.Visible = true;
      f->TownFRM.Visible = true;
      f->gs.SceneNo = 1;
      f->SetupScene();
    }
    if (step == walk.places.size()) {
      app->End();
      return;
    }
    auto p = Reach(f->win, walk.places[step](*f));
    if (!p || !walk.move(*app, step, p->first, p->second)) {
      ADD_FAILURE() << "no way to move the pointer to place " << step;
      app->End();
      return;
    }
    ++step;
  };
  app->Run();
}

// Moves the pointer over the main menu, the bare town picture, a unit, the
// way out, the bare picture again and the log beside the panel; `arrow` and
// `picture` are what the backend should hand the system for the standard
// arrow and for a cursor picture of ours.
void WalkThePointerOverTheTown(Backend::SystemCursor arrow, Backend::SystemCursor picture) {
  const std::pair<std::function<const Control&(Form1&)>, std::string> places[] = {
      {[](Form1& f) -> const Control& { return f.MainMenu; }, kOwn},
      {[](Form1& f) -> const Control& { return f.TownFRM; }, kArrow},
      {[](Form1& f) -> const Control& { return f.MapUnit[0]; }, kUnit},
      {[](Form1& f) -> const Control& { return f.ExitGridToMap; }, kExit},
      {[](Form1& f) -> const Control& { return f.TownFRM; }, kArrow},
      {[](Form1& f) -> const Control& { return f.MsgBoxLbl; }, kOwn},
  };
  std::vector<Asked> expected, shown;
  Walk walk;
  for (const auto& [place, cursor] : places) {
    walk.places.push_back(place);
    expected.push_back({cursor, cursor.empty() ? arrow : picture});
  }
  auto asked = [](App& app) { return Asked{app.GetBackend().CursorShown(), app.GetBackend().CursorAsked()}; };
  walk.move = [](App& app, size_t, int x, int y) {
    app.InjectMouseMove(x, y);
    return true;
  };
  walk.arrived = [&](App& app, size_t step) { return asked(app) == expected[step]; };
  walk.record = [&](App& app, size_t) { shown.push_back(asked(app)); };
  WalkThePointer(walk);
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
// game's pictures point from their top left corner: over the main menu, a
// unit and a way out, with the pointer moved there on the server as a hand
// moves it, the server shows a cursor of the picture's size whose hot spot
// is (0, 0).
TEST(CursorOnTheRealBackend, OnAnXServerEachCursorPicturePointsFromItsTopLeftCorner) {
  if (!UseXvfbSdl()) GTEST_SKIP() << "runs on an X server of its own (ctest's CursorOnXvfb)";
  XServer server;
  ASSERT_TRUE(server.Connected());
  ASSERT_TRUE(server.CursorShown()) << "the X server has no XFIXES";
  const std::pair<std::function<const Control&(Form1&)>, std::string> places[] = {
      {[](Form1& f) -> const Control& { return f.MainMenu; }, kOwn},
      {[](Form1& f) -> const Control& { return f.MapUnit[0]; }, kUnit},
      {[](Form1& f) -> const Control& { return f.ExitGridToMap; }, kExit},
  };
  Walk walk;
  for (const auto& place : places) walk.places.push_back(place.first);
  // The server's cursor once it is the picture the backend was asked for.
  std::vector<std::optional<ServerCursor>> shown, expected;
  auto picture = [&](App& app, size_t step) {
    const PictureRef p = app.LoadPicture(places[step].second);
    return ServerCursor{p->Width(), p->Height(), 0, 0};
  };
  walk.move = [&](App& app, size_t, int x, int y) {
    const Rect window = app.FrontWindow()->Client().PixelRect();
    return server.MovePointerInto(window.w, window.h, x, y);
  };
  walk.arrived = [&](App& app, size_t step) {
    const std::optional<ServerCursor> now = server.CursorShown();
    const ServerCursor want = picture(app, step);
    return app.GetBackend().CursorShown() == places[step].second && now && now->width == want.width &&
           now->height == want.height;
  };
  walk.record = [&](App& app, size_t step) {
    shown.push_back(server.CursorShown());
    expected.push_back(picture(app, step));
  };
  WalkThePointer(walk);
  EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace korvessa::testing
