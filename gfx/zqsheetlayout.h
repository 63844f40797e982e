// Where everything lies on the game's three 1024 x 1024 picture sheets, and
// where the board picture and its lines lie in the view. The pictures'
// generator paints by these numbers and the game, its tests and its scripts
// read them back, so that none of them can disagree.
#pragma once

#include "gfx/zqquad.h"

namespace ZQ {
namespace Sheet {

inline constexpr int kSide = 1024;

// A rectangle of sheet pixels counted from the sheet's top-left corner, the
// way the pictures are painted.
struct Pixels {
  int left, top, right, bottom;
};

// The texture coordinates of p; the sheets are uploaded bottom row first.
constexpr Rect TexCoords(const Pixels& p) {
  return Rect{static_cast<float>(p.left) / kSide, 1.0f - static_cast<float>(p.bottom) / kSide,
              static_cast<float>(p.right) / kSide, 1.0f - static_cast<float>(p.top) / kSide};
}

// The sheets' files, named as a portable folder holds them. The start-up
// preloader decodes exactly these, so it and the layers' loads cannot drift apart. The build reads
// this list (cmake/ZQPictures.cmake), each name as the one wide literal of its
// line; a folder holding the first is taken for the game's data folder.
inline constexpr wchar_t kBackgroundFile[] = L"Data/bkg_main.png";
inline constexpr wchar_t kChessFile[] = L"Data/bkg_chess.png";
inline constexpr wchar_t kUiFile[] = L"Data/ui.png";

// Data/bkg_main.png: the view's background, and the strip that stands upright
// to the right of the board.
inline constexpr Pixels kBackground{0, 0, 910, 650};
inline constexpr Pixels kStrip{0, 650, 910, 810};

// Data/bkg_chess.png: the board picture, the stones (a still frame, then the
// fire frames, in one row per colour), the two hover markers and the mark of
// the last move (also the dots of the thinking sign), all on squares drawn
// as large as a stone, and, a gap apart from them, the mark of a forbidden
// point.
inline constexpr Pixels kBoard{0, 0, 540, 540};
inline constexpr int kStoneSide = 155;
inline constexpr int kBlackStoneRow = 545;
inline constexpr int kWhiteStoneRow = kBlackStoneRow + kStoneSide;
inline constexpr int kFireFrames = 5;
inline constexpr Pixels kFreeMarker{0, 864, 160, 1024};
inline constexpr Pixels kTakenMarker{160, 864, 320, 1024};
inline constexpr Pixels kLastMoveMark{320, 864, 480, 1024};
inline constexpr Pixels kForbiddenMarker{496, 864, 656, 1024};

// Frame 0 is the still stone, 1..kFireFrames the flame; state 1 is black, 2 white.
constexpr Pixels StoneFrame(int state, int frame) {
  const int top = state == 1 ? kBlackStoneRow : kWhiteStoneRow;
  return Pixels{kStoneSide * frame, top, kStoneSide * (frame + 1), top + kStoneSide};
}

// Data/ui.png: the pointer, the toolbar button's four states, the dialogs'
// parts and their two backgrounds.
inline constexpr Pixels kPointer{0, 0, 100, 170};
inline constexpr Pixels kToolbarButtonDisabled{120, 0, 345, 95};
inline constexpr Pixels kToolbarButtonNormal{345, 0, 570, 95};
inline constexpr Pixels kToolbarButtonHover{570, 0, 795, 95};
inline constexpr Pixels kToolbarButtonPressed{795, 0, 1020, 95};
inline constexpr Pixels kCloseButton{136, 146, 156, 166};
inline constexpr Pixels kDialogButton{160, 142, 250, 168};
inline constexpr Pixels kCheckBoxOff{250, 142, 282, 172};
inline constexpr Pixels kCheckBoxOn{285, 142, 315, 172};
inline constexpr Pixels kMessageDialog{0, 170, 420, 460};
inline constexpr Pixels kOptionDialog{0, 460, 596, 792};

}  // namespace Sheet

// The board picture in layer units, and its grid: the outer lines lie closer
// to the picture's left and top edges than to its right and bottom edges.
namespace BoardLayout {

inline constexpr float kLeft = 0.09f;
inline constexpr float kBottom = 0.07f;
inline constexpr float kSize = 0.85f;
inline constexpr float kInsetLeftTop = 0.014f;
inline constexpr float kInsetRightBottom = 0.019f;
inline constexpr int kLines = 15;

inline constexpr float kFirstLineX = kLeft + kInsetLeftTop;
inline constexpr float kLastLineX = kLeft + kSize - kInsetRightBottom;
inline constexpr float kFirstLineY = kBottom + kInsetRightBottom;
inline constexpr float kLastLineY = kBottom + kSize - kInsetLeftTop;
// One pitch for both axes, from the horizontal extent.
inline constexpr float kPitch = (kLastLineX - kFirstLineX) / (kLines - 1);

// The layer-unit point of the intersection in column x and row y (from the bottom).
constexpr float IntersectionX(int x) { return kFirstLineX + x * kPitch; }
constexpr float IntersectionY(int y) { return kFirstLineY + y * kPitch; }

}  // namespace BoardLayout
}  // namespace ZQ
