// Mouse routing: hit tests by z-order and visibility, disabled containers,
// the release going to the control that got the press, clicks and focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app.h"

using namespace plat;

namespace {

// Drives the headless app with injected mouse and key input and compares what the controls'
// handlers report. Each test adds controls to a window that is already shown, has Record append
// their events to the shared log or sets handlers of its own, then injects input and checks the
// exact sequence. The window holds a reference to the app, so it is declared after it and
// destroyed before it.
struct Fixture : ::testing::Test {
  std::unique_ptr<App> app = App::CreateHeadless();
  std::unique_ptr<Window> win = std::make_unique<Window>(*app, "Form1");
  std::vector<std::string> log;

  // Replaces the control's mouse handlers, so call it after any handler the test still needs has
  // done its work. The name is captured by value, and the index is added only for array cells:
  // "Tile(0)", but plain "Front". Setting DblClick also changes what a fast second click reports.
  void Record(Control& c) {
    std::string n = c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "");
    c.MouseDown = [this, n](const MouseEvent& e) { log.push_back(n + " down " + std::to_string(e.button)); };
    c.MouseUp = [this, n](const MouseEvent& e) { log.push_back(n + " up " + std::to_string(e.button)); };
    c.Click = [this, n](int) { log.push_back(n + " click"); };
    c.DblClick = [this, n](int) { log.push_back(n + " dblclick"); };
  }
  void SetUp() override { win->Show(); }
};

TEST_F(Fixture, TopmostVisibleSiblingTakesThePress) {
  auto& back = win->Add<PictureBox>(nullptr, "Back");
  back.Move(0, 0, 3000, 3000);
  auto& front = win->Add<Image>(nullptr, "Front");
  front.Move(1500, 1500, 1500, 1500);
  Record(back);
  Record(front);

  app->InjectMouseDown(120, 120);  // pixel 120 lies inside both (twips 1800)
  app->InjectMouseUp(120, 120);
  EXPECT_EQ(log, (std::vector<std::string>{"Front down 1", "Front up 1", "Front click"}));

  log.clear();
  front.ZOrder(1);  // sent behind
  app->InjectMouseDown(120, 120);
  app->InjectMouseUp(120, 120);
  EXPECT_EQ(log, (std::vector<std::string>{"Back down 1", "Back up 1", "Back click"}));

  log.clear();
  // Back on top again, so only its being hidden can explain why Back gets the press.
  front.ZOrder(0);
  front.Visible = false;  // hidden controls are passed through
  app->InjectMouseDown(120, 120);
  EXPECT_EQ(log, (std::vector<std::string>{"Back down 1"}));
}

TEST_F(Fixture, DisabledContainerDisablesWhatIsInside) {
  auto& panel = win->Add<PictureBox>(nullptr, "Panel");
  panel.Move(0, 0, 3000, 3000);
  // Inner's position and size below are then pixels; as twips, 50 would be little more than 3
  // pixels.
  panel.ScaleMode = Scale::Pixels;
  auto& inner = win->Add<Image>(panel, "Inner");
  inner.Move(10, 10, 50, 50);
  Record(panel);
  Record(inner);

  panel.Enabled = false;
  // Both controls are recorded, so the empty log also shows that the press does not fall through
  // to the panel.
  app->ClickOn(inner);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(inner.EffectivelyEnabled());

  panel.Enabled = true;
  app->ClickOn(inner);
  EXPECT_EQ(log.front(), "Inner down 1");
}

TEST_F(Fixture, ReleaseGoesToThePressedControlWhereverThePointerIs) {
  auto& a = win->Add<Image>(nullptr, "A");
  a.Move(0, 0, 600, 600);
  auto& b = win->Add<Image>(nullptr, "B");
  b.Move(1500, 0, 600, 600);
  Record(a);
  Record(b);

  // A covers pixels 0 to 40 and B starts at pixel 100, so the press is inside A and the release
  // inside B.
  app->InjectMouseDown(20, 20, kRightButton);
  app->InjectMouseUp(110, 20, kRightButton);  // released over B
  // No click: a click is the left button released over the control pressed.
  EXPECT_EQ(log, (std::vector<std::string>{"A down 2", "A up 2"}));

  log.clear();
  app->InjectMouseDown(20, 20);
  a.Visible = false;  // even a control hidden by its own press gets its release
  app->InjectMouseUp(20, 20);
  EXPECT_EQ(log, (std::vector<std::string>{"A down 1", "A up 1"}));
}

TEST_F(Fixture, ClicksOnArrayCellsCarryTheirIndexAndDoubleClicksAreTold) {
  ControlArray<Image> tiles;
  auto& t0 = win->Add<Image>(nullptr, "Tile", 0);
  t0.Move(0, 0, 300, 300);
  tiles.Add(t0);
  std::vector<int> clicked;
  t0.Click = [&](int i) { clicked.push_back(i); };
  // The new cell gets no handler of its own: its click arrives in the one set on cell 0, with
  // index 1.
  auto& t1 = tiles.Load(1);
  EXPECT_FALSE(t1.Visible);  // loaded cells start hidden
  t1.Move(600, 0);
  t1.Visible = true;

  app->ClickOn(t1);
  app->Advance(1000);
  app->ClickOn(t0);
  EXPECT_EQ(clicked, (std::vector<int>{1, 0}));

  Record(t0);
  // Keeps the click just made on this cell from pairing with the first press of the double click.
  app->Advance(1000);
  app->DoubleClickOn(t0);
  EXPECT_EQ(log, (std::vector<std::string>{"Tile(0) down 1", "Tile(0) up 1", "Tile(0) click",
                                           "Tile(0) down 1", "Tile(0) up 1", "Tile(0) dblclick"}));
}

TEST_F(Fixture, AControlWithoutADoubleClickHandlerTakesBothClicks) {
  auto& reply = win->Add<Label>(nullptr, "Phrase", 0);
  reply.Move(0, 0, 600, 300);
  int clicks = 0;
  reply.Click = [&](int) { ++clicks; };
  app->DoubleClickOn(reply);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Fixture, MouseCoordinatesAreInTheControlsUnits) {
  auto& twip = win->Add<PictureBox>(nullptr, "Twip");
  // The corner is at pixel 10, at 15 twips to the pixel, so window pixel (20, 30) is reported as
  // (150, 300).
  twip.Move(150, 150, 3000, 3000);
  MouseEvent got;
  twip.MouseDown = [&](const MouseEvent& e) { got = e; };
  app->InjectMouseDown(20, 30);
  EXPECT_EQ(got.x, (20 - 10) * 15);
  EXPECT_EQ(got.y, (30 - 10) * 15);
  app->InjectMouseUp(20, 30);

  twip.ScaleMode = Scale::Pixels;
  app->InjectMouseDown(20, 30);
  EXPECT_EQ(got.x, 10);
  EXPECT_EQ(got.y, 20);
}

TEST_F(Fixture, KeysReachOnlyTheFocusedEnabledVisibleControl) {
  auto& box = win->Add<PictureBox>(nullptr, "GameBox");
  box.Move(0, 0, 3000, 3000);
  std::vector<int> keys;
  box.KeyDown = [&](int k, int) { keys.push_back(k); };

  app->InjectKey(kKeyA);
  EXPECT_TRUE(keys.empty());  // nothing has the focus yet
  box.SetFocus();
  app->InjectKey(kKeyA);
  box.Enabled = false;
  // Each key sent while the box cannot take it has its own code, so a leaked one would show in the
  // list. Escape arrives without another SetFocus: being disabled or hidden did not cost the box
  // its focus.
  app->InjectKey(kKeyA + 1);
  box.Enabled = true;
  box.Visible = false;
  app->InjectKey(kKeyA + 2);
  box.Visible = true;
  app->InjectKey(kKeyEscape);
  EXPECT_EQ(keys, (std::vector<int>{kKeyA, kKeyEscape}));
}

TEST_F(Fixture, TextBoxTakesTypedTextAndBackspace) {
  auto& name = win->Add<TextBox>(nullptr, "YourName");
  name.Move(0, 0, 1500, 300);
  name.Text = "***";
  app->ClickOn(name);
  ASSERT_TRUE(name.HasFocus());
  app->InjectKey(kKeyBack);
  app->InjectKey(kKeyBack);
  app->InjectKey(kKeyBack);
  app->Type("Ким, \"Ёж\"");
  EXPECT_EQ(name.Text, "Ким, \"Ёж\"");
  // The first backspace takes the closing quote, the second the letter before it, which is two
  // bytes in UTF-8.
  app->InjectKey(kKeyBack);
  app->InjectKey(kKeyBack);
  EXPECT_EQ(name.Text, "Ким, \"Ё");  // a Cyrillic letter goes whole
}

TEST_F(Fixture, EventsForAControlDestroyedMeanwhileAreDropped) {
  auto w2 = std::make_unique<Window>(*app, "Form2");
  w2->Show();
  auto& pic = w2->Add<AniGif>(nullptr, "Pic");
  bool ran = false;
  pic.FrameShown = [&](int) { ran = true; };
  // The call is queued under the control's life token and the window is destroyed before Settle
  // runs the queue; settling first would let the call run.
  app->Post([&] { ran = true; }, pic.LifeToken());
  w2.reset();
  app->Settle();
  EXPECT_FALSE(ran);
}

}  // namespace
