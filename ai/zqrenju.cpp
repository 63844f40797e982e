#include "ai/zqrenju.h"

#include <cstring>

#include "core/zqdiag.h"

namespace ZQ {

namespace {

// A three's straight four is looked for this many threes deep; real positions
// never come near it.
const int kMaxDepth = 6;

}  // namespace

RenjuReferee::RenjuReferee() : m_nGridNum(ZQ_GRID_NUM), m_nBlack(0) {
  std::memset(m_Board, ZQ_CELL_EMPTY, sizeof(m_Board));
}

void RenjuReferee::Load(const unsigned char* board, int gridNum) {
  ZQ_ASSERT(gridNum >= ZQ_MIN_GRID_NUM && gridNum <= ZQ_MAX_GRID_NUM);
  m_nGridNum = gridNum;
  std::memcpy(m_Board, board, gridNum * gridNum);
}

int RenjuReferee::IsForbidden(int cell, int black) {
  ZQ_ASSERT(m_Board[cell] == ZQ_CELL_EMPTY);
  m_nBlack = static_cast<unsigned char>(black);
  const int x = cell % m_nGridNum;
  const int y = cell / m_nGridNum;
  return Crowded(x, y) && ForbiddenAt(x, y, 0);
}

bool RenjuReferee::IsBlack(int x, int y) const {
  return x >= 0 && y >= 0 && x < m_nGridNum && y < m_nGridNum && m_Board[y * m_nGridNum + x] == m_nBlack;
}

bool RenjuReferee::IsEmpty(int x, int y) const {
  return x >= 0 && y >= 0 && x < m_nGridNum && y < m_nGridNum && m_Board[y * m_nGridNum + x] == ZQ_CELL_EMPTY;
}

// Each forbidden pattern needs either three of black's stones on one line
// within five cells of (x, y), or two on each of two lines.
bool RenjuReferee::Crowded(int x, int y) const {
  int linesWithTwo = 0;
  for (int d = 0; d < kDirections; ++d) {
    int stones = 0;
    for (int k = -5; k <= 5; ++k) stones += k != 0 && IsBlack(x + k * kLineStepX[d], y + k * kLineStepY[d]);
    if (stones >= 3) return true;
    linesWithTwo += stones >= 2;
  }
  return linesWithTwo >= 2;
}

bool RenjuReferee::ForbiddenAt(int x, int y, int depth) {
  // Step 1. Place the stone; five wins before any prohibition, an overline is one.
  unsigned char& cell = m_Board[y * m_nGridNum + x];
  cell = m_nBlack;
  bool five = false;
  bool overline = false;
  for (int d = 0; d < kDirections; ++d) {
    const int run = RunLength(x, y, d);
    five = five || run == 5;
    overline = overline || run > 5;
  }

  // Step 2. Count the fours and the real threes it makes.
  int fours = 0;
  int threes = 0;
  if (!five && !overline) {
    for (int d = 0; d < kDirections; ++d) {
      bool straight = false;
      const int found = Fours(x, y, d, &straight);
      fours += found;
      if (found == 0 && IsThree(x, y, d, depth)) ++threes;
    }
  }
  cell = ZQ_CELL_EMPTY;
  return !five && (overline || fours >= 2 || threes >= 2);
}

int RenjuReferee::RunLength(int x, int y, int d) const {
  int run = 1;
  for (int k = 1; IsBlack(x + k * kLineStepX[d], y + k * kLineStepY[d]); ++k) ++run;
  for (int k = 1; IsBlack(x - k * kLineStepX[d], y - k * kLineStepY[d]); ++k) ++run;
  return run;
}

// A four is a window of five cells through (x, y) holding four black stones
// and one empty cell, where that cell would make exactly five (no black stone
// just outside the window). Fours are told apart by their empty cells.
int RenjuReferee::Fours(int x, int y, int d, bool* straight) const {
  const int dx = kLineStepX[d];
  const int dy = kLineStepY[d];
  int gaps[2];
  int count = 0;
  for (int start = -4; start <= 0; ++start) {
    int stones = 0;
    int gap = 0;
    bool onBoard = true;
    for (int k = start; k < start + 5; ++k) {
      const int cx = x + k * dx, cy = y + k * dy;
      if (IsBlack(cx, cy)) {
        ++stones;
      } else if (IsEmpty(cx, cy)) {
        gap = k;
      } else {
        onBoard = false;
      }
    }
    if (!onBoard || stones != 4) continue;
    if (IsBlack(x + (start - 1) * dx, y + (start - 1) * dy) || IsBlack(x + (start + 5) * dx, y + (start + 5) * dy))
      continue;
    if (count > 0 && gaps[count - 1] == gap) continue;
    if (count < 2) gaps[count++] = gap;
  }
  // Two fives five cells apart share the four stones between them.
  *straight = count == 2 && gaps[1] - gaps[0] == 5;
  return *straight ? 1 : count;
}

bool RenjuReferee::IsThree(int x, int y, int d, int depth) {
  if (depth >= kMaxDepth) return false;
  const int dx = kLineStepX[d];
  const int dy = kLineStepY[d];
  for (int k = -4; k <= 4; ++k) {
    const int ex = x + k * dx, ey = y + k * dy;
    if (k == 0 || !IsEmpty(ex, ey)) continue;
    unsigned char& cell = m_Board[ey * m_nGridNum + ex];
    cell = m_nBlack;
    bool straight = false;
    Fours(x, y, d, &straight);
    cell = ZQ_CELL_EMPTY;
    if (straight && !ForbiddenAt(ex, ey, depth + 1)) return true;
  }
  return false;
}

}  // namespace ZQ
