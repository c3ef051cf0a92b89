// The animated figures: the player, everyone met in the wasteland, the
// turrets and the robot, and the two animations of the intro.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "tools/assetgen/art.h"
#include "tools/assetgen/figures.h"

namespace assetgen {
namespace {

using Frames = std::vector<GifFrame>;

// Battle-screen delays. Shots must finish well inside the fastest fire
// interval (about half a second); deaths and poses may take their time.
constexpr int kShotDelay = 8;
// The seven frames before the last use this delay and the last holds for 15, so Death and
// PlantDeath take 7 * 11 + 15 = 92 in all.
constexpr int kDeathDelay = 11;
constexpr int kIdleDelay = 15;

// --- helpers ---------------------------------------------------------------------

// Horizontal extent of what a pose draws, found by drawing it aside.
void Extent(const Look& look, const Pose& pose, int facing, int h, int* minX, int* maxX) {
  // The margin on both sides lets limbs that reach past a frame's edge still land on the probe and
  // be measured. Anything reaching more than 60 pixels left of x 0 would be missed, so a larger
  // scale or a longer weapon may need a larger pad.
  const int pad = 60;
  Canvas probe(pad * 2 + 60, h);
  Pose p = pose;
  p.hipX += pad;
  // The probe has the frame's own height, so parts above or below the frame do not count towards
  // the width. With nothing drawn, the start values survive and come out as minX 120 and maxX -61,
  // which FitX recognises by hi < lo.
  DrawFigure(probe, look, p, facing);
  *minX = probe.W();
  *maxX = -1;
  for (int y = 0; y < probe.H(); ++y)
    for (int x = 0; x < probe.W(); ++x)
      if (A(probe.Get(x, y))) *minX = std::min(*minX, x), *maxX = std::max(*maxX, x);
  *minX -= pad;
  *maxX -= pad;
}

// Moves the pose sideways just enough that it lies inside a frame w wide.
Pose FitX(const Look& look, Pose pose, int facing, int w, int h) {
  // The pose is a copy and only its hipX is changed, so the caller's pose stays as it was and the
  // feet keep their height.
  int lo = 0, hi = 0;
  Extent(look, pose, facing, h, &lo, &hi);
  if (hi < lo) return pose;
  // Too wide to fit: centre it, so that both sides lose the same amount. With w = 48 and an extent
  // of -10..45 the shift is (35 - 47) / 2 = -6, hipX grows by 6, and the figure covers -4..51,
  // four pixels cut on either side. The two cases below need this one first: once the width fits,
  // pulling one edge in cannot push the other out.
  if (hi - lo + 1 > w) pose.hipX -= (lo + hi - (w - 1)) / 2.f;
  else if (lo < 0) pose.hipX -= static_cast<float>(lo);
  else if (hi > w - 1) pose.hipX -= static_cast<float>(hi - (w - 1));
  return pose;
}

// A figure is told apart by its colours and shape alone: a name drawn over
// its head would read as the person's name, and would float over the body.
struct Figure {
  // Carries the held weapon too, which decides the idle stance and the shape dropped in a death.
  Look look;
  std::string name;  // seeds the figure's own scatter of sparks
};

// Pass res to learn where DrawFigure put things for this exact pose; Attack needs the muzzle from
// it.
Canvas Frame(int w, int h, const Figure& fig, const Pose& pose, int facing, FigureResult* res = nullptr) {
  Canvas c(w, h);
  const FigureResult r = DrawFigure(c, fig.look, pose, facing);
  if (res) *res = r;
  return c;
}

// A shot: the weapon levelled, two bursts of fire with recoil in between.
Frames Attack(const Figure& fig, int w, int h, int facing) {
  // The line the feet stand on, two pixels above the frame's lower edge. The battle figures and
  // machines here use the same h - 2 apart from the gecko, so they stand level when their frames
  // are of one height.
  const float ground = h - 2.f;
  Pose aim = AimPose(fig.look, w / 2.f, ground);
  // Fitted once, before the recoil is added. Fitting each frame by itself could shift the figure
  // back and cancel the kick, or make it jitter.
  aim = FitX(fig.look, aim, facing, w, h);
  struct Step { float kick; float flash; };
  // Kick is the share of the full recoil, flash the size of the muzzle fire, 0 for none. The first
  // burst is the bigger one: its 8 is over the 7 tested below, the second burst's 6 is not.
  const Step steps[6] = {{0, 0}, {1, 8}, {0.5f, 0}, {1, 6}, {0.6f, 0}, {0.2f, 0}};
  Frames out;
  for (const Step& s : steps) {
    Pose p = aim;
    p.torso -= 5 * s.kick;
    p.heldAngle -= 6 * s.kick;
    // Recoil pushes away from the target, so it goes against facing: one pixel at full kick. The
    // arm below turns back along with the weapon, so the hand stays near it.
    p.hipX -= facing * s.kick;
    p.armL[1] -= 4 * s.kick;
    FigureResult r;
    Canvas c = Frame(w, h, fig, p, facing, &r);
    // Drawn after the figure so that the fire lies over the weapon, and at the muzzle of the
    // kicked pose, so it follows the recoil. The size is scaled with the figure, but the test
    // against 7 uses the unscaled number.
    if (s.flash > 0) DrawFlash(c, r.muzzle, s.flash * fig.look.scale, facing, s.flash > 7);
    out.push_back({std::move(c), kShotDelay});
  }
  return out;
}

// A death: hit, knees give way, a fall backwards, and the body lying still.
Frames Death(const Figure& fig, int w, int h, int facing) {
  const Look& L = fig.look;
  const float ground = h - 2.f;
  const float x = w / 2.f;
  // The death starts from the same aiming pose as the shot, so going from one animation to the
  // other does not make the figure jump into another stance.
  Pose stand = AimPose(L, x, ground);
  Pose hit = stand;
  hit.torso = -14;
  hit.head = -10;
  hit.armU[0] = 150, hit.armU[1] = 125;
  hit.armL[0] = 165, hit.armL[1] = 150;
  hit.heldAngle = 60;
  hit.hipX -= facing * 1.5f;
  // Copied from hit, so whatever is not set here, such as the backward step of the hip and the
  // head's tilt, carries on into the kneeling pose.
  Pose kneel = hit;
  kneel.hipY = ground - LegLength(L) * 0.55f;
  kneel.torso = -28;
  kneel.legU[0] = 55, kneel.legU[1] = 70;
  kneel.legL[0] = -25, kneel.legL[1] = -10;
  kneel.armU[0] = 120, kneel.armU[1] = 90;
  kneel.armL[0] = 140, kneel.armL[1] = 110;
  // The weapon leaves the hands here; from frame 3 on, the loop below draws it on the ground
  // instead.
  kneel.showHeld = false;
  Pose lying = LyingPose(L, x, ground);
  // The blend gives limbs and hip a place a little past halfway to the ground; the torso is then
  // set by hand so that it leads the fall.
  Pose fall = Lerp(kneel, lying, 0.55f);
  fall.torso = -62;
  // The last two keys are the same pose. The final frame differs by the pool and the longer delay,
  // so the body is seen at rest before the blood appears.
  const Pose keys[8] = {hit, Lerp(hit, kneel, 0.5f), kneel, Lerp(kneel, fall, 0.5f), fall,
                        Lerp(fall, lying, 0.6f), lying, lying};
  Frames out;
  for (int i = 0; i < 8; ++i) {
    // Fitted frame by frame, unlike the shot, because a lying body is much wider than a standing
    // one. The hip can therefore differ from frame to frame, and whatever is drawn beside the body
    // must be placed from p.hipX, not from x.
    Pose p = FitX(L, keys[i], facing, w, h);
    Canvas c(w, h);
    // Drawn before the figure so that the body lies on top of it, and behind the hip, the side
    // towards which the body falls.
    if (i == 7) DrawPool(c, p.hipX - facing * 10.f, ground - 1, 13.f * L.scale, Rgb(128, 16, 12));
    if (i >= 3) {  // the dropped weapon on the ground
      // In front of the figure, since the body falls the other way. Short guns become a bar 8
      // pixels long between its end points, anything else held one of 18; empty hands leave
      // nothing.
      const float gx = p.hipX + facing * 10.f;
      if (L.held == Held::Smg || L.held == Held::Pistol)
        c.Capsule(gx - 4, ground - 1, gx + 4, ground - 1, 1.2f, L.weapon);
      else if (L.held != Held::None)
        c.Capsule(gx - 9, ground - 1, gx + 9, ground - 2, 1.f, L.weapon);
    }
    DrawFigure(c, L, p, facing);
    if (i == 0) {
      // A generator of its own, seeded by the name, keeps the sparks independent of which other
      // figures were drawn before and in what order.
      Rng rng(SeedOf(fig.name.c_str()));
      DrawSparks(c, {p.hipX, p.hipY - 12}, 3, 6, rng);
      c.Disc(p.hipX + facing * 2.f, p.hipY - 10, 1.6f, Rgb(170, 20, 15));
    }
    out.push_back({std::move(c), i == 7 ? 15 : kDeathDelay});
  }
  return out;
}

// An idle pose: breathing, a small sway of the weapon; four frames.
Frames Idle(const Figure& fig, int w, int h, int facing, bool ready) {
  const float ground = h - 2.f;
  // Ready is the levelled stance of the battle screen, otherwise the weapon is held at rest. The
  // next line then lowers or turns the arms from the plain aiming pose, so the idle figure is not
  // mistaken for one that fires.
  Pose base = ready ? AimPose(fig.look, w / 2.f, ground) : HoldPose(fig.look, w / 2.f, ground);
  if (ready) base.heldAngle = 104, base.armL[1] = 100, base.armL[0] = 108;
  // This replaces the base chosen above, so for empty hands, staff and spear the ready flag makes
  // no difference. It has to come after the ready adjustments, or those would bend the arms of a
  // standing figure.
  if (fig.look.held == Held::None || fig.look.held == Held::Staff || fig.look.held == Held::Spear) {
    base = StandPose(fig.look, w / 2.f, ground);
    if (fig.look.held == Held::Spear || fig.look.held == Held::Staff)
      base.armU[1] = 40, base.armL[1] = 85, base.heldAngle = 180;
  }
  // Fitted before the breathing is added, for the same reason as in Attack: the figure must not
  // slide sideways as it sways.
  base = FitX(fig.look, base, facing, w, h);
  // Rises to its peak in the third frame and comes most of the way back in the fourth, so the loop
  // returns to 0 without a visible jerk.
  const float breathe[4] = {0, 0.7f, 1.2f, 0.5f};
  Frames out;
  for (int i = 0; i < 4; ++i) {
    Pose p = base;
    // Y grows downwards, so the hip sinks with the breath, by at most 1.2 * 0.6 = 0.72 pixel,
    // while the feet's ground line is unchanged.
    p.hipY += breathe[i] * 0.6f;
    p.torso += breathe[i] * 1.5f;
    p.head += (i == 2 ? 4.f : 0.f);
    p.armU[0] += breathe[i] * 2;
    p.heldAngle += breathe[i] * 2.5f;
    out.push_back({Frame(w, h, fig, p, facing), kIdleDelay});
  }
  return out;
}

// --- the people ---------------------------------------------------------------

Look Player(Held held, float scale = kFigureScale) {
  // One set of colours for all the player's pictures made here; only the weapon and the scale
  // vary, so the player stays recognisable from battle to town to intro.
  Look l;
  l.skin = Rgb(222, 176, 134);
  l.shirt = Rgb(96, 104, 64);
  l.pants = Rgb(72, 78, 52);
  l.boots = Rgb(48, 40, 30);
  l.gear = Rgb(78, 86, 58);
  l.accent = Rgb(54, 50, 34);
  l.headGear = Gear::Helmet;
  l.held = held;
  l.scale = scale;
  return l;
}

// The keys are picture names without their two-letter ending; MakeAnimation cuts the ending off
// and looks up the rest, so a new entry here gains a shot, a death and an idle pose at once.
std::map<std::string, Figure> People() {
  std::map<std::string, Figure> m;
  // Takes the look by value and sets its scale, so a scale given in an entry below would be
  // overwritten. The key doubles as the figure's name, and a key used twice would replace the
  // earlier figure.
  auto add = [&](const char* key, Look l) {
    l.scale = kFigureScale;
    m[key] = {l, key};
  };
  Look l;
  // Slavers.
  l = Look{};
  // Start each entry from a fresh Look{}, as here: the variable is shared, and a flag such as robe
  // or bulky would otherwise pass on to the next figure.
  l.skin = Rgb(206, 150, 110); l.shirt = Rgb(118, 74, 40); l.pants = Rgb(74, 52, 36);
  // Hair in the colour of the skin makes the head look bald. The skin must be set first, or the
  // default colour would be copied.
  l.hair = l.skin; l.accent = Rgb(60, 36, 20); l.held = Held::Smg;
  add("HMLthr", l);
  l = Look{};
  l.skin = Rgb(150, 104, 74); l.shirt = Rgb(78, 56, 46); l.pants = Rgb(44, 40, 40);
  l.headGear = Gear::Bandana; l.gear = Rgb(176, 38, 30); l.held = Held::Rifle;
  add("NMLthr", l);
  // Bandits and a caravan guard.
  l = Look{};
  l.shirt = Rgb(60, 82, 134); l.pants = Rgb(52, 60, 92); l.headGear = Gear::Cap;
  l.gear = Rgb(128, 104, 60); l.held = Held::Smg;
  add("HMMax", l);
  l = Look{};
  l.female = true; l.skin = Rgb(226, 184, 150); l.shirt = Rgb(126, 58, 128); l.pants = Rgb(62, 50, 72);
  l.headGear = Gear::LongHair; l.hair = Rgb(206, 172, 86); l.held = Held::Smg;
  add("NFMax", l);
  l = Look{};
  l.bulky = true; l.shirt = Rgb(72, 72, 78); l.pants = Rgb(56, 56, 62); l.headGear = Gear::Helmet;
  l.gear = Rgb(40, 40, 46); l.accent = Rgb(30, 30, 34); l.held = Held::Rifle;
  add("HMMerc", l);
  l = Look{};
  l.female = true; l.robe = true; l.skin = Rgb(232, 188, 160); l.shirt = Rgb(196, 40, 84);
  l.accent = Rgb(240, 190, 200); l.headGear = Gear::LongHair; l.hair = Rgb(30, 24, 22); l.held = Held::Pistol;
  add("NFPrst", l);
  l = Look{};
  l.shirt = Rgb(222, 214, 196); l.accent = Rgb(96, 62, 34); l.pants = Rgb(92, 72, 52);
  l.headGear = Gear::Hat; l.gear = Rgb(104, 82, 52); l.held = Held::Pistol;
  add("NMBsnm", l);
  l = Look{};
  l.hunched = true; l.skin = Rgb(122, 134, 96); l.hair = l.skin; l.shirt = Rgb(92, 76, 56);
  l.pants = Rgb(70, 60, 46); l.outline = Rgb(30, 36, 22); l.held = Held::Rifle;
  add("NMGhul", l);
  l = Look{};
  l.skin = Rgb(214, 172, 142); l.shirt = Rgb(36, 36, 42); l.pants = Rgb(30, 30, 36);
  l.accent = Rgb(200, 200, 200); l.headGear = Gear::Hat; l.gear = Rgb(28, 28, 32); l.held = Held::Smg;
  add("NMMbstr", l);
  l = Look{};
  l.shirt = Rgb(172, 152, 112); l.pants = Rgb(112, 92, 62); l.headGear = Gear::Hat;
  l.gear = Rgb(196, 176, 104); l.accent = Rgb(120, 90, 50); l.held = Held::None;
  add("NMPeas", l);
  l = Look{};
  l.shirt = Rgb(174, 52, 40); l.pants = Rgb(62, 82, 124); l.headGear = Gear::Cap;
  l.gear = Rgb(92, 112, 62); l.held = Held::Rifle;
  add("NMRed", l);
  l = Look{};
  l.robe = true; l.shirt = Rgb(204, 112, 40); l.accent = Rgb(120, 50, 20); l.headGear = Gear::Hood;
  l.gear = Rgb(172, 90, 30); l.held = Held::Smg;
  add("NMSect", l);
  l = Look{};
  // Shirt and trousers in the skin colour give a mostly bare body; only accent, boots and feathers
  // stand out.
  l.skin = Rgb(172, 116, 80); l.shirt = l.skin; l.pants = l.skin; l.accent = Rgb(124, 92, 52);
  l.boots = Rgb(124, 92, 52); l.headGear = Gear::Feathers; l.gear = Rgb(184, 60, 40);
  l.hair = Rgb(40, 28, 20); l.held = Held::Spear;
  add("NMWar", l);
  l = Look{};
  l.female = true; l.shirt = Rgb(152, 112, 70); l.pants = Rgb(112, 82, 52); l.headGear = Gear::LongHair;
  l.hair = Rgb(110, 66, 34); l.held = Held::Spear;
  add("NFLthrSpr", l);
  l = Look{};
  l.bulky = true; l.skin = Rgb(150, 156, 162); l.shirt = Rgb(142, 148, 154); l.pants = Rgb(122, 128, 134);
  l.boots = Rgb(90, 94, 100); l.headGear = Gear::Helmet; l.gear = Rgb(156, 162, 168);
  l.accent = Rgb(180, 150, 60); l.held = Held::Rifle;
  add("HMVold", l);
  l = Look{};
  l.robe = true; l.skin = Rgb(204, 162, 124); l.shirt = Rgb(202, 192, 162); l.accent = Rgb(120, 100, 70);
  // The weapon colour is set to brown so that the staff looks like wood; Death uses the same
  // colour for the staff on the ground.
  l.headGear = Gear::Hood; l.gear = Rgb(182, 172, 142); l.held = Held::Staff; l.weapon = Rgb(110, 80, 50);
  add("MARobed", l);
  return m;
}

// --- creatures and machines -------------------------------------------------------

struct Bez {
  // Start, control point, end, in that order: Plant fills the struct by position, so reordering
  // the fields would bend the stem wrongly.
  Pt a, c, b;
  // A quadratic Bezier curve: t = 0 gives a, t = 1 gives b, and at t = 0.5 the weights are 1/4,
  // 1/2 and 1/4, so the curve is drawn towards c without reaching it.
  Pt At(float t) const {
    const float u = 1 - t;
    return {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
  }
};

// The predatory flower, facing left. lunge < 0 moves the head toward the
// target; wilt 0..1 bends it to the ground.
Canvas Plant(int w, int h, float lunge, float wilt, int petals, bool spit, float spitSize) {
  Canvas c(w, h);
  const Argb stem = Mix(Rgb(70, 140, 50), Rgb(110, 100, 50), static_cast<int>(wilt * 200));
  const Argb petal = Mix(Rgb(178, 40, 96), Rgb(110, 70, 70), static_cast<int>(wilt * 180));
  const Argb outline = Rgb(24, 40, 16);
  const float ground = h - 2.f;
  const Pt base{w * 0.62f, ground};
  // A lunge also lowers or raises the head a little. With w = 48 and lunge -7 the head goes from
  // about (20.2, 24) to (13.2, 26.1).
  Pt head{w * 0.42f + lunge, 24.f - lunge * 0.3f};
  // Wilting slides the head from its place to a point 5 pixels from the left edge and 5 above the
  // ground; at wilt 1 any lunge has lost its effect.
  head.x = head.x + (5.f - head.x) * wilt;
  head.y = head.y + (ground - 5.f - head.y) * wilt;
  const Bez b{base, {w * 0.75f + wilt * 8, 40.f + wilt * 10}, head};
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 16; ++i) {
      // The first pass lays the whole outline and the second the stem over it. Doing both per
      // piece would let each new piece's outline cut across the stem already drawn. The 16
      // straight pieces overlap at their round ends and look like one curve.
      const Pt p0 = b.At(i / 16.f), p1 = b.At((i + 1) / 16.f);
      c.Capsule(p0.x, p0.y, p1.x, p1.y, pass ? 1.8f : 2.8f, pass ? stem : outline);
    }
  // Leaves.
  const Pt l1 = b.At(0.3f), l2 = b.At(0.55f);
  // The leaves hang from points on the curve, 30 and 55 percent of the way up, so they follow the
  // stem as it bends.
  c.Ellipse(l1.x + 6, l1.y - 2 + wilt * 3, 6, 2.5f, outline);
  c.Ellipse(l1.x + 6, l1.y - 2 + wilt * 3, 5, 1.6f, Shade(stem, 120));
  c.Ellipse(l2.x - 6, l2.y + wilt * 4, 6, 2.5f, outline);
  c.Ellipse(l2.x - 6, l2.y + wilt * 4, 5, 1.6f, Shade(stem, 110));
  // Head: petals round a mouth that opens to the left.
  for (int k = 0; k < petals; ++k) {
    // The circle is divided by 8 whatever the petal count, so the petals that are left keep their
    // places and a gap opens where the others fell. The missing ones, k from petals to 7, are
    // drawn on the ground at the end.
    const float a = 6.2832f * k / 8.f + 0.3f;
    const float px = head.x + std::cos(a) * 6.5f, py = head.y + std::sin(a) * 6.5f;
    c.Disc(px, py, 4.3f, outline);
    c.Disc(px, py, 3.4f, petal);
  }
  c.Disc(head.x, head.y, 4.6f, outline);
  c.Disc(head.x, head.y, 3.8f, Rgb(226, 196, 70));
  // The mouth is always there; spitting only opens it taller, from 1.0 to 2.2 in half height.
  c.Ellipse(head.x - 2.5f, head.y + 0.5f, 2.2f, spit ? 2.2f : 1.0f, Rgb(60, 10, 20));
  if (spit) {
    const Pt m{head.x - 6, head.y};
    c.Disc(m.x - spitSize * 0.6f, m.y, spitSize, Rgb(150, 230, 60));
    c.Disc(m.x - spitSize * 0.6f, m.y, spitSize * 0.55f, Rgb(255, 235, 90));  // the acid's flash
    for (int k = 0; k < 4; ++k)
      c.Disc(m.x - spitSize * 1.6f - k * 2.f, m.y - 2 + k * 1.5f, 0.9f, Rgb(150, 230, 60));
  }
  // Fallen petals.
  for (int k = petals; k < 8; ++k) c.Ellipse(8.f + k * 4.5f, ground - 1, 2.2f, 1.f, petal);
  return c;
}

Frames PlantAttack(int w, int h) {
  // A positive lunge draws the head back, a negative one throws it at the target. Frames 2 and 4
  // reach furthest, and the spit in the loop is tied to those indices, so change both together.
  const float lunge[6] = {0, 4, -7, -2, -7, 1};
  Frames out;
  for (int i = 0; i < 6; ++i) {
    Canvas c = Plant(w, h, lunge[i], 0, 8, i == 2 || i == 4, i == 2 ? 5.f : 4.f);
    out.push_back({std::move(c), kShotDelay});
  }
  return out;
}

Frames PlantDeath(int w, int h) {
  Frames out;
  for (int i = 0; i < 8; ++i) {
    // Fully wilted at frame 6; frame 7 repeats the pose and adds the sap.
    const float t = std::min(1.f, i / 6.f);
    // One petal falls per frame until two are left: frame 3 has t = 0.5, five petals on the flower
    // and three on the ground. The first frame jerks the head back by 3 as it is hit.
    Canvas c = Plant(w, h, i == 0 ? 3.f : 0.f, t, 8 - std::min(i, 6), false, 0);
    if (i == 7) c.Ellipse(10, h - 3.f, 8, 2, Rgb(120, 150, 50));  // its sap on the sand
    out.push_back({std::move(c), i == 7 ? 15 : kDeathDelay});
  }
  return out;
}

// A holographic gecko: a see-through lizard up on its hind legs, flickering
// over its projector.
Frames Gecko(int w, int h) {
  Frames out;
  for (int i = 0; i < 4; ++i) {
    Canvas c(w, h);
    // The lizard is drawn at fixed x positions from about 5 to 46, and only the projector is
    // centred by w, so a frame of another width needs new coordinates for the body.
    const float ground = h - 3.f;
    c.Ellipse(w / 2.f, ground, 15, 3, Rgb(70, 70, 76));
    c.Ellipse(w / 2.f, ground - 1, 11, 1.6f, Rgb(120, 240, 250));
    // Odd frames lift the body by one pixel. The rows dimmed below do not move with it, so the
    // dark lines seem to run over the body and it flickers.
    const float hover = (i % 2) ? 1.f : 0.f;
    const Argb body = Rgb(80, 214, 226), dark = Rgb(40, 130, 150), lite = Rgb(190, 250, 255);
    const float sway = (i == 1 ? 3.f : i == 3 ? -3.f : 0.f);
    const float hipY = ground - 16 - hover, chestY = ground - 36 - hover;
    // Tail, legs, body, arms and head (facing left).
    c.Capsule(30, hipY, 40 + sway, ground - 6, 3.f, dark);
    c.Capsule(40 + sway, ground - 6, 46, ground - 12 + sway, 2.f, dark);
    c.Capsule(28, hipY, 32, ground - 4 - hover, 2.6f, body);
    c.Capsule(22, hipY, 18, ground - 4 - hover, 2.6f, body);
    c.Capsule(17, ground - 4 - hover, 13, ground - 4 - hover, 1.6f, body);
    c.Capsule(32, ground - 4 - hover, 28, ground - 4 - hover, 1.6f, body);
    c.Capsule(26, hipY, 22, chestY, 7.f, body);
    c.Capsule(19, chestY + 6, 12, chestY + 12 + hover, 1.8f, body);
    c.Capsule(12, chestY + 12 + hover, 9, chestY + 10, 1.2f, body);
    c.Capsule(20, chestY - 2, 12, chestY - 9, 5.f, body);
    c.Capsule(12, chestY - 9, 5, chestY - 7, 3.5f, body);
    c.Set(10, static_cast<int>(chestY - 11), Rgb(255, 60, 60));
    c.Set(11, static_cast<int>(chestY - 11), Rgb(255, 60, 60));
    c.Capsule(27, hipY - 4, 24, chestY - 3, 1.2f, lite);  // back ridge
    // Scan lines: every third row dimmed.
    for (int y = 0; y < h; ++y)
      if (y % 3 == 0)
        for (int x = 0; x < w; ++x) {
          // Testing the blue part picks out the light of the hologram: body, highlights and the
          // projector's glow. The grey disc, the red eye and the dark tail, whose blue is exactly
          // 150, are left alone.
          const Argb p = c.Get(x, y);
          if (A(p) && B(p) > 150) c.Set(x, y, Shade(p, 55));
        }
    out.push_back({std::move(c), kIdleDelay});
  }
  return out;
}

void Fireball(Canvas& c, Pt p, float r, Rng& rng) {
  for (int k = 0; k < 6; ++k) {
    // Every blaze takes 12 numbers from the caller's generator, so adding or removing one changes
    // the scatter of whatever is drawn after it with the same rng.
    const float dx = rng.Range(-100, 100) / 100.f * r * 0.6f, dy = rng.Range(-100, 100) / 100.f * r * 0.5f;
    c.Disc(p.x + dx, p.y + dy, r * 0.7f, Rgb(200, 60, 20));
  }
  c.Disc(p.x, p.y, r * 0.75f, Rgb(250, 140, 30));
  c.Disc(p.x, p.y - r * 0.1f, r * 0.45f, Rgb(255, 230, 110));
  // The white-hot core is kept for the bigger blasts, those with a radius over 6.
  if (r > 6) c.Disc(p.x, p.y - r * 0.1f, r * 0.2f, Rgb(255, 255, 230));
}

void Smoke(Canvas& c, Pt p, float r, int shade, Rng& rng) {
  for (int k = 0; k < 4; ++k) {
    // The puffs drift sideways at random but climb steadily and swell: at r = 5 the first has
    // radius 3 at p, the fourth radius 4.5 and lies 7.5 pixels higher.
    const float dx = rng.Range(-100, 100) / 100.f * r * 0.6f;
    c.Disc(p.x + dx, p.y - k * r * 0.5f, r * (0.6f + 0.1f * k), Rgb(shade, shade, shade + 4));
  }
}

// The machine-gun turret, barrel to the left. ruin 0..1 wrecks it.
Canvas Turret(int w, int h, float recoil, float ruin) {
  Canvas c(w, h);
  const float ground = h - 2.f;
  // Ruin darkens the metal towards soot, and the shades derived from it darken along with it.
  const Argb metal = Mix(Rgb(96, 102, 96), Rgb(40, 36, 32), static_cast<int>(ruin * 220));
  const Argb dark = Shade(metal, 60), outline = Rgb(20, 20, 20);
  // Sandbags.
  for (int k = 0; k < 4; ++k) {
    c.Ellipse(8.f + k * 10.5f, ground - 4, 6.f, 4.f, outline);
    c.Ellipse(8.f + k * 10.5f, ground - 4, 5.f, 3.f, Rgb(150, 130, 90));
  }
  // The housing sinks by up to 14 pixels. The pedestal's top sinks by only 0.3 of that and its
  // height shrinks to match, so its foot stays behind the sandbags.
  const float drop = ruin * 14.f;
  // Pedestal and housing.
  c.FillRect(20, static_cast<int>(ground - 24 + drop * 0.3f), 9, static_cast<int>(16 - drop * 0.3f), outline);
  c.FillRect(21, static_cast<int>(ground - 23 + drop * 0.3f), 7, static_cast<int>(14 - drop * 0.3f), dark);
  const float hy = ground - 38 + drop;
  c.FillRect(12, static_cast<int>(hy), 26, 16, outline);
  c.FillRect(13, static_cast<int>(hy + 1), 24, 14, metal);
  c.FillRect(15, static_cast<int>(hy + 3), 20, 2, Shade(metal, 130));
  // The dome disappears at half ruin, which TurretDeath reaches at frame 3; a frame later it draws
  // the dome flying off above.
  if (ruin < 0.5f) {
    c.Ellipse(27, hy, 9, 6, outline);
    c.Ellipse(27, hy, 8, 5, Shade(metal, 115));
    c.Set(31, static_cast<int>(hy - 1), Rgb(255, 60, 40));
  }
  // Twin barrels.
  const float bx = 12 + recoil;
  const float tilt = ruin * 10.f;
  c.Capsule(bx, hy + 6, bx - 12, hy + 6 + tilt, 1.8f, outline);
  c.Capsule(bx, hy + 6, bx - 12, hy + 6 + tilt, 1.0f, dark);
  c.Capsule(bx, hy + 10, bx - 12, hy + 10 + tilt, 1.8f, outline);
  c.Capsule(bx, hy + 10, bx - 12, hy + 10 + tilt, 1.0f, dark);
  return c;
}

Frames TurretAttack(int w, int h) {
  const float recoil[6] = {0, 2, 1, 2, 1, 0};
  const bool flash[6] = {false, true, false, true, false, false};
  Frames out;
  for (int i = 0; i < 6; ++i) {
    Canvas c = Turret(w, h, recoil[i], 0);
    // The heights match the barrels in Turret, whose housing starts at ground - 38: the first
    // flash sits on the upper barrel at +6, the second on the lower at +10. Moving the barrels
    // there means moving the flashes here.
    if (flash[i]) DrawFlash(c, {4.f + recoil[i], h - 2.f - 38 + (i == 1 ? 6.f : 10.f)}, i == 1 ? 7.f : 6.f, -1, i == 1);
    out.push_back({std::move(c), kShotDelay});
  }
  return out;
}

Frames TurretDeath(int w, int h) {
  Frames out;
  // One generator runs through all ten frames, so the blasts and smoke differ from frame to frame
  // yet come out the same each time the asset is made.
  Rng rng(SeedOf("MAGunD1"));
  const float ground = h - 2.f;
  for (int i = 0; i < 10; ++i) {
    const float ruin = std::min(1.f, i / 6.f);
    Canvas c = Turret(w, h, 0, ruin);
    const Pt core{25, ground - 30 + ruin * 12};
    if (i <= 1) DrawSparks(c, core, 8, 10 + i * 6, rng);
    // The radius runs 8, 13, 11, 8 over frames 2 to 5, so the blast peaks as the dome is lost.
    if (i >= 2 && i <= 5) Fireball(c, core, 4.f + (i == 3 ? 9.f : i == 4 ? 7.f : 4.f), rng);
    if (i == 4) {  // the dome thrown off
      c.Ellipse(36, 12, 6, 4, Rgb(20, 20, 20));
      c.Ellipse(36, 12, 5, 3, Rgb(90, 96, 90));
    }
    // Drawn over the last blaze at frame 5, then shrinking from 5 to 3.2 by frame 8 while its grey
    // gets lighter, so the smoke thins out.
    if (i >= 5 && i < 9) Smoke(c, {core.x, core.y - 8}, 5.f - (i - 5) * 0.6f, 70 + i * 6, rng);
    if (i >= 6 && i <= 7) Fireball(c, {core.x - 4, core.y + 4}, 3.f, rng);
    out.push_back({std::move(c), i == 9 ? 15 : kDeathDelay});
  }
  return out;
}

// The security robot on treads, gun arm to the left. ruin 0..1 wrecks it,
// lean tips it over backwards.
Canvas Robot(int w, int h, float recoil, float ruin, float lean, bool eyeLit) {
  Canvas c(w, h);
  const float ground = h - 2.f;
  const Argb metal = Mix(Rgb(120, 126, 134), Rgb(44, 40, 38), static_cast<int>(ruin * 230));
  const Argb dark = Shade(metal, 55), outline = Rgb(16, 16, 20);
  // Treads.
  c.FillRect(8, static_cast<int>(ground - 10), 34, 10, outline);
  c.FillRect(9, static_cast<int>(ground - 9), 32, 8, Rgb(50, 50, 54));
  for (int k = 0; k < 4; ++k) c.Disc(13.f + k * 8, ground - 5, 2.5f, Rgb(90, 90, 96));
  // Both conditions are needed: a ruined robot that still stands, or one that only leans, is drawn
  // by the code below. In RobotDeath they first hold together at frame 14, when lean reaches 1.
  if (ruin >= 1.f && lean > 0.9f) {
    // Wrecked: the body lies across its treads.
    c.FillRect(4, static_cast<int>(ground - 18), 42, 9, outline);
    c.FillRect(5, static_cast<int>(ground - 17), 40, 7, metal);
    c.Disc(40, ground - 14, 4, outline);
    c.Disc(40, ground - 14, 3, dark);
    c.Capsule(6, ground - 12, 0, ground - 6, 1.6f, dark);
    return c;
  }
  // Lean is faked by moving parts rather than by turning them: the body sinks, and the higher a
  // part sits the further right it goes. The body's foot moves by shift, its top by 1.6 and the
  // head by 2 times that, which reads as tipping backwards because the robot faces left.
  const float sink = lean * 8.f;
  const float top = ground - 48 + sink;
  const float shift = lean * 6.f;
  // Body.
  c.Polygon({{10 + shift, ground - 10}, {38 + shift, ground - 10}, {40 + shift * 1.6f, top + 10},
             {12 + shift * 1.6f, top + 10}}, outline);
  // The same shape drawn one pixel further in, which leaves the outline showing as a rim.
  c.Polygon({{11 + shift, ground - 11}, {37 + shift, ground - 11}, {39 + shift * 1.6f, top + 11},
             {13 + shift * 1.6f, top + 11}}, metal);
  c.FillRect(static_cast<int>(17 + shift * 1.3f), static_cast<int>(top + 17), 16, 9, dark);
  for (int k = 0; k < 3; ++k)
    c.Set(static_cast<int>(20 + shift * 1.3f) + k * 4, static_cast<int>(top + 21),
          ruin > 0.3f ? Rgb(60, 20, 20) : Rgb(80, 230, 90));
  // Head.
  const float hx = 26 + shift * 2.f;
  c.Ellipse(hx, top + 6, 9, 7, outline);
  c.Ellipse(hx, top + 6, 8, 6, Shade(metal, 110));
  c.FillRect(static_cast<int>(hx - 7), static_cast<int>(top + 4), 8, 3, Rgb(30, 10, 10));
  // A lit eye wins over any damage; otherwise it glows dull red until ruin passes 0.3 and then
  // goes dark, as do the lamps on the chest.
  c.FillRect(static_cast<int>(hx - 6), static_cast<int>(top + 5), 6, 1,
             eyeLit ? Rgb(255, 80, 50) : ruin > 0.3f ? Rgb(60, 20, 15) : Rgb(200, 30, 20));
  // Gun arm (left) and claw arm (right).
  const float ay = top + 16 + lean * 4;
  // Recoil moves only the outer end, so the gun arm gets shorter when it kicks.
  c.Capsule(12 + shift, ay, 3 + recoil + shift, ay + 2 + lean * 6, 2.6f, outline);
  c.Capsule(12 + shift, ay, 3 + recoil + shift, ay + 2 + lean * 6, 1.7f, dark);
  c.Capsule(38 + shift, ay, 44 + shift, ay + 10, 2.4f, outline);
  c.Capsule(38 + shift, ay, 44 + shift, ay + 10, 1.5f, dark);
  c.Capsule(44 + shift, ay + 10, 41 + shift, ay + 14, 1.f, Shade(metal, 130));
  return c;
}

Frames RobotAttack(int w, int h) {
  const float recoil[6] = {0, 2, 1, 2, 1, 0};
  Frames out;
  for (int i = 0; i < 6; ++i) {
    // The eye is lit a little longer than the fire itself, over frames 1 to 4, while the flashes
    // come at 1 and 3.
    Canvas c = Robot(w, h, recoil[i], 0, 0, i >= 1 && i <= 4);
    // The height is that of the gun arm's end in an upright robot: its top at ground - 48, plus 16
    // for the arm and 2 for its slope.
    if (i == 1 || i == 3) DrawFlash(c, {4.f + recoil[i], h - 2.f - 48 + 18}, i == 1 ? 8.f : 6.f, -1, i == 1);
    out.push_back({std::move(c), kShotDelay});
  }
  return out;
}

// The robot's end: sparks, smoke, a blast, and it goes over. Frame 16 is
// the one the final fight waits for, so the wreck is already down by then.
Frames RobotDeath(int w, int h) {
  Frames out;
  Rng rng(SeedOf("MABossD1"));
  const float ground = h - 2.f;
  for (int i = 0; i < 20; ++i) {
    // Damage is full at frame 12, while the fall starts at frame 10 with lean 0.2 and ends at
    // frame 14. The overlap makes it topple while it still burns.
    float ruin = std::min(1.f, i / 12.f);
    float lean = i < 10 ? 0.f : std::min(1.f, (i - 9) / 5.f);
    Canvas c = Robot(w, h, 0, ruin, lean, false);
    // The centre for the effects moves right and down with the lean, so that fire and sparks stay
    // on the body as it falls.
    const Pt chest{25 + lean * 8, ground - 30 + lean * 12};
    if (i < 4) DrawSparks(c, {chest.x + (i % 2 ? -6.f : 5.f), chest.y - i * 3.f}, 7, 10 + i * 3, rng);
    if (i >= 3 && i < 8) Smoke(c, {chest.x + 4, chest.y - 14}, 3.f + i * 0.5f, 80 + i * 5, rng);
    // The radius goes 6, 8, 10, then 13 twice, then 10 and 6: smaller bursts build up to the blast
    // at frames 9 and 10 and die away.
    if (i >= 6 && i < 13) Fireball(c, chest, i == 9 || i == 10 ? 13.f : 6.f + (i % 3) * 2.f, rng);
    if (i >= 12 && i < 19) Smoke(c, {chest.x, chest.y - 6}, 6.f - (i - 12) * 0.4f, 60 + i * 4, rng);
    if (i >= 13 && i < 17) DrawSparks(c, chest, 10, 8, rng);
    // Nineteen frames of 10 and a last one of 15 make 205 in all. Changing delays or the frame
    // count moves the moment the wreck is down, which the fight depends on.
    out.push_back({std::move(c), i == 19 ? 15 : 10});
  }
  return out;
}

// --- the intro ---------------------------------------------------------------------

// The night raider of the intro: a huge horned beast. facing -1 looks left.
void Beast(Canvas& c, float x, float ground, int facing, float rise, float armUp, float mouth, float crouch) {
  // Turned into a plain sign, by which the sideways offsets are multiplied, so one description
  // serves both directions.
  const float f = facing >= 0 ? 1.f : -1.f;
  const Argb skin = Rgb(74, 64, 52), dark = Rgb(44, 38, 30), outline = Rgb(14, 12, 10);
  const Argb horn = Rgb(214, 204, 170), claw = Rgb(236, 232, 216);
  const float hipY = ground - 26 + crouch * 8;
  const Pt hip{x, hipY};
  // Standing tall (rise 1, crouch 0) leaves 10 degrees of lean and puts the shoulders about 5
  // pixels ahead of the hip and 30 above it. Fully crouched (rise 0, crouch 1) it is 65 degrees:
  // about 27 ahead and 13 above.
  const float lean = 40 - rise * 30 + crouch * 25;  // degrees forward
  const float rad = lean * 3.14159f / 180.f;
  const Pt sh{x + f * std::sin(rad) * 30, hipY - std::cos(rad) * 30};
  const Pt head{sh.x + f * 8, sh.y - 7 + crouch * 3};
  for (int pass = 0; pass < 2; ++pass) {
    const bool ol = pass == 0;
    // In the first pass every limb is drawn one pixel fatter in the outline colour, in the second
    // in its own. Overlapping limbs thus share one outer line, with no dark seams inside the body.
    auto cap = [&](Pt a, Pt b, float r, Argb col) { c.Capsule(a.x, a.y, b.x, b.y, ol ? r + 1 : r, ol ? outline : col); };
    // Legs: bent, clawed feet.
    cap(hip, {x - f * 6, hipY + 12}, 6, dark);
    cap({x - f * 6, hipY + 12}, {x - f * 2, ground - 2}, 4, dark);
    cap(hip, {x + f * 8, hipY + 10}, 6.5f, skin);
    cap({x + f * 8, hipY + 10}, {x + f * 4, ground - 2}, 4.5f, skin);
    cap({x + f * 4, ground - 2}, {x + f * 12, ground - 1}, 2.5f, skin);
    // Tail.
    cap(hip, {x - f * 20, hipY + 6}, 4, dark);
    cap({x - f * 20, hipY + 6}, {x - f * 30, ground - 4}, 2.5f, dark);
    // Body.
    cap(hip, sh, 11, skin);
    cap(sh, head, 6, skin);
    // Arms with long claws.
    const float ay = sh.y + 14 - armUp * 26;
    // Raising the arm fully lifts the hand by 26 pixels and the elbow by 16, so the forearm swings
    // up over the shoulder.
    const Pt elbow{sh.x + f * 10, sh.y + 8 - armUp * 16};
    const Pt hand{sh.x + f * 20, ay};
    cap(sh, elbow, 4.5f, skin);
    cap(elbow, hand, 3.5f, skin);
    // Claws, horns, eye and teeth are drawn in the second pass only: they carry no outline, and
    // the first pass would just be painted over.
    if (!ol)
      for (int k = 0; k < 3; ++k)
        c.Capsule(hand.x, hand.y, hand.x + f * (9 + k), hand.y - 6 + k * 5 - armUp * 4, 0.9f, claw);
    // Head with jaw.
    cap(head, {head.x + f * 9, head.y + 1}, 5, skin);
    // The jaw is hinged at its back end; an open mouth lowers the front by up to 8 pixels.
    cap({head.x + f * 2, head.y + 4}, {head.x + f * 10, head.y + 4 + mouth * 8}, 2.5f, dark);
    if (!ol) {
      // Horns.
      c.Capsule(head.x - f * 1, head.y - 4, head.x - f * 6, head.y - 13, 1.6f, horn);
      c.Capsule(head.x - f * 6, head.y - 13, head.x - f * 2, head.y - 18, 1.1f, horn);
      c.Capsule(head.x + f * 2, head.y - 4, head.x + f * 1, head.y - 12, 1.3f, Shade(horn, 85));
      c.Set(static_cast<int>(head.x + f * 6), static_cast<int>(head.y - 2), Rgb(255, 200, 40));
      // The comparison is strict, so the keys of NightAttack with a mouth of exactly 0.3 show no
      // gullet or teeth.
      if (mouth > 0.3f) {
        c.Capsule(head.x + f * 5, head.y + 2, head.x + f * 10, head.y + 2 + mouth * 5, 1.6f, Rgb(120, 20, 20));
        for (int k = 0; k < 3; ++k)
          c.Set(static_cast<int>(head.x + f * (6 + k * 1.5f)), static_cast<int>(head.y + 2 + mouth * 2), claw);
      }
    }
  }
}

void Roar(Canvas& c, Pt p, int facing, float size) {
  const float f = facing >= 0 ? 1.f : -1.f;
  for (int k = 0; k < 3; ++k) {
    // The innermost arc stays at 8 and size spreads the others: 8, 14, 20 at size 1, but 8, 11.6
    // and 15.2 at 0.6.
    const float r = 8 + k * 6 * size;
    for (int a = -40; a <= 40; a += 4) {
      const float rad = a * 3.14159f / 180.f;
      c.Set(static_cast<int>(p.x + f * std::cos(rad) * r), static_cast<int>(p.y + std::sin(rad) * r),
            Rgb(255, 240, 200));
    }
  }
}

void Slash(Canvas& c, Pt p, int facing, float reach) {
  const float f = facing >= 0 ? 1.f : -1.f;
  for (int k = 0; k < 3; ++k)
    for (int a = -70; a <= 50; a += 2) {
      // Y grows downwards, so the stroke runs from 70 degrees above the horizontal to 50 below it.
      // The middle of the three lines is white, the two beside it grey-blue.
      const float rad = a * 3.14159f / 180.f;
      const float r = reach + k * 3;
      c.Set(static_cast<int>(p.x + f * std::cos(rad) * r), static_cast<int>(p.y + std::sin(rad) * r),
            k == 1 ? Rgb(255, 255, 255) : Rgb(200, 210, 230));
    }
}

// The night attack: the beast comes out of the dark, roars (frame 6),
// shrugs off the camp's shots, strikes, and leaves.
Frames NightAttack(int w, int h) {
  // Flash and slash are 0 for none; 1 and 2 choose between two variants of each. The x is that of
  // the hip, laid out for a picture 224 wide, so the beast enters and leaves at the right edge.
  struct K { float x; int facing; float rise, arm, mouth, crouch; int flash; int slash; bool roar; };
  const K keys[20] = {
      {222, -1, 0.f, 0.f, 0.f, 1.f, 0, 0, false}, {204, -1, 0.f, 0.f, 0.f, 1.f, 0, 0, false},
      {186, -1, 0.1f, 0.1f, 0.f, .8f, 0, 0, false}, {170, -1, .4f, .2f, .1f, .5f, 0, 0, false},
      {160, -1, .8f, .6f, .3f, .1f, 0, 0, false},  {156, -1, 1.f, .9f, .6f, 0.f, 0, 0, false},
      {154, -1, 1.f, 1.f, 1.f, 0.f, 0, 0, true},   {152, -1, 1.f, .9f, .9f, 0.f, 1, 0, true},
      {138, -1, .7f, .5f, .4f, .2f, 2, 0, false},  {118, -1, .3f, .3f, .3f, .6f, 1, 0, false},
      {100, -1, .5f, 1.f, .5f, .3f, 2, 0, false},  {92, -1, .6f, .2f, .7f, .2f, 0, 1, false},
      {88, -1, .6f, 1.f, .5f, .3f, 1, 0, false},   {86, -1, .6f, .1f, .8f, .2f, 0, 2, false},
      {84, -1, .2f, .3f, .2f, .9f, 0, 0, false},   {86, 1, .3f, .2f, .2f, .6f, 0, 0, false},
      {110, 1, .2f, .1f, .1f, .7f, 0, 0, false},   {146, 1, .2f, .1f, 0.f, .8f, 0, 0, false},
      {184, 1, .1f, 0.f, 0.f, .9f, 0, 0, false},   {220, 1, 0.f, 0.f, 0.f, 1.f, 0, 0, false}};
  Frames out;
  const float ground = h - 3.f;
  for (int i = 0; i < 20; ++i) {
    const K& k = keys[i];
    Canvas c(w, h);
    Beast(c, k.x, ground, k.facing, k.rise, k.arm, k.mouth, k.crouch);
    // An estimate of the mouth's place rather than Beast's own sums. Only the roar uses it, in
    // frames 6 and 7, where the beast stands fully upright; a roar in another pose may need it
    // adjusted.
    const float headX = k.x + k.facing * 26.f, headY = ground - 58 + k.crouch * 14;
    if (k.roar) Roar(c, {headX + k.facing * 6.f, headY}, k.facing, i == 6 ? 1.f : 0.6f);
    if (k.slash) Slash(c, {k.x + k.facing * 22.f, ground - 40}, k.facing, k.slash == 1 ? 16.f : 20.f);
    if (k.flash) {  // the camp shoots back from the left
      // The second variant is larger and 6 pixels lower, so the shots seem to come from two
      // places.
      DrawFlash(c, {6, ground - 30.f + k.flash * 6}, k.flash == 2 ? 8.f : 6.f, 1, k.flash == 2);
      // The spark of a hit on the beast's front side; its height changes with the frame number so
      // that hits do not repeat on one spot.
      c.Set(static_cast<int>(k.x - 12), static_cast<int>(ground - 40 + i % 5), Rgb(255, 230, 120));
    }
    out.push_back({std::move(c), 15});
  }
  return out;
}

// The survivor wakes, feels for broken ribs (frame 4, where the movie
// pauses) and gets up.
Frames Aftermath(int w, int h) {
  Look L = Player(Held::None, 1.3f);
  const float ground = h - 3.f;
  const float x = 70;
  Pose lie = LyingPose(L, x, ground);
  // Puts the hip back at x whatever LyingPose made of it, so the body does not slide when it goes
  // from lying to sitting.
  lie.hipX = x;
  Pose raise = lie;
  raise.head = 25;
  raise.torso = -80;
  Pose elbow = lie;
  elbow.torso = -55;
  elbow.head = 20;
  elbow.armU[0] = -40, elbow.armL[0] = 10;
  elbow.hipY = ground - 4;
  // Starts from a default Pose, not from the lying one, so nothing of the lying position is left
  // in the fields that are not set here.
  Pose sit;
  sit.hipX = x;
  sit.hipY = ground - 4;
  sit.torso = -8;
  sit.head = 6;
  sit.legU[0] = 88, sit.legU[1] = 80;
  sit.legL[0] = 84, sit.legL[1] = 70;
  sit.armU[0] = -30, sit.armL[0] = -10;
  sit.armU[1] = 30, sit.armL[1] = 60;
  Pose ribs = sit;
  ribs.head = 22;
  ribs.torso = 4;
  // The right values here bring the second hand to the ribs. Kneeling inherits them and standing
  // sets the same pair, so the hand stays there until the end.
  ribs.armU[1] = 10, ribs.armL[1] = 130;
  Pose kneel = ribs;
  kneel.hipY = ground - LegLength(L) * 0.55f;
  kneel.torso = 18;
  kneel.head = 0;
  kneel.legU[0] = 80, kneel.legL[0] = -5;
  kneel.legU[1] = 20, kneel.legL[1] = 0;
  kneel.armU[0] = 40, kneel.armL[0] = 20;
  Pose stand = StandPose(L, x, ground);
  stand.armU[1] = 10, stand.armL[1] = 130;
  // Lies between kneeling and standing, with the torso then bent forward by hand; a plain blend
  // would straighten the back too early.
  Pose bent = Lerp(kneel, stand, 0.6f);
  bent.torso = 16;
  // The order fixes the frame numbers: ribs must stay at index 4, where the movie pauses.
  const Pose keys[9] = {lie, raise, elbow, sit, ribs, kneel, bent, Lerp(bent, stand, 0.6f), stand};
  Frames out;
  for (const Pose& p : keys) {
    Canvas c(w, h);
    // Drawn without FitX: the frame is wide enough, and fitting pose by pose could make the hip
    // jump.
    DrawFigure(c, L, p, 1);
    out.push_back({std::move(c), 15});
  }
  return out;
}

}  // namespace

std::optional<std::vector<GifFrame>> MakeAnimation(const std::string& name) {
  // Player and foe are drawn in frames of nearly the same size, the player facing right and the
  // foes left, so that they face each other. The town frames are larger, but the figure keeps its
  // scale.
  constexpr int kYouW = 47, kYouH = 69, kFoeW = 48, kFoeH = 68, kTownW = 55, kTownH = 87;
  // The fixed names are compared whole and before the rule for endings, so machines and the plant
  // get their own drawings although their names also end in A1, D1 or S1.
  if (name == "HMCmbtA1") return Attack({Player(Held::Smg), ""}, kYouW, kYouH, 1);
  if (name == "HMCmbtRA1") return Attack({Player(Held::Rifle), ""}, kYouW, kYouH, 1);
  if (name == "HMCmbtD1") return Death({Player(Held::Smg), ""}, kYouW, kYouH, 1);
  if (name == "HMCmbtSmgS") return Idle({Player(Held::Smg), ""}, kYouW, kYouH, 1, true);
  if (name == "HMCmbtRflS") return Idle({Player(Held::Rifle), ""}, kYouW, kYouH, 1, true);
  if (name == "HMCmbtS1") return Idle({Player(Held::Smg), ""}, kTownW, kTownH, 1, false);
  if (name == "HMCmbtS2") return Idle({Player(Held::Rifle), ""}, kTownW, kTownH, 1, false);
  if (name == "MAPlantA1") return PlantAttack(kFoeW, kFoeH);
  if (name == "MAPlantD1") return PlantDeath(kFoeW, kFoeH);
  if (name == "MABrimS1") return Gecko(kFoeW, kFoeH);
  if (name == "MAGunA1") return TurretAttack(kFoeW, kFoeH);
  if (name == "MAGunD1") return TurretDeath(kFoeW, kFoeH);
  if (name == "MABoss") return RobotAttack(kFoeW, kFoeH);
  if (name == "MABossD1") return RobotDeath(kFoeW, kFoeH);
  if (name == "Hmis24") return NightAttack(224, 92);
  if (name == "Hmis99") return Aftermath(224, 92);

  // Built on the first call that gets past the fixed names and then kept, so later calls only look
  // it up.
  static const std::map<std::string, Figure> people = People();
  // The name must be longer than the ending, so a bare "A1" does not match and the key looked up
  // is never empty.
  auto ends = [&](const char* suffix) {
    const size_t n = std::char_traits<char>::length(suffix);
    return name.size() > n && name.compare(name.size() - n, n, suffix) == 0;
  };
  for (const char* suffix : {"A1", "D1", "S1"}) {
    if (!ends(suffix)) continue;
    // "HMLthrA1" becomes "HMLthr", which is in the table, and the A picks the shot. A name can
    // have only one of the three endings, so when its figure is unknown there is no point in
    // trying the others.
    const auto it = people.find(name.substr(0, name.size() - 2));
    if (it == people.end()) return std::nullopt;
    if (suffix[0] == 'A') return Attack(it->second, kFoeW, kFoeH, -1);
    if (suffix[0] == 'D') return Death(it->second, kFoeW, kFoeH, -1);
    return Idle(it->second, kFoeW, kFoeH, -1, false);
  }
  return std::nullopt;
}

// Uses the scale in the look as given and moves the figure sideways if the box would cut it; one
// wider than the box is centred and loses both edges.
Canvas FigureStill(int w, int h, const Look& look, int facing) {
  Canvas c(w, h);
  Pose p = StandPose(look, w / 2.f, h - 2.f);
  p = FitX(look, p, facing, w, h);
  DrawFigure(c, look, p, facing);
  return c;
}

}  // namespace assetgen
