// Position evaluation by line patterns.
//
// Every call recounts the whole board: each line through each stone is
// classified afresh and nothing is kept from one call to the next. The scratch
// arrays live in the object, so one instance serves one caller at a time.
#pragma once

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
  Five = 7,       // five or more in a row
  Seen = 255      // analysed; nothing recorded here
};

// Five in a row: the value of a decided game.
#define ZQ_WIN_SCORE 9999

// min(x, y, 14 - x, 14 - y): 0 on the border, 7 at the centre. Indexed [y][x].
extern const int CellWeight[ZQ_GRID_NUM][ZQ_GRID_NUM];

class Eveluation {
 public:
  Eveluation();
  virtual ~Eveluation();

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

  unsigned char m_LineMarks[30];
  int m_CellPatterns[ZQ_GRID_NUM][ZQ_GRID_NUM][4];  // [y][x][direction]
  int m_PatternCount[2][20];                        // [stone value][code]

 private:
  // The board of the call inside a ring of off-board cells, and its stones.
  unsigned char m_FramedBoard[(ZQ_GRID_NUM + 2) * (ZQ_GRID_NUM + 2)];
  int m_StoneCells[ZQ_CELL_NUM];
  int m_nStones;

  void FrameBoard(const unsigned char* board);

  // Classifies the line of length cells from (x0, y0) in steps of (dx, dy)
  // around index pos and writes its marks into direction d of those cells.
  void ScanLine(const unsigned char* board, int x0, int y0, int dx, int dy, int length, int pos, int d);
  int Decide(int side) const;
  int SumPatterns(const unsigned char* board, int side) const;
};

}  // namespace ZQ
