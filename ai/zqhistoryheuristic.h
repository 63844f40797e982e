// Move ordering: one score per cell, raised when a move there proves good in the
// current search, and the stable merge sort both the generator and the search use.
#pragma once

#include "ai/zqboard.h"
#include "ai/zqmovegenerator.h"

namespace ZQ {

class HistoryHeuristic {
 public:
  HistoryHeuristic();
  virtual ~HistoryHeuristic();

  void ClearHistory();
  int HistoryOf(const MoveEntry& move) const;
  // Adds 2 << depth: moves near the root earn more.
  void RewardMove(const MoveEntry& move, int depth);
  // Scores each of the count moves by its history and sorts them, best
  // first; ties keep the list's order.
  void OrderByHistory(MoveEntry* list, int count) const;

 protected:
  int m_History[ZQ_MAX_GRID_NUM][ZQ_MAX_GRID_NUM];  // [y][x]
};

// Stable bottom-up merge sort of count (at most ZQ_MAX_CELL_NUM) entries by score:
// descending when ascending is 0. Uses one scratch array shared by all calls,
// so sorts must not overlap.
void SortMoves(MoveEntry* list, int count, int ascending);

}  // namespace ZQ
