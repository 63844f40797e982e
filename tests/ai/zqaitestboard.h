// Positions for the opponent's tests, written as lists of stones.
#pragma once

#include <array>
#include <vector>

#include "ai/zqboard.h"

namespace ZQTest {

using Board = std::array<unsigned char, ZQ_CELL_NUM>;

struct Stone {
  int x;
  int y;
  int side;  // 0 or 1
};

using Stones = std::vector<Stone>;

// n stones of side from (x, y) in steps of (dx, dy).
inline Stones Line(int side, int x, int y, int dx, int dy, int n) {
  Stones stones;
  for (int k = 0; k < n; ++k) stones.push_back({x + k * dx, y + k * dy, side});
  return stones;
}

inline Stones operator+(Stones a, const Stones& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline Board MakeBoard(const Stones& stones) {
  Board board;
  board.fill(ZQ_CELL_EMPTY);
  for (const Stone& s : stones) board[s.y * ZQ_GRID_NUM + s.x] = static_cast<unsigned char>(s.side);
  return board;
}

// A full board without five in a row for either side: colours follow
// (x + 2y) mod 4, which gives runs of at most two in every direction.
inline Board FullBoardWithoutFive() {
  Board board;
  for (int y = 0; y < ZQ_GRID_NUM; ++y) {
    for (int x = 0; x < ZQ_GRID_NUM; ++x) board[y * ZQ_GRID_NUM + x] = (x + 2 * y) % 4 < 2 ? 0 : 1;
  }
  return board;
}

}  // namespace ZQTest
