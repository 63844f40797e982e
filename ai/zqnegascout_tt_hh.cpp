#include "ai/zqnegascout_tt_hh.h"

#include <cstdlib>
#include <cstring>

#include "core/zqdiag.h"

namespace ZQ {

NegaScout_TT_HH::NegaScout_TT_HH(int gridNum)
    : TranspositionTable(gridNum), SearchEngine(gridNum), m_nLastValue(0), m_nNodeCount(0) {
  ClearHistory();
  m_bFinished = 0;
}

NegaScout_TT_HH::~NegaScout_TT_HH() {}

void NegaScout_TT_HH::ChooseMove(unsigned char* board, int side) {
  ZQ_ASSERT(m_pGenerator != nullptr && m_pEvaluator != nullptr);
  // Step 1. Set-up: a private copy of the board, its keys, a fresh history.
  const int cells = m_nGridNum * m_nGridNum;
  std::memcpy(m_Board, board, cells);
  m_nRootDepth = m_nDepth;
  ComputeKeys(m_Board);
  ClearHistory();
  m_nNodeCount = 0;

  // Step 2. Root search with the full window.
  m_nLastValue = SearchNode(m_nRootDepth, -ZQ_SEARCH_INFINITY, ZQ_SEARCH_INFINITY);

  // Step 3. The verdict: five was made or cannot be stopped, or no move was
  // tried, which leaves the remembered cell occupied.
  if (std::abs(m_nLastValue) == ZQ_WIN_SCORE) m_bFinished = 1;
  if (m_Board[m_ChosenMove.y * m_nGridNum + m_ChosenMove.x] != ZQ_CELL_EMPTY) m_bFinished = 1;

  // Step 4. Hand back the board: the search retracted everything, so only
  // the chosen stone is new.
  ApplyMove(m_ChosenMove, side);
  std::memcpy(board, m_Board, cells);
}

int NegaScout_TT_HH::SearchNode(int depth, int alpha, int beta) {
  ++m_nNodeCount;
  // The side to move here, which is also the table of this ply.
  const int s = (m_nRootDepth - depth) % 2;

  // Step 1. An abandoned search ends every line; a decided position ends the line.
  if (Abandoned()) return 0;
  if (depth > 0) {
    const int win = CheckWin(m_Board, depth);
    if (win != 0) return win;
  }

  // Step 2. Transposition table lookup, at every node the root included.
  const int known = Lookup(alpha, beta, depth, s);
  if (known != ZQ_TT_MISS) return known;

  // Step 3. Leaf evaluation.
  if (depth <= 0) {
    const int value = m_pEvaluator->Assess(m_Board, s);
    Store(Exact, value, depth, s);
    return value;
  }

  // Step 4. Move generation, ordered by history; ties keep the generator's order.
  const int count = m_pGenerator->Generate(m_Board, depth, s);
  MoveEntry* moves = m_pGenerator->Moves(depth);
  OrderByHistory(moves, count);

  // Step 5. Window set-up: the best value so far and the next window's bound.
  int a = alpha;
  int b = beta;
  int bestIndex = -1;
  bool raised = false;

  // Step 6. Move loop: the first move with the full window, the rest with a
  // null window, re-searched when it fails high; a cut-off returns at once.
  for (int i = 0; i < count; ++i) {
    const MoveEntry& m = moves[i];
    ApplyMove(m, s);
    ToggleStone(m, m_Board);
    Prefetch(1 - s);

    int t = -SearchNode(depth - 1, -b, -a);
    if (t > a && t < beta && i > 0) {
      // The null window failed high: search again with the true bounds.
      a = -SearchNode(depth - 1, -beta, -t);
      raised = true;
      if (depth == m_nRootDepth) m_ChosenMove = m;
      bestIndex = i;
    }

    ToggleStone(m, m_Board);
    RetractMove(m);

    if (a < t) {
      raised = true;
      a = t;
      if (depth == m_nRootDepth) m_ChosenMove = m;
    }
    if (a >= beta) {
      Store(AtLeast, a, depth, s);
      RewardMove(m, depth);
      return a;
    }
    b = a + 1;
  }

  // Step 7. History reward for the last re-searched move, and table store.
  if (bestIndex != -1) RewardMove(moves[bestIndex], depth);
  Store(raised ? Exact : AtMost, a, depth, s);
  return a;
}

}  // namespace ZQ
