#include "pbrain/zqtimednegascout.h"

namespace ZQ {

TimedNegaScout::TimedNegaScout(int gridNum)
    : NegaScout_TT_HH(gridNum), m_Deadline(Clock::time_point::max()), m_bCut(0) {}

void TimedNegaScout::ChooseMove(unsigned char* board, int side) {
  m_bCut = 0;
  NegaScout_TT_HH::ChooseMove(board, side);
  // Fresh keys make every stored entry a stranger to the next search.
  if (m_bCut) DrawKeys();
}

// Once past the deadline every node after it ends at once too.
int TimedNegaScout::Abandoned() {
  if (!m_bCut && Now() >= m_Deadline) m_bCut = 1;
  return m_bCut;
}

}  // namespace ZQ
