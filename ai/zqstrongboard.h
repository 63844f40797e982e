// The strong search's board: stones inside a ring of off-board cells, and for
// every cell and direction the key of its line, from which the patterns each
// side would make there are read. A move updates only the cells within reach
// of its lines, so threats, the evaluation's sums and the Zobrist key follow
// every move and its undo incrementally.
#pragma once

#include <cstdint>

#include "ai/zqboard.h"
#include "ai/zqlinepattern.h"
#include "ai/zqrenju.h"

namespace ZQ {

// What a move on an empty cell makes for one side, its four lines combined;
// weakest first.
enum CellThreat : uint8_t {
  ThreatNone = 0,
  ThreatLow = 1,          // a closed three or an open two
  ThreatDoubleLow = 2,    // two of them
  ThreatThree = 3,        // an open three
  ThreatDoubleThree = 4,  // two open threes
  ThreatFour = 5,         // a four
  ThreatFourThree = 6,    // a four and an open three
  ThreatFlexFour = 7,     // a straight four or two fours: five next, whatever the reply
  ThreatFive = 8,
  kCellThreats = 9
};

// What a cell's four line patterns make together, for one side.
struct LineCombination {
  uint8_t threat;       // a CellThreat
  bool mayBeForbidden;  // for renju's black: an overline, two fours or two threes, and no five
  int16_t score;        // what the cell is worth to the side, for ordering moves
  int16_t value[2];     // what it adds to the evaluation when the side is to move [0], or waits [1]
};

class StrongBoard {
 public:
  // The ring is as wide as a line is read, so a line never leaves the array.
  static constexpr int kRing = kLineReach;
  static constexpr int kMaxWidth = ZQ_MAX_GRID_NUM + 2 * kRing;
  static constexpr int kMaxCells = kMaxWidth * kMaxWidth;

  StrongBoard();
  // An empty board gridNum on a side under rule (a GameRule); black is renju's stone value of black.
  void Reset(int gridNum, int rule, int black);
  // Sets the stones of board (index x + y * gridNum) on an empty board.
  void Load(const unsigned char* board);

  void Play(int cell, int stone);
  void Undo();

  int Cell(int x, int y) const { return (y + kRing) * m_nWidth + x + kRing; }
  int X(int cell) const { return cell % m_nWidth - kRing; }
  int Y(int cell) const { return cell / m_nWidth - kRing; }
  // The board's cells, row by row.
  const int* Cells() const { return m_Cells; }
  int CellCount() const { return m_nGridNum * m_nGridNum; }

  bool IsEmpty(int cell) const { return m_Stone[cell] == kCodeEmpty; }
  // The stone value at cell, or ZQ_CELL_EMPTY; only for the board's cells.
  int StoneAt(int cell) const;
  int Moves() const { return m_nMoves; }
  int Stones() const { return m_nStones; }
  // Whether a stone stands within two cells of cell (in a 5 x 5 square).
  bool IsNear(int cell) const { return m_Near[cell] > 0; }

  // The pattern stone would make at the empty cell along direction d.
  LinePattern Pattern(int stone, int cell, int d) const { return LinePatternTable::PatternOf(m_Lines[cell][d], stone); }
  CellThreat Threat(int stone, int cell) const { return static_cast<CellThreat>(m_Threat[stone][cell]); }
  int Score(int stone, int cell) const { return m_Score[stone][cell]; }
  // How many empty cells give stone at least threat.
  int CountAtLeast(int stone, CellThreat threat) const;
  // An empty cell where stone's threat is threat (from ThreatThree up, the
  // one listed first; below it, the first row by row); -1 when none.
  int FindThreat(int stone, CellThreat threat) const;
  // The empty cells where stone's threat is at least least (ThreatThree or
  // more), strongest first; returns how many. Read straight from the lists
  // that every move keeps, so the threat searches never scan the board.
  int ThreatCells(int stone, CellThreat least, int* cells) const;
  // Stone's threat at the empty cell were the other side's stone on blocker;
  // only a blocker on cell's lines, within a line's reach, changes it.
  CellThreat ThreatIfBlocked(int stone, int cell, int blocker) const;
  // The cells along the lines through cell, within a line's reach, where stone
  // makes five; returns how many (at most max).
  int FivePointsAround(int stone, int cell, int* points, int max) const;

  // Renju: whether stone may play the empty cell (black never plays a
  // forbidden point).
  bool IsLegal(int cell, int stone) const;

  // What four line patterns, one a direction, make together on a cell.
  static const LineCombination& Combination(const LinePattern* patterns);

  // The static value for stone, the side to move.
  int Evaluate(int stone) const;
  uint64_t Key() const { return m_nKey; }
  // A pass: the other side moves next on the same stones, under another key.
  void Pass() { m_nKey ^= 0x9E3779B97F4A7C15ULL; }

 private:
  int m_nGridNum;
  int m_nWidth;
  int m_nRule;
  int m_nBlack;
  int m_Step[kDirections];
  const LinePatternTable* m_pTable;
  const LineCombination* m_pCombinations;

  uint8_t m_Stone[kMaxCells];  // a LineCellCode
  uint32_t m_Keys[kMaxCells][kDirections];
  uint8_t m_Lines[kMaxCells][kDirections];  // both sides' patterns of each key
  uint8_t m_Threat[2][kMaxCells];
  int16_t m_Score[2][kMaxCells];
  uint8_t m_Near[kMaxCells];
  int m_Cells[ZQ_MAX_CELL_NUM];
  int m_ThreatCount[2][kCellThreats];
  // The empty cells of each threat from ThreatThree up, and where each cell
  // stands in its list.
  static constexpr int kFirstListed = ThreatThree;
  int m_Listed[2][kCellThreats - kFirstListed][ZQ_MAX_CELL_NUM];
  int16_t m_ListedAt[2][kMaxCells];
  int16_t m_Value[2][kMaxCells][2];  // a cell's LineCombination::value, kept for the sums
  int m_ValueSum[2][2];              // each side's values as mover [0] and as waiter [1]
  int m_nStones;

  uint64_t m_nKey;
  uint64_t m_Zobrist[2][kMaxCells];

  int m_MoveStack[ZQ_MAX_CELL_NUM];
  int m_nMoves;

  // The board as renju's referee reads it.
  unsigned char m_Plain[ZQ_MAX_CELL_NUM];
  mutable RenjuReferee m_Referee;

  void SetCode(int cell, uint8_t code);
  // Moves cell from stone's count (and list) of one threat to another's.
  void Retally(int stone, int cell, int from, int to);
  // Recomputes both sides' threat, score and values of cell from its keys.
  void Rate(int cell);
  // What four line patterns make together for stone at the empty cell.
  LineCombination RateLines(int stone, int cell, const uint8_t* lines) const;
  bool RefereeForbids(int cell) const;
  int PlainIndex(int cell) const { return Y(cell) * m_nGridNum + X(cell); }
};

}  // namespace ZQ
