#include "ai/zqfiveroom.h"

#include "ai/zqboard.h"

namespace ZQ {

namespace {

const int kFive = 5;

// Whether the five cells from (x, y) along direction d hold an empty cell
// and no stones of both sides; the caller keeps the line on the board.
bool LineOpen(const unsigned char* board, int gridNum, int x, int y, int d) {
  bool empty = false, seen[2] = {false, false};
  for (int k = 0; k < kFive; ++k) {
    const unsigned char cell = board[(x + k * kLineStepX[d]) + (y + k * kLineStepY[d]) * gridNum];
    if (cell == ZQ_CELL_EMPTY)
      empty = true;
    else
      seen[cell != 0] = true;
  }
  return empty && !(seen[0] && seen[1]);
}

// Whether the line of five from (x, y) along d stays on the board.
bool OnBoard(int gridNum, int x, int y, int d) {
  const int lastX = x + (kFive - 1) * kLineStepX[d];
  const int lastY = y + (kFive - 1) * kLineStepY[d];
  return lastX < gridNum && lastY >= 0 && lastY < gridNum;
}

}  // namespace

int HasRoomForFive(const unsigned char* board, int gridNum) {
  for (int y = 0; y < gridNum; ++y) {
    for (int x = 0; x < gridNum; ++x) {
      for (int d = 0; d < kDirections; ++d) {
        if (OnBoard(gridNum, x, y, d) && LineOpen(board, gridNum, x, y, d)) return 1;
      }
    }
  }
  return 0;
}

}  // namespace ZQ
