// Candidate moves of a position: every empty cell of the stones' bounding box
// widened by one, best CellWeight first.
#pragma once

#include "ai/zqboard.h"

namespace ZQ {

struct MoveEntry {
  unsigned char x;  // column, 0..14
  unsigned char y;  // row, 0..14; the board index is y * 15 + x
  int score;        // CellWeight when generated, the history score in a search
};

// Deepest search the per-depth move lists allow.
#define ZQ_MAX_DEPTH 9

class MoveGenerator {
 public:
  MoveGenerator();
  virtual ~MoveGenerator();

  void ClearScores();

  // Fills the list of depth (1..ZQ_MAX_DEPTH) and returns its length. side is
  // accepted for symmetry and not used: both sides share the candidate cells.
  int Generate(const unsigned char* board, int depth, int side);

  // The list the last Generate of this depth filled. A search node owns the
  // list of its remaining depth, so deeper nodes never overwrite it.
  MoveEntry* Moves(int depth);

  int m_nCount;

 private:
  MoveEntry m_Moves[ZQ_MAX_DEPTH + 1][ZQ_CELL_NUM];
};

}  // namespace ZQ
