// Hostile picture and animation files, each a few bytes made here: a file
// that declares more pixels than the game reads is refused from its headers,
// before anything is decoded, and becomes the usual placeholder with one line
// on stderr.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/app.h"
#include "platform/decode.h"
#include "platform/files.h"
#include "platform/picture_bounds.h"
#include "platform/still_decode.h"
#include "tests/platform/gif_writer.h"
#include "tests/support/file_faults.h"
#include "tests/support/hostile_jpeg.h"
#include "tests/support/hostile_pictures.h"

using namespace plat;
using namespace korvessa::testing;
namespace fs = std::filesystem;

namespace {

// A still picture is the first image alone; an animation takes every one.
std::string SmallThenHuge() {
  std::string g = Gif(16, 16, 1, 16, 16);
  g.pop_back();                                     // the trailer
  return g + Gif(16, 16, 1, 65535, 65535).substr(19);  // the second image and a trailer
}

struct HostilePictures : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("korvessa-hostile-" + std::to_string(::getpid()));
  void SetUp() override {
    fs::create_directories(dir);
    SetProgramFolder(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(HostilePictures, TheFixturesAreAsSmallAsTheyClaim) {
  EXPECT_EQ(Gif(65535, 65535, 1, 65535, 65535).size(), 35u);
  EXPECT_LT(Png(10000, 10000).size(), 80u);
}

// Each file → refused as a picture, as an animation, or both.
TEST_F(HostilePictures, FilesThatDeclareTooMuchArePlaceholdersWithOneLineOnStderr) {
  struct Case {
    const char* what;
    std::string bytes;
    bool pictureRefused, animationRefused;
  } cases[] = {
      {"a GIF of 65535 x 65535", Gif(65535, 65535, 1, 65535, 65535), true, true},
      {"a PNG of 10000 x 10000", Png(10000, 10000), true, true},
      {"a PNG one pixel over a side", Png(4097, 1), true, true},
      {"a PNG of 4096 x 4097", Png(4096, 4097), true, true},
      {"a JPEG of 65535 x 65535", Jpeg(65535, 65535), true, true},
      {"a BMP of 100000 x 100000", Bmp(100000, 100000), true, true},
      {"a top-down BMP of the most negative height", Bmp(16, INT32_MIN), true, true},
      {"a small GIF screen with a huge frame", Gif(16, 16, 1, 65535, 65535), true, true},
      {"a huge frame after a small one", SmallThenHuge(), false, true},
      {"2000 frames", Gif(4, 4, 2000, 4, 4), false, true},
      {"five 2048 x 2048 frames, 20 Mi pixels", Gif(2048, 2048, 5, 1, 1), false, true},
      {"a GIF of no size", Gif(0, 0, 1, 0, 0), true, true},
      {"a GIF cut in its header", Gif(16, 16, 1, 16, 16).substr(0, 10), true, true},
      {"a PNG without its header", std::string("\x89PNG\r\n\x1a\n", 8), true, true},
      {"a JPEG that never says its size", std::string("\xFF\xD8\xFF\xD9", 4), true, true},
      {"an empty file", "", true, true},
      {"text", "hello, world\n", true, true},
  };
  for (const Case& c : cases) {
    fs::path file = dir / "Hostile";
    WriteBytes(file, c.bytes);
    for (bool animation : {false, true}) {
      const bool refused = animation ? c.animationRefused : c.pictureRefused;
      PictureHeader h;
      std::string why = CheckPictureBytes(c.bytes, animation, h);
      EXPECT_EQ(!why.empty(), refused) << c.what << (animation ? " as an animation" : " as a picture");
      if (!refused) continue;
      ::testing::internal::CaptureStderr();
      bool missing = animation ? DecodeAnimation(file.string())->missing : DecodePicture(file.string())->missing;
      std::string err = ::testing::internal::GetCapturedStderr();
      EXPECT_TRUE(missing) << c.what;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.what << ": " << err;
      EXPECT_NE(err.find(file.string()), std::string::npos) << c.what << ": " << err;
    }
  }
}

// Files that pass the header check, or fool it, and that the decoders' own
// reading must refuse (or, for damage beside the picture, show) with no more
// than one line, which says what is wrong.
TEST_F(HostilePictures, WhatOnlyTheDecoderSeesIsRefusedWithOneLine) {
  const std::string jpeg = EncodeJpeg(64, 64);
  // A GIF of 64 x 64: its screen alone, then one good frame, as giflib writes it.
  const std::string screen = Gif(64, 64, 0, 0, 0).substr(0, 19);
  WriteGif(dir / "Good", 1, 64, 64, 10);
  std::string good = ReadBytes(dir / "Good");
  good.pop_back();  // the trailer
  struct Case {
    const char* what;
    std::string bytes;
    bool missing;
    const char* says = "";
    // A still picture is the first image alone: only an animation reads on.
    bool animationOnly = false;
  } cases[] = {
      {"fill before a second frame of 16000 x 16000", JpegFillHidingTheFrame(16000, 16000), true},
      {"a progressive JPEG with its last scan 200 times more", JpegWithRepeatedScan(64, 64, 200), true},
      {"a JPEG of 127 lawful scans", JpegOfManyScans(16, 16), true},
      {"a JPEG cut in half", jpeg.substr(0, jpeg.size() / 2), true},
      {"a CMYK JPEG", EncodeJpeg(32, 32, false, {}, JpegSpec{4}), true, "colour space the game does not draw (CMYK)"},
      {"a YCCK JPEG", EncodeJpeg(32, 32, false, {}, JpegSpec{.components = 4, .ycck = true}), true,
       "colour space the game does not draw (YCCK)"},
      {"an arithmetic-coded JPEG of 2048 x 2048", EncodeJpeg(2048, 2048, false, {}, JpegSpec{.arithmetic = true}), true,
       "would take too long to decode"},
      {"a PNG with 100,000 bad text chunks", PngWithBadTextChunks(100000), false},
      {"a GIF whose image is nothing but clear codes", screen + GifImageOfClearCodes(64, 64) + "\x3B", true,
       "damaged GIF file (frame 1"},
      {"a GIF animation whose second frame is nothing but clear codes", good + GifImageOfClearCodes(64, 64) + "\x3B",
       true, "damaged GIF file (frame 2", true},
      {"a GIF animation cut after its first frame", good, false, "what follows frame 1 cannot be read", true},
  };
  for (const Case& c : cases) {
    fs::path file = dir / "Hostile";
    WriteBytes(file, c.bytes);
    for (bool animation : {false, true}) {
      if (c.animationOnly && !animation) continue;
      ::testing::internal::CaptureStderr();
      bool missing = animation ? DecodeAnimation(file.string())->missing : DecodePicture(file.string())->missing;
      std::string err = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(missing, c.missing) << c.what << ": " << err;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.what << ": " << err.substr(0, 400);
      EXPECT_NE(err.find(file.string()), std::string::npos) << c.what << ": " << err.substr(0, 400);
      EXPECT_NE(err.find(c.says), std::string::npos) << c.what << ": " << err.substr(0, 400);
    }
  }
}

// 16 x 16 pixels, then 60 GB of zeros in the same stream, in a file within
// the bound: the picture is drawn from its rows, and what comes after them
// is not inflated. Read to its end, the stream takes two minutes of CPU.
TEST_F(HostilePictures, APngThatInflatesPastItsRowsIsDrawnFromItsRowsAlone) {
  const std::string bomb = PngInflatingPastItsRows(16, 16, 60u << 20);
  PictureHeader h;
  ASSERT_EQ(CheckPictureBytes(bomb, false, h), "");
  ASSERT_GT(bomb.size(), 59u << 20);
  WriteBytes(dir / "MainMenu", bomb);
  ::testing::internal::CaptureStderr();
  const std::clock_t start = std::clock();
  PictureRef p = DecodePicture((dir / "MainMenu").string());
  const double cpuSeconds = double(std::clock() - start) / CLOCKS_PER_SEC;
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_LT(cpuSeconds, 2.0);
  ASSERT_FALSE(p->missing) << err;
  EXPECT_EQ(p->Width(), 16);
  EXPECT_EQ(p->Height(), 16);
  for (std::uint32_t px : p->image.Pixels()) ASSERT_EQ(px, 0u);
  EXPECT_LE(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// The read stops at the end of the last row of the last pass: every row of
// every shape of PNG is still there, down to the last pixel. The samples are
// noise, so that the data is read in many pieces and over several chunks.
TEST_F(HostilePictures, EveryRowOfEveryShapeOfPngIsDrawn) {
  auto sample = [](int x, int y, int c) {
    std::uint32_t v = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u ^ std::uint32_t(c) * 83492791u;
    v *= 2654435761u;
    return int(v >> 24);
  };
  struct Shape {
    int w, h;
    bool alpha, interlaced;
    int depth;
  };
  auto encode = [&](const Shape& s) {
    const int channels = s.alpha ? 4 : 3;
    std::vector<png_byte> bytes;
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w; ++x)
        for (int c = 0; c < channels; ++c) {
          bytes.push_back(static_cast<png_byte>(sample(x, y, c)));
          if (s.depth == 16) bytes.push_back(static_cast<png_byte>(sample(x, y, c) * 7));
        }
    return EncodePng(s.w, s.h, s.alpha, s.interlaced, bytes, 6, PNG_ALL_FILTERS, s.depth);
  };
  // An animated PNG: its first frame is the picture, and libpng reads it as
  // one; the other frame's chunks come after the picture's data.
  auto animated = [&](const Shape& s) {
    using namespace hostile_detail;
    std::string png = encode(s);
    const std::size_t data = png.find("IDAT") - 4;
    const std::string frame = Be32(static_cast<std::uint32_t>(s.w)) + Be32(static_cast<std::uint32_t>(s.h)) +
                              Be32(0) + Be32(0) + Be16(1) + Be16(10) + std::string(2, '\0');
    png.insert(data, PngChunk("acTL", Be32(2) + Be32(0)) + PngChunk("fcTL", Be32(0) + frame));
    const std::string other = encode({s.w, s.h, s.alpha, false, 8});
    const std::size_t otherData = other.find("IDAT");
    const std::size_t otherSize = other.size() - otherData - 4 - 4 - 12;  // less its CRC and the end chunk
    png.insert(png.rfind("IEND") - 4,
               PngChunk("fcTL", Be32(1) + frame) + PngChunk("fdAT", Be32(2) + other.substr(otherData + 4, otherSize)));
    return png;
  };
  struct Case {
    const char* what;
    Shape shape;
    bool animated = false;
  } cases[] = {
      {"RGB", {96, 80, false, false, 8}},
      {"RGBA, interlaced", {96, 80, true, true, 8}},
      {"one interlaced row", {3000, 1, true, true, 8}},
      {"one interlaced column", {1, 3000, false, true, 8}},
      {"16-bit RGBA", {64, 64, true, false, 16}},
      {"16-bit RGB, interlaced", {70, 50, false, true, 16}},
      {"an animated PNG", {96, 80, true, false, 8}, true},
  };
  for (const Case& c : cases) {
    const Shape& s = c.shape;
    WriteBytes(dir / "Shape", c.animated ? animated(s) : encode(s));
    ::testing::internal::CaptureStderr();
    PictureRef p = DecodePicture((dir / "Shape").string());
    std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_FALSE(p->missing) << c.what << ": " << err;
    EXPECT_EQ(err, "") << c.what;
    ASSERT_EQ(p->Width(), s.w) << c.what;
    ASSERT_EQ(p->Height(), s.h) << c.what;
    int wrong = 0;
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w; ++x) {
        const std::uint32_t a = s.alpha ? std::uint32_t(sample(x, y, 3)) : 0xFFu;
        const std::uint32_t want = a << 24 | std::uint32_t(sample(x, y, 0)) << 16 |
                                   std::uint32_t(sample(x, y, 1)) << 8 | std::uint32_t(sample(x, y, 2));
        wrong += p->image.Get(x, y) != want;
      }
    EXPECT_EQ(wrong, 0) << c.what;
  }
}

// Each decoder checks the size it reads itself, whatever the check before it
// said: here no check comes before it.
TEST_F(HostilePictures, TheDecodersRefuseTheSizeTheyReadThemselves) {
  Surface out;
  std::string damage;
  std::string huge = EncodeJpeg(16, 16);
  huge.replace(huge.find("\xFF\xC0") + 5, 4, "\x3E\x80\x3E\x80");  // 16000 x 16000
  EXPECT_NE(DecodeJpeg(huge, {}, out).find("16000 x 16000"), std::string::npos);
  EXPECT_NE(DecodePng(Png(10000, 10000), {}, out, damage), "");
  EXPECT_TRUE(out.Empty());
  // What the budget refuses is not decoded either.
  int asked = 0;
  auto refuse = [&](std::int64_t bytes) {
    EXPECT_EQ(bytes, 40 * 30 * 4);
    ++asked;
    return std::string("no room");
  };
  EXPECT_EQ(DecodeJpeg(EncodeJpeg(40, 30), refuse, out), "no room");
  EXPECT_EQ(DecodePng(EncodeZeroPng(40, 30), refuse, out, damage), "no room");
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(out.Empty());
}

// No size that got past a check, or that no check saw, is allocated.
TEST_F(HostilePictures, NoSurfaceIsLargerThanTheLargestPicture) {
  EXPECT_THROW(Surface(kMaxPictureSide + 1, 1), SurfaceTooLarge);
  EXPECT_THROW(Surface(1, 1 << 30), SurfaceTooLarge);
  EXPECT_NO_THROW(Surface(kMaxPictureSide, 1));
  EXPECT_TRUE(Surface(0, 1 << 30).Empty());
}

// Four 4096 x 4096 pictures are the whole budget: a fifth is a placeholder
// while they are all on show, and finds room once one of them is not.
TEST_F(HostilePictures, PicturesPastTheBudgetArePlaceholdersUntilOthersLetGo) {
  const std::string zero = EncodeZeroPng(4096, 4096);
  fs::create_directories(dir / "Gfx");
  for (int i = 1; i <= 5; ++i) WriteBytes(dir / "Gfx" / ("Z" + std::to_string(i)), zero);
  auto app = App::CreateHeadless();
  std::vector<PictureRef> shown;
  ::testing::internal::CaptureStderr();
  for (int i = 1; i <= 4; ++i) shown.push_back(app->LoadPicture("\\Gfx\\Z" + std::to_string(i)));
  PictureRef fifth = app->LoadPicture("\\Gfx\\Z5");
  std::string err = ::testing::internal::GetCapturedStderr();
  for (const PictureRef& p : shown) EXPECT_FALSE(p->missing);
  EXPECT_TRUE(fifth->missing);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("Z5"), std::string::npos) << err;
  EXPECT_EQ(app->PictureBytesHeld(), kPictureBudgetBytes);

  // The first is no longer shown: the cache lets it go for the fifth.
  shown.erase(shown.begin());
  fifth = app->LoadPicture("\\Gfx\\Z5");
  EXPECT_FALSE(fifth->missing);
  EXPECT_EQ(fifth->Width(), 4096);
  EXPECT_EQ(app->PictureBytesHeld(), kPictureBudgetBytes);
  // The ones still held were kept, and are the same pictures.
  EXPECT_EQ(app->LoadPicture("\\Gfx\\Z2"), shown[0]);
}

// A backend that runs out of memory while presenting, as long as asked to;
// its sound is another backend's silence.
class OutOfMemoryBackend : public Backend {
 public:
  explicit OutOfMemoryBackend(AudioSink& audio) : audio_(audio) {}
  bool failing = false;
  std::vector<Rect> lastChanged;
  bool Headless() const override { return true; }
  long long NowMs() override { return 0; }
  void Wait(long long, std::vector<RawEvent>&) override {}
  void Present(const Surface&, const std::vector<Rect>& changed) override {
    if (failing) throw std::bad_alloc();
    lastChanged = changed;
  }
  void WindowShown(bool) override {}
  AudioSink& Audio() override { return audio_; }

 private:
  AudioSink& audio_;
};

// Drawing fails as gently as loading: the frame is skipped with one line,
// however many fail, and the first that can be drawn again is drawn whole.
TEST_F(HostilePictures, AFrameThatCannotBeDrawnIsSkippedWithOneLine) {
  auto silent = App::CreateHeadless();
  auto owned = std::make_unique<OutOfMemoryBackend>(silent->Audio());
  OutOfMemoryBackend& backend = *owned;
  App app(std::move(owned));
  Window win(app, "Form1");
  win.Show();
  ASSERT_TRUE(app.PresentChanges());
  win.Client().BackColor = Rgb(200, 0, 0);
  backend.failing = true;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(app.PresentChanges());
  EXPECT_FALSE(app.PresentChanges());
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  backend.failing = false;
  EXPECT_TRUE(app.PresentChanges());
  ASSERT_EQ(backend.lastChanged.size(), 1u);
  EXPECT_EQ(backend.lastChanged[0].w, win.PixelWidth());
  EXPECT_EQ(backend.lastChanged[0].h, win.PixelHeight());
}

TEST_F(HostilePictures, TheBoundsThemselvesAreRead) {
  PictureHeader h;
  EXPECT_EQ(CheckPictureBytes(Png(4096, 4096), false, h), "");
  EXPECT_EQ(h.width, 4096);
  EXPECT_EQ(h.height, 4096);
  EXPECT_EQ(CheckPictureBytes(Jpeg(4096, 1), false, h), "");
  EXPECT_EQ(CheckPictureBytes(Bmp(1, -4096), false, h), "");
  EXPECT_EQ(h.height, 4096);
  // 1024 frames of 64 x 256: exactly the total of 16 Mi pixels.
  EXPECT_EQ(CheckPictureBytes(Gif(64, 256, 1024, 64, 256), true, h), "");
  EXPECT_EQ(h.frames, 1024);
  EXPECT_EQ(h.decodedPixels, kMaxAnimationPixels);
  EXPECT_NE(CheckPictureBytes(Gif(64, 256, 1025, 1, 1), true, h), "");
  EXPECT_NE(CheckPictureBytes(Gif(65, 256, 1024, 1, 1), true, h), "");
}

TEST_F(HostilePictures, WhatIsNoPlainFileIsAPlaceholderAndNothingWaits) {
  ASSERT_TRUE(MakeFifo(dir / "Pipe"));
  fs::create_symlink("/dev/zero", dir / "Zero");
  MakeSparse(dir / "Huge", kMaxPictureFileBytes + 1);
  for (const char* name : {"Pipe", "Zero", "Huge"}) {
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(DecodePicture((dir / name).string())->missing) << name;
    EXPECT_TRUE(DecodeAnimation((dir / name).string())->missing) << name;
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << name << ": " << err;
  }
}

// Within the bounds, pictures of every format the game reads still decode.
TEST_F(HostilePictures, OrdinaryFilesStillDecode) {
  WriteGif(dir / "Anim", 3, 8, 6, 10);
  AnimationRef a = DecodeAnimation((dir / "Anim").string());
  ASSERT_FALSE(a->missing);
  EXPECT_EQ(a->FrameCount(), 3);
  EXPECT_EQ(a->width, 8);
  PictureRef first = DecodePicture((dir / "Anim").string());
  ASSERT_FALSE(first->missing);
  EXPECT_EQ(first->Width(), 8);
  EXPECT_EQ(first->Height(), 6);

  Surface s(5, 4, 0xFF102030u);
  ASSERT_TRUE(SavePng(s, (dir / "Pic").string()));
  PictureRef p = DecodePicture((dir / "Pic").string());
  ASSERT_FALSE(p->missing);
  EXPECT_EQ(p->Width(), 5);
  EXPECT_EQ(p->image.Get(4, 3), 0xFF102030u);
  AnimationRef still = DecodeAnimation((dir / "Pic").string());
  ASSERT_FALSE(still->missing);
  EXPECT_EQ(still->FrameCount(), 1);

  // JPEG, baseline and progressive, Huffman or arithmetic coding: grey,
  // opaque, close to what was encoded.
  for (bool progressive : {false, true})
    for (bool arithmetic : {false, true}) {
      WriteBytes(dir / "Photo", EncodeJpeg(40, 30, progressive, {}, JpegSpec{.arithmetic = arithmetic}));
      PictureRef j = DecodePicture((dir / "Photo").string());
      ASSERT_FALSE(j->missing) << progressive << arithmetic;
      EXPECT_EQ(j->Width(), 40);
      EXPECT_EQ(j->Height(), 30);
      EXPECT_TRUE(j->opaque);
      const std::uint32_t px = j->image.Get(10, 0);
      EXPECT_EQ(px >> 24, 0xFFu);
      EXPECT_EQ(px >> 16 & 0xFF, px & 0xFF);
      EXPECT_NEAR(int(px & 0xFF), 70, 6) << std::hex << px;
    }
}

}  // namespace
