/*
 * Holds what every search engine shares: a working board indexed row by row, the search depth, and
 * a move generator and evaluator that are attached after construction and owned by the engine. The
 * generator and evaluator are deleted when they are replaced or when the engine is destroyed.
 * CheckWin passes on the evaluator's score only when it is a win or loss.
 */
#include "ai/zqsearchengine.h"

#include <cstdlib>
#include <cstring>

#include "core/zqdiag.h"

namespace ZQ {

// The centre is the remembered move until a search chooses one.
SearchEngine::SearchEngine(int gridNum)
    : m_ChosenMove{static_cast<unsigned char>(gridNum / 2), static_cast<unsigned char>(gridNum / 2), 0},
      m_bFinished(0),
      m_nGridNum(gridNum),
      m_pGenerator(nullptr),
      m_pEvaluator(nullptr),
      m_nDepth(2),
      m_nRootDepth(2) {
  ZQ_ASSERT(gridNum >= ZQ_MIN_GRID_NUM && gridNum <= ZQ_MAX_GRID_NUM);
  std::memset(m_Board, ZQ_CELL_EMPTY, sizeof(m_Board));
}

SearchEngine::~SearchEngine() {
  delete m_pGenerator;
  m_pGenerator = nullptr;
  delete m_pEvaluator;
  m_pEvaluator = nullptr;
}

void SearchEngine::SetDepth(int depth) {
  ZQ_ASSERT(depth >= 1 && depth <= ZQ_MAX_DEPTH);
  m_nDepth = depth;
}

// A replaced part is owned too, so it goes rather than leaks.
void SearchEngine::AttachEvaluator(Eveluation* evaluator) {
  ZQ_ASSERT(evaluator == nullptr || evaluator->GridNum() == m_nGridNum);
  // The pointers are compared first so that attaching the same object again does not delete the
  // one being kept.
  if (m_pEvaluator != evaluator) delete m_pEvaluator;
  m_pEvaluator = evaluator;
}

void SearchEngine::AttachGenerator(MoveGenerator* generator) {
  ZQ_ASSERT(generator == nullptr || generator->GridNum() == m_nGridNum);
  if (m_pGenerator != generator) delete m_pGenerator;
  m_pGenerator = generator;
}

void SearchEngine::ApplyMove(const MoveEntry& move, int side) {
  m_Board[move.y * m_nGridNum + move.x] = static_cast<unsigned char>(side);
}

void SearchEngine::RetractMove(const MoveEntry& move) { m_Board[move.y * m_nGridNum + move.x] = ZQ_CELL_EMPTY; }

int SearchEngine::CheckWin(const unsigned char* board, int depth) {
  // The parity of plies below the root picks the side to assess: with m_nRootDepth 2, depth 2
  // gives side 0 and depth 1 gives side 1.
  const int value = m_pEvaluator->Assess(board, (m_nRootDepth - depth) % 2);
  return std::abs(value) == ZQ_WIN_SCORE ? value : 0;
}

}  // namespace ZQ
