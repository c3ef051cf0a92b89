// People drawn from a few joint angles: the battle, town and movie figures,
// and the bystanders painted into the town backgrounds.
#pragma once

#include <vector>

#include "tools/assetgen/canvas.h"

namespace assetgen {

enum class Gear { None, Helmet, Hat, Bandana, Hood, LongHair, Feathers, Cap, Beret, Mohawk };
enum class Held { None, Smg, Rifle, Pistol, Spear, Staff, Bottle };

// The one scale of every figure in the game's screens, battle and town alike:
// Korgan at the outpost is the player's battle stance, so the player's town
// figure and the town's other people must be drawn as large. It is a little
// under full size so that a body lying with its knees drawn up still fits the
// 47-48 pixel battle frame.
constexpr float kFigureScale = 0.94f;

struct Look {
  Argb skin = Rgb(214, 170, 130);
  Argb shirt = Rgb(120, 110, 90);
  Argb pants = Rgb(80, 70, 60);
  Argb boots = Rgb(50, 40, 30);
  Argb hair = Rgb(60, 40, 25);
  Argb gear = Rgb(90, 90, 80);   // helmet, hat, hood, bandana
  Argb accent = Rgb(40, 35, 30); // belt and trim
  Argb weapon = Rgb(45, 45, 50);
  Argb outline = Rgb(20, 16, 12);
  Gear headGear = Gear::None;
  Held held = Held::None;
  bool female = false;
  bool robe = false;   // a long garment to the ankles
  bool bulky = false;  // armour: broader body and limbs
  bool hunched = false;
  float scale = 1.f;
};

// Absolute angles in degrees. Limbs: 0 points straight down, positive swings
// toward the facing side. Torso: 0 upright, positive leans forward, -90 lies
// on its back.
struct Pose {
  float hipX = 0, hipY = 0;  // the hip joint, in pixels of the frame
  float torso = 0, head = 0;
  float armU[2] = {10, 20}, armL[2] = {30, 40};  // [0] far side, [1] near side
  float legU[2] = {-6, 6}, legL[2] = {-6, 6};
  float heldAngle = 90;  // 90 = level, pointing forward
  bool showHeld = true;
};

Pose Lerp(const Pose& a, const Pose& b, float t);

struct FigureResult {
  Pt muzzle{0, 0};  // tip of the held weapon
  float top = 0;    // highest drawn row
};

// Draws the figure facing right (facing = 1) or left (-1).
FigureResult DrawFigure(Canvas& c, const Look& look, const Pose& pose, int facing);

// A burst of fire at p, sized r; big flashes have a white core.
void DrawFlash(Canvas& c, Pt p, float r, int facing, bool big);
// Small bright sparks scattered around p.
void DrawSparks(Canvas& c, Pt p, float spread, int count, Rng& rng);
// A dark pool under a body.
void DrawPool(Canvas& c, float cx, float cy, float rx, Argb col);

// Ready-made poses for a figure standing with its feet at groundY.
Pose StandPose(const Look& look, float x, float groundY);   // relaxed, arms down
Pose AimPose(const Look& look, float x, float groundY);     // weapon levelled
Pose HoldPose(const Look& look, float x, float groundY);    // weapon held low
Pose LyingPose(const Look& look, float x, float groundY);   // on its back
// Hip height above the feet for a standing figure of this look.
float LegLength(const Look& look);
float BodyHeight(const Look& look);  // feet to the top of the head

}  // namespace assetgen
