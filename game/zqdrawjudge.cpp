#include "game/zqdrawjudge.h"

#include "ai/zqboard.h"
#include "ai/zqfiveroom.h"

namespace ZQ {

namespace {

// Enough table for one search of the budget below.
const size_t kTableBytes = size_t{4} << 20;
// A fixed node budget: the same answer on every machine, within a blink (a
// few hundredths of a second), and deep enough to see a win by threats
// coming. The hard deadline only guards a slow machine.
const SearchLimits kJudgeLimits = {0, 1000, 20000, 0};
// Up to this much for the computer still counts as level: the player's
// position is about as good, and a fair opponent shakes hands.
const int kLevelMargin = 0;

}  // namespace

DrawJudge::DrawJudge() = default;

DrawJudge::~DrawJudge() = default;

int DrawJudge::Accepts(const std::vector<uint8_t>& board, int rule, int blackStone) {
  if (!HasRoomForFive(board.data(), ZQ_GRID_NUM)) return 1;
  // Step 1. The search plays the stones 0, here the player's, who is to move.
  std::vector<uint8_t> players(board.size());
  for (size_t i = 0; i < board.size(); ++i) players[i] = board[i] == ZQ_CELL_EMPTY ? board[i] : 1 - board[i];
  if (!m_pSearch) m_pSearch = std::make_unique<StrongSearch>(ZQ_GRID_NUM, kTableBytes);
  m_pSearch->SetRule(rule, 1 - blackStone);
  // Step 2. Each offer is judged afresh, whatever was searched before.
  m_pSearch->NewGame();
  const SearchReport report = m_pSearch->Think(players.data(), kJudgeLimits);
  m_nLastValue = -report.value;
  return m_nLastValue <= kLevelMargin;
}

}  // namespace ZQ
