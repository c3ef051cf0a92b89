// The windows' own pictures: buttons, item pictures, desert grounds, map
// marker icons, cursors and the panels' frames.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assetgen/art.h"
#include "tools/assetgen/figures.h"
#include "tools/assetgen/text.h"

namespace assetgen {
namespace {

// The interface's palette: dark plated metal with amber and green lettering,
// so that the game's green and yellow labels read well on every panel.
constexpr Argb kPlate = Rgb(62, 58, 50);
constexpr Argb kPlateDark = Rgb(40, 37, 32);
constexpr Argb kScreen = Rgb(8, 12, 8);
constexpr Argb kAmber = Rgb(214, 176, 86);
constexpr Argb kGreen = Rgb(90, 210, 90);

TextStyle Style(int size, Argb color, Align align = Align::Center, bool bold = true) {
  TextStyle s;
  s.size = size;
  s.color = color;
  s.align = align;
  s.bold = bold;
  s.shadow = Rgb(0, 0, 0, 200);
  return s;
}

// A plate of worn metal with a raised edge and rivets in the corners.
void Plate(Canvas& c, int x, int y, int w, int h, const char* seed, Argb face = kPlate) {
  Rng rng(SeedOf(seed));
  c.Bevel(x, y, w, h, face, false, 2);
  c.Noise(x + 2, y + 2, w - 4, h - 4, 5, rng);
  for (int k = 0; k < 12; ++k) {  // scratches
    const int sx = x + rng.Range(6, std::max(7, w - 12)), sy = y + rng.Range(6, std::max(7, h - 8));
    c.Line(sx, sy, sx + rng.Range(3, 10), sy + rng.Range(-2, 2), Shade(face, 115));
  }
  if (w > 30 && h > 30)
    for (int cy : {y + 6, y + h - 7})
      for (int cx : {x + 6, x + w - 7}) {
        c.Disc(cx + 0.5f, cy + 0.5f, 2.2f, Shade(face, 40));
        c.Disc(cx, cy, 1.6f, Shade(face, 150));
      }
}

// A sunken dark well for text or pictures.
void Well(Canvas& c, int x, int y, int w, int h, Argb inside = kScreen) {
  c.Bevel(x - 2, y - 2, w + 4, h + 4, kPlateDark, true, 2);
  c.FillRect(x, y, w, h, inside);
}

// --- buttons ---------------------------------------------------------------------

Canvas RoundButton(bool pressed) {
  Canvas c(26, 26);
  const float o = pressed ? 1.f : 0.f;
  const Argb face = pressed ? Rgb(120, 60, 30) : Rgb(176, 96, 44);
  c.Disc(13, 13, 12.5f, Rgb(20, 16, 12));
  c.Disc(13, 13, 11.5f, pressed ? Shade(face, 150) : Shade(face, 55));  // rim shadow side
  c.Disc(13 - 1 + o, 13 - 1 + o, 10.5f, pressed ? Shade(face, 55) : Shade(face, 150));
  c.Disc(13 + o, 13 + o, 9.5f, face);
  // A glint where the light falls: top left when raised, bottom right when pressed in.
  if (pressed) c.Disc(16.5f, 16.5f, 2.f, Shade(face, 130));
  else c.Disc(9.5f, 9.5f, 2.6f, Shade(face, 175));
  return c;
}

Canvas TextButton(int w, int h, const char* label, bool pressed) {
  Canvas c(w, h, Rgb(0, 0, 0));
  const Argb face = pressed ? Rgb(62, 58, 44) : Rgb(96, 90, 66);
  c.FillRect(0, 0, w, h, Rgb(14, 12, 10));
  c.Bevel(1, 1, w - 2, h - 2, face, pressed, 2);
  const int o = pressed ? 1 : 0;
  DrawText(c, w / 2 + o, (h - TextHeight(9, true)) / 2 + o, label, Style(9, pressed ? Shade(kAmber, 75) : kAmber));
  return c;
}

Canvas ArrowButton(bool up, bool pressed) {
  Canvas c(15, 12, Rgb(14, 12, 10));
  const Argb face = pressed ? Rgb(56, 52, 40) : Rgb(96, 90, 66);
  c.Bevel(0, 0, 15, 12, face, pressed, 1);
  const float o = pressed ? 1.f : 0.f;
  const Argb ink = pressed ? Rgb(150, 200, 100) : Rgb(120, 230, 90);
  if (up) c.Polygon({{7.5f + o, 2.5f + o}, {12.f + o, 9.f + o}, {3.f + o, 9.f + o}}, ink);
  else c.Polygon({{3.f + o, 3.f + o}, {12.f + o, 3.f + o}, {7.5f + o, 9.5f + o}}, ink);
  return c;
}

Canvas SquareButton(bool pressed) {
  Canvas c(21, 21, Rgb(14, 12, 10));
  const Argb face = pressed ? Rgb(60, 56, 44) : Rgb(100, 94, 70);
  c.Bevel(0, 0, 21, 21, face, pressed, 2);
  const int o = pressed ? 1 : 0;
  c.FillRect(7 + o, 7 + o, 7, 7, pressed ? Rgb(30, 90, 30) : Rgb(70, 200, 70));
  c.FrameRect(6 + o, 6 + o, 9, 9, Rgb(20, 20, 16));
  return c;
}

// The unit menu's four icons, plain or lit under the pointer.
Canvas UnitIcon(int which, bool lit) {
  Canvas c(40, 40, Rgb(10, 10, 8));
  const Argb face = lit ? Rgb(92, 84, 54) : Rgb(52, 48, 40);
  c.Bevel(0, 0, 40, 40, face, false, 2);
  const Argb ink = lit ? Rgb(255, 236, 120) : Rgb(170, 160, 120);
  const Argb dark = Rgb(20, 18, 14);
  switch (which) {
    case 0:  // talk: a speech bubble
      c.Ellipse(20, 17, 14, 10, dark);
      c.Ellipse(20, 17, 12.5f, 8.5f, ink);
      c.Polygon({{12, 23}, {18, 25}, {9, 32}}, ink);
      for (int k = 0; k < 3; ++k) c.Disc(14.f + k * 6, 17, 1.6f, dark);
      break;
    case 1:  // look: an eye
      c.Ellipse(20, 20, 15, 8, dark);
      c.Ellipse(20, 20, 13.5f, 6.5f, ink);
      c.Disc(20, 20, 5.5f, dark);
      c.Disc(20, 20, 3.5f, lit ? Rgb(60, 160, 220) : Rgb(70, 110, 130));
      c.Disc(20, 20, 1.6f, dark);
      c.Disc(18.5f, 18.5f, 1.f, Rgb(255, 255, 255));
      break;
    case 2: {  // skill: a cog
      for (int k = 0; k < 8; ++k) {
        const float a = 6.2832f * k / 8;
        c.Capsule(20, 20, 20 + std::cos(a) * 13, 20 + std::sin(a) * 13, 3.f, ink);
      }
      c.Disc(20, 20, 10, ink);
      c.Disc(20, 20, 4.5f, dark);
      break;
    }
    default:  // cancel: a cross
      c.Capsule(11, 11, 29, 29, 3.5f, dark);
      c.Capsule(29, 11, 11, 29, 3.5f, dark);
      c.Capsule(11, 11, 29, 29, 2.5f, lit ? Rgb(255, 110, 80) : Rgb(170, 90, 70));
      c.Capsule(29, 11, 11, 29, 2.5f, lit ? Rgb(255, 110, 80) : Rgb(170, 90, 70));
      break;
  }
  if (lit) c.FrameRect(2, 2, 36, 36, Rgb(255, 220, 100));
  return c;
}

Canvas UnitMenu() {
  Canvas c(40, 160);
  Plate(c, 0, 0, 40, 160, "UnitMenu", kPlateDark);
  for (int k = 0; k < 4; ++k) c.FrameRect(0, k * 40, 40, 40, Rgb(16, 14, 12));
  return c;
}

// The skill menu: a dark well behind its four lines of text.
Canvas SkillMenu() {
  Canvas c(227, 125);
  Plate(c, 0, 0, 227, 125, "UseSkillFRM");
  Well(c, 36, 26, 155, 74);
  return c;
}

// --- map marker and cursors -----------------------------------------------------------

Canvas MarkerIcon(int which) {
  Canvas c(32, 32);
  Argb ring = Rgb(60, 200, 70), core = Rgb(20, 60, 20);
  if (which == 1) ring = Rgb(230, 60, 40), core = Rgb(70, 10, 10);
  if (which == 2) ring = Rgb(150, 150, 150), core = Rgb(50, 50, 50);
  if (which == 4) ring = Rgb(255, 220, 70), core = Rgb(110, 80, 10);
  const float o = which == 4 ? 1.f : 0.f;
  c.Disc(16 + o, 16 + o, 14, Rgb(0, 0, 0, 200));
  c.Ring(16 + o, 16 + o, 13, 3.5f, ring);
  c.Disc(16 + o, 16 + o, 9.5f, WithAlpha(core, 220));
  const TextStyle st = Style(15, ring);
  switch (which) {
    case 0:  // walking: an arrow ahead
      c.Polygon({{9 + o, 12 + o}, {17 + o, 12 + o}, {17 + o, 8 + o}, {24 + o, 16 + o}, {17 + o, 24 + o},
                 {17 + o, 20 + o}, {9 + o, 20 + o}}, ring);
      break;
    case 1:  // stopped by an encounter
      DrawText(c, 16, 16 - TextHeight(15, true) / 2, "!", st);
      break;
    case 2:
      DrawText(c, 16, 16 - TextHeight(15, true) / 2, "?", st);
      break;
    default:  // standing, and pressed: a sight
      c.FillRect(15 + static_cast<int>(o), 5 + static_cast<int>(o), 2, 22, ring);
      c.FillRect(5 + static_cast<int>(o), 15 + static_cast<int>(o), 22, 2, ring);
      c.Disc(16 + o, 16 + o, 3, which == 4 ? Rgb(255, 255, 255) : Rgb(220, 255, 220));
      break;
  }
  return c;
}

// The pointer's arrow, its tip at the top left corner: every cursor's hot
// spot is there, since a picture file carries none of its own.
void PointerArrow(Canvas& c, Argb face, Argb light) {
  c.Polygon({{0, 0}, {0, 21}, {5, 16.5f}, {9, 25}, {13, 23}, {9, 15}, {16, 15}}, Rgb(16, 12, 8));
  c.Polygon({{1.3f, 2.5f}, {1.3f, 18.5f}, {5.3f, 14.8f}, {9.5f, 23.2f}, {11.5f, 22.2f}, {7.3f, 13.8f},
             {13.f, 13.8f}},
            face);
  c.Polygon({{1.3f, 2.5f}, {1.3f, 10.f}, {6.f, 8.f}}, light);
}

// The game's pointer.
Canvas Cursor() {
  Canvas c(32, 32);
  PointerArrow(c, Rgb(236, 204, 104), Rgb(255, 240, 180));
  return c;
}

// The pointer over an exit: the pointer in green, with an arrow beside it
// pointing out, right.
Canvas ExitCursor() {
  Canvas c(32, 32);
  PointerArrow(c, Rgb(110, 230, 100), Rgb(200, 255, 190));
  c.Polygon({{14, 21}, {22, 21}, {22, 16}, {31, 24}, {22, 31}, {22, 27}, {14, 27}}, Rgb(10, 20, 10));
  c.Polygon({{16, 22.5f}, {23.5f, 22.5f}, {23.5f, 19.5f}, {28.5f, 24}, {23.5f, 28.5f}, {23.5f, 25.5f},
             {16, 25.5f}},
            Rgb(110, 230, 100));
  return c;
}

// --- the item pictures ---------------------------------------------------------------

const char* const kItemNames[41] = {
    "", "G3A1", "Винчестер", "H&K CAWS", "H&K P90c", "Стимпак", "УЗИ 9мм", "FN-F.A.L",
    "Медицинская книга", "Журнал скаута", "Снайперка", "Ремингтон", "H&K UMP-45", "Томпсон", "Обрез",
    "H&K G11", "Винтовка Гаусс", "H&K G11E", "Порножурнал", "'Пушки и пули'", "Проф. Отмычки",
    "Набор отмычек", "Динамит", "Научная книга", "Счетчик", "Пустой шприц", "Рад-Эвей", "Голодиск",
    "Мешочек с травами", "Джет", "Буффаут", "Ментат", "Патроны", "Пиво", "Буз", "Сереб. шкура",
    "Золотая шкура", "Фрукт", "Мясо", "Рация", "Копье"};

struct GunShape {
  float len;        // overall
  float barrel;     // barrel part of it
  Argb body, stock;
  bool stockWood, drum, scope, pump, boxy, twin, coils;
};

void DrawGun(Canvas& c, const GunShape& g) {
  const float x0 = (55 - g.len) / 2, y = 14;
  const Argb ol = Rgb(6, 6, 6);
  const Argb body = Shade(g.body, 150), stock = Shade(g.stock, 125);  // light enough to read on the dark cell
  const float rx = x0 + g.len * 0.26f, rw = g.len - g.barrel - g.len * 0.26f;
  const int rh = g.boxy ? 11 : 8;
  // Stock.
  if (g.stockWood || g.stock != g.body) {
    c.Polygon({{x0 - 1, y - 3}, {rx + 1, y - 5}, {rx + 1, y + 3}, {x0 - 1, y + 7}}, ol);
    c.Polygon({{x0, y - 2}, {rx + 1, y - 4}, {rx + 1, y + 2}, {x0, y + 6}}, stock);
  } else {
    c.Capsule(x0 + 1, y + 1, rx, y - 1, 1.8f, ol);
    c.Capsule(x0 + 1, y + 1, rx, y - 1, 1.f, body);
  }
  // Receiver.
  c.FillRect(static_cast<int>(rx), static_cast<int>(y - 5), static_cast<int>(rw), rh, ol);
  c.FillRect(static_cast<int>(rx) + 1, static_cast<int>(y - 4), static_cast<int>(rw) - 2, rh - 2, body);
  c.FillRect(static_cast<int>(rx) + 1, static_cast<int>(y - 4), static_cast<int>(rw) - 2, 1, Shade(body, 140));
  // Barrel(s).
  const float bx = rx + rw;
  c.Capsule(bx, y - 2, bx + g.barrel, y - 2, 1.8f, ol);
  c.Capsule(bx, y - 2, bx + g.barrel, y - 2, 1.f, Shade(body, 115));
  if (g.twin) {
    c.Capsule(bx, y + 1.5f, bx + g.barrel, y + 1.5f, 1.8f, ol);
    c.Capsule(bx, y + 1.5f, bx + g.barrel, y + 1.5f, 1.f, Shade(body, 115));
  }
  if (g.pump) {
    c.FillRect(static_cast<int>(bx + 2), static_cast<int>(y), static_cast<int>(g.barrel * 0.45f), 4, ol);
    c.FillRect(static_cast<int>(bx + 3), static_cast<int>(y + 1), static_cast<int>(g.barrel * 0.45f) - 2, 2, stock);
  }
  if (g.coils)
    for (int k = 0; k < 4; ++k)
      c.FillRect(static_cast<int>(bx + 2 + k * g.barrel / 5), static_cast<int>(y - 5), 2, 6, Rgb(90, 200, 255));
  // Grip, magazine, scope.
  c.Polygon({{rx + rw * 0.22f, y + 2}, {rx + rw * 0.45f, y + 2}, {rx + rw * 0.38f, y + 11}, {rx + rw * 0.16f, y + 11}}, ol);
  c.Polygon({{rx + rw * 0.24f + 1, y + 3}, {rx + rw * 0.43f, y + 3}, {rx + rw * 0.36f, y + 10}, {rx + rw * 0.18f + 1, y + 10}},
            Shade(stock, 80));
  if (g.drum) {
    c.Disc(rx + rw * 0.72f, y + 6, 5.f, ol);
    c.Disc(rx + rw * 0.72f, y + 6, 4.f, Shade(body, 120));
  } else if (!g.boxy) {
    c.FillRect(static_cast<int>(rx + rw * 0.6f), static_cast<int>(y + 2), 4, 10, ol);
    c.FillRect(static_cast<int>(rx + rw * 0.6f) + 1, static_cast<int>(y + 3), 2, 8, Shade(body, 85));
  }
  if (g.scope) {
    c.FillRect(static_cast<int>(rx + 1), static_cast<int>(y - 10), static_cast<int>(rw * 0.9f), 5, ol);
    c.FillRect(static_cast<int>(rx + 2), static_cast<int>(y - 9), static_cast<int>(rw * 0.9f) - 2, 3, Rgb(90, 110, 140));
  }
}

void Book(Canvas& c, Argb cover, Argb mark, int kind) {
  c.FillRect(14, 2, 27, 24, Rgb(8, 8, 8));
  c.FillRect(15, 3, 25, 22, cover);
  c.FillRect(15, 3, 3, 22, Shade(cover, 60));
  c.FillRect(38, 4, 2, 20, Rgb(230, 225, 210));  // page edges
  if (kind == 0) {  // a cross
    c.FillRect(25, 8, 4, 12, mark);
    c.FillRect(21, 12, 12, 4, mark);
  } else if (kind == 1) {  // an atom
    c.Ellipse(27, 14, 8, 3, mark);
    c.Ellipse(27, 14, 6.5f, 1.8f, cover);
    c.Ellipse(27, 14, 3, 8, mark);
    c.Ellipse(27, 14, 1.8f, 6.5f, cover);
    c.Disc(27, 14, 1.6f, mark);
  } else if (kind == 2) {  // a tent
    c.Polygon({{27, 6}, {35, 21}, {19, 21}}, mark);
  } else if (kind == 3) {  // a heart
    c.Disc(24, 12, 3.5f, mark);
    c.Disc(30, 12, 3.5f, mark);
    c.Polygon({{20.5f, 13}, {33.5f, 13}, {27, 21}}, mark);
  } else {  // a cartridge
    c.FillRect(25, 10, 5, 10, Rgb(200, 160, 60));
    c.Disc(27.5f, 10, 2.5f, Rgb(170, 120, 70));
  }
}

void Bottle(Canvas& c, Argb glass, Argb label) {
  c.FillRect(22, 9, 11, 18, Rgb(6, 6, 6));
  c.FillRect(23, 10, 9, 16, glass);
  c.FillRect(25, 2, 5, 8, Rgb(6, 6, 6));
  c.FillRect(26, 3, 3, 7, glass);
  c.FillRect(23, 15, 9, 6, label);
  c.FillRect(24, 11, 2, 9, Shade(glass, 150));
}

void Hide(Canvas& c, Argb col) {
  c.Polygon({{10, 8}, {18, 4}, {27, 7}, {37, 4}, {45, 9}, {41, 16}, {46, 23}, {36, 25}, {27, 22}, {17, 26}, {9, 22}, {13, 15}},
            Shade(col, 50));
  c.Polygon({{12, 9}, {18, 6}, {27, 9}, {37, 6}, {43, 10}, {39, 16}, {43, 22}, {36, 23}, {27, 20}, {17, 24}, {11, 21}, {15, 15}},
            col);
  Rng rng(SeedOf("hide"));
  for (int k = 0; k < 14; ++k) c.Disc(static_cast<float>(rng.Range(16, 38)), static_cast<float>(rng.Range(10, 20)), 1.f, Shade(col, 75));
}

void ItemShape(Canvas& c, int code) {
  const Argb black = Rgb(38, 38, 42), wood = Rgb(132, 84, 44), olive = Rgb(70, 78, 56);
  switch (code) {
    case 1: DrawGun(c, {38, 10, Rgb(88, 90, 94), Rgb(88, 90, 94), false, false, false, false, false, false, false}); break;
    case 2: DrawGun(c, {50, 20, Rgb(70, 70, 74), wood, true, false, false, false, false, false, false}); break;
    case 3: DrawGun(c, {46, 15, black, black, false, false, false, false, true, false, false}); break;
    case 4: DrawGun(c, {36, 8, olive, olive, false, false, false, false, true, false, false}); break;
    case 6: DrawGun(c, {30, 7, Rgb(60, 60, 64), Rgb(60, 60, 64), false, false, false, false, false, false, false}); break;
    case 7: DrawGun(c, {50, 18, black, wood, true, false, false, false, false, false, false}); break;
    case 10: DrawGun(c, {52, 22, Rgb(60, 66, 50), wood, true, false, true, false, false, false, false}); break;
    case 11: DrawGun(c, {48, 18, Rgb(72, 72, 76), wood, true, false, false, true, false, false, false}); break;
    case 12: DrawGun(c, {40, 10, black, black, false, false, false, false, false, false, false}); break;
    case 13: DrawGun(c, {44, 14, Rgb(70, 70, 74), wood, true, true, false, false, false, false, false}); break;
    case 14: DrawGun(c, {30, 10, Rgb(80, 80, 84), wood, true, false, false, false, false, true, false}); break;
    case 15: DrawGun(c, {42, 8, Rgb(96, 92, 80), Rgb(96, 92, 80), false, false, false, false, true, false, false}); break;
    case 16: DrawGun(c, {52, 20, Rgb(150, 156, 170), Rgb(100, 104, 116), false, false, true, false, true, false, true}); break;
    case 17: DrawGun(c, {42, 8, Rgb(96, 92, 80), Rgb(96, 92, 80), false, false, true, false, true, false, false}); break;
    case 5:  // stimpak: a syringe with a red heart of medicine
    case 25: {
      const bool full = code == 5;
      c.Capsule(10, 14, 40, 14, 4.5f, Rgb(8, 8, 8));
      c.Capsule(11, 14, 39, 14, 3.5f, full ? Rgb(210, 40, 40) : Rgb(200, 215, 220));
      c.FillRect(8, 8, 3, 13, Rgb(150, 150, 160));
      c.Capsule(40, 14, 48, 14, 0.7f, Rgb(220, 220, 230));
      if (full) {
        c.FillRect(22, 11, 6, 6, Rgb(255, 255, 255));
        c.FillRect(24, 9, 2, 10, Rgb(255, 255, 255));
        c.FillRect(22, 13, 6, 2, Rgb(255, 255, 255));
      }
      break;
    }
    case 8: Book(c, Rgb(230, 226, 210), Rgb(200, 30, 30), 0); break;
    case 9: Book(c, Rgb(60, 120, 60), Rgb(230, 220, 150), 2); break;
    case 18: Book(c, Rgb(220, 90, 150), Rgb(255, 230, 240), 3); break;
    case 19: Book(c, Rgb(90, 96, 104), Rgb(0, 0, 0), 4); break;
    case 23: Book(c, Rgb(50, 80, 160), Rgb(220, 230, 255), 1); break;
    case 20:
    case 21: {
      if (code == 20) {
        c.FillRect(12, 6, 31, 18, Rgb(8, 8, 8));
        c.FillRect(13, 7, 29, 16, Rgb(110, 70, 40));
      }
      for (int k = 0; k < (code == 20 ? 5 : 3); ++k) {
        const float x = 16.f + k * 5.5f;
        c.Capsule(x, 9, x, 22, 0.8f, Rgb(210, 210, 220));
        c.Capsule(x, 9, x + 2, 8, 0.7f, Rgb(210, 210, 220));
      }
      if (code == 21) c.Ring(22, 22, 5, 1.3f, Rgb(190, 180, 120));
      break;
    }
    case 22:
      for (int k = 0; k < 3; ++k) {
        c.FillRect(13 + k * 9, 8, 8, 19, Rgb(8, 8, 8));
        c.FillRect(14 + k * 9, 9, 6, 17, Rgb(200, 40, 30));
      }
      c.FillRect(12, 15, 30, 3, Rgb(60, 60, 60));
      c.Line(27, 8, 33, 2, Rgb(220, 210, 170));
      c.Set(33, 1, Rgb(255, 220, 60));
      break;
    case 24:
      c.FillRect(10, 6, 26, 20, Rgb(8, 8, 8));
      c.FillRect(11, 7, 24, 18, Rgb(220, 190, 40));
      c.Disc(20, 15, 6, Rgb(240, 240, 230));
      c.Line(20, 15, 24, 11, Rgb(200, 20, 20));
      c.Capsule(36, 16, 46, 8, 1.5f, Rgb(60, 60, 60));
      break;
    case 26:
      c.Ellipse(22, 14, 10, 11, Rgb(8, 8, 8));
      c.Ellipse(22, 14, 9, 10, Rgb(214, 120, 50));
      c.FillRect(18, 11, 8, 5, Rgb(250, 230, 180));
      c.Capsule(22, 25, 40, 24, 0.8f, Rgb(200, 200, 190));
      break;
    case 27:
      c.Disc(27, 14, 12, Rgb(8, 8, 8));
      c.Disc(27, 14, 11, Rgb(60, 66, 70));
      c.Ring(27, 14, 8, 1.5f, Rgb(90, 230, 140));
      c.Disc(27, 14, 3, Rgb(20, 20, 20));
      break;
    case 28:
      c.Ellipse(27, 17, 12, 9, Rgb(8, 8, 8));
      c.Ellipse(27, 17, 11, 8, Rgb(150, 120, 80));
      c.Capsule(20, 9, 34, 9, 2, Rgb(110, 80, 50));
      for (int k = 0; k < 3; ++k) c.Ellipse(21.f + k * 6, 6, 3, 1.8f, Rgb(80, 170, 60));
      break;
    case 29:
      c.FillRect(20, 6, 15, 21, Rgb(8, 8, 8));
      c.FillRect(21, 9, 13, 17, Rgb(170, 180, 190));
      c.FillRect(21, 6, 13, 4, Rgb(200, 40, 30));
      c.FillRect(23, 14, 9, 5, Rgb(40, 40, 40));
      break;
    case 30:
      c.FillRect(19, 5, 17, 22, Rgb(8, 8, 8));
      c.FillRect(20, 9, 15, 17, Rgb(236, 236, 230));
      c.FillRect(20, 5, 15, 4, Rgb(230, 130, 30));
      c.FillRect(20, 14, 15, 6, Rgb(230, 130, 30));
      break;
    case 31:
      c.FillRect(12, 9, 31, 16, Rgb(8, 8, 8));
      c.FillRect(13, 10, 29, 14, Rgb(170, 170, 180));
      for (int k = 0; k < 4; ++k) c.Disc(18.f + k * 6.5f, 17, 2.2f, Rgb(100, 160, 230));
      break;
    case 32:
      c.FillRect(11, 10, 33, 17, Rgb(8, 8, 8));
      c.FillRect(12, 11, 31, 15, Rgb(90, 100, 60));
      for (int k = 0; k < 5; ++k) {
        c.FillRect(15 + k * 6, 3, 4, 9, Rgb(200, 160, 60));
        c.Disc(17.f + k * 6, 3.5f, 2.f, Rgb(170, 110, 60));
      }
      c.FillRect(16, 16, 23, 4, Rgb(220, 210, 150));
      break;
    case 33: Bottle(c, Rgb(120, 70, 30), Rgb(220, 200, 140)); break;
    case 34: Bottle(c, Rgb(50, 110, 60), Rgb(200, 40, 40)); break;
    case 35: Hide(c, Rgb(180, 184, 192)); break;
    case 36: Hide(c, Rgb(214, 170, 50)); break;
    case 37:
      c.Disc(27, 15, 11, Rgb(8, 8, 8));
      c.Disc(27, 15, 10, Rgb(130, 60, 140));
      c.Disc(23, 12, 3, Rgb(160, 220, 80));
      c.Disc(31, 19, 2.5f, Rgb(160, 220, 80));
      c.Capsule(27, 5, 30, 1, 1.2f, Rgb(80, 130, 40));
      break;
    case 38:
      for (int k = 0; k < 3; ++k) {
        c.Capsule(12, 8.f + k * 6, 43, 10.f + k * 6, 3.f, Rgb(8, 8, 8));
        c.Capsule(12, 8.f + k * 6, 43, 10.f + k * 6, 2.2f, Rgb(150, 60, 40));
        c.Line(14, 8 + k * 6, 40, 10 + k * 6, Rgb(190, 110, 80));
      }
      break;
    case 39:
      c.FillRect(18, 8, 19, 20, Rgb(8, 8, 8));
      c.FillRect(19, 9, 17, 18, Rgb(60, 64, 60));
      c.FillRect(21, 11, 13, 6, Rgb(40, 90, 50));
      for (int k = 0; k < 3; ++k) c.FillRect(21 + k * 5, 20, 3, 3, Rgb(150, 150, 140));
      c.Capsule(33, 8, 35, 1, 1.f, Rgb(30, 30, 30));
      break;
    case 40:
      c.Capsule(6, 24, 40, 6, 1.3f, Rgb(120, 80, 40));
      c.Polygon({{39, 4}, {49, 1}, {44, 10}}, Rgb(200, 200, 210));
      c.Line(39, 5, 45, 4, Rgb(120, 120, 130));
      break;
    default: break;
  }
}

}  // namespace

Canvas ItemPicture(int code) {
  Canvas c(55, 46, Rgb(0, 0, 0));
  if (code <= 0 || code > 40) return c;
  // A dark field, a shade off black so that dark things stand out, and a
  // faint frame that keeps the cell visible on the black list.
  c.GradientV(0, 0, 55, 46, Rgb(30, 32, 28), Rgb(14, 15, 13));
  c.FrameRect(0, 0, 55, 46, Rgb(44, 50, 38));
  Canvas art(55, 30);
  ItemShape(art, code);
  c.Draw(art, 0, 0);
  // The name: the largest type that fits in two lines.
  const std::string name = kItemNames[code];
  for (int size = 10; size >= 7; --size) {
    for (bool bold : {true, false}) {
      const auto lines = WrapText(name, size, bold, 53);
      bool fits = lines.size() <= 2;
      for (const auto& l : lines) fits = fits && TextWidth(l, size, bold) <= 53;
      if (!fits) continue;
      const int lh = TextHeight(size, bold) - 2;
      int y = 46 - lh * static_cast<int>(lines.size()) - 1;
      for (const auto& l : lines) {
        TextStyle st = Style(size, Rgb(226, 214, 160), Align::Center, bold);
        DrawText(c, 27, y, l, st);
        y += lh;
      }
      return c;
    }
  }
  return c;
}

Argb GroundTone(int kind) {
  switch (kind) {
    case 0: return Rgb(200, 168, 112);  // sand
    case 1: return Rgb(150, 116, 84);   // stony
    default: return Rgb(150, 146, 132); // ash-grey waste
  }
}

Canvas DesertGround(int kind, int w, int h) {
  Canvas c(w, h);
  Rng rng(SeedOf(("ground" + std::to_string(kind) + "x" + std::to_string(w)).c_str()));
  const Argb base = GroundTone(kind);
  // Farther is hazier: a little lighter toward the top.
  c.GradientV(0, 0, w, h, Shade(base, 112), Shade(base, 92));
  if (kind == 0) {
    // Dunes: long soft bands.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float v = std::sin(x * 0.045f + y * 0.11f + std::sin(x * 0.013f) * 2.f);
        if (v > 0.55f) c.Set(x, y, Shade(c.Get(x, y), 108));
        else if (v < -0.7f) c.Set(x, y, Shade(c.Get(x, y), 92));
      }
    c.Noise(0, 0, w, h, 5, rng);
    for (int k = 0; k < w * h / 900; ++k)
      c.Disc(static_cast<float>(rng.Range(0, w)), static_cast<float>(rng.Range(0, h)), 0.9f, Shade(base, 70));
  } else if (kind == 1) {
    c.Noise(0, 0, w, h, 9, rng);
    for (int k = 0; k < w * h / 420; ++k) {
      const float x = static_cast<float>(rng.Range(0, w)), y = static_cast<float>(rng.Range(0, h));
      const float r = static_cast<float>(rng.Range(10, 45)) / 10.f;
      c.Ellipse(x + 1, y + 1, r * 1.4f, r, Shade(base, 60));
      c.Ellipse(x, y, r * 1.4f, r, Shade(base, rng.Range(80, 125)));
    }
  } else {
    c.Noise(0, 0, w, h, 6, rng);
    // Cracked earth: short jagged dark lines.
    for (int k = 0; k < w * h / 700; ++k) {
      int x = rng.Range(0, w), y = rng.Range(0, h);
      for (int s = 0; s < 5; ++s) {
        const int nx = x + rng.Range(-7, 7), ny = y + rng.Range(-4, 4);
        c.Line(x, y, nx, ny, Shade(base, 68));
        x = nx, y = ny;
      }
    }
    for (int k = 0; k < w * h / 6000; ++k) {  // dead shrubs
      const int x = rng.Range(4, w - 4), y = rng.Range(4, h - 4);
      for (int s = 0; s < 5; ++s) c.Line(x, y, x + rng.Range(-5, 5), y - rng.Range(2, 6), Rgb(80, 66, 50));
    }
  }
  return c;
}

namespace {

// --- panels ------------------------------------------------------------------------

Canvas MainMenuPanel() {
  Canvas c(311, 217);
  Plate(c, 0, 0, 311, 217, "MainMenu");
  // The title's band (the title itself is the menu's label).
  Well(c, 14, 14, 283, 28, Rgb(18, 16, 12));
  // Sockets for the four round buttons at (64, 56 + 32k) and their labels.
  for (int k = 0; k < 4; ++k) {
    const int y = 56 + 32 * k;
    c.Disc(77, y + 13.f, 15.5f, Rgb(20, 18, 14));
    c.Disc(77, y + 13.f, 14.f, Rgb(34, 31, 26));
    c.FillRect(100, y + 2, 190, 24, Rgb(44, 41, 35));
    c.FrameRect(100, y + 2, 190, 24, Rgb(30, 28, 24));
  }
  return c;
}

// The game screen: a frame round the 429 x 293 scene at (14, 14), and the
// console under it where the log, the buttons and the counters sit.
Canvas GameBoxPanel() {
  Canvas c(458, 445);
  Plate(c, 0, 0, 458, 445, "GameBox");
  c.Bevel(10, 10, 437, 301, kPlateDark, true, 3);
  c.FillRect(14, 14, 429, 293, Rgb(0, 0, 0));
  // The log's screen (the log label at 256, 336, 169 x 91).
  Well(c, 252, 330, 178, 102);
  // Inventory and character buttons (41 x 19 at 172, 328 and 168, 352).
  Well(c, 166, 324, 52, 52, Rgb(26, 24, 20));
  // Save and exit buttons (21 x 21 at 32, 376 and 32, 408) with room for
  // their captions to the right.
  Well(c, 28, 372, 124, 62, Rgb(26, 24, 20));
  // A readout for hit points and rounds.
  Well(c, 28, 324, 124, 36, Rgb(14, 18, 12));
  // Grooves and a maker's plate for the empty corners.
  for (int y = 322; y < 436; y += 6) c.FillRect(442, y, 8, 2, Shade(kPlate, 70));
  return c;
}

// The world map: the 9 x 7 tiles of the travel grid, each in its ground's
// colour, with the five places named.
Canvas WorldMap() {
  Canvas c(471, 360, Rgb(30, 26, 20));
  const int colLeft[9] = {8, 56, 104, 160, 208, 256, 304, 360, 408};
  const int colW[9] = {49, 49, 57, 49, 49, 49, 57, 49, 49};
  const int rowTop[7] = {8, 48, 104, 152, 200, 248, 304};
  const int rowH[7] = {41, 57, 49, 49, 49, 57, 49};
  // The ground of each tile (the battle screen uses the same three grounds);
  // -1 marks a place.
  const int ground[63] = {
      2, 2,  2, 2, 2, 2,  2, 2,  2,   // tiles 0-8
      2, 2,  2, 2, 2, 1,  2, 0,  0,   // 9-17
      2, -1, 2, 0, 1, -1, 2, 2,  0,   // 18-26: Arroyo, Klamath
      2, 2,  0, 0, 0, 2,  0, 0,  0,   // 27-35
      2, 2,  0, -1, 0, 2, 0, 0,  2,   // 36-44: the outpost
      2, 2,  2, 2, 2, 2,  2, -1, -1,  // 45-53: the Den, the slavers' post
      2, 0,  2, 2, 2, 2,  0, 0,  2};  // 54-62
  // Textures large enough that a tile never wraps round inside itself.
  Canvas tex[3] = {DesertGround(0, 128, 128), DesertGround(1, 128, 128), DesertGround(2, 128, 128)};
  for (int t = 0; t < 63; ++t) {
    const int r = t / 9, col = t % 9;
    const int g = ground[t] < 0 ? (t == 19 ? 1 : 0) : ground[t];
    const int ox = (t * 37) % 64, oy = (t * 23) % 64;  // no two tiles alike
    for (int y = 0; y < rowH[r]; ++y)
      for (int x = 0; x < colW[col]; ++x) c.Set(colLeft[col] + x, rowTop[r] + y, tex[g].Get(x + ox, y + oy));
  }
  Rng rng(SeedOf("MapFrm"));
  // A dry river bed and a few ridges, drawn over the tiles for a sense of land.
  for (int k = 0; k < 60; ++k) {
    const float x = 60 + k * 6.5f, y = 300 - k * 3.2f + std::sin(k * 0.4f) * 12;
    c.Disc(x, y, 2.2f, Rgb(120, 104, 84, 160));
  }
  for (int k = 0; k < 14; ++k) {
    const float x = static_cast<float>(rng.Range(20, 450)), y = static_cast<float>(rng.Range(20, 340));
    c.Polygon({{x - 9, y + 4}, {x - 2, y - 5}, {x + 3, y - 2}, {x + 10, y + 4}}, Rgb(90, 76, 60, 150));
  }
  // The grid.
  for (int col = 0; col < 9; ++col)
    for (int r = 0; r < 7; ++r) c.FrameRect(colLeft[col], rowTop[r], colW[col], rowH[r], Rgb(40, 34, 26, 120));
  // The places.
  struct Place { int tile; const char* name; int icon; };
  const Place places[5] = {{19, "Арройо", 0}, {23, "Кламат", 1}, {39, "Аванпост", 2}, {52, "Ден", 1},
                           {53, "Торг. точка", 3}};
  for (const Place& p : places) {
    const int r = p.tile / 9, col = p.tile % 9;
    const int x = colLeft[col], y = rowTop[r], w = colW[col], h = rowH[r];
    const float cx = x + w / 2.f, cy = y + h / 2.f - 4;
    c.FrameRect(x + 1, y + 1, w - 2, h - 2, Rgb(240, 210, 110, 200), 1);
    if (p.icon == 0) {  // a palisade
      for (int k = 0; k < 7; ++k) c.Polygon({{cx - 13 + k * 4.f, cy + 6}, {cx - 11 + k * 4.f, cy - 6}, {cx - 9 + k * 4.f, cy + 6}}, Rgb(90, 60, 30));
    } else if (p.icon == 1) {  // houses
      for (int k = 0; k < 3; ++k) {
        const float hx = cx - 14 + k * 10, hy = cy - (k == 1 ? 3 : 0);
        c.FillRect(static_cast<int>(hx), static_cast<int>(hy), 8, 8, Rgb(110, 90, 70));
        c.Polygon({{hx - 1, hy}, {hx + 4, hy - 5}, {hx + 9, hy}}, Rgb(70, 50, 40));
      }
    } else if (p.icon == 2) {  // a walled post with a flag
      c.FillRect(static_cast<int>(cx - 11), static_cast<int>(cy - 4), 22, 10, Rgb(90, 90, 84));
      c.FrameRect(static_cast<int>(cx - 11), static_cast<int>(cy - 4), 22, 10, Rgb(50, 50, 46));
      c.Line(static_cast<int>(cx), static_cast<int>(cy - 4), static_cast<int>(cx), static_cast<int>(cy - 14), Rgb(40, 40, 40));
      c.FillRect(static_cast<int>(cx + 1), static_cast<int>(cy - 14), 7, 4, Rgb(60, 100, 180));
    } else {  // tents
      c.Polygon({{cx - 12, cy + 6}, {cx - 5, cy - 5}, {cx + 2, cy + 6}}, Rgb(150, 110, 70));
      c.Polygon({{cx - 1, cy + 6}, {cx + 6, cy - 3}, {cx + 13, cy + 6}}, Rgb(130, 90, 60));
    }
    TextStyle st = Style(9, Rgb(255, 236, 160));
    st.outline = Rgb(20, 14, 8);
    st.shadow = kClear;
    DrawText(c, static_cast<int>(cx), y + h - 14, p.name, st);
  }
  // Nothing near the picture's right edge: the main window shows it from 8
  // pixels in, and cuts whatever stands in its last few columns.
  return c;
}

// The strip under the map: hit points and rounds, and how to travel.
Canvas MapStrip() {
  Canvas c(458, 79);
  Plate(c, 0, 0, 458, 79, "MapFrmBox");
  Well(c, 20, 12, 140, 56, Rgb(22, 20, 16));
  Well(c, 104, 16, 49, 49, Rgb(8, 10, 6));  // BoxHP and BoxAmmo, 49 x 25 each
  Well(c, 178, 12, 262, 56, Rgb(16, 18, 14));
  TextStyle st = Style(9, Rgb(170, 190, 130), Align::Left, false);
  DrawText(c, 188, 18, "Щёлкни по клетке карты - пойдёшь туда.", st);
  DrawText(c, 188, 34, "Щёлкни по значку на месте - войдёшь.", st);
  DrawText(c, 188, 50, "Пустошь опасна: береги патроны.", st);
  return c;
}

// The character sheet, shared by the inventory and the containers: a black
// field for the labels and the item columns, and the "Done" button's seat.
Canvas SheetFrame() {
  Canvas c(400, 217);
  Plate(c, 0, 0, 400, 217, "CharFRM");
  Well(c, 44, 20, 321, 153, Rgb(0, 0, 0));
  c.Disc(125, 195, 15.5f, Rgb(20, 18, 14));
  c.Disc(125, 195, 14.f, Rgb(34, 31, 26));
  c.FillRect(140, 183, 70, 22, Rgb(44, 41, 35));
  c.FrameRect(140, 183, 70, 22, Rgb(30, 28, 24));
  return c;
}

Canvas MessageBox() {
  Canvas c(302, 126);
  Plate(c, 0, 0, 302, 126, "MisgBox");
  Well(c, 24, 32, 254, 52);
  // The OK mark under the click area at (112, 96), 17 x 25.
  c.Bevel(110, 96, 21, 25, Rgb(96, 90, 66), false, 2);
  DrawText(c, 120, 96 + (25 - TextHeight(8, true)) / 2, "OK", Style(8, kGreen));
  return c;
}

Canvas YesNoBox() {
  Canvas c(303, 127);
  Plate(c, 0, 0, 303, 127, "ExitBox");
  Well(c, 24, 28, 255, 56);
  // "Да" under Yea (48, 96) and "Нет" under Nope (176, 96), 25 x 25 each.
  for (int k = 0; k < 2; ++k) {
    const int x = k == 0 ? 48 : 176;
    c.Bevel(x, 96, 25, 25, Rgb(96, 90, 66), false, 2);
    DrawText(c, x + 12, 96 + (25 - TextHeight(k == 0 ? 10 : 8, true)) / 2, k == 0 ? "Да" : "Нет",
             Style(k == 0 ? 10 : 8, k == 0 ? kGreen : Rgb(230, 120, 90)));
  }
  return c;
}

// The first window: a night over the dunes. The credits scroll up the whole
// middle of it, so that column is an even, deep night with nothing in it; the
// emblem and the title stand in the left margin, the moon and the bright
// stars on both sides.
constexpr int kCreditsLeft = 1680 / 15, kCreditsRight = (1680 + 3735) / 15;

Canvas SplashPicture() {
  Canvas c(458, 445);
  c.GradientV(0, 0, 458, 300, Rgb(6, 8, 26), Rgb(30, 20, 34));
  Rng rng(SeedOf("Splash"));
  for (int k = 0; k < 160; ++k) {
    const int x = rng.Range(0, 457), y = rng.Range(0, 260);
    const int glow = 200 + rng.Range(0, 55);
    if (x >= kCreditsLeft - 2 && x <= kCreditsRight + 2) continue;
    c.Set(x, y, Rgb(glow, glow, 230));
  }
  c.Disc(410, 70, 24, Rgb(230, 226, 200));
  c.Disc(419, 64, 22, Rgb(14, 12, 30));  // a crescent moon
  // The dunes, barely lighter than the night over them.
  c.Polygon({{0, 300}, {80, 250}, {170, 280}, {260, 236}, {360, 270}, {458, 246}, {458, 445}, {0, 445}}, Rgb(30, 22, 24));
  c.Polygon({{0, 330}, {120, 300}, {240, 322}, {340, 296}, {458, 318}, {458, 445}, {0, 445}}, Rgb(18, 14, 16));
  // An emblem: a sun over a ruined tower, dim as embers, and the title under it.
  const float ex = kCreditsLeft / 2.f;
  c.Disc(ex, 150, 40, Rgb(62, 30, 20));
  c.Disc(ex, 150, 34, Rgb(96, 50, 26));
  c.FillRect(static_cast<int>(ex) - 14, 142, 10, 48, Rgb(20, 14, 16));
  c.Polygon({{ex - 4, 142}, {ex + 12, 142}, {ex + 12, 164}, {ex + 5, 157}, {ex - 4, 166}}, Rgb(20, 14, 16));
  c.FillRect(static_cast<int>(ex) - 26, 188, 52, 5, Rgb(20, 14, 16));
  DrawText(c, static_cast<int>(ex), 200, "KORVESSA", Style(14, Rgb(150, 110, 56)));
  DrawText(c, static_cast<int>(ex), 218, "II", Style(14, Rgb(150, 110, 56)));
  return c;
}

// The movie window: the picture at (14, 66), 429 x 293, in a dark frame.
Canvas MovieFrame() {
  Canvas c(458, 445, Rgb(0, 0, 0));
  Plate(c, 0, 0, 458, 445, "IntroForm", Rgb(34, 32, 28));
  c.Bevel(10, 62, 437, 301, kPlateDark, true, 3);
  c.FillRect(14, 66, 429, 293, Rgb(0, 0, 0));
  // Film edges above and below.
  for (int x = 16; x < 444; x += 16) {
    c.FillRect(x, 22, 9, 14, Rgb(12, 12, 12));
    c.FillRect(x, 392, 9, 14, Rgb(12, 12, 12));
  }
  return c;
}

}  // namespace

std::optional<Canvas> MakeUiPicture(const std::string& name) {
  auto num = [&](const char* prefix) -> int {
    const std::string p(prefix);
    if (name.rfind(p, 0) != 0 || name.size() == p.size()) return -1;
    int v = 0;
    for (size_t i = p.size(); i < name.size(); ++i) {
      if (name[i] < '0' || name[i] > '9') return -1;
      v = v * 10 + (name[i] - '0');
    }
    return v;
  };
  if (int n = num("Pics"); n >= 0 && n < 20) {
    if (n <= 1) return RoundButton(n == 1);
    if (n <= 3) return TextButton(41, 19, "Вещи", n == 3);
    if (n <= 5) return TextButton(41, 19, "Герой", n == 5);
    if (n <= 9) return ArrowButton(n % 2 == 0, n >= 8);
    if (n <= 11) return SquareButton(n == 11);
    return UnitIcon((n - 12) / 2, n % 2 == 1);
  }
  if (int n = num("InvPic"); n >= 0 && n <= 40) return ItemPicture(n);
  if (int n = num("Ground"); n >= 0 && n <= 2) {
    Canvas c = DesertGround(n, 429, 293);
    RidgeInShadow(c, n);
    return c;
  }
  if (int n = num("LocIco"); n >= 0 && n <= 4) return MarkerIcon(n);
  if (name == "Cursor") return Cursor();
  if (name == "ExitCursor") return ExitCursor();
  if (name == "ExitGridToMap2") return WayOffTheRightEdge();
  if (name == "MainMenu") return MainMenuPanel();
  if (name == "GameBox") return GameBoxPanel();
  if (name == "MapFrm") return WorldMap();
  if (name == "MapFrmBox") return MapStrip();
  if (name == "CharFRM") return SheetFrame();
  if (name == "MisgBox") return MessageBox();
  if (name == "ExitBox") return YesNoBox();
  if (name == "UnitMenu") return UnitMenu();
  if (name == "UseSkillFRM") return SkillMenu();
  if (name == "Splash") return SplashPicture();
  if (name == "IntroForm") return MovieFrame();
  return std::nullopt;
}

}  // namespace assetgen
