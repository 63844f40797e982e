// The game's three picture sheets, each painted from nothing but arithmetic,
// so that the same program always draws the same pixels.
#pragma once

#include <string>

#include "tools/pictures/zqcanvas.h"

namespace ZQ::Pictures {

// Data/bkg_main.png: the view's background and the strip beside the board.
// The title is lettered with the brush font at fontPath.
void PaintBackgroundSheet(Canvas& canvas, const std::string& fontPath);

// Data/bkg_chess.png: the board, the stones with their fire frames, and the
// two hover markers.
void PaintChessSheet(Canvas& canvas);

// Data/ui.png: the pointer, the buttons, the check boxes and the dialogs;
// the dialogs' watermarks are lettered with the brush font at fontPath.
void PaintUiSheet(Canvas& canvas, const std::string& fontPath);

}  // namespace ZQ::Pictures
