// The loop presents a frame only when what the front window shows has changed,
// paints only where it changed, and the result is the same, pixel for pixel,
// as composing the whole window afresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/drivers.h"
#include "platform/files.h"
#include "tests/platform/gif_writer.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

struct Frames : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("korvessa-frames-" + std::to_string(::getpid()));
  std::unique_ptr<App> app;
  std::unique_ptr<Window> win;
  PictureBox* panel = nullptr;
  Label* label = nullptr;
  Image* icon = nullptr;
  AniGif* figure = nullptr;

  void SetUp() override {
    fs::create_directories(dir / "Gfx");
    WriteGif(dir / "Gfx" / "Red", 1, 20, 10, 10);
    WriteGif(dir / "Gfx" / "Walk", 3, 12, 16, 10);  // three frames, 100 ms each
    SetProgramFolder(dir);
    app = App::CreateHeadless();
    win = std::make_unique<Window>(*app, "Form1");
    panel = &win->Add<PictureBox>(nullptr, "GameBox");
    panel->ScaleMode = Scale::Pixels;
    panel->Move(15 * 10, 15 * 10, 15 * 200, 15 * 150);
    panel->BackColor = Rgb(30, 20, 10);
    label = &win->Add<Label>(*panel, "MsgBoxLbl");
    label->Move(5, 100, 150, 30);
    label->Transparent = true;
    label->ForeColor = Rgb(0, 255, 0);
    label->Caption = "* Ты вошел в Кламат.";
    icon = &win->Add<Image>(*panel, "LocPicture");
    icon->Move(40, 40, 20, 10);
    icon->LoadPicture("\\Gfx\\Red");
    figure = &win->Add<AniGif>(*panel, "TownYou");
    figure->Move(100, 20, 12, 16);
    figure->AnimRepeat = true;
    figure->LoadAnimation("\\Gfx\\Walk");
    win->Show();
    ASSERT_TRUE(app->PresentChanges());
  }
  void TearDown() override {
    win.reset();
    app.reset();
    fs::remove_all(dir);
  }
  Surface Shown() {
    Surface s;
    app->GetBackend().Capture(s);
    return s;
  }
};

TEST_F(Frames, NothingChangedNoFrame) {
  EXPECT_FALSE(app->PresentChanges());
  // Every property set to the value it has.
  label->Caption = std::string(label->Caption);
  label->Move(label->Left, label->Top);
  icon->SetPicture(icon->Picture());
  icon->LoadPicture("\\Gfx\\Red");  // the same file is the same picture
  panel->BackColor = Rgb(30, 20, 10);
  figure->Visible = true;
  figure->SetAnimFrame(figure->AnimFrame());
  figure->ZOrder(0);  // already in front
  EXPECT_FALSE(app->PresentChanges());
}

TEST_F(Frames, EveryVisibleChangeGivesAFrameEqualToAWholeComposition) {
  std::unique_ptr<PictureBox> dummy;
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"caption", [&] { label->Caption = "* Игра успешно сохранена."; }},
      {"colour", [&] { label->ForeColor = Rgb(255, 0, 0); }},
      {"move", [&] { icon->Move(60, 5); }},
      {"size", [&] { panel->Width = 15 * 180; }},
      {"hide", [&] { icon->Visible = false; }},
      {"show", [&] { icon->Visible = true; }},
      {"z-order", [&] { icon->ZOrder(1); }},
      {"picture cleared", [&] { icon->ClearPicture(); }},
      {"picture", [&] { icon->LoadPicture("\\Gfx\\Red"); }},
      {"animation frame", [&] { figure->SetAnimFrame(2); }},
      {"container moved", [&] { panel->Move(15 * 20, 15 * 5); }},
      {"drawn into the box's image", [&] {
         panel->AutoRedraw = true;
         panel->Image().Set(3, 3, 0xFFFFFFFFu);
       }},
      {"drawn again", [&] { panel->Image().Set(4, 3, 0xFFFFFFFFu); }},
      {"back colour", [&] { win->Client().BackColor = Rgb(0, 0, 90); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    ASSERT_TRUE(app->PresentChanges()) << what;
    Surface whole = app->Render(*win);
    Surface shown = Shown();
    ASSERT_EQ(shown.Width(), whole.Width());
    EXPECT_TRUE(shown.Pixels() == whole.Pixels()) << what;
    EXPECT_FALSE(app->PresentChanges()) << what;
  }
}

TEST_F(Frames, HiddenControlsAndTheirAnimationsCauseNoFrame) {
  // A visible figure's next frame is shown.
  long long before = app->FramesPresented();
  app->Advance(100);
  EXPECT_TRUE(app->PresentChanges());
  // Hidden, and inside a hidden container, it plays on without a frame.
  figure->Visible = false;
  ASSERT_TRUE(app->PresentChanges());
  before = app->FramesPresented();
  for (int i = 0; i < 5; ++i) {
    app->Advance(100);
    EXPECT_FALSE(app->PresentChanges());
  }
  figure->Visible = true;
  panel->Visible = false;
  ASSERT_TRUE(app->PresentChanges());
  before = app->FramesPresented();
  for (int i = 0; i < 5; ++i) {
    app->Advance(100);
    label->Caption = "changed " + std::to_string(i);  // inside the hidden panel too
    EXPECT_FALSE(app->PresentChanges());
  }
  EXPECT_EQ(app->FramesPresented(), before);
  EXPECT_TRUE(figure->AnimPlaying());
  // A hidden window's changes are never shown either.
  Window other(*app, "Form2");
  other.Client().BackColor = Rgb(255, 255, 255);
  EXPECT_FALSE(app->PresentChanges());
}

// The figure plays on unseen: hidden, in a hidden panel, clipped off its panel,
// wholly under an opaque panel, or on a window behind. Nothing of it wakes the
// loop or brings a frame; seen again, it shows the frame the clock has brought
// it to, and wakes for each frame after.
TEST_F(Frames, AFigureNobodySeesWakesNothingAndComesBackWhereTheClockHasBroughtIt) {
  auto& cover = win->Add<PictureBox>(nullptr, "InvFRM");
  cover.Move(15 * 100, 15 * 20, 15 * 80, 15 * 80);  // over the figure at (110, 30), 12 x 16
  cover.BackColor = Rgb(0, 0, 0);
  cover.Visible = false;
  std::unique_ptr<Window> front;
  struct Way {
    const char* what;
    std::function<void()> unsee, see;
  };
  const std::vector<Way> ways = {
      {"hidden", [&] { figure->Visible = false; }, [&] { figure->Visible = true; }},
      {"in a hidden panel", [&] { panel->Visible = false; }, [&] { panel->Visible = true; }},
      {"clipped off its panel", [&] { figure->Move(250, 20); }, [&] { figure->Move(100, 20); }},
      {"under a panel", [&] { cover.Visible = true; }, [&] { cover.Visible = false; }},
      {"on a window behind", [&] {
         front = std::make_unique<Window>(*app, "Form2");
         front->Show();
       }, [&] { front.reset(); }},
  };
  ASSERT_TRUE(app->Seen(figure));
  for (const auto& [what, unsee, see] : ways) {
    SCOPED_TRACE(what);
    unsee();
    app->PresentChanges();  // the change itself is shown
    EXPECT_FALSE(app->Seen(figure));
    const long long wakes = app->FrameWakes(), presented = app->FramesPresented();
    const int frame = figure->AnimFrame();
    for (int i = 0; i < 10; ++i) {
      app->Advance(125);
      EXPECT_FALSE(app->PresentChanges());
    }
    EXPECT_EQ(app->FrameWakes(), wakes);
    EXPECT_EQ(app->FramesPresented(), presented);
    see();
    // 1.25 s of frames of 100 ms, three to a pass: 12 frames on, and 50 ms
    // into the thirteenth.
    EXPECT_EQ(figure->AnimFrame(), (frame + 12) % 3);
    ASSERT_TRUE(app->PresentChanges());
    EXPECT_TRUE(Shown().Pixels() == app->Render(*win).Pixels());
    EXPECT_TRUE(app->Seen(figure));
    app->Advance(49);
    EXPECT_EQ(app->FrameWakes(), wakes);
    app->Advance(1);
    EXPECT_EQ(app->FrameWakes(), wakes + 1);
    EXPECT_TRUE(app->PresentChanges());
    EXPECT_EQ(figure->AnimFrame(), (frame + 13) % 3);
  }
  // Under a panel that leaves a strip of it showing, it is seen and shown.
  cover.Move(15 * 112, 15 * 20, 15 * 80, 15 * 80);
  cover.Visible = true;
  app->PresentChanges();
  EXPECT_TRUE(app->Seen(figure));
  const long long presented = app->FramesPresented();
  app->Advance(100);
  EXPECT_TRUE(app->PresentChanges());
  EXPECT_EQ(app->FramesPresented(), presented + 1);
  EXPECT_TRUE(Shown().Pixels() == app->Render(*win).Pixels());
}

TEST_F(Frames, AFigureIsSeenOnlyOnceAFrameHasShownIt) {
  ASSERT_TRUE(app->Seen(figure));
  // A copy of a seen figure, put on show.
  auto& copy = static_cast<AniGif&>(win->CloneCell(*figure, 1));
  copy.Move(120, 20);
  copy.Visible = true;
  EXPECT_FALSE(app->Seen(&copy));
  ASSERT_TRUE(app->PresentChanges());
  EXPECT_TRUE(app->Seen(&copy));
  EXPECT_TRUE(app->Seen(figure));
  // The window unloaded with its seen figures, and a new one made in its
  // place, whose figure may well take the memory of one of the old ones.
  win.reset();
  win = std::make_unique<Window>(*app, "Form1");
  std::vector<AniGif*> fresh;
  for (int i = 0; i < 4; ++i) {
    fresh.push_back(&win->Add<AniGif>(nullptr, "TownYou", i));
    AniGif& f = *fresh.back();
    f.Move(15 * (100 + 15 * i), 15 * 20, 15 * 12, 15 * 16);
    f.LoadAnimation("\\Gfx\\Walk");
    EXPECT_FALSE(app->Seen(&f)) << i;
  }
  win->Show();
  ASSERT_TRUE(app->PresentChanges());
  for (AniGif* f : fresh) EXPECT_TRUE(app->Seen(f));
}

TEST(Drivers, ChosenOnPurposeAloneOtherwiseEveryRealOneInOrder) {
  const std::vector<std::string> video = {"x11", "wayland", "KMSDRM", "offscreen", "dummy", "evdev"};
  const std::vector<std::string_view> standIns = {"offscreen", "dummy", "evdev"};
  EXPECT_EQ(DriversToTry(video, "", standIns),
            (std::vector<std::string>{"x11", "wayland", "KMSDRM"}));
  EXPECT_EQ(DriversToTry(video, "offscreen", standIns), (std::vector<std::string>{"offscreen"}));
  EXPECT_TRUE(DriversToTry({"offscreen", "dummy"}, "", standIns).empty());

  std::vector<std::string> tried;
  auto opens = [&](std::vector<std::string> working) {
    return [&tried, working](const std::string& d) {
      tried.push_back(d);
      return std::find(working.begin(), working.end(), d) != working.end();
    };
  };
  const std::vector<std::string> audio = {"pulseaudio", "pipewire", "alsa"};
  EXPECT_EQ(OpenFirst(audio, opens({"alsa"})), "alsa");
  EXPECT_EQ(tried, audio);
  tried.clear();
  EXPECT_EQ(OpenFirst(audio, opens({"pulseaudio", "alsa"})), "pulseaudio");
  EXPECT_EQ(tried, (std::vector<std::string>{"pulseaudio"}));
  tried.clear();
  EXPECT_EQ(OpenFirst(audio, opens({})), "");  // silence
  EXPECT_EQ(tried, audio);
}

// An empty SDL_VIDEODRIVER names no driver. With no display, the game then
// opens no window at all rather than one nobody can see.
TEST(Drivers, AnEmptyChoiceIsNoChoice) {
  setenv("KORVESSA_TEST_DRIVER", "", 1);
  EXPECT_EQ(ChosenDriver("KORVESSA_TEST_DRIVER"), "");
  EXPECT_EQ(std::getenv("KORVESSA_TEST_DRIVER"), nullptr);
  setenv("KORVESSA_TEST_DRIVER", "offscreen", 1);
  EXPECT_EQ(ChosenDriver("KORVESSA_TEST_DRIVER"), "offscreen");
  unsetenv("KORVESSA_TEST_DRIVER");
  EXPECT_EQ(ChosenDriver("KORVESSA_TEST_DRIVER"), "");

  // The variables as the rest of the run had them come back afterwards.
  std::vector<std::pair<const char*, std::optional<std::string>>> saved;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"}) {
    const char* v = std::getenv(name);
    saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
  }
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::testing::internal::CaptureStderr();
  std::unique_ptr<App> app = App::CreateSdl();
  const std::string said = ::testing::internal::GetCapturedStderr();
  for (const auto& [name, value] : saved)
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  EXPECT_EQ(app, nullptr);
  EXPECT_NE(said.find("korvessa: no display to open a window on (no X11 or Wayland)"),
            std::string::npos)
      << said;
}

}  // namespace
