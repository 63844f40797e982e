#include "ai/zqstrongsearch.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "core/zqdiag.h"

namespace ZQ {

namespace {

constexpr int kInfinity = kStrongWinValue + 1;
constexpr int kDefaultMaxDepth = 40;
// Fours tried by the VCF at the root.
constexpr int kRootVcfDepth = 40;
// Fours in a row that the horizon tries. The tree itself runs no threat
// search: a search of the opponent's win by fours at every node, even a
// quick one, lost about 70 Elo at equal time to a tree without it.
constexpr int kQuiesceFours = 8;
// The root's window, from this depth on: this far each side of the last
// iteration's value.
constexpr int kAspirationDepth = 4;
constexpr int kAspiration = 80;
// How much shallower the search after a pass goes than a move's.
constexpr int kNullReduction = 2;
// Razoring: a node of depth 1 or 2 whose static value lies this far below
// alpha, and this much more a ply of depth, is searched for its fours only.
constexpr int kRazorMargin = 120;
// Move-count pruning: a null-window node of depth 1 to 3 tries at most this
// many moves, and this many more a ply of depth, before it drops the quiet
// ones (no three or four of either side there).
constexpr int kLateMoves = 4;
// Threats (fours and threes) tried by the VCT at the root.
constexpr int kRootVctDepth = 8;
// The root's threat searches take a budget's 1/share each, or this many
// nodes when nothing limits the search.
constexpr int kVcfShare = 20;
constexpr int kVctShare = 10;
constexpr int kRefuteShare = 4;
constexpr long long kThreatNodesUnlimited = 200000;

}  // namespace

StrongSearch::StrongSearch(int gridNum, size_t tableBytes)
    : StrongSearch(gridNum, new StrongTable(tableBytes), 0) {
  m_pOwnTable.reset(m_pTable);
}

StrongSearch::StrongSearch(int gridNum, StrongTable* table, int depthOffset)
    : m_nGridNum(gridNum),
      m_nRule(RuleFreestyle),
      m_nBlackStone(0),
      m_pTable(table),
      m_nDepthOffset(depthOffset),
      m_Threats(&m_Board, &m_Clock),
      m_bAborted(false),
      m_bFullWidth(false) {
  ZQ_ASSERT(gridNum >= ZQ_MIN_GRID_NUM && gridNum <= ZQ_MAX_GRID_NUM);
  m_Board.Reset(gridNum, m_nRule, m_nBlackStone);
  NewGame();
}

StrongSearch::~StrongSearch() = default;

void StrongSearch::SetRule(int rule, int blackStone) {
  m_nRule = rule;
  m_nBlackStone = blackStone;
  m_Board.Reset(m_nGridNum, rule, blackStone);
  m_pTable->Clear();
  for (auto& helper : m_Helpers) helper->SetRule(rule, blackStone);
}

void StrongSearch::SetTableBytes(size_t bytes) { m_pTable->Resize(bytes); }

void StrongSearch::SetThreads(int threads) {
  ZQ_ASSERT(threads >= 1 && m_pOwnTable);
  while (static_cast<int>(m_Helpers.size()) > threads - 1) m_Helpers.pop_back();
  while (static_cast<int>(m_Helpers.size()) < threads - 1) {
    // Every other helper starts a ply deeper, so that the threads spread
    // over two depths rather than all searching the same tree.
    const int offset = static_cast<int>(m_Helpers.size()) % 2 == 0 ? 1 : 0;
    m_Helpers.emplace_back(new StrongSearch(m_nGridNum, m_pTable, offset));
    m_Helpers.back()->SetRule(m_nRule, m_nBlackStone);
  }
}

void StrongSearch::NewGame() {
  m_pTable->Clear();
  std::memset(m_Killers, -1, sizeof(m_Killers));
  std::memset(m_History, 0, sizeof(m_History));
  for (auto& helper : m_Helpers) helper->NewGame();
}

int StrongSearch::Evaluate(const unsigned char* board) const {
  m_EvalBoard.Reset(m_nGridNum, m_nRule, m_nBlackStone);
  m_EvalBoard.Load(board);
  return m_EvalBoard.Evaluate(0);
}

SearchReport StrongSearch::Think(const unsigned char* board, const SearchLimits& limits) {
  // The helpers search the same position into the shared table until this
  // search ends; only this one's answer counts.
  m_pTable->NewSearch();
  m_bHelpersStop = false;
  SearchLimits helperLimits;
  helperLimits.nMaxDepth = limits.nMaxDepth;
  helperLimits.pStop = &m_bHelpersStop;
  std::vector<std::thread> threads;
  for (auto& helper : m_Helpers) {
    StrongSearch* search = helper.get();
    threads.emplace_back([search, board, helperLimits] { search->ThinkAlone(board, helperLimits); });
  }
  SearchReport report = ThinkAlone(board, limits);
  m_bHelpersStop = true;
  for (std::thread& thread : threads) thread.join();
  for (auto& helper : m_Helpers) report.nodes += helper->m_Clock.Nodes();
  return report;
}

SearchReport StrongSearch::ThinkAlone(const unsigned char* board, const SearchLimits& limits) {
  // Step 1. The position, the clock, and what earlier searches taught.
  SearchReport report;
  m_Clock.Start(limits.nSoftMs, limits.nHardMs, limits.nMaxNodes, limits.pStop, limits.pNow);
  m_Board.Reset(m_nGridNum, m_nRule, m_nBlackStone);
  m_Board.Load(board);
  m_bAborted = false;
  m_bFullWidth = false;
  m_bPlain = limits.kind == SearchKind::PlainAlphaBeta;
  m_bPrune = limits.kind == SearchKind::Full;
  for (auto& side : m_History) {
    for (int& score : side) score /= 2;
  }
  std::memset(m_Killers, -1, sizeof(m_Killers));
  std::memset(m_RootLosing, 0, sizeof(m_RootLosing));

  // Step 2. Forced answers, then wins by threats, then the search proper.
  if (!ObviousMove(&report) && !ThreatWin(limits, &report)) Deepen(limits, &report);

  report.nodes = m_Clock.Nodes();
  report.ms = m_Clock.ElapsedMs();
  return report;
}

void StrongSearch::Report(int cell, int value, SearchReport* report) const {
  report->x = cell < 0 ? -1 : m_Board.X(cell);
  report->y = cell < 0 ? -1 : m_Board.Y(cell);
  report->value = value;
}

bool StrongSearch::ObviousMove(SearchReport* report) {
  StrongBoard& board = m_Board;
  // Step 1. A full board has no move; an empty one is opened in the centre.
  if (board.Stones() == board.CellCount()) return true;
  if (board.Stones() == 0) {
    Report(board.Cell(m_nGridNum / 2, m_nGridNum / 2), 0, report);
    return true;
  }
  // Step 2. Five; the opponent's five blocked; a straight four.
  const int five = board.FindThreat(0, ThreatFive);
  if (five >= 0) {
    Report(five, kStrongWinValue - 0, report);
    return true;
  }
  const int fives = board.CountAtLeast(1, ThreatFive);
  if (fives > 0) {
    Report(board.FindThreat(1, ThreatFive), fives > 1 ? -(kStrongWinValue - 1) : board.Evaluate(0), report);
    return fives > 1 || board.IsLegal(board.FindThreat(1, ThreatFive), 0);
  }
  const int flexFour = board.FindThreat(0, ThreatFlexFour);
  if (flexFour >= 0) {
    Report(flexFour, kStrongWinValue - 2, report);
    return true;
  }
  return false;
}

bool StrongSearch::ThreatWin(const SearchLimits& limits, SearchReport* report) {
  // Each threat search gets a share of the budget, in nodes when nodes are
  // limited (so that the answer is repeatable), else in time.
  int move = -1;
  bool won = false;
  const int shares[2] = {kVcfShare, kVctShare};
  for (int threes = 0; threes < 2 && !won && !m_Clock.Expired(); ++threes) {
    const SearchClock::Cap cap = ThreatCap(limits, shares[threes]);
    won = threes ? m_Threats.Vct(0, kRootVctDepth, &move) : m_Threats.Vcf(0, kRootVcfDepth, &move);
  }
  if (won) Report(move, kStrongWinValue - m_Threats.WinPlies() + 1, report);
  return won;
}

void StrongSearch::Deepen(const SearchLimits& limits, SearchReport* report) {
  // A move to fall back on, should even the first iteration run out of time.
  if (GenerateMoves(0, -1, kMaxRootBranch) > 0) Report(m_Moves[0][0].cell, m_Board.Evaluate(0), report);
  RefuteThreats(limits);
  const int maxDepth = limits.nMaxDepth > 0 ? std::min(limits.nMaxDepth, kMaxPly - 1) : kDefaultMaxDepth;
  int previous = 0;
  for (int depth = 1 + m_nDepthOffset; depth <= maxDepth; ++depth) {
    // A window around the last iteration's value, searched again in full
    // when the value falls outside it.
    const bool aspire = m_bPrune && depth >= kAspirationDepth && std::abs(previous) < kStrongProvenValue;
    int cell = -1, value = 0;
    bool completed = SearchRoot(depth, aspire ? previous - kAspiration : -kInfinity,
                                aspire ? previous + kAspiration : kInfinity, &cell, &value);
    if (completed && aspire && (cell < 0 || value >= previous + kAspiration)) {
      cell = -1;
      completed = SearchRoot(depth, -kInfinity, kInfinity, &cell, &value);
    }
    if (cell >= 0) Report(cell, value, report);
    if (!completed) break;
    previous = value;
    report->depth = depth;
    // A loss read from capped lists proves nothing: the same depth is
    // searched again with every move before the loss ends the deepening.
    if (value <= -kStrongProvenValue && !m_bFullWidth && m_Clock.MayDeepen()) {
      m_bFullWidth = true;
      --depth;
      continue;
    }
    if (std::abs(value) >= kStrongProvenValue || !m_Clock.MayDeepen()) break;
  }
}

void StrongSearch::RefuteThreats(const SearchLimits& limits) {
  // Step 1. Whether the opponent would win by threats if it were to move,
  // and the cells its threats and the replies to them use.
  int move;
  bool threat;
  {
    const SearchClock::Cap cap = ThreatCap(limits, kRefuteShare);
    m_Threats.MarkPlayed(true);
    threat = m_Threats.Vcf(1, kRootVcfDepth, &move) || m_Threats.Vct(1, kRootVctDepth, &move);
    m_Threats.MarkPlayed(false);
  }
  if (!threat || m_Clock.Expired()) return;

  // Step 2. Only a stone on one of those cells, or a threat of our own that
  // gains a tempo, can stop it: the other moves are left for last, and each
  // of these is checked on an equal share of the budget.
  int candidates[ZQ_MAX_CELL_NUM];
  int count = 0;
  const int* cells = m_Board.Cells();
  for (int i = 0; i < m_Board.CellCount(); ++i) {
    const int cell = cells[i];
    if (!m_Board.IsEmpty(cell) || !m_Board.IsNear(cell)) continue;
    const bool defends = m_Threats.Played(cell) || m_Board.Threat(0, cell) >= ThreatThree;
    if (defends && m_Board.IsLegal(cell, 0)) candidates[count++] = cell;
    m_RootLosing[cell] = !defends;
  }
  for (int i = 0; i < count && !m_Clock.Expired(); ++i) {
    const SearchClock::Cap cap = ThreatCap(limits, kRefuteShare * count);
    m_Board.Play(candidates[i], 0);
    m_RootLosing[candidates[i]] = m_Threats.Vcf(1, kRootVcfDepth, &move) || m_Threats.Vct(1, kRootVctDepth, &move);
    m_Board.Undo();
  }
}

SearchClock::Cap StrongSearch::ThreatCap(const SearchLimits& limits, int share) {
  if (limits.nMaxNodes > 0) return SearchClock::Cap(&m_Clock, limits.nMaxNodes / share, 0);
  if (limits.nSoftMs > 0) return SearchClock::Cap(&m_Clock, 0, m_Clock.ElapsedMs() + limits.nSoftMs / share);
  return SearchClock::Cap(&m_Clock, kThreatNodesUnlimited / share, 0);
}

bool StrongSearch::SearchRoot(int depth, int alpha, int beta, int* bestCell, int* bestValue) {
  StrongEntry entry{};
  int count = GenerateMoves(0, m_pTable->Probe(m_Board.Key(), 0, &entry) ? entry.move : -1, kMaxRootBranch);
  // The moves that leave the opponent a win by threats sort last; they are
  // searched only when every move does.
  while (!m_bFullWidth && count > 1 && m_RootLosing[m_Moves[0][count - 1].cell] && !m_RootLosing[m_Moves[0][0].cell]) --count;
  const int lower = alpha;
  for (int i = 0; i < count && alpha < beta; ++i) {
    const int cell = m_Moves[0][i].cell;
    m_Board.Play(cell, 0);
    int value = i == 0 || m_bPlain ? alpha : -Search(depth - 1, -alpha - 1, -alpha, 1);
    if (i == 0 || m_bPlain || (value > alpha && value < beta && !m_bAborted)) value = -Search(depth - 1, -beta, -alpha, 1);
    m_Board.Undo();
    if (m_bAborted) return false;
    if (value > alpha) {
      alpha = value;
      *bestCell = cell;
      *bestValue = value;
    }
  }
  if (*bestCell >= 0 && alpha > lower && alpha < beta)
    m_pTable->Store(m_Board.Key(), alpha, 0, depth, BoundExact, *bestCell);
  return true;
}

int StrongSearch::Search(int depth, int alpha, int beta, int ply) {
  StrongBoard& board = m_Board;
  // Step 1. Out of time: the result is thrown away.
  if (m_Clock.Expired()) {
    m_bAborted = true;
    return 0;
  }
  const int stone = ply & 1;
  const int opponent = stone ^ 1;

  // Step 2. Decided: a five to play, two fives to stop, a straight four to
  // make. A single five of the opponent's leaves one move, searched at full
  // depth so that forcing lines run to their end.
  if (board.CountAtLeast(stone, ThreatFive) > 0) return kStrongWinValue - ply;
  const int fives = board.CountAtLeast(opponent, ThreatFive);
  int forced = -1;
  if (fives > 0) {
    forced = board.FindThreat(opponent, ThreatFive);
    if (fives > 1 || !board.IsLegal(forced, stone)) return -(kStrongWinValue - ply - 1);
  } else if (board.CountAtLeast(stone, ThreatFlexFour) > 0) {
    return kStrongWinValue - ply - 2;
  }
  if (board.Stones() == board.CellCount()) return 0;
  if (ply >= kMaxPly - 1) return board.Evaluate(stone);

  // Step 3. The horizon.
  if (depth <= 0 && forced < 0) return Quiesce(depth, alpha, beta, ply);

  // Step 4. The table.
  StrongEntry entry{};
  const bool hit = board.Moves() > 0 && m_pTable->Probe(board.Key(), ply, &entry);
  const int tableMove = hit ? entry.move : -1;
  if (hit && entry.depth >= depth && beta - alpha == 1 && !m_bPlain) {
    const int value = entry.value;
    const TableBound bound = entry.Bound();
    if (bound == BoundExact || (bound == BoundLower && value >= beta) || (bound == BoundUpper && value <= alpha))
      return value;
  }

  // Step 5. A pass. An extra stone all but never hurts its side, so a node
  // whose side to move stands above beta even after passing is cut, on a
  // search kNullReduction plies shallower. Only when the opponent has no
  // four to make: a pass then cannot walk into a forced loss the shallower
  // search would miss. Never two passes in a row.
  if (m_bPrune && forced < 0 && !m_bPassed[ply] && depth >= 3 && beta - alpha == 1 && std::abs(beta) < kStrongProvenValue &&
      board.CountAtLeast(opponent, ThreatFour) == 0 && board.Evaluate(stone) >= beta) {
    board.Pass();
    m_bPassed[ply + 1] = true;
    const int value = -Search(depth - 1 - kNullReduction, -beta, -beta + 1, ply + 1);
    m_bPassed[ply + 1] = false;
    board.Pass();
    if (m_bAborted) return 0;
    if (value >= beta) return value >= kStrongProvenValue ? beta : value;
  }

  // Step 6. Razoring. A quiet node far below alpha rarely climbs back
  // without a threat: if its own fours, all the horizon tries, leave it
  // below alpha, it fails low.
  if (m_bPrune && forced < 0 && depth <= 2 && beta - alpha == 1 && std::abs(alpha) < kStrongProvenValue &&
      board.Evaluate(stone) + kRazorMargin * (depth + 1) <= alpha) {
    const int value = Quiesce(0, alpha, beta, ply);
    if (m_bAborted) return 0;
    if (value <= alpha) return value;
  }

  // Step 7. The moves: the one block, or the best candidates.
  int count = 1;
  if (forced >= 0) {
    m_Moves[ply][0].cell = forced;
  } else {
    count = GenerateMoves(ply, tableMove, kMaxBranch);
    if (count == 0) return board.Evaluate(stone);
  }
  const int nextDepth = forced >= 0 ? depth : depth - 1;

  // Step 8. Principal variation search: the first move with the full
  // window, the others with a null window, late quiet ones a ply shallower
  // (near the horizon, left out), and again in full when they beat alpha.
  const int alphaBefore = alpha;
  int best = -kInfinity, bestCell = -1;
  for (int i = 0; i < count; ++i) {
    const int cell = m_Moves[ply][i].cell;
    const bool quiet = board.Threat(stone, cell) < ThreatThree && board.Threat(opponent, cell) < ThreatThree;
    if (m_bPrune && quiet && beta - alpha == 1 && depth <= 3 && i >= kLateMoves * (depth + 1) &&
        best > -kStrongProvenValue)
      continue;
    board.Play(cell, stone);
    int value;
    if (i == 0 || m_bPlain) {
      value = -Search(nextDepth, -beta, -alpha, ply + 1);
    } else {
      const int reduction = quiet && i >= 3 && depth >= 3 && m_bPrune ? 1 : 0;
      value = -Search(nextDepth - reduction, -alpha - 1, -alpha, ply + 1);
      if (value > alpha && reduction) value = -Search(nextDepth, -alpha - 1, -alpha, ply + 1);
      if (value > alpha && value < beta) value = -Search(nextDepth, -beta, -alpha, ply + 1);
    }
    board.Undo();
    if (m_bAborted) return 0;
    if (value > best) {
      best = value;
      bestCell = cell;
    }
    if (value > alpha) alpha = value;
    if (alpha >= beta) {
      RewardMove(stone, cell, depth, ply);
      break;
    }
  }

  // Step 9. Remember the result.
  const TableBound bound = best >= beta ? BoundLower : best > alphaBefore ? BoundExact : BoundUpper;
  m_pTable->Store(board.Key(), best, ply, depth, bound, bestCell);
  return best;
}

int StrongSearch::Quiesce(int depth, int alpha, int beta, int ply) {
  // The static value stands, unless a four does better: each four leaves
  // one block, searched in full, so a win by fours is found at the horizon
  // without a search of its own. depth counts down the fours still allowed.
  const int stone = ply & 1;
  int best = m_Board.Evaluate(stone);
  if (best >= beta || depth <= -kQuiesceFours) return best;
  int fours[ZQ_MAX_CELL_NUM];
  const int count = m_Board.ThreatCells(stone, ThreatFour, fours);
  for (int i = 0; i < count && best < beta; ++i) {
    if (!m_Board.IsLegal(fours[i], stone)) continue;
    m_Board.Play(fours[i], stone);
    const int value = -Search(depth - 1, -beta, -std::max(alpha, best), ply + 1);
    m_Board.Undo();
    if (m_bAborted) return 0;
    best = std::max(best, value);
  }
  return best;
}

int StrongSearch::GenerateMoves(int ply, int tableMove, int cap) {
  const int opponent = (ply & 1) ^ 1;
  // Against a coming straight four, four-three or double three, only the
  // moves that leave the opponent none can matter, and fours of one's own.
  // When no move does, the position is lost unless a threat is weaker than
  // its shape: every block of their lines is searched then.
  int* const cells = m_ThreatCells;
  int* end = cells + m_Board.ThreatCells(opponent, ThreatDoubleThree, cells);
  end = std::remove_if(cells, end, [this, opponent](int cell) { return m_Board.Threat(opponent, cell) == ThreatFour; });
  m_nThreatCells = static_cast<int>(end - cells);
  const bool defend = m_nThreatCells > 0;
  int count;
  if (!defend) {
    count = CollectMoves(ply, tableMove, MoveFilter::Any);
  } else {
    count = CollectMoves(ply, tableMove, MoveFilter::Stops);
    if (count == 0) count = CollectMoves(ply, tableMove, MoveFilter::Blocks);
  }
  const int kept = defend || m_bFullWidth ? count : std::min(count, cap);
  // Ties go to the earlier cell, so the order does not depend on the sort.
  Move* moves = m_Moves[ply];
  std::partial_sort(moves, moves + kept, moves + count, [](const Move& a, const Move& b) {
    return a.key > b.key || (a.key == b.key && a.cell < b.cell);
  });
  return kept;
}

int StrongSearch::CollectMoves(int ply, int tableMove, MoveFilter filter) {
  const StrongBoard& board = m_Board;
  const int stone = ply & 1;
  Move* moves = m_Moves[ply];
  int count = 0;
  const int* cells = board.Cells();
  for (int i = 0; i < board.CellCount(); ++i) {
    const int cell = cells[i];
    if (!board.IsEmpty(cell) || !board.IsNear(cell) || !Passes(filter, cell, stone)) continue;
    if (m_Board.IsLegal(cell, stone)) moves[count++] = Move{cell, OrderKey(stone, cell, ply, tableMove)};
  }
  return count;
}

bool StrongSearch::Passes(MoveFilter filter, int cell, int stone) const {
  const StrongBoard& board = m_Board;
  const int opponent = stone ^ 1;
  if (filter == MoveFilter::Any || board.Threat(stone, cell) >= ThreatFour) return true;
  switch (filter) {
    case MoveFilter::Stops: {
      // A three of one's own comes a move before a double three's straight
      // four, so it answers one; never a four-three.
      const bool three = board.Threat(stone, cell) >= ThreatThree;
      for (int i = 0; i < m_nThreatCells; ++i) {
        const CellThreat left = board.ThreatIfBlocked(opponent, m_ThreatCells[i], cell);
        if (left >= ThreatFourThree || (left == ThreatDoubleThree && !three)) return false;
      }
      return true;
    }
    default:
      return board.Threat(opponent, cell) >= (board.CountAtLeast(opponent, ThreatFlexFour) > 0 ? ThreatFour : ThreatThree);
  }
}

int StrongSearch::OrderKey(int stone, int cell, int ply, int tableMove) const {
  if (ply == 0 && m_RootLosing[cell]) return -1;
  if (cell == tableMove) return 1 << 30;
  const int killer = cell == m_Killers[ply][0] ? 2 << 24 : cell == m_Killers[ply][1] ? 1 << 24 : 0;
  const int shape = 3 * m_Board.Score(stone, cell) + 2 * m_Board.Score(stone ^ 1, cell);
  return killer + shape * 256 + std::min(m_History[stone][cell], 255);
}

void StrongSearch::RewardMove(int stone, int cell, int depth, int ply) {
  m_History[stone][cell] += depth * depth;
  if (m_Killers[ply][0] != cell) {
    m_Killers[ply][1] = m_Killers[ply][0];
    m_Killers[ply][0] = cell;
  }
}

}  // namespace ZQ
