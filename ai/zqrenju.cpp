#include "ai/zqrenju.h"

#include <cstring>

#include "core/zqdiag.h"

namespace ZQ {

namespace {

// A line's cells as the rules see them.
enum LineCell : unsigned char { kLineBlack, kLineEmpty, kLineOther };

// Marks the ring around the framed position: neither stone nor empty.
const unsigned char kOffBoard = 254;

// A line as read: the stone's own cell in the middle, five each side.
const int kMiddle = 5;
const int kLineCells = 2 * kMiddle + 1;

// The length of black's run through the line's middle.
int RunThroughMiddle(const unsigned char* line) {
  int first = kMiddle, last = kMiddle;
  while (first > 0 && line[first - 1] == kLineBlack) --first;
  while (last < kLineCells - 1 && line[last + 1] == kLineBlack) ++last;
  return last - first + 1;
}

// The fours through the line's middle (a straight four is one), and whether
// they form a straight four. A four is a window of five cells holding the
// middle, four black stones and one empty cell, where that cell would make
// exactly five (no black stone just outside the window); fours are told
// apart by their empty cells.
int FoursThroughMiddle(const unsigned char* line, bool* straight) {
  int gaps[2];
  int count = 0;
  for (int start = kMiddle - 4; start <= kMiddle; ++start) {
    int stones = 0, gap = 0;
    bool clear = true;
    for (int k = start; k < start + 5; ++k) {
      if (line[k] == kLineBlack) {
        ++stones;
      } else if (line[k] == kLineEmpty) {
        gap = k;
      } else {
        clear = false;
      }
    }
    if (!clear || stones != 4 || line[start - 1] == kLineBlack || line[start + 5] == kLineBlack) continue;
    if (count > 0 && gaps[count - 1] == gap) continue;
    if (count < 2) gaps[count++] = gap;
  }
  // Two fives five cells apart share the four stones between them.
  *straight = count == 2 && gaps[1] - gaps[0] == 5;
  return *straight ? 1 : count;
}

// The cells (as offsets from the middle) where one more black stone turns the
// line into a straight four through the middle.
int StraightFourPoints(unsigned char* line, int* offsets) {
  int count = 0;
  for (int k = kMiddle - 4; k <= kMiddle + 4; ++k) {
    if (line[k] != kLineEmpty) continue;
    line[k] = kLineBlack;
    bool straight = false;
    FoursThroughMiddle(line, &straight);
    line[k] = kLineEmpty;
    if (straight) offsets[count++] = k - kMiddle;
  }
  return count;
}

}  // namespace

RenjuReferee::RenjuReferee() : m_nGridNum(ZQ_GRID_NUM), m_nFrameWidth(ZQ_GRID_NUM + 2 * kReach), m_nBlack(0) {
  static_assert(kMiddle == kReach, "a line is read as far as the frame reaches");
  std::memset(m_Framed, kOffBoard, sizeof(m_Framed));
}

void RenjuReferee::Load(const unsigned char* board, int gridNum) {
  ZQ_ASSERT(gridNum >= ZQ_MIN_GRID_NUM && gridNum <= ZQ_MAX_GRID_NUM);
  m_nGridNum = gridNum;
  m_nFrameWidth = gridNum + 2 * kReach;
  std::memset(m_Framed, kOffBoard, sizeof(m_Framed));
  for (int y = 0; y < gridNum; ++y) std::memcpy(&m_Framed[Framed(0, y)], board + y * gridNum, gridNum);
}

int RenjuReferee::IsForbidden(int cell, int black) {
  ZQ_ASSERT(cell >= 0 && cell < m_nGridNum * m_nGridNum);
  const int x = cell % m_nGridNum;
  const int y = cell / m_nGridNum;
  ZQ_ASSERT(m_Framed[Framed(x, y)] == ZQ_CELL_EMPTY);
  m_nBlack = static_cast<unsigned char>(black);
  return Judge(x, y) == Forbidden;
}

RenjuReferee::Verdict RenjuReferee::Judge(int x, int y) {
  unsigned char& cell = m_Framed[Framed(x, y)];
  cell = m_nBlack;
  const Verdict verdict = JudgePlaced(x, y);
  cell = ZQ_CELL_EMPTY;
  return verdict;
}

RenjuReferee::Verdict RenjuReferee::JudgePlaced(int x, int y) {
  // Step 1. Read the stone's four lines.
  unsigned char lines[kDirections][kLineCells];
  for (int d = 0; d < kDirections; ++d) ReadLine(x, y, d, lines[d]);

  // Step 2. Five wins before any prohibition; an overline is one.
  bool overline = false;
  for (const unsigned char* line : lines) {
    const int run = RunThroughMiddle(line);
    if (run == 5) return MakesFive;
    overline = overline || run > 5;
  }
  if (overline) return Forbidden;

  // Step 3. Two fours or two threes need three other black stones on one
  // line within five cells, or two on each of two lines.
  int linesWithTwo = 0;
  bool crowded = false;
  for (const unsigned char* line : lines) {
    int stones = -1;  // the stone itself
    for (int k = 0; k < kLineCells; ++k) stones += line[k] == kLineBlack;
    crowded = crowded || stones >= 3;
    linesWithTwo += stones >= 2;
  }
  if (!crowded && linesWithTwo < 2) return Legal;

  // Step 4. Two fours are forbidden.
  int found[kDirections];
  int fours = 0;
  for (int d = 0; d < kDirections; ++d) {
    bool straight = false;
    found[d] = FoursThroughMiddle(lines[d], &straight);
    fours += found[d];
  }
  if (fours >= 2) return Forbidden;

  // Step 5. The lines without a four that one more stone turns into a
  // straight four may be threes: list those stones' cells.
  int offsets[kDirections][kLineCells];
  int points[kDirections];
  int candidates = 0;
  for (int d = 0; d < kDirections; ++d) {
    points[d] = found[d] ? 0 : StraightFourPoints(lines[d], offsets[d]);
    candidates += points[d] > 0;
  }

  // Step 6. A candidate is a three when one of its straight-four points is
  // legal with this stone in place, which asks the same question one stone
  // further on: every level adds a stone to a finite board, so the recursion
  // ends by itself. It is asked only where two candidates could make a
  // double three, and stops once the count is settled.
  int threes = 0;
  for (int d = 0; d < kDirections && threes < 2 && threes + candidates >= 2; ++d) {
    if (points[d] == 0) continue;
    --candidates;
    threes += AnyLegal(x, y, d, offsets[d], points[d]);
  }
  return threes >= 2 ? Forbidden : Legal;
}

void RenjuReferee::ReadLine(int x, int y, int d, unsigned char* line) const {
  const int step = kLineStepY[d] * m_nFrameWidth + kLineStepX[d];
  const unsigned char* middle = &m_Framed[Framed(x, y)];
  for (int k = -kReach; k <= kReach; ++k) {
    const unsigned char value = middle[k * step];
    line[k + kReach] = value == m_nBlack ? kLineBlack : value == ZQ_CELL_EMPTY ? kLineEmpty : kLineOther;
  }
}

bool RenjuReferee::AnyLegal(int x, int y, int d, const int* offsets, int count) {
  for (int i = 0; i < count; ++i) {
    if (Judge(x + offsets[i] * kLineStepX[d], y + offsets[i] * kLineStepY[d]) == Legal) return true;
  }
  return false;
}

}  // namespace ZQ
