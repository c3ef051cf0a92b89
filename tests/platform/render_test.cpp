// Drawing a window: pictures, labels in Cyrillic, placeholders for missing
// files, and one frame through the real SDL2 backend under its offscreen driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/app.h"
#include "platform/files.h"
#include "tests/platform/gif_writer.h"
#include "tests/support/offscreen_sdl.h"
#include "tests/support/repeated.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

// Each test gets a shown window and a program folder named after the process id, so test processes
// running side by side do not share files. The folder holds one 20 by 10 picture, red except for a
// transparent first column. SetProgramFolder comes before any control loads a picture, since the
// tests name pictures relative to that folder.
struct Drawing : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("korvessa-draw-" + std::to_string(::getpid()));
  std::unique_ptr<App> app;
  std::unique_ptr<Window> win;
  void SetUp() override {
    fs::create_directories(dir / "Gfx");
    WriteGif(dir / "Gfx" / "Red", 1, 20, 10, 10);
    SetProgramFolder(dir);
    app = App::CreateHeadless();
    win = std::make_unique<Window>(*app, "Form1");
    win->Show();
  }
  // The window was built on a reference to the app, so it goes first; the folder is removed once
  // nothing uses it.
  void TearDown() override {
    win.reset();
    app.reset();
    fs::remove_all(dir);
  }
  // Counts exact matches only, so text pixels blended with the background at a glyph's edge are
  // left out. The right and bottom edges of the rectangle are exclusive.
  static int Count(const Surface& s, Rect r, std::uint32_t px) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) n += s.Get(x, y) == px;
    return n;
  }
};

// One pixel is 15 twips, so the box at (150, 300) starts at pixel (10, 20). Its design size of 10
// twips is under a pixel, so the checked size can only come from the picture, which then covers x
// 10 to 29 and y 20 to 29.
TEST_F(Drawing, PictureBoxSizedToItsPictureInTwips) {
  auto& box = win->Add<PictureBox>(nullptr, "MainMenu");
  box.Move(150, 300, 10, 10);
  box.AutoSize = true;
  box.BackColor = Rgb(0, 0, 255);
  // The file on disk is Gfx/Red: the name given here differs in case and uses backslashes, and
  // must still find it.
  box.LoadPicture("\\GFX\\red");
  EXPECT_EQ(box.Width, 20 * 15);
  EXPECT_EQ(box.Height, 10 * 15);
  Surface s = app->Render(*win);
  EXPECT_EQ(s.Get(10, 20), ToArgb(Rgb(0, 0, 255)));  // the transparent column shows the back colour
  EXPECT_EQ(s.Get(11, 20), ToArgb(Rgb(255, 0, 0)));
  EXPECT_EQ(s.Get(29, 29), ToArgb(Rgb(255, 0, 0)));
  EXPECT_EQ(s.Get(30, 29), 0xFF000000u);  // outside: the window's black
}

// The panel itself is placed in twips, but its ScaleMode makes its children's coordinates pixels.
// The green child spans 30 to 59 while the panel ends at 39, so (45, 45) lies inside the child yet
// outside the panel and must stay black.
TEST_F(Drawing, ChildrenAreClippedToTheirContainerAndDrawnInZOrder) {
  auto& panel = win->Add<PictureBox>(nullptr, "GameBox");
  panel.ScaleMode = Scale::Pixels;
  panel.Move(0, 0, 40 * 15, 40 * 15);
  panel.BackColor = Rgb(0, 0, 80);
  auto& under = win->Add<PictureBox>(panel, "Under");
  under.Move(30, 30, 30, 30);  // reaches past the panel's edge
  under.BackColor = Rgb(0, 200, 0);
  auto& over = win->Add<PictureBox>(panel, "Over");
  over.Move(35, 35, 2, 2);
  over.BackColor = Rgb(200, 0, 0);
  Surface s = app->Render(*win);
  EXPECT_EQ(s.Get(31, 31), ToArgb(Rgb(0, 200, 0)));
  EXPECT_EQ(s.Get(36, 36), ToArgb(Rgb(200, 0, 0)));
  EXPECT_EQ(s.Get(45, 45), 0xFF000000u);  // clipped by the panel
  // An argument of 1 sends the control behind its siblings, so the green box now covers the pixel
  // that was red.
  over.ZOrder(1);
  s = app->Render(*win);
  EXPECT_EQ(s.Get(36, 36), ToArgb(Rgb(0, 200, 0)));
}

TEST_F(Drawing, LabelsDrawCyrillicInTheirColourAndAlignment) {
  auto& lbl = win->Add<Label>(nullptr, "Label7");
  lbl.Move(0, 0, 4000, 600);
  lbl.Caption = "Новая игра";
  lbl.Transparent = true;
  lbl.ForeColor = Rgb(0, 255, 0);
  lbl.Font = Font{"Tahoma", 14.25, true};
  Surface s = app->Render(*win);
  Rect r = lbl.PixelRect();
  int green = Count(s, r, ToArgb(Rgb(0, 255, 0)));
  EXPECT_GT(green, 40) << "no text drawn";
  // Right alignment moves the ink to the right half.
  auto inkLeft = [&](const Surface& sf) {
    // Columns are the outer loop, so the first hit is the leftmost ink, whatever its row.
    for (int x = r.x; x < r.x + r.w; ++x)
      for (int y = r.y; y < r.y + r.h; ++y)
        if (sf.Get(x, y) != 0xFF000000u) return x;
    // If the second drawing had no ink, this value would fail the comparison below instead of
    // passing unnoticed.
    return -1;
  };
  int leftAligned = inkLeft(s);
  lbl.Alignment = Align::Right;
  int rightAligned = inkLeft(app->Render(*win));
  EXPECT_GT(rightAligned, leftAligned + 50);
}

TEST_F(Drawing, LongCaptionsWrapAndLineBreaksAreKept) {
  auto& lbl = win->Add<Label>(nullptr, "MsgBoxLbl");
  // At 15 twips to the pixel the label is 169 by 91 pixels.
  lbl.Move(0, 0, 2535, 1365);
  lbl.Transparent = true;
  lbl.ForeColor = kWhite;
  lbl.Caption = "* Один\r\n* Два";
  Surface two = app->Render(*win);
  lbl.Caption = "* Один Два";
  Surface one = app->Render(*win);
  // The label stands at the window's origin, so its own rows and columns serve directly as window
  // coordinates. A second line of text adds rows with ink, which makes the row count a measure of
  // lines that needs no font metrics.
  auto rowsWithInk = [&](const Surface& s) {
    int rows = 0;
    for (int y = 0; y < lbl.PixelRect().h; ++y) {
      bool ink = false;
      for (int x = 0; x < lbl.PixelRect().w; ++x) ink |= s.Get(x, y) != 0xFF000000u;
      rows += ink;
    }
    return rows;
  };
  EXPECT_GT(rowsWithInk(two), rowsWithInk(one) + 4);
  // There is no line break in this caption, so the extra rows can come only from wrapping.
  lbl.Caption = std::string(60, 'x') + " " + std::string(10, 'y');
  EXPECT_GT(rowsWithInk(app->Render(*win)), rowsWithInk(one) + 4);  // wrapped at the width
}

// However it stands on its line, a word wider than the box is broken where it
// no longer fits: no line is wider than the box, no letter is lost, and a word
// far wider than any picture still draws.
TEST_F(Drawing, AWordWiderThanItsBoxIsBrokenWhereverItStands) {
  auto& lbl = win->Add<Label>(nullptr, "Phrase");
  lbl.Move(0, 0, 6135, 495);
  lbl.Transparent = true;
  lbl.ForeColor = kWhite;
  const std::string word = korvessa::testing::Repeated("Ж", 1000);
  const std::string texts[] = {
      word,
      "Ким " + word,
      "* Меня зовут " + word + ". Я - Рейнджер Новой Калифорнии.",
      "   Ну что ж, " + word + ", будем знакомы.\r\n" + word + " " + word,
  };
  auto withoutBlanks = [](std::string s) {
    std::erase_if(s, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
    return s;
  };
  const int width = lbl.PixelRect().w;
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    const std::vector<std::string> lines = TextLines(lbl.Font, text, width, true);
    EXPECT_GT(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
      EXPECT_LE(MeasureText(lbl.Font, line), width) << line;
      joined += line;
    }
    EXPECT_EQ(withoutBlanks(joined), withoutBlanks(text));
    lbl.Caption = text;
    EXPECT_NO_THROW(app->Render(*win));
  }
}

// Letters that draw nothing change nothing of what is drawn, however many
// stand before, among or after the others and however the line is aligned,
// though the text library is handed no more than a few hundred at once: a
// longer line is measured and drawn piece by piece, each where the last ended.
TEST_F(Drawing, LettersThatDrawNothingChangeNothingHoweverMany) {
  auto& lbl = win->Add<Label>(nullptr, "Phrase");
  lbl.Move(0, 0, 6135, 495);
  lbl.Transparent = true;
  lbl.ForeColor = kWhite;
  const std::string nothing = "\xF3\xA0\x84\x80";  // U+E0100, a variation selector of no font's here
  const std::string shown = "Ким Ёж, \"Жук\"";
  const std::string texts[] = {
      korvessa::testing::Repeated(nothing, 1000) + shown,
      "Ким" + korvessa::testing::Repeated(nothing, 700) + " Ёж, \"Жук\"",
      shown + korvessa::testing::Repeated(nothing, 5000),
  };
  for (Align align : {Align::Left, Align::Center, Align::Right}) {
    SCOPED_TRACE(static_cast<int>(align));
    lbl.Alignment = align;
    lbl.Caption = shown;
    const Surface plain = app->Render(*win);
    const int black = Count(plain, {0, 0, plain.Width(), plain.Height()}, 0xFF000000u);
    ASSERT_LT(black, plain.Width() * plain.Height() - 100) << "the letters show";
    for (const std::string& text : texts) {
      lbl.Caption = text;
      EXPECT_TRUE(app->Render(*win).Pixels() == plain.Pixels()) << text.size() << " bytes";
      EXPECT_EQ(MeasureText(lbl.Font, text), MeasureText(lbl.Font, shown));
    }
  }
}

// Both controls are probed at their centres: (27, 23) in the 55 by 46 image, and (75, 15) in the
// 30 by 30 box that starts at x 60.
TEST_F(Drawing, MissingPicturesDrawAPlaceholderOfTheControlsSize) {
  auto& img = win->Add<Image>(nullptr, "Inv");
  img.Move(0, 0, 55 * 15, 46 * 15);
  // Capturing starts before the first load because the message is written while loading, not while
  // drawing.
  testing::internal::CaptureStderr();
  img.LoadPicture("\\Gfx\\NoSuchPicture");
  auto& box = win->Add<PictureBox>(nullptr, "Box");
  box.Move(60 * 15, 0, 30 * 15, 30 * 15);
  box.AutoSize = true;
  box.LoadPicture("\\Gfx\\NoSuchPicture");  // read once: one line on stderr
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  EXPECT_EQ(box.Width, 30 * 15);  // keeps its design size
  Surface s = app->Render(*win);
  EXPECT_NE(s.Get(27, 23), 0xFF000000u);
  EXPECT_NE(s.Get(75, 15), 0xFF000000u);
}

TEST_F(Drawing, PersistentImageTakesBlitsAndIsDrawn) {
  auto& dest = win->Add<PictureBox>(nullptr, "picDestination");
  dest.ScaleMode = Scale::Pixels;
  dest.Move(0, 0, 20 * 15, 10 * 15);
  dest.AutoRedraw = true;
  dest.LoadPicture("\\Gfx\\Red");
  Surface white(4, 4, 0xFFFFFFFF);
  // Starting at y -2, the four white rows lose their first two above the image. Rows 0 and 1 turn
  // white at x 5 to 8, and row 2 is the first to keep the picture's red.
  BitBlt(dest.Image(), 5, -2, 4, 4, white, 0, 0, RasterOp::SrcCopy);
  Surface s = app->Render(*win);
  EXPECT_EQ(s.Get(5, 0), 0xFFFFFFFFu);
  EXPECT_EQ(s.Get(5, 2), ToArgb(Rgb(255, 0, 0)));
  dest.LoadPicture("\\Gfx\\Red");  // a new picture starts the image afresh
  EXPECT_EQ(app->Render(*win).Get(5, 0), ToArgb(Rgb(255, 0, 0)));
}

TEST(SdlBackend, PresentsAFormThroughTheWindowSurface) {
  korvessa::testing::UseOffscreenSdl();
  auto app = App::CreateSdl();
  ASSERT_NE(app, nullptr) << "SDL could not start under the offscreen driver";
  {
    Window win(*app, "Form1");
    win.Client().BackColor = Rgb(0, 0, 0);
    auto& box = win.Add<PictureBox>(nullptr, "Box");
    box.Move(15 * 10, 15 * 20, 15 * 30, 15 * 5);
    box.BackColor = Rgb(255, 128, 0);
    auto& lbl = win.Add<Label>(nullptr, "Label7");
    lbl.Move(15 * 10, 15 * 40, 15 * 200, 15 * 30);
    lbl.Transparent = true;
    lbl.ForeColor = Rgb(0, 255, 0);
    lbl.Caption = "Представляет...";
    win.Show();
    auto& stop = win.AddTimer("Stop", 30, true, Ticks::OnTime);
    stop.Tick = [&] { app->End(); };
    app->Run();
    Surface shot;
    ASSERT_TRUE(app->GetBackend().Capture(shot));
    ASSERT_EQ(shot.Width(), 458);
    ASSERT_EQ(shot.Height(), 445);
    EXPECT_EQ(shot.Get(15, 22) & 0xFFFFFF, 0xFF8000u);
    EXPECT_EQ(shot.Get(5, 5) & 0xFFFFFF, 0u);
    int green = 0;
    for (int y = 40; y < 70; ++y)
      for (int x = 10; x < 210; ++x) green += (shot.Get(x, y) & 0xFFFFFF) == 0x00FF00;
    EXPECT_GT(green, 30);
  }
}

}  // namespace

namespace {
TEST(Screenshot, SavedPngReadsBackTheSamePixels) {
  auto app = App::CreateHeadless();
  Surface s(3, 2, 0xFF102030);
  // One differing pixel in a corner would expose swapped colour channels or a flipped image, which
  // a single flat colour could hide.
  s.Set(2, 1, 0xFFFF0000);
  fs::path file = fs::temp_directory_path() / ("korvessa-shot-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(SavePng(s, file.string()));
  PictureRef back = DecodePicture(file.string());
  // Removed before the assertions, so a failed one leaves no file behind.
  fs::remove(file);
  ASSERT_FALSE(back->missing);
  EXPECT_EQ(back->image.Pixels(), s.Pixels());
}

// Only a picture with no transparent pixel may be copied over what lies under
// it; one clear pixel is enough to have it blended.
TEST(Screenshot, ADecodedPictureIsOpaqueOnlyWithoutATransparentPixel) {
  auto app = App::CreateHeadless();
  // All three pictures are written to this one path, so each decode must read the file again
  // rather than reuse an earlier result.
  const fs::path file =
      fs::temp_directory_path() / ("korvessa-opaque-" + std::to_string(::getpid()) + ".png");
  Surface s(4, 3, 0xFF102030);
  ASSERT_TRUE(SavePng(s, file.string()));
  EXPECT_TRUE(DecodePicture(file.string())->opaque);
  // The last pixel of the last row is cleared, so a scan that stops early would miss it.
  s.Set(3, 2, 0x00000000);
  ASSERT_TRUE(SavePng(s, file.string()));
  EXPECT_FALSE(DecodePicture(file.string())->opaque);
  // GIF data under a .png name: decoding has to go by the content, not the extension.
  WriteGif(file, 2, 6, 4, 10);  // column 0 of every frame is clear
  AnimationRef anim = DecodeAnimation(file.string());
  fs::remove(file);
  ASSERT_EQ(anim->FrameCount(), 2);
  EXPECT_EQ(anim->opaque, (std::vector<bool>{false, false}));
}
}  // namespace
