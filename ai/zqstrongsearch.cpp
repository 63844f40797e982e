#include "ai/zqstrongsearch.h"

#include <cstring>

#include "core/zqdiag.h"

namespace ZQ {

StrongSearch::StrongSearch(int gridNum, size_t tableBytes)
    : m_nGridNum(gridNum),
      m_nRule(RuleFreestyle),
      m_nBlackStone(0),
      m_nTableBytes(tableBytes),
      m_bStop(false),
      m_Eveluation(gridNum) {
  ZQ_ASSERT(gridNum >= ZQ_MIN_GRID_NUM && gridNum <= ZQ_MAX_GRID_NUM);
  std::memset(m_Board, ZQ_CELL_EMPTY, sizeof(m_Board));
}

void StrongSearch::SetRule(int rule, int blackStone) {
  m_nRule = rule;
  m_nBlackStone = blackStone;
  m_Eveluation.SetRule(rule, blackStone);
}

void StrongSearch::SetTableBytes(size_t bytes) { m_nTableBytes = bytes; }

void StrongSearch::NewGame() {}

void StrongSearch::RequestStop() { m_bStop.store(true, std::memory_order_relaxed); }

int StrongSearch::Evaluate(const unsigned char* board) const { return m_Eveluation.Assess(board, 0); }

bool StrongSearch::IsPlayable(int cell, int stone) {
  if (m_Board[cell] != ZQ_CELL_EMPTY) return false;
  if (m_nRule != RuleRenju || stone != m_nBlackStone) return true;
  m_Referee.Load(m_Board, m_nGridNum);
  return !m_Referee.IsForbidden(cell, stone);
}

bool StrongSearch::MakesFive(int cell, int stone) {
  m_Board[cell] = static_cast<unsigned char>(stone);
  const bool five = m_Eveluation.Assess(m_Board, stone) == ZQ_WIN_SCORE;
  m_Board[cell] = ZQ_CELL_EMPTY;
  return five;
}

SearchReport StrongSearch::Think(const unsigned char* board, const SearchLimits& limits) {
  SearchReport report;
  const int cells = m_nGridNum * m_nGridNum;
  std::memcpy(m_Board, board, cells);
  m_Clock.Start(limits.nSoftMs, limits.nHardMs, limits.nMaxNodes, &m_bStop);
  int best = -1, bestValue = 0, block = -1;
  for (int cell = 0; cell < cells; ++cell) {
    if (!IsPlayable(cell, 0)) continue;
    if (MakesFive(cell, 0)) {
      best = cell;
      bestValue = kStrongWinValue - 1;
      break;
    }
    if (block < 0 && MakesFive(cell, 1)) block = cell;
    if (best >= 0 && m_Clock.Expired()) continue;
    m_Board[cell] = 0;
    const int value = m_Eveluation.Assess(m_Board, 0);
    m_Board[cell] = ZQ_CELL_EMPTY;
    if (best < 0 || value > bestValue) {
      best = cell;
      bestValue = value;
    }
  }
  if (block >= 0 && bestValue < kStrongWinValue - 1) best = block;
  m_bStop.store(false, std::memory_order_relaxed);
  if (best >= 0) {
    report.x = best % m_nGridNum;
    report.y = best / m_nGridNum;
  }
  report.value = bestValue;
  report.depth = 1;
  report.nodes = m_Clock.Nodes();
  report.ms = m_Clock.ElapsedMs();
  return report;
}

}  // namespace ZQ
