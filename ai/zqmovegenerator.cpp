#include "ai/zqmovegenerator.h"

#include <cstring>

#include "ai/zqeveluation.h"
#include "core/zqdiag.h"

namespace ZQ {

namespace {

// Weights run from 0 on the border to the centre's.
const int kWeights = ZQ_GRID_NUM / 2 + 1;

void SortByWeight(MoveEntry* list, int count) {
  int start[kWeights + 1] = {};
  for (int i = 0; i < count; ++i) ++start[kWeights - list[i].score];
  for (int w = 1; w <= kWeights; ++w) start[w] += start[w - 1];
  // start[kWeights - weight] now ends that weight's range: fill it from the back.
  MoveEntry sorted[ZQ_CELL_NUM];
  for (int i = count - 1; i >= 0; --i) sorted[--start[kWeights - list[i].score]] = list[i];
  std::memcpy(list, sorted, count * sizeof(MoveEntry));
}

}  // namespace

MoveGenerator::MoveGenerator() : m_nCount(0), m_Moves() {}

MoveGenerator::~MoveGenerator() {}

void MoveGenerator::ClearScores() {
  for (auto& list : m_Moves) {
    for (MoveEntry& move : list) move.score = 0;
  }
}

int MoveGenerator::Generate(const unsigned char* board, int depth, int side) {
  (void)side;
  ZQ_ASSERT(depth >= 1 && depth <= ZQ_MAX_DEPTH);
  // Step 1.
  m_nCount = 0;

  // Step 2. The stones' bounding box; stays empty (min > max) without stones.
  int minX = ZQ_GRID_NUM, minY = ZQ_GRID_NUM, maxX = -1, maxY = -1;
  for (int y = 0; y < ZQ_GRID_NUM; ++y) {
    for (int x = 0; x < ZQ_GRID_NUM; ++x) {
      if (board[y * ZQ_GRID_NUM + x] == ZQ_CELL_EMPTY) continue;
      if (x < minX) minX = x;
      if (x > maxX) maxX = x;
      if (y < minY) minY = y;
      if (y > maxY) maxY = y;
    }
  }

  // Step 3. Empty cells of the box widened by one, row-major.
  MoveEntry* list = m_Moves[depth];
  for (int y = 0; y < ZQ_GRID_NUM; ++y) {
    for (int x = 0; x < ZQ_GRID_NUM; ++x) {
      if (board[y * ZQ_GRID_NUM + x] != ZQ_CELL_EMPTY) continue;
      if (y < minY - 1 || y > maxY + 1 || x < minX - 1 || x > maxX + 1) continue;
      list[m_nCount].x = static_cast<unsigned char>(x);
      list[m_nCount].y = static_cast<unsigned char>(y);
      list[m_nCount].score = CellWeight[y][x];
      ++m_nCount;
    }
  }

  // Step 4. Central cells first, row-major order on ties: a stable sort by
  // weight, counted out since weights are small.
  SortByWeight(list, m_nCount);
  return m_nCount;
}

MoveEntry* MoveGenerator::Moves(int depth) {
  ZQ_ASSERT(depth >= 0 && depth <= ZQ_MAX_DEPTH);
  return m_Moves[depth];
}

}  // namespace ZQ
