/*
 * Finds and keeps black's forbidden points: Find loads the board into the referee and tests each
 * empty cell in turn.
 */
#include "game/zqforbiddenpoints.h"

#include <algorithm>

#include "ai/zqboard.h"

namespace ZQ {

void ForbiddenPoints::Find(const std::vector<uint8_t>& board, int black) {
  m_Cells.clear();
  m_Referee.Load(board.data(), ZQ_GRID_NUM);
  int empty = 0;
  for (int cell = 0; cell < ZQ_CELL_NUM; ++cell) {
    if (board[cell] != ZQ_CELL_EMPTY) continue;
    ++empty;
    if (m_Referee.IsForbidden(cell, black)) m_Cells.push_back(cell);
  }
  if (static_cast<int>(m_Cells.size()) == empty) m_Cells.clear();
}

void ForbiddenPoints::Clear() { m_Cells.clear(); }

int ForbiddenPoints::IsForbidden(int index) const {
  // Binary search is sound because Find pushes cells in increasing index order.
  return std::binary_search(m_Cells.begin(), m_Cells.end(), index);
}

}  // namespace ZQ
