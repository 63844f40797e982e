#include "ai/zqeveluation.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/zqdiag.h"

namespace ZQ {

namespace {

const int kLineCells = ZQ_MAX_GRID_NUM;
// Pads the classifier's copy of a line: equals neither colour nor empty.
const unsigned char kOffLine = 15;
// Marks the ring of off-board cells around the framed board, so a stone's
// neighbours can be read without bounds checks.
const unsigned char kOffBoard = 254;

bool SameEight(const unsigned char* a, const unsigned char* b) {
  uint64_t wordA, wordB;
  std::memcpy(&wordA, a, sizeof(wordA));
  std::memcpy(&wordB, b, sizeof(wordB));
  return wordA == wordB;
}

// Codes 1..7 are patterns; Unseen and Seen are not.
bool IsCounted(int code) { return code >= HalfTwo && code <= Five; }

// Whether the stone at p has a stone of its colour next to it, step either way.
bool HasPartner(const unsigned char* p, int step) { return p[-step] == *p || p[step] == *p; }

}  // namespace

Eveluation::Eveluation(int gridNum)
    : m_nGridNum(gridNum),
      m_nCells(gridNum * gridNum),
      m_nFrameWidth(gridNum + 2),
      m_FrameStep{1, gridNum + 2, gridNum + 3, -1 - gridNum},
      m_nRule(RuleFreestyle),
      m_nBlackStone(0) {
  ZQ_ASSERT(gridNum >= ZQ_MIN_GRID_NUM && gridNum <= ZQ_MAX_GRID_NUM);
  std::memset(m_LineMarks, 0, sizeof(m_LineMarks));
  ListLineCells();
  ForgetAll();
}

void Eveluation::ListLineCells() {
  int next = 0;
  for (int d = 0; d < kDirections; ++d) {
    const int lines = d < 2 ? m_nGridNum : 2 * m_nGridNum - 1;
    for (int line = 0; line < lines; ++line) {
      m_LineFirst[d][line] = next;
      int x0, y0, length;
      CellsOf(d, line, &x0, &y0, &length);
      for (int k = 0; k < length; ++k) {
        const int x = x0 + k * kLineStepX[d];
        const int y = y0 + k * kLineStepY[d];
        const int cell = y * m_nGridNum + x;
        LineCell& entry = m_LineCells[next++];
        entry.cell = static_cast<uint16_t>(cell);
        entry.pattern = static_cast<uint16_t>(&m_CellPatterns[y][x][d] - &m_CellPatterns[0][0][0]);
        entry.framed = static_cast<uint16_t>(FramedIndex(cell));
      }
    }
  }
}

void Eveluation::SetRule(int rule, int blackStone) {
  m_nRule = rule;
  m_nBlackStone = blackStone;
  ForgetAll();
}

void Eveluation::ForgetAll() {
  std::memset(m_CellPatterns, 0, sizeof(m_CellPatterns));
  std::memset(m_PatternCount, 0, sizeof(m_PatternCount));
  std::memset(m_FramedBoard, kOffBoard, sizeof(m_FramedBoard));
  std::memset(m_LastBoard, ZQ_CELL_EMPTY, sizeof(m_LastBoard));
  for (int cell = 0; cell < m_nCells; ++cell) m_FramedBoard[FramedIndex(cell)] = ZQ_CELL_EMPTY;
  m_WeightSum[0] = m_WeightSum[1] = 0;
  std::memset(m_DirtyLines, 0, sizeof(m_DirtyLines));
  m_nDirtyLines = 0;
  std::memset(m_LineDirty, 0, sizeof(m_LineDirty));
}

int Eveluation::FramedIndex(int cell) const {
  return (cell / m_nGridNum + 1) * m_nFrameWidth + cell % m_nGridNum + 1;
}

// The row, the column, x - y + gridNum - 1 on the diagonal, x + y on the anti-diagonal.
int Eveluation::LineOf(int d, int x, int y) const {
  const int index[kDirections] = {y, x, x - y + m_nGridNum - 1, x + y};
  return index[d];
}

int Eveluation::LineLength(int d, int line) const {
  return d < 2 ? m_nGridNum : m_nGridNum - std::abs(line - (m_nGridNum - 1));
}

void Eveluation::CellsOf(int d, int line, int* x0, int* y0, int* length) const {
  const int last = m_nGridNum - 1;
  *length = LineLength(d, line);
  *x0 = d == 0 ? 0 : d == 1 ? line : line > last ? line - last : 0;
  if (d == 0) {
    *y0 = line;
  } else if (d == 1) {
    *y0 = 0;
  } else if (d == 2) {
    *y0 = line > last ? 0 : last - line;
  } else {
    *y0 = line > last ? last : line;
  }
}

Eveluation::~Eveluation() {}

int Eveluation::Assess(const unsigned char* board, int side) {
  // Step 1. Forget the patterns of the lines through the changed cells and
  // take the new board in.
  TakeChanges(board);

  // Step 2. Classify those lines again. Every other line holds the same cells
  // as before, so its marks and its share of m_PatternCount still stand:
  // ScanLine keeps the counts in step with every mark it writes.
  for (int i = 0; i < m_nDirtyLines; ++i) {
    const int d = m_DirtyLines[i][0];
    const int line = m_DirtyLines[i][1];
    m_LineDirty[d][line] = 0;
    RescanLine(board, d, line);
  }

  // Step 3. Decision cascade: threats decide; otherwise weigh patterns and cells.
  const int decided = Decide(side);
  return decided ? decided : SumPatterns(side);
}

void Eveluation::TakeChanges(const unsigned char* board) {
  // Step 1. Find the changed cells, eight at a time.
  int changed[ZQ_MAX_CELL_NUM];
  int count = 0;
  for (int first = 0; first < m_nCells; first += 8) {
    const int n = first + 8 <= m_nCells ? 8 : m_nCells - first;
    if (n == 8 && SameEight(m_LastBoard + first, board + first)) continue;
    for (int k = first; k < first + n; ++k) {
      if (m_LastBoard[k] != board[k]) changed[count++] = k;
    }
  }

  // Step 2. Forget the lines through them while the marks still stand on the
  // old stones they were counted for.
  m_nDirtyLines = 0;
  for (int i = 0; i < count; ++i) MarkLinesThrough(changed[i]);
  for (int i = 0; i < m_nDirtyLines; ++i) ForgetLine(m_DirtyLines[i][0], m_DirtyLines[i][1]);

  // Step 3. Take the new stones in: frame, previous board and weight sums.
  for (int i = 0; i < count; ++i) TakeCell(changed[i], board[changed[i]]);
}

void Eveluation::MarkLinesThrough(int cell) {
  const int x = cell % m_nGridNum;
  const int y = cell / m_nGridNum;
  for (int d = 0; d < kDirections; ++d) {
    const int line = LineOf(d, x, y);
    if (m_LineDirty[d][line]) continue;
    m_LineDirty[d][line] = 1;
    m_DirtyLines[m_nDirtyLines][0] = static_cast<unsigned char>(d);
    m_DirtyLines[m_nDirtyLines][1] = static_cast<unsigned char>(line);
    ++m_nDirtyLines;
  }
}

void Eveluation::ForgetLine(int d, int line) {
  const LineCell* cells = &m_LineCells[m_LineFirst[d][line]];
  const int length = LineLength(d, line);
  int* patterns = &m_CellPatterns[0][0][0];
  for (int k = 0; k < length; ++k) {
    int& pattern = patterns[cells[k].pattern];
    if (IsCounted(pattern)) --m_PatternCount[m_LastBoard[cells[k].cell]][pattern];
    pattern = Unseen;
  }
}

void Eveluation::TakeCell(int cell, unsigned char stone) {
  const int weight = CellWeight(cell % m_nGridNum, cell / m_nGridNum, m_nGridNum);
  if (m_LastBoard[cell] != ZQ_CELL_EMPTY) m_WeightSum[m_LastBoard[cell]] -= weight;
  if (stone != ZQ_CELL_EMPTY) m_WeightSum[stone] += weight;
  m_LastBoard[cell] = stone;
  m_FramedBoard[FramedIndex(cell)] = stone;
}

// The stones of the line in the order a row-major visit of the board reaches
// them: rising k, except on the anti-diagonal, which runs downwards. A run is
// classified from the first of its stones reached; a lone stone is skipped,
// since its scan would record no pattern and its Seen marks would only repeat
// what the other stones of the line find for themselves.
void Eveluation::RescanLine(const unsigned char* board, int d, int line) {
  const LineCell* cells = &m_LineCells[m_LineFirst[d][line]];
  const int length = LineLength(d, line);
  const int* patterns = &m_CellPatterns[0][0][0];
  const int first = d == 3 ? length - 1 : 0;
  const int step = d == 3 ? -1 : 1;
  for (int i = 0, k = first; i < length; ++i, k += step) {
    const LineCell& entry = cells[k];
    if (board[entry.cell] == ZQ_CELL_EMPTY || patterns[entry.pattern] != Unseen) continue;
    if (!HasPartner(&m_FramedBoard[entry.framed], m_FrameStep[d])) continue;
    ScanLine(board, cells[0].cell % m_nGridNum, cells[0].cell / m_nGridNum, kLineStepX[d], kLineStepY[d], length, k,
             d);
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

  if (own[OpenFour] > 0) return OwnOpenFour;
  if (own[HalfFour] > 0) return OwnFour;
  if (opp[OpenFour] > 0) return -OppOpenFour;
  if (opp[HalfFour] > 0 && opp[OpenThree] > 0) return -OppFourThree;
  if (own[OpenThree] > 0 && opp[HalfFour] == 0) return OwnOpenThree;
  if (opp[OpenThree] > 1 && own[HalfFour] == 0 && own[OpenThree] == 0 && own[HalfThree] == 0)
    return -OppDoubleOpenThree;
  return 0;
}

int Eveluation::SumPatterns(int side) const {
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
  total[0] += m_WeightSum[0];
  total[1] += m_WeightSum[1];
  return total[ownSide] - total[1 - ownSide];
}

void Eveluation::ScanRow(const unsigned char* board, int y, int x) { ScanLine(board, 0, y, 1, 0, m_nGridNum, x, 0); }

void Eveluation::ScanColumn(const unsigned char* board, int y, int x) { ScanLine(board, x, 0, 0, 1, m_nGridNum, y, 1); }

// From the end with the smallest x and y towards (14, 14).
void Eveluation::ScanDiagonal(const unsigned char* board, int y, int x) {
  const int x0 = y < x ? x - y : 0;
  const int y0 = y < x ? 0 : y - x;
  ScanLine(board, x0, y0, 1, 1, m_nGridNum - std::abs(x - y), x - x0, 2);
}

// From the end with the largest y towards rising x and falling y, so the line's
// "left" is the side of larger y.
void Eveluation::ScanAntiDiagonal(const unsigned char* board, int y, int x) {
  const int last = m_nGridNum - 1;
  const int x0 = x + y > last ? x + y - last : 0;
  const int y0 = x + y > last ? last : x + y;
  ScanLine(board, x0, y0, 1, -1, m_nGridNum - std::abs(x + y - last), x - x0, 3);
}

void Eveluation::ScanLine(const unsigned char* board, int x0, int y0, int dx, int dy, int length, int pos, int d) {
  const int first = y0 * m_nGridNum + x0;
  const int step = dy * m_nGridNum + dx;
  unsigned char line[ZQ_MAX_GRID_NUM] = {};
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

bool Eveluation::RunWins(const unsigned char* cells, int left, int right, int last, unsigned char c) const {
  const bool overline = right - left >= 5;
  if (overline && (m_nRule == RuleExactFive || (m_nRule == RuleRenju && c == m_nBlackStone))) return false;
  // Caro: only a line of exactly five can be blocked, by an opponent's stone
  // at both ends; an overline wins whatever stands there, and the border
  // blocks nothing.
  if (m_nRule != RuleCaro || overline) return true;
  const unsigned char opp = c == 0 ? 1 : 0;
  return !(left > 0 && cells[left - 1] == opp && right < last && cells[right + 1] == opp);
}

int Eveluation::ClassifyLine(const unsigned char* line, int length, int pos) {
  // Step 1. Short line: too short for five, only mark it.
  if (length < 5) {
    std::memset(m_LineMarks, Seen, length);
    return Seen;
  }

  // Step 2. Padded copy, so the cells past the line's end match nothing.
  std::memset(m_LineMarks, Unseen, sizeof(m_LineMarks));
  unsigned char cells[kLineCells];
  std::memcpy(cells, line, length);
  std::memset(cells + length, kOffLine, kLineCells - length);
  const unsigned char c = cells[pos];
  const unsigned char opp = c == 0 ? 1 : 0;
  const unsigned char empty = ZQ_CELL_EMPTY;
  const int last = length - 1;

  // Step 3. Run: the stones of c through pos.
  int left = pos;
  while (left > 0 && cells[left - 1] == c) --left;
  int right = pos;
  while (right < last && cells[right + 1] == c) ++right;

  // Step 4. Room around the run: empty cells and stones of c.
  int roomLeft = left;
  while (roomLeft > 0 && cells[roomLeft - 1] != opp) --roomLeft;
  int roomRight = right;
  while (roomRight < last && cells[roomRight + 1] != opp) ++roomRight;

  // Step 5. No room for five: nothing here can ever count.
  if (roomRight - roomLeft < 4) {
    std::memset(m_LineMarks + roomLeft, Seen, roomRight - roomLeft + 1);
    return m_LineMarks[pos];
  }

  // Step 6. Settle the run: this analysis marks its stones.
  std::memset(m_LineMarks + left, Seen, right - left + 1);
  const int n = right - left;

  // Step 7. Five or more: a win where the rule counts it, otherwise nothing.
  if (n >= 4) {
    m_LineMarks[pos] = RunWins(cells, left, right, last, c) ? Five : Seen;
    return m_LineMarks[pos];
  }

  // Step 8. Four in a row: open or half open; room guarantees one open end.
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

  // Step 11. A single stone: nothing to record.
  return m_LineMarks[pos];
}

}  // namespace ZQ
