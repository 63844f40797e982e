#include "ai/zqeveluation.h"

#include <cstdlib>
#include <cstring>

namespace ZQ {

const int CellWeight[ZQ_GRID_NUM][ZQ_GRID_NUM] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
    {0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0},
    {0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 1, 0},
    {0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 3, 2, 1, 0},
    {0, 1, 2, 3, 4, 5, 5, 5, 5, 5, 4, 3, 2, 1, 0},
    {0, 1, 2, 3, 4, 5, 6, 6, 6, 5, 4, 3, 2, 1, 0},
    {0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0},
    {0, 1, 2, 3, 4, 5, 6, 6, 6, 5, 4, 3, 2, 1, 0},
    {0, 1, 2, 3, 4, 5, 5, 5, 5, 5, 4, 3, 2, 1, 0},
    {0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 3, 2, 1, 0},
    {0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 1, 0},
    {0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0},
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

namespace {

const int kLineCells = 30;
// Pads the classifier's copy of a line: equals neither colour nor empty.
const unsigned char kOffLine = 15;
const int kDirections = 4;

// The framed board: one ring of off-board cells around the 15 x 15 grid, so a
// stone's neighbours can be read without bounds checks.
const int kFrameWidth = ZQ_GRID_NUM + 2;
const unsigned char kOffBoard = 254;
// Steps between neighbours in the framed board, by direction.
const int kFrameStep[kDirections] = {1, kFrameWidth, kFrameWidth + 1, 1 - kFrameWidth};

// Codes 1..7 are patterns; Unseen and Seen are not.
bool IsCounted(int code) { return code >= HalfTwo && code <= Five; }

// Whether the stone at p has a stone of its colour next to it, step either way.
bool HasPartner(const unsigned char* p, int step) { return p[-step] == *p || p[step] == *p; }

}  // namespace

Eveluation::Eveluation() : m_nStones(0) {
  std::memset(m_LineMarks, 0, sizeof(m_LineMarks));
  std::memset(m_CellPatterns, 0, sizeof(m_CellPatterns));
  std::memset(m_PatternCount, 0, sizeof(m_PatternCount));
  std::memset(m_FramedBoard, kOffBoard, sizeof(m_FramedBoard));
  std::memset(m_StoneCells, 0, sizeof(m_StoneCells));
}

Eveluation::~Eveluation() {}

int Eveluation::Assess(const unsigned char* board, int side) {
  // Step 1. Forget the previous call.
  std::memset(m_CellPatterns, 0, sizeof(m_CellPatterns));
  std::memset(m_PatternCount, 0, sizeof(m_PatternCount));
  FrameBoard(board);

  // Step 2. Classify every run once per direction, from the first of its stones
  // the row-major visit reaches; the scan marks the others. A lone stone is
  // skipped: its scan would record no pattern, and the Seen marks it leaves
  // only repeat what the other stones of its line find for themselves.
  for (int i = 0; i < m_nStones; ++i) {
    const int x = m_StoneCells[i] % ZQ_GRID_NUM;
    const int y = m_StoneCells[i] / ZQ_GRID_NUM;
    const unsigned char* framed = &m_FramedBoard[(y + 1) * kFrameWidth + x + 1];
    const int* patterns = m_CellPatterns[y][x];
    if (patterns[0] == Unseen && HasPartner(framed, kFrameStep[0])) ScanRow(board, y, x);
    if (patterns[1] == Unseen && HasPartner(framed, kFrameStep[1])) ScanColumn(board, y, x);
    if (patterns[2] == Unseen && HasPartner(framed, kFrameStep[2])) ScanDiagonal(board, y, x);
    if (patterns[3] == Unseen && HasPartner(framed, kFrameStep[3])) ScanAntiDiagonal(board, y, x);
  }

  // Step 3. m_PatternCount already counts each recorded pattern for the colour
  // of the stone it sits on: ScanLine keeps it in step with every mark it writes.

  // Step 4. Threats decide; otherwise weigh patterns and cells.
  const int decided = Decide(side);
  return decided ? decided : SumPatterns(board, side);
}

// Copies board into the frame and lists its stones in row-major order.
void Eveluation::FrameBoard(const unsigned char* board) {
  m_nStones = 0;
  for (int y = 0; y < ZQ_GRID_NUM; ++y) {
    std::memcpy(&m_FramedBoard[(y + 1) * kFrameWidth + 1], board + y * ZQ_GRID_NUM, ZQ_GRID_NUM);
    for (int x = 0; x < ZQ_GRID_NUM; ++x) {
      if (board[y * ZQ_GRID_NUM + x] != ZQ_CELL_EMPTY) m_StoneCells[m_nStones++] = y * ZQ_GRID_NUM + x;
    }
  }
}

// The decision cascade: ±9999 for five, ±99xx for threats that settle the game,
// 0 when none holds (no rule yields 0).
int Eveluation::Decide(int side) const {
  const int sign = side ? -1 : 1;
  if (m_PatternCount[0][Five]) return sign * ZQ_WIN_SCORE;
  if (m_PatternCount[1][Five]) return -sign * ZQ_WIN_SCORE;

  int own[20];
  int opp[20];
  std::memcpy(own, m_PatternCount[side ? 1 : 0], sizeof(own));
  std::memcpy(opp, m_PatternCount[side ? 0 : 1], sizeof(opp));
  // Two fours at once cannot both be blocked.
  if (own[HalfFour] > 1) ++own[OpenFour];
  if (opp[HalfFour] > 1) ++opp[OpenFour];

  if (own[OpenFour] > 0) return 9990;
  if (own[HalfFour] > 0) return 9980;
  if (opp[OpenFour] > 0) return -9970;
  if (opp[HalfFour] > 0 && opp[OpenThree] > 0) return -9960;
  if (own[OpenThree] > 0 && opp[HalfFour] == 0) return 9950;
  if (opp[OpenThree] > 1 && own[HalfFour] == 0 && own[OpenThree] == 0 && own[HalfThree] == 0)
    return -9940;
  return 0;
}

int Eveluation::SumPatterns(const unsigned char* board, int side) const {
  const int ownSide = side ? 1 : 0;
  int total[2] = {0, 0};
  const int* own = m_PatternCount[ownSide];
  const int* opp = m_PatternCount[1 - ownSide];
  total[ownSide] += own[OpenThree] > 1 ? 2000 : own[OpenThree] == 1 ? 200 : 0;
  total[1 - ownSide] += opp[OpenThree] > 1 ? 500 : opp[OpenThree] == 1 ? 100 : 0;
  for (int s = 0; s < 2; ++s) {
    const int* count = m_PatternCount[s];
    total[s] += 10 * count[HalfThree] + 4 * count[OpenTwo] + count[HalfTwo];
  }
  for (int i = 0; i < m_nStones; ++i) {
    const int cell = m_StoneCells[i];
    total[board[cell]] += CellWeight[cell / ZQ_GRID_NUM][cell % ZQ_GRID_NUM];
  }
  return total[ownSide] - total[1 - ownSide];
}

void Eveluation::ScanRow(const unsigned char* board, int y, int x) { ScanLine(board, 0, y, 1, 0, ZQ_GRID_NUM, x, 0); }

void Eveluation::ScanColumn(const unsigned char* board, int y, int x) { ScanLine(board, x, 0, 0, 1, ZQ_GRID_NUM, y, 1); }

// From the end with the smallest x and y towards (14, 14).
void Eveluation::ScanDiagonal(const unsigned char* board, int y, int x) {
  const int x0 = y < x ? x - y : 0;
  const int y0 = y < x ? 0 : y - x;
  ScanLine(board, x0, y0, 1, 1, ZQ_GRID_NUM - std::abs(x - y), x - x0, 2);
}

// From the end with the largest y towards rising x and falling y, so the line's
// "left" is the side of larger y.
void Eveluation::ScanAntiDiagonal(const unsigned char* board, int y, int x) {
  const int x0 = x + y > ZQ_GRID_NUM - 1 ? x + y - (ZQ_GRID_NUM - 1) : 0;
  const int y0 = x + y > ZQ_GRID_NUM - 1 ? ZQ_GRID_NUM - 1 : x + y;
  ScanLine(board, x0, y0, 1, -1, ZQ_GRID_NUM - std::abs(x + y - (ZQ_GRID_NUM - 1)), x - x0, 3);
}

void Eveluation::ScanLine(const unsigned char* board, int x0, int y0, int dx, int dy, int length, int pos, int d) {
  const int first = y0 * ZQ_GRID_NUM + x0;
  const int step = dy * ZQ_GRID_NUM + dx;
  unsigned char line[ZQ_GRID_NUM] = {};
  for (int k = 0; k < length; ++k) line[k] = board[first + k * step];
  ClassifyLine(line, length, pos);
  // Only non-zero marks are copied; they overwrite what earlier scans left, so
  // the count of a replaced pattern goes down as the new one's goes up.
  for (int k = 0; k < length; ++k) {
    if (m_LineMarks[k] == Unseen) continue;
    const int cell = first + k * step;
    int& pattern = m_CellPatterns[y0 + k * dy][x0 + k * dx][d];
    if (IsCounted(pattern)) --m_PatternCount[board[cell]][pattern];
    pattern = m_LineMarks[k];
    if (IsCounted(pattern)) ++m_PatternCount[board[cell]][pattern];
  }
}

int Eveluation::ClassifyLine(const unsigned char* line, int length, int pos) {
  // Step 1. Too short for five: only mark it.
  if (length < 5) {
    std::memset(m_LineMarks, Seen, length);
    return Seen;
  }

  // Step 2. A padded copy, so the cells past the line's end match nothing.
  std::memset(m_LineMarks, Unseen, sizeof(m_LineMarks));
  unsigned char cells[kLineCells];
  std::memcpy(cells, line, length);
  std::memset(cells + length, kOffLine, kLineCells - length);
  const unsigned char c = cells[pos];
  const unsigned char opp = c == 0 ? 1 : 0;
  const unsigned char empty = ZQ_CELL_EMPTY;
  const int last = length - 1;

  // Step 3. The run of c through pos.
  int left = pos;
  while (left > 0 && cells[left - 1] == c) --left;
  int right = pos;
  while (right < last && cells[right + 1] == c) ++right;

  // Step 4. The room around it: empty cells and stones of c.
  int roomLeft = left;
  while (roomLeft > 0 && cells[roomLeft - 1] != opp) --roomLeft;
  int roomRight = right;
  while (roomRight < last && cells[roomRight + 1] != opp) ++roomRight;

  // Step 5. No room for five: nothing here can ever count.
  if (roomRight - roomLeft < 4) {
    std::memset(m_LineMarks + roomLeft, Seen, roomRight - roomLeft + 1);
    return m_LineMarks[pos];
  }

  // Step 6. The run is settled by this analysis.
  std::memset(m_LineMarks + left, Seen, right - left + 1);
  const int n = right - left;

  // Step 7. Five or more.
  if (n >= 4) {
    m_LineMarks[pos] = Five;
    return m_LineMarks[pos];
  }

  // Step 8. Four in a row; room guarantees one open end.
  if (n == 3) {
    const bool open = left > 0 && right < last && cells[left - 1] == empty && cells[right + 1] == empty;
    m_LineMarks[pos] = open ? OpenFour : HalfFour;
    return m_LineMarks[pos];
  }

  // Step 9. Three in a row, possibly with a split stone that makes it a four.
  if (n == 2) {
    bool openLeft = false;
    if (left > 0 && cells[left - 1] == empty) {
      if (left > 1 && cells[left - 2] == c) {
        m_LineMarks[left] = HalfFour;
        m_LineMarks[left - 2] = Seen;
      } else {
        openLeft = true;
      }
    }
    if (right < last && cells[right + 1] == empty) {
      if (right + 2 <= last && cells[right + 2] == c) {
        m_LineMarks[right] = HalfFour;
        m_LineMarks[right + 2] = Seen;
      } else {
        m_LineMarks[right] = openLeft ? OpenThree : HalfThree;
      }
    } else if (openLeft) {
      m_LineMarks[pos] = HalfThree;
    }
    return m_LineMarks[pos];
  }

  // Step 10. Two in a row, possibly with split partners on either side.
  if (n == 1) {
    bool openLeft = false;
    if (left >= 3 && cells[left - 1] == empty) {
      if (cells[left - 2] == c) {
        if (cells[left - 3] == c) {
          m_LineMarks[left - 3] = Seen;
          m_LineMarks[left - 2] = Seen;
          m_LineMarks[left] = HalfFour;
        } else if (cells[left - 3] == empty) {
          m_LineMarks[left - 2] = Seen;
          m_LineMarks[left] = HalfThree;
        }
      } else {
        openLeft = true;
      }
    }
    if (right < last) {
      if (cells[right + 1] == empty && right + 3 <= last && cells[right + 2] == c) {
        if (cells[right + 3] == c) {
          m_LineMarks[right + 2] = Seen;
          m_LineMarks[right + 3] = Seen;
          m_LineMarks[right] = HalfFour;
        } else if (cells[right + 3] == empty) {
          m_LineMarks[right + 2] = Seen;
          m_LineMarks[right] = openLeft ? OpenThree : HalfThree;
        }
      } else if (cells[right + 1] == empty) {
        if (m_LineMarks[left] == HalfThree) {
          m_LineMarks[left] = OpenThree;
        } else if (m_LineMarks[left] != HalfFour) {
          m_LineMarks[pos] = openLeft ? OpenTwo : HalfTwo;
        }
      } else if (openLeft) {
        m_LineMarks[pos] = HalfTwo;
      }
    }
  }

  // Step 11. A single stone records nothing.
  return m_LineMarks[pos];
}

}  // namespace ZQ
