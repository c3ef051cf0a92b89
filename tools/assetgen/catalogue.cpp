/*
 * Builds one constant list of asset entries on first use and answers path lookups against it.
 * Build appends the entries group by group, Catalogue keeps the result for the rest of the
 * program, and Find compares folded paths, so letter case and the kind of slash do not matter.
 * GamePath goes the other way, from an entry to the backslash form.
 */
#include "tools/assetgen/catalogue.h"

#include <string>

namespace assetcat {
namespace {

// Sizes shared by many files.
constexpr int kSceneW = 429, kSceneH = 293;        // town and battle panels
// Produce compares the drawn size with the entry's size and returns no bytes on a mismatch, so a
// size changed here must change in the art as well.
constexpr int kWindowW = 458, kWindowH = 445;      // every window
constexpr int kYouW = 47, kYouH = 69;              // the player's battle figure
constexpr int kFoeW = 48, kFoeH = 68;              // the enemy figures
// The same 55 by 87 that DesignTown gives TownYou.
constexpr int kTownW = 55, kTownH = 87;            // the player's town figure
constexpr int kExtraW = 40, kExtraH = 72;          // extra figures of the town screens
constexpr int kIntroAnimW = 224, kIntroAnimH = 92;  // the intro's animated picture

// The push order is the order callers of Catalogue see. Find stops at the first match, so an entry
// whose folded path repeats an earlier one could not be found.
std::vector<Entry> Build() {
  std::vector<Entry> v;
  auto pic = [&](std::string p, int w, int h) { v.push_back({std::move(p), Kind::Picture, w, h}); };
  // By default an animation needs at least two frames and has no upper limit, since a maxF of 0
  // means unbounded.
  auto anim = [&](std::string p, int w, int h, int minF = 2, int maxF = 0) {
    v.push_back({std::move(p), Kind::Animation, w, h, minF, maxF});
  };

  // Screen backgrounds.
  for (const char* n : {"klamath1", "klamath3", "klamath2", "den1", "den2", "den3", "den4", "den5",
                        "Den1Hop", "rb", "sbrd", "sbsd", "ZadeCamp2", "ZadeCamp", "Arroyo1",
                        "Arroyo2", "Arroyo3", "ArGround1", "ArGround2", "SA", "sa1", "I1", "I2"})
    pic(std::string("Gfx/Maps/") + n, kSceneW, kSceneH);

  // Other pictures.
  pic("Gfx/MMWallP", kWindowW, kWindowH);
  pic("Gfx/HMAdctS1", kExtraW, kExtraH);
  pic("Gfx/HMMaxS1", kExtraW, kExtraH);
  pic("Gfx/HMZeinS1", kExtraW, kExtraH);
  pic("Gfx/hmis1", 32, 56);
  pic("Gfx/hmis2", 36, 60);
  pic("Gfx/hmis21", 72, 28);
  pic("Gfx/hmis22", 64, 24);
  pic("Gfx/hmis23", 64, 24);
  for (int i = 1; i <= 4; ++i) pic("Gfx/b" + std::to_string(i), kSceneW, kSceneH);
  pic("Gfx/MAVer", 100, 150);
  pic("Gfx/MAVerMsk", 100, 150);
  for (const char* n : {"ndes", "ndes2", "arbrd", "arbrd2", "arbrd3", "arbrd4", "arbrd5"})
    pic(std::string("Gfx/") + n, kSceneW, kSceneH);

  // The player's animations.
  anim("Gfx/HMCmbtA1", kYouW, kYouH);
  anim("Gfx/HMCmbtRA1", kYouW, kYouH);
  anim("Gfx/HMCmbtD1", kYouW, kYouH);
  anim("Gfx/HMCmbtSmgS", kYouW, kYouH);
  anim("Gfx/HMCmbtRflS", kYouW, kYouH);
  // Produce loops animations whose names end in S, S1 or S2, so these two loop while HMCmbtA1
  // plays once. A new name has to follow that pattern.
  anim("Gfx/HMCmbtS1", kTownW, kTownH);
  anim("Gfx/HMCmbtS2", kTownW, kTownH);
  // Everyone else on the battle screen.
  for (const char* n :
       {"HMLthrA1", "HMLthrD1", "NMLthrA1", "NMLthrD1", "HMMaxA1", "HMMaxD1", "HMMercA1",
        "HMMercD1", "NFMaxA1", "NFMaxD1", "NFPrstA1", "NFPrstD1", "NMBsnmA1", "NMBsnmD1",
        "NMBsnmS1", "NMGhulA1", "NMGhulD1", "NMGhulS1", "NMMbstrA1", "NMMbstrD1", "NMPeasS1",
        "NMRedA1", "NMRedD1", "NMSectA1", "NMSectD1", "NMWarS1", "NFLthrSprS1", "MAPlantA1",
        "MAPlantD1", "HMVoldS1", "MABrimS1", "MARobedS1", "MAGunA1", "MAGunD1"})
    anim(std::string("Gfx/") + n, kFoeW, kFoeH);
  // The robot: its death hands over to the end movie at frame 16, and that test
  // also runs while the attack shows, so the attack must stay below 16 frames.
  anim("Gfx/MABoss", kFoeW, kFoeH, 2, 15);
  // Seventeen frames guarantee that a frame numbered 16 exists, whether counting starts at 0 or 1.
  anim("Gfx/MABossD1", kFoeW, kFoeH, 17);
  // The intro: the roar comes at frame 6 of the attack, the aftermath pauses at frame 4.
  anim("Gfx/Hmis24", kIntroAnimW, kIntroAnimH, 7);
  anim("Gfx/Hmis99", kIntroAnimW, kIntroAnimH, 5);

  // Sounds.
  for (const char* n : {"p", "Reload", "s", "S1", "S2", "S3", "d", "BabyD", "guld2", "PlA1", "PlD1",
                        "gun5", "td2", "bom", "p2", "sys", "dethclaw3"})
    v.push_back({std::string("Sound/Sfx/") + n, Kind::Effect});
  // An effect despite its folder: the kind, not the path, decides that Produce encodes it as WAV.
  v.push_back({"Gfx/HMcast", Kind::Effect});
  for (const char* n : {"07desert.wav", "desert07.wav", "16follow.wav", "Klamath1.wav", "Den.wav",
                        "Arroyo.wav"})
    v.push_back({std::string("Sound/Music/") + n, Kind::Music});

  v.push_back({"Gfx/HMWendA1", Kind::Text});
  v.push_back({"Slot.sav", Kind::Save});

  // The windows' own design pictures.
  const std::string ui = "Gfx/Ui/";
  // Gives Pics0-1 26x26, Pics2-5 41x19, Pics6-9 15x12, Pics10-11 21x21, and leaves Pics12-19 at
  // 40x40.
  for (int i = 0; i < 20; ++i) {
    int w = 40, h = 40;
    if (i <= 1) w = h = 26;
    else if (i <= 5) w = 41, h = 19;
    else if (i <= 9) w = 15, h = 12;
    else if (i <= 11) w = h = 21;
    pic(ui + "Pics" + std::to_string(i), w, h);
  }
  // The bound is inclusive here, unlike the loops around it: InvPic0 to InvPic40, 41 pictures.
  for (int i = 0; i <= 40; ++i) pic(ui + "InvPic" + std::to_string(i), 55, 46);
  for (int i = 0; i < 3; ++i) pic(ui + "Ground" + std::to_string(i), kSceneW, kSceneH);
  for (int i = 0; i < 5; ++i) pic(ui + "LocIco" + std::to_string(i), 32, 32);
  pic(ui + "Cursor", 32, 32);
  pic(ui + "ExitCursor", 32, 32);
  pic(ui + "ExitGridToMap2", 25, 225);
  pic(ui + "MainMenu", 311, 217);
  pic(ui + "GameBox", kWindowW, kWindowH);
  pic(ui + "MapFrm", 471, 360);
  pic(ui + "MapFrmBox", 458, 79);
  pic(ui + "CharFRM", 400, 217);
  pic(ui + "MisgBox", 302, 126);
  pic(ui + "ExitBox", 303, 127);
  // Room for the four 40x40 icons that DesignTown stacks in the unit menu.
  pic(ui + "UnitMenu", 40, 160);
  pic(ui + "UseSkillFRM", 227, 125);
  pic(ui + "Splash", kWindowW, kWindowH);
  pic(ui + "IntroForm", kWindowW, kWindowH);
  return v;
}

}  // namespace

// The static is initialised once, even if several threads call this first together. The list never
// changes afterwards, so references and Entry pointers into it stay valid.
const std::vector<Entry>& Catalogue() {
  static const std::vector<Entry> list = Build();
  return list;
}

// Folds "\Gfx\Maps\klamath1" to "gfx/maps/klamath1". Only ASCII A-Z is lowered, other bytes pass
// through unchanged, and a single trailing separator is kept.
std::string FoldPath(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    // Must come before the separator test below, so that leading or doubled backslashes are
    // dropped too.
    if (c == '\\') c = '/';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '/' && (out.empty() || out.back() == '/')) continue;  // leading or doubled
    out.push_back(c);
  }
  return out;
}

// Folds every entry again on each call and scans in list order, so the cost grows with the
// catalogue. An empty path matches nothing and gives nullptr.
const Entry* Find(std::string_view path) {
  const std::string key = FoldPath(path);
  for (const Entry& e : Catalogue())
    if (FoldPath(e.path) == key) return &e;
  return nullptr;
}

// The leading backslash is added here, so entry paths must not start with a separator. Find
// accepts the result and leads back to the same entry.
std::string GamePath(const Entry& e) {
  std::string out = "\\";
  for (char c : e.path) out.push_back(c == '/' ? '\\' : c);
  return out;
}

const char* KindName(Kind k) {
  switch (k) {
    case Kind::Picture: return "picture";
    case Kind::Animation: return "animation";
    case Kind::Effect: return "effect";
    case Kind::Music: return "music";
    case Kind::Text: return "text";
    case Kind::Save: return "save";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

}  // namespace assetcat
