// The board array the opponent works on: gridNum * gridNum bytes, index
// x + y * gridNum, x the column from the left and y the row from the bottom.
// A cell holds 0 (a stone of the side the engine plays), 1 (a stone of its
// opponent) or ZQ_CELL_EMPTY. The game's board is ZQ_GRID_NUM on a side; the
// brain plays any size from ZQ_MIN_GRID_NUM to ZQ_MAX_GRID_NUM.
#pragma once

#define ZQ_GRID_NUM 15
#define ZQ_CELL_NUM (ZQ_GRID_NUM * ZQ_GRID_NUM)
#define ZQ_CELL_EMPTY 255

#define ZQ_MIN_GRID_NUM 5
#define ZQ_MAX_GRID_NUM 32
#define ZQ_MAX_CELL_NUM (ZQ_MAX_GRID_NUM * ZQ_MAX_GRID_NUM)

namespace ZQ {

// What counts as a win, as the Gomocup protocol numbers its rules (bit 2, a
// continuous game, changes nothing for one move and is not part of it).
enum GameRule {
  RuleFreestyle = 0,  // five or more in a row wins
  RuleExactFive = 1,  // exactly five wins; an overline does not, for either side
  RuleRenju = 4,      // black: exactly five, and never a forbidden point; white: five or more
  RuleCaro = 8        // five or more wins, except exactly five that the opponent blocks at both ends
};

// The four directions of a line, in the order the evaluation numbers them:
// row, column, diagonal, anti-diagonal; the steps of (x, y) along each.
constexpr int kDirections = 4;
constexpr int kLineStepX[kDirections] = {1, 0, 1, 1};
constexpr int kLineStepY[kDirections] = {0, 1, 1, -1};

// min(x, y, gridNum - 1 - x, gridNum - 1 - y): 0 on the border, highest at the centre.
inline int CellWeight(int x, int y, int gridNum) {
  const int fromX = x < gridNum - 1 - x ? x : gridNum - 1 - x;
  const int fromY = y < gridNum - 1 - y ? y : gridNum - 1 - y;
  return fromX < fromY ? fromX : fromY;
}

}  // namespace ZQ
