// Renju's forbidden points for black: a move that makes no five but an
// overline, two fours or two threes. A three counts only when the stone that
// would turn it into a straight four may itself be played, which is checked
// the same way, recursively.
#pragma once

#include "ai/zqboard.h"

namespace ZQ {

class RenjuReferee {
 public:
  RenjuReferee();

  // Copies the position (gridNum on a side) the next questions are about.
  void Load(const unsigned char* board, int gridNum);
  // Whether black (a stone value) may not play the empty cell of the loaded
  // position. Exactly five is always allowed.
  int IsForbidden(int cell, int black);

 private:
  // The same question for (x, y), depth levels into the check of threes.
  bool ForbiddenAt(int x, int y, int depth);
  // Whether the stones near (x, y) could make any forbidden pattern.
  bool Crowded(int x, int y) const;
  // With black on (x, y): the length of black's run through it along d.
  int RunLength(int x, int y, int d) const;
  // With black on (x, y): the fours through it along d (a straight four is
  // one), and whether they form a straight four.
  int Fours(int x, int y, int d, bool* straight) const;
  // With black on (x, y) and no four along d: whether one playable stone
  // turns the line into a straight four.
  bool IsThree(int x, int y, int d, int depth);
  bool IsBlack(int x, int y) const;
  bool IsEmpty(int x, int y) const;

  unsigned char m_Board[ZQ_MAX_CELL_NUM];
  int m_nGridNum;
  unsigned char m_nBlack;
};

}  // namespace ZQ
