// The game's icon: a tile of board wood with a corner of the grid and a black
// and a white stone, painted afresh at every size a desktop asks for, so no
// size is ever scaled from another.
#pragma once

#include <string>

#include "tools/pictures/zqcanvas.h"

namespace ZQ::Pictures {

// The sides the desktop's icon themes offer, smallest first. The window's
// icon file holds those up to kIconFileLargest, the largest an icon file's
// page can be.
inline constexpr int kIconSides[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
inline constexpr int kIconFileLargest = 256;

// Paints the icon over the whole canvas, at the canvas's side: the tile and
// the grid's lines lie on whole pixels and every edge is exactly as soft as
// its pixels' share of the shape.
void PaintIcon(Canvas& canvas);

// Writes <theme folder>/<N>x<N>/apps/<name>.png for every side and the
// window's icon file with a page for every side up to kIconFileLargest.
// 1 when every file was written.
int WriteIcons(const std::string& iconFile, const std::string& themeFolder, const std::string& name);

}  // namespace ZQ::Pictures
