// Candidate moves of a position: every empty cell of the stones' bounding box
// widened by one, best CellWeight first; under renju, black's forbidden
// points are left out of black's lists.
#pragma once

#include "ai/zqboard.h"
#include "ai/zqrenju.h"

namespace ZQ {

struct MoveEntry {
  unsigned char x;  // column, 0..gridNum - 1
  unsigned char y;  // row, 0..gridNum - 1; the board index is y * gridNum + x
  int score;        // CellWeight when generated, the history score in a search
};

// Deepest search the per-depth move lists allow.
#define ZQ_MAX_DEPTH 9

class MoveGenerator {
 public:
  explicit MoveGenerator(int gridNum = ZQ_GRID_NUM);
  virtual ~MoveGenerator();

  // The rule (a GameRule) and, under renju, the stone value of black.
  void SetRule(int rule, int blackStone);

  int GridNum() const { return m_nGridNum; }
  void ClearScores();

  // Fills the list of depth (1..ZQ_MAX_DEPTH) with the moves of side (a stone
  // value) and returns its length. Both sides share the candidate cells,
  // except for renju's forbidden points.
  int Generate(const unsigned char* board, int depth, int side);

  // The list the last Generate of this depth filled. A search node owns the
  // list of its remaining depth, so deeper nodes never overwrite it.
  MoveEntry* Moves(int depth);

  int m_nCount;

 private:
  int m_nGridNum;
  int m_nRule;
  int m_nBlackStone;
  RenjuReferee m_Referee;
  MoveEntry m_Moves[ZQ_MAX_DEPTH + 1][ZQ_MAX_CELL_NUM];
};

}  // namespace ZQ
