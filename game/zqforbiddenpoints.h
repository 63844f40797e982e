// Black's forbidden points under renju, found once at the start of each turn
// of a player who plays black: the board marks them and refuses a click on
// one. The referee is the one the opponents and the brain judge by.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/zqrenju.h"

namespace ZQ {

class ForbiddenPoints {
 public:
  // The forbidden points of black (a stone value) on board, ZQ_GRID_NUM on a
  // side. Where every empty cell is one, black has to play one of them, so
  // none is kept.
  void Find(const std::vector<uint8_t>& board, int black);
  void Clear();
  int IsForbidden(int index) const;
  // The board indices, in increasing order.
  const std::vector<int>& Cells() const { return m_Cells; }

 private:
  RenjuReferee m_Referee;
  std::vector<int> m_Cells;
};

}  // namespace ZQ
