/*
 * Keeps a padded gomoku board in which every empty cell carries, for each side, a threat class, a
 * move-ordering score and evaluation values, all updated incrementally. Each cell stores, per
 * direction, a key packing the codes of its neighbours within line reach. The pattern table turns
 * that key into both sides' patterns, and the four patterns index a table of combinations built
 * once. Play and Undo go through SetCode, which rewrites the keys along the changed cell's lines
 * and rates again only the cells whose patterns changed. Rate keeps per-threat counts, per-threat
 * cell lists and value sums in step for CountAtLeast, ThreatCells and Evaluate.
 */
#include "ai/zqstrongboard.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "ai/zqstrongweights.h"
#include "core/zqdiag.h"

namespace ZQ {

namespace {

// What a line pattern is worth to the side that would make it, and what a
// combination adds on top, as moves are ordered.
const int kPatternScore[kLinePatterns] = {0, 1, 4, 4, 12, 14, 60, 60, 200, 0};
// Indexed by CellThreat and added to a combination's summed pattern scores.
const int kThreatBonus[kCellThreats] = {0, 0, 4, 0, 40, 0, 60, 60, 0};

// What a stone, or a point black may not play, is worth to either side.
const LineCombination kNoCombination = {ThreatNone, false, 0, {0, 0}};

// A fixed sequence, so that every run of the search is repeatable.
uint64_t SplitMix64(uint64_t* state) {
  // Each call advances the state by a constant and mixes the result, so the same seed always
  // yields the same sequence of keys.
  uint64_t z = (*state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Classes are checked strongest first. For example, one LineFour with one LineOpenThree gives
// ThreatFourThree, two LineFour give ThreatFlexFour, and a LineThree with a LineOpenTwo gives
// ThreatDoubleLow.
CellThreat Combine(const int* count) {
  const int fours = count[LineFour];
  const int flex = count[LineOpenFour] + count[LineDoubleFour];
  const int threes = count[LineOpenThree];
  const int low = count[LineThree] + count[LineOpenTwo];
  if (count[LineFive]) return ThreatFive;
  if (flex || fours >= 2) return ThreatFlexFour;
  if (fours) return threes ? ThreatFourThree : ThreatFour;
  if (threes) return threes >= 2 ? ThreatDoubleThree : ThreatThree;
  return low >= 2 ? ThreatDoubleLow : low ? ThreatLow : ThreatNone;
}

// One entry for every ordered choice of a pattern in each of the four directions.
constexpr int kCombinations = kLinePatterns * kLinePatterns * kLinePatterns * kLinePatterns;

// Reads the patterns as digits in base kLinePatterns with direction 0 most significant: ((p0*N +
// p1)*N + p2)*N + p3.
int CombinationIndex(const LinePattern* patterns) {
  int index = 0;
  for (int d = 0; d < kDirections; ++d) index = index * kLinePatterns + patterns[d];
  return index;
}

int CombinationIndex(const uint8_t* lines, int stone) {
  LinePattern patterns[kDirections];
  for (int d = 0; d < kDirections; ++d) patterns[d] = LinePatternTable::PatternOf(lines[d], stone);
  return CombinationIndex(patterns);
}

// Every combination of four patterns, worked out once.
const LineCombination* Combinations() {
  // A function-local static, so every board shares one table, built on the first call.
  static const std::vector<LineCombination> table = [] {
    std::vector<LineCombination> combinations(kCombinations);
    for (int index = 0; index < kCombinations; ++index) {
      int count[kLinePatterns] = {};
      int sum = 0, value[2] = {0, 0};
      // The index is decoded from its least significant digit, so the directions come out
      // reversed; the counts and sums do not depend on that order.
      for (int rest = index, d = 0; d < kDirections; ++d, rest /= kLinePatterns) {
        const int pattern = rest % kLinePatterns;
        ++count[pattern];
        sum += kPatternScore[pattern];
        for (int role = 0; role < 2; ++role) value[role] += kPatternValue[role][pattern];
      }
      const CellThreat threat = Combine(count);
      for (int role = 0; role < 2; ++role) value[role] += kThreatValue[role][threat];
      // A double four counts as two fours, so a double four alone makes the shape crowded.
      const int fours = count[LineFour] + count[LineOpenFour] + 2 * count[LineDoubleFour];
      const bool crowded = count[LineOverline] || fours >= 2 || count[LineOpenThree] >= 2;
      // A shape that includes a five is never flagged for renju's referee.
      combinations[index] = LineCombination{static_cast<uint8_t>(threat), crowded && !count[LineFive],
                                        static_cast<int16_t>(sum + kThreatBonus[threat]),
                                        {static_cast<int16_t>(value[0]), static_cast<int16_t>(value[1])}};
    }
    return combinations;
  }();
  return table.data();
}

}  // namespace

StrongBoard::StrongBoard() { Reset(ZQ_GRID_NUM, RuleFreestyle, 0); }

void StrongBoard::Reset(int gridNum, int rule, int black) {
  ZQ_ASSERT(gridNum >= ZQ_MIN_GRID_NUM && gridNum <= ZQ_MAX_GRID_NUM);
  m_nGridNum = gridNum;
  // A cell one row down is m_nWidth further on in the padded array, and each direction's step
  // below is a single index offset.
  m_nWidth = gridNum + 2 * kRing;
  m_nRule = rule;
  m_nBlack = black;
  for (int d = 0; d < kDirections; ++d) m_Step[d] = kLineStepX[d] + kLineStepY[d] * m_nWidth;
  m_pTable = &LinePatternTable::Of(rule, black);
  m_pCombinations = Combinations();

  // Every cell starts as wall, and the loop below empties only the board's own cells, so the ring
  // stays wall.
  std::memset(m_Stone, kCodeWall, sizeof(m_Stone));
  std::memset(m_Near, 0, sizeof(m_Near));
  std::memset(m_Threat, 0, sizeof(m_Threat));
  std::memset(m_Score, 0, sizeof(m_Score));
  std::memset(m_ThreatCount, 0, sizeof(m_ThreatCount));
  std::memset(m_Plain, ZQ_CELL_EMPTY, sizeof(m_Plain));
  std::memset(m_ValueSum, 0, sizeof(m_ValueSum));
  std::memset(m_Value, 0, sizeof(m_Value));
  m_nStones = m_nMoves = 0;
  m_nKey = 0;
  // A fixed seed gives the same Zobrist keys in every run.
  uint64_t seed = 0x5A4B61727656ULL;
  for (int y = 0; y < gridNum; ++y) {
    for (int x = 0; x < gridNum; ++x) {
      m_Cells[y * gridNum + x] = Cell(x, y);
      m_Stone[Cell(x, y)] = kCodeEmpty;
    }
  }
  // Keys are drawn for the whole padded area, ring included, two per cell.
  for (int cell = 0; cell < m_nWidth * m_nWidth; ++cell) {
    m_Zobrist[0][cell] = SplitMix64(&seed);
    m_Zobrist[1][cell] = SplitMix64(&seed);
  }
  // Every board cell's keys, and both sides' threats on the empty board.
  for (int i = 0; i < CellCount(); ++i) {
    const int cell = m_Cells[i];
    for (int d = 0; d < kDirections; ++d) {
      uint32_t key = 0;
      for (int k = -kLineReach; k <= kLineReach; ++k) {
        // Each neighbour's code goes into its own slot, and the cell itself (k == 0) is left out,
        // so a key describes the line around the cell.
        if (k != 0) key |= static_cast<uint32_t>(m_Stone[cell + k * m_Step[d]]) << LineSlot(k);
      }
      m_Keys[cell][d] = key;
      m_Lines[cell][d] = m_pTable->Patterns(key);
    }
    // Every cell is counted at ThreatNone first, so that when Rate moves it out of ThreatNone
    // there is a count to decrement.
    ++m_ThreatCount[0][ThreatNone];
    ++m_ThreatCount[1][ThreatNone];
    Rate(cell);
  }
}

void StrongBoard::Load(const unsigned char* board) {
  for (int i = 0; i < CellCount(); ++i) {
    // board uses the same row-major order as m_Cells.
    if (board[i] != ZQ_CELL_EMPTY) Play(m_Cells[i], board[i]);
  }
  // The move stack is emptied, so Undo can take back only moves played after Load, while m_nStones
  // still counts the loaded stones.
  m_nMoves = 0;
}

int StrongBoard::StoneAt(int cell) const {
  return m_Stone[cell] == kCodeStone0 ? 0 : m_Stone[cell] == kCodeStone1 ? 1 : ZQ_CELL_EMPTY;
}

void StrongBoard::Play(int cell, int stone) {
  ZQ_ASSERT(m_Stone[cell] == kCodeEmpty);
  m_MoveStack[m_nMoves++] = cell;
  ++m_nStones;
  // The key is toggled with the stone's value, which Undo reads back from the cell before clearing
  // it.
  m_nKey ^= m_Zobrist[stone][cell];
  m_Plain[PlainIndex(cell)] = static_cast<unsigned char>(stone);
  for (int dy = -2; dy <= 2; ++dy) {
    // Counts rather than flags, so squares that overlap are taken back correctly by Undo.
    for (int dx = -2; dx <= 2; ++dx) ++m_Near[cell + dy * m_nWidth + dx];
  }
  SetCode(cell, stone ? kCodeStone1 : kCodeStone0);
}

void StrongBoard::Undo() {
  ZQ_ASSERT(m_nMoves > 0);
  const int cell = m_MoveStack[--m_nMoves];
  --m_nStones;
  m_nKey ^= m_Zobrist[StoneAt(cell)][cell];
  m_Plain[PlainIndex(cell)] = ZQ_CELL_EMPTY;
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) --m_Near[cell + dy * m_nWidth + dx];
  }
  SetCode(cell, kCodeEmpty);
}

void StrongBoard::SetCode(int cell, uint8_t code) {
  m_Stone[cell] = code;
  // The changed cell is rated first; an occupied cell rates as no combination, which drops it from
  // the threat lists and value sums.
  Rate(cell);
  for (int d = 0; d < kDirections; ++d) {
    for (int k = -kLineReach; k <= kLineReach; ++k) {
      if (k == 0) continue;
      const int other = cell + k * m_Step[d];
      if (m_Stone[other] == kCodeWall) continue;
      // cell lies at offset -k from other.
      const int slot = LineSlot(-k);
      // Each slot holds a two-bit code, so the old code is masked out before the new one is set.
      const uint32_t key = (m_Keys[other][d] & ~(3u << slot)) | (static_cast<uint32_t>(code) << slot);
      m_Keys[other][d] = key;
      // Most far cells keep their patterns: only a change is rated again.
      const uint8_t patterns = m_pTable->Patterns(key);
      if (patterns == m_Lines[other][d]) continue;
      m_Lines[other][d] = patterns;
      // Occupied cells keep their keys and patterns current so that they rate correctly once
      // emptied, but they are not rated while occupied.
      if (m_Stone[other] == kCodeEmpty) Rate(other);
    }
  }
}

void StrongBoard::Rate(int cell) {
  for (int stone = 0; stone < 2; ++stone) {
    // An occupied cell counts as ThreatNone, with zero score and values.
    const LineCombination now = m_Stone[cell] == kCodeEmpty ? RateLines(stone, cell, m_Lines[cell]) : kNoCombination;
    if (now.threat != m_Threat[stone][cell]) Retally(stone, cell, m_Threat[stone][cell], now.threat);
    for (int role = 0; role < 2; ++role) {
      // Each sum changes only by the difference from the cell's stored value, so no pass over the
      // whole board is needed.
      m_ValueSum[stone][role] += now.value[role] - m_Value[stone][cell][role];
      m_Value[stone][cell][role] = now.value[role];
    }
    m_Threat[stone][cell] = now.threat;
    m_Score[stone][cell] = now.score;
  }
}

void StrongBoard::Retally(int stone, int cell, int from, int to) {
  // The list's last cell is swapped into the leaving cell's slot and its recorded position
  // updated, so order within a list is not kept.
  if (from >= kFirstListed) {
    int* list = m_Listed[stone][from - kFirstListed];
    const int last = list[m_ThreatCount[stone][from] - 1];
    list[m_ListedAt[stone][cell]] = last;
    m_ListedAt[stone][last] = m_ListedAt[stone][cell];
  }
  --m_ThreatCount[stone][from];
  if (to >= kFirstListed) {
    // The cell is appended at the index equal to the current count, before the count grows.
    m_Listed[stone][to - kFirstListed][m_ThreatCount[stone][to]] = cell;
    m_ListedAt[stone][cell] = static_cast<int16_t>(m_ThreatCount[stone][to]);
  }
  ++m_ThreatCount[stone][to];
}

const LineCombination& StrongBoard::Combination(const LinePattern* patterns) {
  return Combinations()[CombinationIndex(patterns)];
}

LineCombination StrongBoard::RateLines(int stone, int cell, const uint8_t* lines) const {
  const LineCombination& combination = m_pCombinations[CombinationIndex(lines, stone)];
  // Outside renju, for white, or for a shape that cannot be forbidden, the table's entry stands as
  // it is.
  if (m_nRule != RuleRenju || stone != m_nBlack || !combination.mayBeForbidden) return combination;
  // Black's shapes that may be forbidden are the referee's to judge: a
  // forbidden point makes no threat black can count on, and a legal one
  // that looks like two threes holds one true three at most.
  if (RefereeForbids(cell)) return kNoCombination;
  LineCombination legal = combination;
  if (legal.threat == ThreatDoubleThree) legal.threat = ThreatThree;
  return legal;
}

bool StrongBoard::RefereeForbids(int cell) const {
  // The referee is loaded again from m_Plain on each query, so it always sees the current stones.
  m_Referee.Load(m_Plain, m_nGridNum);
  return m_Referee.IsForbidden(PlainIndex(cell), m_nBlack);
}

bool StrongBoard::IsLegal(int cell, int stone) const {
  if (m_nRule != RuleRenju || stone != m_nBlack) return true;
  // The referee is consulted only when the table marks the shape as one that may be forbidden.
  return !m_pCombinations[CombinationIndex(m_Lines[cell], m_nBlack)].mayBeForbidden || !RefereeForbids(cell);
}

int StrongBoard::CountAtLeast(int stone, CellThreat threat) const {
  int count = 0;
  for (int t = threat; t < kCellThreats; ++t) count += m_ThreatCount[stone][t];
  return count;
}

int StrongBoard::FindThreat(int stone, CellThreat threat) const {
  if (m_ThreatCount[stone][threat] == 0) return -1;
  // Listed classes answer from the head of their list; weaker classes need a scan row by row.
  if (threat >= kFirstListed) return m_Listed[stone][threat - kFirstListed][0];
  for (int i = 0; i < CellCount(); ++i) {
    if (m_Threat[stone][m_Cells[i]] == threat && m_Stone[m_Cells[i]] == kCodeEmpty) return m_Cells[i];
  }
  return -1;
}

int StrongBoard::ThreatCells(int stone, CellThreat least, int* cells) const {
  ZQ_ASSERT(least >= kFirstListed);
  int count = 0;
  // Walks down from ThreatFive, so the output comes strongest first; cells must have room for
  // every listed cell it copies.
  for (int threat = kCellThreats - 1; threat >= least; --threat) {
    const int n = m_ThreatCount[stone][threat];
    std::memcpy(cells + count, m_Listed[stone][threat - kFirstListed], n * sizeof(int));
    count += n;
  }
  return count;
}

CellThreat StrongBoard::ThreatIfBlocked(int stone, int cell, int blocker) const {
  // A blocker on cell itself leaves no move there.
  if (blocker == cell) return ThreatNone;
  const int dx = X(blocker) - X(cell), dy = Y(blocker) - Y(cell);
  // Classifies the blocker by the line it shares with cell: same row 0, same column 1, dx == dy 2,
  // dx == -dy 3, otherwise -1. For example, dx = 2, dy = -2 gives 3.
  const int d = dy == 0 ? 0 : dx == 0 ? 1 : dx == dy ? 2 : dx == -dy ? 3 : -1;
  // The offset along the line is dy for a column and dx otherwise; for dx = 2, dy = -2 it is 2.
  const int k = d == 1 ? dy : dx;
  // A blocker off cell's lines, or beyond their reach, leaves the keys and so the threat
  // unchanged.
  if (d < 0 || std::abs(k) > kLineReach) return Threat(stone, cell);
  uint8_t lines[kDirections];
  std::memcpy(lines, m_Lines[cell], sizeof(lines));
  const uint32_t code = stone ? kCodeStone0 : kCodeStone1;
  // Only direction d's key is rewritten, and only in a local copy, so the board itself does not
  // change.
  lines[d] = m_pTable->Patterns((m_Keys[cell][d] & ~(3u << LineSlot(k))) | code << LineSlot(k));
  return static_cast<CellThreat>(RateLines(stone, cell, lines).threat);
}

int StrongBoard::FivePointsAround(int stone, int cell, int* points, int max) const {
  int count = 0;
  for (int d = 0; d < kDirections && count < max; ++d) {
    // Offsets stay strictly inside the reach and skip the centre.
    for (int k = -kLineReach + 1; k < kLineReach && count < max; ++k) {
      const int other = cell + k * m_Step[d];
      if (k != 0 && m_Stone[other] == kCodeEmpty && m_Threat[stone][other] == ThreatFive) points[count++] = other;
    }
  }
  return count;
}

// The side's values as mover minus the opponent's values as waiter.
int StrongBoard::Evaluate(int stone) const { return m_ValueSum[stone][0] - m_ValueSum[1 - stone][1]; }

}  // namespace ZQ
