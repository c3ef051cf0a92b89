/*
 * Computes joint positions from a look and a pose, then paints a small person on a canvas out of
 * capsules, discs and polygons. The pose functions place the hip using the same body measures the
 * painter uses, so feet or back meet the ground line without later correction. Lerp blends two
 * poses into the ones between them, and the painter hands back the weapon tip, from which a flash
 * can be drawn. No state is kept between calls; a call changes nothing but the canvas and random
 * generator passed to it.
 */
#include "tools/assetgen/figures.h"

#include <cmath>

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265358979f;
float Rad(float deg) { return deg * kPi / 180.f; }

// Distances between joints and radii of the shapes around them, in pixels. The look's scale is
// already multiplied in, so it must not be applied to these values again.
struct Dims {
  float thigh, shin, torso, neck, headR, upperArm, foreArm;
  float legR, armR, torsoR, handR;
};

Dims DimsOf(const Look& l) {
  const float s = l.scale;
  Dims d{11 * s, 11 * s, 16 * s, 2 * s, 4.5f * s, 8.5f * s, 8 * s,
         2.3f * s, 1.8f * s, 4.2f * s, 1.6f * s};
  if (l.female) d.torsoR = 3.6f * s, d.headR = 4.2f * s, d.armR = 1.5f * s, d.legR = 2.0f * s;
  // Runs after the female adjustment and sets the same four radii, so a look with both flags gets
  // the bulky ones: torsoR 5.4 at scale 1, not 3.6. Distances between joints do not change, so the
  // flags affect height only through the head and leg radii.
  if (l.bulky) d.torsoR = 5.4f * s, d.armR = 2.5f * s, d.legR = 3.0f * s, d.headR = 4.8f * s;
  return d;
}

}  // namespace

// Blends each number on a straight line and does not wrap angles, so going from 170 to -170 passes
// through 0. From a torso of 2 to one of -90, t = 0.25 gives 2 - 92 * 0.25 = -21.
Pose Lerp(const Pose& a, const Pose& b, float t) {
  auto m = [&](float x, float y) { return x + (y - x) * t; };
  Pose p;
  p.hipX = m(a.hipX, b.hipX);
  p.hipY = m(a.hipY, b.hipY);
  p.torso = m(a.torso, b.torso);
  p.head = m(a.head, b.head);
  for (int i = 0; i < 2; ++i) {
    p.armU[i] = m(a.armU[i], b.armU[i]);
    p.armL[i] = m(a.armL[i], b.armL[i]);
    p.legU[i] = m(a.legU[i], b.legU[i]);
    p.legL[i] = m(a.legL[i], b.legL[i]);
  }
  p.heldAngle = m(a.heldAngle, b.heldAngle);
  // A flag has no middle value, so it flips at the halfway point; t = 0.5 already takes b's.
  p.showHeld = t < 0.5f ? a.showHeld : b.showHeld;
  return p;
}

// Thigh, shin and a share of the leg radius for the boot: 11 + 11 + 2.3 * 0.6 = 23.38 for a plain
// look at scale 1. StandPose lifts the hip by this amount, so a change to the leg measures moves
// the hip with them.
float LegLength(const Look& look) {
  const Dims d = DimsOf(look);
  return d.thigh + d.shin + d.legR * 0.6f;
}

// Sums an upright body: 23.38 + 16 + 2 + 9 = 50.38 for a plain look at scale 1. Outline, head gear
// and any lean are not counted.
float BodyHeight(const Look& look) {
  const Dims d = DimsOf(look);
  return LegLength(look) + d.torso + d.neck + 2 * d.headR;
}

// Solves the joints first, from the hip outwards, and paints afterwards, because the same points
// are needed in both passes. A facing of 0 counts as right; facing only mirrors the x part of the
// directions, so poses need no left-hand versions.
FigureResult DrawFigure(Canvas& c, const Look& L, const Pose& P, int facing) {
  const Dims d = DimsOf(L);
  const float f = facing >= 0 ? 1.f : -1.f;
  // Canvas y grows downwards, so 0 gives (0, 1), 90 gives a level step in the facing direction and
  // 180 points straight up.
  auto down = [&](float a) { return Pt{f * std::sin(Rad(a)), std::cos(Rad(a))}; };
  // The same for parts that rise from the hip: 0 gives (0, -1), 90 points forward and -90 points
  // backward, as for a body on its back.
  auto up = [&](float t) { return Pt{f * std::sin(Rad(t)), -std::cos(Rad(t))}; };
  auto add = [](Pt a, Pt v, float k) { return Pt{a.x + v.x * k, a.y + v.y * k}; };

  const Pt hip{P.hipX, P.hipY};
  const Pt shoulder = add(hip, up(P.torso), d.torso);
  // The head angle is relative to the torso, unlike the limb angles, so the two are added: a
  // hunched stand has 24 - 18 = 6 and looks nearly straight ahead.
  const float ht = P.torso + P.head;
  const Pt headUp = up(ht), headFwd = up(ht + 90);
  const Pt head = add(shoulder, headUp, d.neck + d.headR);
  Pt knee[2], foot[2], elbow[2], hand[2];
  for (int i = 0; i < 2; ++i) {
    knee[i] = add(hip, down(P.legU[i]), d.thigh);
    foot[i] = add(knee[i], down(P.legL[i]), d.shin);
    elbow[i] = add(shoulder, down(P.armU[i]), d.upperArm);
    hand[i] = add(elbow[i], down(P.armL[i]), d.foreArm);
  }
  // The held thing, from the near hand.
  const Pt hd = down(P.heldAngle);
  // Both ends start at the near hand, and each case moves them along the held direction. A
  // negative offset puts the butt behind the hand: the rifle runs from -6 to 14, 20 pixels at
  // scale 1. The pistol leaves heldA in the hand.
  Pt heldA = hand[1], heldB = hand[1];
  float heldR = 1.3f * L.scale;
  switch (L.held) {
    case Held::Smg: heldA = add(hand[1], hd, -3 * L.scale); heldB = add(hand[1], hd, 9 * L.scale); break;
    case Held::Rifle: heldA = add(hand[1], hd, -6 * L.scale); heldB = add(hand[1], hd, 14 * L.scale);
      heldR = 1.1f * L.scale; break;
    case Held::Pistol: heldB = add(hand[1], hd, 5 * L.scale); heldR = 1.2f * L.scale; break;
    case Held::Spear: heldA = add(hand[1], hd, -14 * L.scale); heldB = add(hand[1], hd, 18 * L.scale);
      heldR = 0.7f * L.scale; break;
    case Held::Staff: heldA = add(hand[1], hd, -10 * L.scale); heldB = add(hand[1], hd, 20 * L.scale);
      heldR = 0.9f * L.scale; break;
    case Held::Bottle: heldA = add(hand[1], hd, -1 * L.scale); heldB = add(hand[1], hd, 4 * L.scale);
      heldR = 1.4f * L.scale; break;
    case Held::None: break;
  }
  const bool showHeld = L.held != Held::None && P.showHeld;

  // Robe outline: from the shoulders to a hem at ankle height along the body.
  const Pt perp = up(P.torso + 90);
  // Follows the torso axis backwards from the hip, not the legs: 11 + 11 - 2 = 20 pixels at scale
  // 1. The robe therefore tilts with the body and ignores the stride.
  const Pt hem = add(hip, up(P.torso), -(d.thigh + d.shin - 2 * L.scale));
  std::vector<Pt> robe = {add(shoulder, perp, d.torsoR), add(hem, perp, d.torsoR + 4 * L.scale),
                          add(hem, perp, -(d.torsoR + 4 * L.scale)), add(shoulder, perp, -d.torsoR)};

  // The first pass paints the shapes one pixel fatter in the outline colour, the second paints
  // them at true size on top. This leaves a rim around the whole silhouette but no lines where
  // limbs overlap. Within a pass the order is far to near, so moving a call changes what covers
  // what.
  for (int pass = 0; pass < 2; ++pass) {
    const bool ol = pass == 0;
    auto cap = [&](Pt a, Pt b, float r, Argb col) {
      c.Capsule(a.x, a.y, b.x, b.y, ol ? r + 1.f : r, ol ? L.outline : col);
    };
    auto disc = [&](Pt p, float r, Argb col) { c.Disc(p.x, p.y, ol ? r + 1.f : r, ol ? L.outline : col); };
    // Far limbs, a little darker.
    cap(shoulder, elbow[0], d.armR, Shade(L.shirt, 80));
    cap(elbow[0], hand[0], d.armR * 0.9f, Shade(L.shirt, 80));
    disc(hand[0], d.handR, Shade(L.skin, 85));
    cap(hip, knee[0], d.legR, Shade(L.pants, 80));
    cap(knee[0], foot[0], d.legR * 0.9f, Shade(L.pants, 80));
    // Adding 90 to the shin angle turns the boot at a right angle to the shin, with the toe
    // towards the facing side.
    cap(foot[0], add(foot[0], down(P.legL[0] + 90), 2.5f * L.scale), d.legR * 0.8f, Shade(L.boots, 80));
    // Long hair falls behind the body.
    if (L.headGear == Gear::LongHair)
      cap(add(head, headFwd, -d.headR * 0.4f), add(add(head, headFwd, -d.headR * 0.7f), headUp, -8 * L.scale),
          d.headR * 0.75f, L.hair);
    // Body.
    cap(hip, shoulder, d.torsoR, L.shirt);
    if (!ol) {  // belt
      const Pt b = add(hip, up(P.torso), 1.5f * L.scale);
      c.Capsule(b.x - perp.x * d.torsoR * 0.8f, b.y - perp.y * d.torsoR * 0.8f, b.x + perp.x * d.torsoR * 0.8f,
                b.y + perp.y * d.torsoR * 0.8f, 1.0f * L.scale, L.accent);
    }
    cap(hip, knee[1], d.legR, L.pants);
    cap(knee[1], foot[1], d.legR * 0.9f, L.pants);
    cap(foot[1], add(foot[1], down(P.legL[1] + 90), 2.5f * L.scale), d.legR * 0.8f, L.boots);
    if (L.robe) {
      if (ol) {
        std::vector<Pt> big = robe;
        // A polygon has no radius to widen, so each corner moves 6 percent away from the hip. At
        // scale 1 a shoulder corner about 16.5 pixels away moves by about 1, close to the rim of
        // the other shapes.
        for (Pt& p : big) p = add(p, Pt{p.x - hip.x, p.y - hip.y}, 0.06f);
        c.Polygon(big, L.outline);
      } else {
        c.Polygon(robe, L.shirt);
        c.Capsule(hem.x - perp.x * (d.torsoR + 3), hem.y - perp.y * (d.torsoR + 3),
                  hem.x + perp.x * (d.torsoR + 3), hem.y + perp.y * (d.torsoR + 3), 0.8f, L.accent);
      }
    }
    // Head.
    if (L.headGear == Gear::Hood) disc(add(head, headFwd, -0.6f * L.scale), d.headR + 1.5f * L.scale, L.gear);
    disc(head, d.headR, L.skin);
    if (showHeld) {
      cap(heldA, heldB, heldR, L.weapon);
      if (L.held == Held::Smg && !ol)
        c.Capsule(add(hand[1], hd, 2.5f * L.scale).x, add(hand[1], hd, 2.5f * L.scale).y,
                  add(add(hand[1], hd, 2.5f * L.scale), down(P.heldAngle - 90), 3.5f * L.scale).x,
                  add(add(hand[1], hd, 2.5f * L.scale), down(P.heldAngle - 90), 3.5f * L.scale).y,
                  1.f * L.scale, Shade(L.weapon, 70));
      if (L.held == Held::Spear && !ol) {
        const Pt tip = add(heldB, hd, 4 * L.scale), side = down(P.heldAngle + 90);
        c.Polygon({tip, add(heldB, side, 1.6f * L.scale), add(heldB, side, -1.6f * L.scale)}, Rgb(190, 190, 200));
      }
      if (L.held == Held::Bottle && !ol) c.Disc(heldB.x, heldB.y, 0.8f * L.scale, Rgb(200, 230, 200));
    }
    // The near arm comes after the weapon, so the hand closes over the grip instead of lying
    // beneath it.
    cap(shoulder, elbow[1], d.armR, L.shirt);
    cap(elbow[1], hand[1], d.armR * 0.9f, L.shirt);
    disc(hand[1], d.handR, L.skin);
    // What follows has no outline, and painting it in the first pass would be wasted since the
    // fill pass would cover much of it.
    if (ol) continue;

    // Face and head gear, fill pass only.
    const Pt eye = add(add(head, headFwd, d.headR * 0.5f), headUp, d.headR * 0.15f);
    c.Set(static_cast<int>(eye.x), static_cast<int>(eye.y), Shade(L.skin, 35));
    auto cap2 = [&](Pt a, Pt b, float r, Argb col) { c.Capsule(a.x, a.y, b.x, b.y, r, col); };
    auto halfDisc = [&](Pt centre, float r, Argb col) {
      std::vector<Pt> poly;
      // Thirteen points 15 degrees apart run from the back edge over the crown to the front edge.
      // They use the head's own axes, so the gear tilts with the head; the flat side passes
      // through the centre.
      for (int k = 0; k <= 12; ++k) {
        const float a = Rad(180.f * k / 12.f);
        poly.push_back(add(add(centre, headFwd, -std::cos(a) * r), headUp, std::sin(a) * r));
      }
      c.Polygon(poly, col);
    };
    switch (L.headGear) {
      case Gear::Helmet:
        halfDisc(add(head, headUp, 0.6f * L.scale), d.headR + 1.2f * L.scale, L.gear);
        cap2(add(add(head, headUp, 0.6f * L.scale), headFwd, -d.headR - 1.2f * L.scale),
             add(add(head, headUp, 0.6f * L.scale), headFwd, d.headR + 2.f * L.scale), 0.8f * L.scale,
             Shade(L.gear, 70));
        break;
      case Gear::Hat: {
        const Pt brim = add(head, headUp, d.headR * 0.55f);
        cap2(add(brim, headFwd, -d.headR - 2.5f * L.scale), add(brim, headFwd, d.headR + 2.5f * L.scale),
             0.9f * L.scale, L.gear);
        halfDisc(add(brim, headUp, 0.5f * L.scale), d.headR * 0.9f, L.gear);
        cap2(add(brim, headFwd, -d.headR * 0.8f), add(brim, headFwd, d.headR * 0.8f), 0.7f * L.scale,
             L.accent);
        break;
      }
      case Gear::Cap:
        halfDisc(add(head, headUp, 0.8f * L.scale), d.headR + 0.4f * L.scale, L.gear);
        cap2(add(add(head, headUp, d.headR * 0.5f), headFwd, d.headR * 0.5f),
             add(add(head, headUp, d.headR * 0.5f), headFwd, d.headR + 3.f * L.scale), 0.8f * L.scale,
             Shade(L.gear, 80));
        break;
      case Gear::Beret:
        c.Ellipse(add(add(head, headUp, d.headR * 0.8f), headFwd, -0.8f * L.scale).x,
                  add(add(head, headUp, d.headR * 0.8f), headFwd, -0.8f * L.scale).y, d.headR + 1.f * L.scale,
                  d.headR * 0.55f, L.gear);
        break;
      case Gear::Bandana:
        halfDisc(add(head, headUp, 0.3f * L.scale), d.headR + 0.3f * L.scale, L.gear);
        cap2(add(head, headFwd, -d.headR), add(add(head, headFwd, -d.headR - 3.f * L.scale), headUp, -2.f * L.scale),
             0.9f * L.scale, L.gear);
        break;
      case Gear::Hood:
        // The hood itself was painted beneath the head in both passes. This smaller disc lies over
        // the face and the eye pixel, leaving a shaded opening.
        c.Disc(add(head, headFwd, 0.6f * L.scale).x, add(head, headFwd, 0.6f * L.scale).y, d.headR * 0.7f,
               Shade(L.skin, 80));
        break;
      case Gear::LongHair:
        halfDisc(add(head, headUp, 0.5f * L.scale), d.headR + 0.5f * L.scale, L.hair);
        break;
      case Gear::Feathers:
        halfDisc(add(head, headUp, 0.5f * L.scale), d.headR + 0.2f * L.scale, L.hair);
        // The three feathers share a base and fan out at the tip: -2, -0.5 and 1 times the scale
        // along the head's forward axis.
        for (int k = 0; k < 3; ++k) {
          const Pt base = add(add(head, headFwd, -d.headR * 0.6f), headUp, d.headR * 0.6f);
          const Pt tip = add(add(base, headUp, 7.f * L.scale), headFwd, (-2.f + 1.5f * k) * L.scale);
          cap2(base, tip, 0.8f * L.scale, k == 1 ? Rgb(230, 230, 220) : L.gear);
        }
        break;
      case Gear::Mohawk:
        cap2(add(add(head, headUp, d.headR), headFwd, -d.headR * 0.8f),
             add(add(head, headUp, d.headR + 0.5f * L.scale), headFwd, d.headR * 0.5f), 1.2f * L.scale, L.hair);
        break;
      case Gear::None:
        // Hair of exactly the skin colour means a bald head, so no hair is drawn.
        if (L.hair != L.skin) halfDisc(add(head, headUp, 0.7f * L.scale), d.headR * 0.98f, L.hair);
        break;
    }
  }
  FigureResult r;
  // Without a visible weapon the near hand stands in, so callers get a usable point for an unarmed
  // figure too.
  r.muzzle = showHeld ? heldB : hand[1];
  r.top = head.y - d.headR - 2;
  return r;
}

// Builds a 16-point star centred half a radius ahead of p. Even points are tips, odd ones notches
// at 0.45 r, and heights are squashed to 0.8. The three tips facing forward are stretched, so the
// longest ends 0.5 r + 1.5 r = 2 r from p.
void DrawFlash(Canvas& c, Pt p, float r, int facing, bool big) {
  const float f = facing >= 0 ? 1.f : -1.f;
  std::vector<Pt> star;
  for (int k = 0; k < 16; ++k) {
    const float a = Rad(22.5f * k);
    float rr = (k % 2 == 0) ? r : r * 0.45f;
    const float cx = std::cos(a);
    if (cx * f > 0.3f && k % 2 == 0) rr *= 1.5f;  // longer tongues in the firing direction
    star.push_back({p.x + f * r * 0.5f + cx * rr, p.y + std::sin(a) * rr * 0.8f});
  }
  c.Polygon(star, Rgb(255, 170, 40));
  std::vector<Pt> inner;
  // Shrinks the star to 60 percent around its own centre, not around p, so the yellow core stays
  // in the middle of the orange.
  for (const Pt& q : star) inner.push_back({p.x + f * r * 0.5f + (q.x - p.x - f * r * 0.5f) * 0.6f,
                                            p.y + (q.y - p.y) * 0.6f});
  c.Polygon(inner, Rgb(255, 235, 90));
  if (big) c.Disc(p.x + f * r * 0.5f, p.y, r * 0.35f, Rgb(255, 255, 235));
}

// Each spark makes two Range calls, so a different count also shifts what later users of the same
// generator receive. The spread is cut to whole pixels, and every second spark gets a darker pixel
// one diagonal step further out.
void DrawSparks(Canvas& c, Pt p, float spread, int count, Rng& rng) {
  for (int i = 0; i < count; ++i) {
    const int dx = rng.Range(static_cast<int>(-spread), static_cast<int>(spread));
    const int dy = rng.Range(static_cast<int>(-spread), static_cast<int>(spread));
    const Argb col = (i % 3 == 0) ? Rgb(255, 255, 220) : Rgb(255, 200, 60);
    const int x = static_cast<int>(p.x) + dx, y = static_cast<int>(p.y) + dy;
    c.Set(x, y, col);
    if (i % 2 == 0) c.Set(x + (dx > 0 ? 1 : -1), y + (dy > 0 ? 1 : -1), Rgb(255, 150, 40));
  }
}

void DrawPool(Canvas& c, float cx, float cy, float rx, Argb col) {
  // The height is 22 percent of the half-width but at least 1.5, a floor that applies below an rx
  // of about 6.8.
  c.Ellipse(cx, cy, rx, std::max(1.5f, rx * 0.22f), col);
}

Pose StandPose(const Look& look, float x, float groundY) {
  Pose p;
  p.hipX = x;
  p.hipY = groundY - LegLength(look);
  p.torso = look.hunched ? 24 : 2;
  p.head = look.hunched ? -18 : 0;
  p.armU[0] = -6, p.armU[1] = 8;
  p.armL[0] = 0, p.armL[1] = 14;
  p.legU[0] = -5, p.legU[1] = 5;
  p.legL[0] = -3, p.legL[1] = 4;
  // Since 90 is level and 180 is straight up, this holds the weapon nearly upright.
  p.heldAngle = 160;
  return p;
}

Pose AimPose(const Look& look, float x, float groundY) {
  Pose p = StandPose(look, x, groundY);
  p.torso = look.hunched ? 20 : 4;
  p.armU[0] = 62, p.armU[1] = 48;
  p.armL[0] = 100, p.armL[1] = 92;
  p.legU[0] = -12, p.legU[1] = 12;
  p.legL[0] = -10, p.legL[1] = 8;
  p.heldAngle = 90;
  // Spread legs reach less far down, about 21.6 instead of 21.9 pixels at scale 1, and the lower
  // hip makes up for it.
  p.hipY += 0.5f;
  return p;
}

Pose HoldPose(const Look& look, float x, float groundY) {
  Pose p = StandPose(look, x, groundY);
  p.armU[0] = 24, p.armU[1] = 14;
  p.armL[0] = 78, p.armL[1] = 70;
  p.heldAngle = 118;
  return p;
}

Pose LyingPose(const Look& look, float x, float groundY) {
  const Dims d = DimsOf(look);
  Pose p;
  p.hipX = x;
  // The torso radius plus one pixel of outline, so the back rests on the ground line.
  p.hipY = groundY - d.torsoR - 1;
  p.torso = -90;
  p.head = 14;
  // Arms along the body and knees drawn up keep a lying figure within the
  // width of a standing one's frame.
  p.armU[0] = 84, p.armU[1] = 98;
  p.armL[0] = 80, p.armL[1] = 92;
  // Thigh and shin angles add up to 180, so the shin comes down as far as the thigh went up and
  // the feet end level with the hip.
  p.legU[0] = 142, p.legU[1] = 134;
  p.legL[0] = 38, p.legL[1] = 46;
  p.heldAngle = 90;
  p.showHeld = false;
  return p;
}

}  // namespace assetgen
