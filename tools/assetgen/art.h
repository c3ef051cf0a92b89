// The art and sound of the default asset set, by file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/encode.h"

namespace assetgen {

// Each returns nothing for a name it does not draw.
std::optional<std::vector<GifFrame>> MakeAnimation(const std::string& name);     // Gfx/<name>
std::optional<Canvas> MakeBackground(const std::string& name);                   // Gfx/Maps/<name>
std::optional<Canvas> MakeUiPicture(const std::string& name);                    // Gfx/Ui/<name>
std::optional<Canvas> MakeGfxPicture(const std::string& name);                   // Gfx/<name>
std::optional<std::vector<float>> MakeEffect(const std::string& name);           // Sound/Sfx/<name>, Gfx/HMcast
std::optional<std::vector<float>> MakeMusic(const std::string& name);            // Sound/Music/<name>
std::optional<std::string> MakeText(const std::string& name);                    // Gfx/HMWendA1

// Where a picture drew something, in the picture's pixels.
struct Drawn {
  int x, y, w, h;
};
// The ways off a screen that a picture of a catalogue path ("Gfx/Maps/klamath1")
// shows the player (a door, a gap in a wall, a road or a path off the edge):
// the screens' exits must lie over these, and nothing else in the picture may
// look like one. Empty for a picture that shows none.
std::vector<Drawn> WaysOutOf(const std::string& path);
// The shelves a picture draws: a hot spot on one must lie on it whole.
std::vector<Drawn> ShelvesOf(const std::string& path);
// Called by the painting of a door, gap, road or path, and of a shelf: noted
// while WaysOutOf or ShelvesOf draws, ignored otherwise.
void MarkWayOut(int x, int y, int w, int h);
void MarkShelf(int x, int y, int w, int h);

// Shared by the pictures: a figure standing in a box of the given size, its
// feet on the bottom edge, facing right or left.
Canvas FigureStill(int w, int h, const struct Look& look, int facing);
// The three desert grounds of the battle screen (also under the map's tiles).
Canvas DesertGround(int kind, int w, int h);
Argb GroundTone(int kind);
// The picture of the battle screen's exit strip: a path off the right edge.
Canvas WayOffTheRightEdge();
// The dark band across the top of the battle grounds where the figures' words show.
void RidgeInShadow(Canvas& c, int groundKind);
// One item's picture, 1..40 (0 = the black empty cell).
Canvas ItemPicture(int code);

}  // namespace assetgen
