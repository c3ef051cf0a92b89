// Text on a canvas through SDL_ttf and the DejaVu fonts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/canvas.h"

namespace assetgen {

enum class Align { Left, Center, Right };

struct TextStyle {
  int size = 12;
  bool bold = true;
  Argb color = kWhitePx;
  Align align = Align::Left;
  // Pictures get smooth glyphs; animations get hard-edged ones so that their
  // palettes stay small.
  bool smooth = true;
  Argb shadow = kClear;   // drawn one pixel down-right when not clear
  Argb outline = kClear;  // drawn around the glyphs when not clear
};

// Opens the fonts; false (with the reason in *why) when they cannot be found.
bool OpenFonts(std::string* why);
void CloseFonts();

// Pixel width and height of one line of text.
int TextWidth(std::string_view utf8, int size, bool bold);
int TextHeight(int size, bool bold);

// Draws one line; x is the left edge, the centre or the right edge by align,
// y the top of the line.
void DrawText(Canvas& c, int x, int y, std::string_view utf8, const TextStyle& st);

// Splits text into lines of at most maxWidth pixels at blanks (a word longer
// than the width stands on its own line).
std::vector<std::string> WrapText(std::string_view utf8, int size, bool bold, int maxWidth);

// Draws wrapped lines centred in the box; returns the number of lines.
int DrawTextBox(Canvas& c, int x, int y, int w, int h, std::string_view utf8, const TextStyle& st,
                int lineGap = 0);

}  // namespace assetgen
