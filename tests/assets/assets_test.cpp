// The default asset set: the catalogue against the names the game uses, the
// generated files against what the game needs of them, and the rule that a
// user's own files in the program folder are never overwritten.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app.h"

#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/generate.h"
#include "tools/assetgen/sync.h"

namespace {

namespace fs = std::filesystem;
using assetcat::Entry;
using assetcat::Kind;

class ArtEnv : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(assetgen::InitArt(&why)) << why;
  }
  void TearDown() override { assetgen::ShutdownArt(); }
};
[[maybe_unused]] auto* const kArtEnv = ::testing::AddGlobalTestEnvironment(new ArtEnv);

fs::path FreshDir(const std::string& tag) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = tag;
  if (info) name += std::string("_") + info->test_suite_name() + "_" + info->name();
  const fs::path p = fs::temp_directory_path() / ("korvessa_assets_" + name + "_" + std::to_string(getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& p, const std::string& s) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << s;
}

std::vector<const Entry*> All() {
  std::vector<const Entry*> v;
  for (const Entry& e : assetcat::Catalogue()) v.push_back(&e);
  return v;
}

const Entry& Must(const char* path) {
  const Entry* e = assetcat::Find(path);
  if (!e) {
    ADD_FAILURE() << "not in the catalogue: " << path;
    static const Entry none{"", Kind::Picture};
    return none;
  }
  return *e;
}

// --- decoding helpers ----------------------------------------------------------

struct Image {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;  // ARGB
  std::uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
  bool operator==(const Image& o) const { return w == o.w && h == o.h && px == o.px; }
};

Image FromSurface(const plat::Surface& s) {
  Image img;
  img.w = s.Width();
  img.h = s.Height();
  img.px = s.Pixels();
  return img;
}

// Decoded the way the game decodes them, so the set is checked as it will be read.
Image LoadPicture(const fs::path& p) {
  plat::PictureRef pic = plat::DecodePicture(p.string());
  return pic->missing ? Image{} : FromSurface(pic->image);
}

struct Anim {
  int w = 0, h = 0;
  std::vector<Image> frames;
  std::vector<int> delays;  // ms
  int TotalMs() const {
    int t = 0;
    for (int d : delays) t += d;
    return t;
  }
};

Anim LoadAnim(const fs::path& p) {
  Anim a;
  plat::AnimationRef an = plat::DecodeAnimation(p.string());
  if (an->missing) return a;
  a.w = an->width;
  a.h = an->height;
  for (int i = 0; i < an->FrameCount(); ++i) {
    a.frames.push_back(FromSurface(an->frames[i]));
    a.delays.push_back(an->delays[i]);
  }
  return a;
}

struct Sound {
  SF_INFO info{};
  std::vector<float> s;
  bool ok = false;
  double Seconds() const { return info.samplerate ? static_cast<double>(s.size()) / info.samplerate : 0; }
};

Sound LoadSound(const fs::path& p) {
  Sound snd;
  SNDFILE* f = sf_open(p.string().c_str(), SFM_READ, &snd.info);
  if (!f) return snd;
  snd.s.resize(static_cast<size_t>(snd.info.frames * snd.info.channels));
  snd.ok = sf_readf_float(f, snd.s.data(), snd.info.frames) == snd.info.frames;
  sf_close(f);
  return snd;
}

bool Opaque(std::uint32_t p) { return (p >> 24) >= 128; }
int Red(std::uint32_t p) { return (p >> 16) & 255; }
int Green(std::uint32_t p) { return (p >> 8) & 255; }
int Blue(std::uint32_t p) { return p & 255; }
double Luma(std::uint32_t p) { return 0.3 * Red(p) + 0.59 * Green(p) + 0.11 * Blue(p); }
double Luma(const Image& img) {
  double sum = 0;
  int n = 0;
  for (std::uint32_t p : img.px)
    if (Opaque(p)) sum += Luma(p), ++n;
  return n ? sum / n : 0;
}
// The share of pixels that differ between two pictures of one size.
double Differ(const Image& a, const Image& b) {
  if (a.w != b.w || a.h != b.h || a.px.empty()) return 1;
  size_t n = 0;
  for (size_t i = 0; i < a.px.size(); ++i) n += a.px[i] != b.px[i];
  return static_cast<double>(n) / a.px.size();
}
// A burst of fire: hot yellow or orange.
bool HasFlash(const Image& img) {
  for (std::uint32_t p : img.px)
    if (Opaque(p) && Red(p) >= 240 && Green(p) >= 150 && Blue(p) <= 130) return true;
  return false;
}
struct Bounds {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int W() const { return right - left + 1; }
  int H() const { return bottom - top + 1; }
};
// What a figure covers.
Bounds FigureBounds(const Image& img) {
  Bounds b;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (Opaque(img.At(x, y)))
        b.left = std::min(b.left, x), b.right = std::max(b.right, x), b.top = std::min(b.top, y),
        b.bottom = std::max(b.bottom, y);
  return b;
}

std::string Name(const Entry& e) { return e.path.substr(e.path.find_last_of('/') + 1); }
bool EndsWith(const std::string& s, const std::string& t) {
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// --- the catalogue ------------------------------------------------------------------

// Every file the game names, in the spellings it uses (some files are named
// with other capitals in other places; each must lead to one entry).
TEST(AssetCatalogue, EveryNameTheGameUsesHasOneFileOfTheRightKind) {
  const std::map<Kind, std::vector<const char*>> named = {
      {Kind::Picture,
       {"\\Gfx\\Maps\\klamath1", "\\Gfx\\Maps\\klamath3", "\\Gfx\\Maps\\klamath2", "\\Gfx\\Maps\\den1",
        "\\Gfx\\Maps\\den2", "\\Gfx\\Maps\\den3", "\\Gfx\\Maps\\den4", "\\Gfx\\Maps\\den5", "\\Gfx\\Maps\\Den1Hop",
        "\\Gfx\\Maps\\rb", "\\Gfx\\Maps\\sbrd", "\\Gfx\\Maps\\sbsd", "\\Gfx\\Maps\\ZadeCamp2",
        "\\Gfx\\Maps\\ZadeCamp", "\\Gfx\\Maps\\Arroyo1", "\\Gfx\\Maps\\Arroyo2", "\\Gfx\\Maps\\Arroyo3",
        "\\Gfx\\Maps\\ArGround1", "\\Gfx\\Maps\\ArGround2", "\\Gfx\\Maps\\SA", "\\Gfx\\Maps\\sa1",
        "\\Gfx\\Maps\\I1", "\\Gfx\\Maps\\I2", "\\Gfx\\MMWallP", "\\Gfx\\HMAdctS1", "\\Gfx\\HMMaxS1",
        "\\Gfx\\HMZeinS1", "\\Gfx\\hmis1", "\\Gfx\\hmis2", "\\Gfx\\hmis21", "\\Gfx\\hmis22", "\\Gfx\\hmis23",
        "\\Gfx\\b1", "\\Gfx\\b2", "\\Gfx\\b3", "\\Gfx\\b4", "\\Gfx\\MAVer", "\\Gfx\\MAVerMsk", "\\Gfx\\ndes",
        "\\Gfx\\ndes2", "\\Gfx\\arbrd", "\\Gfx\\arbrd2", "\\Gfx\\arbrd3", "\\Gfx\\arbrd4", "\\Gfx\\arbrd5"}},
      {Kind::Animation,
       {"\\Gfx\\HMCmbtA1", "\\Gfx\\HMCmbtRA1", "\\Gfx\\HMCmbtD1", "\\Gfx\\HMCmbtSmgS", "\\Gfx\\HMCmbtRflS",
        "\\Gfx\\HMCmbtS1", "\\Gfx\\HMCmbtS2", "\\Gfx\\HMLthrA1", "\\Gfx\\HMLthrD1", "\\Gfx\\NMLthrA1",
        "\\Gfx\\NMLthrD1", "\\Gfx\\HMMaxA1", "\\Gfx\\HMMaxD1", "\\Gfx\\HMMercA1", "\\Gfx\\HMMercD1",
        "\\Gfx\\NFMaxA1", "\\Gfx\\NFMaxD1", "\\Gfx\\NFPrstA1", "\\Gfx\\NFPrstD1", "\\Gfx\\NMBsnmA1",
        "\\Gfx\\NMBsnmD1", "\\Gfx\\NMBsnmS1", "\\Gfx\\NMGhulA1", "\\Gfx\\NMGhulD1", "\\Gfx\\NMGhulS1",
        "\\Gfx\\NMMbstrA1", "\\Gfx\\NMMbstrD1", "\\Gfx\\NMPeasS1", "\\Gfx\\NMRedA1", "\\Gfx\\NMRedD1",
        "\\Gfx\\NMSectA1", "\\Gfx\\NMSectD1", "\\Gfx\\NMWarS1", "\\Gfx\\NFLthrSprS1", "\\Gfx\\MAPlantA1",
        "\\Gfx\\MAPlantD1", "\\Gfx\\HMVoldS1", "\\Gfx\\MABrimS1", "\\Gfx\\MARobedS1", "\\Gfx\\MAGunA1",
        "\\Gfx\\MAGunD1", "\\Gfx\\MABoss", "\\Gfx\\MABossD1", "\\Gfx\\Hmis24", "\\Gfx\\Hmis99", "\\gfx\\hmis24"}},
      {Kind::Effect,
       {"\\Sound\\Sfx\\p", "\\Sound\\Sfx\\Reload", "\\Sound\\Sfx\\s", "\\Sound\\Sfx\\S", "\\Sound\\Sfx\\S1",
        "\\Sound\\Sfx\\S2", "\\Sound\\Sfx\\S3", "\\Sound\\Sfx\\d", "\\Sound\\Sfx\\D", "\\Sound\\Sfx\\BabyD",
        "\\Sound\\Sfx\\guld2", "\\Sound\\Sfx\\GulD2", "\\Sound\\Sfx\\PlA1", "\\Sound\\Sfx\\PlD1",
        "\\Sound\\Sfx\\gun5", "\\Sound\\Sfx\\td2", "\\Sound\\Sfx\\bom", "\\sound\\sfx\\bom", "\\Sound\\Sfx\\p2",
        "\\Sound\\Sfx\\sys", "\\Sound\\Sfx\\dethclaw3", "\\Gfx\\HMcast"}},
      {Kind::Music,
       {"\\Sound\\Music\\07desert.wav", "\\sound\\music\\07desert.wav", "\\Sound\\Music\\desert07.wav",
        "\\Sound\\Music\\16follow.wav", "\\sound\\music\\16follow.wav", "\\Sound\\Music\\Klamath1.wav",
        "\\sound\\music\\klamath1.wav", "\\Sound\\Music\\Den.wav", "\\sound\\music\\den.wav",
        "\\Sound\\Music\\Arroyo.wav", "\\sound\\music\\Arroyo.wav"}},
      {Kind::Text, {"\\Gfx\\HMWendA1"}},
      {Kind::Save, {"\\Slot.sav"}},
  };
  for (const auto& [kind, names] : named)
    for (const char* n : names) {
      const Entry* e = assetcat::Find(n);
      ASSERT_NE(e, nullptr) << n;
      EXPECT_EQ(e->kind, kind) << n << " is a " << assetcat::KindName(e->kind);
      EXPECT_EQ(assetcat::FoldPath(assetcat::GamePath(*e)), assetcat::FoldPath(n));
    }
  // The spellings that differ only in case are one file, spelled as the game first names it.
  EXPECT_EQ(&Must("\\Sound\\Sfx\\S"), &Must("\\Sound\\Sfx\\s"));
  EXPECT_EQ(Must("\\Sound\\Sfx\\S").path, "Sound/Sfx/s");
  EXPECT_EQ(Must("\\Sound\\Sfx\\D").path, "Sound/Sfx/d");
  EXPECT_EQ(Must("\\Sound\\Sfx\\GulD2").path, "Sound/Sfx/guld2");
  EXPECT_EQ(Must("\\sound\\music\\den.wav").path, "Sound/Music/Den.wav");
}

TEST(AssetCatalogue, NamesAreUniqueIgnoringCaseAndOnlyMusicHasAnExtension) {
  std::set<std::string> seen;
  for (const Entry& e : assetcat::Catalogue()) {
    EXPECT_TRUE(seen.insert(assetcat::FoldPath(e.path)).second) << "twice: " << e.path;
    const std::string name = Name(e);
    if (e.kind == Kind::Music) {
      EXPECT_TRUE(EndsWith(name, ".wav")) << e.path;
    } else if (e.kind != Kind::Save) {
      EXPECT_EQ(name.find('.'), std::string::npos) << e.path;
    }
    if (e.kind == Kind::Picture || e.kind == Kind::Animation) {
      EXPECT_GT(e.width * e.height, 0) << e.path;
    }
  }
}

TEST(AssetCatalogue, LookupsOfNonsenseFindNothing) {
  for (const char* bad : {"", "\\", "/", "Gfx", "Gfx/", "\\Gfx\\Maps", "Gfx/Maps/klamath1/x", "Gfx/Maps/klamath",
                          "..\\Slot.sav", "Gfx/Maps/klamath1.png"})
    EXPECT_EQ(assetcat::Find(bad), nullptr) << bad;
  // Doubled and leading separators are only separators.
  EXPECT_NE(assetcat::Find("//Gfx//Maps\\\\klamath1"), nullptr);
}

// --- the generated files ------------------------------------------------------------------

// The folder the generator wrote before these tests (ctest runs it once for
// all of them), or one written here when the tests run on their own.
class AssetFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* shared = std::getenv("KORVESSA_ASSET_FOLDER");
    if (shared && fs::is_regular_file(fs::path(shared) / assetgen::kManifestName)) {
      dir_ = new fs::path(shared);
      return;
    }
    dir_ = new fs::path(FreshDir("files"));
    own_ = true;
    std::ostringstream log;
    const auto all = All();
    const auto report = assetgen::SyncFolder(*dir_, all, assetgen::Prefetch(all, assetgen::Produce), log);
    ASSERT_EQ(report.failed, 0) << log.str();
  }
  static void TearDownTestSuite() {
    if (own_) fs::remove_all(*dir_);
    delete dir_;
  }
  static fs::path File(const char* rel) { return *dir_ / rel; }
  static fs::path File(const Entry& e) { return *dir_ / e.path; }
  static Anim AnimOf(const char* name) { return LoadAnim(*dir_ / "Gfx" / name); }
  // Every animation of a battle or town figure (all but the intro's two), by name.
  static std::vector<std::pair<std::string, Anim>> FigureAnimations() {
    std::vector<std::pair<std::string, Anim>> out;
    for (const Entry& e : assetcat::Catalogue()) {
      const std::string n = Name(e);
      if (e.kind == Kind::Animation && n != "Hmis24" && n != "Hmis99") out.push_back({n, LoadAnim(File(e))});
    }
    return out;
  }

  static fs::path* dir_;
  static bool own_;
};
fs::path* AssetFiles::dir_ = nullptr;
bool AssetFiles::own_ = false;

// One pass over the whole catalogue: every file is there under its own
// name, in the format its loader expects, decodes, and is of its size.
TEST_F(AssetFiles, EveryFileDecodesAsItsKindAtItsSize) {
  for (const Entry& e : assetcat::Catalogue()) {
    SCOPED_TRACE(e.path);
    const fs::path p = File(e);
    ASSERT_TRUE(fs::is_regular_file(p));
    const std::string head = ReadText(p).substr(0, 8);
    switch (e.kind) {
      case Kind::Picture: {
        EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");
        const Image img = LoadPicture(p);
        EXPECT_EQ(img.w, e.width);
        EXPECT_EQ(img.h, e.height);
        break;
      }
      case Kind::Animation: {
        EXPECT_EQ(head.substr(0, 6), "GIF89a");
        const Anim a = LoadAnim(p);
        ASSERT_FALSE(a.frames.empty());
        EXPECT_EQ(a.w, e.width);
        EXPECT_EQ(a.h, e.height);
        EXPECT_GE(static_cast<int>(a.frames.size()), std::max(2, e.minFrames));
        if (e.maxFrames) {
          EXPECT_LE(static_cast<int>(a.frames.size()), e.maxFrames);
        }
        for (int d : a.delays) {
          EXPECT_GE(d, 80);
          EXPECT_LE(d, 150);
        }
        // Every frame shows something new.
        for (size_t i = 1; i < a.frames.size(); ++i) EXPECT_GT(Differ(a.frames[i - 1], a.frames[i]), 0) << "frame " << i;
        // The picture loader reads an animation as a still too.
        const Image still = LoadPicture(p);
        EXPECT_EQ(still.w, e.width);
        EXPECT_GT(std::count_if(still.px.begin(), still.px.end(), Opaque), 0);
        break;
      }
      case Kind::Effect:
      case Kind::Music: {
        EXPECT_EQ(head.substr(0, 4), "RIFF");
        const Sound s = LoadSound(p);
        ASSERT_TRUE(s.ok);
        EXPECT_EQ(s.info.samplerate, 22050);
        EXPECT_EQ(s.info.channels, 1);
        EXPECT_EQ(s.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        float peak = 0;
        for (float v : s.s) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.05f);
        EXPECT_LT(peak, 1.0f);
        if (e.kind == Kind::Music) {
          EXPECT_GE(s.Seconds(), 4.0);
          EXPECT_LE(s.Seconds(), 8.0);
        } else {
          EXPECT_GE(s.Seconds(), 0.01);
          EXPECT_LE(s.Seconds(), 4.0);
        }
        break;
      }
      case Kind::Text:
      case Kind::Save:
        EXPECT_FALSE(ReadText(p).empty());
        break;
    }
  }
}

// Sizes the windows' layouts rely on, from their designs (twips / 15).
TEST_F(AssetFiles, PicturesFitTheControlsThatShowThem) {
  const struct { const char* path; int w, h; } sizes[] = {
      {"Gfx/Maps/klamath1", 429, 293}, {"Gfx/Maps/I2", 429, 293},        {"Gfx/Ui/Ground1", 429, 293},
      {"Gfx/Ui/Pics0", 26, 26},        {"Gfx/Ui/Pics3", 41, 19},         {"Gfx/Ui/Pics5", 41, 19},
      {"Gfx/Ui/Pics8", 15, 12},        {"Gfx/Ui/Pics17", 40, 40},        {"Gfx/Ui/InvPic40", 55, 46},
      {"Gfx/Ui/LocIco4", 32, 32},      {"Gfx/Ui/MainMenu", 311, 217},    {"Gfx/Ui/GameBox", 458, 445},
      {"Gfx/Ui/MapFrm", 471, 360},     {"Gfx/Ui/MapFrmBox", 458, 79},    {"Gfx/Ui/CharFRM", 400, 217},
      {"Gfx/Ui/MisgBox", 302, 126},    {"Gfx/Ui/ExitBox", 303, 127},     {"Gfx/Ui/UnitMenu", 40, 160},
      {"Gfx/Ui/Splash", 458, 445},     {"Gfx/Ui/IntroForm", 458, 445},   {"Gfx/b3", 429, 293},
      {"Gfx/Ui/UseSkillFRM", 227, 125}, {"Gfx/Ui/ExitGridToMap2", 25, 225},
  };
  for (const auto& s : sizes) {
    const Image img = LoadPicture(File(s.path));
    EXPECT_EQ(img.w, s.w) << s.path;
    EXPECT_EQ(img.h, s.h) << s.path;
  }
  const struct { const char* name; int w, h; } figures[] = {
      {"HMCmbtA1", 47, 69}, {"HMCmbtSmgS", 47, 69}, {"HMLthrA1", 48, 68}, {"MABossD1", 48, 68},
      {"HMCmbtS1", 55, 87}, {"HMCmbtS2", 55, 87},   {"Hmis24", 224, 92},  {"Hmis99", 224, 92}};
  for (const auto& f : figures) {
    const Anim a = AnimOf(f.name);
    EXPECT_EQ(a.w, f.w) << f.name;
    EXPECT_EQ(a.h, f.h) << f.name;
  }
}

// The frames the game waits for: the intro's roar and pause, the robot's
// hand-over to the end movie, and attacks short enough for the fire rate.
TEST_F(AssetFiles, AnimationsHaveTheFramesTheGameTimes) {
  const Anim attack = AnimOf("Hmis24");
  EXPECT_GE(attack.frames.size(), 7u);  // frame 6 roars
  EXPECT_GE(attack.TotalMs(), 2000);
  EXPECT_LE(attack.TotalMs(), 6000);
  EXPECT_GE(AnimOf("Hmis99").frames.size(), 5u);  // stopped at frame 4, later played whole
  EXPECT_GE(AnimOf("MABossD1").frames.size(), 17u);  // frame 16 ends the game
  EXPECT_LT(AnimOf("MABoss").frames.size(), 16u);    // so the attack never reaches it
  for (const char* shot : {"HMCmbtA1", "HMCmbtRA1", "NMLthrA1", "MAGunA1", "MABoss"})
    EXPECT_LT(AnimOf(shot).TotalMs(), 560) << shot << " outlasts the fastest fire interval";
}

TEST_F(AssetFiles, AttacksFlashDeathsEndDownStancesIdleBriefly) {
  for (const auto& [n, a] : FigureAnimations()) {
    SCOPED_TRACE(n);
    ASSERT_GE(a.frames.size(), 2u);
    if (EndsWith(n, "A1") || n == "MABoss") {
      const auto flashing = std::count_if(a.frames.begin(), a.frames.end(), HasFlash);
      EXPECT_GE(flashing, 1);
      EXPECT_LT(flashing, static_cast<long>(a.frames.size()));
      EXPECT_FALSE(HasFlash(a.frames.front())) << "the shot starts with the aim";
    } else if (EndsWith(n, "D1")) {
      const Bounds first = FigureBounds(a.frames.front()), last = FigureBounds(a.frames.back());
      ASSERT_GE(last.right, 0);
      EXPECT_GE(last.top, first.top + a.h / 4) << "the last frame lies low";
      const bool person = n[0] == 'H' || n[0] == 'N' || n == "MABossD1" || n == "MAPlantD1";
      if (person) {
        EXPECT_GT(last.W(), last.H()) << "the last frame lies flat";
      }
      EXPECT_FALSE(a.frames.back() == a.frames.front());
    } else {  // stances and poses: a subtle idle
      EXPECT_LE(a.frames.size(), 4u);
      for (size_t i = 1; i < a.frames.size(); ++i) EXPECT_LT(Differ(a.frames[0], a.frames[i]), 0.2) << "frame " << i;
    }
  }
}

// A figure is told apart by its colours and shape: nothing is written over
// its head, where a player would read it as its name, and once it has died
// nothing floats above the body.
TEST_F(AssetFiles, FiguresCarryNoTagsAndNothingFloatsOverABody) {
  for (const auto& [n, a] : FigureAnimations()) {
    SCOPED_TRACE(n);
    ASSERT_FALSE(a.frames.empty());
    for (size_t i = 0; i < a.frames.size(); ++i)
      EXPECT_GE(FigureBounds(a.frames[i]).top, 5) << "frame " << i << " has something over the figure's head";
    if (EndsWith(n, "D1")) {
      EXPECT_GE(FigureBounds(a.frames.back()).top, a.h / 2) << "something stands over the body";
    }
  }
}

// The people of the town screens side by side: the player's town figure, Korgan
// (who is the player's battle stance), and the stills of Patrick, the
// caravaneer and Zane stand equally tall.
TEST_F(AssetFiles, TownFiguresStandAtOneScale) {
  std::vector<std::pair<std::string, int>> heights;
  for (const char* anim : {"HMCmbtS1", "HMCmbtS2", "HMCmbtSmgS"})
    heights.push_back({anim, FigureBounds(AnimOf(anim).frames.front()).H()});
  for (const char* still : {"HMAdctS1", "HMMaxS1", "HMZeinS1"})
    heights.push_back({still, FigureBounds(LoadPicture(File((std::string("Gfx/") + still).c_str()))).H()});
  for (const auto& [name, h] : heights) {
    EXPECT_GE(h, heights.front().second - 3) << name;
    EXPECT_LE(h, heights.front().second + 3) << name;
  }
}

// Where the windows lay text over their pictures, the pictures are dark and
// even, so that the text always stands out: the credits' cyan column over the
// whole splash picture, the commander's yellow lines over the briefing's sky.
TEST_F(AssetFiles, TextRunsOverDarkEvenGround) {
  const struct {
    const char* path;
    int left, top, right, bottom;  // pixels of the picture, inclusive
    double brightest, spread;
  } areas[] = {
      {"Gfx/Ui/Splash", 1680 / 15, 0, (1680 + 3735) / 15, 444, 45, 40},
      {"Gfx/Maps/I1", 8, 24, 265, 96, 110, 40},
  };
  for (const auto& a : areas) {
    SCOPED_TRACE(a.path);
    const Image img = LoadPicture(File(a.path));
    ASSERT_GT(img.w, a.right);
    double lo = 255, hi = 0;
    for (int y = a.top; y <= a.bottom; ++y)
      for (int x = a.left; x <= a.right; ++x) lo = std::min(lo, Luma(img.At(x, y))), hi = std::max(hi, Luma(img.At(x, y)));
    EXPECT_LE(hi, a.brightest);
    EXPECT_LE(hi - lo, a.spread);
  }
}

// The main window shows the world map from 8 pixels in, so its right edge
// falls in the map's margin: nothing stands near it to be cut in two.
TEST_F(AssetFiles, NothingOnTheMapIsCutByTheWindowsEdge) {
  const Image map = LoadPicture(File("Gfx/Ui/MapFrm"));
  ASSERT_EQ(map.w, 471);
  const int windowEdge = 458 + 8;  // the first column of the picture past the window
  const std::uint32_t margin = map.At(map.w - 1, 0);
  for (int y = 0; y < map.h; ++y)
    for (int x = windowEdge - 3; x < map.w; ++x) ASSERT_EQ(map.At(x, y), margin) << x << "," << y;
}

TEST_F(AssetFiles, PressedButtonsLookPressedAndLitIconsLookLit) {
  auto pic = [](int i) { return LoadPicture(File(("Gfx/Ui/Pics" + std::to_string(i)).c_str())); };
  const std::pair<int, int> pressed[] = {{0, 1}, {2, 3}, {4, 5}, {6, 8}, {7, 9}, {10, 11}};
  for (auto [up, down] : pressed) {
    const Image a = pic(up), b = pic(down);
    EXPECT_GT(Differ(a, b), 0.2) << up << "/" << down;
    EXPECT_LT(Luma(b), Luma(a)) << "pressed " << down << " is darker than " << up;
  }
  for (int plain = 12; plain < 20; plain += 2) EXPECT_GT(Luma(pic(plain + 1)), Luma(pic(plain))) << plain;
  EXPECT_NE(Differ(pic(6), pic(7)), 0);  // up and down arrows
}

TEST_F(AssetFiles, HolderPicturesAreToldApart) {
  const Image empty = LoadPicture(File("Gfx/Ui/InvPic0"));
  ASSERT_EQ(empty.w, 55);
  for (std::uint32_t p : empty.px) ASSERT_EQ(p & 0xFFFFFFu, 0u) << "the empty cell is plain black";
  std::vector<Image> items;
  for (int i = 1; i <= 40; ++i) items.push_back(LoadPicture(File(("Gfx/Ui/InvPic" + std::to_string(i)).c_str())));
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j) EXPECT_GT(Differ(items[i], items[j]), 0.02) << i + 1 << " " << j + 1;

  std::vector<Image> icons, grounds;
  for (int i = 0; i < 5; ++i) icons.push_back(LoadPicture(File(("Gfx/Ui/LocIco" + std::to_string(i)).c_str())));
  for (int i = 0; i < 3; ++i) grounds.push_back(LoadPicture(File(("Gfx/Ui/Ground" + std::to_string(i)).c_str())));
  for (size_t i = 0; i < icons.size(); ++i)
    for (size_t j = i + 1; j < icons.size(); ++j) EXPECT_GT(Differ(icons[i], icons[j]), 0.05) << i << " " << j;
  for (size_t i = 0; i < grounds.size(); ++i)
    for (size_t j = i + 1; j < grounds.size(); ++j) {
      EXPECT_GT(Differ(grounds[i], grounds[j]), 0.9);
      EXPECT_GT(std::fabs(Luma(grounds[i]) - Luma(grounds[j])), 8.0) << i << " " << j;
    }
  // The end movie's backdrop moves from frame to frame.
  for (int i = 1; i <= 4; ++i)
    EXPECT_GT(Differ(LoadPicture(File(("Gfx/b" + std::to_string(i)).c_str())),
                     LoadPicture(File(("Gfx/b" + std::to_string(i % 4 + 1)).c_str()))),
              0.1);
}

TEST_F(AssetFiles, CursorsPointFromTheirHotSpots) {
  // The window system is told every cursor's hot spot is its top left
  // corner: the picture must point from there, or a click lands where the
  // player does not see it.
  for (const char* name : {"Gfx/Ui/Cursor", "Gfx/Ui/ExitCursor"}) {
    SCOPED_TRACE(name);
    const Image pointer = LoadPicture(File(name));
    ASSERT_EQ(pointer.w, 32);
    EXPECT_TRUE(Opaque(pointer.At(0, 0))) << "the tip is the top left corner";
    EXPECT_FALSE(Opaque(pointer.At(31, 0)));
    const Bounds b = FigureBounds(pointer);
    EXPECT_EQ(b.left, 0);
    EXPECT_EQ(b.top, 0);
  }
  // The exit's pointer has its arrow out to the right, down its right edge.
  const Image exit = LoadPicture(File("Gfx/Ui/ExitCursor"));
  EXPECT_TRUE(Opaque(exit.At(28, 24)));
  EXPECT_FALSE(Opaque(LoadPicture(File("Gfx/Ui/Cursor")).At(28, 24)));
}

// The end movie composes the sprite with merge-paint of the mask, then an
// "and" of the sprite: the figure must land on the background and its
// surroundings must leave the background untouched.
TEST_F(AssetFiles, DescendingSpriteAndMaskComposeOverAnyBackground) {
  const Image sprite = LoadPicture(File("Gfx/MAVer")), mask = LoadPicture(File("Gfx/MAVerMsk"));
  ASSERT_EQ(sprite.w, mask.w);
  ASSERT_EQ(sprite.h, mask.h);
  EXPECT_EQ(sprite.h, 150);
  size_t figure = 0;
  for (size_t i = 0; i < mask.px.size(); ++i) {
    const std::uint32_t m = mask.px[i] & 0xFFFFFFu, s = sprite.px[i] & 0xFFFFFFu;
    ASSERT_TRUE(m == 0 || m == 0xFFFFFFu) << "the mask is black or white";
    if (m == 0xFFFFFFu) {
      ASSERT_EQ(s, 0xFFFFFFu) << "around the figure the sprite is white";
    } else {
      ++figure;
      ASSERT_NE(s, 0xFFFFFFu);
    }
  }
  EXPECT_GT(figure, mask.px.size() / 5);
  EXPECT_LT(figure, mask.px.size() * 9 / 10);
  for (std::uint32_t bg : {0x000000u, 0x3060A0u, 0xFFFFFFu, 0x8844CCu})
    for (size_t i = 0; i < mask.px.size(); i += 7) {
      const std::uint32_t merged = (~mask.px[i] | bg) & 0xFFFFFFu;  // MERGEPAINT
      const std::uint32_t out = merged & sprite.px[i] & 0xFFFFFFu;  // SRCAND
      EXPECT_EQ(out, (mask.px[i] & 0xFFFFFFu) ? bg : (sprite.px[i] & 0xFFFFFFu));
    }
}

TEST_F(AssetFiles, TextFilesHoldWhatTheGameReads) {
  EXPECT_EQ(ReadText(File("Slot.sav")), "Empty Slot\r\n");
  const std::string story = ReadText(File("Gfx/HMWendA1"));
  ASSERT_GT(story.size(), 800u);
  EXPECT_NE(story.find("Вендрик"), std::string::npos);
  int lines = 0, blank = 0;
  for (size_t i = 0; i < story.size(); ++i)
    if (story[i] == '\n') {
      ASSERT_GT(i, 0u);
      ASSERT_EQ(story[i - 1], '\r') << "line " << lines + 1 << " ends in a bare LF";
      ++lines;
      if (i >= 3 && story[i - 2] == '\n') ++blank;
    }
  EXPECT_EQ(story.substr(story.size() - 2), "\r\n");
  EXPECT_GE(blank, 3) << "a few paragraphs";
  // Valid UTF-8 throughout.
  for (size_t i = 0; i < story.size();) {
    const unsigned char c = static_cast<unsigned char>(story[i]);
    const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    ASSERT_NE(n, 0) << "at byte " << i;
    for (int k = 1; k < n; ++k) ASSERT_EQ(static_cast<unsigned char>(story[i + k]) >> 6, 2) << "at byte " << i;
    i += n;
  }
}

// A looped sound must not click where it turns over: the step from the last
// sample to the first is no bigger than the steps around it.
double SeamJump(const Sound& s) { return std::fabs(s.s.back() - s.s.front()); }
double StepsNearSeam(const Sound& s) {
  double m = 0;
  const size_t n = s.s.size();
  for (size_t i = 0; i < 64; ++i) {
    m = std::max(m, static_cast<double>(std::fabs(s.s[i + 1] - s.s[i])));
    m = std::max(m, static_cast<double>(std::fabs(s.s[n - 1 - i] - s.s[n - 2 - i])));
  }
  return m;
}

TEST_F(AssetFiles, MusicLoopsQuietlyWithoutASeamAndEachTrackIsItsOwn) {
  std::vector<Sound> tracks;
  for (const Entry& e : assetcat::Catalogue()) {
    if (e.kind != Kind::Music) continue;
    SCOPED_TRACE(e.path);
    Sound s = LoadSound(File(e));
    ASSERT_TRUE(s.ok);
    float peak = 0;
    for (float v : s.s) peak = std::max(peak, std::fabs(v));
    const double db = 20 * std::log10(peak);
    EXPECT_GT(db, -14.0);
    EXPECT_LT(db, -10.0);
    EXPECT_LE(SeamJump(s), 2 * StepsNearSeam(s) + 1e-3);
    tracks.push_back(std::move(s));
  }
  ASSERT_EQ(tracks.size(), 6u);
  for (size_t i = 0; i < tracks.size(); ++i)
    for (size_t j = i + 1; j < tracks.size(); ++j) EXPECT_NE(tracks[i].s, tracks[j].s) << i << " " << j;
  const Sound typing = LoadSound(File("Sound/Sfx/p2"));  // the intro loops it too
  EXPECT_GE(typing.Seconds(), 0.5);
  EXPECT_LE(typing.Seconds(), 1.0);
  EXPECT_LE(SeamJump(typing), 2 * StepsNearSeam(typing) + 1e-3);
}

TEST_F(AssetFiles, EffectsLastAsLongAsTheirUse) {
  const struct { const char* path; double lo, hi; } lengths[] = {
      {"Sound/Sfx/p", 0.005, 0.1},        {"Sound/Sfx/s", 0.2, 1.0},   {"Sound/Sfx/S1", 0.1, 1.0},
      {"Sound/Sfx/S2", 0.2, 1.2},         {"Sound/Sfx/S3", 0.3, 1.5},  {"Sound/Sfx/gun5", 0.2, 1.0},
      {"Sound/Sfx/Reload", 0.3, 1.2},     {"Sound/Sfx/d", 0.3, 1.5},   {"Sound/Sfx/bom", 0.8, 3.0},
      {"Sound/Sfx/dethclaw3", 1.2, 2.0},  {"Sound/Sfx/sys", 0.5, 1.5}, {"Gfx/HMcast", 2.5, 4.0},
  };
  for (const auto& l : lengths) {
    const Sound s = LoadSound(File(l.path));
    EXPECT_GE(s.Seconds(), l.lo) << l.path;
    EXPECT_LE(s.Seconds(), l.hi) << l.path;
  }
}

// The same generator makes the same bytes, so a rebuild leaves the folder alone.
TEST_F(AssetFiles, GenerationIsRepeatable) {
  for (const Entry& e : assetcat::Catalogue()) {
    const assetgen::Bytes again = assetgen::Produce(e);
    const std::string have = ReadText(File(e));
    EXPECT_TRUE(again.size() == have.size() && std::memcmp(again.data(), have.data(), have.size()) == 0) << e.path;
  }
}

// --- keeping the user's files ------------------------------------------------------------

class AssetSync : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = FreshDir("sync"); }
  void TearDown() override { fs::remove_all(dir_); }
  assetgen::SyncReport Run(const std::vector<const Entry*>& entries, const assetgen::Producer& produce = assetgen::Produce) {
    log_.str("");
    return assetgen::SyncFolder(dir_, entries, produce, log_);
  }
  std::vector<const Entry*> Few() {
    return {&Must("Gfx/Maps/klamath1"), &Must("Sound/Sfx/p"), &Must("Gfx/HMWendA1"), &Must("Gfx/Hmis99"),
            &Must("Slot.sav")};
  }
  std::string Log() const { return log_.str(); }
  fs::path dir_;
  std::ostringstream log_;
};

TEST_F(AssetSync, ASecondRunChangesNothing) {
  auto r = Run(Few());
  EXPECT_EQ(r.written, 5);
  const auto stamp = fs::last_write_time(dir_ / "Gfx/Maps/klamath1");
  r = Run(Few());
  EXPECT_EQ(r.written, 0);
  EXPECT_EQ(r.unchanged, 5);
  EXPECT_EQ(r.kept, 0);
  EXPECT_EQ(fs::last_write_time(dir_ / "Gfx/Maps/klamath1"), stamp);
  EXPECT_TRUE(Log().empty()) << Log();
}

TEST_F(AssetSync, TheUsersFilesStayWhateverHappened) {
  // A file put there before the first run, a generated file edited by hand,
  // and the game's own save: none is touched, now or on later runs.
  WriteText(dir_ / "Sound/Sfx/p", "my own click");
  Run(Few());
  EXPECT_EQ(ReadText(dir_ / "Sound/Sfx/p"), "my own click");
  EXPECT_NE(Log().find("Sound/Sfx/p"), std::string::npos) << "one line says so";
  WriteText(dir_ / "Gfx/HMWendA1", "my own story\r\n");
  WriteText(dir_ / "Slot.sav", "#$@K-&OO7V^II+\\\r\n7\r\n");
  for (int run = 0; run < 2; ++run) {
    const auto r = Run(Few());
    EXPECT_EQ(r.kept, 2);
    EXPECT_EQ(r.written, 0);
    EXPECT_EQ(ReadText(dir_ / "Sound/Sfx/p"), "my own click");
    EXPECT_EQ(ReadText(dir_ / "Gfx/HMWendA1"), "my own story\r\n");
    EXPECT_EQ(ReadText(dir_ / "Slot.sav"), "#$@K-&OO7V^II+\\\r\n7\r\n");
    EXPECT_EQ(Log().find("Slot.sav"), std::string::npos) << "the save is the game's, not news";
  }
  // Once the user's file is gone, the generated one comes back.
  fs::remove(dir_ / "Gfx/HMWendA1");
  const auto r = Run(Few());
  EXPECT_EQ(r.written, 1);
  EXPECT_NE(ReadText(dir_ / "Gfx/HMWendA1").find("Вендрик"), std::string::npos);
}

TEST_F(AssetSync, DeletedFilesAreWrittenAgain) {
  Run(Few());
  const std::string want = ReadText(dir_ / "Gfx/Hmis99");
  fs::remove(dir_ / "Gfx/Hmis99");
  fs::remove(dir_ / "Slot.sav");
  fs::remove_all(dir_ / "Gfx/Maps");
  const auto r = Run(Few());
  EXPECT_EQ(r.written, 3);
  EXPECT_EQ(ReadText(dir_ / "Gfx/Hmis99"), want);
  EXPECT_EQ(ReadText(dir_ / "Slot.sav"), "Empty Slot\r\n");
  EXPECT_TRUE(fs::is_regular_file(dir_ / "Gfx/Maps/klamath1"));
}

TEST_F(AssetSync, AUsersFileCountsInAnyLetterCase) {
  // Lookups ignore case: these replace Gfx/Maps/klamath1 and Sound/Sfx/p.
  WriteText(dir_ / "gfx/maps/KLAMATH1", "user map");
  WriteText(dir_ / "SOUND/SFX/P", "user click");
  const auto r = Run(Few());
  EXPECT_EQ(r.kept, 2);
  EXPECT_FALSE(fs::exists(dir_ / "Gfx/Maps/klamath1"));
  EXPECT_FALSE(fs::exists(dir_ / "Sound/Sfx/p"));
  EXPECT_EQ(ReadText(dir_ / "gfx/maps/KLAMATH1"), "user map");
  // New files go into the folders that are there, in their spelling.
  EXPECT_TRUE(fs::is_regular_file(dir_ / "gfx/HMWendA1"));
  EXPECT_FALSE(fs::exists(dir_ / "Gfx"));
}

TEST_F(AssetSync, OurCopyBesideAUsersSpellingGivesWay) {
  Run(Few());
  WriteText(dir_ / "Gfx/Maps/KLAMATH1", "user map");  // a second spelling, the user's
  const auto r = Run(Few());
  EXPECT_EQ(r.kept, 1);
  EXPECT_FALSE(fs::exists(dir_ / "Gfx/Maps/klamath1")) << "it would shadow the user's file";
  EXPECT_EQ(ReadText(dir_ / "Gfx/Maps/KLAMATH1"), "user map");
}

TEST_F(AssetSync, ANewerGeneratorRefreshesOnlyItsOwnFiles) {
  const std::vector<const Entry*> two = {&Must("Gfx/Ui/Pics0"), &Must("Gfx/Ui/Pics1")};
  auto version = [](const std::string& v) {
    return [v](const Entry& e) {
      const std::string s = v + " " + e.path;
      return assetgen::Bytes(s.begin(), s.end());
    };
  };
  Run(two, version("v1"));
  WriteText(dir_ / "Gfx/Ui/Pics1", "the user's button");
  const auto r = Run(two, version("v2"));
  EXPECT_EQ(r.written, 1);
  EXPECT_EQ(r.kept, 1);
  EXPECT_EQ(ReadText(dir_ / "Gfx/Ui/Pics0"), "v2 Gfx/Ui/Pics0");
  EXPECT_EQ(ReadText(dir_ / "Gfx/Ui/Pics1"), "the user's button");
  // The manifest may be lost: files that hold exactly what would be written
  // are recognised as the generator's own and kept up to date.
  fs::remove(dir_ / assetgen::kManifestName);
  EXPECT_EQ(Run(two, version("v2")).unchanged, 1);
  EXPECT_EQ(Run(two, version("v3")).written, 1);
  EXPECT_EQ(ReadText(dir_ / "Gfx/Ui/Pics0"), "v3 Gfx/Ui/Pics0");
}

TEST_F(AssetSync, BadFoldersAndManifestsDoNotStopIt) {
  WriteText(dir_ / assetgen::kManifestName, "garbage\n0123456789abcdefZ Gfx/Ui/Pics0\n\n# note\nzz zz\n");
  auto r = Run(Few());
  EXPECT_EQ(r.written, 5);
  EXPECT_EQ(r.failed, 0);
  // A file standing where a folder must go: that file fails, the rest goes on.
  fs::remove_all(dir_ / "Sound");
  WriteText(dir_ / "Sound", "not a folder");
  r = Run(Few());
  EXPECT_EQ(r.failed, 1);
  EXPECT_EQ(r.unchanged, 4);
  // A program folder that is a file.
  const fs::path file = dir_ / "afile";
  WriteText(file, "x");
  std::ostringstream log;
  r = assetgen::SyncFolder(file, Few(), assetgen::Produce, log);
  EXPECT_EQ(r.failed, 5);
  EXPECT_FALSE(log.str().empty());
  // A producer that makes nothing writes nothing.
  r = Run({&Must("Gfx/Ui/Cursor")}, [](const Entry&) { return assetgen::Bytes{}; });
  EXPECT_EQ(r.failed, 1);
  EXPECT_FALSE(fs::exists(dir_ / "Gfx/Ui/Cursor"));
}

TEST(AssetCli, RunsOnAFolderAndRefusesNoFolder) {
  const std::string bin = ASSETGEN_BINARY;
  EXPECT_NE(std::system((bin + " > /dev/null 2>&1").c_str()), 0);
  EXPECT_NE(std::system((bin + " a b > /dev/null 2>&1").c_str()), 0);
  const fs::path dir = FreshDir("cli");
  const std::string run = bin + " '" + dir.string() + "' > '" + (dir / "out.txt").string() + "' 2>&1";
  ASSERT_EQ(std::system(run.c_str()), 0);
  for (const Entry& e : assetcat::Catalogue()) EXPECT_TRUE(fs::is_regular_file(dir / e.path)) << e.path;
  EXPECT_NE(ReadText(dir / "out.txt").find("written"), std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
