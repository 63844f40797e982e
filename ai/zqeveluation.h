// Position evaluation by line patterns.
//
// The value of a board depends on the board alone. A line's patterns depend on
// that line's cells alone, so each call reclassifies only the lines through the
// cells that changed since the previous call and keeps the rest: a search
// moves one stone at a time. The scratch arrays live in the object, so one
// instance serves one caller at a time.
#pragma once

#include <cstdint>

#include "ai/zqboard.h"

namespace ZQ {

// What a line analysis records at a cell. Codes 1..7 are counted by Assess.
enum PatternCode {
  Unseen = 0,     // not analysed yet
  HalfTwo = 1,    // two with one side open
  HalfThree = 2,  // three with one side open, or a split three
  HalfFour = 3,   // a four that becomes five on one cell only
  OpenTwo = 4,    // two open on both sides
  OpenThree = 5,  // three (or split three) open on both sides
  OpenFour = 6,   // four with both ends empty
  Five = 7,       // a winning run: five, or more where the rule lets it win
  Seen = 255      // analysed; nothing recorded here
};

// Five in a row: the value of a decided game.
#define ZQ_WIN_SCORE 9999

// The values the decision cascade gives when a threat settles the game, for
// the side to move (negated when the threat is the opponent's).
enum ThreatValue {
  OwnOpenFour = 9990,         // an open four, or two fours: five next move
  OwnFour = 9980,             // a four: five next move, whatever the opponent does
  OppOpenFour = 9970,         // the opponent's open four (or two fours) cannot be stopped
  OppFourThree = 9960,        // the opponent's four with an open three
  OwnOpenThree = 9950,        // an open three the opponent has no four against
  OppDoubleOpenThree = 9940,  // two open threes of the opponent's, and no counterplay
};

class Eveluation {
 public:
  explicit Eveluation(int gridNum = ZQ_GRID_NUM);
  virtual ~Eveluation();

  // The rule the wins are judged by (a GameRule) and, under renju, the stone
  // value of black. Forgets what the previous call left.
  void SetRule(int rule, int blackStone);
  int GridNum() const { return m_nGridNum; }

  // The value of board for side (0: the stones of value 0, non-zero: those of
  // value 1); positive is good for that side. ±9999 is five in a row, 9940..9990
  // in magnitude a threat that decides the game.
  virtual int Assess(const unsigned char* board, int side);

 protected:
  // Each scan analyses the line of its direction through the stone at (x, y)
  // and copies the marks into m_CellPatterns.
  void ScanRow(const unsigned char* board, int y, int x);
  void ScanColumn(const unsigned char* board, int y, int x);
  void ScanDiagonal(const unsigned char* board, int y, int x);
  void ScanAntiDiagonal(const unsigned char* board, int y, int x);

  // Classifies the run through the stone at line[pos] into m_LineMarks and
  // returns the mark left at pos.
  int ClassifyLine(const unsigned char* line, int length, int pos);

  unsigned char m_LineMarks[ZQ_MAX_GRID_NUM];
  int m_CellPatterns[ZQ_MAX_GRID_NUM][ZQ_MAX_GRID_NUM][kDirections];  // [y][x][direction]
  int m_PatternCount[2][20];                                          // [stone value][code]

 private:
  int m_nGridNum;
  int m_nCells;
  int m_nFrameWidth;
  int m_FrameStep[kDirections];  // between neighbours in the framed board, by direction
  int m_nRule;                   // a GameRule
  int m_nBlackStone;             // under renju
  // The board of the previous call, alone and inside a ring of off-board
  // cells, and the summed CellWeight of each colour's stones on it.
  unsigned char m_LastBoard[ZQ_MAX_CELL_NUM];
  unsigned char m_FramedBoard[(ZQ_MAX_GRID_NUM + 2) * (ZQ_MAX_GRID_NUM + 2)];
  int m_WeightSum[2];
  // Every line's cells in line order, lines one after the other by direction
  // and index: the board index, the index into the flat m_CellPatterns for
  // the line's direction, and the index in m_FramedBoard.
  struct LineCell {
    uint16_t cell;
    uint16_t pattern;
    uint16_t framed;
  };
  LineCell m_LineCells[kDirections * ZQ_MAX_CELL_NUM];
  int m_LineFirst[kDirections][2 * ZQ_MAX_GRID_NUM];  // into m_LineCells
  // The lines through the changed cells, each once: direction and index.
  unsigned char m_DirtyLines[kDirections * 2 * ZQ_MAX_GRID_NUM][2];
  int m_nDirtyLines;
  unsigned char m_LineDirty[kDirections][2 * ZQ_MAX_GRID_NUM];

  // The empty board as the previous call's, with its (empty) patterns.
  void ForgetAll();
  void ListLineCells();
  int FramedIndex(int cell) const;
  // The index of the line of direction d through (x, y).
  int LineOf(int d, int x, int y) const;
  int LineLength(int d, int line) const;
  // A line's first cell (the scans' start) and its length.
  void CellsOf(int d, int line, int* x0, int* y0, int* length) const;
  // Whether the run of c from left to right (five or more stones) wins.
  bool RunWins(const unsigned char* cells, int left, int right, int last, unsigned char c) const;

  // Marks the lines through every cell that differs from the previous call's
  // board and forgets their patterns; then takes board in.
  void TakeChanges(const unsigned char* board);
  void MarkLinesThrough(int cell);
  void ForgetLine(int d, int line);
  void TakeCell(int cell, unsigned char stone);
  // Classifies every run of the line as a whole-board visit in row-major
  // order would reach it.
  void RescanLine(const unsigned char* board, int d, int line);

  // Classifies the line of length cells from (x0, y0) in steps of (dx, dy)
  // around index pos and writes its marks into direction d of those cells.
  void ScanLine(const unsigned char* board, int x0, int y0, int dx, int dy, int length, int pos, int d);
  int Decide(int side) const;
  int SumPatterns(int side) const;
};

}  // namespace ZQ
