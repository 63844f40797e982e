// The strong opponent: threat-space search (wins by fours, then by threes)
// under an iterative-deepening principal-variation search, within a time and
// node budget. It plays the side whose stones are 0 on any board from
// ZQ_MIN_GRID_NUM to ZQ_MAX_GRID_NUM under any GameRule.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "ai/zqboard.h"
#include "ai/zqsearchclock.h"
#include "ai/zqstrongboard.h"
#include "ai/zqstrongtable.h"
#include "ai/zqthreatsearch.h"

namespace ZQ {

// How much of the search runs, for tests: all of it; all but the reductions
// (and any other cut that alpha-beta itself would not make); or, as the
// reference for both, plain alpha-beta: every move in full with the full
// window, no value taken from the table.
enum class SearchKind { Full, Unreduced, PlainAlphaBeta };

struct SearchLimits {
  int nSoftMs = 0;          // after this no new iteration starts (0: none)
  int nHardMs = 0;          // never returns later than this (0: none)
  long long nMaxNodes = 0;  // 0: none; a node or depth limit makes Think deterministic
  int nMaxDepth = 0;        // 0: the engine's own maximum
  // Raised from any thread, it makes Think return its best so far within a
  // few ms. One flag a think: a raise meant for one think can never reach
  // the next.
  const std::atomic<bool>* pStop = nullptr;
  SearchTimeSource pNow = nullptr;  // null: the steady clock
  SearchKind kind = SearchKind::Full;
};

struct SearchReport {
  int x = -1, y = -1;  // the chosen cell; -1 when the board has no empty cell
  int value = 0;       // from the mover's side
  int depth = 0;       // the last completed iteration
  long long nodes = 0;
  int ms = 0;
};

// One search at a time.
class StrongSearch {
 public:
  StrongSearch(int gridNum, size_t tableBytes);
  ~StrongSearch();
  StrongSearch(const StrongSearch&) = delete;
  StrongSearch& operator=(const StrongSearch&) = delete;

  void SetRule(int rule, int blackStone);  // a GameRule; under renju the stone value (0 or 1) of black
  void SetTableBytes(size_t bytes);        // resizes (and clears) the table
  void NewGame();                          // clears table, killers, history
  // Thinks on threads in all (one by default): the others search the same
  // position into the shared table at staggered depths and stop with this
  // one. A node-limited think is repeatable only on one thread.
  void SetThreads(int threads);
  // board: gridNum*gridNum bytes as the classic opponent takes it (0 = the mover's stones,
  // 1 = the opponent's, ZQ_CELL_EMPTY), index x + y*gridNum. Writes nothing into board.
  SearchReport Think(const unsigned char* board, const SearchLimits& limits);
  int Evaluate(const unsigned char* board) const;  // static value for the stones 0

 private:
  static constexpr int kMaxPly = 64;
  static constexpr int kMaxBranch = 20;      // quiet moves tried at an inner node
  static constexpr int kMaxRootBranch = 40;  // and at the root

  struct Move {
    int cell;
    int key;  // ordering: higher first
  };

  // A helper thread's search, on the table of the search that owns it.
  StrongSearch(int gridNum, StrongTable* table, int depthOffset);
  SearchReport ThinkAlone(const unsigned char* board, const SearchLimits& limits);

  int m_nGridNum;
  int m_nRule;
  int m_nBlackStone;
  SearchClock m_Clock;
  std::unique_ptr<StrongTable> m_pOwnTable;  // null in a helper
  StrongTable* m_pTable;
  int m_nDepthOffset;  // plies the deepening starts beyond the first
  std::vector<std::unique_ptr<StrongSearch>> m_Helpers;
  std::atomic<bool> m_bHelpersStop{false};
  StrongBoard m_Board;
  mutable StrongBoard m_EvalBoard;  // Evaluate's own, so it never disturbs a search's board
  ThreatSearch m_Threats;
  bool m_bAborted;
  bool m_bFullWidth;  // every move at every node, with no cap and no root move cut
  bool m_bPlain = false;  // SearchKind::PlainAlphaBeta
  bool m_bPrune = true;   // SearchKind::Full: reductions, the pass, the root's window
  int m_Killers[kMaxPly][2];
  bool m_bPassed[kMaxPly + 1] = {};  // whether the move that led to a ply was a pass
  int m_History[2][StrongBoard::kMaxCells];
  Move m_Moves[kMaxPly][ZQ_MAX_CELL_NUM];
  bool m_RootLosing[StrongBoard::kMaxCells];  // root moves after which the opponent wins by threats
  // While moves are generated: the cells where the opponent makes a double
  // three, a four-three or better.
  int m_ThreatCells[ZQ_MAX_CELL_NUM];
  int m_nThreatCells = 0;

  // The answers that need no search; false when there is none.
  bool ObviousMove(SearchReport* report);
  bool ThreatWin(const SearchLimits& limits, SearchReport* report);
  void Deepen(const SearchLimits& limits, SearchReport* report);
  // Marks the root moves that leave the opponent a win by threats.
  void RefuteThreats(const SearchLimits& limits);
  // A cap of 1/share of the budget, for the threat searches of its scope.
  SearchClock::Cap ThreatCap(const SearchLimits& limits, int share);
  // One iteration at the root within the window (alpha, beta); the best
  // move and value when a move's value came inside it or above it.
  bool SearchRoot(int depth, int alpha, int beta, int* bestCell, int* bestValue);
  int Search(int depth, int alpha, int beta, int ply);
  int Quiesce(int depth, int alpha, int beta, int ply);
  // Which moves a node searches besides its own fours: any; those that
  // leave the opponent no four-three or better to make, nor a double three
  // unless they make a three; the cells where the opponent would make a four
  // (or, with no straight four coming, a three), should none do so.
  enum class MoveFilter { Any, Stops, Blocks };

  // The moves of the side to move at ply, best first, into m_Moves[ply].
  int GenerateMoves(int ply, int tableMove, int cap);
  // The legal near moves that pass filter, unsorted.
  int CollectMoves(int ply, int tableMove, MoveFilter filter);
  bool Passes(MoveFilter filter, int cell, int stone) const;
  int OrderKey(int stone, int cell, int ply, int tableMove) const;
  void RewardMove(int stone, int cell, int depth, int ply);
  void Report(int cell, int value, SearchReport* report) const;
};

}  // namespace ZQ
