// Basic value types shared by the toolkit and the game.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// Colours are kept the way the window designs give them: &H00BBGGRR.
using Color = std::uint32_t;
constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Color c) { return c & 0xFF; }
constexpr int GreenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Color c) { return (c >> 16) & 0xFF; }
// Pixels are stored as 0xAARRGGBB.
constexpr std::uint32_t ToArgb(Color c) {
  return 0xFF000000u | (static_cast<std::uint32_t>(RedOf(c)) << 16) |
         (static_cast<std::uint32_t>(GreenOf(c)) << 8) | static_cast<std::uint32_t>(BlueOf(c));
}
constexpr Color FromArgb(std::uint32_t p) {
  return Rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);

// A container measures its children either in twips or in pixels.
enum class Scale { Twips, Pixels };
constexpr int kTwipsPerPixel = 15;

// Floor division, so that positions above or left of a container stay exact.
constexpr int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Mouse buttons and shift states as the event handlers receive them.
enum Button : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftState : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// Key codes of the key-down events.
enum KeyCode : int {
  kKeyBack = 8, kKeyTab = 9, kKeyReturn = 13, kKeyShift = 16, kKeyControl = 17, kKeyEscape = 27,
  kKeySpace = 32, kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40, kKeyDelete = 46,
  kKey0 = 48, kKeyA = 65, kKeyF1 = 112
};

enum class Align { Left = 0, Right = 1, Center = 2 };

struct Font {
  std::string name = "MS Sans Serif";
  double points = 8.25;
  bool bold = false;
  bool operator==(const Font&) const = default;
};

// What a mouse handler receives. X and Y are relative to the control, in the
// units its children use (its own scale for containers, its parent's otherwise).
struct MouseEvent {
  int index = -1;
  int button = 0;
  int shift = 0;
  int x = 0;
  int y = 0;
};

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  bool Empty() const { return w <= 0 || h <= 0; }
  Rect Intersect(const Rect& o) const;
  // The smallest rectangle holding both (an empty one adds nothing).
  Rect Union(const Rect& o) const;
};

}  // namespace plat
