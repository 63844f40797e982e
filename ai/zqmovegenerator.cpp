#include "ai/zqmovegenerator.h"

#include <cstring>

#include "ai/zqeveluation.h"
#include "core/zqdiag.h"

namespace ZQ {

namespace {

// Weights run from 0 on the border to the centre's.
const int kWeights = ZQ_MAX_GRID_NUM / 2 + 1;

void SortByWeight(MoveEntry* list, int count) {
  int start[kWeights + 1] = {};
  for (int i = 0; i < count; ++i) ++start[kWeights - list[i].score];
  for (int w = 1; w <= kWeights; ++w) start[w] += start[w - 1];
  // start[kWeights - weight] now ends that weight's range: fill it from the back.
  MoveEntry sorted[ZQ_MAX_CELL_NUM];
  for (int i = count - 1; i >= 0; --i) sorted[--start[kWeights - list[i].score]] = list[i];
  std::memcpy(list, sorted, count * sizeof(MoveEntry));
}

}  // namespace

MoveGenerator::MoveGenerator(int gridNum)
    : m_nCount(0), m_nGridNum(gridNum), m_nRule(RuleFreestyle), m_nBlackStone(0), m_Moves() {
  ZQ_ASSERT(gridNum >= ZQ_MIN_GRID_NUM && gridNum <= ZQ_MAX_GRID_NUM);
}

MoveGenerator::~MoveGenerator() {}

void MoveGenerator::SetRule(int rule, int blackStone) {
  m_nRule = rule;
  m_nBlackStone = blackStone;
}

void MoveGenerator::ClearScores() {
  for (auto& list : m_Moves) {
    for (int i = 0; i < m_nGridNum * m_nGridNum; ++i) list[i].score = 0;
  }
}

int MoveGenerator::Generate(const unsigned char* board, int depth, int side) {
  ZQ_ASSERT(depth >= 1 && depth <= ZQ_MAX_DEPTH);
  const int n = m_nGridNum;
  // Step 1. An empty list; under renju black's forbidden points stay out of it.
  m_nCount = 0;
  const bool renjuBlack = m_nRule == RuleRenju && side == m_nBlackStone;
  if (renjuBlack) m_Referee.Load(board, n);

  // Step 2. Bounding box of the stones; stays empty (min > max) without stones.
  int minX = n, minY = n, maxX = -1, maxY = -1;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      if (board[y * n + x] == ZQ_CELL_EMPTY) continue;
      if (x < minX) minX = x;
      if (x > maxX) maxX = x;
      if (y < minY) minY = y;
      if (y > maxY) maxY = y;
    }
  }

  // Step 3. Candidate cells: the empty cells of the box widened by one, row-major.
  MoveEntry* list = m_Moves[depth];
  for (int y = minY > 0 ? minY - 1 : 0; y <= maxY + 1 && y < n; ++y) {
    for (int x = minX > 0 ? minX - 1 : 0; x <= maxX + 1 && x < n; ++x) {
      if (board[y * n + x] != ZQ_CELL_EMPTY) continue;
      if (renjuBlack && m_Referee.IsForbidden(y * n + x, m_nBlackStone)) continue;
      list[m_nCount].x = static_cast<unsigned char>(x);
      list[m_nCount].y = static_cast<unsigned char>(y);
      list[m_nCount].score = CellWeight(x, y, n);
      ++m_nCount;
    }
  }

  // Step 4. Ordering: central cells first, row-major order on ties; a stable sort by
  // weight, counted out since weights are small.
  SortByWeight(list, m_nCount);
  return m_nCount;
}

MoveEntry* MoveGenerator::Moves(int depth) {
  ZQ_ASSERT(depth >= 0 && depth <= ZQ_MAX_DEPTH);
  return m_Moves[depth];
}

}  // namespace ZQ
