// The computer's engine: NegaScout with a transposition table and history
// ordering, scoring its leaves with the attached Eveluation.
#pragma once

#include "ai/zqhistoryheuristic.h"
#include "ai/zqsearchengine.h"
#include "ai/zqtranspositiontable.h"

namespace ZQ {

// Bound of the root search's window.
#define ZQ_SEARCH_INFINITY 20000

class NegaScout_TT_HH : public TranspositionTable, public HistoryHeuristic, public SearchEngine {
 public:
  explicit NegaScout_TT_HH(int gridNum = ZQ_GRID_NUM);
  virtual ~NegaScout_TT_HH();

  virtual void ChooseMove(unsigned char* board, int side) override;

  // Statistics of the last ChooseMove: the root's value and the number of
  // search nodes visited, the root included.
  int LastValue() const { return m_nLastValue; }
  int NodeCount() const { return m_nNodeCount; }

 protected:
  // Value of m_Board for the side to move with depth plies left.
  int SearchNode(int depth, int alpha, int beta);
  // Asked on entering every node: non-zero ends the node at once, and the
  // search in progress then means nothing. A subclass with a clock says when.
  virtual int Abandoned() { return 0; }

 private:
  int m_nLastValue;
  int m_nNodeCount;
};

}  // namespace ZQ
