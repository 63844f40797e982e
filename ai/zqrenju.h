// Renju's forbidden points for black: a move that makes no five but an
// overline, two fours or two threes. A three is a line that one more stone
// turns into a straight four, where that stone makes no five at the same time
// and may itself be played, which is judged the same way, recursively.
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
  // A line is read this many cells each side of the stone: enough to tell a
  // five from an overline.
  static constexpr int kReach = 5;

  // What black's stone on an empty cell makes.
  enum Verdict { Legal, MakesFive, Forbidden };

  // The verdict for black on the empty (x, y), stone placed and taken back.
  Verdict Judge(int x, int y);
  Verdict JudgePlaced(int x, int y);
  // With black on (x, y): the cells of its line along d, from -kReach to
  // kReach steps, as black, empty or anything else (white, off the board).
  void ReadLine(int x, int y, int d, unsigned char* line) const;
  // Whether black on the line's cell at offset k of (x, y) along d, for one
  // of the offsets given, may be played and makes no five.
  bool AnyLegal(int x, int y, int d, const int* offsets, int count);
  int Framed(int x, int y) const { return (y + kReach) * m_nFrameWidth + x + kReach; }

  // The position inside a ring of kReach off-board cells, so lines are read
  // without bounds checks.
  unsigned char m_Framed[(ZQ_MAX_GRID_NUM + 2 * kReach) * (ZQ_MAX_GRID_NUM + 2 * kReach)];
  int m_nGridNum;
  int m_nFrameWidth;
  unsigned char m_nBlack;
};

}  // namespace ZQ
